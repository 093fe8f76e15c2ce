/*
 * Checks mission 1's entry points: their places in the dispatch tables, the step from episode 0 to
 * episode 1, and the positions where a frame changes nothing.
 */
#include <gtest/gtest.h>

#include "game/missions/m1/mission1.h"
#include "game/scenario/dispatch.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

TEST(Mission1Dispatch, TheMissionBindsItsEntryAndItsRangeFunctions)
{
    EXPECT_EQ(tableEntryMission[0], &EntryMission1);
    EXPECT_EQ(tableFonctionPlages[1].fonctionPlages, &fonctionPlages_M1E1S1_M1E1S3);
}

TEST(Mission1Dispatch, EpisodeZeroOnlyMovesThePositionOn)
{
    // A local state is passed in, so the result shows that the entry works on its argument;
    // sequence 7 must become 0.
    CInterfaceMoteur im;
    im.mission = 1;
    im.episode = 0;
    im.sequence = 7;
    EntryMission1(&im);
    EXPECT_EQ(im.mission, 1);
    EXPECT_EQ(im.episode, 1);
    EXPECT_EQ(im.sequence, 0);
}

TEST(Mission1Dispatch, PositionsWithoutCodeRunNothing)
{
    // Sequences without code and unknown episodes: no entity is made, the
    // position stays.
    mission1_test::World world;
    for (const auto& [episode, sequence] : {std::pair{1, 2}, {1, 4}, {1, 7}, {1, 122}, {3, 0}}) {
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = static_cast<uint8_t>(episode);
        InterfaceMoteur.sequence = static_cast<uint8_t>(sequence);
        world.Scenario().Step(EntryMission1);
        EXPECT_EQ(InterfaceMoteur.episode, episode);
        EXPECT_EQ(InterfaceMoteur.sequence, sequence);
        // The world was built without entities, so a null list means that the frame made none.
        EXPECT_EQ(liste_perso, nullptr);
    }
}

} // namespace
