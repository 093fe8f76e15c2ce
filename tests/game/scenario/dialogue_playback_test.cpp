// Dialogue playback on the virtual clock: lines stepped frame by frame as
// the dialogue plate steps them, timed lines, voices on the voice channel,
// the end of a dialogue and its modes, the subject ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/dialogue.h"
#include "game/common/shell_globals.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "tests/game/sound/audio_test_support.h"

namespace {

const char* const kDialogues =
    "[1.1.1.1.1]\r\n"
    "[0.P_AON] Sujet un\r\n"
    "[1.p_hero] Bonjour\r\n"
    "[2.p_mikis] Salut\r\n"
    "[3.p_hero] Adieu\r\n"
    "[1.1.1.1.2]\r\n"
    "[0.P_PER] Sujet deux\r\n"
    "[1.p_hero] Encore\r\n"
    "[1.1.1.1.3]\r\n"
    "[0.p_aon] Sujet nu\r\n"
    "[1.1.1.2.1]\r\n"
    "[1.p_hero] Seule\r\n"
    "[2.p_hero] Suite\r\n";

constexpr std::uint8_t kDialogue = CInterfaceMoteur::kModeDialogue;
constexpr std::uint8_t kSujet = CInterfaceMoteur::kModeSujet;
constexpr std::uint8_t kNB = CInterfaceMoteur::kModeDialogueNB;

// The story's state in play, and its command table as the program starts
// it: Init() leaves the commands as they were, and a dialogue a test does
// not play to its end leaves them all turned off.
void ResetGameState()
{
    InterfaceMoteur.Init();
    InterfaceMoteur.KeyboardDefaultInit();
    // Several tests compare the whole mode for equality with kModeJeu, so no other bit may be left
    // over from an earlier test.
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
}

// The game state and the dialogue object of a test, on the virtual clock,
// without a music manager unless the test makes one.
class Playback : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameState();
        // The volume belongs to the class, not to iDialogue, so it outlives the dialogue object
        // and has to be set for each test.
        CDialogue::SetVolumeVoix(50);
        iDialogue = CDialogue::FromText(kDialogues, "dialogue.txt");
    }
    void TearDown() override
    {
        // An ASSERT that fails inside the paused loop returns before that test clears the flag, so
        // it is cleared here as well.
        pauseJeu = false;
        ResetGameState();
    }

    // Steps frames as the dialogue plate does while the dialogue bit is set:
    // the texts shown, one entry per change, until the dialogue ends.
    std::vector<std::string> Shown(int maxFrames = 2000)
    {
        // Nothing but the query below drives the playback: it ends a line that has run out, starts
        // the next one and at the end clears the bit the loop tests. The same speaker repeating
        // the same text in succession would count as one entry.
        std::vector<std::string> shown;
        // The counter is a member so that a test can read how many frames the playback took. The
        // limit keeps a dialogue that fails to end from hanging the test.
        for (iFrames = 0; iFrames < maxFrames && (InterfaceMoteur.Mode() & kDialogue); ++iFrames) {
            Frame();
            const auto [text, speaker] = iDialogue->GetCurrentRepliqueOfDialogue();
            // When no line is on, text is null, and the test on it comes first so that no string
            // is built from a null speaker.
            if (text && (shown.empty() || shown.back() != std::string(speaker) + ":" + text))
                shown.push_back(std::string(speaker) + ":" + text);
        }
        return shown;
    }
    // Only the clock moves here. The dialogue notices the new time at its next query.
    void Frame() { iClock.Advance(1.0 / 60); }

    // The declaration order counts: iScoped refers to iClock, so it must be built after it and
    // destroyed before it.
    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iScoped{iClock};
    std::unique_ptr<CDialogue> iDialogue;
    int iFrames = 0;
};

