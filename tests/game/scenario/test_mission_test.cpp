// The test mission on the harness: its set-up in one pass, then the line
// browser over a dialogue file, one line a press of Space.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/common/dialogue.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/story_startup.h"
#include "game/scenario/test_mission.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
#include "platform/keyboard.h"
#include "tests/support/scenario_harness.h"

namespace {

using CIM = CInterfaceMoteur;

TEST(TestMission, SetsUpInOnePass)
{
    test::Scenario world("decor CMI\n");
    InitScript(&InterfaceMoteur);
    InterfaceMoteur.mission = 5;
    world.StepScenario();
    EXPECT_EQ(InterfaceMoteur.Sequence(), 1);
    for (const char* nom : {"p_hex", "p_kop", "p_ch5", "p_mot", "x_barque", "x_pqgqgn", "x_pt1"})
        EXPECT_NE(IsPerso(nom) != nullptr || IsObjet(nom) != nullptr, false) << nom;
    EXPECT_EQ(liste_perso->GetFirst()->GetName(), std::string("p_hex"));
    EXPECT_EQ(liste_perso->GetFirst()->GetInventaire().size(), 11u);
}

// Lines are sought from the all-zero address on, in the dialogues' line 0
// lists; each press of Space plays the next line once the last has ended.
TEST(TestMission, BrowsesLinesWithSpace)
{
    test::Scenario world("decor TST\nperso p_hex hex TST 0 0 0\n");
    auto texts = CDialogue::FromText("[1.1.1.1.0]\r\n[1.p_hex] Un.\r\n[2.p_hex] Deux.\r\n"
                                     "[1.1.2.3.0]\r\n[1.p_hex] Trois.\r\n",
                                     "dialogue.txt");
    pClassDialogue = texts.get();
    InterfaceMoteur.mission = 5;
    InterfaceMoteur.Sequence(1);
    test_mission = test_episode = test_sequence = test_evenement = test_dialogue = test_replique = 0;
    const auto address = [] {
        return std::vector<int>{test_mission, test_episode, test_sequence, test_evenement, test_dialogue,
                                test_replique};
    };
    // The plate asks for its line every frame; so the line ends.
    const auto untilTheLineEnds = [&] {
        for (int i = 0; i < 600 && (InterfaceMoteur.Mode() & CIM::kModeDialogue); ++i) {
            world.StepScenario();
            pClassDialogue->GetCurrentRepliqueOfDialogue();
        }
        // A frame with Space up: the next press is a new one.
        world.StepScenario();
    };
    const auto press = [&] {
        world.HoldKeys({57}, world.Frame());
        world.StepScenario();
    };
    world.StepScenario();
    EXPECT_EQ(InterfaceMoteur.Evenement(), 1) << "the file was checked";

    press();
    EXPECT_EQ(address(), (std::vector<int>{1, 1, 1, 1, 0, 1}));
    EXPECT_NE(InterfaceMoteur.Mode() & CIM::kModeDialogue, 0u);
    press();
    EXPECT_EQ(address(), (std::vector<int>{1, 1, 1, 1, 0, 1})) << "not while the line plays";
    untilTheLineEnds();
    ASSERT_EQ(InterfaceMoteur.Mode() & CIM::kModeDialogue, 0u);
    for (const auto& expected : {std::vector<int>{1, 1, 1, 1, 0, 2}, std::vector<int>{1, 1, 2, 3, 0, 1}}) {
        press();
        EXPECT_EQ(address(), expected);
        untilTheLineEnds();
    }
    pClassDialogue = nullptr;
}

// Dialogues numbered from 1 with lines from 1, as most are, and a subject
// among them: the browser plays every line of each in turn.
TEST(TestMission, BrowsesOrdinaryDialoguesAndSubjectsInOrder)
{
    test::Scenario world("decor TST\nperso p_hex hex TST 0 0 0\n");
    auto texts = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_hex] Un.\r\n[2.p_hex] Deux.\r\n"
                                     "[1.1.1.1.2]\r\n[0.P_AON] Sujet\r\n[1.p_hex] Trois.\r\n"
                                     "[1.1.1.1.3]\r\n[1.p_hex] Quatre.\r\n"
                                     "[1.1.1.5.1]\r\n[1.p_hex] Cinq.\r\n",
                                     "dialogue.txt");
    pClassDialogue = texts.get();
    InterfaceMoteur.mission = 5;
    InterfaceMoteur.Sequence(1);
    InterfaceMoteur.Evenement(1);
    test_mission = test_episode = test_sequence = test_evenement = test_dialogue = test_replique = 0;
    const std::vector<std::vector<int>> expected = {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 2, 0},
                                                    {1, 1, 1, 1, 2, 1}, {1, 1, 1, 1, 3, 1}, {1, 1, 1, 5, 1, 1},
                                                    {1, 1, 1, 1, 1, 1}};
    for (const std::vector<int>& line : expected) {
        world.HoldKeys({57}, world.Frame());
        world.StepScenario();
        EXPECT_EQ((std::vector<int>{test_mission, test_episode, test_sequence, test_evenement, test_dialogue,
                                    test_replique}),
                  line);
        for (int i = 0; i < 600 && (InterfaceMoteur.Mode() & CIM::kModeDialogue); ++i) {
            world.StepScenario();
            pClassDialogue->GetCurrentRepliqueOfDialogue();
        }
        world.StepScenario();
    }
    pClassDialogue = nullptr;
}

} // namespace
