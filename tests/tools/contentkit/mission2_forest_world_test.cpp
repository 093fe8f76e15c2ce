// The forest of mission 2, episode 1 in the demo data: every decor,
// camera, trigger, placed entity, model, state, command, effect, sound,
// music, dialogue and subject the forest's code names (the list in
// tests/fixtures/contentkit/mission2_forest_names.txt) is in the built
// data; the chains the code waits on reach their states; and the hero
// walks from each forest door to the next, to the fork, to Athena and to
// the palace's door.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/contentkit/automaton_play.h"
#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using namespace Vezaziz;
using contentkit::V3;
using test::Lower;
using test::Name;

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission2_forest_names.txt",
                           {"camera", "trigger", "entity", "state", "command", "frame", "subject"});
}

TEST(Mission2ForestWorld, TheDemoDataHoldsEveryNameTheForestUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 80u);
    test::ExpectNoneMissing(names, test::MissingFromBuiltWorld);
}

TEST(Mission2ForestWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "FOZ"},
                            {"camera", "FO3", "2"},
                            {"trigger", "FO2", "t_eau_fo3"},
                            {"entity", "FO5", "x_cho"},
                            {"state", "cho", "vol stopped"},
                            {"command", "ath", "Donne epee"},
                            {"dialogue", "", "2.1.4.4.1"}},
                           test::MissingFromBuiltWorld);
}

// The chains the forest waits on: the owl's flight, Athena's gift, the
// hero's shield raised and let down.
TEST(Mission2ForestWorld, TheForestsCommandChainsReachTheStatesItWaitsFor)
{
    const std::vector<test::CommandChain> chains = {
        {"cho", "start", {"Action"}, {"vol"}, "vol stop"},
        {"ath", "pause", {"Dialoguer", "Donne bouclier"}, {"donne bouclier"}, "pause bouclier"},
        {"ath", "pause bouclier", {"Donne bouclier", "Dialoguer"}, {"rend bouclier"}, "pause"},
        {"hex", "pause", {"Prend bca ath", "Prendre"}, {"prend bca ath", "prend bca ath2", "prend bca ath3"}, "pause bca"},
        {"hex", "pause bca", {"Protege"}, {}, "protege bouclier"},
        {"hex", "protege bouclier", {"Protege"}, {}, "pause bca"},
        {"hex", "pause bca", {"Marcher", "Marcher", "Reculer"}, {"marcher bca"}, "pause bca"},
        {"hex", "pause", {"Marcher", "Marcher", "Marcher", "Marcher", "Marcher"}, {"marcher"}, "pause"},
    };
    test::ExpectChainsReach(chains);
}

// ---- The forest's ground, from its sources.

constexpr float kPelvis = 95.0f;
constexpr float kFall = 100.0f;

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
    for (int k = 0; k < 3; ++k)
        if (p.iC[k] < v.lo.iC[k] || p.iC[k] > v.hi.iC[k])
            return false;
    return true;
}

// What the hero reaches on foot in the decor from that one start alone.
std::vector<V3> WalkFrom(const std::string& code, const V3& start)
{
    contentkit::Decor decor = test::SourceDecor(code);
    decor.placements.clear();
    decor.waypoints.clear();
    for (contentkit::DecorVolume& t : decor.triggers)
        t.arrival = false;
    contentkit::DecorPlacement hero;
    hero.name = "p_hex";
    hero.position = start;
    decor.placements.push_back(hero);
    const contentkit::GroundReach reach = contentkit::ReachOnFoot(decor, test::Solid(code), kFall);
    EXPECT_TRUE(reach.drops.empty()) << code << ": a fall in the forest";
    return reach.places;
}

V3 Start(const std::string& code, const std::string& from)
{
    if (from == "p_hex")
        for (const contentkit::DecorPlacement& p : test::SourceDecor(code).placements)
            if (p.name == "p_hex")
                return p.position;
    return Volume(code, from).arrivalAt;
}

TEST(Mission2ForestWorld, TheHeroWalksFromEachDoorToTheNext)
{
    struct Stretch {
        const char* decor;
        const char* from;  // a door he arrives by, or his origin
        std::vector<const char*> doors;     // doors he can walk into
        std::vector<const char*> triggers;  // triggers he can walk into
    };
    const Stretch stretches[] = {
        {"FO4", "p_hex", {"S_FO4FO301"}, {}},
        {"FO3", "S_FO3FO401", {"S_FO3FO201"}, {"t_eau_fo3", "t_declanche_mikis"}},
        {"FO3", "S_FO3FO201", {"S_FO3FO401"}, {}},
        {"FO2", "S_FO2FO301", {"S_FO2FO501"}, {"t_declanche_fo2"}},
        {"FO2", "S_FO2FO501", {"S_FO2FO301"}, {}},
        {"FO5", "S_FO5FO201", {"S_FO5FO701"}, {}},
        {"FO5", "S_FO5FO701", {"S_FO5FO201"}, {}},
        {"FO7", "S_FO7FO501", {"S_FO7FO901"}, {"t_declanche_alimir"}},
        {"FO7", "S_FO7FO901", {"S_FO7FO501"}, {}},
        {"FO9", "S_FO9FO701", {"S_FO9FO801"}, {"t_declanche_gai"}},
        {"FO9", "S_FO9FO801", {"S_FO9FO701"}, {}},
        {"FO8", "S_FO8FO901", {}, {"t_declenche_chouette", "t_fo8fo6_2eme_fois"}},
        {"FO8", "S_FO8FOC01", {"S_FO8FO901"}, {"t_fo8fo6_2eme_fois"}},
        {"FO8", "S_FO8FO601", {"S_FO8FO901"}, {"t_fo8fo6_2eme_fois"}},
        {"FOC", "p_hex", {"S_FOCFO801"}, {"t_declanche_ath", "t_ath_foc"}},
        {"FO6", "p_hex", {"S_FO6FO801"}, {"t_fo6pag01"}},
    };
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(std::string(s.decor) + " from " + s.from);
        const std::vector<V3> places = WalkFrom(s.decor, Start(s.decor, s.from));
        ASSERT_FALSE(places.empty());
        for (const char* door : s.doors) {
            const contentkit::DecorVolume& v = Volume(s.decor, door);
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const V3& p) { return Within(p, v); }))
                << door;
        }
        for (const char* trigger : s.triggers) {
            const contentkit::DecorVolume& v = Volume(s.decor, trigger);
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const V3& p) { return Within(p, v); }))
                << trigger;
        }
    }
    // The fork's doors back out of the clearing and the palace's approach
    // cannot be walked into: the fork is the only way on.
    const std::vector<V3> fork = WalkFrom("FO8", Start("FO8", "S_FO8FO901"));
    for (const char* door : {"S_FO8FOC01", "S_FO8FO601"}) {
        const contentkit::DecorVolume& v = Volume("FO8", door);
        EXPECT_FALSE(std::any_of(fork.begin(), fork.end(), [&](const V3& p) { return Within(p, v); })) << door;
    }
    // Where he arrives, he is in no door and no trigger that sends him on.
    for (const auto& [code, door] : {std::pair{"FO8", "S_FO8FOC01"}, {"FO8", "S_FO8FO601"}, {"FO3", "S_FO3FO401"}})
        for (const contentkit::DecorVolume& t : test::SourceDecor(code).triggers)
            if (Lower(t.name) == "t_fo8fo6_2eme_fois" || t.arrival) {
                EXPECT_FALSE(Within(Volume(code, door).arrivalAt, t)) << door << " arrives in " << t.name;
            }
}

} // namespace