TEST(VoiceVolume, FullUpTo300ThenFallingToSeventyPercent)
{
    // The volume is shared by the whole program, so this test, which has no fixture, puts the old
    // value back itself.
    const std::int16_t old = CDialogue::GetVolumeVoix();
    CDialogue::SetVolumeVoix(50);
    // The floor is 70 percent of the set volume, 35 of 50 and 70 of 100. It is reached by distance
    // 343 and still holds at 5000.
    const std::pair<float, int> table[] = {{0, 50}, {300, 50}, {320, 41}, {330, 38}, {343, 35}, {400, 35}, {5000, 35}};
    for (const auto& [distance, volume] : table)
        EXPECT_EQ(CDialogue::VolumeVoixDistance(distance), volume) << distance;
    CDialogue::SetVolumeVoix(100);
    EXPECT_EQ(CDialogue::VolumeVoixDistance(320), 83);
    EXPECT_EQ(CDialogue::VolumeVoixDistance(400), 70);
    CDialogue::SetVolumeVoix(old);
}

TEST_F(Playback, ADialogueSkipsItsSubjectTitleAndPlaysEveryLineInTurn)
{
    // The caller saves the commands and locks them before playing. The end of the dialogue
    // restores the saved state, which is why marcher is valid again below.
    InterfaceMoteur.SaveAllCommandeState();
    InterfaceMoteur.SetAllCommandeValide(0);
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 1));
    EXPECT_TRUE(InterfaceMoteur.Mode() & kDialogue);
    // "Bonjour" has seven characters, hence 28 seconds.
    EXPECT_EQ(iDialogue->timeReplique, 4.0 * 7) << "four seconds a character without a voice";
    EXPECT_EQ(iDialogue->Dialogue(1, 1, 1, 1, 1)->numRepliqueCour, 2);
    EXPECT_EQ(iDialogue->GetNumNextDialogue(1, 1, 1, 1), 2) << "the event's cursor moved on";

    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_hero:Bonjour", "p_mikis:Salut", "p_hero:Adieu"}));
    EXPECT_FALSE(InterfaceMoteur.Mode() & kDialogue) << "the end clears the dialogue bit";
    EXPECT_EQ(InterfaceMoteur.GetCommandeValide(CInterfaceMoteur::marcher), 1) << "the commands come back";
    EXPECT_EQ(iDialogue->repique_en_cour.first, nullptr);
    for (int r : {1, 2, 3})
        EXPECT_EQ(iDialogue->Replique(1, 1, 1, 1, 1, r)->consult, 1);
    EXPECT_EQ(iDialogue->Replique(1, 1, 1, 1, 1, 0)->consult, 0) << "the title is not played";
}

TEST_F(Playback, ATimedLineLastsLongerThanItsTextAtSixtyFrames)
{
    // The elapsed time since the line started is taken off every frame, so
    // 4 x 5 seconds run out after about sqrt(2 x 20 x 60) frames.
    ASSERT_TRUE(iDialogue->PlayReplique(1, 1, 1, 2, 1, 1));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_hero:Seule"}));
    // "Seule" has five letters, so 20 seconds. After n frames n(n+1)/120 seconds have been taken
    // off: 48 frames remove 19.6 and 49 remove 20.4, so the line ends near frame 49.
    EXPECT_GT(iFrames, 45);
    EXPECT_LT(iFrames, 52);
    EXPECT_EQ(iDialogue->GetNumNextReplique(1, 1, 1, 2, 1), 2) << "a single line moves the line cursor";
    EXPECT_EQ(iDialogue->pDialogueCour, nullptr);
}

TEST_F(Playback, NextOperationsFollowTheCursorsAndShowALineZeroLikeAnyOther)
{
    ASSERT_TRUE(iDialogue->PlayNextDialogue(1, 1, 1, 1));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_aon:Sujet un", "p_hero:Bonjour", "p_mikis:Salut", "p_hero:Adieu"}));
    ASSERT_TRUE(iDialogue->PlayNextReplique(1, 1, 1, 2, 1));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_hero:Seule"}));
    ASSERT_TRUE(iDialogue->PlayNextReplique(1, 1, 1, 2, 1));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_hero:Suite"}));
    EXPECT_FALSE(iDialogue->PlayNextDialogue(1, 1, 1, 9));
    EXPECT_FALSE(iDialogue->PlayReplique(1, 1, 1, 2, 1, 7));
    EXPECT_FALSE(iDialogue->PlayDialogue(1, 1, 1, 1, 9));
    EXPECT_EQ(InterfaceMoteur.Mode(), CInterfaceMoteur::kModeJeu) << "failed plays change nothing";
}

