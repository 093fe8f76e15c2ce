// The souls on the bank: their first words in "t_dialogue_ames", heard
// once; their watch, only at stage 1, back to their places beyond each
// one's limit and turned to the hero within it; their list when the hero
// interrupts them facing one of souls 1 to 8; Charon's wait after it and
// his remark; and the running switched off in the narrow passage.
#include <gtest/gtest.h>

#include <string>

#include "game/entities/script_existence.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "tests/game/missions/m4/sty_world.h"

namespace {

using namespace sty_test;

class Souls : public ::testing::Test {
protected:
    void SetUp() override
    {
        iStyx.SurLaRive();
        ASSERT_EQ(I.sequence, 1);
        // Kopeas keeps to his stairs, away from these scenes, and has just
        // called out.
        I.etat_amekopeas = 3;
        // Far outside the bank's layout, so that no scene with Kopeas starts a dialogue in the
        // middle of a souls' test.
        Styx::Mets(amekopeas, 5000.0f, 5000.0f);
        I.time_kopeas_attend = static_cast<float>(I.time_game.Time());
    }
    // The hero faces soul n from 80 in front of it.
    static void Devant(int n)
    {
        // The souls look south, so 80 less in z is right before their eyes: soul 4 stands at
        // (-300, 500) and the hero goes to (-300, 420), turned to it.
        const Point p = PlaceDeLAme(n);
        Styx::Mets(razadori, p.x, p.z - 80.0f, NomDeLAme(n));
    }

    Styx iStyx{32};
    CIM& I = InterfaceMoteur;
};

TEST_F(Souls, SpeakOnceWhenTheHeroComesAmongThem)
{
    // The hero still stands about 1000 from the centre of the trigger, whose radius is 150, so
    // frames alone must not start the words.
    iStyx.Pas(5);
    EXPECT_EQ(I.etat_dialogue_ames, 0);
    EXPECT_FALSE(IsModeDialogue());
    Styx::Mets(razadori, 0.0f, -1000.0f);
    iStyx.Pas();
    EXPECT_EQ(I.etat_dialogue_ames, 1);
    EXPECT_TRUE(IsModeDialogue());
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 1, 1));
    Styx::FinDuDialogue();
    // Once heard, dialogue 1 is no longer the event's next one; this, not the stage, outlasts the
    // list.
    EXPECT_NE(GetNumNextDialogue(4, 1, 1, 1), 1);

    // Back among them later, after their list: no second time.
    I.etat_dialogue_ames = 3;
    // He leaves the trigger and enters it again, so the second visit is a real entry. With no list
    // open, stage 3 also falls back to 1, the value checked at the end.
    Styx::Mets(razadori, 0.0f, -2000.0f);
    iStyx.Pas();
    Styx::Mets(razadori, 0.0f, -1000.0f);
    iStyx.Pas(3);
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_EQ(I.etat_dialogue_ames, 1);
}

// A stage of etat_dialogue_ames and whether the souls keep watch in it.
struct Etape {
    std::int32_t stage;
    bool veille;
};

class SoulsWatch : public Souls, public ::testing::WithParamInterface<Etape> {};

TEST_P(SoulsWatch, KeepToTheirPlacesOnlyWhileTheyWatch)
{
    const Etape& e = GetParam();
    I.etat_dialogue_ames = e.stage;
    // Soul 2 strayed 150 from its place (its limit is 100); soul 5 within
    // its limit, facing away from the hero.
    Styx::Mets(amemorte2, PlaceDeLAme(2).x, PlaceDeLAme(2).z + 150.0f);
    Styx::Mets(amemorte5, PlaceDeLAme(5).x + 50.0f, PlaceDeLAme(5).z, "t_depart_styx_amk");
    // Guards the check on Vers below: a soul already facing the hero would satisfy it at any
    // stage, even with no turn queued.
    ASSERT_FALSE(ISOriente2D(amemorte5, razadori, 60.0f));
    iStyx.Pas();
    EXPECT_EQ(IsEnDeplacement(amemorte2), e.veille);
    // Vers also accepts a turn still in the queue, which is needed here because Pas runs the
    // episode's code without playing the moves.
    EXPECT_EQ(Vers(amemorte5, razadori), e.veille);
    EXPECT_FALSE(IsEnDeplacement(amemorte5));
    if (e.veille) {
        EXPECT_EQ(GetEntitePoursuivie(amemorte2), "t_am2");
    }
}

// Stage 0 comes before the first words and stage 4 when the souls let Kopeas through; on either
// side of stage 1 nobody is sent back or turned.
INSTANTIATE_TEST_SUITE_P(ByStage, SoulsWatch,
                         ::testing::Values(Etape{0, false}, Etape{1, true}, Etape{4, false}));

