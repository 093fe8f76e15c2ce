/*
 * Runs the camp's per-frame code one step at a time and checks how the porter, the thrown stone
 * and the dice game move from state to state. Each test gets its own world from the fixture,
 * writes the global InterfaceMoteur fields that the step under test reads, runs frames, then reads
 * back the states, the entities and the message lines. Walks and flights do not end by themselves
 * here, so a test has to stop the walker or set the matching flag before the frame that should
 * react to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

// The camp with what its code looks at in every frame; the stone's flight
// and every walk are ended by hand, as the harness moves nobody.
const char* const kCamp = R"(
states start
trigger t_her_joueurs CMI -3250 -100 -50 -3150 0 50
trigger t_oriente_jeu_des CMI -3100 -100 -50 -3000 0 50
perso p_hex hex CMI 0 0 0
perso p_ppt ppt CMI 300 0 0
perso p_mpt mpt CMI 0 0 600
perso p_spt spt CMI 3000 0 3000
perso p_dea dea CMI -3000 0 0
perso p_det det CMI -3100 0 0
trigger t_pont01 CMI 5000 -100 5000 5100 0 5100
trigger t_pont02 CMI 5200 -100 5000 5300 0 5100
trigger t_zone_de_risque CMI 5400 -100 5000 5500 0 5100
trigger t_mer01 CMI -500 -100 -2000 500 0 -1500
trigger t_mer02 CMI 5600 -100 5000 5700 0 5100
trigger t_passé_a_coté CMI 5800 -100 5000 5900 0 5100
trigger t_jeu_des CMI -3300 -100 -200 -2900 0 200
trigger t_remparts01 CMI 1000 -300 -200 1200 0 200
trigger t_remparts02 CMI 6000 -100 5000 6100 0 5100
waypoint pp_08cmi 600 0 0
waypoint pp_01cmi 600 0 600
waypoint pp_11cmi 1100 0 300
link pp_08cmi pp_01cmi
link pp_01cmi pp_11cmi
objet x_cai01 o_cai CMI 0 0 0 inactive
objet x_mar_port01 o_mar CMI 600 0 0
objet x_mar_port02 o_mar CMI 600 0 0
objet x_mar_port03 o_mar CMI 600 0 0
objet x_mar_port04 o_mar CMI 600 0 0
)";

class Camp : public ::testing::Test {
protected:
    // iWorld is constructed before this body runs, so whatever building it does to the game state,
    // the first frame starts from mission 1, episode 1, sequence 1.
    Camp() : iWorld(kCamp)
    {
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 1;
        InterfaceMoteur.sequence = 1;
    }
    // Calls the episode's entry directly, without going through the mission's dispatch, n frames
    // in a row.
    void Frame(int n = 1) { iWorld.Scenario().Step(EntryMission1Episode1, n); }
    test::Scenario& Scenario() { return iWorld.Scenario(); }
    // Counts whole-line matches, each true comparison adding 1. Equality matters because "fin du
    // jeu" is also the start of "fin du jeu2", and the dice test counts the two apart.
    static int Lignes(test::Scenario& s, const std::string& texte)
    {
        int n = 0;
        for (const std::string& line : s.Messages().Lines())
            n += line == texte;
        return n;
    }
    mission1_test::World iWorld;
};

TEST_F(Camp, ThePorterWalksHisCircuitUntilTheLoadsRunOut)
{
    // The trace starts with the state before any frame, so four calls of pas give five values.
    std::vector<int32_t> trace{InterfaceMoteur.etat_porteur};
    const auto pas = [&] {
        Frame();
        trace.push_back(InterfaceMoteur.etat_porteur);
    };
    pas();  // off to the loads
    pas();  // still walking
    // The second 2 in the trace shows that he stays in the walking state until this stop; the next
    // frame then gives 3.
    StopPerso(porteur);
    pas();  // arrived: he picks the load up
    // Set by hand in place of the end of the pick-up; with it the state goes from 3 to 4 and the
    // load becomes the porter's child.
    InterfaceMoteur.bool_porteur = 1;
    pas();  // load taken, off to the canteen
    EXPECT_EQ(IsObjet(marchandise1_porteur)->entite_pere, porteur);
    EXPECT_EQ(trace, (std::vector<int32_t>{1, 2, 2, 3, 4}));

    // Each load put down moves him on to the next one; after the fourth he
    // leaves the camp once camera 3 is not shown.
    for (const char* suivante : {"x_mar_port02", "x_mar_port03", "x_mar_port04"}) {
        // State 5 with the flag raised is written directly, which skips the walk to the canteen.
        // The first load was taken above, so the first round expects x_mar_port02.
        InterfaceMoteur.etat_porteur = 5;
        InterfaceMoteur.bool_porteur = 1;
        Frame();
        EXPECT_EQ(InterfaceMoteur.etat_porteur, 1);
        EXPECT_EQ(InterfaceMoteur.marchandise_courante_porteur, suivante);
    }
    // The same two writes after the fourth load give 6 instead of 1, and one more frame makes him
    // inactive.
    InterfaceMoteur.etat_porteur = 5;
    InterfaceMoteur.bool_porteur = 1;
    Frame();
    EXPECT_EQ(InterfaceMoteur.etat_porteur, 6);
    Frame();
    EXPECT_FALSE(Scenario().Perso(porteur).IsActif());
}

TEST_F(Camp, AThrownStoneFliesThenHitsTheRampartAndSendsTheSoldier)
{
    // The stone must be in the bag first, or the check below that he no longer has it would hold
    // without any throw.
    AddObjetInventaire(razadori, cailloux1, "");
    InterfaceMoteur.cailloux_lancer = cailloux1;
    InterfaceMoteur.lancer_cailloux = 1;
    Frame();
    EXPECT_EQ(InterfaceMoteur.lancer_cailloux, 0);
    EXPECT_EQ(InterfaceMoteur.cailloux_vol, 1);
    EXPECT_FALSE(PossedeObjet(razadori, cailloux1));
    CObjet& caillou = Scenario().Objet(cailloux1);
    EXPECT_TRUE(caillou.IsActif());
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_FALSE(caillou.liste_action.empty());
    // The stone's last action is tied to bool_cailloux_touche, the flag that the sea test sets by
    // hand to end a flight.
    EXPECT_EQ(caillou.liste_action.back().bascule, mission1::Bascule(InterfaceMoteur.bool_cailloux_touche));

    // In the rampart's trigger, the soldier farther than 1500 from it.
    Place("t_remparts01", cailloux1);
    // The soldier stands at x 3000, z 3000; even the trigger's nearest corner, x 1200, z 200, is
    // about 3300 away, well over the 1500.
    Frame();
    EXPECT_TRUE(Scenario().Messages().HasLine("le cailloux x_cai01 touche le rempart"));
    EXPECT_EQ(InterfaceMoteur.cailloux_vol, 0);
    EXPECT_EQ(InterfaceMoteur.etat_soldat_plage, 1);
    EXPECT_FALSE(caillou.IsActif());
    EXPECT_EQ(Scenario().Perso(soldat_plage).GetEntitePoursuivie(), "pp_11cmi");
}

TEST_F(Camp, AStoneThatHitsNothingFallsIntoTheSea)
{
    // Builds the middle of a flight without a throw: the stone is named, placed, made active and
    // marked as flying. With the flag raised, one frame must end the flight and lower the flag
    // again.
    InterfaceMoteur.cailloux_lancer = cailloux1;
    Place("t_mer01", cailloux1);
    Active(cailloux1);
    InterfaceMoteur.bool_cailloux_touche = 1;
    InterfaceMoteur.cailloux_vol = 1;
    Frame();
    EXPECT_TRUE(Scenario().Messages().HasLine("le cailloux x_cai01 tombe dans l'eau"));
    EXPECT_EQ(InterfaceMoteur.cailloux_vol, 0);
    EXPECT_EQ(InterfaceMoteur.bool_cailloux_touche, 0);
    EXPECT_FALSE(Scenario().Objet(cailloux1).IsActif());
}

TEST_F(Camp, TheDiceGameIsWonTwiceThenTheHeroIsBeaten)
{
    Place("t_jeu_des", razadori);
    InterfaceMoteur.jeu_des = 1;
    Frame();
    EXPECT_EQ(InterfaceMoteur.jeu_des, 2);
    StopPerso(razadori);
    Frame();
    EXPECT_EQ(InterfaceMoteur.jeu_des, 3);
    // While the game lasts nothing is written again.
    Frame(5);
    EXPECT_EQ(Lignes(Scenario(), "fin du jeu"), 1);
    EXPECT_EQ(InterfaceMoteur.jeu_des, 3);

    std::vector<int32_t> trace;
    for (int partie = 0; partie < 3; ++partie) {
        // Both players' commands are emptied before each round, since the five frames above left
        // the game in state 3 and here a single frame has to end it.
        VidePersoObjetCommande(razadori);
        VidePersoObjetCommande(joueur_a);
        // A finished round leaves 0 in jeu_des, so the playing state is put back before the next
        // one.
        InterfaceMoteur.jeu_des = 3;
        Frame();
        trace.push_back(InterfaceMoteur.jeu_des);
        trace.push_back(InterfaceMoteur.victoire_des);
    }
    // Read in pairs of jeu_des and victoire_des: (0, 1) and (0, 2) are the two wins, and (10, 2)
    // is the third round, which adds no win.
    EXPECT_EQ(trace, (std::vector<int32_t>{0, 1, 0, 2, 10, 2}));
    EXPECT_EQ(Lignes(Scenario(), "fin du jeu2"), 3);
}

TEST_F(Camp, ThePlayersOnlyThrowWhenIdleAndTheHeroIsAway)
{
    // Gives one player a pending action. After 20 frames his list still holds just that one and
    // the other's is empty, so neither has thrown.
    mission1::File(joueur_a, "Lance", 1, false);
    Frame(20);
    EXPECT_EQ(Scenario().Perso(joueur_a).liste_action.size(), 1u);
    EXPECT_TRUE(Scenario().Perso(joueur_t).liste_action.empty());
    VidePersoObjetCommande(joueur_a);
    Frame(20);
    // The sum leaves open which of the two throws, but allows one queued action between them even
    // after 20 frames.
    EXPECT_EQ(Scenario().Perso(joueur_a).liste_action.size() + Scenario().Perso(joueur_t).liste_action.size(), 1u);
}

} // namespace
