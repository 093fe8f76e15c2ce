// Charon's boat at the landing of Tartarus: the flute played in its
// trigger calls him, he comes in and asks where to; each destination's
// decor and episode, at sequence 1 with the boat arriving; a refusal
// leaves him waiting, and a word to him calls him again; the flute played
// elsewhere calls nobody and gives the inventory back after its tune; the
// arrival by boat from another episode, and the boat gone once the
// landing is out of view.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_pickup.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

// The command rows that the flute closes while its tune is pending or playing.
const int kInventaire[] = {CIM::epee, CIM::inventaire, CIM::enleve_en_main};

// True only when all three rows are on, so a false result means that at least one is closed, not
// necessarily all.
bool InventaireOuvert()
{
    for (int row : kInventaire)
        if (InterfaceMoteur.GetCommandeValide(row) == 0)
            return false;
    return true;
}

// The hero starts with the flute in hand under camera 7, one of the cameras for which Charon stays
// at the landing.
class Boat : public ::testing::Test {
protected:
    void SetUp() override
    {
        iTartare.EnJeu();
        MetEnMain(razadori, flute, "");
        GoCamera(7);
    }
    // Played in the flute's trigger: Charon comes and asks where to.
    void Appel()
    {
        Tartare::Mets(razadori, -2400.0f, 0.0f);
        iTartare.Utilise();
        ASSERT_EQ(I.etat_charon, 10);
        // Called: while the hero stands idle the calling steps give the
        // inventory back, the first in the same frame.
        EXPECT_TRUE(InventaireOuvert());
        // The flute's mark is kept apart from the command rows: it is still 1 here although the
        // rows are already on again.
        EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
        EXPECT_TRUE(GetIa(razadori));
        EXPECT_TRUE(iTartare.Messages().HasLine("razadori appelle charon tar"));
        EXPECT_FALSE(IsActive(charon)) << "after his tune";
        // Emptying the queue stands for the end of the tune, which Charon's appearance waits for.
        VidePersoObjetCommande(razadori);
        iTartare.Pas();
        ASSERT_EQ(I.etat_charon, 11);
        EXPECT_TRUE(IsActive(charon));
        EXPECT_TRUE(IsActive(barque));
        EXPECT_TRUE(AuSol(barque, -2900.0f, 0.0f));
        iTartare.Pas();
        // Stage 110 lies between his coming and his question: it holds until his animation is
        // "pause", which the test then sets by hand.
        ASSERT_EQ(I.etat_charon, 110);
        iTartare.Pas(2);
        EXPECT_EQ(I.etat_charon, 110) << "until he stands idle";
        GoPersoObjetEtat(charon, "pause", false);
        iTartare.Pas();
        ASSERT_EQ(I.etat_charon, 12);
        EXPECT_TRUE(IsModeSujet());
        EXPECT_EQ(ListeAffichee(), (std::vector<int>{1, 2}));
    }
    Tartare iTartare{41};
    CIM& I = InterfaceMoteur;
};

// One trip: the case's name, the subject chosen, the number of crystals set, and the decor and
// episode expected.
struct Destination {
    const char* nom;
    std::uint8_t sujet;
    std::int32_t cristaux;
    const char* decor;
    std::uint8_t episode;
};

class BoatDestination : public ::testing::TestWithParam<Destination> {};

TEST_P(BoatDestination, TakesTheHeroToItsEpisode)
{
    const Destination& d = GetParam();
    Tartare tartare(41);
    tartare.EnJeu();
    CIM& I = InterfaceMoteur;
    MetEnMain(razadori, flute, "");
    // Starts at the stage that Appel reaches after the tune, with Charon present and idle, so a
    // single frame opens his list.
    I.etat_charon = 110;
    Active(charon);
    GoPersoObjetEtat(charon, "pause", false);
    tartare.Pas();
    ASSERT_EQ(I.etat_charon, 12);
    I.pose_cristal = d.cristaux;
    // A value other than zero, to show that the trip sets the sequence to 1 but leaves the event
    // as it was.
    I.evenement = 7;
    Tartare::Choisit(20, d.sujet);
    tartare.Pas();
    ASSERT_EQ(I.etat_charon, 13);
    EXPECT_EQ(gcouleur, 1) << "to black";
    // Stage 13 waits for the fade: the episode stays 3 until FinDesFondus, and the next frame
    // changes decor and episode together.
    tartare.Pas(2);
    EXPECT_EQ(I.episode, 3) << "until the fade has ended";
    Tartare::FinDesFondus();
    tartare.Pas();
    EXPECT_EQ(I.decors, d.decor);
    EXPECT_EQ(I.mission, 4);
    EXPECT_EQ(I.episode, d.episode);
    EXPECT_EQ(I.sequence, 1);
    EXPECT_EQ(I.evenement, 7);
    // Stage 1 is where an arrival by boat begins, so the episode reached takes over with the boat
    // coming in.
    EXPECT_EQ(I.etat_charon, 1);
    EXPECT_FALSE(GetIa(razadori));
}