// A soul's number and how far it may stand from its place before it is sent back.
struct Limite {
    int n;
    float limite;
};

class SoulsLimits : public Souls, public ::testing::WithParamInterface<Limite> {};

TEST_P(SoulsLimits, WalkBackOnlyBeyondTheirOwnLimit)
{
    const Limite& l = GetParam();
    I.etat_dialogue_ames = 1;
    // Moves the souls' event past dialogue 1, as if their first words had been heard.
    SetNumDialogue(4, 1, 1, 1, 2);
    const std::string ame = NomDeLAme(l.n);
    const Point p = PlaceDeLAme(l.n);
    // Straight behind its place, as seen from the hero's side.
    Styx::Mets(ame, p.x, p.z + l.limite - 5.0f);
    iStyx.Pas();
    // Only z is changed, so the distance is exact. Soul 2, with limit 100, is put at z 595, 95
    // from its place, and stays; then at z 605, 105 away, it walks.
    EXPECT_FALSE(IsEnDeplacement(ame)) << "within its limit";
    EXPECT_TRUE(Vers(ame, razadori)) << "turned to the hero instead";
    Styx::Mets(ame, p.x, p.z + l.limite + 5.0f);
    iStyx.Pas();
    EXPECT_TRUE(IsEnDeplacement(ame)) << "beyond it";
    // It walks on until it arrives: no new order meanwhile.
    iStyx.Pas(3);
    EXPECT_TRUE(IsEnDeplacement(ame));
}

INSTANTIATE_TEST_SUITE_P(NineSouls, SoulsLimits,
                         ::testing::Values(Limite{1, 120}, Limite{2, 100}, Limite{3, 100}, Limite{4, 120},
                                           Limite{5, 120}, Limite{6, 120}, Limite{7, 120}, Limite{8, 130},
                                           Limite{9, 120}));

TEST_F(Souls, TheHeroFacingOneOfTheFirstEightInterruptsThem)
{
    I.etat_dialogue_ames = 1;
    for (int n = 1; n <= 9; ++n) {
        // Set again for each soul, since an interruption leaves stage 2 and the next soul would
        // then be tried from there. Soul 9 watches like the others but cannot be interrupted.
        I.etat_dialogue_ames = 1;
        Devant(n);
        iStyx.Appuie(CIM::action);
        EXPECT_EQ(I.etat_dialogue_ames, n <= 8 ? 2 : 1) << "soul " << n;
    }
}

// Kopeas' stage, whether one of the souls' subjects is left on, and whether the action command
// must then interrupt them.
struct Interruption {
    std::int32_t kopeas;
    bool sujets;
    bool interrompt;
};

class SoulsInterrupted : public Souls, public ::testing::WithParamInterface<Interruption> {};

TEST_P(SoulsInterrupted, OnlyWhileKopeasPacesAndOneOfTheirSubjectsIsOn)
{
    const Interruption& c = GetParam();
    I.etat_dialogue_ames = 1;
    I.etat_amekopeas = c.kopeas;
    // Without subjects, 2 to 5 are all switched off; with them, only 5 stays on, which shows that
    // a single one is enough.
    if (!c.sujets)
        for (std::uint8_t d = 2; d <= 5; ++d)
            SetSujetOff(4, 1, 1, 1, d);
    else
        for (std::uint8_t d = 2; d <= 4; ++d)
            SetSujetOff(4, 1, 1, 1, d);
    Devant(4);
    iStyx.Appuie(CIM::action);
    EXPECT_EQ(I.etat_dialogue_ames, c.interrompt ? 2 : 1);
}

// Kopeas' stages 3 and 4 are the two sides of the boundary. The last row keeps him at 0, so that
// only the missing subjects can explain the refusal.
INSTANTIATE_TEST_SUITE_P(ByStory, SoulsInterrupted,
                         ::testing::Values(Interruption{0, true, true}, Interruption{3, true, true},
                                           Interruption{4, true, false}, Interruption{200, true, false},
                                           Interruption{0, false, false}));

