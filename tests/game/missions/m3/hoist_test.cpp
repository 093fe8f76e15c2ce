// The hoist from the port to the Lestrygons' town: Boros' walk with the
// hero among the slaves (etat_boros 1 to 7), the hero boarding alone while
// the slaves are aboard, and the two arrivals in the town (steps 9 and 10
// of the arrival at the port).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/entities/script_orientation.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/mission3.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "tests/game/missions/m3/hoist_world.h"

namespace {

using namespace hoist_test;
using mission3::port::Temps;
using Strings = std::vector<std::string>;

const std::string* const kPorteurs[] = {&esclave4_port, &esclave5_port, &esclave6_port};

class Hoist : public ::testing::Test {
protected:
    Hoist() { iPort.EnExploration(); }

    void Pas(int n = 1) { iPort.Pas(n); }
    // The hero steps onto the hoist.
    static void SurLePalan() { Port::Mets(razadori, 3000.0f, -1000.0f); }

    Palan iPalan;
    Port& iPort = iPalan.Monde();
    CIM& I = InterfaceMoteur;
};

TEST_F(Hoist, BorosLeadsTheHeroAmongTheSlavesOntoTheHoist)
{
    Active(boros);
    Place("t_bor", boros);
    I.etat_boros = 1;
    // The slaves' timer was running with the hoist loaded.
    I.etat_esclaves = 3;
    I.deplacement_esclaves = 5;

    // 1: a fade to black, on camera 3.
    Pas();
    EXPECT_EQ(I.etat_boros, 2);
    EXPECT_EQ(GetNumCamera(), 3);
    Pas(3);
    EXPECT_EQ(I.etat_boros, 2) << "the fade runs";

    // 2: disguised, the hero waits by the hoist's slaves; Boros walks.
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.etat_boros, 3);
    EXPECT_STREQ(IsPerso(razadori)->GetTypeName(), "hee");
    EXPECT_TRUE(Inventaire(razadori).empty());
    EXPECT_EQ(GetObjetAnim("x_mc1"), "bas");
    EXPECT_EQ(Destination(boros), "t_bor_mc1_arrivee");
    for (const std::string* p : kPorteurs) {
        EXPECT_TRUE(IsActive(*p)) << *p;
        EXPECT_EQ(IsPerso(*p)->entite_pere, "x_mc1") << *p;
    }
    EXPECT_EQ(I.etat_esclaves, 0) << "the slaves' machine is reset";
    EXPECT_EQ(I.deplacement_esclaves, 0);
    EXPECT_GT(I.time_esclaves, Temps(&I) - 0.1f);

    // 3: the hero follows once Boros sets off.
    GoPersoObjetEtat(boros, "pause", false);
    Pas(2);
    EXPECT_EQ(I.etat_boros, 3);
    GoPersoObjetEtat(boros, "pause - d\xe9" "but marche pied gauche", false);
    Pas();
    EXPECT_EQ(I.etat_boros, 4);
    EXPECT_EQ(Destination(razadori), boros);

    // 4: Boros near his place by the hoist, the hero goes onto it.
    Port::Mets(boros, 2800.0f, -1000.0f + 650.0f);
    Pas();
    EXPECT_EQ(I.etat_boros, 4);
    Port::Mets(boros, 2800.0f, -1000.0f + 550.0f);
    Pas();
    EXPECT_EQ(I.etat_boros, 5);
    EXPECT_EQ(Destination(razadori), "x_mc1");
    EXPECT_EQ(I.razadori_monte, 3);

    // 5: on the hoist, it goes up with him.
    Pas();
    EXPECT_EQ(I.etat_boros, 5);
    SurLePalan();
    Pas();
    EXPECT_EQ(I.etat_boros, 6);
    EXPECT_FALSE(IsEnDeplacement(razadori));
    EXPECT_EQ(IsPerso(razadori)->entite_pere, "x_mc1");
    EXPECT_EQ(Actions(razadori), Strings{"Defaut 1"});
    EXPECT_NE(GetObjetAnim("x_mc1"), "bas");

    // 6: his pause over, a fade to white.
    Pas();
    EXPECT_EQ(I.etat_boros, 6);
    VidePersoObjetCommande(razadori);
    Pas();
    EXPECT_EQ(I.etat_boros, 7);

