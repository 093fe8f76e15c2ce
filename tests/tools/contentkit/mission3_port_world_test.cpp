// The Lestrygons' port, their town over it and their gaol, as mission 3,
// episode 1 arrives there and the hero sneaks through the town into the
// gaol, and back in the port leaves it by ship: every decor, camera, trigger and
// placed entity the arrival's code names (the list in
// tests/fixtures/contentkit/mission3_port_names.txt) is in the built data;
// and the two decors' ground, read from their sources: the hero walks from
// his origin into every place the story stops him in, nobody falls, the
// story's walks end where the code waits for them, and each stop is seen
// by the camera the code expects there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <set>

#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_cameras.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using contentkit::V3;
using test::BuiltDecor;
using test::Camera;
using test::Drawn;
using test::Lower;
using test::Name;

std::vector<Name> Names() { return test::ReadNames("contentkit/mission3_port_names.txt", {"camera", "trigger", "waypoint", "door", "entity"}); }

std::string Missing(const Name& n)
{
    if (n.kind == "door")
        return BuiltDecor(n.scope).doors.count(n.name) ? "" : "no such door";
    return test::MissingFromBuiltWorld(n);
}

TEST(Mission3PortWorld, TheDemoDataHoldsEveryNameTheArrivalUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 60u);
    test::ExpectNoneMissing(names, Missing);
}

// The test itself tells a missing name from a present one: a decor of the
// episode not built here, a camera the port lacks, a trigger of the port
// looked for in the town and the other way round, an entity in the wrong
// decor.
TEST(Mission3PortWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "POX"},
                            {"camera", "POR", "18"},
                            {"camera", "LES", "17"},
                            {"trigger", "LES", "t_montecharge"},
                            {"trigger", "POR", "t_hex_tomb"},
                            {"trigger", "POR", "t_esc4"},
                            {"entity", "LES", "p_bor"},
                            {"entity", "POR", "p_lep02"},
                            {"waypoint", "POR", "pp_16por"}},
                           Missing);
}

// ---- The two decors' ground, from their sources.

constexpr float kPelvis = 95.0f;  // the hero's pivot above his feet, where the code's tests look
constexpr float kFall = 100.0f;   // a step down deeper than this is a fall
constexpr float kBefore = 25.0f + 60.0f + 100.0f;  // IsDevant at 60: the two sizes and 100
constexpr float kBody = 50.0f;  // two walkers' bodies side by side, centre to centre

const contentkit::DecorVolume& Volume(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers)
        if (Lower(t.name) == Lower(name))
            return t;
    static const contentkit::DecorVolume none;
    ADD_FAILURE() << code << " has no volume " << name;
    return none;
}

bool InsideFlat(const V3& p, const contentkit::DecorVolume& v)
{
    return p.iC[0] >= v.lo.iC[0] && p.iC[0] <= v.hi.iC[0] && p.iC[2] >= v.lo.iC[2] && p.iC[2] <= v.hi.iC[2];
}

bool Within(const V3& feet, const contentkit::DecorVolume& v)
{
    const V3 p = feet + V3(0.0f, -kPelvis, 0.0f);
    return InsideFlat(p, v) && p.iC[1] >= v.lo.iC[1] && p.iC[1] <= v.hi.iC[1];
}

V3 Middle(const contentkit::DecorVolume& v)
{
    return V3((v.lo.iC[0] + v.hi.iC[0]) * 0.5f, v.hi.iC[1], (v.lo.iC[2] + v.hi.iC[2]) * 0.5f);
}

float Flat(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

const contentkit::DecorPlacement& Placed(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorPlacement& p : test::SourceDecor(code).placements)
        if (p.name == name)
            return p;
    static const contentkit::DecorPlacement none;
    ADD_FAILURE() << code << " places no " << name;
    return none;
}

// A named place of a decor: a trigger's or a door's floor middle, a
// waypoint, or where an entity starts.
V3 At(const std::string& code, const std::string& name)
{
    if (name.rfind("PP_", 0) == 0) {
        for (const contentkit::DecorWaypoint& w : test::SourceDecor(code).waypoints)
            if (w.name == name)
                return w.position;
        ADD_FAILURE() << code << " has no waypoint " << name;
        return V3();
    }
    return name.rfind("t_", 0) == 0 || name.rfind("S_", 0) == 0 ? Middle(Volume(code, name)) : Placed(code, name).position;
}

// What one reaches on foot in the decor from that one start alone; a drop
// on the way is a fall.
const std::vector<V3>& WalkFrom(const std::string& code, const V3& start)
{
    static std::map<std::string, std::vector<V3>> walks;
    const std::string key = code + std::to_string(start.iC[0]) + "," + std::to_string(start.iC[1]) + "," + std::to_string(start.iC[2]);
    auto [it, fresh] = walks.try_emplace(key);
    if (!fresh)
        return it->second;
    contentkit::Decor decor = test::SourceDecor(code);
    decor.placements.clear();
    decor.waypoints.clear();
    contentkit::DecorPlacement walker;
    walker.name = "p_hex";
    walker.position = start;
    decor.placements.push_back(walker);
    const contentkit::GroundReach reach = contentkit::ReachOnFoot(decor, test::Solid(code), kFall);
    EXPECT_TRUE(reach.drops.empty()) << code << ": a fall, the first off "
                                     << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[0]) << ","
                                     << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[2]);
    it->second = reach.places;
    return it->second;
}

bool Reaches(const std::vector<V3>& places, const contentkit::DecorVolume& v)
{
    return std::any_of(places.begin(), places.end(), [&](const V3& p) { return Within(p, v); });
}

