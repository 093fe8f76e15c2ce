// Tantalus and the offerings: his greeting as one comes near, his first
// subjects and then the one about water; the Danaids' water given once,
// drunk, and an empty container handed back; the offering subjects then,
// each offering made once by setting an empty container down before him
// and picking up the pot it becomes; the refusal, after which a word to
// him opens them again if the hero has an empty container. And which
// container or pot each step takes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "platform/host/data_path.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

// The helpers build on each other: SujetsEntendus goes as far as the subject about water, and
// EauDonnee calls it and goes on to the container handed back. Their ASSERT checks need functions
// returning void, and a failed one leaves the helper, not the test that called it.
class Tantalus : public ::testing::Test {
protected:
    void SetUp() override
    {
        iTartare.EnJeu();
        // Well short of z 1390, where the greeting test sees him speak, so nothing starts until a
        // test moves the hero closer.
        Tartare::Mets(razadori, 0.0f, 1000.0f);
    }
    // Greeted, his first subjects heard, the one about water heard.
    void SujetsEntendus()
    {
        Tartare::Mets(razadori, 0.0f, 1400.0f, tantale);
        iTartare.Pas();
        // Both the end of the greeting and the arrival are needed before the list opens; with only
        // the first, the dialogue number stays at 433121.
        Tartare::FinDuDialogue();
        Tartare::Arrive(razadori, "t_apparitionobj");
        iTartare.Pas();
        // Subject 5 is offered only once 2, 3 and 4 have all been heard, and it takes a frame to
        // appear, hence the Pas before it is chosen.
        for (std::uint8_t d = 2; d <= 4; ++d)
            Tartare::Choisit(12, d);
        iTartare.Pas();
        Tartare::Choisit(12, 5);
        iTartare.Pas();
        ASSERT_EQ(I.TantaSuj5Done, 1);
    }
    // The water given and drunk, the empty container x_ve2 handed back.
    void EauDonnee()
    {
        SujetsEntendus();
        // The pot comes after subject 5 on purpose: carried earlier, it is not taken and
        // HvaDonnerEau stays 0.
        AddObjetInventaire(razadori, pot_eau431, "");
        // Already before him: the walk up ends at once.
        iTartare.Pas();
        // One frame goes straight to 2 because the hero is already in place. From farther off it
        // stops at 1 while he walks, as AHeroWithWaterWalksUpToHim shows.
        ASSERT_EQ(I.HvaDonnerEau, 2);
        EXPECT_EQ(Gestes(tantale), Strings{"Prendre 1 [flag]"});
        EXPECT_TRUE(IsObjetMain(razadori, pot_eau431) || !Gestes(razadori).empty()) << "the water taken out";
        Tartare::FinDuDialogue();
        // Each flag lets one step of the exchange go on. They are raised in this order with a
        // frame after each, so that a step has run before the next flag appears.
        for (std::uint8_t* drapeau : {&I.TentaleAttendsABoire, &I.RazadoriJustGivenEau, &I.TentaleJustDrunk,
                                      &I.RazadoriJustReprisRecVide}) {
            *drapeau = 1;
            iTartare.Pas();
        }
        ASSERT_EQ(I.current_dial_nb, 4331214);
    }
    Tartare iTartare{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(Tantalus, GreetsAsOneComesNearThenHisSubjectsThenWater)
{
    // The two places, 20 apart, bracket the greeting distance of 400: 1370 is still outside it and
    // 1390 is inside.
    Tartare::Mets(razadori, 0.0f, 1370.0f, tantale);
    iTartare.Pas();
    EXPECT_EQ(I.PremDialTantaDone, 0) << "400 away or more";
    Tartare::Mets(razadori, 0.0f, 1390.0f, tantale);
    iTartare.Pas();
    EXPECT_EQ(I.PremDialTantaDone, 1);
    EXPECT_EQ(I.current_dial_nb, 433121);
    EXPECT_TRUE(IsDialoguePlay(4, 3, 1, 12, 1));
    EXPECT_EQ(GetEntitePoursuivie(razadori), "t_apparitionobj");
    Tartare::FinDuDialogue();
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 433121) << "still walking up";
    Tartare::Arrive(razadori, "t_apparitionobj");
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 43112);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4}));
    // Two of the three subjects leave the number at 43112; the third moves it to 4312125 and
    // brings subject 5.
    Tartare::Choisit(12, 2);
    Tartare::Choisit(12, 3);
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 43112);
    Tartare::Choisit(12, 4);
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 4312125);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{5}));
    // Offering the subject is not enough: the flag that lets water be given is set only after it
    // has been heard.
    EXPECT_EQ(I.TantaSuj5Done, 0);
    Tartare::Choisit(12, 5);
    iTartare.Pas();
    EXPECT_EQ(I.TantaSuj5Done, 1);
}

