#include "game/shell/frame_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/type_binding.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "platform/host/backend.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/support/scenario_harness.h"

namespace {

// Frames of a mode that runs nothing: the story does not start.
class QuietFrames : public ::testing::Test {
protected:
    void SetUp() override { InterfaceMoteur.Mode(0); }
    void TearDown() override { InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu); }
};

TEST_F(QuietFrames, ADecorFlagLastsThroughTheNextFrame)
{
    test::StoryAt story(1, 1, 1);
    have_change_decor = false;
    InterfaceMoteur.flagDecors = 1;  // set by a decor load in frame N
    BoucleJeu();                     // end of frame N
    EXPECT_EQ(InterfaceMoteur.flagDecors, 1);
    EXPECT_TRUE(have_change_decor);
    BoucleJeu();  // end of frame N + 1
    EXPECT_EQ(InterfaceMoteur.flagDecors, 0);
    EXPECT_FALSE(have_change_decor);
    BoucleJeu();
    EXPECT_EQ(InterfaceMoteur.flagDecors, 0);
    EXPECT_FALSE(have_change_decor);
}

TEST_F(QuietFrames, ThePauseCommandIsReadByTheFrame)
{
    test::StoryAt story(1, 1, 1);
    SActionKey& row = InterfaceMoteur.configKey[CInterfaceMoteur::pause];
    row.active = 1;
    row.commandeLue = 0;
    BoucleJeu();
    EXPECT_FALSE(InterfaceMoteur.GetCommandeL(CInterfaceMoteur::pause));
    row.active = 0;
    row.commandeLue = 0;
}

TEST(FrameLoop, QuittingEndsTheApplicationEvenInPause)
{
    EXPECT_EXIT(
        {
            // No stop handler here to free the story's fades before the exit.
            std::atexit([] { CEffets::DeleteAll(); });
            pauseJeu = true;
            bQuitGame = true;
            BoucleJeu();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

// The per-frame passes of the play mode: the objects from the head of
// their list while present and active, the player whatever its flags, the
// others while present and active when their AI has something to do.
TEST(FrameLoop, TheObjectPassStopsAtTheFirstObjectThatDoesNotRun)
{
    test::Scenario world("decor PAG\nobjet x_a coffre PAG 0 0 0\nobjet x_b coffre PAG 0 0 0 absent\n"
                         "objet x_c coffre PAG 0 0 0\n");
    // The list runs x_a, x_c (present and active), then x_b.
    world.Step([](CInterfaceMoteur*) { GereObjet(); }, 10);
    for (const char* name : {"x_a", "x_c"}) {
        EXPECT_FALSE(world.Objet(name).IsIa()) << name;
        EXPECT_TRUE(world.Objet(name).IsFlagFixe()) << name;
    }
    world.Objet("x_a").SetActif(false);
    world.Objet("x_b").SetPresent(true);
    world.Objet("x_b").SetActif(false);
    // x_c alone runs; x_b, not active, is never stepped.
    EXPECT_EQ(liste_objet->GetFirst(), &world.Objet("x_c"));
    world.Step([](CInterfaceMoteur*) { GereObjet(); }, 10);
    EXPECT_EQ(world.Objet("x_b").GetLastFrame(), -1.0);
}

TEST(FrameLoop, TheCharacterPassStepsThoseWhoseAIHasSomethingToDo)
{
    test::Scenario world("decor PAG FOR\nperso p_hero hex PAG 0 0 0\nperso p_ici hex PAG 100 0 0\n"
                         "perso p_loin hex FOR 200 0 0\nperso p_attend hex FOR 300 0 0\n");
    for (const char* name : {"p_hero", "p_ici", "p_loin", "p_attend"})
        world.Perso(name).SetCollision(0);
    // p_loin and p_attend are in a neighbouring decor: loaded, not current.
    world.Perso("p_loin").SetPresent(true);
    world.Perso("p_attend").SetPresent(true);
    bool played = false;
    SendPersoObjetCommande("p_loin", "Action", 1, false, "", "", "", "", "", "", &played);
    world.Step([](CInterfaceMoteur*) { GerePerso(); }, 20);
    EXPECT_TRUE(played);
    EXPECT_GT(world.Perso("p_hero").GetLastFrame(), -1.0);
    EXPECT_GT(world.Perso("p_ici").GetLastFrame(), -1.0);
    EXPECT_EQ(world.Perso("p_attend").GetLastFrame(), -1.0);
}

// A headless run's null audio device plays as the frames go, so that a
// voice ends (and the line it speaks with it); without it a voiced line
// would hold its dialogue for ever.
class HeadlessSound : public audiotest::AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        iWasHeadless = host::IsHeadless();
        InterfaceMoteur.Mode(0);
        Archive(bfVoix, "Voix.bf", "Voix", {{"voix.apc", audiotest::Apc(audiotest::Tone(11025, 1, 500), 1)}});
        static const char* const kNone[] = {nullptr};
        pCMusique = new CMusique(const_cast<const char**>(kNone));
    }
    void TearDown() override
    {
        host::SetHeadless(iWasHeadless);
        delete pCMusique;
        pCMusique = nullptr;
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
        AudioTest::TearDown();
    }
    // Frames until the voice channel is quiet, at most `most`.
    int FramesUntilQuiet(int most)
    {
        int n = 0;
        while (n < most && pCMusique->IsChannelPlaying(CHANNEL_VOIX)) {
            Frame();
            BoucleJeu();
            ++n;
        }
        return n;
    }
    bool iWasHeadless = false;
};

TEST_F(HeadlessSound, AHalfSecondVoiceEndsAfterAboutHalfASecondOfFrames)
{
    test::StoryAt story(1, 1, 1);
    host::SetHeadless(true);
    ASSERT_TRUE(pCMusique->StartAdpcmFile("Voix\\voix.apc", CHANNEL_VOIX, 100, 1, bfVoix));
    const int frames = FramesUntilQuiet(600);
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 90);
}

