// The approach and Poseidon's opening: the hero steered freely until he is
// strictly within 300 of his place, then walked to it facing Poseidon to
// Poseidon's music; the code drawn once he is there; the speech; the sword
// given back and a hit point gone before the blow; the blow, the hero down
// and up, and the first list of weapons only once the hero rests.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_positions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "tests/game/missions/m4/con_world.h"
#include "tests/game/sound/story_music.h"

namespace {

using namespace con_test;

TEST(Mission4Episode5Approach, StartsStrictlyWithin300OfTheHerosPlace)
{
    const audiotest::StoryMusic musiques({33});
    Rivage rivage(44);
    rivage.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    const float pivot = Position(razadori).first[1] - Position("t_her").first[1];
    // Exactly 300 from the trigger's middle: still free.
    Rivage::Mets(razadori, 0.0f, 100.0f - std::sqrt(300.0f * 300.0f - pivot * pivot));
    ASSERT_NEAR(Distance(razadori, "t_her"), 300.0f, 0.01f);
    rivage.Pas(3);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(GetIa(razadori) == false);
    EXPECT_FALSE(IsMusiquePlaying(33));
    Rivage::Mets(razadori, 0.0f, -150.0f);
    rivage.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_EQ(GetEntitePoursuivie(razadori), "t_her");
    EXPECT_TRUE(IsMusiquePlaying(33));
    EXPECT_EQ(I.defense1_poseidon, 0) << "no code before he is there";

    Rivage::Arrive(razadori, "t_her");
    rivage.Pas();
    EXPECT_EQ(I.sequence, 2);
    EXPECT_NE(I.defense1_poseidon, 0);
    rivage.Pas();
    EXPECT_EQ(I.sequence, 3);
    EXPECT_TRUE(IsDialoguePlay(4, 4, 1, 17, 1));
    EXPECT_EQ(name_entite_tracker, poseidon);

    // While he speaks, nothing; once he has, the sword and the blow's cost.
    rivage.Pas(5);
    EXPECT_EQ(I.sequence, 3);
    EXPECT_FALSE(PossedeObjet(razadori, epee));
    Rivage::FinDuDialogue();
    rivage.Pas();
    EXPECT_EQ(I.sequence, 4);
    EXPECT_EQ(I.evenement, 0);
    EXPECT_TRUE(PossedeObjet(razadori, epee));
    EXPECT_EQ(I.points_vie_razadori, 6.0f);
    EXPECT_TRUE(rivage.Messages().HasLine("points de vie razadori = 6"));
}

TEST(Mission4Episode5Approach, TheOpeningBlowThenTheFirstList)
{
    Rivage rivage(44);
    rivage.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    I.sequence = 4;
    I.evenement = 0;
    rivage.Pas();
    EXPECT_EQ(FileDuRivage(poseidon), Strings{"Attaque1 1"});
    EXPECT_EQ(I.etat_poseidon, 1);
    // Until he has struck, the hero waits.
    rivage.Pas(3);
    EXPECT_TRUE(FileDuRivage(razadori).empty());
    VidePersoObjetCommande(poseidon);
    rivage.Pas();
    EXPECT_EQ(FileDuRivage(razadori), (Strings{"Ecroule 1", "Se Releve 1"}));
    EXPECT_EQ(I.etat_poseidon, 2);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 11; }));
    EXPECT_EQ(I.etat_poseidon, 0) << "ready for the first answer";
    EXPECT_TRUE(IsDialoguePlay(4, 5, 1, 4, 1));
    EXPECT_TRUE(rivage.Messages().HasLine("choix de 3 attaques"));
    Rivage::FinDuDialogue();
    rivage.Pas();
    EXPECT_EQ(I.evenement, 12);
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5, 6}));
}

// A bout's first list is shown only once the hero rests: lying after a
// blow he is not offered his weapons.
TEST(Mission4Episode5Approach, TheListWaitsForTheHeroAtRest)
{
    Rivage rivage(44);
    rivage.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    I.sequence = 4;
    I.evenement = 10;
    GoPersoObjetEtat(razadori, "alonge ecroule", true);
    rivage.Pas(5);
    EXPECT_EQ(I.evenement, 10);
    EXPECT_FALSE(IsModeDialogue());
    GoPersoObjetEtat(razadori, "pause", true);
    rivage.Pas();
    EXPECT_EQ(I.evenement, 11);
}

} // namespace