    // 7: in the town, hidden; the rest of the port's frame does not run.
    Pas();
    EXPECT_EQ(I.etat_boros, 7) << "the fade runs";
    Port::FinDesFondus();
    I.etat_esclaves = 3;
    I.deplacement_esclaves = 0;
    I.time_esclaves = Temps(&I) - 100.0f;
    Pas();
    EXPECT_EQ(I.decors, "LES");
    EXPECT_EQ(I.accueil, 9);
    EXPECT_EQ(I.etat_boros, 0);
    EXPECT_EQ(I.deplacement_esclaves, 0) << "the slaves' timer did not run after the hoist's arrival";
    EXPECT_EQ(IsPerso(razadori)->entite_pere, "");
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_LT(Distance(razadori, "t_cache_her"), 1.0f);
    EXPECT_LT(Distance(lestrygon1_pont, "t_acceuil_les1"), 1.0f);
    EXPECT_LT(Distance(lestrygon2_pont, "t_acceuil_les2"), 1.0f);
    for (const std::string* p : kPorteurs)
        EXPECT_EQ(IsPerso(*p)->entite_pere, "") << *p;
    EXPECT_EQ(name_entite_tracker, razadori);
}

TEST_F(Hoist, OnlyALoadedHoistTakesTheHeroAlone)
{
    SurLePalan();
    for (int phase = 0; phase <= 5; ++phase) {
        I.razadori_monte = 0;
        I.etat_esclaves = 3;
        I.deplacement_esclaves = phase;
        iPort.Scenario().Step(mission3::MonteeSeul);
        EXPECT_EQ(I.razadori_monte, phase == 5 ? 1 : 0) << phase;
    }
    EXPECT_EQ(IsPerso(razadori)->entite_pere, "x_mc1");
    EXPECT_TRUE(GetIa(razadori));
    EXPECT_EQ(GetNumCamera(), 3);
    EXPECT_EQ(I.etat_esclaves, 0);
    EXPECT_EQ(I.deplacement_esclaves, 0);
}

TEST_F(Hoist, BorosWalkKeepsTheHeroFromBoardingAlone)
{
    Active(boros);
    I.etat_boros = 2;
    I.etat_esclaves = 3;
    I.deplacement_esclaves = 5;
    SurLePalan();
    Pas();
    EXPECT_EQ(I.etat_boros, 3);
    EXPECT_NE(I.razadori_monte, 1);
    EXPECT_EQ(I.deplacement_esclaves, 0);
}

TEST_F(Hoist, AloneTheHeroArrivesBeforeTheBridgeGuards)
{
    I.etat_esclaves = 3;
    I.deplacement_esclaves = 5;
    SurLePalan();
    Pas();
    ASSERT_EQ(I.razadori_monte, 1);
    // The hoist climbs.
    ASSERT_TRUE(iPort.Jusqua([&] { return I.razadori_monte == 10; }));
    EXPECT_EQ(GetObjetAnim("x_mc1"), "haut");
    iPort.Frame(3);
    EXPECT_EQ(I.decors, "POR") << "the fade runs";
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.decors, "LES");
    EXPECT_EQ(I.accueil, 10);
    EXPECT_EQ(I.razadori_monte, 1);
    EXPECT_EQ(IsPerso(razadori)->entite_pere, "");
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_LT(Distance(razadori, "t_hex_tomb"), 1.0f);
    EXPECT_LT(Distance(lestrygon1_pont, "t_acceuil_les2"), 1.0f);
    EXPECT_LT(Distance(lestrygon2_pont, "t_acceuil_les1"), 1.0f);
}

// ---- In the town ----

class Town : public Hoist {
protected:
    Town()
    {
        LoadDecor("LES", &I);
        Place("t_cache_her", razadori);
        Place("t_acceuil_les1", lestrygon1_pont);
        Place("t_acceuil_les2", lestrygon2_pont);
        // As Boros' walk leaves them.
        for (const std::string* p : kPorteurs) {
            Active(*p);
            ReplaceOrigine(*p);
        }
    }
};

