// The Elysian Fields as mission 4, episode 2 plays in them: every camera,
// trigger, waypoint and placed entity of the decor, every state, command,
// frame, line and subject its code names (the list in
// tests/fixtures/contentkit/mission4_fields_names.txt) is in the built
// data; the places its walks and talks need are where one can reach them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_dialogues.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_cameras.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using contentkit::V3;
using test::BuiltDecor;
using test::Lower;
using test::Name;

const std::string kCode = "CEL";

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission4_fields_names.txt",
                           {"camera", "trigger", "waypoint", "entity", "state", "command", "frame", "subject"});
}

std::string Missing(const Name& n)
{
    if (n.kind == "decor")
        return BuiltDecor(n.name).found ? "" : "no scene database";
    if (n.kind == "camera")
        return BuiltDecor(n.scope).cameras.count(std::stoi(n.name)) ? "" : "no such camera";
    if (n.kind == "trigger" || n.kind == "waypoint" || n.kind == "entity")
        return BuiltDecor(n.scope).instances.count(Lower(n.name)) ? "" : "not in the decor";
    if (n.kind == "dialogue" || n.kind == "subject" || n.kind == "line" || n.kind == "follows")
        return test::MissingFromBuiltDialogues(n);
    return test::MissingFromBuiltData(n);
}

TEST(Mission4FieldsWorld, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 200u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one.
TEST(Mission4FieldsWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"camera", "CEL", "17"},
                            {"trigger", "CEL", "t_6_1"},
                            {"waypoint", "CEL", "pp_91cel"},
                            {"entity", "STY", "p_fil"},
                            {"state", "ser", "servir boucle"},
                            {"command", "fil", "Servir"},
                            {"frame", "o_pap", "_galette"},
                            {"subject", "any", "4.2.1.16.3"},
                            {"line", "", "4.2.1.12.5.6"}},
                           Missing);
}

// The decor's waypoints make one walk, the vineyard's among them.
TEST(Mission4FieldsWorld, TheWaypointsAreWalks) { test::ExpectWaypointsAreWalks(kCode); }

// A trigger, a waypoint or a placed entity of the decor source, by the
// name the game gives it.
const contentkit::DecorVolume& Volume(const std::string& name)
{
    for (const contentkit::DecorVolume& v : test::SourceDecor(kCode).triggers)
        if (Lower(v.name) == name)
            return v;
    ADD_FAILURE() << kCode << " has no trigger " << name;
    static const contentkit::DecorVolume none;
    return none;
}

V3 Middle(const contentkit::DecorVolume& v)
{
    return V3((v.lo.iC[0] + v.hi.iC[0]) / 2, v.hi.iC[1], (v.lo.iC[2] + v.hi.iC[2]) / 2);
}

V3 Placed(const std::string& name)
{
    for (const contentkit::DecorPlacement& p : test::SourceDecor(kCode).placements)
        if (p.name == name)
            return p.position;
    ADD_FAILURE() << kCode << " places no " << name;
    return V3();
}

V3 WaypointAt(const std::string& name)
{
    for (const contentkit::DecorWaypoint& w : test::SourceDecor(kCode).waypoints)
        if (Lower(w.name) + "cel" == name)
            return w.position;
    ADD_FAILURE() << kCode << " has no waypoint " << name;
    return V3();
}

bool Inside(const V3& p, const contentkit::DecorVolume& v)
{
    return p.iC[0] >= v.lo.iC[0] && p.iC[0] <= v.hi.iC[0] && p.iC[2] >= v.lo.iC[2] && p.iC[2] <= v.hi.iC[2];
}