// Whether one stands somewhere from `lo` to `hi` away from `at`, across the ground.
bool ReachesNear(const std::vector<V3>& places, const V3& at, float hi, float lo = 0.0f)
{
    return std::any_of(places.begin(), places.end(), [&](const V3& p) {
        const float d = Flat(p, at);
        return d < hi && d >= lo && std::fabs(p.iC[1] - at.iC[1]) < 30.0f;
    });
}

// The code's Distance from a character to a trigger: from his pivot,
// kPelvis above his feet, to the trigger's point on its floor, across and
// up alike (a hero who stops a body's width further off is not near).
bool MeasuresNear(const std::vector<V3>& places, const V3& point, float hi, float lo = 0.0f)
{
    return std::any_of(places.begin(), places.end(), [&](const V3& p) {
        const V3 d = p + V3(0.0f, -kPelvis, 0.0f) - point;
        const float l = std::sqrt(d.iC[0] * d.iC[0] + d.iC[1] * d.iC[1] + d.iC[2] * d.iC[2]);
        return l < hi && l >= lo;
    });
}

// The hero walks from where he lands, and from where the story puts him,
// into every place the story stops him in and before everyone and
// everything he must face.
TEST(Mission3PortWorld, TheHeroWalksFromHisOriginToEveryPlaceOfTheStory)
{
    struct Stretch {
        const char* decor;
        const char* from;                   // his origin, or a place the code puts him
        std::vector<const char*> triggers;  // he stands in each
        std::vector<const char*> before;    // he stands before each (a trigger or a placed entity)
    };
    const Stretch stretches[] = {
        // Off the ship: the welcome, the trap's alley, the hoist, the
        // places he waits in while the lookout comes down, his way back
        // from the refuse chute; the stalls, Boros' tent, the slaves, the
        // lookout on his roof, the sack, the hoist's rope.
        {"POR", "p_hex",
         {"t_declanche_rencontre", "t_rencontre_hex", "t_attente_ma1", "t_attente_hex", "t_mort_ma1", "t_montecharge",
          "t_attente_garde1", "t_attente_garde2", "t_attente_garde3", "t_retour_vide_ordure", "t_haut_echelle",
          "t_bas_echelle", "t_por_pont01", "t_por_pont02"},
         {"t_ma1", "t_ma02", "t_ma3", "t_bor_tente", "t_esc12", "t_esc22", "t_esc32", "t_corde_charge", "p_gtp", "x_marp",
          "x_mc1", "x_mcl"}},
        // Put back in the alley by the trap's fade, and where a game of
        // the later chapters puts him.
        {"POR", "t_attente_hex", {"t_mort_ma1", "t_montecharge", "t_rencontre_hex"}, {"t_ma1"}},
        {"POR", "t_retour_vide_ordure", {"t_montecharge", "t_declanche_rencontre"}, {"t_bor_tente"}},
        // The departure, from the same place: to his clothes, to Boros
        // waiting in his tent, up the stair to the roof guard and the horn
        // beside him, and down to the ship's gangway.
        {"POR", "t_retour_vide_ordure", {"t_haut_echelle", "t_nef"}, {"x_hab", "t_bor", "p_gtp", "x_coa", "x_coc"}},
        // In the town, from his origin and from both ways off the hoist:
        // the guards' places and the bridge.
        {"LES", "p_hex", {"t_hex_tomb", "t_cache_her", "t_acceuil_les1", "t_acceuil_les2", "t_pont04"}, {}},
        {"LES", "t_cache_her", {"t_pont04", "t_hex_tomb"}, {"t_acceuil_les1", "p_esc4", "p_esc5", "p_esc6"}},
        {"LES", "t_hex_tomb", {"t_pont04", "t_cache_her"}, {"t_acceuil_les2"}},
        // On through the town: the tombs, the bridge, the palisade's gap, the
        // palace door; and out of the palace again.
        {"LES", "t_cache_her", {"t_zone_plateforme", "t_pont_tombes", "t_pont03", "t_palissade", "S_LESGEO01"}, {}},
        // In the palace, from its door: the gaol's places and before the
        // prisoners and the plank.
        {"GEO", "S_GEOLES01",
         {"S_GEOLES01", "t_pose_planche", "t_pose_pgl", "t_cachette", "t_stoppe_goutte", "t_bruit_armes",
          "t_reveille_les"},
         {"p_pr1", "p_pr201", "x_pgl"}},
        // Captive, from his place in the kitchen: the beds, the throne, the
        // ham's places, the levers, the duct and the basket's drop places,
        // and before every thing he picks up or works and before Hippomion;
        // the way back out of the palace.
        {"GEO", "t_her_cuisine",
         {"t_her_dort", "t_hip_dort", "t_her_dort_trone", "t_hip_dort_trone", "t_her_trone", "t_heepoj", "t_le1agj",
          "t_les_versjambon", "t_buche_levier", "t_louche_levier", "t_conduit_dechet", "t_tombe_conduit", "t_pose_pab01",
          "t_pose_pab02", "t_pose_pab03", "t_pose_pab04", "t_pose_pab05", "t_pose_pab06", "S_GEOLES01"},
         {"x_ja1", "x_buc", "x_lou", "x_crb", "x_crh", "x_crl", "x_cor", "x_pab", "x_poe", "p_hip", "PP_26", "PP_31",
          "PP_32", "PP_03", "PP_06"}},
        // Out of the palace door with the grapnel, to the balcony; and on
        // the ledge he is put on, to its seaward edge.
        {"LES", "S_LESGEO01", {"t_balcon", "t_palissade"}, {}},
        {"LES", "t_arrive_grapin", {"t_saute_falaise"}, {}},
    };
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(std::string(s.decor) + " from " + s.from);
        const std::vector<V3>& places = WalkFrom(s.decor, At(s.decor, s.from));
        ASSERT_GT(places.size(), 100u);
        for (const char* trigger : s.triggers)
            EXPECT_TRUE(Reaches(places, Volume(s.decor, trigger))) << trigger;
        for (const char* thing : s.before)
            EXPECT_TRUE(ReachesNear(places, At(s.decor, thing), kBefore)) << thing;
    }
}

