// Cinematics in the headless game window: where movies are looked for,
// their names, the keys that stop them, how pictures reach the screen, the
// subtitles and the movie's sound.
#include "game/sound/cinematique.h"

#include <algorithm>

#include "game/common/dialogue.h"
#include "media/movie/movie_scalers.h"
#include "platform/application.h"
#include "platform/host/audio_device.h"
#include "platform/keyboard.h"
#include "tests/game/shell/screen_test_support.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/game/sound/movie_test_support.h"

namespace {

using movietest::MakeMovie;
using movietest::Movie;

// White in 16-bit pixels, with all bits set. The tests find subtitle text by it, which works
// because the movies' own pictures have no such pixel in the rows searched.
constexpr std::uint16_t kWhite = 0xFFFF;

// A running total, so tests compare the counts before and after a step.
int Presents() { return host::HeadlessBackend()->PresentCount(); }

// The last picture presented, as 16-bit pixels.
std::vector<std::uint16_t> LastPresented()
{
    // The backend keeps plain bytes; two of them make a pixel, and memcpy joins them without
    // relying on the alignment of the buffer.
    const auto& bytes = host::HeadlessBackend()->LastPixels();
    std::vector<std::uint16_t> pixels(bytes.size() / 2);
    std::memcpy(pixels.data(), bytes.data(), pixels.size() * 2);
    return pixels;
}

// Searches whole rows from top up to but not including bottom. The width is also the step from row
// to row, so it must be that of the presented picture.
bool AnyWhiteIn(const std::vector<std::uint16_t>& pixels, int width, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[static_cast<std::size_t>(y * width + x)] == kWhite)
                return true;
    return false;
}

// Saves the global subtitle and sound switches and turns both off, so a test has subtitles or
// sound only when it asks for them.
class Cinematique : public screentest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        iOldSubtitles = bSousTitreCine;
        iOldSound = globalSound;
        bSousTitreCine = false;
        globalSound = false;
        Dialogues({});
    }
    void TearDown() override
    {
        bSousTitreCine = iOldSubtitles;
        globalSound = iOldSound;
        ScreenTest::TearDown();
    }
    void Write(const std::string& name, const Movie& movie) { test::WriteFile(iDir / name, movie.bytes); }
    // Plays a movie and checks what must hold however it ended, whether played out, stopped or not
    // found: the result is 0, quitdemo is 2, and the window hook and the sound pointers are null
    // again. Tests that expect a refused name call KVF_Play themselves.
    void Play(const char* name)
    {
        const int before = Presents();
        EXPECT_EQ(KVF_Play(name), 0);
        // Counts the presents of this call only, so one test can play several movies.
        iPresented = Presents() - before;
        EXPECT_EQ(quitdemo, 2);
        EXPECT_EQ(Vezaziz::CMSWindowBase::cDefWndProc, nullptr);
        EXPECT_EQ(pcm, nullptr);
        EXPECT_EQ(cs, nullptr);
    }

    int iPresented = 0;
    bool iOldSubtitles = false;
    bool iOldSound = true;
};

TEST_F(Cinematique, AMovieOfTheCinematicsFolderPlaysToItsLastPicture)
{
    OpenWindow();
    const Movie movie = MakeMovie(8);
    std::filesystem::create_directories(iDir / "Cinemat");
    Write("Cinemat/intro.kvf", movie);
    Play("intro.kvf");
    EXPECT_NE(LogText().find("* KVF_Play(Cinemat\\intro.kvf)"), std::string::npos) << LogText();
    EXPECT_GE(iPresented, 2) << "at least the first and the last picture";
    // One black screen from the set-up and at most one present for each of the 8 pictures. The
    // lower bound is loose because how many pictures in between get shown is not fixed.
    EXPECT_LE(iPresented, 1 + 8);
    EXPECT_EQ(LastPresented(), movie.pictures.back());
}

