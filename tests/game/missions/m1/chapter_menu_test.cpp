/*
 * Starts episode 1 at sequence 123 and checks that the first frame opens the list of sequences.
 */
#include <gtest/gtest.h>

#include "game/missions/m1/mission1.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

TEST(Mission1ChapterMenu, TheFirstFrameOpensTheEpisodeListAndNothingActsUntilAChoice)
{
    mission1_test::World world("perso p_hex hex CMI 0 0 0\n");
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 1;
    InterfaceMoteur.sequence = 123;
    world.Scenario().Step(EntryMission1Episode1);
    EXPECT_EQ(InterfaceMoteur.evenement, 1);
    EXPECT_TRUE(world.Scenario().Messages().HasLine("choix de la sequence"));
    // With no choice made, five more frames must leave the event at 1 and the position and
    // missionComplete as they were.
    world.Scenario().Step(EntryMission1Episode1, 5);
    EXPECT_EQ(InterfaceMoteur.evenement, 1);
    EXPECT_EQ(InterfaceMoteur.sequence, 123);
    EXPECT_EQ(InterfaceMoteur.missionComplete, 0);
}

} // namespace