TEST_F(Tantalus, WaterIsGivenOnceAndAnEmptyContainerComesBack)
{
    // Water before his subject about it: he does not take it.
    AddObjetInventaire(razadori, pot_eau431, "");
    Tartare::Mets(razadori, 0.0f, 1500.0f, tantale);
    // Marked as greeted so that the greeting does not start at this distance. It goes back to 0
    // below, because EauDonnee needs the greeting to take place.
    I.PremDialTantaDone = 1;
    iTartare.Pas();
    EXPECT_EQ(I.HvaDonnerEau, 0);
    RemoveObjetInventaire(razadori, pot_eau431);
    I.PremDialTantaDone = 0;

    EauDonnee();
    EXPECT_EQ(I.eau_a_donner, pot_eau431);
    EXPECT_EQ(I.nouveau_recipient_vide, recipient_vide432) << "x_ver lies in the world";
    EXPECT_FALSE(IsActive(pot_eau431)) << "drunk";
    EXPECT_FALSE(PossedeObjet(razadori, pot_eau431));
    EXPECT_TRUE(IsObjetMain(razadori, recipient_vide432));
    EXPECT_TRUE(IsDialoguePlay(4, 3, 1, 12, 14));
    EXPECT_EQ(Gestes(tantale).back(), "Stand 1");

    // Once only, even with water again.
    AddObjetInventaire(razadori, pot_eau432, "");
    iTartare.Pas();
    EXPECT_EQ(I.HvaDonnerEau, 2);
}

TEST_F(Tantalus, AHeroWithWaterWalksUpToHim)
{
    SujetsEntendus();
    // SujetsEntendus leaves the hero at t_apparitionobj, so he is moved away again to make the
    // walk of state 1 visible.
    Tartare::Mets(razadori, 0.0f, 1450.0f);
    AddObjetInventaire(razadori, pot_eau432, "");
    iTartare.Pas();
    EXPECT_EQ(I.HvaDonnerEau, 1);
    EXPECT_EQ(GetEntitePoursuivie(razadori), "t_apparitionobj");
    Tartare::Arrive(razadori, "t_apparitionobj");
    iTartare.Pas();
    EXPECT_EQ(I.HvaDonnerEau, 2);
    EXPECT_EQ(I.eau_a_donner, pot_eau432);
    EXPECT_EQ(I.current_dial_nb, 4331213);
}

TEST_F(Tantalus, EachOfferingOnceFromAnEmptyContainer)
{
    EauDonnee();
    Tartare::FinDuDialogue();
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 0);
    EXPECT_EQ(I.TantaSuj7a10, 1);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{7, 9, 10, 11}));

    // Flour: set down, turned, picked up.
    Tartare::Choisit(12, 7);
    VidePersoObjetCommande(razadori);
    iTartare.Pas();
    // Set as soon as the subject is chosen, before any pot exists. The subjects close in the same
    // frame, and flour is missing from the list when they open again.
    EXPECT_EQ(I.FarineDonee, 1);
    EXPECT_EQ(I.TantaSuj7a10, 0);
    EXPECT_EQ(I.ETAT_PoseRecipient_Transforme_Prend, 1);
    // The container handed back after the drink is the only empty one he carries, so it is the one
    // used.
    EXPECT_EQ(I.recipient_used_for_transformation, recipient_vide432);
    EXPECT_EQ(I.obj_recipient_tentale, pot_farine43);
    EXPECT_EQ(Gestes(razadori), Strings{"Prendre sol 1 [flag]"});
    VidePersoObjetCommande(razadori);
    // Each state waits for its own signal: 1 for this flag, 2 for the hero's queue to be empty, 3
    // for RazadoriJustTook_objet_tantale. The empty container has left the inventory by state 3,
    // and the flour pot is in hand after the last signal.
    I.objet_tantale_just_posed = 1;
    iTartare.Pas();
    EXPECT_EQ(I.ETAT_PoseRecipient_Transforme_Prend, 2);
    EXPECT_EQ(Gestes(razadori), Strings{"Defaut 1"});
    iTartare.Pas();
    EXPECT_EQ(I.ETAT_PoseRecipient_Transforme_Prend, 2) << "the gesture plays";
    VidePersoObjetCommande(razadori);
    iTartare.Pas();
    EXPECT_EQ(I.ETAT_PoseRecipient_Transforme_Prend, 3);
    EXPECT_FALSE(PossedeObjet(razadori, recipient_vide432));
    I.RazadoriJustTook_objet_tantale = 1;
    iTartare.Pas();
    EXPECT_TRUE(IsObjetMain(razadori, pot_farine43));
    EXPECT_TRUE(IsDialoguePlay(4, 3, 1, 12, 15));
    Tartare::FinDuDialogue();

    // The refusal; asking again without an empty container opens nothing.
    I.TantaSuj7a10 = 1;
    // Choosing flour closed the subjects, so they are opened by hand to reach the refusal.
    SetSujetOn(4, 3, 1, 12, 11);
    Tartare::Choisit(12, 11);
    iTartare.Pas();
    EXPECT_EQ(I.RedemanderObjTantablePossible, 1);
    EXPECT_EQ(I.TantaSuj7a10, 0);
    // His only empty container became the flour pot, so the request finds nothing to offer until
    // recipient_vide431 is added below.
    Tartare::Mets(razadori, 0.0f, 1650.0f, tantale);
    iTartare.Appuie();
    EXPECT_EQ(I.current_dial_nb, 0);
    EXPECT_FALSE(IsModeDialogue());

    // With one: the subjects again, flour no more.
    AddObjetInventaire(razadori, recipient_vide431, "");
    iTartare.Appuie();
    EXPECT_EQ(I.current_dial_nb, 4331212);
    EXPECT_TRUE(IsDialoguePlay(4, 3, 1, 12, 12));
    Tartare::FinDuDialogue();
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 0);
    EXPECT_EQ(I.TantaSuj7a10, 1);
    // Subject 11 is listed again although it was chosen above, while 7 stays out.
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{9, 10, 11}));
}