// Both folders hold an intro.kvf, so the path in the log tells which of the two was chosen.
TEST_F(Cinematique, TheVoicesLanguageFolderComesFirst)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat/Francais");
    const Movie french = MakeMovie(3, 640, 480, nullptr, 120);
    Write("Cinemat/intro.kvf", MakeMovie(3));
    Write("Cinemat/Francais/intro.kvf", french);
    Play("intro.kvf");
    EXPECT_NE(LogText().find("* KVF_Play(Cinemat\\Francais\\intro.kvf)"), std::string::npos);
    EXPECT_EQ(LastPresented(), french.pictures.back());
}

TEST_F(Cinematique, LongNamesPlayUnderTheirFirstEightCharacters)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    Write("Cinemat/introduc.kvf", MakeMovie(2));
    Write("Cinemat/intro123.kvf", MakeMovie(2));
    // The name is 12 + 4 = 16 characters long and only introduc.kvf is on disk. Play also passes
    // for a movie that is not found, so the log line is what proves the shortened name was used.
    Play("introduction.kvf");
    EXPECT_NE(LogText().find("* KVF_Play(Cinemat\\introduc.kvf)"), std::string::npos) << "16 characters: cut";
    Play("intro123.kvf");
    EXPECT_NE(LogText().find("* KVF_Play(Cinemat\\intro123.kvf)"), std::string::npos) << "12 characters: kept";
}

TEST_F(Cinematique, AMissingMovieIsLoggedAndShowsNothing)
{
    OpenWindow();
    Play("absent.kvf");
    EXPECT_NE(LogText().find("* KVF_Play : fichier absent.kvf introuvable"), std::string::npos) << LogText();
    EXPECT_LE(iPresented, 1) << "the black screen of the set-up only";
}

TEST_F(Cinematique, NamesThatWouldLeaveTheFolderAreRefused)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    // Lies one level above Cinemat, where the first two names below would lead. Were they
    // accepted, there would be a movie to play and the present count would rise.
    Write("intro.kvf", MakeMovie(2));
    const int before = Presents();
    for (const char* name : {"..\\intro.kvf", "../intro.kvf", "a/b.kvf", "/tmp/x.kvf", ".."})
        EXPECT_EQ(KVF_Play(name), 0) << name;
    // The language is part of the path as well, so Cinemat\..\intro.kvf would reach the same movie
    // through a harmless file name.
    std::strcpy(voicesLanguage, "..");
    EXPECT_EQ(KVF_Play("intro.kvf"), 0);
    std::strcpy(voicesLanguage, "Francais");
    EXPECT_EQ(Presents(), before) << "nothing is played, not even the black screen of the set-up";
    EXPECT_NE(LogText().find("* KVF_Play(..\\intro.kvf) : nom de fichier refus"), std::string::npos);
}

TEST_F(Cinematique, EscapeStopsAMovieOtherKeysOnlyStopTheTeaser)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    Write("Cinemat/intro.kvf", MakeMovie(8));
    Write("Cinemat/teaser.kvf", MakeMovie(8));
    // Keys are injected by scan code; 1 further down is Escape. They are queued before Play, so
    // the movie finds them as soon as it looks for input and the test needs no second thread.
    const BYTE kSpace = 0x39;
    host::InjectKey(kSpace, true);
    host::InjectKey(kSpace, false);
    Play("intro.kvf");
    // MakeMovie gives the same pictures for the same arguments, so a second movie can serve as the
    // expected one.
    EXPECT_EQ(LastPresented(), MakeMovie(8).pictures.back()) << "space does not stop a movie";
    host::InjectKey(1, true);
    host::InjectKey(1, false);
    Play("intro.kvf");
    EXPECT_LT(iPresented, 4) << "Escape stops it at once";
    host::InjectKey(kSpace, true);
    host::InjectKey(kSpace, false);
    Play("teaser.kvf");
    EXPECT_LT(iPresented, 4) << "any key stops the teaser";
}

