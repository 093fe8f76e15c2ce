// The sound-effect manager over the real sound library on a null device:
// loading, the distance rule, the limits on playing and loaded effects.
#include "game/sound/sound_game.h"

#include <cfloat>

#include "game/world/game_camera.h"
#include "tests/game/sound/audio_test_support.h"

namespace {

using audiotest::Apc;
using audiotest::Decoded;
using audiotest::Tone;
using Vezaziz::CT3DVector;

// Plays short mono effects from a generated archive and checks their volume, which ones keep
// playing and which stay loaded. The distance of a play is measured from the camera in
// pCamera_courante, and the fixture makes that its own camera, so the x given to Play is the
// distance. That distance sets the volume when SoundGame_3DEmulated is on, and it also decides
// which effect gives way once four are playing or sixteen are loaded. The camera pointer and the
// emulation switch are globals, saved in SetUp and restored in TearDown. Sounds end only when a
// test pumps them, so effects started in a row all overlap.
class SoundGameTest : public audiotest::AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        Files files;
        // Twenty effects are more than the sixteen that may be loaded at once. Lengths run from
        // 2000 to 2190 samples, which matters to the tests that pump past an end.
        for (int i = 0; i < 20; ++i)
            files.push_back({"effet" + std::to_string(i) + ".APC", Apc(Tone(2000 + 10 * i, 1, 600 + 20 * i), 1)});
        iOdd = Apc(Tone(1001, 1), 1);
        files.push_back({"impair.APC", iOdd});
        // The cut copy keeps its header but only 200 bytes in all, and the other has a single
        // header byte changed.
        std::vector<std::uint8_t> cut = iOdd;
        cut.resize(200);
        files.push_back({"coupe.APC", cut});
        std::vector<std::uint8_t> bad = iOdd;
        bad[9] = '9';
        files.push_back({"version.APC", bad});
        Archive(bfBruitages, "Bruitage.bf", "Bruitage", files);
        iOldCamera = pCamera_courante;
        pCamera_courante = &iCamera;
        iOldEmulated = SoundGame_3DEmulated;
        SoundGame_3DEmulated = true;
        // Created last and deleted first, so that the archive and the camera are in place for as
        // long as the manager exists.
        iSounds = std::make_unique<CSoundGame>();
    }
    void TearDown() override
    {
        iSounds.reset();
        // The global must let go of iCamera before the fixture that owns it is destroyed.
        pCamera_courante = iOldCamera;
        SoundGame_3DEmulated = iOldEmulated;
        AudioTest::TearDown();
    }

    static std::string Effect(int i) { return "effet" + std::to_string(i); }
    // Plays an effect at a distance from the camera (along x).
    bool Play(const std::string& name, float distance, int volume = -1, float mindist = 100, float maxdist = 500)
    {
        CT3DVector<float> at(distance, 0, 0);
        return iSounds->PlaySoundA(name, at, volume, mindist, maxdist, false);
    }
    // The volume of the effect's last buffer, in hundredths of a decibel.
    LONG Volume(const std::string& name)
    {
        const tagCSMSnd& snd = *iSounds->mapBruitage.at(name).pSmsnd;
        LONG v = 1;
        for (int instance : snd.buffs)
            if (tagCSMBuffer* b = CSoundManagerAccess::Buffer(Sdmgr, instance))
                b->buf->GetVolume(&v);
        return v;
    }
    std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& record : host::MessageBoxHistory())
            texts.push_back(record.text);
        return texts;
    }

    Vezaziz::CCamera iCamera;
    Vezaziz::CCamera* iOldCamera = nullptr;
    bool iOldEmulated = false;
    std::vector<std::uint8_t> iOdd;
    std::unique_ptr<CSoundGame> iSounds;
};

TEST_F(SoundGameTest, TheVolumeFallsWithTheDistanceBetweenTheTwoDistances)
{
    // Full volume up to 100, silence from 500 on, and a straight line between them: at 300 half of
    // 80 is left, 40. With a volume of 50 the base is 50% of 80 = 40, and at 200 three quarters of
    // that remain, 30.
    struct Case {
        float distance;
        int volume;
        int expected;
    } cases[] = {
        {300, -1, 40}, {600, -1, 0}, {50, -1, 80}, {100, -1, 80}, {500, -1, 0}, {0.5f, -1, 80}, {200, 50, 30},
        {50, 50, 40},
    };
    iSounds->SetVolBruitage(80);
    for (const Case& c : cases) {
        ASSERT_TRUE(Play(Effect(0), c.distance, c.volume)) << c.distance;
        EXPECT_EQ(Volume(Effect(0)), CSoundManager::LinearToLogVol(0, 100, c.expected)) << "at " << c.distance;
        EXPECT_EQ(iSounds->mapBruitage.at(Effect(0)).listenerDistance, c.distance);
        // Stopped so that the next case starts the effect afresh instead of adding an instance to
        // one still playing.
        iSounds->StopSound(Effect(0));
    }
}

