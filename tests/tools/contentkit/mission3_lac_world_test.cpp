// Circee's house on her island and the shore of the underworld, as
// mission 3, episode 2 plays in them: every decor, camera, trigger,
// waypoint and placed entity the episode's code names (the list in
// tests/fixtures/contentkit/mission3_lac_names.txt) is in the built data;
// and the two decors' ground, read from their sources: the hero walks from
// where he lands to every place the story names, nobody falls, the pigs'
// table of neighbours is a table of short walks over the waypoints, Merops
// goes up by the upstairs door while only a pig gets through the hole
// beside it, and the cameras see the places the code shows with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_cameras.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using contentkit::V3;
using test::Camera;
using test::Drawn;
using test::Lower;
using test::Name;

std::vector<Name> Names() { return test::ReadNames("contentkit/mission3_lac_names.txt", {"camera", "trigger", "waypoint", "entity"}); }

TEST(Mission3LacWorld, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 60u);
    test::ExpectNoneMissing(names, test::MissingFromBuiltWorld);
}

// The test itself tells a missing name from a present one.
TEST(Mission3LacWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "LAX"},
                            {"camera", "LAC", "13"},
                            {"camera", "CON", "9"},
                            {"trigger", "CON", "t_pres_nef"},
                            {"trigger", "LAC", "t_entree_enfer"},
                            {"waypoint", "LAC", "pp_96lac"},
                            {"waypoint", "LAC", "pp_99lac"},
                            {"entity", "CON", "p_cir"}},
                           test::MissingFromBuiltWorld);
}

// ---- The pigs' table of neighbours, as the pig hunt holds it: row k the
// four waypoints a pig that has reached waypoint k walks to next, nearest
// first; rows 0 and 99 name nothing.
constexpr int kRows = 100;
using Row = std::array<int, 4>;

std::array<Row, kRows> NeighbourTable()
{
    std::array<Row, kRows> t{};
    const std::pair<std::pair<int, int>, Row> rows[] = {
        {{1, 1}, {82, 8, 2, 9}},      {{2, 2}, {3, 81, 82, 1}},     {{3, 3}, {2, 84, 4, 81}},
        {{4, 4}, {11, 10, 9, 3}},     {{5, 5}, {6, 8, 83, 7}},      {{6, 6}, {5, 83, 7, 8}},
        {{7, 7}, {83, 6, 5, 8}},      {{8, 8}, {9, 1, 5, 6}},       {{9, 9}, {10, 8, 11, 4}},
        {{10, 10}, {11, 9, 4, 8}},    {{11, 11}, {4, 10, 9, 3}},    {{12, 12}, {38, 17, 4, 18}},
        {{13, 15}, {4, 11, 38, 17}},  {{16, 16}, {57, 41, 23, 17}}, {{17, 17}, {18, 41, 38, 23}},
        {{18, 18}, {17, 41, 38, 23}}, {{19, 19}, {41, 23, 17, 26}}, {{20, 20}, {23, 38, 21, 41}},
        {{21, 21}, {24, 22, 20, 23}}, {{22, 22}, {21, 25, 24, 20}}, {{23, 23}, {20, 41, 38, 21}},
        {{24, 24}, {21, 22, 20, 23}}, {{25, 25}, {42, 22, 21, 24}}, {{26, 26}, {41, 27, 32, 28}},
        {{27, 27}, {32, 28, 31, 26}}, {{28, 28}, {27, 31, 32, 39}}, {{29, 29}, {30, 79, 39, 31}},
        {{30, 30}, {31, 29, 80, 28}}, {{31, 31}, {28, 30, 32, 27}}, {{32, 32}, {27, 28, 31, 30}},
        {{33, 33}, {43, 34, 35, 36}}, {{34, 34}, {43, 35, 36, 33}}, {{35, 35}, {36, 34, 43, 37}},
        {{36, 36}, {35, 37, 34, 43}}, {{37, 37}, {36, 32, 27, 28}}, {{38, 38}, {20, 17, 23, 21}},
        {{39, 39}, {28, 29, 27, 31}}, {{40, 40}, {38, 17, 18, 41}}, {{41, 41}, {23, 17, 26, 20}},
        {{42, 42}, {25, 22, 21, 24}}, {{43, 43}, {34, 33, 35, 36}}, {{44, 47}, {41, 23, 17, 26}},
        {{48, 48}, {57, 41, 23, 17}}, {{49, 50}, {57, 58, 41, 59}}, {{51, 53}, {57, 58, 59, 41}},
        {{54, 56}, {57, 58, 59, 60}}, {{57, 57}, {58, 59, 60, 61}}, {{58, 58}, {59, 57, 60, 61}},
        {{59, 59}, {58, 60, 61, 57}}, {{60, 60}, {61, 62, 59, 63}}, {{61, 61}, {60, 62, 63, 64}},
        {{62, 62}, {60, 61, 63, 64}}, {{63, 63}, {64, 62, 65, 61}}, {{64, 64}, {63, 62, 65, 61}},
        {{65, 65}, {63, 66, 64, 62}}, {{66, 66}, {65, 63, 64, 62}}, {{67, 76}, {41, 23, 17, 26}},
        {{77, 77}, {41, 57, 23, 17}}, {{78, 78}, {41, 23, 17, 26}}, {{79, 79}, {80, 29, 30, 39}},
        {{80, 80}, {79, 30, 31, 29}}, {{81, 81}, {2, 84, 82, 3}},   {{82, 82}, {1, 2, 81, 3}},
        {{83, 83}, {6, 7, 5, 8}},     {{84, 84}, {85, 81, 2, 3}},   {{85, 85}, {86, 84, 81, 2}},
        {{86, 86}, {85, 87, 84, 81}}, {{87, 87}, {4, 3, 11, 10}},   {{88, 88}, {93, 89, 90, 91}},
        {{89, 89}, {93, 90, 88, 91}}, {{90, 90}, {93, 89, 91, 88}}, {{91, 91}, {90, 92, 93, 89}},
        {{92, 92}, {91, 93, 90, 89}}, {{93, 98}, {89, 90, 88, 91}},
    };
    for (const auto& [span, row] : rows)
        for (int k = span.first; k <= span.second; ++k)
            t[std::size_t(k)] = row;
    return t;
}

