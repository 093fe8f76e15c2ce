// Conversation subjects: which dialogues are subjects, their states, the
// list and its highlight, and the longest texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/dialogue.h"

namespace {

// Event 1.1.1.1: a once-subject written in capitals, a permanent one, an
// off one and a plain dialogue; event 1.1.1.2: one subject.
const char* const kSujets =
    "[1.1.1.1.1]\r\n[0.P_AON] Le camp\r\n[1.p_hero] Parle-moi du camp.\r\n"
    "[1.1.1.1.2]\r\n[0.p_per] Le port, et ce qui s'y passe\r\n[1.p_hero] Et le port ?\r\n"
    "[1.1.1.1.3]\r\n[0.p_off] Rien\r\n[1.p_hero] Rien.\r\n"
    "[1.1.1.1.4]\r\n[1.p_hero] Une phrase sans sujet, plus longue que toutes.\r\n"
    "[1.1.1.2.1]\r\n[0.p_aon] Ailleurs\r\n[1.p_hero] Ailleurs.\r\n";

class Subjects : public ::testing::Test {
protected:
    std::unique_ptr<CDialogue> iD = CDialogue::FromText(kSujets, "dialogue.txt");

    std::vector<int> Listed() const
    {
        std::vector<int> out;
        for (const SNumDialogue& n : iD->liste_sujet)
            out.push_back(n.evenement * 10 + n.dialogue);
        return out;
    }
};

TEST_F(Subjects, StatesAreReadWhateverTheCaseAndWrittenInCapitals)
{
    EXPECT_EQ(iD->GetSujetType(1, 1, 1, 1, 1), 1) << "\"P_AON\" reads as \"p_aon\", still once";
    EXPECT_EQ(iD->GetSujetType(1, 1, 1, 1, 2), 2);
    EXPECT_EQ(iD->GetSujetType(1, 1, 1, 1, 3), 0);
    EXPECT_EQ(iD->GetSujetType(1, 1, 1, 1, 4), 0) << "no line 0: no subject";
    EXPECT_EQ(iD->GetSujetType(1, 1, 1, 1, 9), 0);

    EXPECT_TRUE(iD->SetSujetType(1, 1, 1, 1, 3, 2));
    EXPECT_STREQ(iD->Replique(1, 1, 1, 1, 3, 0)->pPrefixePerso.get(), "P_PER");
    EXPECT_TRUE(iD->SetSujetType(1, 1, 1, 1, 3, 7)) << "an unknown type changes nothing";
    EXPECT_EQ(iD->GetSujetType(1, 1, 1, 1, 3), 2);
    EXPECT_FALSE(iD->SetSujetType(1, 1, 1, 1, 4, 1));

    EXPECT_TRUE(iD->UpdateSujetType(1, 1, 1, 1, 1));
    EXPECT_STREQ(iD->Replique(1, 1, 1, 1, 1, 0)->pPrefixePerso.get(), "P_OFF");
    EXPECT_TRUE(iD->UpdateSujetType(1, 1, 1, 1, 2));
    EXPECT_EQ(iD->GetSujetType(1, 1, 1, 1, 2), 2) << "a permanent subject stays";
    EXPECT_FALSE(iD->UpdateSujetType(1, 1, 1, 1, 4));
}

TEST_F(Subjects, TheSearchListsTheEventsSubjectsWithOrWithoutTheOffOnes)
{
    iD->AddSujet(1, 1, 1, 2, 1);
    EXPECT_TRUE(iD->RechercheSujet(1, 1, 1, 1, 0));
    EXPECT_EQ(Listed(), (std::vector<int>{11, 12, 13})) << "the list starts afresh";
    EXPECT_TRUE(iD->RechercheSujet(1, 1, 1, 1, 1));
    EXPECT_EQ(Listed(), (std::vector<int>{11, 12}));
    EXPECT_FALSE(iD->RechercheSujet(1, 1, 1, 9, 0));
    EXPECT_TRUE(iD->liste_sujet.empty());
}

TEST_F(Subjects, AddingAndRemovingKeepOrderAndTheHighlightOnAnEntry)
{
    EXPECT_FALSE(iD->AddSujet(1, 1, 1, 1, 4));
    EXPECT_TRUE(iD->AddSujet(1, 1, 1, 1, 2));
    EXPECT_TRUE(iD->AddSujet(1, 1, 1, 2, 1));
    EXPECT_TRUE(iD->AddSujet(1, 1, 1, 1, 2));
    EXPECT_EQ(Listed(), (std::vector<int>{12, 21, 12}));

    iD->Num_sujet_select = 2;
    EXPECT_TRUE(iD->RemoveSujet(1, 1, 1, 1, 2)) << "both entries go";
    EXPECT_EQ(Listed(), (std::vector<int>{21}));
    EXPECT_EQ(iD->Num_sujet_select, 0u);
    EXPECT_FALSE(iD->RemoveSujet(1, 1, 1, 1, 2));

    EXPECT_TRUE(iD->AddSujet(1, 1, 1, 1));
    EXPECT_EQ(Listed(), (std::vector<int>{21, 11, 12, 13}));
    iD->Num_sujet_select = 3;
    EXPECT_TRUE(iD->RemoveSujet(1, 1, 1, 1));
    EXPECT_EQ(Listed(), (std::vector<int>{21}));
    EXPECT_EQ(iD->Num_sujet_select, 0u);
    EXPECT_TRUE(iD->RemoveSujet(1, 1, 1, 2));
    EXPECT_TRUE(iD->liste_sujet.empty());
    EXPECT_EQ(iD->Num_sujet_select, 0u);

    // The highlighted last entry gone, the new last one is highlighted.
    iD->AddSujet(1, 1, 1, 1);
    iD->Num_sujet_select = 2;
    EXPECT_TRUE(iD->RemoveSujet(1, 1, 1, 1, 3));
    EXPECT_EQ(iD->Num_sujet_select, 1u);
}

TEST_F(Subjects, TheCleanUpFollowsTheStatesOnlyWhenAsked)
{
    iD->AddSujet(1, 1, 1, 1);
    iD->etat = 0;
    EXPECT_FALSE(iD->UpdateSujet());
    EXPECT_EQ(Listed(), (std::vector<int>{11, 12, 13}));
    iD->etat = 1;
    iD->Num_sujet_select = 2;
    EXPECT_TRUE(iD->UpdateSujet());
    EXPECT_EQ(Listed(), (std::vector<int>{11, 12}));
    EXPECT_EQ(iD->Num_sujet_select, 2u) << "the clean-up leaves the highlight";
}

TEST_F(Subjects, TheLongestTextsAndTheMostSubjectsOfAnEvent)
{
    EXPECT_EQ(iD->GetMaxNbSujet(), 3);
    EXPECT_EQ(iD->GetMaxTextSujet(), "Le port, et ce qui s'y passe");
    EXPECT_EQ(iD->GetMaxTextReplique(), "Une phrase sans sujet, plus longue que toutes.");

    const auto ties = CDialogue::FromText("[1.1.1.1.1]\r\n[0.p_aon] abc\r\n[1.p_hero] xyz\r\n"
                                          "[1.1.1.1.2]\r\n[0.p_aon] def\r\n",
                                          "dialogue.txt");
    EXPECT_EQ(ties->GetMaxTextSujet(), "abc") << "the first among equals";
    EXPECT_EQ(ties->GetMaxTextReplique(), "abc");

    const auto empty = CDialogue::FromText("", "dialogue.txt");
    EXPECT_EQ(empty->GetMaxNbSujet(), 0);
    EXPECT_EQ(empty->GetMaxTextSujet(), "");
    EXPECT_EQ(empty->GetMaxTextReplique(), "");
}

} // namespace