TEST_F(SoundGameTest, WithoutEmulated3DTheDistanceChangesNothing)
{
    SoundGame_3DEmulated = false;
    iSounds->SetVolBruitage(80);
    // With emulation on, 600 would be past the far distance and silent.
    ASSERT_TRUE(Play(Effect(1), 600));
    EXPECT_EQ(Volume(Effect(1)), CSoundManager::LinearToLogVol(0, 100, 80));
}

TEST_F(SoundGameTest, AnEffectIsHeardAndAPlayOverAPlayingOneAddsAnInstance)
{
    iSounds->SetVolBruitage(100);
    ASSERT_TRUE(Play(Effect(2), 10));
    EXPECT_TRUE(iSounds->IsPlayingSound(Effect(2)));
    const auto heard = soundtest::Pump(500);
    EXPECT_FALSE(audiotest::Silent(heard));
    ASSERT_TRUE(Play(Effect(2), 10));
    EXPECT_EQ(iSounds->mapBruitage.at(Effect(2)).pSmsnd->nbuf, 2);
    // Effects are counted, not their instances, so two overlapping plays of one effect make 1.
    EXPECT_EQ(iSounds->NbSoundPlaying(), 1);
    // The effect has 2020 samples. The first instance has 1520 left and the second all 2020, so
    // both end within these 3000.
    soundtest::Pump(3000);
    EXPECT_FALSE(iSounds->IsPlayingSound(Effect(2)));
    EXPECT_FALSE(iSounds->IsSoundLooping(Effect(2)));
}

TEST_F(SoundGameTest, WithFourPlayingTheFarthestStopsBeforeAnotherStarts)
{
    ASSERT_TRUE(Play(Effect(3), 10));
    ASSERT_TRUE(Play(Effect(4), 400));
    // Playing effect 4 again replaces its distance of 400 with 30. Had the 400 been kept, it would
    // be stopped below instead of effect 5.
    ASSERT_TRUE(Play(Effect(4), 30));
    ASSERT_TRUE(Play(Effect(5), 200));
    ASSERT_TRUE(Play(Effect(6), 20));
    EXPECT_EQ(iSounds->NbSoundPlaying(), 4);
    ASSERT_TRUE(Play(Effect(7), 40));
    EXPECT_EQ(iSounds->NbSoundPlaying(), 4);
    EXPECT_FALSE(iSounds->IsPlayingSound(Effect(5))) << "farthest by the distance of its last play";
    EXPECT_TRUE(iSounds->IsPlayingSound(Effect(4))) << "its first play was farther, its last is near";
    EXPECT_TRUE(iSounds->IsPlayingSound(Effect(7)));
}

TEST_F(SoundGameTest, TheSeventeenthEffectEvictsTheLeastRecentlyPlayedSilentOrFartherOne)
{
    for (int i = 0; i < 16; ++i) {
        // A second passes before each load, so that the times the eviction goes by are all
        // different.
        Frame(1.0);
        ASSERT_TRUE(iSounds->AddSoundToMap(Effect(i), 4000, false).second);
    }
    EXPECT_EQ(iSounds->NbSoundLoaded(), 16);
    EXPECT_EQ(iSounds->mapBruitage.at(Effect(0)).listenerDistance, FLT_MAX) << "preloaded: infinitely far";
    // Effect 0 is the oldest but plays near; effect 1 plays far; 2 is silent.
    Frame(1.0);
    ASSERT_TRUE(Play(Effect(0), 10));
    ASSERT_TRUE(Play(Effect(1), 300));
    // Set by hand, because the plays just above made these two the most recent. They are now the
    // first to be considered, 0 before 1.
    iSounds->mapBruitage.at(Effect(0)).lastTimePlay = 0.5;
    iSounds->mapBruitage.at(Effect(1)).lastTimePlay = 0.7;
    // The new effect is at 200. Effect 0 plays at 10, nearer, and is passed over; effect 1 plays
    // at 300 and has to go.
    ASSERT_TRUE(Play(Effect(16), 200));
    EXPECT_EQ(iSounds->NbSoundLoaded(), 16);
    EXPECT_TRUE(iSounds->mapBruitage.count(Effect(0))) << "playing and nearer than the new one";
    EXPECT_FALSE(iSounds->mapBruitage.count(Effect(1))) << "playing, but at least as far";
    // Effect 0 is still protected by its distance, so the search moves on to effect 2, which is
    // not playing.
    ASSERT_TRUE(Play(Effect(17), 200));
    EXPECT_FALSE(iSounds->mapBruitage.count(Effect(2))) << "then the oldest silent one";
    EXPECT_TRUE(iSounds->mapBruitage.count(Effect(3)));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SoundGameTest, WithSixteenLoadedAllPlayingAndNearerTheNewEffectIsNotLoaded)
{
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(iSounds->AddSoundToMap(Effect(i), 4000, false).second);
    // Play would stop the farthest effect as soon as four were sounding, so sixteen could not play
    // together that way.
    for (int i = 0; i < 16; ++i) {
        // Straight through the library, beyond the limit of four.
        Sdmgr.PlaySound(iSounds->mapBruitage.at(Effect(i)).pSmsnd.get(), CSM_PLAY_PRESET);
        // The library call does not go through the manager's distance rule, so the distance is set
        // here. At 10, each effect is nearer than the new one at 50 and none may be evicted.
        iSounds->mapBruitage.at(Effect(i)).listenerDistance = 10;
    }
    const auto [where, loaded] = iSounds->AddSoundToMap(Effect(16), 50, false);
    EXPECT_FALSE(loaded);
    // The refusal comes back as the end of the map, which must not be dereferenced.
    EXPECT_EQ(where, iSounds->mapBruitage.end());
    EXPECT_EQ(iSounds->NbSoundLoaded(), 16);
}

