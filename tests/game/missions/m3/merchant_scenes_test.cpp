// The merchants' scenes: merchant 1's walk into the alley, given up when
// the hero leaves camera 7 and sprung under it; merchants 2 and 3, who end
// the game behind a black fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m3/port_world.h"

namespace {

using namespace mission3_test;
using Strings = std::vector<std::string>;

// One row of the betrayal test. The member pointer says which story variable holds the scene's
// step, so one test body can drive merchant 2's scene and merchant 3's.
struct Trahison {
    const char* marchand;
    std::int32_t CIM::*scene;
    bool herosDesactive;
    // GameOver as the last step leaves it: 0 after merchant 2's scene, 1 after merchant 3's.
    std::uint8_t gameOverALaFin;
};

// googletest finds this by argument-dependent lookup, so it has to stay in Trahison's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Trahison& t, std::ostream* os) { *os << t.marchand; }

class Betrayal : public ::testing::TestWithParam<Trahison> {};

TEST_P(Betrayal, EndsTheGameBehindABlackFade)
{
    const Trahison& t = GetParam();
    Port port(24);
    port.EnExploration();
    CIM& I = InterfaceMoteur;
    // Step 1 is written straight into the story variable, so the scene starts without the talk
    // that leads to it.
    I.*t.scene = 1;
    port.Pas();
    EXPECT_EQ(I.*t.scene, 2);
    EXPECT_TRUE(bfadein);
    EXPECT_TRUE(GetIa(razadori));
    // The harness's fades last until the test ends them, so further frames must leave the scene at
    // step 2.
    port.Pas(3);
    EXPECT_EQ(I.*t.scene, 2);
    EXPECT_FALSE(Interface3D_IsStartRequested());

    Port::FinDesFondus();
    port.Pas();
    EXPECT_EQ(I.*t.scene, 3);
    EXPECT_TRUE(Interface3D_IsStartRequested());
    EXPECT_EQ(IsActive(razadori), !t.herosDesactive);
    EXPECT_TRUE(bfadeout);
    // Step 3 must not touch GameOver yet: the row's value is due once the second fade has ended
    // too.
    EXPECT_EQ(I.GameOver, 0);

    Port::FinDesFondus();
    port.Pas();
    EXPECT_EQ(I.*t.scene, 4);
    EXPECT_EQ(I.GameOver, t.gameOverALaFin);
    // Step 4 is the scene's resting place, and more frames must not move it on or restart it.
    port.Pas(3);
    EXPECT_EQ(I.*t.scene, 4);
}

INSTANTIATE_TEST_SUITE_P(ByMerchant, Betrayal,
                         ::testing::Values(Trahison{"p_ma02", &CIM::etat_marchand2, false, 0},
                                           Trahison{"p_ma3", &CIM::etat_marchand3, true, 1}));

class MerchantOne : public ::testing::Test {
protected:
    void SetUp() override { iPort.EnExploration(); }
    // The scene at step 5: the merchant walking to the alley's end.
    void AuFondDeLaRuelle()
    {
        Active("p_ler");
        Place("t_attente_ma1", marchand1);
        Place("t_attente_hex", razadori);
        // Entering at step 5 skips the code that orders the last walk, so the next line gives that
        // order by hand.
        I.etat_marchand1 = 5;
        VaPretEntite(marchand1, "t_mort_ma1", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
    }

    Port iPort{24};
    CIM& I = InterfaceMoteur;
};

TEST_F(MerchantOne, LeadsTheHeroIntoTheAlleyUnderAFade)
{
    I.etat_marchand1 = 1;
    AfficheDialogue(3, 1, 1, 2, 1, true);
    // Step 1 holds as long as the merchant's line is on screen.
    iPort.Pas(2);
    EXPECT_EQ(I.etat_marchand1, 1);
    Port::FinDuDialogue();
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 2);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_TRUE(iPort.Messages().HasLine("va ma1 :1"));
    EXPECT_TRUE(iPort.Messages().HasLine("va her :1"));
    // Both are sent to the same trigger. Their separate places, "t_attente_ma1" and
    // "t_attente_hex", are taken later, under the fade.
    EXPECT_EQ(GetEntitePoursuivie(marchand1), "t_attente_ma1");
    EXPECT_EQ(GetEntitePoursuivie(razadori), "t_attente_ma1");
    EXPECT_EQ(FileDe(marchand2), (Strings{"Defaut 5"}));
    // The lowest collision bit is off for both while they walk; the merchant has it back at step
    // 3.
    EXPECT_EQ(IsPerso(marchand1)->IsCollision() & 1, 0);
    EXPECT_EQ(IsPerso(razadori)->IsCollision() & 1, 0);

    // The fade waits for merchant 2's gestures.
    iPort.Pas(2);
    EXPECT_EQ(I.etat_marchand1, 2);
    VidePersoObjetCommande(marchand2);
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 3);
    EXPECT_TRUE(bfadein);
    EXPECT_EQ(IsPerso(marchand1)->IsCollision() & 1, 1);

