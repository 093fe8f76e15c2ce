/*
 * Checks two stretches of sequence 6, the escape from the prison: cutting the handcuffs, and
 * leaving by the gate into episode 2. Both tests put the story at a chosen state, step the
 * episode's entry function and finish the characters' commands by hand, because the states move on
 * only when those commands are over. The world's object and trigger positions decide who is
 * already in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

// Leaves evenement and the character states alone; a test sets those it needs itself.
void Position(uint8_t sequence)
{
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 1;
    InterfaceMoteur.sequence = sequence;
}

TEST(Mission1Sequence6, TheWayOutEndsTheEpisodeIntoEpisode2)
{
    mission1_test::World world("perso p_hex hex CM2 0 0 0\nperso p_kop kop CM2 100 0 0\n"
                               "perso p_gne gne CM2 0 0 3000\nobjet x_pnecm2 o_pne CM2 0 0 3200\n"
                               "trigger t_fin_de_lepisode CM2 -100 -100 3300 100 0 3500\n",
                               "CM2 PDC QGN");
    Position(6);
    InterfaceMoteur.razadori_deguise = 2;
    InterfaceMoteur.etat_kopeas = 13;
    world.Scenario().Step(EntryMission1Episode1);
    EXPECT_EQ(InterfaceMoteur.etat_kopeas, 14);
    EXPECT_TRUE(PossedePersoObjetCommande("x_pnecm2", "Action"));
    world.Scenario().Step(EntryMission1Episode1);
    EXPECT_EQ(InterfaceMoteur.etat_kopeas, 14);
    // The step before left the state at 14 because Koppeas still had a command. With it emptied,
    // the next step closes the episode.
    VidePersoObjetCommande(koppeas);
    world.Scenario().Step(EntryMission1Episode1);
    EXPECT_EQ(InterfaceMoteur.mission, 1);
    EXPECT_EQ(InterfaceMoteur.episode, 2);
    EXPECT_EQ(InterfaceMoteur.sequence, 0);
    EXPECT_EQ(InterfaceMoteur.evenement, 0);
    EXPECT_EQ(InterfaceMoteur.missionComplete, 11);
    // Episode 2 takes over: sequence 6 of episode 1 is not run again.
    world.Scenario().Step(EntryMission1);
    // EntryMission1 chooses by episode, where EntryMission1Episode1 would run sequence 6 whatever
    // the episode number says.
    EXPECT_EQ(InterfaceMoteur.etat_kopeas, 15);
}

TEST(Mission1Sequence6, TheHandcuffsAreCutAndKoppeasIsFreed)
{
    // The hero at the origin is inside t_her_seau and on the edge of t_crochet, whose box also
    // reaches Koppeas at x 300. The way out, t_pdccm201, starts at x 900, clear of both.
    mission1_test::World world("perso p_hex hex PDC 0 0 0\nperso p_kop kop PDC 300 0 0\n"
                               "objet x_men x_men PDC 0 0 0\nobjet x_mek x_mek PDC 300 0 0\n"
                               "trigger t_her_seau PDC -50 -100 -50 50 0 50\n"
                               "trigger t_pdccm201 PDC 900 -100 -50 1000 0 50\n"
                               "trigger t_crochet PDC -50 -100 500 50 0 600\n"
                               "waypoint pp_04pdc 0 0 300\n",
                               "PDC CM2");
    Position(6);
    InterfaceMoteur.porte_sac = 1;
    // The handcuffs go into the inventory first and then into the hand, as the cutting starts from
    // a hero who holds them.
    AddObjetInventaire(razadori, "x_men", "");
    MetEnMain(razadori, "x_men", "");
    InterfaceMoteur.etat_hero = 11;
    std::vector<int32_t> trace;
    const auto pas = [&] {
        world.Scenario().Step(EntryMission1Episode1);
        trace.push_back(InterfaceMoteur.etat_hero);
    };
    pas();
    EXPECT_EQ(InterfaceMoteur.porte_sac, 0);
    EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Coupe menottes"));
    StopPerso(razadori);
    pas();
    EXPECT_TRUE(PossedePersoObjetCommande(koppeas, "Se lever"));
    VidePersoObjetCommande(koppeas);
    pas();
    EXPECT_EQ(world.Scenario().Perso(koppeas).GetEntitePoursuivie(), "t_her_seau");
    // One state per step from 11: cutting gives 12, its end makes Koppeas stand up at 13, and the
    // end of that sends him to t_her_seau at 14.
    EXPECT_EQ(trace, (std::vector<int32_t>{12, 13, 14}));
}

} // namespace
