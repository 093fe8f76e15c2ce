// The gorgon's palace of mission 2, episode 1 in the demo data: every
// decor, camera, trigger, waypoint, placed entity, character, object
// model, automaton state and command, frame, texture, effect, sound,
// music and subject the palace's code names (the list in
// tests/fixtures/contentkit/mission2_palace_names.txt) is in the built data
// under the name the game looks it up by. And the palace's ground, read
// from its sources and walked over as the kit walks it: where the hero
// must stand he can (the stands, the columns, the stones' rest places, the
// pans, the exit, the way back), the gorgon's walks are walks, nobody
// falls anywhere, and the things on the pans lie where the code looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <queue>
#include <set>

#include "engine/core/db_file.h"
#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using namespace Vezaziz;
using contentkit::V3;
using test::BuiltDecor;
using test::Lower;
using test::Name;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission2_palace_names.txt",
                           {"camera", "trigger", "waypoint", "entity", "state", "command", "frame", "subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "decor")
        return BuiltDecor(n.name).found ? "" : "no scene database";
    if (n.kind == "camera")
        return BuiltDecor(n.scope).cameras.count(std::stoi(n.name)) ? "" : "no such camera";
    if (n.kind == "trigger" || n.kind == "waypoint" || n.kind == "entity")
        return BuiltDecor(n.scope).instances.count(n.name) ? "" : "not in the decor";
    if (n.kind == "subject")
        return test::MissingFromBuiltDialogues(n);
    if (n.kind == "frame") {
        // An animated object's model is its first state's.
        CDBDatabase db;
        if (test::ReadBuiltDatabase("Anim_obj\\" + n.scope + "_modele.db", db))
            return db.instances.count(n.name) ? "" : "no such frame";
    }
    return test::MissingFromBuiltData(n);
}

TEST(Mission2PalaceWorld, TheDemoDataHoldsEveryNameThePalaceUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 150u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission2PalaceWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "PAX"},
                            {"camera", "PAG", "9"},
                            {"trigger", "PAG", "t_colonne23"},
                            {"trigger", "PAG", "t_bouclier08"},
                            {"trigger", "PAG", "t_cai07pag"},
                            {"waypoint", "PAG", "pp_77pag"},
                            {"entity", "PAG", "x_fle11"},
                            {"state", "gor", "petrifie"},
                            {"command", "bal", "Lancer"},
                            {"frame", "bal", "t_placement"},
                            {"texture", "", "m_gox.TGA"},
                            {"effect", "", "EFF_TETE_GOR14"},
                            {"sound", "", "fleche_mur"},
                            {"subject", "offered", "2.1.1.24.5"}},
                           Missing);
}

