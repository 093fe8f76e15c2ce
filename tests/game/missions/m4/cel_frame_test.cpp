// The frame of the fields' play sequence: the ambient music after 40
// seconds of silence, and the action chain's order (the walking soul
// first, whatever else is close; the things on the ground only while a
// conversation is on screen).
#include <gtest/gtest.h>

#include <string>

#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m4/cel_world.h"

namespace {

using namespace cel_test;

class FieldsFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        iChamps.DansLesChamps();
        ASSERT_EQ(I.sequence, 1);
    }

    Elysee iChamps{41};
    CIM& I = InterfaceMoteur;
};

TEST_F(FieldsFrame, TheFieldsTuneNeedsMoreThanFortySecondsOfSilence)
{
    iChamps.Pas();
    const float armee = I.time_musique_game;
    ASSERT_GT(armee, 0.0f) << "the first silent frame is noted";
    iChamps.Pas(60 * 40 - 1);
    EXPECT_EQ(I.time_musique_game, armee) << "40 seconds: not yet";
    int n = 0;
    while (I.time_musique_game != 0.0f && n < 5) {
        iChamps.Pas();
        ++n;
    }
    EXPECT_EQ(I.time_musique_game, 0.0f) << "the tune asked for, the silence timed afresh";
    EXPECT_GT(static_cast<float>(I.time_game.Time()) - armee, 40.0f);
    iChamps.Pas();
    EXPECT_GT(I.time_musique_game, armee + 40.0f);
}

TEST_F(FieldsFrame, TheWalkingSoulsCaseComesFirst)
{
    // The bread girl close, with a talk to give.
    I.her_parle_fille = 2;
    I.etat_fille_pain = 5;
    I.etat_amemorte39 = 7;
    Elysee::Mets(fille_pain, -1500.0f, -1650.0f);
    Elysee::Mets(amemorte39, -1500.0f, -1500.0f);
    Elysee::Mets(razadori, -1500.0f, -1580.0f, amemorte39);
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.etat_amemorte39, 4);
    EXPECT_EQ(I.etat_fille_pain, 5);
}

TEST_F(FieldsFrame, DuringAConversationOnlyTheThingsOnTheGroundAreTaken)
{
    I.etat_fille_pain = 5;
    I.her_parle_fille = 2;
    I.a_parle_pain = true;
    // The girl close and in sight, and the loaf before the hero.
    Elysee::Mets(fille_pain, -300.0f, -2700.0f);
    Elysee::Mets(razadori, -300.0f, -2880.0f, "x_pai");
    AfficheDialogueNB(4, 2, 1, 8, 1);
    ASSERT_TRUE(IsModeDialogue());
    iChamps.Appuie(CIM::action);
    EXPECT_EQ(I.etat_fille_pain, 5) << "her case is skipped";
    EXPECT_FALSE(I.a_parle_pain) << "the loaf is taken";
    EXPECT_FALSE(FileDesChamps(razadori).empty());
}

} // namespace
