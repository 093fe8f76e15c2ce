// The two dispatch tables of mission 3: the mission's, by episode, and the
// first episode's, by sequence: the gaol's sequence (3), the captivity
// (sequence 4, event 2) and the departure (sequence 5) run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/scenario/script_cameras.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m3/port_world.h"

namespace {

using namespace mission3_test;

// What the game said while the second episode was not built.
const std::string kEpisode2 = "L'\xe9pisode 2 de la mission 3 n'est pas disponible : fin de la partie";

TEST(Mission3Entry, EpisodeZeroBecomesTwoAndOnlyThat)
{
    Port port;
    CIM& I = InterfaceMoteur;
    I.mission = 3;
    I.episode = 0;
    I.sequence = 7;
    I.evenement = 4;
    port.Scenario().Step(EntryMission3);
    EXPECT_EQ(I.episode, 2);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 4);
    EXPECT_EQ(Lignes(port.Messages(), kEpisode2), 0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    // Episode 1's set-up was not entered.
    EXPECT_EQ(IsPerso(boros), nullptr);

    // The next frame runs episode 2's set-up (the port's world has none
    // of Circee's places: what the set-up says of them is taken), and the
    // game goes on.
    I.missionComplete = 24;
    port.Scenario().Step(EntryMission3);
    port.Messages().Take();
    EXPECT_EQ(Lignes(port.Messages(), "->passage en sequence 1"), 1u);
    EXPECT_NE(IsPerso(circee), nullptr);
    EXPECT_EQ(I.sequence, 1);
    port.Scenario().Step(EntryMission3, 3);
    port.Messages().Take();
    EXPECT_EQ(Lignes(port.Messages(), kEpisode2), 0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

TEST(Mission3Entry, EpisodeOneRunsItsFrameAndOthersNothing)
{
    Port port;
    CIM& I = InterfaceMoteur;
    I.mission = 3;
    I.episode = 1;
    I.sequence = 0;
    I.missionComplete = 24;
    port.Scenario().Step(EntryMission3);
    EXPECT_NE(IsPerso(boros), nullptr);
    EXPECT_EQ(I.sequence, 1);

    for (std::uint8_t episode : {3, 9, 255}) {
        I.episode = episode;
        const std::string avant = Histoire();
        port.Scenario().Step(EntryMission3);
        EXPECT_EQ(Histoire(), avant) << int(episode);
    }
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

TEST(Mission3Episode1, SequencesOutsideTheTableDoNothing)
{
    Port port;
    port.EnExploration();
    CIM& I = InterfaceMoteur;
    for (std::uint8_t sequence : {6, 7, 50, 122, 124, 200, 255}) {
        I.sequence = sequence;
        port.Messages().ClearLines();
        const std::string avant = Histoire();
        port.Pas(2);
        EXPECT_EQ(Histoire(), avant) << int(sequence);
        EXPECT_TRUE(port.Messages().Lines().empty()) << int(sequence);
    }
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

TEST(Mission3Episode1, SequenceFiveIsTheDepartureAndKeepsTheGameGoing)
{
    Port port;
    port.EnExploration();
    CIM& I = InterfaceMoteur;
    I.sequence = 5;
    I.evenement = 0;
    I.etat_boros = 20;
    Active(boros);
    Port::Mets(boros, 1500.0f, 0.0f);
    Port::Mets(razadori, 1500.0f, -349.0f, boros);
    port.Pas();
    EXPECT_EQ(I.etat_boros, 21) << "Boros greets the hero within 350";
    EXPECT_TRUE(IsModeDialogue());
    port.Pas(2);
    EXPECT_EQ(Lignes(port.Messages(), "La s\xe9quence 5 de l'\xe9pisode 1 de la mission 3 n'est pas disponible : fin "
                                      "de la partie"),
              0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.sequence, 5);
}

TEST(Mission3Episode1, SequenceFourEventTwoIsTheCaptivityAndKeepsTheGameGoing)
{
    Port port;
    port.EnExploration();
    CIM& I = InterfaceMoteur;
    I.sequence = 4;
    I.evenement = 2;
    I.jour = 0;
    port.Pas(3);
    EXPECT_EQ(I.jour, 1) << "its first day set up";
    EXPECT_EQ(Lignes(port.Messages(), "La captivit\xe9 (s\xe9quence 4, \xe9v\xe9nement 2) de l'\xe9pisode 1 de la "
                                      "mission 3 n'est pas disponible : fin de la partie"),
              0u);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 2);
}

TEST(Mission3Episode1, SequenceThreeIsTheGaolsAndGoesOnOutsideIt)
{
    Port port;
    port.EnExploration();
    CIM& I = InterfaceMoteur;
    I.sequence = 3;
    // In the port the gaol's code leaves the story be.
    const std::string avant = Histoire();
    port.Pas(3);
    EXPECT_EQ(Histoire(), avant);
    EXPECT_FALSE(Interface3D_IsStartRequested());
    // In the town, with the prisoners' guard about, back to sequence 2.
    LoadDecor("LES", &I);
    port.Pas();
    EXPECT_EQ(I.sequence, 2);
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

TEST(Mission3Episode1, SequenceOneDoesNothingOutsideItsSteps)
{
    Port port;
    port.EnExploration();
    CIM& I = InterfaceMoteur;
    for (std::int32_t accueil : {11, 12, 100, -1, -8}) {
        I.accueil = accueil;
        const std::string avant = Histoire();
        port.Pas(2);
        EXPECT_EQ(Histoire(), avant) << accueil;
    }
}

} // namespace