// The waypoints the pigs are never sent to (their names, as the pig hunt
// searches its list).
const char* const kBarred[] = {"pp_95lac", "pp_40lac", "pp_12lac", "pp_13lac", "pp_19lac", "pp_67lac", "pp_68lac",
                               "pp_69lac", "pp_44lac", "pp_78lac", "pp_45lac", "pp_70lac", "pp_71lac", "pp_72lac",
                               "pp_46lac", "pp_74lac", "pp_47lac", "pp_73lac", "pp_75lac", "pp_76lac", "pp_77lac",
                               "pp_16lac", "pp_48lac", "pp_49lac", "pp_50lac", "pp_52lac", "pp_51lac", "pp_53lac",
                               "pp_54lac", "pp_55lac", "pp_56lac"};

std::string WaypointName(int k)
{
    char name[8];
    std::snprintf(name, sizeof name, "PP_%02d", k);
    return name;
}

const contentkit::DecorWaypoint* Waypoint(int k)
{
    for (const contentkit::DecorWaypoint& w : test::SourceDecor("LAC").waypoints)
        if (w.name == WaypointName(k))
            return &w;
    return nullptr;
}

// The routes from waypoint k over the decor's links, as the path finder
// searches them: from one waypoint to the next in straight walks. Each
// waypoint reached, with the length of its shortest route and the
// waypoint it is reached from on it.
struct Routes {
    std::map<std::string, float> length;
    std::map<std::string, std::string> from;

