// Sisyphus and his rock: the push cycle and the rock lost, its return out
// of sight of camera 2 and the new cycle once the hero watches within 500;
// his greeting only before the rock escapes him; a talk that stops him at
// his next rest and lets him go once the hero has walked away; his offer,
// refused or accepted, which ends the game.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

const std::string kRocher = "x_rcs";

class Sisyphus : public ::testing::Test {
protected:
    void SetUp() override
    {
        iTartare.EnJeu();
        // The hero far from him, out of the slope's camera.
        Tartare::Mets(razadori, -2000.0f, -2500.0f);
        GoCamera(1);
    }
    // Sisyphus' queue played out.
    void Joue()
    {
        VidePersoObjetCommande(siphise);
        iTartare.Pas();
    }
    Tartare iTartare{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(Sisyphus, PushesLosesTheRockAndStartsAgainOnceWatched)
{
    iTartare.Pas();
    EXPECT_EQ(Gestes(siphise), (Strings{"Pousse 1 SendPersoObjetCommande x_rcs Roule", "Marcher 1"}));
    EXPECT_EQ(I.nb_pas_pousse_sisiphe, 1);
    iTartare.Pas(3);
    EXPECT_EQ(I.nb_pas_pousse_sisiphe, 1) << "each step waits for the last";
    for (int pas = 2; pas <= 7; ++pas) {
        Joue();
        EXPECT_EQ(I.nb_pas_pousse_sisiphe, pas);
    }
    // Step 7 goes on whatever is queued: the rock escapes him.
    m4e3::Envoie(siphise, "Marcher");
    iTartare.Pas();
    EXPECT_EQ(I.nb_pas_pousse_sisiphe, 8);
    ASSERT_FALSE(Gestes(siphise).empty());
    EXPECT_EQ(Gestes(siphise).back(), "Echape 1");
    EXPECT_EQ(GetEntitePoursuivie(siphise), "pp_22tar");
    // Down at the waypoint, while the slope is watched: the rock does not
    // come back.
    GoCamera(2);
    Joue();
    EXPECT_EQ(I.nb_pas_pousse_sisiphe, 8) << "still walking down";
    StopPerso(siphise);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 30);
    EXPECT_EQ(I.nb_pas_pousse_sisiphe, 0);
    iTartare.Pas(3);
    EXPECT_EQ(I.etat_sisiphe, 30);
    GoCamera(1);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 31);
    EXPECT_TRUE(AuSol(kRocher, 2200.0f, 2600.0f));
    EXPECT_EQ(FileDuTartare(kRocher), Strings{"Revient 1"});
    VidePersoObjetCommande(kRocher);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 32);
    StopPerso(siphise);
    VidePersoObjetCommande(siphise);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 33);
    EXPECT_TRUE(AuSol(kRocher, 2200.0f, 1150.0f)) << "back at its place";
    EXPECT_EQ(Gestes(siphise), Strings{"Pousse 1"});

    // The new cycle waits for the hero to watch from near.
    GoCamera(2);
    iTartare.Pas(2);
    EXPECT_EQ(I.etat_sisiphe, 33);
    Tartare::Mets(razadori, 2200.0f, 600.0f, siphise);
    GoCamera(1);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 33);
    GoCamera(2);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 0);
}

struct Rencontre {
    int etat, pas;
    bool accueille;
};

class SisyphusGreeting : public ::testing::TestWithParam<Rencontre> {};

