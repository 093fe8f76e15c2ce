// The shore of the Cimmerians as mission 4, episode 5 plays on it: every
// decor, camera, trigger, placed entity, character, state, command,
// frame, map, effect, sound, music, film and dialogue the episode's code
// names (the list in tests/fixtures/contentkit/
// mission4_confrontation_names.txt) is in the built data; the duel's
// walks are on the ground; the hero walks from where he lands to his
// place before Poseidon, Zeus from his place to the hero; and camera 1
// shows the duel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"
#include "tools/contentkit/decor_cameras.h"
#include "tools/contentkit/decor_ground.h"

namespace {

using test::Lower;
using test::Name;
using V3 = contentkit::V3;

constexpr float kPelvis = 95.0f;  // a figure's pivot above his feet, where the code's distances look
constexpr float kFall = 100.0f;   // a step down deeper than this is a fall

std::vector<Name> Names()
{
    return test::ReadNames("contentkit/mission4_confrontation_names.txt",
                           {"camera", "trigger", "entity", "state", "command", "frame", "subject"});
}

TEST(Mission4ConfrontationWorld, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 100u);
    test::ExpectNoneMissing(names, test::MissingFromBuiltWorld);
}

// The test itself tells a missing name from a present one.
TEST(Mission4ConfrontationWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"camera", "CON", "2"},
                            {"trigger", "CON", "t_zeu"},
                            {"entity", "CON", "p_zeu"},
                            {"command", "pos", "Attaque3"},
                            {"frame", "pos_corps", "nageoire 3"},
                            {"cinematic", "", "conclusion"},
                            {"dialogue", "", "4.5.1.14.2"}},
                           test::MissingFromBuiltWorld);
}

const contentkit::DecorVolume& Volume(const std::string& name)
{
    for (const contentkit::DecorVolume& t : test::SourceDecor("CON").triggers)
        if (Lower(t.name) == Lower(name))
            return t;
    static const contentkit::DecorVolume none;
    ADD_FAILURE() << "CON has no volume " << name;
    return none;
}

bool Within(const V3& feet, const contentkit::DecorVolume& v)
{
    const V3 p = feet + V3(0.0f, -kPelvis, 0.0f);
    return p.iC[0] >= v.lo.iC[0] && p.iC[0] <= v.hi.iC[0] && p.iC[2] >= v.lo.iC[2] && p.iC[2] <= v.hi.iC[2] &&
           p.iC[1] >= v.lo.iC[1] && p.iC[1] <= v.hi.iC[1];
}

// A trigger's middle on its floor.
V3 Middle(const std::string& name)
{
    const contentkit::DecorVolume& v = Volume(name);
    return V3((v.lo.iC[0] + v.hi.iC[0]) * 0.5f, v.hi.iC[1], (v.lo.iC[2] + v.hi.iC[2]) * 0.5f);
}

V3 Placed(const std::string& name)
{
    for (const contentkit::DecorPlacement& p : test::SourceDecor("CON").placements)
        if (p.name == name)
            return p.position;
    ADD_FAILURE() << "CON places no " << name;
    return V3();
}

// What one reaches on foot from `start`, with the decor's placements and
// waypoints left out; a drop on the way is a fall.
std::vector<V3> WalkFrom(const V3& start)
{
    contentkit::Decor decor = test::SourceDecor("CON");
    decor.placements.clear();
    decor.waypoints.clear();
    contentkit::DecorPlacement walker;
    walker.name = "p_hex";
    walker.position = start;
    decor.placements.push_back(walker);
    const contentkit::RayCaster solid(decor.geometry.Solid());
    const contentkit::GroundReach reach = contentkit::ReachOnFoot(decor, solid, kFall);
    EXPECT_TRUE(reach.drops.empty()) << "a fall on the shore";
    return reach.places;
}

bool Reaches(const std::vector<V3>& places, const contentkit::DecorVolume& v)
{
    return std::any_of(places.begin(), places.end(), [&](const V3& p) { return Within(p, v); });
}

// The duel's walks: the hero up the beach, Zeus to him.
TEST(Mission4ConfrontationWorld, TheWaypointsAreWalks) { test::ExpectWaypointsAreWalks("CON"); }

// From where the set-up puts him the hero walks to his place before
// Poseidon (the approach starts within 300 of it); Zeus, from his place,
// walks to the hero there; Poseidon, Zeus and the second figure of
// Poseidon's kind stand level where they are put.
TEST(Mission4ConfrontationWorld, TheHeroAndZeusReachTheDuel)
{
    const std::vector<V3> hero = WalkFrom(Placed("p_hex"));
    ASSERT_GT(hero.size(), 100u);
    EXPECT_TRUE(Reaches(hero, Volume("t_her")));
    const std::vector<V3> zeus = WalkFrom(Middle("t_con_zeu"));
    EXPECT_TRUE(Reaches(zeus, Volume("t_her")));
    for (const char* trigger : {"t_her", "t_pos", "t_con_zeu"})
        EXPECT_TRUE(test::StandsLevel("CON", Middle(trigger))) << trigger;
    EXPECT_TRUE(test::StandsLevel("CON", Placed("p_pos")));
    // Far enough apart for two figures, near enough for the duel's bolts
    // to fly between them.
    const float apart = std::hypot(Middle("t_pos").iC[0] - Middle("t_her").iC[0],
                                   Middle("t_pos").iC[2] - Middle("t_her").iC[2]);
    EXPECT_GT(apart, 300.0f);
    EXPECT_LT(apart, 800.0f);
    for (const char* cible : {"t_attaque_her", "t_attaque_pos"}) {
        const V3 c = Middle(cible);
        EXPECT_LT(std::fabs(c.iC[0]), 100.0f) << cible << " lies between the two";
        EXPECT_GT(c.iC[2], Middle("t_her").iC[2]) << cible;
        EXPECT_LT(c.iC[2], Middle("t_pos").iC[2]) << cible;
    }
    EXPECT_LT(std::hypot(Middle("t_attaque_her").iC[0] - Middle("t_pos").iC[0],
                         Middle("t_attaque_her").iC[2] - Middle("t_pos").iC[2]),
              150.0f)
        << "the hero's strikes land on Poseidon";
    EXPECT_LT(std::hypot(Middle("t_attaque_pos").iC[0] - Middle("t_her").iC[0],
                         Middle("t_attaque_pos").iC[2] - Middle("t_her").iC[2]),
              150.0f)
        << "Poseidon's land on the hero";
}

// Camera 1 shows the duel, both sides in its picture, and Zeus where he
// appears; the ending's view is shot from where camera 1 stands, so that
// the figures keep their places when it is loaded.
TEST(Mission4ConfrontationWorld, CameraOneShowsTheDuelAndFiveSharesItsPlace)
{
    const contentkit::RayCaster& drawn = test::Drawn("CON");
    const V3 un = test::Camera("CON", 1);
    EXPECT_TRUE(contentkit::CameraFramesBoth(drawn, un, Middle("t_her"), Middle("t_pos")));
    EXPECT_TRUE(contentkit::CameraShows(drawn, un, Middle("t_con_zeu")));
    const V3 cinq = test::Camera("CON", 5);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(cinq.iC[k], un.iC[k]);
    for (const char* place : {"t_her", "t_pos", "t_con_zeu"}) {
        bool zoneUn = false;
        for (const contentkit::DecorVolume& z : test::SourceDecor("CON").zones)
            zoneUn = zoneUn || (z.name.substr(0, 3) == "Z01" && Within(Middle(place), z));
        EXPECT_TRUE(zoneUn) << place << " is under camera 1";
    }
}

} // namespace