    explicit Routes(int k)
    {
        std::map<std::string, const contentkit::DecorWaypoint*> by;
        for (const auto& w : test::SourceDecor("LAC").waypoints)
            by[w.name] = &w;
        length[WaypointName(k)] = 0.0f;
        using Item = std::pair<float, std::string>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> next;
        next.push({0.0f, WaypointName(k)});
        while (!next.empty()) {
            const auto [d, at] = next.top();
            next.pop();
            if (d > length[at])
                continue;
            for (const std::string& l : by.at(at)->links) {
                const float n = d + (by.at(l)->position - by.at(at)->position).Length();
                if (!length.count(l) || n < length[l]) {
                    length[l] = n;
                    from[l] = at;
                    next.push({n, l});
                }
            }
        }
    }
    // The waypoints of the shortest route to waypoint k, in walking order.
    std::vector<std::string> To(int k) const
    {
        std::vector<std::string> way{WaypointName(k)};
        while (from.count(way.back()))
            way.push_back(from.at(way.back()));
        std::reverse(way.begin(), way.end());
        return way;
    }
};

// A waypoint's row differs from the row before it only where the waypoint
// is: rows of numbers without a waypoint copy the row before, so a number
// with a row of its own names a waypoint of the decor. The story's own
// waypoints are there too.
TEST(Mission3LacWorld, EveryNumberWithARowOfItsOwnIsAWaypoint)
{
    const auto table = NeighbourTable();
    for (int k = 1; k < kRows - 1; ++k)
        if (table[std::size_t(k)] != table[std::size_t(k - 1)]) {
            EXPECT_NE(Waypoint(k), nullptr) << "pp_" << k << "lac";
        }
    for (const int k : {10, 14, 15, 49, 50, 63, 74, 94, 95, 97, 98})
        EXPECT_NE(Waypoint(k), nullptr) << "pp_" << k << "lac";
    // The decor has no waypoint the table has no row for, nor one a
    // two-digit name cannot carry.
    for (const auto& w : test::SourceDecor("LAC").waypoints) {
        const int k = std::stoi(w.name.substr(3));
        EXPECT_TRUE(k >= 1 && k <= 98) << w.name;
        EXPECT_NE(table[std::size_t(k)][0], 0) << w.name;
    }
}

// Every row's four neighbours are waypoints a pig may be sent to, and the
// path finder finds a short walk from the row's waypoint to each: over
// the decor's links, which are straight walks with nothing across them.
TEST(Mission3LacWorld, EachRowsNeighboursAreShortWalksFromItsWaypoint)
{
    constexpr float kNear = 2000.0f;
    test::ExpectWaypointsAreWalks("LAC");
    const auto table = NeighbourTable();
    int rows = 0;
    for (int k = 1; k < kRows - 1; ++k) {
        if (Waypoint(k) == nullptr)
            continue;
        ++rows;
        const std::map<std::string, float> routes = Routes(k).length;
        for (const int n : table[std::size_t(k)]) {
            SCOPED_TRACE("pp_" + std::to_string(k) + "lac to pp_" + std::to_string(n) + "lac");
            char name[16];
            std::snprintf(name, sizeof name, "pp_%02dlac", n);
            EXPECT_TRUE(std::none_of(std::begin(kBarred), std::end(kBarred), [&](const char* b) { return name == std::string(b); }));
            ASSERT_NE(Waypoint(n), nullptr);
            ASSERT_TRUE(routes.count(WaypointName(n))) << "no route";
            EXPECT_LT(routes.at(WaypointName(n)), kNear);
            EXPECT_GT(routes.at(WaypointName(n)), 0.0f);
        }
    }
    EXPECT_GT(rows, 70);
}

// ---- The ground, from the sources.

constexpr float kPelvis = 95.0f;  // the hero's pivot above his feet, where the code's tests look
constexpr float kFall = 100.0f;   // a step down deeper than this is a fall
constexpr float kBefore = 25.0f + 60.0f + 100.0f;  // IsDevant at 60: the two sizes and 100
constexpr float kDoorWidth = 200.0f;   // the upstairs door's leaf, hinge to edge
constexpr float kMeropsRadius = 25.0f;

const contentkit::DecorVolume& Volume(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers)
        if (Lower(t.name) == Lower(name))
            return t;
    static const contentkit::DecorVolume none;
    ADD_FAILURE() << code << " has no volume " << name;
    return none;
}

