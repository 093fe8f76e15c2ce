/*
 * Plays the start of episode 2 from the walk with Koppeas, through his words, to his leaving and
 * the free play. The tests set the position in InterfaceMoteur, step the mission's entry or the
 * whole scenario pass, and follow sequence and evenement as they advance. Walks, the dialogue and
 * the fade are ended by hand between steps, and the order counts: each ending must come before the
 * frame that is to notice it. The value of missionComplete, together with the menu option, decides
 * whether the words or the chapter menu come next.
 */
#include <gtest/gtest.h>

#include "engine/core/frame.h"
#include "game/common/shell_globals.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/episode2_world.h"

namespace {

using V3 = Vezaziz::CT3DVector<float>;
using Vezaziz::C3DFrame;

using episode2_test::kMon;

// Reads the translation of the main pivot in the world frame, so it can be compared with the
// coordinates of the world text.
V3 Position(test::Scenario& scenario, const std::string& perso)
{
    return scenario.Perso(perso).GetPivotPrincipal()->Translation(C3DFrame::World());
}

// Puts the game at the first event of sequence 1. The tests pass 11 for a plain arrival and 1 for
// an arrival by a chapter menu's jump.
void Arrivee(uint8_t missionComplete)
{
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 2;
    InterfaceMoteur.sequence = 1;
    InterfaceMoteur.evenement = 0;
    InterfaceMoteur.missionComplete = missionComplete;
}

// The walk, Koppeas's words, and Koppeas walking off, gone when he stops.
TEST(Mission1Episode2Arrival, KoppeasWalksTheHeroUpSpeaksAndLeaves)
{
    episode2_test::World world(kMon);
    test::Scenario& scenario = world.Scenario();
    Arrivee(11);
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.evenement, 1);
    EXPECT_TRUE(DansCamera(2));
    EXPECT_TRUE(GetIa(razadori)) << "the hero walks on his own";
    EXPECT_EQ(scenario.Perso(koppeas).GetEntitePoursuivie(), "pp_02mon");
    EXPECT_EQ(scenario.Perso(razadori).GetEntitePoursuivie(), "pp_02mon");
    // The distance is compared with a tolerance of 1, so float rounding in the placement does not
    // matter.
    EXPECT_LT((Position(scenario, razadori) - V3(500.0f, -50.0f, 500.0f)).Length(), 1.0f);

    scenario.Step(EntryMission1, 3);
    EXPECT_EQ(InterfaceMoteur.evenement, 1) << "Koppeas still walks";
    // Koppeas arrives; the hero is still on his way and is stopped too.
    StopPerso(koppeas);
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.evenement, 2);
    // The stop is noticed in one frame, event 2, and the camera change and dialogue come in the
    // next, event 3.
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.evenement, 3);
    EXPECT_TRUE(DansCamera(1));
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_FALSE(IsEnDeplacement(razadori));
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_LT(Position(scenario, razadori).Length(), 1.0f) << "back at his starting place";
    EXPECT_TRUE(scenario.Messages().HasLine("fadeout"));

    scenario.Step(EntryMission1, 2);
    EXPECT_EQ(InterfaceMoteur.evenement, 3) << "while Koppeas speaks";
    episode2_test::FinDuDialogue();
    // Ends the test if the dialogue is still open, as the steps after it depend on its being
    // closed.
    ASSERT_FALSE(IsModeDialogue());
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.sequence, 2);
    EXPECT_EQ(InterfaceMoteur.evenement, 0);
    EXPECT_EQ(scenario.Perso(koppeas).GetEntitePoursuivie(), "t_sortie");
    // His collision is off while he walks out, and the last check of this test wants it on again
    // once he is inactive.
    EXPECT_EQ(scenario.Perso(koppeas).IsCollision(), 0);

    scenario.Step(EntryMission1);
    EXPECT_TRUE(IsActive(koppeas)) << "on his way out";
    StopPerso(koppeas);
    scenario.Step(EntryMission1);
    EXPECT_FALSE(IsActive(koppeas));
    EXPECT_NE(scenario.Perso(koppeas).IsCollision(), 0);
}

// The developers' menus are the "-menu" option's.
struct OptionMenu {
    // Raises the global for the length of a scope. The destructor lowers it even when a failed
    // assertion leaves the test early, so the next test does not inherit the menu.
    OptionMenu() { menuMission = 1; }
    ~OptionMenu() { menuMission = 0; }
};