TEST_F(HeadlessSound, OnlyAHeadlessRunDrivesTheNullDevice)
{
    test::StoryAt story(1, 1, 1);
    host::SetHeadless(false);
    ASSERT_TRUE(pCMusique->StartAdpcmFile("Voix\\voix.apc", CHANNEL_VOIX, 100, 1, bfVoix));
    EXPECT_EQ(FramesUntilQuiet(120), 120) << "a real device plays by itself; the frames do not pump it";
    pCMusique->StopChannelMusique(CHANNEL_VOIX);
}

} // namespace

// The turn of the frame about the world's vertical, in radians.
float Yaw(const Vezaziz::C3DFrame& frame)
{
    const Vezaziz::CQuaternion q = frame.Rotation(Vezaziz::C3DFrame::World());
    return 2.0f * std::atan2(q[1], q[3]);
}

// The turning keys turn the player about its reference point at pi a
// second, in states that turn as they play; a first turn after a long time
// without the key handler (the menu) is capped at a fifth of a second.
TEST(FrameLoop, TheTurnKeysTurnThePlayerInStatesThatTurn)
{
    test::Scenario world("decor PAG\nperso p_hero hex PAG 0 0 0\n");
    CPerso& hero = world.Perso("p_hero");
    hero.SetCollision(0);
    hero.SetIa(false);
    const std::uint8_t mode = InterfaceMoteur.Mode();
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
    CStateAutomata& automata = hero.GetType()->GetCStateAutomata();
    const std::string left = InterfaceMoteur.GetStringCommande(CInterfaceMoteur::tourner_gauche);
    automata.Find(left)->second.data.length = 1000;
    automata.Find(left)->second.data.progRotation = true;

    // In "pause", which does not turn, the key only changes the state.
    GereTouche();
    gbtourne = false;
    world.HoldCommande(CInterfaceMoteur::tourner_gauche, 0, 5);
    for (int frame = 0; frame < 5 && hero.GetCurrentAnim() != left; ++frame) {
        EXPECT_FLOAT_EQ(Yaw(*hero.GetPivotPrincipal()), 0.0f);
        EXPECT_FALSE(gbtourne);
        world.Step([](CInterfaceMoteur*) { GereTouche(); });
    }
    ASSERT_EQ(hero.GetCurrentAnim(), left);
    hero.GetPivotPrincipal()->Rotation(Vezaziz::C3DFrame::World(), Vezaziz::CQuaternion(0.0f, 0.0f, 0.0f, 1.0f));
    gbtourne = false;

    world.Step({}, 300);  // five seconds in the menu
    world.HoldCommande(CInterfaceMoteur::tourner_gauche, world.Frame(), 31);
    world.Step([](CInterfaceMoteur*) { GereTouche(); });
    EXPECT_NEAR(Yaw(*hero.GetPivotPrincipal()), -0.2f * kPi, 1e-4f);
    EXPECT_TRUE(gbtourne);
    world.Step([](CInterfaceMoteur*) { GereTouche(); }, 30);
    EXPECT_NEAR(Yaw(*hero.GetPivotPrincipal()), -0.7f * kPi, 1e-3f);
    const Vezaziz::CT3DVector<float> at = hero.GetPivotRepere()->Translation(Vezaziz::C3DFrame::World());
    EXPECT_NEAR(at[0], 0.0f, 1e-3f);
    EXPECT_NEAR(at[2], 0.0f, 1e-3f);
    gbtourne = false;
    InterfaceMoteur.Mode(mode);
}