TEST_F(Town, AmongTheSlavesTheHeroWatchesTheFileLeaveThenTheTownBegins)
{
    I.accueil = 9;
    I.etat_boros = 0;
    FadeOut(0);
    Pas(2);
    EXPECT_EQ(I.etat_boros, 0) << "the fade runs";
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.etat_boros, 1);
    EXPECT_EQ(Actions(razadori), Strings{"Prendre sol 1"});
    for (const std::string* p : kPorteurs)
        EXPECT_EQ(GetPersoAnim(*p), "pause") << *p;

    // 1: crouched among them, he watches the guards lead the file away.
    Pas(2);
    EXPECT_EQ(I.etat_boros, 1);
    VidePersoObjetCommande(razadori);
    iPort.Messages().ClearLines();
    Pas();
    EXPECT_EQ(I.etat_boros, 2);
    EXPECT_FALSE(IsActive(razadori));
    EXPECT_EQ(name_entite_tracker, lestrygon1_pont);
    EXPECT_EQ(Marches(iPort.Messages()),
              (Strings{"p_lep01 t_pont04 Marcher 40 1 0", "p_esc6 p_lep01 Marcher 1 1 1", "p_esc4 p_esc6 Marcher 1 1 1",
                       "p_esc5 p_esc4 Marcher 1 1 1", "p_lep02 p_esc5 Marcher 1 1 1"}));

    // 2: the last of the file strictly beyond 700.
    Port::Mets(lestrygon2_pont, 200.0f, 500.0f + 700.0f);
    ASSERT_FLOAT_EQ(Distance(lestrygon2_pont, "t_acceuil_les2"), 700.0f);
    Pas();
    EXPECT_EQ(I.etat_boros, 2);
    Port::Mets(lestrygon2_pont, 200.0f, 500.0f + 701.0f);
    Pas();
    EXPECT_EQ(I.etat_boros, 3);

    // 3: the hero stands up in the town: sequence 2.
    Pas(2);
    EXPECT_EQ(I.sequence, 1) << "the fade runs";
    Port::FinDesFondus();
    Pas();
    EXPECT_EQ(I.sequence, 2);
    EXPECT_EQ(I.evenement, 1);
    EXPECT_TRUE(IsActive(razadori));
    EXPECT_EQ(GetPersoAnim(razadori), "prendre sol - pause");
    EXPECT_EQ(Actions(razadori), Strings{"Debout 1"});
    EXPECT_EQ(name_entite_tracker, razadori);
    for (const std::string* p : kPorteurs)
        EXPECT_FALSE(IsActive(*p)) << *p;
    for (const std::string* g : {&lestrygon1_pont, &lestrygon2_pont}) {
        EXPECT_FALSE(IsEnDeplacement(*g)) << *g;
        EXPECT_LT(Distance(*g, "t_acceuil_les1"), 700.0f) << *g << " back at his place";
    }
}

TEST_F(Town, AloneTheHeroIsShotAndTheGameIsLost)
{
    I.accueil = 10;
    I.razadori_monte = 1;
    Place("t_hex_tomb", razadori);
    Pas();
    EXPECT_EQ(I.razadori_monte, 10);
    const Strings tourne = Actions(lestrygon2_pont);
    ASSERT_EQ(tourne.size(), 1u);
    EXPECT_EQ(tourne.front().rfind("Tourner", 0), 0u) << "the guard turns to the hero";
    Pas();
    EXPECT_EQ(I.razadori_monte, 11);
    EXPECT_EQ(Actions(lestrygon2_pont), (Strings{tourne.front(), "Attaque 1 > p_hex"}));
    EXPECT_EQ(Actions(razadori), Strings{"Meurt fleche 1 > p_lep02 [flag]"});
    Pas(3);
    EXPECT_EQ(I.razadori_monte, 12);
    EXPECT_EQ(I.GameOver, 0) << "until his death has been played";
    // The death is played: the game is lost, once.
    ASSERT_TRUE(iPort.Jusqua([&] { return I.GameOver != 0; }));
}

} // namespace

namespace {

// A saved game keeps no fade running: loaded in the middle of a cut, each
// step that waits for the end of its fade goes on at once instead of
// waiting for good.
TEST(HoistAfterALoad, AStepWaitingForAFadeThatNoLongerRunsGoesOn)
{
    struct Cas {
        const char* quoi;
        int32_t accueil;
        int32_t CIM::*etat;
        int32_t valeur;
        std::function<bool(const CIM&)> suite;
    };
    const Cas kCas[] = {
        {"Boros' walk, the disguise", 8, &CIM::etat_boros, 2, [](const CIM& I) { return I.etat_boros == 3; }},
        {"Boros' walk, the hoist's arrival", 8, &CIM::etat_boros, 7, [](const CIM& I) { return I.accueil == 9; }},
        {"the hoist alone", 8, &CIM::razadori_monte, 10, [](const CIM& I) { return I.accueil == 10; }},
        {"the arrival among the slaves", 9, &CIM::etat_boros, 0, [](const CIM& I) { return I.etat_boros == 1; }},
        {"the file gone", 9, &CIM::etat_boros, 3, [](const CIM& I) { return I.sequence == 2; }},
    };
    for (const Cas& c : kCas) {
        Palan palan;
        palan.Monde().EnExploration();
        CIM& I = InterfaceMoteur;
        Active(boros);
        if (c.accueil == 9)
            LoadDecor("LES", &I);
        I.accueil = c.accueil;
        I.*c.etat = c.valeur;
        bfadein = bfadeout = false;
        palan.Monde().Pas();
        EXPECT_TRUE(c.suite(I)) << c.quoi;
    }
}

} // namespace