// Whether the hero walks from `from` into the volume `to` stepping only
// where `open` lets him: the places reached on foot, a grid step apart,
// joined to their four neighbours on about the same ground.
bool WayThrough(const std::string& code, const V3& from, const contentkit::DecorVolume& to,
                const std::function<bool(const V3&)>& open)
{
    constexpr float kGrid = 25.0f;
    const auto key = [&](float x, float z) { return std::make_pair(std::lround(x / kGrid), std::lround(z / kGrid)); };
    std::map<std::pair<long, long>, V3> ground;
    for (const V3& p : WalkFrom(code, from))
        if (open(p))
            ground.emplace(key(p.iC[0], p.iC[2]), p);
    std::set<std::pair<long, long>> seen;
    std::queue<V3> next;
    const auto start = ground.find(key(from.iC[0], from.iC[2]));
    if (start == ground.end())
        return false;
    next.push(start->second);
    seen.insert(start->first);
    while (!next.empty()) {
        const V3 p = next.front();
        next.pop();
        if (Within(p, to))
            return true;
        for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const auto k = key(p.iC[0] + float(dx) * kGrid, p.iC[2] + float(dz) * kGrid);
            const auto n = ground.find(k);
            if (n != ground.end() && std::fabs(n->second.iC[1] - p.iC[1]) < 30.0f && seen.insert(k).second)
                next.push(n->second);
        }
    }
    return false;
}

// The town can be crossed unseen, as the guards stand at the start: off
// the hoist to the bridge, out of the bridge guards' watch (more than its
// reach from one of them) or where they do not look; off the bridge past
// the palace-door guard waiting by it to the gate, out of his charge; and
// up the place to the palace door, out of the two towers' watch. A way
// the guards' code closes everywhere would lock the player out.
TEST(Mission3PortWorld, TheTownCanBeCrossedUnseen)
{
    const auto inside = [](const V3& p, const char* trigger) { return Within(p, Volume("LES", trigger)); };
    const V3 garde1 = At("LES", "p_lep01"), garde2 = At("LES", "p_lep02");
    EXPECT_TRUE(WayThrough("LES", At("LES", "t_cache_her"), Volume("LES", "t_pont03"), [&](const V3& p) {
        return inside(p, "t_zone_plateforme") || inside(p, "t_pont_tombes") || inside(p, "t_pont03") ||
               std::max(Flat(p, garde1), Flat(p, garde2)) > 3000.0f + kBody;
    }));
    // And the same walk straight up the landing is seen: the tombs are
    // the way, not a detour.
    EXPECT_FALSE(WayThrough("LES", At("LES", "t_cache_her"), Volume("LES", "t_pont03"), [&](const V3& p) {
        return inside(p, "t_zone_plateforme") || inside(p, "t_pont03") ||
               std::max(Flat(p, garde1), Flat(p, garde2)) > 3000.0f + kBody;
    }));
    const auto& points = test::SourceDecor("LES").waypoints;
    const auto pp36 = std::find_if(points.begin(), points.end(), [](const auto& w) { return w.name == "PP_36"; });
    ASSERT_NE(pp36, points.end());
    const V3 attente = pp36->position;
    const contentkit::DecorVolume rue = Volume("LES", "t_palissade");
    EXPECT_TRUE(WayThrough("LES", At("LES", "t_pont04"), rue,
                           [&](const V3& p) { return Flat(p, attente) > 400.0f + kBody; }));
    EXPECT_TRUE(WayThrough("LES", Middle(rue), Volume("LES", "S_LESGEO01"), [&](const V3& p) {
        return !inside(p, "t_tour_palais") && !inside(p, "t_zone1_tour") && !inside(p, "t_zone2_tour");
    }));
}

// The ledge under the balcony is reached by the rope alone: no walk from
// the town gets there, nor from it back up; and the sea lies under its
// seaward edge, far enough down for the dive to carry the hero past 700
// from where he jumps.
TEST(Mission3PortWorld, TheLedgeIsApartAndOverTheSea)
{
    const auto open = [](const V3&) { return true; };
    EXPECT_TRUE(WayThrough("LES", At("LES", "t_arrive_grapin"), Volume("LES", "t_saute_falaise"), open));
    for (const char* t : {"t_arrive_grapin", "t_saute_falaise"})
        EXPECT_FALSE(WayThrough("LES", At("LES", "S_LESGEO01"), Volume("LES", t), open)) << t;
    for (const char* t : {"t_balcon", "S_LESGEO01"})
        EXPECT_FALSE(WayThrough("LES", At("LES", "t_arrive_grapin"), Volume("LES", t), open)) << t;
    // Beyond the edge the first thing drawn below is the sea, more than
    // 700 down.
    const contentkit::Decor& town_decor = test::SourceDecor("LES");
    static const contentkit::RayCaster picture(town_decor.geometry.Picture());
    const V3 ahead = At("LES", "t_saute_falaise") + V3(300.0f, -50.0f, 0.0f);
    float t = 0;
    int triangle = 0;
    ASSERT_TRUE(picture.Cast(ahead, V3(0, 1, 0), 0.0f, 5000.0f, t, triangle)) << "nothing under the edge";
    EXPECT_GT(t, 700.0f);
    EXPECT_EQ(town_decor.textures[std::size_t(picture.At(triangle).material)].name, "les_eau");
}