bool Within(const V3& feet, const contentkit::DecorVolume& v)
{
    const V3 p = feet + V3(0.0f, -kPelvis, 0.0f);
    return p.iC[0] >= v.lo.iC[0] && p.iC[0] <= v.hi.iC[0] && p.iC[2] >= v.lo.iC[2] && p.iC[2] <= v.hi.iC[2] &&
           p.iC[1] >= v.lo.iC[1] && p.iC[1] <= v.hi.iC[1];
}

V3 Middle(const contentkit::DecorVolume& v)
{
    return V3((v.lo.iC[0] + v.hi.iC[0]) * 0.5f, v.hi.iC[1], (v.lo.iC[2] + v.hi.iC[2]) * 0.5f);
}

float Flat(const V3& a, const V3& b) { return std::hypot(a.iC[0] - b.iC[0], a.iC[2] - b.iC[2]); }

V3 Placed(const std::string& code, const std::string& name)
{
    for (const contentkit::DecorPlacement& p : test::SourceDecor(code).placements)
        if (p.name == name)
            return p.position;
    ADD_FAILURE() << code << " places no " << name;
    return V3();
}

// A named place: a waypoint (PP_nn), a trigger's floor middle, or where an
// entity starts.
V3 At(const std::string& code, const std::string& name)
{
    if (name.rfind("PP_", 0) == 0) {
        const contentkit::DecorWaypoint* w = Waypoint(std::stoi(name.substr(3)));
        if (w == nullptr)
            ADD_FAILURE() << code << " has no waypoint " << name;
        return w != nullptr ? w->position : V3();
    }
    return name.rfind("t_", 0) == 0 ? Middle(Volume(code, name)) : Placed(code, name);
}

// What one reaches on foot from `start` in the decor, with its waypoints
// and placements left out and `extra` solid boxes added; a drop on the way
// is a fall.
std::vector<V3> WalkFrom(const std::string& code, const V3& start, const std::vector<std::pair<V3, V3>>& extra = {})
{
    contentkit::Decor decor = test::SourceDecor(code);
    decor.placements.clear();
    decor.waypoints.clear();
    contentkit::DecorPlacement walker;
    walker.name = "p_hex";
    walker.position = start;
    decor.placements.push_back(walker);
    for (const auto& [lo, hi] : extra)
        decor.geometry.Box(lo, hi, 0, 100.0f, 100.0f, contentkit::Geometry::skipBottom);
    const contentkit::RayCaster solid(decor.geometry.Solid());
    const contentkit::GroundReach reach = contentkit::ReachOnFoot(decor, solid, kFall);
    EXPECT_TRUE(reach.drops.empty()) << code << ": a fall, the first off "
                                     << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[0]) << ","
                                     << (reach.drops.empty() ? 0.0f : reach.drops[0].edge.iC[2]);
    return reach.places;
}

const std::vector<V3>& HeroWalk(const std::string& code)
{
    static std::map<std::string, std::vector<V3>> walks;
    auto [it, fresh] = walks.try_emplace(code);
    if (fresh)
        it->second = WalkFrom(code, Placed(code, "p_hex"));
    return it->second;
}

bool Reaches(const std::vector<V3>& places, const contentkit::DecorVolume& v)
{
    return std::any_of(places.begin(), places.end(), [&](const V3& p) { return Within(p, v); });
}

bool ReachesNear(const std::vector<V3>& places, const V3& at, float hi)
{
    return std::any_of(places.begin(), places.end(),
                       [&](const V3& p) { return Flat(p, at) < hi && std::fabs(p.iC[1] - at.iC[1]) < 40.0f; });
}

