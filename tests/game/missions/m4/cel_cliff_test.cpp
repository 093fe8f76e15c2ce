// The cedar and cliff souls and the view from the cliff: a group's loaf
// line once per loaf, its first list and the follow-up to its second, the
// second list straight away once subject 2 is over, the loaf run lost on
// a talk, and the look-down at the cliff's edge.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_actions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

struct Groupe {
    const char* nom;
    const char* ame;
    float x, z;  // where the hero stands before it
    std::uint8_t dialogue, sujets, suite;
};

const Groupe kCedre = {"cedar", "p_a34", 3400.0f, 220.0f, 3, 14, 30};
const Groupe kFalaise = {"cliff", "p_a31", -1700.0f, 2920.0f, 4, 13, 32};

class SoulGroups : public ::testing::TestWithParam<Groupe> {
protected:
    void SetUp() override
    {
        iChamps.DansLesChamps();
        ASSERT_EQ(I.sequence, 1);
        const Groupe& g = GetParam();
        Elysee::Mets(razadori, g.x, g.z, g.ame);
    }

    Elysee iChamps{41};
    CIM& I = InterfaceMoteur;
};

TEST_P(SoulGroups, AShownLoafGetsTheLoafLineOnceThenTheSubjects)
{
    const Groupe& g = GetParam();
    Elysee::Tient("x_pai2");
    I.time_course_pain = 3.0f;
    iChamps.Appuie(CIM::action);
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, g.dialogue, 1));
    EXPECT_EQ(GetNumNextDialogue(4, 2, 1, g.dialogue), 2);
    EXPECT_EQ(I.her_parle_fille, 4) << "the loaf run is lost";
    EXPECT_EQ(I.time_course_pain, 0.0f);
    EXPECT_EQ(I.evenement, 0);
    Elysee::FinDuDialogue();

    // The next time, the subjects: the loaf in the hand loses no run.
    I.her_parle_fille = 0;
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.evenement, g.suite);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2}));
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, g.sujets, 1));
    EXPECT_EQ(I.her_parle_fille, 0);
}

TEST_P(SoulGroups, TheFirstListLeadsToTheSecond)
{
    const Groupe& g = GetParam();
    iChamps.Appuie(CIM::action);
    ASSERT_EQ(I.evenement, g.suite);
    iChamps.Pas(2);
    EXPECT_EQ(I.evenement, g.suite) << "while the list is open";
    Elysee::Choisit(g.sujets, 2);
    iChamps.Pas();
    EXPECT_EQ(I.evenement, g.suite + 1);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{3, 4, 5}));
    QuitModeSujet();
    iChamps.Pas();
    EXPECT_EQ(I.evenement, 0);

    // Subject 2 over: the second list at once, evenement left as it is.
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{3, 4, 5}));
}

TEST_P(SoulGroups, ClosingTheFirstListEndsTheFollowUp)
{
    const Groupe& g = GetParam();
    iChamps.Appuie(CIM::action);
    ASSERT_EQ(I.evenement, g.suite);
    QuitModeSujet();
    if (IsModeDialogue())
        QuitModeDialogue();
    iChamps.Pas();
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(IsSujetOn(4, 2, 1, g.sujets, 2));
}

TEST_P(SoulGroups, ATalkWithALoafInTheBagLosesTheRunAndNoSubjectLeftDoesNothing)
{
    const Groupe& g = GetParam();
    AddObjetInventaire(razadori, "x_pai", "");
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.her_parle_fille, 4);
    Elysee::FinDuDialogue();
    QuitModeSujet();
    for (std::uint8_t d = 2; d <= 5; ++d)
        SetSujetOff(4, 2, 1, g.sujets, d);
    I.her_parle_fille = 0;
    I.evenement = 0;
    iChamps.Appuie(CIM::action);
    EXPECT_FALSE(IsModeSujet());
    EXPECT_EQ(I.her_parle_fille, 0) << "no talk, no loss";
}

TEST_P(SoulGroups, TheUseCommandOnlyShowsALoafInTheHand)
{
    const Groupe& g = GetParam();
    iChamps.Appuie(CIM::utiliser);
    EXPECT_FALSE(IsModeSujetOrDialogue());
    Elysee::Tient("x_pai");
    iChamps.Appuie(CIM::utiliser);
    EXPECT_TRUE(IsDialoguePlay(4, 2, 1, g.dialogue, 1));
    EXPECT_EQ(I.her_parle_fille, 4);
    Elysee::FinDuDialogue();
    iChamps.Appuie(CIM::utiliser);
    EXPECT_FALSE(IsModeSujetOrDialogue()) << "no subjects with the use command";
}

INSTANTIATE_TEST_SUITE_P(Groups, SoulGroups, ::testing::Values(kCedre, kFalaise),
                         [](const ::testing::TestParamInfo<Groupe>& info) { return std::string(info.param.nom); });

TEST(CliffView, TheLookDownPlaysOnTheEdgeAndOnEachPress)
{
    Elysee champs(41);
    champs.DansLesChamps();
    CIM& I = InterfaceMoteur;
    const Strings regard = {"Regarde enbas 1 Track t_vue_asphodel > t_oriente_asphodel", "Defaut 4",
                            "Defaut 2 Track p_hex", "Regarde enbas 1"};
    Elysee::Mets(razadori, 0.0f, 4500.0f);
    champs.Pas();
    EXPECT_TRUE(I.regarde_falaise);
    EXPECT_EQ(FileDesChamps(razadori).size(), 4u);
    EXPECT_EQ(FileDesChamps(razadori).front(), regard.front());
    EXPECT_EQ(FileDesChamps(razadori).back(), regard.back());
    champs.Pas(3);
    EXPECT_EQ(FileDesChamps(razadori).size(), 4u) << "once";
    // A press while he looks changes nothing; once done, it plays again.
    champs.Appuie(CIM::action);
    EXPECT_EQ(FileDesChamps(razadori).size(), 4u);
    VidePersoObjetCommande(razadori);
    champs.Appuie(CIM::action);
    EXPECT_EQ(FileDesChamps(razadori).size(), 4u);
    // Off the edge and back: again without a press.
    VidePersoObjetCommande(razadori);
    Elysee::Mets(razadori, 0.0f, 4000.0f);
    champs.Pas();
    EXPECT_FALSE(I.regarde_falaise);
    EXPECT_TRUE(FileDesChamps(razadori).empty());
    Elysee::Mets(razadori, 0.0f, 4500.0f);
    champs.Pas();
    EXPECT_TRUE(I.regarde_falaise);
    EXPECT_EQ(FileDesChamps(razadori).size(), 4u);
}

} // namespace