// The captivity's traps lie off the ways the story walks: the duct's
// mouth off the way to the basket's place on its rim; the ham's push place
// reached without coming near the way the watcher keeps, which the hero
// then comes near, stepping on toward the ham before the watcher's five
// seconds are out; the ham hangs near enough to be pushed and swings over
// the watcher's place under it.
TEST(Mission3PortWorld, TheCaptivitysTrapsLieOffTheStorysWays)
{
    const V3 start = At("GEO", "t_her_cuisine");
    const contentkit::DecorVolume& hole = Volume("GEO", "t_tombe_conduit");
    for (const char* t : {"t_conduit_dechet", "t_pose_pab01", "t_pose_pab02", "t_buche_levier", "t_louche_levier"})
        EXPECT_TRUE(WayThrough("GEO", start, Volume("GEO", t), [&](const V3& p) {
            return Flat(p, Middle(hole)) > 80.0f + 25.0f + kBody;
        })) << t;
    EXPECT_FALSE(InsideFlat(At("GEO", "t_conduit_dechet"), hole));
    EXPECT_LT(Flat(At("GEO", "t_conduit_dechet"), Middle(hole)), 200.0f) << "the basket's place is on the rim";

    const V3 way = At("GEO", "t_les_versjambon"), ham = At("GEO", "x_ja1");
    EXPECT_TRUE(WayThrough("GEO", start, Volume("GEO", "t_heepoj"),
                           [&](const V3& p) { return Flat(p, way) > 150.0f + kBody; }));
    EXPECT_LT(Flat(At("GEO", "t_heepoj"), ham), 400.0f - kBody);
    EXPECT_LT(Flat(At("GEO", "t_ja1tap"), ham), 10.0f);
    EXPECT_LT(Flat(At("GEO", "t_le1agj"), ham), 150.0f) << "under the swing";
    EXPECT_GT(Flat(At("GEO", "t_le1agj"), ham), 40.0f) << "hit by it, not standing at the rope";
    const std::vector<V3>& kitchen = WalkFrom("GEO", start);
    const V3 near = At("GEO", "PP_31"), watch = At("GEO", "PP_26");
    EXPECT_TRUE(std::any_of(kitchen.begin(), kitchen.end(), [&](const V3& p) {
        return Flat(p, way) < 150.0f && Flat(p, near) > 300.0f + kBody;
    })) << "the watcher is drawn before the hero is near the ham";
    EXPECT_TRUE(ReachesNear(kitchen, near, 300.0f - kBody));
    EXPECT_LT(Flat(watch, way), 300.0f) << "the watcher's place is by the way he keeps";
    EXPECT_LT(Flat(watch, near), 300.0f) << "the hero lingering by the watcher is within his reach";
    EXPECT_LT(Flat(watch, way), 150.0f) << "he is put on the way, beside his watch point";
}

// The gaol can be crossed to the first prisoner without waking anyone:
// wide of the entrance guard's and the far guards' waypoints, of the
// weapons, of the sleeper and of the prisoners' guard's waking zone.
TEST(Mission3PortWorld, TheGaolCanBeCrossedToThePrisonerUnheard)
{
    const auto& points = test::SourceDecor("GEO").waypoints;
    const auto point = [&](const char* name) {
        const auto w = std::find_if(points.begin(), points.end(), [&](const auto& p) { return p.name == name; });
        EXPECT_NE(w, points.end()) << name;
        return w == points.end() ? V3() : w->position;
    };
    const V3 entree = point("PP_04"), fond1 = point("PP_22"), fond2 = point("PP_23");
    const V3 dormeur = At("GEO", "p_le101"), prisonnier = At("GEO", "p_pr1");
    // Before the prisoner: near enough for the talk, with a body to spare.
    contentkit::DecorVolume devant;
    devant.lo = prisonnier + V3(-60.0f, -250.0f, -150.0f);
    devant.hi = prisonnier + V3(60.0f, 0.0f, -90.0f);
    EXPECT_TRUE(WayThrough("GEO", Volume("GEO", "S_GEOLES01").arrivalAt, devant, [&](const V3& p) {
        return Flat(p, entree) > 200.0f + kBody && Flat(p, fond1) > 150.0f + kBody && Flat(p, fond2) > 100.0f + kBody &&
               Flat(p, dormeur) > 150.0f + kBody && !Within(p, Volume("GEO", "t_bruit_armes")) &&
               !Within(p, Volume("GEO", "t_reveille_les"));
    }));
}