// From where he lands by the ship the hero walks, without a fall, into
// every trigger of the house the story waits for, to every waypoint and
// before every thing it sends someone to; on the shore, into the way down.
TEST(Mission3LacWorld, TheHeroWalksFromTheShipToEveryPlaceOfTheStory)
{
    const std::vector<V3>& places = HeroWalk("LAC");
    ASSERT_GT(places.size(), 1000u);
    for (const char* trigger :
         {"t_sol_en_bois1", "t_sol_en_bois2", "t_escalier_circee", "t_near_circee2", "t_debut_etage3", "t_etage1etdemia",
          "t_etage1etdemib", "t_bas_escalier", "t_devant_porte", "t_derriere_porte", "t_zone_etagere", "t_target_chute",
          "t_sous_etagere", "t_pres_nef"})
        EXPECT_TRUE(Reaches(places, Volume("LAC", trigger))) << trigger;
    for (const auto& w : test::SourceDecor("LAC").waypoints)
        EXPECT_TRUE(ReachesNear(places, w.position, 30.0f)) << w.name;
    for (const char* thing : {"t_potion_cochon", "p_cir", "x_csc", "x_cos", "x_cop1", "x_cop2", "x_cop3", "x_tri",
                              "x_pprcircee", "x_recette_libation"}) {
        V3 at = At("LAC", thing);
        at.iC[1] = -200.0f;  // before it on the house's floor
        EXPECT_TRUE(ReachesNear(places, at, kBefore)) << thing;
    }
    const std::vector<V3>& shore = HeroWalk("CON");
    ASSERT_GT(shore.size(), 100u);
    EXPECT_TRUE(Reaches(shore, Volume("CON", "t_entree_enfer")));
}

// The footsteps follow the floors: wherever one walks on the house's
// planks (its floor and terrace, the landing, the top of the stairs, the
// mezzanine) he is inside one of the two wooden floors' triggers, and
// nowhere in the garden, on the beach or on the stone stairs.
TEST(Mission3LacWorld, TheWoodenFloorsAreWhereThePlanksAre)
{
    const contentkit::DecorVolume& bois1 = Volume("LAC", "t_sol_en_bois1");
    const contentkit::DecorVolume& bois2 = Volume("LAC", "t_sol_en_bois2");
    int planks = 0, outside = 0;
    for (const V3& p : HeroWalk("LAC")) {
        const float y = p.iC[1];
        const bool onBase = std::fabs(p.iC[0]) < 1400.0f && p.iC[2] > 600.0f && p.iC[2] < 2800.0f;
        const bool onPlanks =
            onBase && (std::fabs(y + 200.0f) < 2.0f || std::fabs(y + 450.0f) < 2.0f || std::fabs(y + 700.0f) < 2.0f);
        const bool inside = Within(p, bois1) || Within(p, bois2);
        if (onPlanks) {
            ++planks;
            EXPECT_TRUE(inside) << p.iC[0] << "," << y << "," << p.iC[2];
        } else if (std::fabs(y) < 2.0f) {
            ++outside;
            EXPECT_FALSE(inside) << p.iC[0] << "," << y << "," << p.iC[2];
        }
    }
    EXPECT_GT(planks, 1000);
    EXPECT_GT(outside, 1000);
    // Merops comes up onto the planks; Circee waits on them.
    for (const char* place : {"PP_98", "PP_94", "PP_15"})
        EXPECT_TRUE(Within(At("LAC", place), bois1)) << place;
}