TEST_P(SisyphusGreeting, OnlyBeforeTheRockEscapesHim)
{
    const Rencontre& r = GetParam();
    Tartare tartare(41);
    tartare.EnJeu();
    CIM& I = InterfaceMoteur;
    I.etat_sisiphe = r.etat;
    I.nb_pas_pousse_sisiphe = r.pas;
    GoCamera(2);
    // Something queued, so that the cycle does not move on meanwhile.
    m4e3::Envoie(siphise, "Marcher");
    Tartare::Mets(razadori, 2200.0f, 700.0f, siphise);
    tartare.Pas();
    EXPECT_EQ(I.PremDialSisDone != 0, r.accueille);
    EXPECT_EQ(IsDialoguePlay(4, 3, 1, 6, 1), r.accueille);
    if (r.accueille) {
        EXPECT_EQ(I.current_dial_nb, 43361);
        EXPECT_EQ(I.etat_sisiphe, 20);
        EXPECT_EQ(GetEntitePoursuivie(razadori), siphise);
        EXPECT_TRUE(GetIa(razadori));
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, SisyphusGreeting,
                         ::testing::Values(Rencontre{0, 0, true}, Rencontre{0, 6, true}, Rencontre{0, 7, false},
                                           Rencontre{0, 8, false}, Rencontre{30, 0, false}, Rencontre{33, 0, false}));

TEST_F(Sisyphus, ATalkStopsHimAtHisRestUntilTheHeroWalksAway)
{
    Tartare::Mets(razadori, 2200.0f, 700.0f, siphise);
    iTartare.Pas();
    ASSERT_EQ(I.etat_sisiphe, 20);
    Tartare::FinDuDialogue();
    StopPerso(razadori);
    Tartare::Mets(razadori, 2200.0f, 880.0f, siphise);
    iTartare.Pas();
    EXPECT_FALSE(GetIa(razadori)) << "arrived: the hero is the player's again";
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(I.SisSuj2a5, 1);

    // He stops at his rest: the rock freezes and he talks.
    EXPECT_EQ(I.etat_sisiphe, 20);
    GoPersoObjetEtat(siphise, "pause rocher", false);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 21);
    EXPECT_EQ(Gestes(siphise), Strings{"Dialoguer 1"});

    // Refused: he stays stopped until the hero is more than 500 away.
    Tartare::Choisit(6, 5);
    iTartare.Pas();
    EXPECT_EQ(I.SisAskYesNo, 1);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{6, 7}));
    Tartare::Choisit(6, 7);
    iTartare.Pas();
    EXPECT_EQ(I.SisAskYesNo, 0);
    EXPECT_EQ(I.etat_sisiphe, 21);
    VidePersoObjetCommande(siphise);
    Tartare::Mets(razadori, 2200.0f, 600.0f);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 21);
    Tartare::Mets(razadori, 2200.0f, 400.0f);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 0);
    EXPECT_EQ(I.GameOver, 0);
}

TEST_F(Sisyphus, AcceptingHisOfferEndsTheGame)
{
    I.PremDialSisDone = 1;
    I.SisSuj2a5 = 1;
    I.etat_sisiphe = 21;
    Tartare::Mets(razadori, 2200.0f, 880.0f, siphise);
    Tartare::Choisit(6, 5);
    iTartare.Pas();
    ASSERT_EQ(I.SisAskYesNo, 1);
    Tartare::Choisit(6, 6);
    iTartare.Pas();
    // Accepted (1), and in the same frame he lets go and the hero goes to
    // the rock (2).
    EXPECT_EQ(I.etat_sisiphe, 2);
    EXPECT_EQ(GetEntitePoursuivie(siphise), "pp_13tar");
    EXPECT_EQ(GetEntitePoursuivie(razadori), siphise);
    StopPerso(siphise);
    StopPerso(razadori);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 3);
    EXPECT_EQ(Gestes(razadori), (Strings{"Defaut 1", "Pousse 1"}));
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 3) << "his push plays";
    EXPECT_EQ(I.GameOver, 0);
    VidePersoObjetCommande(razadori);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 4);
    iTartare.Pas();
    EXPECT_EQ(I.etat_sisiphe, 5);
    EXPECT_EQ(I.GameOver, 1);
    EXPECT_EQ(I.nomCinematiqueGameOver, "noCine");
}

} // namespace