// The chains the palace's code waits on: each command is taken, the states
// it tests for come on the way, and the type rests where the fight goes on.
TEST(Mission2PalaceWorld, TheCodesCommandChainsReachTheStatesItWaitsFor)
{
    const std::vector<test::CommandChain> chains = {
        // The hero's shield raised and lowered, turned with, walked with,
        // laid on a stand and taken back from it; the beheading and the
        // head shown; the arrows' death and blows, the shield in hand or not.
        {"hex", "pause bca", {"Protege"}, {"pause bca - protege bouclier"}, "protege bouclier"},
        {"hex", "protege bouclier", {"Protege"}, {"protege bouclier - pause bca"}, "pause bca"},
        {"hex", "protege bouclier", {"Tourner \xe0 droite"}, {"tourne droite protege bca"}, "protege bouclier"},
        {"hex", "protege bouclier", {"Tourner \xe0 gauche"}, {"tourne gauche protege bca"}, "protege bouclier"},
        {"hex", "pause bca", {"Marcher", "Marcher", "Tourner \xe0 gauche"}, {}, "pause bca"},
        {"hex", "pause bca", {"Poser"}, {"poser bca2", "poser bca3"}, "pause"},
        {"hex", "pause", {"Prend bca statue"}, {"prend bca statue2", "prend bca statue4"}, "pause bca"},
        {"hex", "pause", {"Decapite"}, {"decapite", "decapite - pause"}, "pause"},
        {"hex", "pause", {"Prendre sol", "Montre tete"}, {"prendre sol", "montre tete"}, "pause"},
        {"hex", "pause", {"Meurt fleche"}, {"meurt fleche"}, "mort fleche"},
        {"hex", "pause bca", {"Meurt fleche epee"}, {"meurt fleche"}, "mort fleche"},
        {"hex", "protege bouclier", {"Meurt fleche"}, {"meurt fleche"}, "mort fleche"},
        {"hex", "pause", {"Impact"}, {"impact"}, "pause"},
        {"hex", "pause bca", {"Impact"}, {"impact bca"}, "pause bca"},
        {"hex", "protege bouclier", {"Impact"}, {"impact protege"}, "protege bouclier"},
        {"hex", "pause", {"Lancer"}, {"lancer"}, "pause"},
        // Her gaze, her own gaze turned back, her bow, her turn.
        {"gor", "pause", {"Petrifier"}, {"pause - petrifier", "petrifier"}, "pause"},
        {"gor", "pause", {"Se petrifie"}, {"se petrifie 1", "se petrifie 2"}, "pause"},
        {"gor", "pause", {"Tire"}, {"pause - tire", "met fleche", "vise", "tire fleche"}, "pause"},
        {"gor", "pause", {"Tourner"}, {"pause - tourne droite"}, "pause"},
        // The scales and the platform down and up again.
        {"bal", "start", {"Descend"}, {"descend"}, "bal descend stop"},
        {"bal", "bal descend stop", {"Monte"}, {"monte"}, "start"},
        {"fog", "start", {"Descend"}, {"descend"}, "fog descend stop"},
        {"fog", "fog descend stop", {"Monte"}, {"monte"}, "start"},
        // An arrow shot lies where it stopped; a stone thrown comes back to rest.
        {"fle", "start", {"Lancer"}, {"vol"}, "tir stop"},
        {"x_flt", "start", {"Lancer"}, {"vol"}, "tir stop"},
        {"o_cai", "start", {"Lancer"}, {}, "start"},
        // The head and the body fall when she is beheaded.
        {"go2", "pause", {"Action"}, {"tombe"}, "tete parterre"},
        {"go3", "pause", {"Action"}, {"tombe"}, "tete parterre"},
    };
    test::ExpectChainsReach(chains);
}

// ---- The palace's ground, from its sources.

constexpr float kPelvis = 95.0f;  // the hero's pivot above his feet, where the code's tests look
constexpr float kFall = 100.0f;   // a step down deeper than this is a fall
constexpr float kBefore = 25.0f + 60.0f;  // IsDevant at 60: the hero's size and the distance

const contentkit::DecorVolume& Volume(const std::string& name)
{
    for (const contentkit::DecorVolume& t : test::SourceDecor("PAG").triggers)
        if (Lower(t.name) == name)
            return t;
    static const contentkit::DecorVolume none;
    ADD_FAILURE() << "PAG has no volume " << name;
    return none;
}

bool Inside(const V3& p, const contentkit::DecorVolume& v)
{
    for (int k = 0; k < 3; ++k)
        if (p.iC[k] < v.lo.iC[k] || p.iC[k] > v.hi.iC[k])
            return false;
    return true;
}

bool InsideFlat(const V3& p, const contentkit::DecorVolume& v)
{
    return p.iC[0] >= v.lo.iC[0] && p.iC[0] <= v.hi.iC[0] && p.iC[2] >= v.lo.iC[2] && p.iC[2] <= v.hi.iC[2];
}

V3 Pelvis(const V3& feet) { return feet + V3(0.0f, -kPelvis, 0.0f); }

