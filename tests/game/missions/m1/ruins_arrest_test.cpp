/*
 * Steps episode 1's entry function frame by frame through the murder in the ruins and the arrest
 * in the headquarters, checking the state numbers it leaves behind. Each test builds a small
 * world, sets the story variables directly to the point it wants and then steps. Where the story
 * waits for a walk or an animation, the test ends it by hand, so that the following step can move
 * the state on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/missions/m1/mission1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

// The hero starts at the origin, outside both trigger boxes: t_assome spans -900 to -800 in x and
// z, so he is in it only once the test places him there. Of the two linked waypoints, pp_13ale is
// the nearer to t_meurtre_mikis.
const char* const kRuines = R"(
states mort2
perso p_hex hex ALE 0 0 0
perso p_mik mik ALE 0 0 200
perso p_nat nat QGN 0 0 0
perso p_spt spt QGN 0 0 3000
trigger t_meurtre_mikis ALE 800 -100 800 900 0 900
trigger t_assome ALE -900 -100 -900 -800 0 -800
waypoint pp_11ale 0 0 600
waypoint pp_13ale 600 0 600
link pp_11ale pp_13ale
)";

TEST(Mission1Ruins, MikisWalksOffAndIsFoundDead)
{
    mission1_test::World world(kRuines, "ALE QGN CM3");
    test::Scenario& scenario = world.Scenario();
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 1;
    InterfaceMoteur.sequence = 3;
    InterfaceMoteur.etat_mikis = 1;
    std::vector<int32_t> trace;
    const auto pas = [&] {
        scenario.Step(EntryMission1Episode1);
        trace.push_back(InterfaceMoteur.etat_mikis);
    };
    pas();  // he walks off
    EXPECT_TRUE(PossedePersoObjetCommande(mikis));
    pas();  // still walking
    // While Mikis still has this command etat_mikis stays at 2, so it is emptied by hand.
    VidePersoObjetCommande(mikis);
    pas();  // the second talk
    pas();  // off to the place of the murder
    EXPECT_EQ(scenario.Perso(mikis).GetEntitePoursuivie(), "pp_13ale");
    StopPerso(mikis);
    pas();  // found dead
    pas();  // the hero has not come to the ambush yet
    Place("t_assome", razadori);
    pas();
    // From a start of 1, the second 2 is the wait for his command to end and the second 5 the wait
    // for the hero to reach t_assome.
    EXPECT_EQ(trace, (std::vector<int32_t>{2, 2, 3, 4, 5, 5, 6}));
    EXPECT_EQ(scenario.Perso(mikis).GetCurrentAnim(), "mort2");
}

TEST(Mission1Ruins, TheCampMusicPlaysOnceInCM3)
{
    mission1_test::World world(kRuines, "CM3 ALE QGN");
    InterfaceMoteur.sequence = 3;
    InterfaceMoteur.etat_nathos = 15;
    world.Scenario().Step(EntryMission1Episode1, 3);
    EXPECT_EQ(InterfaceMoteur.etat_nathos, 16);
    // The test never sets etat_mikis, so 0 shows that the murder's states did not start in CM3.
    EXPECT_EQ(InterfaceMoteur.etat_mikis, 0);
}

TEST(Mission1Arrest, NathosSearchesTheHero)
{
    mission1_test::World world("perso p_hex hex QGN 0 0 0\nperso p_nat nat QGN 0 0 300\n"
                               "perso p_spt spt QGN 0 0 3000\nperso p_acn acn QGN 0 0 -3000\n"
                               "objet x_tri x_tri QGN 0 0 0\n",
                               "QGN");
    InterfaceMoteur.mission = 1;
    InterfaceMoteur.episode = 1;
    InterfaceMoteur.sequence = 5;
    test::Scenario& scenario = world.Scenario();
    scenario.Step(EntryMission1Episode1);
    EXPECT_EQ(InterfaceMoteur.etat_soldat_plage, 1);
    EXPECT_EQ(scenario.Perso(razadori).GetEntitePoursuivie(), nathos);
    StopPerso(razadori);
    scenario.Step(EntryMission1Episode1);
    EXPECT_EQ(InterfaceMoteur.etat_soldat_plage, 2);
    scenario.Step(EntryMission1Episode1);
    EXPECT_EQ(InterfaceMoteur.etat_soldat_plage, 3);
    EXPECT_TRUE(PossedePersoObjetCommande(nathos, "Fouille"));
}

} // namespace
