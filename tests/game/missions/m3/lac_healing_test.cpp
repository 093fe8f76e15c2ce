// Sequences 4 and 5 of the second episode: Circee drinks the phial and
// stands up, the pig is a man again only once her healing line is over,
// her explanations play each once and her gifts follow the last one's
// second line; the sword's tests wait for the man; the ship, reached only
// by the restored hero, leads to the shore, which waits for him at rest;
// the entrance of the underworld hands the story to mission 4, held out
// here: the game ends once, back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "game/common/dialogue.h"
#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "tests/game/missions/m3/lac_world.h"

namespace {

using namespace lac_test;

const std::string kMission4 = "La mission 4 n'est pas disponible : fin de la partie";

class CirceeHealed : public ::testing::Test {
protected:
    CirceeHealed()
    {
        iLac.MiseEnPlace();
        m3e2::transformation_cochon();
        I.sequence = 4;
        iLac.Frame();
        iLac.Messages().ClearLines();
    }
    std::size_t Lignes(const std::string& ligne) { return mission3_test::Lignes(iLac.Messages(), ligne); }
    // Circee has drunk; her healing line plays.
    void Guerie()
    {
        I.M3E2_circeeJustDrunk = 1;
        ASSERT_TRUE(iLac.Jusqua([&] { return I.M3E2_dial_en_cours == 311; }, 30)) << HistoireDuLac();
    }
    // Restored, the explanations heard up to the last one started.
    void Explications()
    {
        Guerie();
        Lac::FinDuDialogue();
        for (int i = 0; i < 12 && I.M3E2_razadoriDoitPartir < 2; ++i) {
            iLac.Pas();
            Lac::FinDuDialogue();
        }
        ASSERT_EQ(I.M3E2_razadoriDoitPartir, 2);
    }

    Lac iLac{23, 1, kCadeauxDeMission1};
    CIM& I = InterfaceMoteur;
};

TEST_F(CirceeHealed, TheHeroIsRestoredOnlyOnceHerHealingLineIsOver)
{
    Guerie();
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(GetIa(razadoriCochon)) << "the pig waits";
    iLac.Pas(20);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);
    EXPECT_EQ(IsPerso(razadori), nullptr);

    Lac::FinDuDialogue();
    iLac.Pas();
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 0);
    EXPECT_EQ(I.M3E2_razadoriDoitPartir, 1);
    EXPECT_EQ(I.M3E2_dial_en_cours, 0);
    ASSERT_NE(IsPerso(razadori), nullptr);
    EXPECT_EQ(IsPerso(razadoriCochon), nullptr);
    EXPECT_EQ(std::string(IsPerso(razadori)->GetTypeName()), "hex");
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(Inventaire(razadori), (Strings{epee}));
    EXPECT_TRUE(IsActive("x_epe_etui"));
    EXPECT_TRUE(IsActive("x_mur_lac"));
    EXPECT_FALSE(IsActive(merops));
    EXPECT_TRUE(IsModeDialogue()) << "her second line";
}

TEST_F(CirceeHealed, TheLastExplanationPlaysOnceAndTheGiftsFollowItsSecondLine)
{
    Explications();
    // Over without its second line heard: no gifts, and no second time.
    Lac::FinDuDialogue();
    iLac.Pas(5);
    EXPECT_EQ(I.M3E2_razadoriDoitPartir, 2);
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_TRUE(FileDe(circee).empty());

    pClassDialogue->GetRepliqueOnly(3, 2, 4, 2, 7, 2)->consult = 1;
    iLac.Pas();
    EXPECT_EQ(I.M3E2_razadoriDoitPartir, 3);
    EXPECT_EQ(AObjetMain(circee), trident);
    ASSERT_TRUE(iLac.Jusqua([&] { return PossedeObjet(razadori, "x_recette_libation"); }, 60)) << HistoireDuLac();
    // The trident shown as it is taken, on the game's interface.
    iLac.Messages().Expect("CInterfaceJeu::RamasseObjet: Aucune interface cr\xe9\xe9" "e !");
    EXPECT_EQ(AObjetMain(razadori), trident);
    EXPECT_TRUE(PossedeObjet(razadori, "x_pprcircee"));
    // Once.
    const Strings inventaire = Inventaire(razadori);
    iLac.Frame(30);
    EXPECT_EQ(Inventaire(razadori), inventaire);
    EXPECT_EQ(I.M3E2_razadoriDoitPartir, 3);
}