float Flat(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

// The flat distance from p to the nearest point of a volume's floor.
float FlatTo(const V3& p, const contentkit::DecorVolume& v)
{
    const float dx = std::max({v.lo.iC[0] - p.iC[0], 0.0f, p.iC[0] - v.hi.iC[0]});
    const float dz = std::max({v.lo.iC[2] - p.iC[2], 0.0f, p.iC[2] - v.hi.iC[2]});
    return std::hypot(dx, dz);
}

const contentkit::GroundReach& Reach()
{
    static const contentkit::GroundReach reach =
        contentkit::ReachOnFoot(test::SourceDecor("PAG"), test::Solid("PAG"), kFall);
    return reach;
}

const contentkit::DecorPlacement& Placed(const std::string& name)
{
    for (const contentkit::DecorPlacement& p : test::SourceDecor("PAG").placements)
        if (p.name == name)
            return p;
    static const contentkit::DecorPlacement none;
    ADD_FAILURE() << "PAG places no " << name;
    return none;
}

std::vector<V3> StandingIn(const contentkit::DecorVolume& v)
{
    std::vector<V3> in;
    for (const V3& p : Reach().places)
        if (Inside(Pelvis(p), v))
            in.push_back(p);
    return in;
}

std::string Numbered(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Where he lays the shield, picks a stone up, stands against a column,
// lays a thing on a pan, leaves by the platform or goes back to the
// forest, and the corners the gorgon watches for: each he stands in.
TEST(Mission2PalaceWorld, EveryPlaceTheHeroMustStandInIsReachedOnFoot)
{
    std::vector<std::string> wanted = {"t_sol_palais", "t_good_bal",   "t_bad_bal",   "t_sortie_pag",
                                       "t_haut_fog",   "t_pag_foret",  "t_unlock_cam", "t_mort_fleche"};
    for (int n = 1; n <= 7; ++n)
        wanted.push_back(Numbered("t_bouclier%02d", n));
    for (int n = 1; n <= 22; ++n)
        wanted.push_back(Numbered("t_colonne%02d", n));
    for (int n = 1; n <= 6; ++n)
        wanted.push_back(Numbered("t_cai%02dpag", n));
    for (const std::string& t : wanted)
        EXPECT_FALSE(StandingIn(Volume(t)).empty()) << t;
    // The hero comes in at the way back's end, standing; the gorgon starts
    // on the hall's floor.
    const V3 hero = Placed("p_hex").position, gorgon = Placed("p_gor").position;
    EXPECT_TRUE(test::StandsLevel("PAG", hero));
    EXPECT_TRUE(test::StandsLevel("PAG", gorgon));
    EXPECT_FALSE(Inside(Pelvis(hero), Volume("t_pag_foret"))) << "he would go straight back to the forest";
    EXPECT_TRUE(Inside(Pelvis(gorgon), Volume("t_sol_palais")));
    // The way back lies outside the hall, the floor within it, the platform's
    // edge within the exit.
    const contentkit::DecorVolume &hall = Volume("t_palais"), &floor = Volume("t_sol_palais");
    for (const V3& p : StandingIn(Volume("t_pag_foret")))
        EXPECT_FALSE(Inside(Pelvis(p), hall));
    for (int k : {0, 2}) {
        EXPECT_GE(floor.lo.iC[k], hall.lo.iC[k]);
        EXPECT_LE(floor.hi.iC[k], hall.hi.iC[k]);
    }
    for (const V3& p : StandingIn(Volume("t_haut_fog")))
        EXPECT_TRUE(Inside(Pelvis(p), Volume("t_sortie_pag")));
}

// Nobody falls anywhere in the palace: the only way down is the platform,
// which the code lowers. Every place walked lies in a camera's zone.
TEST(Mission2PalaceWorld, NoWalkEndsInAFallAndEveryPlaceIsSeen)
{
    EXPECT_TRUE(Reach().drops.empty()) << Reach().drops.size() << " drops, the first at "
                                       << (Reach().drops.empty() ? 0.0f : Reach().drops.front().edge.iC[0]) << ","
                                       << (Reach().drops.empty() ? 0.0f : Reach().drops.front().edge.iC[2]);
    EXPECT_GT(Reach().places.size(), 10000u);
    const contentkit::Decor& pag = test::SourceDecor("PAG");
    for (const V3& p : Reach().places) {
        const bool zoned = std::any_of(pag.zones.begin(), pag.zones.end(),
                                       [&](const contentkit::DecorVolume& z) { return Inside(Pelvis(p), z); });
        ASSERT_TRUE(zoned) << "no camera's zone at " << p.iC[0] << "," << p.iC[2];
    }
}

// Each stone rests in its rest place, from where one picks it up; each
// stand is before a pedestal, with nothing across the stand itself; each
// column's place holds the column it is named after and no other.
TEST(Mission2PalaceWorld, TheStonesStandsAndColumnsAreWhereTheCodeLooks)
{
    for (int n = 1; n <= 6; ++n) {
        const contentkit::DecorVolume& rest = Volume(Numbered("t_cai%02dpag", n));
        const V3 stone = Placed(Numbered("x_cai%02dpag", n)).position;
        EXPECT_TRUE(InsideFlat(stone, rest)) << n;
        EXPECT_TRUE(test::StandsLevel("PAG", stone, 10.0f)) << n;
        bool reached = false;
        for (const V3& p : Reach().places)
            reached = reached || FlatTo(p, rest) < kBefore;
        EXPECT_TRUE(reached) << n;
    }
    const contentkit::RayCaster& solid = test::Solid("PAG");
    for (int n = 1; n <= 7; ++n) {
        const contentkit::DecorVolume& stand = Volume(Numbered("t_bouclier%02d", n));
        const V3 middle((stand.lo.iC[0] + stand.hi.iC[0]) * 0.5f, -50.0f, (stand.lo.iC[2] + stand.hi.iC[2]) * 0.5f);
        EXPECT_TRUE(test::Standable("PAG", middle + V3(0, 50.0f, 0))) << n;
        EXPECT_TRUE(solid.Blocked(middle, middle + V3(0, 0, 300.0f))) << "no pedestal behind stand " << n;
    }
    // Columns: the named one within its place, the others far from it.
    std::vector<V3> columns;
    for (int n = 1; n <= 22; ++n) {
        const contentkit::DecorVolume& c = Volume(Numbered("t_colonne%02d", n));
        const V3 middle((c.lo.iC[0] + c.hi.iC[0]) * 0.5f, -100.0f, (c.lo.iC[2] + c.hi.iC[2]) * 0.5f);
        EXPECT_TRUE(solid.Blocked(middle + V3(-100.0f, 0, 0), middle + V3(100.0f, 0, 0))) << "no column in " << n;
        columns.push_back(middle);
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (std::size_t j = i + 1; j < columns.size(); ++j)
            EXPECT_GT(Flat(columns[i], columns[j]), 300.0f) << i + 1 << " and " << j + 1;
}

// The gorgon's waypoints form one graph, each on the ground and each link
// a walk with nothing across it at a body's height.
TEST(Mission2PalaceWorld, TheGorgonsWalksAreWalks)
{
    const contentkit::Decor& pag = test::SourceDecor("PAG");
    ASSERT_GT(pag.waypoints.size(), 10u);
    std::map<std::string, std::vector<std::string>> links;
    for (const contentkit::DecorWaypoint& w : pag.waypoints)
        for (const std::string& l : w.links) {
            links[w.name].push_back(l);
            links[l].push_back(w.name);
        }
    std::set<std::string> seen{pag.waypoints.front().name};
    std::queue<std::string> next;
    next.push(pag.waypoints.front().name);
    while (!next.empty()) {
        for (const std::string& l : links[next.front()])
            if (seen.insert(l).second)
                next.push(l);
        next.pop();
    }
    EXPECT_EQ(seen.size(), pag.waypoints.size());
    const contentkit::RayCaster& solid = test::Solid("PAG");
    for (const contentkit::DecorWaypoint& w : pag.waypoints) {
        EXPECT_TRUE(test::StandsLevel("PAG", w.position)) << w.name;
        EXPECT_TRUE(Inside(Pelvis(w.position), Volume("t_sol_palais"))) << w.name;
        for (const std::string& l : w.links) {
            const auto other = std::find_if(pag.waypoints.begin(), pag.waypoints.end(),
                                            [&](const contentkit::DecorWaypoint& o) { return o.name == l; });
            ASSERT_NE(other, pag.waypoints.end());
            const V3 a = w.position + V3(0, -100.0f, 0), b = other->position + V3(0, -100.0f, 0);
            for (const float side : {-30.0f, 0.0f, 30.0f}) {
                const V3 across = V3(b.iC[2] - a.iC[2], 0, a.iC[0] - b.iC[0]) * (side / Flat(a, b));
                EXPECT_FALSE(solid.Blocked(a + across, b + across)) << w.name << " - " << l;
            }
        }
    }
}

// What is laid on a pan hangs at the scales' frame of the pan's name; that
// frame lies in the volume of the same name, by the pan one stands before.
TEST(Mission2PalaceWorld, ThePansHoldWhatIsLaidOnThem)
{
    CDBDatabase bal;
    ASSERT_TRUE(test::ReadBuiltDatabase("Anim_obj\\bal_modele.db", bal));
    const V3 at = Placed("x_bal").position;
    for (const auto& [pan, devant] : {std::pair{"t_bon_placement", "t_good_bal"}, {"t_mauvais_placement", "t_bad_bal"}}) {
        ASSERT_TRUE(bal.instances.count(pan)) << pan;
        // The frame's place in the model, through its parents.
        V3 frame = at;
        for (std::string part = pan; !part.empty() && bal.instances.count(part);) {
            frame = frame + bal.instances.at(part).translation;
            part = bal.instances.at(part).parent;
        }
        EXPECT_TRUE(Inside(frame, Volume(pan))) << pan << " at " << frame.iC[0] << "," << frame.iC[1] << "," << frame.iC[2];
        EXPECT_LT(FlatTo(frame, Volume(devant)), 150.0f) << pan;
    }
    // The two pans are told apart: before one he is not before the other.
    for (const V3& p : StandingIn(Volume("t_good_bal")))
        EXPECT_GT(FlatTo(p, Volume("t_bad_bal")), kBefore);
}

} // namespace

// The gorgon walks the hall by its waypoints wherever she is: every link
// has its way back, so no waypoint is one she cannot leave.
TEST(Mission2PalaceWorld, TheGorgonsWaypointsLeadBothWays)
{
    const contentkit::Decor& pag = test::SourceDecor("PAG");
    ASSERT_FALSE(pag.waypoints.empty());
    std::set<std::pair<std::string, std::string>> links;
    for (const contentkit::DecorWaypoint& w : pag.waypoints)
        for (const std::string& to : w.links)
            links.insert({w.name, to});
    for (const contentkit::DecorWaypoint& w : pag.waypoints) {
        EXPECT_FALSE(w.links.empty()) << w.name << " leads nowhere";
        for (const std::string& to : w.links)
            EXPECT_TRUE(links.count({to, w.name})) << w.name << " -> " << to << " has no way back";
    }
}

// A stone thrown from the floor flies within the floor's volume until it
// lands: its highest point, above the hand that throws it, stays inside.
TEST(Mission2PalaceWorld, AStoneThrownFromTheFloorFliesWithinIt)
{
    constexpr float kHand = 110.0f, kArc = 180.0f;  // where his hand lets it go, the rise
    const contentkit::DecorVolume& floor = Volume("t_sol_palais");
    EXPECT_LT(floor.lo.iC[1], -(kHand + kArc)) << "the floor's volume ends at " << floor.lo.iC[1];
}
