// The bank of the Styx, the judges' hall and the brink of Tartarus, as
// mission 4, episode 1 plays in them: every decor, camera, trigger and
// placed entity the episode's code names (the list in
// tests/fixtures/contentkit/mission4_styx_names.txt) is in the built data;
// and the places its walks and waits need are where one can reach them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cmath>

#include "tests/tools/contentkit/built_names.h"
#include "tests/tools/contentkit/built_world.h"
#include "tests/tools/contentkit/decor_shapes.h"

namespace {

using test::Name;

std::vector<Name> Names() { return test::ReadNames("contentkit/mission4_styx_names.txt", {"camera", "trigger", "entity"}); }

TEST(Mission4StyxWorld, TheDemoDataHoldsEveryNameTheEpisodeUses)
{
    const std::vector<Name> names = Names();
    ASSERT_GT(names.size(), 70u);
    test::ExpectNoneMissing(names, test::MissingFromBuiltWorld);
}

// The test itself tells a missing name from a present one.
TEST(Mission4StyxWorld, ANameTheDataLacksIsFound)
{
    test::ExpectAllMissing({{"decor", "", "STX"},
                            {"camera", "STY", "9"},
                            {"trigger", "SAJ", "t_her_cer"},
                            {"trigger", "STY", "t_jugement"},
                            {"entity", "ENF", "p_cha"}},
                           test::MissingFromBuiltWorld);
}

// The waypoints of the three decors are walks, each decor's a graph of its
// own but the far bank's, which nobody reaches on foot from the near one.
TEST(Mission4StyxWorld, TheWaypointsAreWalks)
{
    test::ExpectWaypointsAreWalks("STY", {"PP_20"});
    test::ExpectWaypointsAreWalks("SAJ");
    test::ExpectWaypointsAreWalks("ENF");
}

// The hero pays Charon from the jetty: the fare needs the two within
// their sizes and 100 of each other, and Charon stands on his boat at its
// frame "p_charon", toward the jetty.
TEST(Mission4StyxWorld, CharonOnHisBoatIsWithinReachOfTheJettysEnd)
{
    constexpr float kReach = 25.0f + 25.0f + 100.0f;
    constexpr float kCharonOnTheBoat = -120.0f;  // the frame's place along the boat
    const contentkit::Decor& d = test::SourceDecor("STY");
    contentkit::V3 boat, jettyEnd;
    for (const contentkit::DecorPlacement& p : d.placements)
        if (p.name == "x_bch")
            boat = p.position;
    for (const contentkit::DecorWaypoint& w : d.waypoints)
        if (w.name == "PP_11")
            jettyEnd = w.position;
    const float apart = std::hypot(boat.iC[0] - jettyEnd.iC[0], boat.iC[2] + kCharonOnTheBoat - jettyEnd.iC[2]);
    EXPECT_LT(apart, kReach - 20.0f);
}

} // namespace
