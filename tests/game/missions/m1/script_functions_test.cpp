/*
 * Calls the mission's script functions directly, or inside a one-frame lambda, without the
 * episode's entry function, so each rule is checked apart from the story's sequences. The plain
 * tests set a variable or fill the inventory, call one function and read back its result. The
 * Koppeas fixture shares one CM2 world for his follow behaviour, which is read from the target and
 * the movement command he is left with.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

TEST(Mission1Scripts, ThePorterWalksTheFourLoadsOnce)
{
    mission1_test::World world;
    ASSERT_EQ(InterfaceMoteur.marchandise_courante_porteur, "x_mar_port01");
    // Each row is one call: what it returns and the load that is current afterwards. The fourth
    // and fifth calls return false and leave x_mar_port04, so the walk neither wraps round nor
    // runs past the last load.
    const struct {
        bool result;
        const char* after;
    } steps[] = {{true, "x_mar_port02"}, {true, "x_mar_port03"}, {true, "x_mar_port04"},
                 {false, "x_mar_port04"}, {false, "x_mar_port04"}};
    for (const auto& step : steps) {
        EXPECT_EQ(UpdateMarchandiseCourantePorteur(), step.result);
        EXPECT_EQ(InterfaceMoteur.marchandise_courante_porteur, step.after);
    }
    // An empty name counts as no load yet: the call succeeds and starts again at the first one.
    InterfaceMoteur.marchandise_courante_porteur.clear();
    EXPECT_TRUE(UpdateMarchandiseCourantePorteur());
    EXPECT_EQ(InterfaceMoteur.marchandise_courante_porteur, "x_mar_port01");
}

TEST(Mission1Scripts, TheBlacksmithSpeaksOfMikisByWhatTheHeroHasSeen)
{
    // The values sit on both sides of the two limits: 5 brings neither line, 6 and 10 the "not
    // seen" line, 11 the "seen" line. The loop variable hides the entity name mikis inside this
    // test.
    for (const int32_t mikis : {5, 6, 10, 11}) {
        SCOPED_TRACE(mikis);
        mission1_test::World world;
        InterfaceMoteur.etat_mikis = mikis;
        SujetForgeron();
        const auto& messages = world.Scenario().Messages();
        EXPECT_EQ(messages.HasLine("razadori n'a pas vu mikis mort"), mikis >= 6 && mikis <= 10);
        EXPECT_EQ(messages.HasLine("razadori a vu mikis mort"), mikis >= 11);
    }
}

TEST(Mission1Scripts, TheHeroLosesEveryGemAndThePurse)
{
    mission1_test::World world("perso p_hex hex CMI 0 0 0\n"
                               "objet x_ppr01 x_ppr CMI 0 0 0\nobjet x_ppr02 x_ppr CMI 0 0 0\n"
                               "objet x_ppr03 x_ppr CMI 0 0 0\nobjet x_bdm x_bdm CMI 0 0 0\n"
                               "objet x_sce x_sce CMI 0 0 0\n");
    for (const char* objet : {"x_ppr01", "x_ppr02", "x_ppr03", "x_bdm", "x_sce"})
        AddObjetInventaire(razadori, objet, "");
    EXPECT_TRUE(SuprimmeArgentRazadori());
    // The three x_ppr gems and x_bdm are gone while x_sce stays, so the second call finds nothing
    // to remove and returns false.
    EXPECT_EQ(mission1_test::Inventaire(razadori), std::vector<std::string>{"x_sce"});
    EXPECT_FALSE(SuprimmeArgentRazadori());
}

// The hero at x 0 and Koppeas at x 100 start close together and outside both trigger boxes, so
// neither trigger affects the choice of pace.
class Koppeas : public ::testing::Test {
protected:
    Koppeas()
        : iWorld("perso p_hex hex CM2 0 0 0\nperso p_kop kop CM2 100 0 0\n"
                 "trigger t_zone_sans_pp CM2 -2000 -100 -2000 -1000 0 -1000\n"
                 "trigger t_cm2pdc01 CM2 5000 -100 5000 5100 0 5100\n"
                 "waypoint pp_07cm2 0 0 500\nwaypoint pp_27cm2 0 0 -500\nlink pp_07cm2 pp_27cm2\n",
                 "CM2")
    {
    }
    CPerso& Kop() { return iWorld.Scenario().Perso(koppeas); }
    mission1_test::World iWorld;
};

TEST_F(Koppeas, OutsideState11NothingChanges)
{
    // A command set beforehand shows whether Ia_Koppeas writes at all: in state 10 it must still
    // be there afterwards.
    Kop().SetCommandeDeplacement("Sauter");
    InterfaceMoteur.etat_kopeas = 10;
    iWorld.Scenario().Step([](CIM*) { Ia_Koppeas(); });
    EXPECT_EQ(Kop().GetCommandeDeplacement(), "Sauter");
    EXPECT_TRUE(Kop().GetEntitePoursuivie().empty());
}

TEST_F(Koppeas, HeFollowsTheHeroAtTheHerosPace)
{
    InterfaceMoteur.etat_kopeas = 11;
    iWorld.Scenario().Step([](CIM*) { Ia_Koppeas(); });
    EXPECT_EQ(Kop().GetEntitePoursuivie(), razadori);
    // Close to the hero he walks; a run press makes him run for that frame.
    EXPECT_EQ(Kop().GetCommandeDeplacement(), "Marcher");
    // The press is given for the harness's current frame, so it has to come before the Step that
    // reads it.
    iWorld.Scenario().HoldCommande(CIM::courire, iWorld.Scenario().Frame());
    iWorld.Scenario().Step([](CIM*) { Ia_Koppeas(); });
    EXPECT_EQ(Kop().GetCommandeDeplacement(), "Courir");
}

} // namespace