TEST_F(Playback, ACursorSetWhileTheDialoguePlaysMakesTheNextLineJumpOrEnd)
{
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 1));
    // The cursor stood at 2, so moving it to 3 drops "Salut". "Bonjour" is already on screen and
    // is not cut short.
    iDialogue->SetReplique(1, 1, 1, 1, 1, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_hero:Bonjour", "p_hero:Adieu"}));
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 1));
    iDialogue->SetReplique(1, 1, 1, 1, 1, 9);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_hero:Bonjour"}));
}

TEST_F(Playback, StopRepliqueGoesOnToTheNextLineStopDialogueEndsIt)
{
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 1));
    Frame();
    EXPECT_STREQ(iDialogue->GetCurrentRepliqueOfDialogue().first, "Bonjour");
    iDialogue->StopReplique();
    Frame();
    EXPECT_STREQ(iDialogue->GetCurrentRepliqueOfDialogue().first, "Salut");
    iDialogue->StopDialogue();
    Frame();
    EXPECT_EQ(iDialogue->GetCurrentRepliqueOfDialogue().first, nullptr);
    EXPECT_FALSE(InterfaceMoteur.Mode() & kDialogue);
    EXPECT_EQ(iDialogue->Replique(1, 1, 1, 1, 1, 3)->consult, 0);
}

TEST_F(Playback, ADialogueThatKeepsTheCommandsIsNotCutAndOnlyClearsItsOwnBit)
{
    // The bit has to be in the mode before the line starts. PlayReplique then adds the dialogue
    // bit beside it, and the end removes both, leaving kModeJeu alone.
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | kNB);
    ASSERT_TRUE(iDialogue->PlayReplique(1, 1, 1, 2, 1, 1));
    iDialogue->StopReplique();
    iDialogue->StopDialogue();
    EXPECT_NE(iDialogue->pRepliqueCour, nullptr) << "neither stop applies";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"p_hero:Seule"}));
    EXPECT_EQ(InterfaceMoteur.Mode(), CInterfaceMoteur::kModeJeu);
}

TEST_F(Playback, APausedGameKeepsATimedLineOnScreen)
{
    ASSERT_TRUE(iDialogue->PlayReplique(1, 1, 1, 2, 1, 1));
    pauseJeu = true;
    // Ten seconds of frames, about twelve times what this line lasts when the game is not paused.
    for (int i = 0; i < 600; ++i) {
        Frame();
        ASSERT_STREQ(iDialogue->GetCurrentRepliqueOfDialogue().first, "Seule") << i;
    }
    pauseJeu = false;
    // One more frame takes off only the ten seconds since the start, half of the line's twenty.
    // The line can end here because the paused frames were counted too: a pause holds back the end
    // of the line, not its countdown.
    Frame();
    EXPECT_EQ(iDialogue->GetCurrentRepliqueOfDialogue().first, nullptr);
}

TEST_F(Playback, InSubjectModeAPlayedOnceSubjectTurnsOffAndLeavesTheList)
{
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | kSujet);
    ASSERT_TRUE(iDialogue->RechercheSujet(1, 1, 1, 1, 1));
    ASSERT_EQ(iDialogue->liste_sujet.size(), 3u);
    // The end of the dialogue removes the entry this index selects, so it must point at the
    // subject about to be played.
    iDialogue->Num_sujet_select = 0;
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 1));
    iDialogue->StopDialogue();
    EXPECT_NE(iDialogue->pRepliqueCour, nullptr) << "a blocking subject list cannot be left";
    Shown();
    EXPECT_EQ(iDialogue->Clic_sujet, 1);
    EXPECT_EQ(iDialogue->GetSujetType(1, 1, 1, 1, 1), 0);
    EXPECT_EQ(iDialogue->liste_sujet.size(), 2u);
    // The entries behind the removed one move up, so dialogue 2 is now at index 0 and the same
    // index selects it below.
    EXPECT_EQ(iDialogue->liste_sujet[0].dialogue, 2);
    EXPECT_EQ(InterfaceMoteur.Mode(), CInterfaceMoteur::kModeJeu | kSujet) << "subject mode stays, commands locked";

    // The permanent subject stays after being played.
    iDialogue->Num_sujet_select = 0;
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 2));
    Shown();
    EXPECT_EQ(iDialogue->liste_sujet.size(), 2u);
    EXPECT_EQ(iDialogue->GetSujetType(1, 1, 1, 1, 2), 2);
}