// No walk anywhere ends in a fall, every place walked lies in a camera's
// zone, and everyone starts standing level on the ground.
TEST(Mission3PortWorld, NoWalkEndsInAFallAndEveryPlaceIsInAZone)
{
    for (const char* code : {"POR", "LES", "GEO"}) {
        SCOPED_TRACE(code);
        const contentkit::Decor& d = test::SourceDecor(code);
        const contentkit::GroundReach reach = contentkit::ReachOnFoot(d, test::Solid(code), kFall);
        for (const contentkit::GroundDrop& drop : reach.drops)
            ADD_FAILURE() << "a fall off " << drop.edge.iC[0] << "," << drop.edge.iC[1] << "," << drop.edge.iC[2] << " to "
                          << drop.landing.iC[1];
        ASSERT_GT(reach.places.size(), 1000u);
        for (const V3& p : reach.places) {
            const bool zoned = std::any_of(d.zones.begin(), d.zones.end(), [&](const contentkit::DecorVolume& z) { return Within(p, z); });
            ASSERT_TRUE(zoned) << "no camera's zone at " << p.iC[0] << "," << p.iC[1] << "," << p.iC[2];
        }
        // Zones meet but never overlap: where two would hold the hero, which
        // camera shows him would hang on the order the game reads them in.
        for (std::size_t i = 0; i < d.zones.size(); ++i)
            for (std::size_t j = i + 1; j < d.zones.size(); ++j) {
                const contentkit::DecorVolume &a = d.zones[i], &b = d.zones[j];
                bool apart = false;
                for (int k = 0; k < 3; ++k)
                    apart = apart || std::min(a.hi.iC[k], b.hi.iC[k]) <= std::max(a.lo.iC[k], b.lo.iC[k]);
                EXPECT_TRUE(apart) << a.name << " and " << b.name;
            }
        for (const contentkit::DecorPlacement& p : d.placements)
            EXPECT_TRUE(test::StandsLevel(code, p.position)) << p.name;
    }
}

// Each decor's waypoints form one graph (the town's rampart walk one of
// its own), each on the ground and each link a walk with nothing across
// it at a body's height.
TEST(Mission3PortWorld, TheWaypointsAreWalks)
{
    test::ExpectWaypointsAreWalks("POR");
    test::ExpectWaypointsAreWalks("LES", {"PP_15"});
    test::ExpectWaypointsAreWalks("GEO");
}

