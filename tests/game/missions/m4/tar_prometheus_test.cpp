// Prometheus and the eagle: a stone from the pile thrown, which falls, or
// which sends the eagle off when it flies through the eagle's zone while
// the eagle is there; Prometheus' speech and his list; the empty skin
// picked up, his subject about his blood, and the blood taken once.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_place.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

const std::string kOutreVide = "x_osv";

class Prometheus : public ::testing::Test {
protected:
    void SetUp() override
    {
        iTartare.EnJeu();
        Tartare::Mets(razadori, -1500.0f, 1100.0f, pierre_pro_fixe);
    }
    // Picked up, in hand, thrown: the stone leaves the hand.
    void Lance()
    {
        iTartare.Appuie();
        ASSERT_EQ(I.PrisePierreInterdit, 1);
        MetEnMain(razadori, pierre_pro, "");
        VidePersoObjetCommande(razadori);
        iTartare.Utilise();
        ASSERT_EQ(I.LancerPierreInterdit, 1);
        EXPECT_EQ(Gestes(razadori), Strings{"Lancer 1 [flag]"});
        VidePersoObjetCommande(razadori);
        I.PierreLanced = 1;
        iTartare.Pas();
        ASSERT_EQ(I.PierreEnLair, 1);
    }
    Tartare iTartare{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(Prometheus, AStoneThatMissesFallsAndThePileGivesAnother)
{
    Lance();
    EXPECT_FALSE(PossedeObjet(razadori, pierre_pro));
    EXPECT_TRUE(IsActive(pierre_pro));
    EXPECT_EQ(FileDuTartare(pierre_pro), Strings{"Lancer 1 [flag]"});
    EXPECT_EQ(I.PrisePierreInterdit, 0);
    EXPECT_TRUE(iTartare.Messages().HasLine(" le pierre part"));
    // None while it flies.
    iTartare.Appuie();
    EXPECT_EQ(I.PrisePierreInterdit, 0);
    I.PierreTombed = 1;
    iTartare.Pas();
    EXPECT_FALSE(IsActive(pierre_pro));
    EXPECT_EQ(I.PierreEnLair, 0);
    EXPECT_EQ(I.current_dial_nb, 0);
    EXPECT_TRUE(IsActive(aigle_pro));
    iTartare.Appuie();
    EXPECT_EQ(I.PrisePierreInterdit, 1) << "another stone";
    EXPECT_TRUE(IsActive(pierre_pro));
}

TEST_F(Prometheus, AHitSendsTheEagleOffAndPrometheusSpeaks)
{
    Lance();
    // Its fall and its crossing of the zone in the same frame: the hit wins.
    Place("t_aigle", pierre_pro);
    I.PierreTombed = 1;
    iTartare.Pas();
    // Hit (43399); its cry, which the harness does not play, over at once.
    EXPECT_EQ(I.current_dial_nb, 433100);
    EXPECT_EQ(I.PierreEnLair, 0);
    EXPECT_TRUE(IsActive(pierre_pro)) << "the hit cleared the fall";
    EXPECT_TRUE(iTartare.Messages().HasLine("l'aigle se casse"));
    EXPECT_EQ(FileDuTartare(aigle_pro), Strings{"Voler 1 Desactive p_aig"});
    iTartare.Pas(2);
    EXPECT_FALSE(IsModeDialogue()) << "the flight first";
    VidePersoObjetCommande(aigle_pro);
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 433101);
    EXPECT_EQ(I.PremDialProDone, 1);
    EXPECT_TRUE(IsDialoguePlay(4, 3, 1, 10, 1));
    Tartare::FinDuDialogue();
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 0);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4})) << "the blood not before the skin";
    EXPECT_FALSE(GetIa(razadori));
}

TEST_F(Prometheus, AStoneThrownAfterTheEagleHasGoneOnlyFalls)
{
    Desactive(aigle_pro);
    Lance();
    Place("t_aigle", pierre_pro);
    iTartare.Pas(2);
    EXPECT_EQ(I.current_dial_nb, 0);
    EXPECT_EQ(I.PierreEnLair, 1);
}

TEST_F(Prometheus, TheBloodIsTakenOnceWithTheEmptySkinInHand)
{
    I.PremDialProDone = 1;
    // The skin on the ground picked up: his subject about the blood.
    Tartare::Mets(razadori, -1150.0f, 1420.0f, kOutreVide);
    iTartare.Appuie();
    EXPECT_TRUE(IsSujetOn(4, 3, 1, 10, 5));
    AddObjetInventaire(razadori, kOutreVide, "");
    Tartare::Choisit(10, 5);
    Tartare::Entendu(10, 5);
    VidePersoObjetCommande(razadori);
    iTartare.Pas();
    EXPECT_FALSE(IsRepliquePlay(4, 3, 1, 10, 5, 1)) << "reset, to be heard again";
    MetEnMain(razadori, kOutreVide, "");

    // Too far, then before him.
    Tartare::Mets(razadori, -1500.0f, 1700.0f, promethee);
    iTartare.Utilise();
    EXPECT_EQ(I.etat_hero, 0);
    Tartare::Mets(razadori, -1500.0f, 2050.0f, promethee);
    iTartare.Utilise();
    EXPECT_EQ(I.etat_hero, 1);
    EXPECT_EQ(GetEntitePoursuivie(razadori), "pp_21tar");
    Tartare::Arrive(razadori, "pp_21tar");
    iTartare.Pas();
    EXPECT_EQ(I.RazadoriTookBlood, 1);
    EXPECT_EQ(I.etat_hero, 0);
    EXPECT_TRUE(IsObjetMain(razadori, outre_sang));
    EXPECT_FALSE(PossedeObjet(razadori, kOutreVide));
    const Strings gestes = Gestes(razadori);
    ASSERT_GE(gestes.size(), 3u);
    EXPECT_EQ(Strings(gestes.end() - 3, gestes.end()), (Strings{"Prend sang 1", "Defaut 20", "Prend sang 1"}));

    // Once.
    AddObjetInventaire(razadori, kOutreVide, "");
    MetEnMain(razadori, kOutreVide, "");
    iTartare.Utilise();
    EXPECT_EQ(I.etat_hero, 0);
}

} // namespace