TEST_F(Playback, ABareSubjectIsConsumedAtOnceWithoutShowingALine)
{
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | kSujet);
    ASSERT_TRUE(iDialogue->AddSujet(1, 1, 1, 1, 3));
    // With the title skipped no line is left, so the end is handled inside this call. That is why
    // the results are checked without stepping a frame.
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 3));
    EXPECT_EQ(iDialogue->pRepliqueCour, nullptr);
    EXPECT_EQ(iDialogue->Clic_sujet, 1);
    EXPECT_TRUE(iDialogue->liste_sujet.empty()) << "once, now off, out of the list";
    EXPECT_EQ(InterfaceMoteur.Mode(), CInterfaceMoteur::kModeJeu | kSujet) << "the dialogue bit is left as it was";
}

TEST_F(Playback, WithoutEtatEveryPlayedSubjectLeavesAndAnOpeningDialogueConsumesNone)
{
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | kSujet);
    // With etat at 0 the subject's type is neither consulted nor changed: the permanent subject
    // leaves the list and still reads as type 2 afterwards.
    iDialogue->etat = 0;
    iDialogue->RechercheSujet(1, 1, 1, 1, 0);
    iDialogue->Num_sujet_select = 1;
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 2));
    Shown();
    EXPECT_EQ(iDialogue->liste_sujet.size(), 2u) << "the permanent subject went all the same";
    EXPECT_EQ(iDialogue->GetSujetType(1, 1, 1, 1, 2), 2);

    // This flag marks an opening dialogue. Its end clears the flag and skips the subject handling,
    // so Clic_sujet stays 0 and the list keeps its two entries.
    iDialogue->lance_sujet = 1;
    iDialogue->Clic_sujet = 0;
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 1));
    Shown();
    EXPECT_EQ(iDialogue->liste_sujet.size(), 2u);
    EXPECT_EQ(iDialogue->Clic_sujet, 0);
    EXPECT_EQ(iDialogue->lance_sujet, 0);
}

TEST_F(Playback, AnEndInSubjectModeWithAnEmptyListTouchesNoEntry)
{
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu | kSujet);
    // Index 4 lies outside the empty list, so the end must check the list before using the index.
    // The type stays 1, whereas the same subject turns off when it has an entry in the list.
    iDialogue->Num_sujet_select = 4;
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 3));
    EXPECT_EQ(iDialogue->Clic_sujet, 1);
    EXPECT_EQ(iDialogue->GetSujetType(1, 1, 1, 1, 3), 1);
}

// Voices stream from the voice archive on channel 4096 while the music is
// lowered.
class Voices : public audiotest::AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        ResetGameState();
        CDialogue::SetVolumeVoix(50);
        const auto voice = audiotest::Apc(audiotest::Tone(30000, 1, 700), 1);
        using bigfile::WriterEntry;
        const WriterEntry voices = WriterEntry::Folder(
            "Voix", {WriterEntry::Folder("Francais", {WriterEntry::Folder("Adpcm", {
                                                                  WriterEntry::File("010101010101.apc", voice),
                                                                  WriterEntry::File("010101010102PDC.apc", voice),
                                                              })})});
        ASSERT_TRUE(bigfile::WriteArchiveFile(iDir / "Voix.bf", {voices}));
        ASSERT_EQ(bfVoix.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(bfVoix.Open("Voix.bf"), 1);
        Archive(bfMusiques, "Musiques.bf", "Musiques",
                {{"theme.apc", audiotest::Apc(audiotest::Tone(150000, 2, 300), 2)}});
        pCMusique = new CMusique(const_cast<const char**>(kNames));
        // The lowered volume is derived from this one: a fifth of 100 is the 20 expected below.
        pCMusique->volumeMusique = 100;
        iDialogue = CDialogue::FromText(kDialogues, "dialogue.txt");
    }
    void TearDown() override
    {
        delete pCMusique;
        // The music manager is a global, and the Playback tests count on there being none, so the
        // pointer must not be left dangling.
        pCMusique = nullptr;
        ResetGameState();
        AudioTest::TearDown();
    }
    static constexpr const char* kNames[] = {"theme", nullptr};
    std::unique_ptr<CDialogue> iDialogue;
};