// Merops' way up from the terrace's east end to the mezzanine passes the
// upstairs door, its hall side first, and his way down from the
// mezzanine to the foot of the stairs passes it back; and with the door
// shut a man walking from the ship never gets into the stair hall: the
// hole beside the door is a pig's way, lower than a man.
TEST(Mission3LacWorld, MeropsGoesUpByTheDoorAndOnlyAPigGetsThroughTheHole)
{
    const auto before = [](const std::vector<std::string>& names, const char* a, const char* b) {
        const auto i = std::find(names.begin(), names.end(), a), j = std::find(names.begin(), names.end(), b);
        return i != names.end() && j != names.end() && i < j;
    };
    const std::vector<std::string> up = Routes(98).To(63), down = Routes(63).To(44);
    EXPECT_TRUE(before(up, "PP_44", "PP_78")) << "the hall side of the door first on the way up";
    EXPECT_TRUE(before(down, "PP_78", "PP_44")) << "the stair hall's side first on the way down";
    EXPECT_TRUE(Within(At("LAC", "PP_44"), Volume("LAC", "t_devant_porte")));
    EXPECT_TRUE(Within(At("LAC", "PP_58"), Volume("LAC", "t_derriere_porte")));
    // The door swings into the stair hall: where he pushes it on that side
    // is out of reach of its leaf, or it sweeps him into the corner by its
    // hinge and holds him there.
    const contentkit::DecorVolume& behind = Volume("LAC", "t_derriere_porte");
    const V3 hinge = Placed("LAC", "x_plc");
    const V3 nearest(std::clamp(hinge.iC[0], behind.lo.iC[0], behind.hi.iC[0]), 0.0f,
                     std::clamp(hinge.iC[2], behind.lo.iC[2], behind.hi.iC[2]));
    EXPECT_GT(Flat(nearest, hinge), kDoorWidth + kMeropsRadius);
    EXPECT_TRUE(Reaches(HeroWalk("LAC"), Volume("LAC", "t_bas_escalier")));
    // He is sent to the foot of the stairs' middle, which the walk takes
    // flat: with the mezzanine over it, he stopped on its planks.
    const V3 foot = Middle(Volume("LAC", "t_bas_escalier"));
    float t = 0;
    int triangle = 0;
    EXPECT_FALSE(test::Solid("LAC").Cast(foot + V3(0, -1.0f, 0), V3(0, -1.0f, 0), 0.0f, 700.0f, t, triangle))
        << "a floor over the foot of the stairs, " << t << " above it";

    // The door's opening shut, as the door stands at the start.
    const std::vector<V3> shut = WalkFrom("LAC", Placed("LAC", "p_hex"), {{V3(-915, -480, 2000), V3(-885, -200, 2200)}});
    EXPECT_FALSE(std::any_of(shut.begin(), shut.end(), [](const V3& p) {
        return p.iC[0] > -1400.0f && p.iC[0] < -900.0f && p.iC[2] > 1100.0f && p.iC[2] < 2800.0f;
    }))
        << "a man gets into the stair hall by the hole";
    EXPECT_TRUE(std::any_of(shut.begin(), shut.end(), [](const V3& p) { return Flat(p, At("LAC", "PP_16")) < 30.0f; }))
        << "the hall's side of the hole is out of reach";
    // The hole links the hall and the stair hall for the pigs: its link is
    // a walk (held above with every link), and the invisible wall stands
    // in it.
    const contentkit::DecorWaypoint* hall = Waypoint(16);
    ASSERT_NE(hall, nullptr);
    EXPECT_NE(std::find(hall->links.begin(), hall->links.end(), "PP_57"), hall->links.end());
    const V3 wall = Placed("LAC", "x_mur_lac");
    EXPECT_LT(Flat(wall, (At("LAC", "PP_16") + At("LAC", "PP_57")) * 0.5f), 30.0f);
}

// The pig bites a rope through with its snout within 100 of the rope's
// place, standing on the floor before it with the shelf up or fallen (it
// turns over onto the floor before it), from right before it or a little
// short of that, where a player stops. The same press there bites that
// rope only: it is out of the mouth's reach of the cushion laid under the
// phial (which an action press before it takes up first), and no other
// rope is before the pig too.
TEST(Mission3LacWorld, ThePigBitesEachRopeOnItsOwnWithTheShelfUpOrFallen)
{
    constexpr float kBite = 100.0f, kBiteAngle = 30.0f, kPigRadius = 33.0f, kSnout = 44.0f;  // above its feet
    constexpr float kShelfHeight = 190.0f, kShelfHalfWidth = 200.0f, kCushionRadius = 43.0f, kShort = 30.0f;
    const V3 shelf = Placed("LAC", "x_etc"), cushion = Middle(Volume("LAC", "t_target_chute"));
    const std::vector<std::string> ropes = {"x_cos", "x_cop2", "x_cop1", "x_cop3"};
    for (const std::string& rope : ropes) {
        const V3 at = Placed("LAC", rope);
        for (const float shortOf : {0.0f, kShort}) {
            const V3 feet(at.iC[0] - kPigRadius - 1.0f - shortOf, shelf.iC[1], at.iC[2]);
            const V3 snout = feet + V3(0, -kSnout, 0);
            EXPECT_LT((at - snout).Length(), kBite) << rope;
            EXPECT_GT(Flat(feet, cushion), kPigRadius + kCushionRadius + 100.0f) << rope << ": the cushion's taken";
            const bool onFallenShelf = feet.iC[0] > shelf.iC[0] - kShelfHeight - kPigRadius &&
                                       std::fabs(feet.iC[2] - shelf.iC[2]) < kShelfHalfWidth + kPigRadius;
            EXPECT_FALSE(onFallenShelf) << rope << ": the fallen shelf lies there";
            for (const std::string& other : ropes) {
                const V3 o = Placed("LAC", other);
                const float off = std::fabs(std::atan2(o.iC[2] - feet.iC[2], o.iC[0] - feet.iC[0])) * 180.0f / 3.14159265f;
                if (other != rope) {
                    EXPECT_FALSE((o - snout).Length() < kBite && off < kBiteAngle) << rope << ": " << other << " too";
                }
            }
        }
    }
}

