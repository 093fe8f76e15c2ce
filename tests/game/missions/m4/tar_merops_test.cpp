// Merops: his greeting and list near him; the follow-up subject once his
// fourth has been heard, offered at once in a list still open near him;
// the trident drawn each time his third is heard; his going once the last
// has been heard and the hero is out of the ground about him.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_pickup.h"
#include "tests/game/missions/m4/tar_world.h"

namespace {

using namespace tar_test;

class Merops : public ::testing::Test {
protected:
    void SetUp() override
    {
        iTartare.EnJeu();
        Tartare::Mets(razadori, -1500.0f, -800.0f, merops);
    }
    void Demande()
    {
        SetActionRequested(true);
        m4e3::rencontre_merops();
    }
    Tartare iTartare{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(Merops, GreetsOnceThenOffersWhatIsLeft)
{
    Tartare::Mets(razadori, -1500.0f, -400.0f, merops);
    Demande();
    EXPECT_TRUE(IsActionRequested()) << "750 away or more: not heard";
    Tartare::Mets(razadori, -1500.0f, -460.0f, merops);
    Demande();
    EXPECT_FALSE(IsActionRequested());
    EXPECT_EQ(I.PremDialMerDone, 1);
    EXPECT_TRUE(IsDialoguePlay(4, 3, 1, 18, 1));
    Tartare::FinDuDialogue();
    QuitModeSujet();
    Demande();
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(IsActionRequested());

    // Everything heard: asking does nothing and leaves the request.
    QuitModeSujet();
    for (std::uint8_t d = 2; d <= 5; ++d)
        SetSujetOff(4, 3, 1, 18, d);
    I.MerSuj2a4 = 1;
    Tartare::Mets(razadori, -1500.0f, -1000.0f, merops);
    Demande();
    EXPECT_TRUE(IsActionRequested());
    EXPECT_FALSE(IsModeSujet());
    SetActionRequested(false);
}

TEST_F(Merops, HisFourthSubjectBringsTheLastIntoTheOpenList)
{
    Demande();
    Tartare::FinDuDialogue();
    ASSERT_TRUE(IsModeSujet());
    SetSujetOff(4, 3, 1, 18, 4);
    m4e3::rencontre_merops();
    EXPECT_EQ(I.MerSuj2a4, 1);
    EXPECT_TRUE(IsSujetOn(4, 3, 1, 18, 5));
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 5}));
}

TEST_F(Merops, FarAwayTheLastSubjectWaitsForTheNextTalk)
{
    QuitModeSujet();
    Tartare::Mets(razadori, -1500.0f, 0.0f);
    SetSujetOff(4, 3, 1, 18, 4);
    m4e3::rencontre_merops();
    EXPECT_TRUE(IsSujetOn(4, 3, 1, 18, 5));
    EXPECT_FALSE(IsModeSujet());
}

TEST_F(Merops, HisThirdSubjectDrawsTheTridentEachTime)
{
    for (int fois = 0; fois < 2; ++fois) {
        RangerObjetInventaire(razadori);
        VidePersoObjetCommande(razadori);
        Tartare::Entendu(18, 3);
        m4e3::rencontre_merops();
        EXPECT_FALSE(IsDialoguePlay(4, 3, 1, 18, 3)) << fois;
        EXPECT_FALSE(Gestes(razadori).empty()) << "the trident drawn, " << fois;
    }
}

TEST_F(Merops, HeGoesOnceTheHeroIsOutOfHisGround)
{
    I.MerSuj2a4 = 1;
    SetSujetOff(4, 3, 1, 18, 5);
    m4e3::rencontre_merops();
    EXPECT_TRUE(IsActive(merops)) << "the hero about him";
    Tartare::Mets(razadori, -1500.0f, 0.0f);
    m4e3::rencontre_merops();
    EXPECT_FALSE(IsActive(merops));
    m4e3::rencontre_merops();
    EXPECT_FALSE(IsActive(merops));
}

} // namespace