TEST_F(Voices, ALineWithAVoicePlaysItAndLowersTheMusicUntilTheEnd)
{
    ASSERT_TRUE(pCMusique->StartMusique(0, 1, CHANNEL_MUSIC_GAME, 0, -1));
    ASSERT_TRUE(iDialogue->PlayDialogue(1, 1, 1, 1, 1));
    EXPECT_TRUE(pCMusique->IsChannelPlaying(CHANNEL_VOIX));
    // A line with a voice gets no countdown, since the voice's end decides when it is over.
    EXPECT_EQ(iDialogue->timeReplique, 0.0);
    // The reference is kept to the end of the test, so the fades out and in are read from the same
    // music entry.
    const CMusique::SPlayMusique& music = **pCMusique->GetChannelPlayed(CHANNEL_MUSIC_GAME);
    EXPECT_TRUE(music.fadeOut);
    EXPECT_EQ(music.volumeFadeInOut, 20) << "a fifth of the music volume";

    Frame();
    EXPECT_STREQ(iDialogue->GetCurrentRepliqueOfDialogue().first, "Bonjour") << "on while the voice plays";
    // Stopping the channel stands for the voice running out, without stepping through the whole
    // sound.
    pCMusique->StopChannelMusique(CHANNEL_VOIX);
    Frame();
    EXPECT_STREQ(iDialogue->GetCurrentRepliqueOfDialogue().first, "Salut") << "the voice's end ends the line";
    EXPECT_FALSE(pCMusique->IsChannelPlaying(CHANNEL_VOIX)) << "line 2 has no general voice";
    EXPECT_GT(iDialogue->timeReplique, 0.0);

    iDialogue->ForceStopDialogue();
    Frame();
    EXPECT_EQ(iDialogue->GetCurrentRepliqueOfDialogue().first, nullptr);
    EXPECT_TRUE(music.fadeIn) << "the music comes back";
}

TEST_F(Voices, AVoiceOfTheCurrentDecorComesFirst)
{
    InterfaceMoteur.Decors("PDC");
    EXPECT_TRUE(iDialogue->PlayWavDialogue(1, 1, 1, 1, 1, 2, 0.0f));
    EXPECT_TRUE(iDialogue->PlayWavDialogue(1, 1, 1, 1, 1, 1, 0.0f)) << "then the general voice";
    InterfaceMoteur.Decors("FOR");
    EXPECT_FALSE(iDialogue->PlayWavDialogue(1, 1, 1, 1, 1, 2, 0.0f));
    InterfaceMoteur.Decors("..\\x");
    EXPECT_FALSE(iDialogue->PlayWavDialogue(1, 1, 1, 1, 1, 2, 0.0f)) << "a decor code is one name";
}

TEST_F(Voices, PauseAndContinueActOnTheVoiceChannelOnly)
{
    ASSERT_TRUE(iDialogue->PlayWavDialogue(1, 1, 1, 1, 1, 1, 0.0f));
    CDialogue::PauseDialogues();
    EXPECT_TRUE((*pCMusique->GetChannelPlayed(CHANNEL_VOIX))->paused);
    CDialogue::ContinueDialogues();
    EXPECT_FALSE((*pCMusique->GetChannelPlayed(CHANNEL_VOIX))->paused);
}

} // namespace