float Flat(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

// Where the hero walks from his place at the way in, without a fall: the
// decor with only him placed and no waypoint to start from.
const std::vector<V3>& HeroWalk()
{
    static const std::vector<V3> places = test::HeroWalk(kCode);
    return places;
}

bool ReachesNear(const V3& at, float within)
{
    const std::vector<V3>& places = HeroWalk();
    return std::any_of(places.begin(), places.end(), [&](const V3& p) { return Flat(p, at) < within; });
}

const char* const kVineyardPoints[] = {"t_1_1", "t_1_2", "t_1_3", "t_1_4", "t_2_1", "t_2_2", "t_2_3",
                                       "t_2_4", "t_3_1", "t_3_2", "t_3_3", "t_3_4", "t_4_1", "t_4_2",
                                       "t_4_3", "t_4_4", "t_5_1", "t_5_2", "t_5_3", "t_5_4"};
const char* const kVineyardWaypoints[] = {"pp_56cel", "pp_87cel", "pp_89cel", "pp_90cel", "pp_92cel", "pp_28cel",
                                          "pp_30cel", "pp_29cel", "pp_31cel", "pp_26cel", "pp_36cel", "pp_37cel",
                                          "pp_82cel", "pp_38cel", "pp_27cel", "pp_21cel", "pp_20cel", "pp_85cel",
                                          "pp_39cel", "pp_24cel", "pp_19cel", "pp_17cel", "pp_16cel", "pp_40cel"};
// The walking soul's spots; the first four the servants' home places.
const char* const kSpots[] = {"t_etang_ame39", "t_falaise_ame39", "t_cedre_ame39", "t_pain_ame39", "t_vigne_ame39",
                              "t_entre_ame39", "t_cul_sac1_ame39", "t_cul_sac2_ame39", "t_charon_ame39"};

// Everyone the episode sends walking gets there on foot, from the way in:
// the servants to the vineyard's points, to their homes and to the gate,
// the walking soul between its spots, the bread girl between her oven and
// her shelves, the hero into the landing, to the cliff's edge, and to the
// chapter menu's places.
TEST(Mission4FieldsWorld, EveryPlaceAWalkGoesToIsGroundTheHeroReaches)
{
    ASSERT_GT(HeroWalk().size(), 10000u);
    std::vector<std::string> targets(std::begin(kVineyardPoints), std::end(kVineyardPoints));
    targets.insert(targets.end(), std::begin(kSpots), std::end(kSpots));
    for (const char* t : {"t_vigne_hex", "t_vigne_ser01", "t_vigne_ser02", "t_vigne_ser03", "t_fil", "t_etagere01",
                          "t_etagere02", "t_planche", "t_cel_flute_charon", "t_falaise", "t_devant_vigne"})
        targets.push_back(t);
    for (const std::string& t : targets) {
        const contentkit::DecorVolume& v = Volume(t);
        EXPECT_TRUE(ReachesNear(Middle(v), 30.0f)) << t << " is not reached on foot";
        EXPECT_TRUE(test::StandsLevel(kCode, Middle(v), 20.0f)) << t << " is no ground to stand on";
    }
    for (const char* w : {"pp_15cel", "pp_46cel", "pp_55cel"})
        EXPECT_TRUE(ReachesNear(WaypointAt(w), 30.0f)) << w;
    // The edge's view lies beyond the edge: nobody walks there.
    for (const char* t : {"t_oriente_asphodel", "t_vue_asphodel"})
        EXPECT_FALSE(ReachesNear(Middle(Volume(t)), 200.0f)) << t;
}

// The servants' routines tell work from the rest by the vineyard: its
// points and the 24 waypoints they measure lie in "t_vigne", their homes
// and the walking soul's spots outside it, and so do the strip before the
// gate and where the escort leaves the hero; the servant led back stands
// inside.
TEST(Mission4FieldsWorld, TheVineyardHoldsItsPointsAndWaypointsAndNoHome)
{
    const contentkit::DecorVolume& vigne = Volume("t_vigne");
    for (const char* t : kVineyardPoints)
        EXPECT_TRUE(Inside(Middle(Volume(t)), vigne)) << t;
    for (const char* w : kVineyardWaypoints)
        EXPECT_TRUE(Inside(WaypointAt(w), vigne)) << w;
    for (const contentkit::DecorWaypoint& w : test::SourceDecor(kCode).waypoints) {
        const std::string name = Lower(w.name) + "cel";
        const bool listed = std::find(std::begin(kVineyardWaypoints), std::end(kVineyardWaypoints), name) !=
                            std::end(kVineyardWaypoints);
        EXPECT_EQ(Inside(w.position, vigne), listed) << name;
    }
    for (const char* t : kSpots)
        EXPECT_FALSE(Inside(Middle(Volume(t)), vigne)) << t;
    for (const char* t : {"t_devant_vigne", "t_vigne_hex"})
        EXPECT_FALSE(Inside(Middle(Volume(t)), vigne)) << t;
    EXPECT_TRUE(Inside(Middle(Volume("t_vigne_hex")), Volume("t_devant_vigne")));
    EXPECT_TRUE(Inside(Middle(Volume("t_vigne_ser01")), vigne));
    // The servants start at work.
    for (const char* s : {"p_se1", "p_se2", "p_se3", "p_se4"})
        EXPECT_TRUE(Inside(Placed(s), vigne)) << s;
}

// What the hero must come near enough to: a loaf or the flour in front of
// him within his radius, its own and 100 (the pick-ups), a soul of the pond
// within both radii and 100 (to give it the loaf), the bread girl at her
// place within 200 (to talk to her). Each from ground he walks on.
TEST(Mission4FieldsWorld, WhatTheHeroTakesOrSpeaksToIsWithinHisReach)
{
    struct Case {
        const char* what;
        float reach;
    } cases[] = {
        {"x_pai", 25 + 9 + 100}, {"x_pai2", 25 + 9 + 100}, {"x_far", 25 + 14 + 100}, {"p_a36", 25 + 25 + 100},
        {"p_a37", 25 + 25 + 100}, {"p_a38", 25 + 25 + 100}, {"p_fil", 200}, {"x_outvin", 170},
    };
    for (const Case& c : cases)
        // Kept off by the bodies: 50 short of the full reach.
        EXPECT_TRUE(ReachesNear(Placed(c.what), c.reach - 50.0f)) << c.what;
}

// The bread girl works at her place: her oven's mouth and each shelf are
// before her where she stops, the loaf's place in the oven in its chamber
// and the shelves' tops on their shelves, where the loaves start.
TEST(Mission4FieldsWorld, TheBreadGirlsPlacesFaceHerOvenAndShelves)
{
    EXPECT_LT(Flat(Placed("p_fil"), Middle(Volume("t_fil"))), 10.0f);
    EXPECT_LT(Flat(Middle(Volume("t_fil")), Middle(Volume("t_four_fille"))), 150.0f);
    EXPECT_LT(Flat(Middle(Volume("t_four_fille")), Middle(Volume("t_pain_dans_four"))), 100.0f);
    EXPECT_LT(Flat(Middle(Volume("t_etagere01")), Middle(Volume("t_etagere_cuit"))), 150.0f);
    EXPECT_LT(Flat(Middle(Volume("t_etagere02")), Middle(Volume("t_etagere_cru"))), 150.0f);
    // The oven's loaf stands on the chamber's floor, out of the weather.
    const V3 four = Middle(Volume("t_pain_dans_four"));
    EXPECT_TRUE(test::Solid(kCode).Blocked(four + V3(0, -5, 0), four + V3(0, -400, 0))) << "no vault over the loaf";
    EXPECT_TRUE(test::Solid(kCode).Blocked(four + V3(0, -5, 0), four + V3(0, 20, 0))) << "no floor under the loaf";
    struct Loaves {
        const char* shelf;
        std::vector<const char*> loaves;
    } shelves[] = {{"t_etagere_cru", {"x_pa2f", "x_pa2f1", "x_pa2f2"}},
                   {"t_etagere_cuit", {"x_paif", "x_paif1", "x_paif2"}}};
    for (const Loaves& s : shelves)
        for (const char* loaf : s.loaves) {
            EXPECT_LT(Flat(Placed(loaf), Middle(Volume(s.shelf))), 150.0f) << loaf;
            EXPECT_NEAR(Placed(loaf).iC[1], Middle(Volume(s.shelf)).iC[1], 1.0f) << loaf;
        }
}

// Charon's boat stays while the camera is the landing's (15) or the
// boat's (19): wherever the hero stands in the landing one of them shows
// him. Come by boat, he is let go where it lies and runs two strides (two
// cycles of 142) toward the landing: there he stands on the jetty, in the
// landing.
TEST(Mission4FieldsWorld, TheLandingIsSeenByItsCamerasAndTheRunAshoreEndsOnTheJetty)
{
    const contentkit::Decor& d = test::SourceDecor(kCode);
    const contentkit::DecorVolume& landing = Volume("t_cel_flute_charon");
    int inside = 0;
    for (const V3& p : HeroWalk()) {
        if (!Inside(p, landing))
            continue;
        ++inside;
        std::vector<int> cameras;
        for (const contentkit::DecorVolume& z : d.zones)
            if (Inside(p, z) && p.iC[1] <= z.hi.iC[1] + 1 && p.iC[1] >= z.lo.iC[1])
                cameras.push_back(std::stoi(z.name.substr(1, 2)));
        EXPECT_TRUE(!cameras.empty() && std::all_of(cameras.begin(), cameras.end(), [](int c) { return c == 15 || c == 19; }))
            << "at " << p.iC[0] << "," << p.iC[2];
    }
    EXPECT_GT(inside, 20);
    const V3 boat = Middle(Volume("t_cel_barque_charon"));
    EXPECT_LT(Flat(boat, Placed("x_bch")), 1.0f);
    const V3 toward = Middle(landing) - boat;
    const float length = std::hypot(toward.iC[0], toward.iC[2]);
    const V3 ashore = boat + V3(toward.iC[0], 0, toward.iC[2]) * (2 * 142.0f / length);
    EXPECT_TRUE(Inside(ashore, landing));
    EXPECT_TRUE(test::StandsLevel(kCode, ashore, 20.0f)) << ashore.iC[0] << "," << ashore.iC[2];
    EXPECT_TRUE(ReachesNear(ashore, 30.0f));
    // Under the boat at its mooring a footing bears one who is still on it
    // when he is let go, though he came in running and was carried on to
    // its far end: a fall there would never end.
    const V3 farEnd = boat + V3(toward.iC[0], 0, toward.iC[2]) * (-142.0f / length);
    EXPECT_TRUE(test::StandsLevel(kCode, boat, 20.0f));
    EXPECT_TRUE(test::StandsLevel(kCode, farEnd, 20.0f)) << farEnd.iC[0] << "," << farEnd.iC[2];
}

// Each zone's camera shows the hero, from afar and with nothing drawn
// between, nearly everywhere he walks in its zone: under the cedar's
// crown, behind the oven or among the vines as well.
TEST(Mission4FieldsWorld, EachZonesCameraShowsTheHeroWhereHeWalks)
{
    test::ExpectZoneCamerasShowTheHero(kCode, HeroWalk());
}

// The chains the episode queues and waits on play out: the bread girl's
// turn at the oven (peel down, up, the peel into the oven five times, her
// animations "met planche four", "remue planche four" and "sort planche
// four" waited for), a pond soul serving twice for a warm loaf and four
// times for a cold one, a servant pouring, the hero holding out his glass
// and drinking, looking down from the cliff, crouching to take a loaf and
// give the other back, playing the flute; Charon and his boat poling in.
TEST(Mission4FieldsWorld, TheChainsTheEpisodeWaitsOnPlayOut)
{
    using C = std::vector<std::string>;
    const std::string remue = "Remue planche four";
    test::ExpectChainsReach({
        {"fil", "pause planche", {"Pose planche", "Defaut", "Prend planche", remue, remue, remue, remue, remue},
         {"pose planche", "prend planche", "met planche four", "remue planche four", "sort planche four"}, "pause planche"},
        {"fil", "pause", {remue}, {"met planche four", "remue planche four", "sort planche four"}, "pause planche"},
        {"am1", "pause allonge", {"Servir", "Servir"}, {"servir", "servir boucle", "servir fin"}, "pause allonge"},
        {"am2", "pause allonge", {"Servir", "Servir", "Servir", "Servir"},
         {"servir boucle", "servir fin", "pause allonge", "servir boucle", "servir fin"}, "pause allonge"},
        {"ser", "pause", {"Servir"}, {"servir", "servir - pause"}, "pause"},
        {"ser", "servir - pause", {"Marcher"}, {"marcher"}, "pause"},
        {"hex", "pause", {"Tendre verre", "Tendre verre", "Boire"}, {"tendre verre", "tendre verre cycle", "boire verre"}, "pause"},
        {"hex", "pause", {"Regarde enbas", "Defaut", "Regarde enbas"}, {"regarde enbas"}, "pause"},
        {"hex", "pause", {"Se baisser", "Donner", "Donner"}, {"accroupi", "donner"}, "pause"},
        {"hex", "pause", {"Jouer flute"}, {"jouer flute"}, "pause"},
        {"cha", "pause - pousse perche", C{}, {}, "pause"},
        {"bch", "pause - pousse perche", C{}, {}, "pause"},
    });
}

// The AI starts a walk by queueing a turn: from every state of the
// episode's own characters that a walk leaves, the turns are taken, or
// the game would drop them.
TEST(Mission4FieldsWorld, EveryStateTheFieldsFolkWalkFromTakesTheTurns)
{
    const int walk = CInterfaceMoteur::GetCodeCommande("Marcher");
    int checked = 0;
    for (const char* type : {"fil", "ser", "am1"}) {
        const test::BuiltAutomaton& a = test::TypeAutomaton(type);
        ASSERT_TRUE(a.found) << type;
        CStateAutomata automata;
        for (const SAutStatement& s : a.statements)
            if (s.kind != SAutStatement::header)
                InsertStatement(automata, s, s.state);
        for (CStateIterator from = automata.Begin(); from != automata.End(); ++from) {
            const CStateIterator walked = Transition(automata, from, walk);
            if (walked == automata.End() || walked == from)
                continue;
            ++checked;
            for (const char* turn : {"Tourner \xe0 gauche", "Tourner \xe0 droite"})
                EXPECT_TRUE(test::TakesTurn(automata, from, CInterfaceMoteur::GetCodeCommande(turn)))
                    << type << ": \"" << from->first << "\" drops " << turn;
        }
    }
    EXPECT_GT(checked, 8);
}

} // namespace