// After a chapter menu's jump the episode's menu opens in place of the
// words; its first entry plays them and cannot open the menu again.
TEST(Mission1Episode2Arrival, AfterAJumpTheChapterMenuComesFirst)
{
    // Declared before the world, so it is destroyed after it and the option holds for the world's
    // whole life.
    const OptionMenu option;
    episode2_test::World world(kMon);
    test::Scenario& scenario = world.Scenario();
    Arrivee(1);
    scenario.Step(EntryMission1);
    StopPerso(koppeas);
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.sequence, 123);
    EXPECT_EQ(InterfaceMoteur.evenement, 0);
    // The jump's mark 1 has become 11, which is what keeps the menu from opening a second time
    // below.
    EXPECT_EQ(InterfaceMoteur.missionComplete, 11);
    EXPECT_FALSE(IsModeDialogue());

    scenario.Step(EntryMission1);
    EXPECT_TRUE(IsModeSujet());
    // The list is closed before the choice is marked, because the menu acts on a chosen subject
    // once the list is shut. The last argument, 1, is the entry, and it leads to "sequence 1".
    QuitModeSujet();
    SetSujetOff(100, 100, 1, 2, 1);
    scenario.Step(EntryMission1);
    EXPECT_TRUE(scenario.Messages().HasLine("sequence 1"));
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.evenement, 2);
    scenario.Step(EntryMission1);
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_EQ(InterfaceMoteur.evenement, 3);

    // Goes back to the event where the menu opened before; Koppeas is still stopped, so one frame
    // decides again, and this time it gives event 2.
    InterfaceMoteur.evenement = 1;
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.sequence, 1) << "missionComplete 11 keeps the menu shut";
    EXPECT_EQ(InterfaceMoteur.evenement, 2);
}

// A saved game that says a chapter menu's jump brought the hero here opens
// no menu in a game started without "-menu": Koppeas speaks.
TEST(Mission1Episode2Arrival, WithoutTheMenuOptionAJumpsMarkOpensNoMenu)
{
    episode2_test::World world(kMon);
    test::Scenario& scenario = world.Scenario();
    // The same mark as in the test above but without OptionMenu: it still turns into 11, yet the
    // sequence stays 1.
    Arrivee(1);
    scenario.Step(EntryMission1);
    StopPerso(koppeas);
    scenario.Step(EntryMission1);
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_EQ(InterfaceMoteur.evenement, 2);
    EXPECT_EQ(InterfaceMoteur.missionComplete, 11);
    scenario.Step(EntryMission1);
    EXPECT_TRUE(IsModeDialogue()) << "Koppeas speaks";
    EXPECT_EQ(InterfaceMoteur.evenement, 3);
}

// From the hand-over of episode 1 to the free play, on the game's own
// scenario pass: the mission's dispatch reaches each step, and nothing the
// steps call is missing.
TEST(Mission1Episode2Arrival, FromEpisode1ToTheFreePlayOnTheGamesScenarioPass)
{
    episode2_test::World world(episode2_test::kMonLieux);
    test::Scenario& scenario = world.Scenario();
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 2;
    InterfaceMoteur.sequence = 0;
    InterfaceMoteur.evenement = 0;
    InterfaceMoteur.missionComplete = 11;
    // Three passes with the fade still running must leave the sequence at 0; the pass after
    // FinDuFondu moves it on.
    scenario.StepScenario(3);
    EXPECT_EQ(InterfaceMoteur.sequence, 0);
    episode2_test::FinDuFondu();
    scenario.StepScenario();
    EXPECT_EQ(InterfaceMoteur.sequence, 1);
    EXPECT_TRUE(IsActive(hakeus));
    scenario.StepScenario(2);
    EXPECT_EQ(InterfaceMoteur.evenement, 1);
    StopPerso(koppeas);
    // Two passes, one for event 2 and one for event 3, where the dialogue opens.
    scenario.StepScenario(2);
    EXPECT_EQ(InterfaceMoteur.evenement, 3);
    EXPECT_TRUE(IsModeDialogue());
    episode2_test::FinDuDialogue();
    scenario.StepScenario();
    EXPECT_EQ(InterfaceMoteur.sequence, 2);
    StopPerso(koppeas);
    scenario.StepScenario();
    EXPECT_FALSE(IsActive(koppeas));
    // Placing the hero in one transport trigger and finding him in the other after a single pass
    // shows that the free play's own code is running.
    Place("t_transport_camera2", razadori);
    scenario.StepScenario();
    EXPECT_TRUE(DansTrigger("t_transport_arrivee1", razadori));
    EXPECT_EQ(InterfaceMoteur.mission, 1);
    EXPECT_EQ(InterfaceMoteur.episode, 2);
}

} // namespace