// The walk key held as a movie starts and let go of while it plays is let
// go of in the game as well; a key pressed during the movie is not held.
TEST_F(Cinematique, KeysLetGoOfDuringAMovieAreLetGoOfInTheGame)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    Write("Cinemat/intro.kvf", MakeMovie(8));
    const BYTE kUp = 0xC8, kSpace = 0x39;
    // Puts the key down in the game's own table, as if it had been pressed before the movie; only
    // its release is left for the movie to see.
    Vezaziz::CKeyboard::cKeyboard[kUp] = 1;
    host::InjectKey(kUp, false);
    // Not let go of before the movie ends, yet the game must not take it as held afterwards.
    host::InjectKey(kSpace, true);
    Play("intro.kvf");
    EXPECT_EQ(Vezaziz::CKeyboard::cKeyboard[kUp], 0);
    EXPECT_EQ(Vezaziz::CKeyboard::cKeyboard[kSpace], 0);
    // Lets go of the key, so that it does not stay down in the backend for later tests.
    host::InjectKey(kSpace, false);
}

TEST_F(Cinematique, ClosingTheWindowEndsTheMovieAndPassesTheCloseOn)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    Write("Cinemat/intro.kvf", MakeMovie(8));
    // Asked for before the movie starts, so the request is already waiting when it first looks at
    // its messages.
    host::NotifyCloseRequest(window.Handle());
    Play("intro.kvf");
    EXPECT_LT(iPresented, 4) << "stopped at once";
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << "the close is posted again";
    EXPECT_EQ(message.message, WM_SYSCOMMAND);
    // Windows uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked off
    // before the command is compared.
    EXPECT_EQ(message.wParam & 0xFFF0, SC_CLOSE);
}

TEST_F(Cinematique, AQuitRequestEndsTheMovieAndIsLeftForTheGame)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    Write("Cinemat/intro.kvf", MakeMovie(8));
    // The exit code 3 comes back in wParam below, which shows that the game gets this very request
    // and its code is not lost.
    PostQuitMessage(3);
    Play("intro.kvf");
    EXPECT_LT(iPresented, 4);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(Cinematique, SubtitlesChangeWhenTheirFrameIsReached)
{
    OpenWindow();
    // The second number in the brackets is the frame from which a line counts: Bonjour shows from
    // frame 3, and the blank line takes it away at frame 8.
    Dialogues({{"intro.txt", "[1.1.1.1.1]\r\n[1.3] Bonjour\r\n[2.8] \r\n"}});
    InitSousTitre("intro.kvf");
    ASSERT_NE(pDialSousTitre, nullptr);
    // Starts from black, so white pixels can only be the text and a pixel outside the subtitle
    // area must still be 0.
    window.Clear();
    AfficheSousTitre(0);
    EXPECT_EQ(sousTitre, "");
    AfficheSousTitre(2);
    EXPECT_EQ(sousTitre, "");
    AfficheSousTitre(3);
    EXPECT_EQ(sousTitre, "Bonjour");
    bool white = false;
    for (int y = 360; y < 400; ++y)
        for (int x = 20; x < 200; ++x)
            white = white || Pixel(x, y) == kWhite;
    EXPECT_TRUE(white) << "white text in the subtitle area";
    EXPECT_EQ(Pixel(320, 200), 0) << "nothing outside it";
    AfficheSousTitre(7);
    EXPECT_EQ(sousTitre, "Bonjour");
    AfficheSousTitre(8);
    EXPECT_EQ(sousTitre, "");
    AfficheSousTitre(50);
    EXPECT_EQ(sousTitre, "") << "the cursor stays on the last line";
    // No KVF_Play runs here to clean up, so the test releases the subtitles that InitSousTitre
    // loaded.
    KVF_Release();
    EXPECT_EQ(pDialSousTitre, nullptr);
}

