// The mission's entry, by episode: the episode without a number becomes
// the fourth, the first to fifth run (the fourth's sequence 7 does
// nothing), any other does nothing; none ends the game; and the first
// episode's frame, by sequence.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

struct Episode {
    std::uint8_t episode;
    std::uint8_t episodeApres;
};

class Mission4Entry : public ::testing::TestWithParam<Episode> {};

TEST_P(Mission4Entry, ByEpisode)
{
    const Episode& e = GetParam();
    Styx styx(32);
    CIM& I = InterfaceMoteur;
    I.mission = 4;
    I.episode = e.episode;
    I.sequence = 7;
    I.evenement = 3;
    styx.Scenario().Step(EntryMission4);
    EXPECT_EQ(I.episode, e.episodeApres);
    EXPECT_EQ(I.sequence, e.episode == 0 ? 0 : 7);
    EXPECT_EQ(I.evenement, 3);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.decors, "CON") << "no set-up ran in this frame";
}

INSTANTIATE_TEST_SUITE_P(Episodes, Mission4Entry,
                         ::testing::Values(Episode{0, 4}, Episode{1, 1}, Episode{2, 2}, Episode{3, 3},
                                           Episode{4, 4}, Episode{5, 5},
                                           Episode{6, 6}, Episode{200, 200}));

TEST(Mission4Entry, TheGamesPassReachesEpisodeOneThroughTheMissionsEntry)
{
    Styx styx(32);
    CIM& I = InterfaceMoteur;
    I.mission = 4;
    I.episode = 1;
    I.sequence = 0;
    I.evenement = 0;
    I.missionComplete = 32;
    styx.Frame();
    EXPECT_EQ(I.decors, "STY");
    EXPECT_EQ(I.sequence, 1);
    styx.Frame(5);
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

TEST(Mission4Episode1Frame, ASequenceItDoesNotHaveDoesNothing)
{
    Styx styx(32);
    styx.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    for (std::uint8_t sequence : {5, 50, 122, 124, 255}) {
        I.sequence = sequence;
        I.evenement = 2;
        const std::string avant = HistoireDuStyx();
        styx.Pas(3);
        EXPECT_EQ(HistoireDuStyx(), avant) << +sequence;
        EXPECT_EQ(FileDuStyx(razadori), Strings{"Marcher 1"}) << +sequence;
    }
}

} // namespace
