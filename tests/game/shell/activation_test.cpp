// The game window going to the background and coming back: the music
// pauses where it is and goes on, the streams staying in place.
#include "game/shell/frame_loop.h"

#include "game/sound/musique.h"
#include "tests/game/shell/screen_test_support.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/support/message_recorder.h"

namespace {

const char* const kNames[] = {"theme", nullptr};

class Activation : public screentest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The music follows the window only when the game has sound.
        iOldGlobalSound = globalSound;
        globalSound = true;
        host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
        ASSERT_EQ(Sdmgr.Initialize(VORNSND_VERSION, 0), 1);
        ASSERT_EQ(Sdmgr.Open(soundtest::Window(), Sdmgr.GetDevice(0), CSM_MODE_3D), 1);
        Sdmgr.SetOutputConfig(22050, 16, 2);
        using bigfile::WriterEntry;
        ASSERT_TRUE(bigfile::WriteArchiveFile(
            iDir / "Musiques.bf",
            {WriterEntry::Folder("Musiques", {WriterEntry::File("theme.apc", audiotest::Apc(audiotest::Tone(20000, 2), 2))})}));
        ASSERT_EQ(bfMusiques.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(bfMusiques.Open("Musiques.bf"), 1);
        pCMusique = new CMusique(const_cast<const char**>(kNames));
        iOldEvent = Vezaziz::CDirectDrawWindow::ActivationEvent();
        Vezaziz::CDirectDrawWindow::ActivationEvent(Vezaziz::CDirectDrawWindow::Event(
            Vezaziz::CTFunctionEvent<Vezaziz::CDirectDrawWindow const&>(ActivationEvent)));
    }
    void TearDown() override
    {
        Vezaziz::CDirectDrawWindow::ActivationEvent(iOldEvent);
        delete pCMusique;
        pCMusique = nullptr;
        Sdmgr.Close();
        host::SetAudioDevices({});
        bfMusiques.Close();
        globalSound = iOldGlobalSound;
        ScreenTest::TearDown();
    }

    Vezaziz::CDirectDrawWindow::Event iOldEvent;
    bool iOldGlobalSound = false;
};

TEST_F(Activation, TheMusicPausesInTheBackgroundAndGoesOnWhenBack)
{
    test::MessageRecorder console;
    OpenWindow();
    ASSERT_TRUE(window.Active());
    ASSERT_TRUE(pCMusique->StartMusique(0, -1, CHANNEL_MUSIC_GAME, 0, 100));
    EXPECT_FALSE(audiotest::Silent(soundtest::Pump(1000)));

    host::NotifyActivation(window.Handle(), false);
    EXPECT_FALSE(window.Active());
    EXPECT_TRUE(audiotest::Silent(soundtest::Pump(1000)));
    pCMusique->GerePlayMusique();
    EXPECT_TRUE(pCMusique->IsChannelPlaying(CHANNEL_MUSIC_GAME)) << "a paused music is not taken for ended";

    host::NotifyActivation(window.Handle(), true);
    EXPECT_TRUE(window.Active());
    EXPECT_FALSE(audiotest::Silent(soundtest::Pump(1000)));
    EXPECT_TRUE(console.HasLine("ActivationEvent(InActive)"));
    EXPECT_TRUE(console.HasLine("ActivationEvent(Active)"));
}

} // namespace