TEST_F(Cinematique, WithTheSwitchOnTheMovieShowsItsSubtitles)
{
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    const Movie movie = MakeMovie(6);
    Write("Cinemat/intro.kvf", movie);
    // Starts at frame 2 and has no line after it, so the text is still there on the last picture,
    // the one the test looks at.
    Dialogues({{"intro.txt", "[1.1.1.1.1]\r\n[1.2] Premier sous-titre\r\n"}});
    Play("intro.kvf");
    EXPECT_FALSE(AnyWhiteIn(LastPresented(), 640, 360, 460)) << "the switch is off";
    bSousTitreCine = true;
    Play("intro.kvf");
    EXPECT_TRUE(AnyWhiteIn(LastPresented(), 640, 360, 460));
    EXPECT_FALSE(AnyWhiteIn(LastPresented(), 640, 0, 350));
    EXPECT_EQ(pDialSousTitre, nullptr) << "deleted with the movie";
}

TEST_F(Cinematique, A640By480MovieIsScaledTo800By600)
{
    OpenWindow(800, 600);
    std::filesystem::create_directories(iDir / "Cinemat");
    const Movie movie = MakeMovie(2);
    Write("Cinemat/intro.kvf", movie);
    Play("intro.kvf");
    std::vector<std::uint16_t> expected(800 * 600);
    // The expected picture comes from the game's own scaler, so this checks that the whole screen
    // shows its result, not how it mixes pixels.
    Scale16_800(movie.pictures.back().data(), expected.data(), 800);
    EXPECT_EQ(LastPresented(), expected);
}

TEST_F(Cinematique, ALetterboxedMovieKeepsItsPlaceInA640By480Frame)
{
    OpenWindow(1024, 768);
    std::filesystem::create_directories(iDir / "Cinemat");
    const Movie movie = MakeMovie(2, 640, 360);
    Write("Cinemat/intro.kvf", movie);
    Play("intro.kvf");
    const std::vector<std::uint16_t> shown = LastPresented();
    ASSERT_EQ(shown.size(), 1024u * 768u);
    auto row = [&](int y) {
        return std::vector<std::uint16_t>(shown.begin() + y * 1024, shown.begin() + (y + 1) * 1024);
    };
    EXPECT_EQ(row(95), std::vector<std::uint16_t>(1024, 0)) << "black above line 96";
    EXPECT_EQ(row(672), std::vector<std::uint16_t>(1024, 0)) << "black from line 672";
    EXPECT_EQ(row(96)[0], movie.pictures.back()[0]) << "the picture's first row on line 96";
    EXPECT_EQ(row(671)[1023], movie.pictures.back()[359 * 640 + 639]) << "its last row on line 671";
}

TEST_F(Cinematique, TheMovieSoundPlaysOnTheGameSoundDevice)
{
    // The sound manager is opened on a null device before the movie starts, because the movie
    // plays through it; the fixture itself opens no sound.
    host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
    ASSERT_EQ(Sdmgr.Initialize(VORNSND_VERSION, 0), 1);
    ASSERT_EQ(Sdmgr.Open(soundtest::Window(), Sdmgr.GetDevice(0), CSM_MODE_3D), 1);
    Sdmgr.SetOutputConfig(22050, 16, 2);
    globalSound = true;
    const std::int16_t oldVoices = CDialogue::volumeVoix;
    // The voice volume is a static shared by all tests, so it is set here and put back at the end.
    CDialogue::volumeVoix = 100;
    OpenWindow();
    std::filesystem::create_directories(iDir / "Cinemat");
    const std::vector<std::uint8_t> apc = audiotest::Apc(audiotest::Tone(22050, 2), 2);
    const Movie movie = MakeMovie(12, 640, 480, &apc);
    Write("Cinemat/intro.kvf", movie);
    // Capture runs from before the movie to after it, so whatever the movie plays is in it; a
    // single byte other than zero counts as sound.
    host::StartAudioCapture();
    Play("intro.kvf");
    const std::vector<std::uint8_t> heard = host::TakeAudioCapture();
    EXPECT_FALSE(audiotest::Silent(heard));
    EXPECT_EQ(LastPresented(), movie.pictures.back());
    CDialogue::volumeVoix = oldVoices;
    Sdmgr.Close();
    host::SetAudioDevices({});
}

} // namespace
