/*
 * Steps the range function fonctionPlages_M1E1S3_M1E1S5 over small described worlds and checks
 * what it leaves behind. The tests set state through the global InterfaceMoteur or by placing a
 * character, run one or more frames, then read back the state fields, the message lines and the
 * queued commands. Because those fields are global, the fixture writes mission, episode and
 * sequence again for each test. The gate test at the end builds a world of its own and sets its
 * sequence itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"
#include "tests/game/missions/m1/mission1_world.h"

namespace {

using CIM = CInterfaceMoteur;

// The trigger boxes are 100 wide with gaps of at least 100 along x, for instance 7400 to 7500 for
// the dogs and 7600 to 7700 for the thief, so a hero placed in one stands in no other. At the
// origin he starts outside them all.
const char* const kMarche = R"(
perso p_hex hex ALE 0 0 0
perso p_sfc sfc ALE 3000 0 0
perso p_pra pra ALE 0 0 3000
perso p_for for ALE -3000 0 0
perso p_vra vra ALE 0 0 -3000
perso p_mik mik ALE 3000 0 3000
perso p_che che ALE 100 0 100
perso p_ch2 che ALE 200 0 100
perso p_ch3 che ALE 300 0 100
perso p_ch4 che ALE 400 0 100
perso p_ch5 che ALE 500 0 100
trigger t_sanctuaire01 ALE 5000 -100 5000 5100 0 5100
trigger t_sanctuaire02 ALE 5200 -100 5000 5300 0 5100
trigger t_ruines01 ALE 5400 -100 5000 5500 0 5100
trigger t_son01 ALE 6000 -100 5000 6100 0 5100
trigger t_son02 ALE 6200 -100 5000 6300 0 5100
trigger t_son03 ALE 6400 -100 5000 6500 0 5100
trigger t_son04 ALE 6600 -100 5000 6700 0 5100
trigger t_son05 ALE 6800 -100 5000 6900 0 5100
trigger t_son06 ALE 7000 -100 5000 7100 0 5100
trigger t_noyade ALE 7200 -100 5000 7300 0 5100
trigger t_zone_chiens ALE 7400 -100 5000 7500 0 5100
trigger t_zone_voleur ALE 7600 -100 5000 7700 0 5100
trigger t_zone_for ALE 7800 -100 5000 7900 0 5100
waypoint pp_02ale 5000 0 -5000
waypoint pp_03ale 5000 0 -4000
trigger t_retour_razadori ALE 8000 -100 5000 8100 0 5100
link pp_02ale pp_03ale
)";

class Market : public ::testing::Test {
protected:
    // The world is built before the body runs, so the sequence and StopIa apply to a hero who
    // already exists and override what the set-up left.
    Market() : iWorld(kMarche, "ALE CM3")
    {
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 1;
        InterfaceMoteur.sequence = 3;
        StopIa(razadori);
    }
    void Frame(int n = 1)
    {
        iWorld.Scenario().Step([](CIM* Interf) { fonctionPlages_M1E1S3_M1E1S5(Interf); }, n);
    }
    // Counts the message lines that begin with debut; rfind from position 0 can match nowhere
    // else.
    int Lignes(const std::string& debut)
    {
        int n = 0;
        for (const std::string& line : iWorld.Scenario().Messages().Lines())
            n += line.rfind(debut, 0) == 0;
        return n;
    }
    mission1_test::World iWorld;
};

TEST_F(Market, AfterAChaseTheHeroIsGivenBackAndTheChasesAreCounted)
{
    // The fixture switched the AI off, so it is turned on here for the last check to prove that
    // the frame released the hero.
    RunIa(razadori);
    InterfaceMoteur.poursuite_chiens = 2;
    // Starting from 1, a result of 2 shows that the count is added to, not merely set.
    InterfaceMoteur.tentative_chiens = 1;
    Frame();
    EXPECT_TRUE(iWorld.Scenario().Messages().HasLine(" On rend la main a razadori"));
    EXPECT_EQ(InterfaceMoteur.poursuite_chiens, 0);
    EXPECT_EQ(InterfaceMoteur.tentative_chiens, 2);
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(Market, EnteringTheDogsZoneStartsAChase)
{
    Place("t_zone_chiens", razadori);
    Frame();
    EXPECT_EQ(InterfaceMoteur.poursuite_chiens, 1);
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(iWorld.Scenario().Perso(razadori).GetEntitePoursuivie(), "t_retour_razadori");
}

TEST_F(Market, TheFrightenedProstituteRunsOffAndHerDistanceIsSaidOnce)
{
    InterfaceMoteur.etat_prostituee = 5;
    // Six frames rather than one, so that a line repeated every frame would raise the count above
    // 1.
    Frame(6);
    EXPECT_EQ(InterfaceMoteur.etat_prostituee, 6);
    EXPECT_EQ(Lignes("distance pute pp02: "), 1);
    Place("pp_02ale", prostituee);
    Frame();
    EXPECT_EQ(InterfaceMoteur.etat_prostituee, 7);
    EXPECT_FALSE(IsActive(prostituee));
}

TEST_F(Market, TheHeroDrownsOnceAndTheGameEndsWithIt)
{
    Place("t_noyade", razadori);
    // The extra frames keep him in the water, where a second drowning would log its line again.
    Frame(3);
    EXPECT_EQ(InterfaceMoteur.etat_hero, 666);
    EXPECT_EQ(Lignes("noyade"), 1);
    EXPECT_TRUE(PossedePersoObjetCommande(razadori, "Noyer"));
}

TEST_F(Market, TheThiefsRiposteEndsTheGameAtOnce)
{
    InterfaceMoteur.bool_riposte_voleur = 1;
    Frame();
    EXPECT_EQ(InterfaceMoteur.GameOver, 1);
    // The flag is consumed along with the ending.
    EXPECT_EQ(InterfaceMoteur.bool_riposte_voleur, 0);
    EXPECT_TRUE(iWorld.Scenario().Messages().HasLine(mission1::kLigneGameOver));
}

TEST(MarketGate, TheGuardOpensTheGateAfterThePass)
{
    mission1_test::World world("perso p_hex hex CM3 0 0 0\nperso p_gne gne CM3 0 0 300\n"
                               "objet x_pnecm3 o_pne CM3 0 0 600\nobjet x_pnecmi o_pne CM3 0 0 900\n"
                               "objet x_pnecm2 o_pne CM3 0 0 900\nobjet x_pneale o_pne2 CM3 0 0 900\n"
                               "objet x_pqgcm3 o_pqg2 CM3 300 0 600\n",
                               "CM3 ALE");
    InterfaceMoteur.sequence = 3;
    InterfaceMoteur.etat_garde_ne = 11;
    std::vector<int32_t> trace;
    for (int i = 0; i < 4; ++i) {
        // The guard's queue is emptied before the second frame, so the move from 12 to 13 happens
        // with none of his earlier commands pending.
        if (i == 1)
            VidePersoObjetCommande(garde_ne);
        world.Scenario().Step([](CIM* Interf) { fonctionPlages_M1E1S3_M1E1S5(Interf); });
        trace.push_back(InterfaceMoteur.etat_garde_ne);
    }
    // The last frame repeats 14: the sequence has come to rest.
    EXPECT_EQ(trace, (std::vector<int32_t>{12, 13, 14, 14}));
    EXPECT_TRUE(PossedePersoObjetCommande("x_pnecm3", "Action"));
    EXPECT_EQ(world.Scenario().Objet("x_pnecmi").GetCurrentAnim(), "closed");
}

} // namespace