TEST_F(Tantalus, AfterDrinkingWithoutAnEmptyContainerNoOfferingOpens)
{
    EauDonnee();
    // Taken away before the dialogue ends, since it is in the frame after that end that the
    // offerings open when an empty container is carried.
    RemoveObjetInventaire(razadori, recipient_vide432);
    Tartare::FinDuDialogue();
    iTartare.Pas();
    EXPECT_EQ(I.current_dial_nb, 0);
    EXPECT_EQ(I.TantaSuj7a10, 0);
    EXPECT_FALSE(IsModeSujet());
}

// The containers the steps take.
struct Choix {
    // The Ver fields describe recipient_vide431, carried or active in the world, and possedeVe2
    // tells whether recipient_vide432 is carried. The result is held by address, as the table is
    // built before the tests run.
    const char* nom;
    bool possedeVer, actifVer, possedeVe2;
    const std::string* nouveau;
};

class NewEmptyContainer : public ::testing::TestWithParam<Choix> {};

TEST_P(NewEmptyContainer, TheFirstWhenNeitherCarriedNorInTheWorld)
{
    const Choix& c = GetParam();
    Tartare tartare(41);
    tartare.EnJeu();
    if (c.possedeVer)
        AddObjetInventaire(razadori, recipient_vide431, "");
    if (c.possedeVe2)
        AddObjetInventaire(razadori, recipient_vide432, "");
    // The first container is active once the episode is in play, so only the row with neither
    // condition has to take it out of the world.
    if (!c.actifVer && !c.possedeVer)
        Desactive(recipient_vide431);
    m4e3::Select_nouveau_recipient_vide();
    EXPECT_EQ(InterfaceMoteur.nouveau_recipient_vide, *c.nouveau);
}

// Only the first row gives recipient_vide431. Lying or carried, it is passed over for
// recipient_vide432, which is the answer even when the hero already has both.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewEmptyContainer,
    ::testing::Values(Choix{"NeitherCarriedNorLying", false, false, false, &recipient_vide431},
                      Choix{"Lying", false, true, false, &recipient_vide432},
                      Choix{"Carried", true, true, false, &recipient_vide432},
                      Choix{"CarriedBothOfThem", true, true, true, &recipient_vide432}),
    [](const ::testing::TestParamInfo<Choix>& info) { return std::string(info.param.nom); });

TEST_F(Tantalus, WithoutAnEmptyContainerTheTransformationSaysSoAndKeepsTheLastOne)
{
    // A known value is put in first, so that keeping it can be told from choosing one. The state
    // still goes to 1 and the gesture is still queued.
    I.recipient_used_for_transformation = recipient_vide431;
    VidePersoObjetCommande(razadori);
    m4e3::StartPoseRecipient_Transforme_Prend(pot_vin43);
    EXPECT_EQ(I.recipient_used_for_transformation, recipient_vide431);
    EXPECT_EQ(I.ETAT_PoseRecipient_Transforme_Prend, 1);
    EXPECT_EQ(Gestes(razadori), Strings{"Prendre sol 1 [flag]"});
    // Read in binary so that the bytes are compared as they were written.
    std::ifstream in(host::DataRoot() / "Meridane.log", std::ios::binary);
    // The extra parentheses round the first iterator are needed: without them this line would
    // declare a function, not a string.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("*** PROBLEME *** Select_recipient_vide() : AUCUN RECIPIENT VIDE DANS L'INVENTAIRE !!!!!!!!!!!!"),
              std::string::npos);
    EXPECT_NE(log.find("ASSIGNE Interf->obj_recipient_tentale = objet_name"), std::string::npos);
}

} // namespace