    Port::FinDesFondus();
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 4);
    EXPECT_TRUE(IsActive("p_ler"));
    // Figures walk on the spot here and the test moved neither of them, so being at these places
    // shows that the scene put them there.
    EXPECT_LT(Distance("t_attente_ma1", marchand1), 10.0f);
    EXPECT_LT(Distance("t_attente_hex", razadori), 10.0f);
    EXPECT_TRUE(bfadeout);

    Port::FinDesFondus();
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 5);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(GetEntitePoursuivie(marchand1), "t_mort_ma1");
}

// Both at the alley before merchant 2 is done: the fade still comes (the
// hero, under his AI, would otherwise stand there for good); while only one
// of them has arrived, it waits for the other.
TEST_F(MerchantOne, TheFadeComesWhenBothArriveBeforeMerchantTwoIsDone)
{
    I.etat_marchand1 = 1;
    // No dialogue is on screen this time, so a single frame takes the scene from 1 to 2.
    iPort.Pas();
    ASSERT_EQ(I.etat_marchand1, 2);
    // Stopping a walker counts as his arrival, wherever he stands.
    StopPerso(marchand1);
    iPort.Pas(2);
    EXPECT_EQ(I.etat_marchand1, 2);
    // With both still walking this would have been enough to bring the fade. With one of them
    // stopped, the other is waited for.
    VidePersoObjetCommande(marchand2);
    iPort.Pas(2);
    EXPECT_EQ(I.etat_marchand1, 2) << "the hero is still on his way";
    StopPerso(razadori);
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 3);
    EXPECT_TRUE(bfadein);
}

TEST_F(MerchantOne, GivesUpWhenTheHeroLeavesTheAlleysCameraAndCanBeAskedAgain)
{
    AuFondDeLaRuelle();
    // Conversation 5 with subject 8 off is how things stand once the walk has been asked for.
    // Giving up has to undo both.
    I.conversation_marchand1 = 5;
    SetSujetOff(3, 1, 1, 2, 8);
    // Between the alley's start (z 2000) and its end (z 3000), so that finding him at the start
    // proves he was put back.
    Port::Mets(marchand1, -1500.0f, 2600.0f);
    GoCamera(17);
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 0);
    EXPECT_EQ(I.conversation_marchand1, 4);
    EXPECT_TRUE(IsSujetOn(3, 1, 1, 2, 8));
    // Back where the alley starts, walking to his stall.
    EXPECT_LT(Distance("t_attente_ma1", marchand1), 10.0f);
    EXPECT_EQ(GetEntitePoursuivie(marchand1), "t_ma1");
    EXPECT_EQ(IsPerso(marchand1)->IsCollision() & 1, 0);

    // Subject 8 from his recall list starts the walk again.
    Port::Choisit(2, 8);
    // Choisit switches the subject off, and this frame takes that as the player's choice.
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 1);
    EXPECT_EQ(I.conversation_marchand1, 5);
}

TEST_F(MerchantOne, UnderTheAlleysCameraWaitsForBothToBeInPlace)
{
    AuFondDeLaRuelle();
    GoCamera(7);
    iPort.Pas(2);
    EXPECT_EQ(I.etat_marchand1, 5);
    // The merchant at the end, the hero still too far.
    Port::Mets(marchand1, -1500.0f, 3000.0f);
    // The hero is 200 short of the merchant here, which is too far; at z 2880 he is 120 short,
    // which is near enough.
    Port::Mets(razadori, -1500.0f, 2800.0f);
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 5);
    Port::Mets(razadori, -1500.0f, 2880.0f);
    iPort.Pas();
    EXPECT_EQ(I.etat_marchand1, 6);
    EXPECT_TRUE(IsActive("p_ler"));
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, "p_ler");
    EXPECT_EQ(FileDe(razadori), (Strings{"Marcher 1"}));
    // The throw's callback, MetEnMain, carries the thrower and the rock as its parameters.
    EXPECT_EQ(FileDe("p_ler"), (Strings{"Lancer rocher 1 MetEnMain p_ler x_rol"}));
}

TEST_F(MerchantOne, TheRockCrushesThemBoth)
{
    AuFondDeLaRuelle();
    GoCamera(7);
    Port::Mets(marchand1, -1500.0f, 3000.0f);
    Port::Mets(razadori, -1500.0f, 2880.0f);
    iPort.Pas();
    ASSERT_EQ(I.etat_marchand1, 6);
    // The throw has to play through its moves, so this runs the game's loop, with a limit of 120
    // frames so that a stuck scene fails.
    ASSERT_TRUE(iPort.Jusqua([&] { return I.etat_marchand1 == 7; }, 120));
    EXPECT_EQ(name_entite_tracker, "x_rol");
    EXPECT_TRUE(IsActive("x_rol"));
    EXPECT_FALSE(PossedeObjet("p_ler", "x_rol"));
    ASSERT_TRUE(iPort.Jusqua([&] { return I.etat_marchand1 == 8; }, 120));
    EXPECT_EQ(I.GameOver, 1);
    // \xe9 is the Latin-1 e acute, and the space after it ends the hex escape.
    EXPECT_EQ(FileDe(razadori).front(), "Ecras\xe9 1");
    EXPECT_EQ(FileDe(marchand1).front(), "Meurt 1");
}

} // namespace