// ---- The cameras.

int ZoneCamera(const std::string& code, const V3& feet)
{
    for (const contentkit::DecorVolume& z : test::SourceDecor(code).zones)
        if (Within(feet, z))
            return std::stoi(z.name.substr(1, 2));
    return -1;
}

// Every place the story stops someone in lies in a zone whose camera
// shows it, outdoors under camera 1 or, on the terrace, 2 (the garden's
// music plays under both) and
// indoors under the house's cameras (the stair hall's floor and the first
// flight under 11, the climb above them under 12); the falls' camera 9, which the
// set-up takes out of the choice, has no zone and shows the cushion's
// place under the shelf; the code's own cameras show what it shows with
// them: Merops' arrival both him and Circee, her death where she lies.
TEST(Mission3LacWorld, EveryStopIsSeenByItsCamera)
{
    struct Stop {
        const char* place;
        int zone;
    };
    const Stop stops[] = {
        {"p_hex", 1},           {"t_pres_nef", 1},        {"PP_13", 1},             {"PP_14", 2},
        {"PP_15", 2},           {"PP_10", 1},             {"PP_95", 1},             {"PP_97", 1},
        {"PP_94", 2},           {"PP_98", 2},             {"t_near_circee2", 2},    {"PP_74", 8},
        {"PP_50", 8},           {"PP_49", 8},             {"t_devant_porte", 8},    {"t_bas_escalier", 8},
        {"t_zone_etagere", 10}, {"t_target_chute", 10},   {"PP_33", 10},            {"t_derriere_porte", 11},
        {"PP_57", 11},          {"PP_59", 11},            {"t_etage1etdemib", 12},  {"t_etage1etdemia", 12},
        {"t_debut_etage3", 12}, {"PP_63", 12},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.place);
        const V3 at = At("LAC", s.place);
        EXPECT_EQ(ZoneCamera("LAC", at), s.zone);
        EXPECT_TRUE(contentkit::CameraShows(Drawn("LAC"), Camera("LAC", s.zone), at));
    }
    for (const contentkit::DecorVolume& z : test::SourceDecor("LAC").zones)
        EXPECT_NE(std::stoi(z.name.substr(1, 2)), 9) << z.name;
    EXPECT_TRUE(contentkit::CameraShows(Drawn("LAC"), Camera("LAC", 9), At("LAC", "t_target_chute")));
    EXPECT_TRUE(contentkit::CameraFramesBoth(Drawn("LAC"), Camera("LAC", 14), At("LAC", "PP_94"), At("LAC", "PP_98")));
    EXPECT_TRUE(contentkit::CameraShows(Drawn("LAC"), Camera("LAC", 16), At("LAC", "PP_94")));
    EXPECT_TRUE(contentkit::CameraShows(Drawn("CON"), Camera("CON", 1), At("CON", "t_entree_enfer")));
    EXPECT_EQ(ZoneCamera("CON", At("CON", "p_hex")), 1);
}

} // namespace
