// The ending, step by step from the chapter menu's jump to it: the duel's
// music silenced, Poseidon's last blow and his departure, Zeus shown and
// walking up to the hero, his speech, his light, the hero's bows, the fade
// to black and the end of the game, after which the episode does nothing;
// and the sequences the episode does not have.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_music.h"
#include "game/ui/interface3d.h"
#include "tests/game/missions/m4/con_world.h"
#include "tests/game/sound/story_music.h"

namespace {

using namespace con_test;

TEST(Mission4Episode5Ending, FromPoseidonsLastBlowToTheEndOfTheGame)
{
    const audiotest::StoryMusic musiques({33});
    Rivage rivage(1);
    rivage.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    JouerMusique(33, 4, 1, 100, false, false);
    ASSERT_TRUE(IsMusiquePlaying(33));
    rivage.Pas();
    QuitModeSujet();
    SetSujetOff(100, 100, 4, 5, 2);
    rivage.Pas();
    ASSERT_EQ(I.sequence, 14);

    rivage.Pas();
    EXPECT_EQ(I.evenement, 1);
    EXPECT_FALSE(IsMusiquePlaying(33));
    rivage.Pas();
    EXPECT_EQ(I.evenement, 2);
    EXPECT_EQ(FileDuRivage(poseidon), Strings{"Attaque2 1"});
    EXPECT_EQ(name_entite_tracker, poseidon);
    rivage.Pas(3);
    EXPECT_EQ(I.evenement, 2) << "his blow still playing";
    EXPECT_TRUE(IsActive(poseidon));

    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 4; }));
    EXPECT_FALSE(IsActive(poseidon));
    EXPECT_TRUE(IsActive(zeus));
    EXPECT_EQ(name_entite_tracker, razadori);
    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 5; }));
    EXPECT_EQ(GetEntitePoursuivie(zeus), razadori);
    EXPECT_EQ(name_entite_tracker, zeus);
    Rivage::Arrive(zeus, razadori);
    rivage.Pas();
    EXPECT_EQ(I.evenement, 6);
    EXPECT_TRUE(IsDialoguePlay(4, 5, 1, 14, 1));
    EXPECT_FALSE(GetIa(razadori));
    Rivage::FinDuDialogue();
    rivage.Pas();
    EXPECT_EQ(I.evenement, 7);
    EXPECT_FALSE(IsActive(zeus));
    ASSERT_TRUE(rivage.Jusqua([&] { return I.evenement == 9; }));
    EXPECT_EQ(name_entite_tracker, "t_pos");
    rivage.Pas(5);
    EXPECT_EQ(I.evenement, 9) << "the fade still running";
    EXPECT_FALSE(Interface3D_IsStartRequested());
    Rivage::FinDesFondus();
    rivage.Pas();
    EXPECT_EQ(I.evenement, 10);
    EXPECT_TRUE(Interface3D_IsStartRequested());

    // Nothing follows the closing film.
    const std::string apres = HistoireDuRivage();
    rivage.Pas(10);
    EXPECT_EQ(HistoireDuRivage(), apres);
}

TEST(Mission4Episode5Frame, ASequenceItDoesNotHaveDoesNothing)
{
    Rivage rivage(44);
    rivage.MiseEnPlace();
    CIM& I = InterfaceMoteur;
    for (std::uint8_t sequence : {7, 13, 15, 122, 124, 255}) {
        I.sequence = sequence;
        I.evenement = 2;
        const std::string avant = HistoireDuRivage();
        rivage.Pas(3);
        EXPECT_EQ(HistoireDuRivage(), avant) << +sequence;
        EXPECT_TRUE(FileDuRivage(poseidon).empty()) << +sequence;
    }
    // Nor does an evenement of sequence 4 between the blow and the choice.
    I.sequence = 4;
    I.evenement = 5;
    const std::string avant = HistoireDuRivage();
    rivage.Pas(3);
    EXPECT_EQ(HistoireDuRivage(), avant);
}

} // namespace
