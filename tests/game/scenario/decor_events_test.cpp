// The decor event functions on the harness: the ladder and the bridge of
// POR, the doors of QGN and PDC.
#include <gtest/gtest.h>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/scenario/decor_events.h"
#include "game/scenario/script_entity_queries.h"
#include "game/state/interface_moteur.h"
#include "tests/support/scenario_harness.h"

namespace {

using CIM = CInterfaceMoteur;

TEST(DecorEvents, TheLadderAndTheBridgeOfPOR)
{
    test::Scenario world(R"(
decor POR
trigger t_bas_echelle POR -50 -100 -50 50 10 50
trigger t_haut_echelle POR 950 -100 -50 1050 10 50
trigger t_por_pont01 POR -50 -100 -550 50 10 -450
trigger t_por_pont02 POR -50 -100 -1550 50 10 -1450
trigger t_pont03 POR -50 -100 -550 50 10 -450
perso p_hex hex POR 0 0 0
)");
    world.HoldCommande(CIM::action, 1);
    world.HoldCommande(CIM::action, 3);
    std::vector<bool> enHaut;
    world.Step(
        [&](CInterfaceMoteur* interf) {
            EvenementPOR(interf);
            enHaut.push_back(DansTrigger("t_haut_echelle", "p_hex"));
        },
        4);
    EXPECT_EQ(enHaut, (std::vector<bool>{false, true, true, false}));

    // Onto the bridge: wooden steps, said once; the third soldier's cue.
    CPerso& hex = world.Perso("p_hex");
    hex.GetMapPasBruitages()["pas"] = "passable";
    Vezaziz::C3DFrame pont;
    pont.Translation(Vezaziz::C3DFrame::World(), Vezaziz::CT3DVector<float>(0.0f, 0.0f, -500.0f));
    hex.Place(pont);
    world.Messages().ClearLines();
    world.Step(EvenementPOR, 2);
    EXPECT_EQ(hex.GetMapPasBruitages().at("pas"), "pasbois");
    EXPECT_EQ(InterfaceMoteur.bruitpasrazadori, 1);
    EXPECT_EQ(InterfaceMoteur.etat_lestrygon3_pont, 10);
    int dits = 0;
    for (const std::string& line : world.Messages().Lines())
        dits += line == "sur le pont" ? 1 : 0;
    EXPECT_EQ(dits, 1);

    // Off it the usual steps come back.
    hex.Place(Vezaziz::C3DFrame());
    world.Step(EvenementPOR);
    EXPECT_EQ(hex.GetMapPasBruitages().count("pas"), 0u);
    EXPECT_EQ(InterfaceMoteur.bruitpasrazadori, 0);
}

// Before the town has been loaded its bridge's trigger "t_pont03" does not
// exist: the port's bridge still sounds of wood, and no error stops the game.
TEST(DecorEvents, ThePortBridgeBeforeTheTownIsLoaded)
{
    test::Scenario world(R"(
decor POR
trigger t_por_pont01 POR -50 -100 -550 50 10 -450
trigger t_por_pont02 POR -50 -100 -1550 50 10 -1450
perso p_hex hex POR 0 0 -500
)");
    world.Step(EvenementPOR, 2);
    EXPECT_EQ(InterfaceMoteur.bruitpasrazadori, 1);
    EXPECT_EQ(InterfaceMoteur.etat_lestrygon3_pont, 0);
}

// The door of PDC opens for a hero past step 30 of the story, and its other
// side in CM2 is shown closed.
TEST(DecorEvents, ThePDCDoorWaitsForTheStory)
{
    for (const int etat : {30, 31}) {
        test::Scenario world(R"(
decor PDC CM2
states closed
perso p_hex hex PDC 0 0 0
objet x_poppdc porte PDC 0 0 100
objet x_popcm2 porte CM2 0 0 100
)");
        InterfaceMoteur.etat_hero = etat;
        world.HoldCommande(CIM::action, 0);
        world.Step(EvenementPDC);
        EXPECT_EQ(PossedePersoObjetCommande("x_poppdc", "Action"), etat > 30) << etat;
        EXPECT_EQ(GetObjetAnim("x_popcm2") == "closed", etat > 30) << etat;
    }
}

} // namespace