// Where the story's walks end, the code waits for them: each walk must be
// one on foot, and end as near as the code's distance asks.
TEST(Mission3PortWorld, TheStorysWalksEndWhereTheCodeWaitsForThem)
{
    struct Walk {
        const char* decor;
        const char* what;
        const char* from;
        const char* to;
        float within;  // the code waits for the walker this near to `to`
    };
    const Walk walks[] = {
        // The welcome: from the band's middle the hero walks to his meeting
        // place (the code also takes him standing still within 150); the
        // merchants and Boros come from their places and go back.
        {"POR", "the hero to his meeting place", "t_declanche_rencontre", "t_rencontre_hex", 150},
        {"POR", "merchant 1 to the welcome", "p_ma1", "t_rencontre_ma1", 150},
        {"POR", "merchant 2 to the welcome", "p_ma02", "t_rencontre_ma02", 150},
        {"POR", "merchant 3 to the welcome", "p_ma3", "t_rencontre_ma3", 150},
        {"POR", "Boros to the welcome", "p_bor", "t_rencontre_bor", 150},
        {"POR", "merchant 1 back to his stall", "t_rencontre_ma1", "t_ma1", 200},
        {"POR", "merchant 2 back to his stall", "t_rencontre_ma02", "t_ma02", 200},
        {"POR", "merchant 3 back to his stall", "t_rencontre_ma3", "t_ma3", 200},
        {"POR", "Boros back into his tent", "t_rencontre_bor", "t_bor", 200},
        // The trap: merchant 1 leads the hero into the alley from his
        // stall, walks on to his death place, or gives up and goes back to
        // within 200 of his stall.
        {"POR", "merchant 1 into the alley", "t_ma1", "t_attente_ma1", 150},
        {"POR", "merchant 1 to his death place", "t_attente_ma1", "t_mort_ma1", 150},
        {"POR", "merchant 1 giving up", "t_attente_ma1", "t_ma1", 200},
        // The slaves between their two places, both ways: within 200 of
        // their work places, 200 (the third 300) of their second places.
        {"POR", "slave 1 to his second place", "t_esc1", "t_esc12", 200},
        {"POR", "slave 2 to his second place", "t_esc2", "t_esc22", 200},
        {"POR", "slave 3 to his second place", "t_esc3", "t_esc32", 300},
        {"POR", "slave 1 to his work", "t_esc12", "t_esc1", 200},
        {"POR", "slave 2 to his work", "t_esc22", "t_esc2", 200},
        {"POR", "slave 3 to his work", "t_esc32", "t_esc3", 200},
        {"POR", "slave 1 from his start", "p_esc", "t_esc12", 200},
        // Boros leads the hero from his tent to the hoist: the code sends
        // the hero onto it once Boros is within 600 of his place by it.
        {"POR", "Boros to the hoist", "t_bor_tente", "t_bor_mc1_arrivee", 600},
        {"POR", "the hero onto the hoist", "t_bor_mc1_arrivee", "x_mc1", 50},
        // The lookout runs to the top of his ladder (within 300), and from
        // where he is put back down to the hero.
        {"POR", "the lookout to his ladder", "p_gtp", "t_haut_echelle", 300},
        {"POR", "the lookout to the hero, merchant 1 dead", "t_garde_hex1", "t_attente_garde1", 100},
        {"POR", "the lookout to the hero, merchant 2 dead", "t_garde_hex2", "t_attente_garde2", 100},
        {"POR", "the lookout to the hero, merchant 3 dead", "t_garde_hex3", "t_attente_garde3", 100},
        {"POR", "the lookout to the hero, Boros dead", "t_garde_hex4", "t_bor_tente", 300},
        // At the departure Boros, sent away, walks from his tent to the
        // hoist's foot; the lookout, once the hero is aboard, walks to his
        // horn and picks it up.
        {"POR", "Boros sent away", "t_bor", "PP_09", 100},
        {"POR", "the lookout to his horn", "p_gtp", "x_coa", 100},
        // In the town the first bridge guard leads the file of slaves onto
        // the bridge.
        {"LES", "the file onto the bridge", "t_acceuil_les1", "t_pont04", 150},
        {"LES", "the last guard after it", "t_acceuil_les2", "t_pont04", 150},
        // At the capture the two Lestrygons walk up to the hero before the
        // throne.
        {"GEO", "the entrance guard to the throne", "p_le08", "t_her_trone", 150},
        {"GEO", "the throne room's Lestrygon to the throne", "p_le103", "t_her_trone", 150},
        // The nights: the Lestrygon of the night from the log's lever to
        // the kitchen; the captives to their beds; the second morning from
        // the east guards' room to the throne and the Lestrygon to the
        // hall; that evening back through the hall to the guards' room.
        {"GEO", "the night's Lestrygon to the kitchen", "t_buche_levier", "t_her_cuisine", 150},
        {"GEO", "the hero to his bed", "t_her_cuisine", "t_her_dort", 100},
        {"GEO", "Hippomion to his bed", "t_hip_cuisine", "t_hip_dort", 100},
        {"GEO", "the hero to his bed by the throne", "t_her_trone", "t_her_dort_trone", 100},
        {"GEO", "Hippomion to his bed by the throne", "t_her_trone", "t_hip_dort_trone", 100},
        {"GEO", "the captives to the throne", "PP_06", "t_her_trone", 150},
        {"GEO", "the Lestrygon to the hall", "PP_06", "PP_02", 100},
        {"GEO", "the captives to the hall", "t_her_trone", "PP_02", 100},
        {"GEO", "all back to the guards' room", "PP_02", "PP_06", 100},
        {"GEO", "the hero backing away", "t_her_trone", "PP_03", 100},
        // The ham's watcher to his watch point and back to his post, run
        // under the ham; the hero to the ham.
        {"GEO", "the watcher to his watch point", "PP_32", "PP_26", 20},
        {"GEO", "the watcher under the ham", "t_les_versjambon", "t_le1agj", 100},
        {"GEO", "the watcher back to his post", "t_le1agj", "PP_32", 20},
        {"GEO", "the hero to the ham", "t_les_versjambon", "PP_31", 20},
        {"GEO", "the hero to the levers", "t_her_cuisine", "t_buche_levier", 250},
        // The run to the ledge's edge.
        {"LES", "the hero to the jump", "t_arrive_grapin", "t_saute_falaise", 100},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(std::string(w.decor) + ": " + w.what);
        const std::vector<V3>& reached = WalkFrom(w.decor, At(w.decor, w.from));
        const V3 to = At(w.decor, w.to);
        // Where the code waits on a Distance to a trigger, the walk ends
        // within it as the code measures it.
        EXPECT_TRUE(std::string(w.to).rfind("t_", 0) == 0 ? MeasuresNear(reached, to, w.within)
                                                           : ReachesNear(reached, to, w.within));
    }

    // Each trio the slaves walk to at once holds three bodies apart.
    for (const std::vector<const char*>& trio :
         {std::vector<const char*>{"t_esc1", "t_esc2", "t_esc3"}, std::vector<const char*>{"t_esc12", "t_esc22", "t_esc32"}})
        for (std::size_t i = 0; i < trio.size(); ++i)
            for (std::size_t j = i + 1; j < trio.size(); ++j)
                EXPECT_GT(Flat(At("POR", trio[i]), At("POR", trio[j])), 2 * kBody) << trio[i] << " " << trio[j];

    // The hero talks to the slaves within 300 of their second places, to
    // Boros within 300 of his tent's door: the tent's door stands in the
    // open, and the second places apart from the hoist's platform, where
    // the hero would board instead.
    const std::vector<V3>& port = WalkFrom("POR", At("POR", "p_hex"));
    for (const char* t : {"t_esc12", "t_esc22", "t_esc32", "t_bor_tente"}) {
        EXPECT_TRUE(ReachesNear(port, At("POR", t), 300, 150)) << t;
        EXPECT_FALSE(InsideFlat(At("POR", t), Volume("POR", "t_montecharge"))) << t;
    }
    // The hoist stands on its platform.
    EXPECT_TRUE(InsideFlat(At("POR", "x_mc1"), Volume("POR", "t_montecharge")));

    // The trap springs once merchant 1 is in his death place and the hero
    // within 150 of it: there is room for the hero beside the merchant
    // there, and all of the walk lies in the alley.
    const V3 death = At("POR", "t_mort_ma1");
    EXPECT_TRUE(MeasuresNear(WalkFrom("POR", At("POR", "t_attente_hex")), death, 150, 2 * kBody));
    const auto& zones = test::SourceDecor("POR").zones;
    const auto seven = std::find_if(zones.begin(), zones.end(), [](const contentkit::DecorVolume& z) { return z.name == "Z07"; });
    ASSERT_NE(seven, zones.end());
    const contentkit::DecorVolume& alley = *seven;
    for (const char* t : {"t_attente_ma1", "t_attente_hex", "t_mort_ma1"}) {
        const V3 at = At("POR", t);
        EXPECT_TRUE(InsideFlat(at, alley)) << t;
        EXPECT_GT(std::min(at.iC[0] - alley.lo.iC[0], alley.hi.iC[0] - at.iC[0]), 2 * kBody) << t << ": at the alley's edge";
    }

    // The file is four walkers behind the first guard, each stopping up to
    // 150 behind the one before: the last guard, who starts at his place,
    // is well past 700 from it when the first has reached the bridge.
    EXPECT_GT(Flat(At("LES", "t_acceuil_les2"), At("LES", "t_pont04")), 700.0f + 4 * (150.0f + 2 * kBody) + 150.0f);
    // The hero lands alone facing the guards, and hidden among the slaves
    // he stands out of the file's way.
    for (const char* slave : {"p_esc4", "p_esc5", "p_esc6"}) {
        EXPECT_GT(Flat(At("LES", slave), At("LES", "t_cache_her")), 2 * kBody) << slave;
        EXPECT_GT(Flat(At("LES", slave), At("LES", "t_hex_tomb")), 2 * kBody) << slave;
    }
}