// 149 and 150 are the two sides of the crystals' threshold: the same subject and episode 4, but
// "ASP" below 150 and "AS2" from 150. The names become part of the test names, so they hold
// letters only.
INSTANTIATE_TEST_SUITE_P(Destinations, BoatDestination,
                         ::testing::Values(Destination{"ElysianFields", 1, 0, "CEL", 2},
                                           Destination{"AsphodelMeadows", 2, 149, "ASP", 4},
                                           Destination{"AsphodelMeadowsCrystalsSet", 2, 150, "AS2", 4}),
                         [](const ::testing::TestParamInfo<Destination>& info) { return std::string(info.param.nom); });

TEST_F(Boat, ARefusalLeavesHimWaitingAndAWordCallsHimAgain)
{
    Appel();
    // Leaving the list without a subject is the refusal: stage 4 follows instead of 13, and the
    // hero's GetIa, true since the call, is false again.
    QuitModeSujet();
    iTartare.Pas();
    EXPECT_EQ(I.etat_charon, 4);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_TRUE(IsActive(charon));
    iTartare.Pas(3);
    EXPECT_EQ(I.etat_charon, 4) << "while the landing is in view";
    iTartare.Appuie();
    // The same stage as a call by flute, so his question can be asked again without a new tune.
    EXPECT_EQ(I.etat_charon, 10);
}

TEST_F(Boat, TheFluteElsewhereCallsNobodyAndGivesTheInventoryBackAfterItsTune)
{
    Tartare::Mets(razadori, 0.0f, 0.0f);
    iTartare.Utilise();
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_FALSE(InventaireOuvert());
    EXPECT_TRUE(iTartare.Messages().HasLine("razadori appelle charon tentative tar"));
    // The mark goes from 1, tune asked for, to 2, tune under way, then to 0. The rows stay closed
    // through 1 and 2 and open with the 0.
    ASSERT_TRUE(iTartare.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 2; }));
    EXPECT_FALSE(InventaireOuvert());
    ASSERT_TRUE(iTartare.Jusqua([&] { return I.CommandeInventaireInvalidatedByFlute == 0; }));
    EXPECT_TRUE(InventaireOuvert());
    EXPECT_EQ(GetPersoAnim(razadori), "pause");
    EXPECT_FALSE(IsActive(charon));
}

TEST_F(Boat, ATuneRefusedBeforeItStartsGivesTheInventoryBackAtOnce)
{
    Tartare::Mets(razadori, 0.0f, 0.0f);
    iTartare.Utilise();
    ASSERT_EQ(I.CommandeInventaireInvalidatedByFlute, 1);
    // The queue is emptied while the mark is still 1, so stage 2 is never reached. The mark must
    // go straight to 0, or a tune that never plays would leave the inventory closed.
    VidePersoObjetCommande(razadori);
    iTartare.Pas();
    EXPECT_EQ(I.CommandeInventaireInvalidatedByFlute, 0);
    EXPECT_TRUE(InventaireOuvert());
}

TEST_F(Boat, TheArrivalFromAnotherEpisode)
{
    // The stage a trip leaves behind. From here each step waits for someone: 2 for Charon to
    // finish poling, 3 for the hero's queue to empty, 4 for the landing to leave the view.
    I.etat_charon = 1;
    Active(charon);
    Active(barque);
    iTartare.Pas();
    EXPECT_EQ(I.etat_charon, 2);
    EXPECT_TRUE(DansCamera(9));
    EXPECT_TRUE(AuSol(barque, -2900.0f, 0.0f));
    EXPECT_TRUE(AuSol(razadori, -2900.0f, 0.0f)) << "on the boat";
    EXPECT_EQ(FileDuTartare(barque), Strings{"Pousse perche 1"});
    iTartare.Pas(2);
    EXPECT_EQ(I.etat_charon, 2) << "while he poles in";
    VidePersoObjetCommande(charon);
    GoPersoObjetEtat(charon, "pause", false);
    iTartare.Pas();
    EXPECT_EQ(I.etat_charon, 3);
    EXPECT_TRUE(Gestes(razadori).back() == "Courir 2");
    VidePersoObjetCommande(razadori);
    iTartare.Pas();
    EXPECT_EQ(I.etat_charon, 4);
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(IsPerso(razadori)->IsCollision(), 15);
    // Cameras 9, 6 and 7 keep the boat at the landing; camera 1, tried next, sends stage 4 to 0
    // and removes both Charon and his boat.
    for (int camera : {9, 6, 7}) {
        GoCamera(camera);
        iTartare.Pas();
        EXPECT_EQ(I.etat_charon, 4) << camera;
    }
    GoCamera(1);
    iTartare.Pas();
    EXPECT_EQ(I.etat_charon, 0);
    EXPECT_FALSE(IsActive(charon));
    EXPECT_FALSE(IsActive(barque));
}

} // namespace