TEST_F(CirceeHealed, BeforeTheManIsBackNeitherTheShipNorTheSwordAnswers)
{
    Guerie();
    // The pig by the ship, the use command pressed: "p_hex" is no
    // character yet, and nothing may ask after him.
    Lac::Mets(razadoriCochon, 0.0f, -3000.0f);
    iLac.Frame(2);
    iLac.Appuie(CIM::utiliser);
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.M3E2_razadori_is_cochon, 1);

    // The man at the ship: off to the shore.
    Lac::FinDuDialogue();
    iLac.Pas();
    ASSERT_EQ(I.M3E2_razadoriDoitPartir, 1);
    Lac::Mets(razadori, 0.0f, -3000.0f);
    iLac.Frame();
    EXPECT_EQ(I.sequence, 5);
    EXPECT_TRUE(GetIa(razadori)) << "he walks aboard";
}

TEST_F(CirceeHealed, TheRestoredHerosSwordBeforeCirceeIsPutAwayWithHerWord)
{
    Guerie();
    Lac::FinDuDialogue();
    iLac.Pas();
    Lac::FinDuDialogue();
    // Her explanations and gifts over.
    SetNumDialogue(3, 2, 4, 2, 7);
    I.M3E2_razadoriDoitPartir = 3;
    MetEnMain(razadori, epee, "");
    Lac::Mets(razadori, 0.0f, 100.0f, circee);
    VidePersoObjetCommande(razadori);
    iLac.Appuie(CIM::utiliser);
    EXPECT_EQ(FileDe(razadori), (Strings{"Rentrer epee 1 EnleveEnMain p_hex"})) << "sheathed, no blow at her";
    EXPECT_TRUE(IsModeDialogue());

    // The trident is shown.
    Lac::FinDuDialogue();
    VidePersoObjetCommande(razadori);
    MetEnMain(razadori, trident, "");
    iLac.Appuie(CIM::utiliser);
    ASSERT_EQ(FileDe(razadori).size(), 1u);
    EXPECT_EQ(FileDe(razadori).front().rfind("?" + std::to_string(CIM::GetCodeCommande("Montre")), 0), 0u);
}

TEST_F(CirceeHealed, TheShoreWaitsForTheHeroAtRestAndTheUnderworldEndsTheGameOnce)
{
    const SansMission4 sansMission4;
    Guerie();
    Lac::FinDuDialogue();
    iLac.Pas();
    Lac::FinDuDialogue();
    I.sequence = 5;
    I.evenement = 0;
    GoPersoObjetEtat(razadori, "attaque cochon", true);
    iLac.Pas(10);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.decors, "LAC");

    GoPersoObjetEtat(razadori, "pause", true);
    iLac.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(I.decors, "CON");
    EXPECT_TRUE(AuSol(razadori, 0.0f, 0.0f));
    EXPECT_EQ(Remplace(razadori, "pas"), "-");
    EXPECT_FALSE(GetIa(razadori));
    EXPECT_EQ(name_entite_tracker, razadori);

    iLac.Frame(30);
    EXPECT_EQ(I.mission, 3);
    Lac::Mets(razadori, 0.0f, 1000.0f);
    iLac.Frame();
    EXPECT_EQ(I.mission, 4);
    EXPECT_EQ(I.episode, 1);
    EXPECT_EQ(I.sequence, 0);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_EQ(I.missionComplete, 32);
    EXPECT_EQ(Lignes("!!!!!!!!! FIN MISSION 3 EPISODE 2 !!!!!!!!!!"), 1u);
    ASSERT_TRUE(iLac.Jusqua([&] { return I.Mode() == CIM::kModeMenu; }, 10));
    iLac.Frame(10);
    EXPECT_EQ(Lignes(kMission4), 1u);
    EXPECT_EQ(Lignes("!!!!!!!!! FIN MISSION 3 EPISODE 2 !!!!!!!!!!"), 1u);
}

} // namespace