// The camera of the zone a point lies in.
int ZoneCamera(const std::string& code, const V3& feet)
{
    for (const contentkit::DecorVolume& z : test::SourceDecor(code).zones)
        if (Within(feet, z))
            return std::stoi(z.name.substr(1, 2));
    return -1;
}

// Every place the story stops the hero in lies in the zone of the camera
// the code expects there and is seen by it: the welcome by camera 17 (the
// code holds it there till the hero meets the others), the trap by camera
// 7 only (merchant 1 gives up under any other), the hoist by cameras 1, 3,
// 4 and 5, which the slaves' loading waits to be out of: every other stop
// lies under another camera, where the hoist can load. Camera 3 also
// shows the start of Boros' walk from his tent and merchant 3's stall,
// where the lookout comes for the hero once he has killed merchant 3.
TEST(Mission3PortWorld, EveryStopOfTheStoryIsSeenByItsCamera)
{
    struct Stop {
        const char* decor;
        const char* place;
        int zone;                  // the camera of the zone it lies in
        std::vector<int> cameras;  // each shows the hero there
    };
    const Stop stops[] = {
        {"POR", "p_hex", 17, {17}},
        {"POR", "t_rencontre_hex", 17, {17}},
        {"POR", "t_rencontre_ma1", 17, {17}},
        {"POR", "t_rencontre_ma02", 17, {17}},
        {"POR", "t_rencontre_ma3", 17, {17}},
        {"POR", "t_rencontre_bor", 17, {17}},
        {"POR", "x_marp", 17, {17}},
        {"POR", "t_attente_ma1", 7, {7}},
        {"POR", "t_attente_hex", 7, {7}},
        {"POR", "t_mort_ma1", 7, {7}},
        {"POR", "p_ler", 7, {7}},
        {"POR", "t_ma1", 2, {2}},
        {"POR", "t_ma02", 2, {2}},
        {"POR", "t_attente_garde1", 2, {2}},
        {"POR", "t_attente_garde2", 2, {2}},
        {"POR", "t_garde_hex1", 2, {2}},
        {"POR", "t_retour_vide_ordure", 2, {2}},
        {"POR", "t_ma3", 6, {6, 3}},
        {"POR", "t_attente_garde3", 6, {6, 3}},
        {"POR", "t_garde_hex3", 6, {6, 3}},
        {"POR", "t_bor_tente", 6, {6, 3}},
        {"POR", "t_garde_hex4", 6, {6}},
        {"POR", "p_gtp", 8, {8}},
        {"POR", "t_haut_echelle", 8, {8}},
        {"POR", "t_esc1", 17, {17}},
        // The departure: the clothes by the refuse chute; the gangway, where
        // the code goes to camera 10, which also shows the horn and its
        // lookout on the roof.
        {"POR", "x_hab", 2, {2}},
        {"POR", "t_nef", 17, {17, 10}},
        {"POR", "x_coa", 8, {8, 10}},
        {"POR", "p_gtp", 8, {8, 10}},
        {"POR", "t_esc2", 17, {17}},
        {"POR", "t_esc3", 17, {17}},
        {"POR", "t_montecharge", 1, {1, 3, 4, 5}},
        {"POR", "t_bor_mc1_arrivee", 1, {1, 3, 4, 5}},
        {"POR", "t_corde_charge", 1, {1, 3}},
        {"POR", "t_esc12", 1, {1}},
        {"POR", "t_esc22", 1, {1}},
        {"POR", "t_esc32", 1, {1}},
        {"LES", "t_hex_tomb", 1, {1}},
        {"LES", "t_cache_her", 1, {1}},
        {"LES", "t_acceuil_les1", 1, {1}},
        {"LES", "t_acceuil_les2", 1, {1}},
        {"LES", "p_hex", 1, {1}},
        {"LES", "t_pont04", 2, {2}},
        // The captivity: the east guards' room's doorway, the throne room,
        // the kitchen, the store, the room of the levers, the duct's room;
        // the ledge (the balcony's own test sees to the balcony).
        {"GEO", "PP_06", 5, {5}},
        {"GEO", "t_her_trone", 8, {8}},
        {"GEO", "t_her_dort_trone", 8, {8}},
        {"GEO", "t_hip_dort_trone", 8, {8}},
        {"GEO", "PP_03", 8, {8}},
        {"GEO", "t_her_cuisine", 9, {9}},
        {"GEO", "t_hip_cuisine", 9, {9}},
        {"GEO", "t_her_dort", 9, {9}},
        {"GEO", "t_hip_dort", 9, {9}},
        {"GEO", "t_heepoj", 9, {9}},
        {"GEO", "t_le1agj", 9, {9}},
        {"GEO", "t_les_versjambon", 9, {9}},
        {"GEO", "PP_26", 9, {9}},
        {"GEO", "PP_31", 9, {9}},
        {"GEO", "PP_32", 9, {9}},
        {"GEO", "p_le102", 9, {9}},
        {"GEO", "x_ja1", 9, {9}},
        {"GEO", "x_lou", 9, {9}},
        {"GEO", "t_pose_pab03", 9, {9}},
        {"GEO", "t_pose_pab04", 9, {9}},
        {"GEO", "t_pose_pab01", 10, {10}},
        {"GEO", "t_pose_pab02", 10, {10}},
        {"GEO", "x_buc", 10, {10}},
        {"GEO", "x_cor", 10, {10}},
        {"GEO", "x_crl", 10, {10}},
        {"GEO", "x_pab", 10, {10}},
        {"GEO", "t_buche_levier", 11, {11}},
        {"GEO", "t_louche_levier", 11, {11}},
        {"GEO", "t_pose_pab05", 11, {11}},
        {"GEO", "t_pose_pab06", 11, {11}},
        {"GEO", "x_poe", 11, {11}},
        {"GEO", "x_crh", 11, {11}},
        {"GEO", "t_tombe_conduit", 12, {12}},
        {"GEO", "t_conduit_dechet", 12, {12}},
        {"GEO", "x_crb", 12, {12}},
        {"LES", "t_arrive_grapin", 7, {7}},
        {"LES", "t_saute_falaise", 7, {7}},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(std::string(s.decor) + " " + s.place);
        const V3 at = At(s.decor, s.place);
        EXPECT_EQ(ZoneCamera(s.decor, at), s.zone);
        for (const int camera : s.cameras)
            EXPECT_TRUE(contentkit::CameraShows(Drawn(s.decor), Camera(s.decor, camera), at)) << "camera " << camera;
    }
    // Only the hoist's foot is under the hoist's cameras.
    for (const contentkit::DecorVolume& z : test::SourceDecor("POR").zones) {
        const int camera = std::stoi(z.name.substr(1, 2));
        if (camera == 1 || camera == 3 || camera == 4 || camera == 5) {
            EXPECT_TRUE(InsideFlat(At("POR", "t_montecharge"), z)) << z.name;
        }
    }
}

