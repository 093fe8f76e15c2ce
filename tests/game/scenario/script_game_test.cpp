// The game-wide functions: the hero's death and the end of the game, the
// talking test, money in the bag, new gems.
#include <gtest/gtest.h>

#include <cmath>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "tests/support/scenario_harness.h"

namespace {

using CIM = CInterfaceMoteur;
using V3 = Vezaziz::CT3DVector<float>;

void Met(CPerso& perso, const V3& at)
{
    Vezaziz::C3DFrame frame;
    frame.Translation(Vezaziz::C3DFrame::World(), at);
    perso.Place(frame);
}

// The death waits for the dialogue on screen, then 3 s of game time, then
// ends the game; GameOver stays set.
TEST(HeroDeath, WaitsForTheDialogueThenThreeSecondsThenEndsTheGame)
{
    test::Scenario world("decor PAG\nperso p_hex hex PAG 0 0 0\n");
    InterfaceMoteur.time_game.Start();
    InterfaceMoteur.nomCinematiqueGameOver = "no_cine";
    InterfaceMoteur.GameOver = 1;
    InterfaceMoteur.etat_hero = 7;
    InterfaceMoteur.Mode(CIM::kModeJeu | CIM::kModeDialogue);
    const auto pass = [](CInterfaceMoteur* interf) { EXPECT_TRUE(fonctionPlages_M1E1S1_M4E5S10(interf)); };
    world.Step(pass, 30);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 7) << "the dialogue plays";

    InterfaceMoteur.Mode(CIM::kModeJeu);
    world.Step(pass);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 100);
    world.Step(pass, 179);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 100) << "not yet 3 s";
    EXPECT_FALSE(Interface3D_IsStartRequested());
    world.Step(pass, 2);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 101);
    EXPECT_TRUE(InterfaceMoteur.nomCinematiqueGameOver.empty());
    EXPECT_TRUE(Interface3D_IsStartRequested()) << "back to the menu";
    EXPECT_EQ(InterfaceMoteur.Mode(), CIM::kModeMenu) << "the game cannot be resumed";
    EXPECT_EQ(InterfaceMoteur.GameOver, 1);
    world.Step(pass, 300);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 101) << "handled once";
    EXPECT_EQ(InterfaceMoteur.GameOver, 1);
}

TEST(HeroDeath, NothingWhileTheHeroLives)
{
    test::Scenario world("decor PAG\nperso p_hex hex PAG 0 0 0\n");
    InterfaceMoteur.etat_hero = 7;
    world.Step([](CInterfaceMoteur* interf) { fonctionPlages_M1E1S1_M4E5S10(interf); }, 400);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 7);
    EXPECT_FALSE(Interface3D_IsStartRequested());
}

// Two characters of size 40 talk up to 279 apart, within 110 degrees (of
// 180 / 3.14 each) of the first one's facing.
TEST(Parler, ByDistanceAndFacing)
{
    test::Scenario world("decor PAG\nperso p_a hex PAG 0 0 0 radius 40\nperso p_b hex PAG 0 0 -279 radius 40\n"
                         "perso p_c hex PAG 0 0 100 radius 40 inactive\n");
    EXPECT_TRUE(Parler("p_a", "p_b"));
    Met(world.Perso("p_b"), V3(0.0f, 0.0f, -280.0f));
    EXPECT_FALSE(Parler("p_a", "p_b"));
    for (const auto& [degres, parle] : {std::pair{100.0f, true}, std::pair{111.0f, false}}) {
        const float a = degres * 3.14159265f / 180.0f;
        Met(world.Perso("p_b"), V3(200.0f * std::sin(a), 0.0f, -200.0f * std::cos(a)));
        EXPECT_EQ(Parler("p_a", "p_b"), parle) << degres;
    }
    EXPECT_FALSE(Parler("p_a", "p_c")) << "inactive";
    EXPECT_FALSE(Parler("p_a", "p_nul"));
}

TEST(Money, ByTheFirstFiveCharactersOfTheName)
{
    test::Scenario world("decor PAG\nperso p_hex hex PAG 0 0 0\nobjet x_ppr1 o_ppr PAG 0 0 0\n"
                         "objet x_ppr2 o_ppr PAG 0 0 0\nobjet x_bdm1 o_bdm PAG 0 0 0\n");
    for (const char* objet : {"x_bdm1", "x_ppr1", "x_ppr2"})
        AddObjetInventaire("p_hex", objet, "");
    // The first gem in the bag's order.
    const auto& sac = world.Perso("p_hex").GetInventaire();
    ASSERT_EQ(sac.size(), 3u);
    const std::string premiere = std::string(sac[0]->GetName()) != "x_bdm1" ? sac[0]->GetName() : sac[1]->GetName();
    EXPECT_EQ(PossedeTypeObjet("p_hex", "x_ppr"), premiere);
    EXPECT_EQ(PossedeTypeObjet("p_hex", "x_pp"), "");
    EXPECT_EQ(NombrePossedeTypeObjet("p_hex", "x_ppr"), 2);
    EXPECT_EQ(NombrePossedeTypeObjet("p_hex", "x_pp"), 0);
    EXPECT_EQ(NombrePossedeTypeObjet("p_nul", "x_ppr"), 0);
}

// The counter is the game's, saved with it: the first new gem of a game is
// x_ppr2, and the next name follows the counter, loaded or not.
TEST(GenerePierrePrecieuse, NamesFollowTheGamesCounter)
{
    test::Scenario world("decor PAG\n");
    EXPECT_EQ(GenerePierrePrecieuse(), "x_ppr2");
    EXPECT_EQ(GenerePierrePrecieuse(), "x_ppr3");
    EXPECT_NE(liste_objet->GetObjetName("x_ppr3"), nullptr);
    InterfaceMoteur.noPierrePrecieuse = 40;  // as a saved game sets it
    EXPECT_EQ(GenerePierrePrecieuse(), "x_ppr41");
}

} // namespace
