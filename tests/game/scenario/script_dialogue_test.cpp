// Dialogue playback from level code: a blocking line freezes every command
// but the two that skip and end it, and gives them back when it ends or
// when there was nothing to play.
#include <gtest/gtest.h>

#include "game/common/dialogue.h"
#include "game/scenario/script_dialogue.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface_dispatcher.h"
#include "tests/support/scenario_harness.h"

namespace {

using CIM = CInterfaceMoteur;

class DialogueFunctions : public ::testing::Test {
protected:
    DialogueFunctions()
    {
        texts = CDialogue::FromText("[1.1.1.1.1]\r\n[1.p_hex] Un.\r\n[2.p_kop] Deux.\r\n", "dialogue.txt");
        pClassDialogue = texts.get();
    }
    ~DialogueFunctions() override { pClassDialogue = nullptr; }

    static int Valide(int row) { return InterfaceMoteur.configKey[row].valide; }

    test::Scenario world{"decor PAG\nperso p_hex hex PAG 0 0 0 yaw 180\nperso p_kop hex PAG 0 0 -150\n"};
    std::unique_ptr<CDialogue> texts;
};

TEST_F(DialogueFunctions, ABlockingLineFreezesTheCommandsUntilItEnds)
{
    ASSERT_TRUE(AfficheDialogue(1, 1, 1, 1, 1, false));
    EXPECT_NE(InterfaceMoteur.Mode() & CIM::kModeDialogue, 0u);
    EXPECT_EQ(Valide(CIM::action), 0);
    EXPECT_EQ(Valide(CIM::sujet_ok), 1);
    EXPECT_EQ(Valide(CIM::sujet_exit), 1);
    EXPECT_FALSE(AfficheDialogue(1, 1, 1, 1, 1, false)) << "one dialogue at a time";
    for (int i = 0; i < 600 && (InterfaceMoteur.Mode() & CIM::kModeDialogue); ++i) {
        world.Step();
        pClassDialogue->GetCurrentRepliqueOfDialogue();
    }
    EXPECT_EQ(InterfaceMoteur.Mode() & CIM::kModeDialogue, 0u);
    EXPECT_EQ(Valide(CIM::action), 1);
}

// Nothing at that address: the commands come back at once, or the player
// would be locked out.
TEST_F(DialogueFunctions, NothingToPlayGivesTheCommandsBack)
{
    EXPECT_FALSE(AfficheDialogue(1, 1, 1, 1, 9, false));
    EXPECT_FALSE(AfficheReplique(1, 1, 1, 1, 1, 7, false));
    EXPECT_FALSE(AfficheNextDialogue(1, 1, 1, 4, false));
    EXPECT_EQ(InterfaceMoteur.Mode() & CIM::kModeDialogue, 0u);
    EXPECT_EQ(Valide(CIM::action), 1);
    EXPECT_EQ(Valide(CIM::avancer_tourner_gauche), 1);

    pClassDialogue = nullptr;
    EXPECT_FALSE(AfficheDialogue(1, 1, 1, 1, 1, false));
    EXPECT_EQ(Valide(CIM::action), 1);
}

} // namespace