TEST_F(Souls, TheInterruptionStopsTheirFirstWordsAndTheirListOpensNext)
{
    Styx::Mets(razadori, 0.0f, -1000.0f);
    iStyx.Pas();
    ASSERT_TRUE(IsModeDialogue());
    Devant(3);
    iStyx.Appuie(CIM::action);
    EXPECT_EQ(I.etat_dialogue_ames, 2);
    // Off the screen in the frame's overlay.
    Styx::Affichage();
    EXPECT_FALSE(IsModeDialogue());
    EXPECT_EQ(GetNumNextDialogue(4, 1, 1, 1), 2) << "their words are not said again";

    // Stage 2 lasts until the next frame of the episode's code, which opens the list with its own
    // words, dialogue 7, and goes to stage 3.
    iStyx.Pas();
    EXPECT_EQ(I.etat_dialogue_ames, 3);
    EXPECT_TRUE(IsModeSujet());
    EXPECT_TRUE(IsDialoguePlay(4, 1, 1, 1, 7));
    EXPECT_EQ(ListeAffichee(), (std::vector<int>{2, 3, 4, 5}));

    // While it is open Charon does not wait yet.
    iStyx.Pas(3);
    EXPECT_EQ(I.etat_dialogue_ames, 3);
    EXPECT_EQ(FileDuStyx(charon), Strings{});
    // Closing the list without taking a subject is enough: the next frame returns to stage 1 and
    // queues Charon's wait.
    QuitModeSujet();
    iStyx.Pas();
    EXPECT_EQ(I.etat_dialogue_ames, 1);
    EXPECT_EQ(FileDuStyx(charon), Strings{"Defaut 10 [flag]"});
}

TEST_F(Souls, CharonsWaitLeavesHisFlagAsItFoundItAfterTheTenWaits)
{
    I.etat_dialogue_ames = 3;
    SetNumDialogue(4, 1, 1, 1, 2);
    iStyx.Pas();
    ASSERT_EQ(FileDuStyx(charon), Strings{"Defaut 10 [flag]"});
    motiontest::Flag vu;
    // The condition also serves as a probe: at each call it samples the flag before testing
    // whether the queue is empty. Jusqua is used rather than Pas because queued moves are played
    // by the game's loop.
    ASSERT_TRUE(iStyx.Jusqua([&] {
        vu.value = I.faire_voir_chez_les_grecs != 0;
        vu.Look();
        return FileDuStyx(charon).empty();
    }));
    EXPECT_EQ(vu.toggles, 10) << "turned over at each wait";
    // Ten turns are an even number, so a flag that started at 0 ends at 0, and the remark tied to
    // it stays unsaid.
    EXPECT_EQ(I.faire_voir_chez_les_grecs, 0);
    iStyx.Frame(3);
    EXPECT_FALSE(IsDialoguePlay(4, 1, 1, 1, 6));
}

// Charon's flag, a wait in his queue, a dialogue already playing, and whether the remark is
// expected.
struct Remarque {
    bool drapeau, attend, dialogue;
    bool dit;
};

class CharonsRemark : public Souls, public ::testing::WithParamInterface<Remarque> {};

TEST_P(CharonsRemark, ComesWhenHisFlagIsUpAndHeHasNothingToDo)
{
    const Remarque& r = GetParam();
    I.etat_dialogue_ames = 1;
    SetNumDialogue(4, 1, 1, 1, 2);
    I.faire_voir_chez_les_grecs = r.drapeau;
    if (r.attend)
        SendPersoObjetCommande(charon, "Defaut", 3, false);
    // Kopeas' call-out, from another event: any dialogue under way is meant to hold the remark
    // back, not just the souls'.
    if (r.dialogue)
        AfficheDialogueNB(4, 1, 1, 3, 1);
    iStyx.Pas();
    EXPECT_EQ(IsDialoguePlay(4, 1, 1, 1, 6), r.dit);
    // Saying the remark lowers the flag, so it is not repeated; when it is held back, the flag
    // keeps its value.
    EXPECT_EQ(I.faire_voir_chez_les_grecs, r.dit ? 0 : r.drapeau);
}

// The first row meets the three conditions, and each of the others breaks exactly one of them.
INSTANTIATE_TEST_SUITE_P(ByCharon, CharonsRemark,
                         ::testing::Values(Remarque{true, false, false, true}, Remarque{false, false, false, false},
                                           Remarque{true, true, false, false}, Remarque{true, false, true, false}));

TEST_F(Souls, TheHeroWalksInTheNarrowPassage)
{
    iStyx.Pas();
    EXPECT_EQ(I.GetCommandeValide(CIM::courire), 1);
    Styx::Mets(razadori, 1500.0f, -2000.0f);
    iStyx.Pas();
    // Running has three command rows, straight on and turning each way. All must go off together,
    // while walking stays on.
    for (int row : {CIM::courire, CIM::courire_tourner_gauche, CIM::courire_tourner_droite}) {
        EXPECT_EQ(I.GetCommandeValide(row), 0) << row;
    }
    EXPECT_EQ(I.GetCommandeValide(CIM::marcher), 1);
    // 500 from the centre of the passage, whose radius is 100: the episode must switch running on
    // again by itself.
    Styx::Mets(razadori, 1500.0f, -1500.0f);
    iStyx.Pas();
    for (int row : {CIM::courire, CIM::courire_tourner_gauche, CIM::courire_tourner_droite}) {
        EXPECT_EQ(I.GetCommandeValide(row), 1) << row;
    }
}

} // namespace