// The grapnel is thrown by a hero inside the balcony who faces its middle:
// from every place of the terrace inside it, up to the parapet, the middle
// lies within 60 of the way out to sea (east), so a player who stands
// there looking out to sea throws it; camera 6 shows him at its parapet.
TEST(Mission3PortWorld, AHeroOnTheBalconyLookingOutToSeaFacesIt)
{
    const contentkit::DecorVolume& balcon = Volume("LES", "t_balcon");
    const V3 middle = Middle(balcon);
    // The parapet's inner face (x 2100, 30 thick in LES.txt) less the
    // hero's radius.
    constexpr float kParapet = 2100.0f - 15.0f - 25.0f;
    constexpr float kSixty = 60.0f * 3.14159265f / 180.0f;
    int places = 0;
    for (float x = balcon.lo.iC[0]; x <= std::min(balcon.hi.iC[0], kParapet); x += 10.0f)
        for (float z = balcon.lo.iC[2]; z <= balcon.hi.iC[2]; z += 10.0f, ++places)
            EXPECT_LT(std::atan2(std::abs(middle.iC[2] - z), middle.iC[0] - x), kSixty) << x << ", " << z;
    EXPECT_GT(places, 20);
    const V3 parapet(kParapet, middle.iC[1], middle.iC[2]);
    EXPECT_EQ(ZoneCamera("LES", parapet), 6);
    EXPECT_TRUE(contentkit::CameraShows(Drawn("LES"), Camera("LES", 6), parapet));
}

// The scenes the camera follows two people in: the welcome from camera 17
// (the hero and each who comes to meet him), the trap from camera 7 (the
// hero at the merchant's side; the Lestrygon over them), the lone hero
// shot by the guard as he lands in the town.
TEST(Mission3PortWorld, TheScenesCamerasFrameBothOfThem)
{
    struct Pair {
        const char* decor;
        int camera;
        const char* a;
        const char* b;
    };
    const Pair pairs[] = {
        {"POR", 17, "t_rencontre_hex", "t_rencontre_ma1"},
        {"POR", 17, "t_rencontre_hex", "t_rencontre_ma02"},
        {"POR", 17, "t_rencontre_hex", "t_rencontre_ma3"},
        {"POR", 17, "t_rencontre_hex", "t_rencontre_bor"},
        {"POR", 7, "t_attente_hex", "t_attente_ma1"},
        {"POR", 7, "t_mort_ma1", "p_ler"},
        {"POR", 3, "t_bor_mc1_arrivee", "t_montecharge"},
        // The departure: the hero at the gangway and the lookout at his
        // horn, in the one shot the code holds while the horn is blown.
        {"POR", 10, "t_nef", "x_coa"},
        {"LES", 1, "t_hex_tomb", "t_acceuil_les1"},
        {"LES", 1, "t_cache_her", "t_acceuil_les2"},
        // The ham: the watcher at his watch point facing the hero on the
        // way, then run under the ham as the hero reaches it; the push.
        {"GEO", 9, "t_les_versjambon", "PP_26"},
        {"GEO", 9, "PP_31", "t_le1agj"},
        {"GEO", 9, "t_heepoj", "t_le1agj"},
        {"GEO", 9, "t_her_dort", "t_hip_dort"},
        {"GEO", 8, "t_her_dort_trone", "t_hip_dort_trone"},
        {"LES", 7, "t_arrive_grapin", "t_saute_falaise"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(p.decor) + " camera " + std::to_string(p.camera) + ": " + p.a + " and " + p.b);
        EXPECT_TRUE(contentkit::CameraFramesBoth(Drawn(p.decor), Camera(p.decor, p.camera), At(p.decor, p.a), At(p.decor, p.b)));
    }
}

} // namespace