TEST_F(SoundGameTest, AnOddMonoEffectKeepsItsLastSample)
{
    iSounds->SetVolBruitage(100);
    ASSERT_TRUE(Play("impair", 0));
    // 1100 frames reach past the 1001 samples, so the last one is included.
    const auto heard = soundtest::Pump(1100);
    const auto pcm = Decoded(iOdd);
    ASSERT_EQ(pcm.size(), 2002u);
    for (std::size_t i = 0; i < pcm.size(); i += 2)
        ASSERT_TRUE(heard[2 * i] == pcm[i] && heard[2 * i + 1] == pcm[i + 1]) << "sample " << i / 2;
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SoundGameTest, MissingTruncatedAndDamagedEffectsSayTheyCannotBeLoaded)
{
    for (const char* name : {"absent", "coupe", "version"}) {
        // Cleared for each name, so that the comparison below accepts exactly one message.
        host::ClearMessageBoxHistory();
        EXPECT_FALSE(Play(name, 10)) << name;
        EXPECT_EQ(Boxes(), std::vector<std::string>{std::string("CSoundGame::PlaySound: impossible de charger le son: "
                                                                "Bruitage\\") + name});
    }
    // An effect that could not be loaded leaves no entry that would count towards the sixteen.
    EXPECT_EQ(iSounds->NbSoundLoaded(), 0);
    EXPECT_FALSE(Play("", 10));
}

TEST_F(SoundGameTest, StoppingANeverLoadedEffectSaysSoTestingItDoesNot)
{
    EXPECT_FALSE(iSounds->IsPlayingSound("jamais"));
    EXPECT_FALSE(iSounds->IsPlayingSound(""));
    // Checked before StopSound, which is the first call here that is expected to leave a message.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(iSounds->StopSound("jamais"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"CSoundGame::StopSound: impossible de stopper le son: jamais"});
    EXPECT_FALSE(iSounds->StopSound(""));
    EXPECT_FALSE(iSounds->PauseSound("jamais"));
    EXPECT_FALSE(iSounds->ContinueSound("jamais"));
}

TEST_F(SoundGameTest, ALoopingEffectPausesResumesAndStops)
{
    CT3DVector<float> at(0, 0, 0);
    ASSERT_TRUE(iSounds->PlaySoundA(Effect(8), at, -1, 100, 500, true));
    EXPECT_TRUE(iSounds->IsSoundLooping(Effect(8)));
    // The effect has 2080 samples, so 5000 take it past its end twice.
    soundtest::Pump(5000);
    EXPECT_TRUE(iSounds->IsPlayingSound(Effect(8))) << "longer than the effect: it loops";
    ASSERT_TRUE(iSounds->PauseSound(Effect(8)));
    EXPECT_TRUE(audiotest::Silent(soundtest::Pump(500)));
    ASSERT_TRUE(iSounds->ContinueSound(Effect(8)));
    // Sound after the pause shows that the loop picks up again and was not ended by it.
    EXPECT_FALSE(audiotest::Silent(soundtest::Pump(500)));
    ASSERT_TRUE(iSounds->StopSound(Effect(8)));
    EXPECT_FALSE(iSounds->IsPlayingSound(Effect(8)));
}

} // namespace
