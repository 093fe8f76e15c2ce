// The listener, 3-D plays, emulated 3-D, reverb parameters, and the flat
// interface.
#include "media/sound/sound_flat.h"
#include "platform/host/version_info.h"
#include "tests/media/sound/sound_test_support.h"

namespace {

using soundtest::Pump;
using soundtest::SoundTest;
using soundtest::Source;
using soundtest::Window;

// Both mode flags together make 3-D plays use ordinary buffers, whose volume and pan the manager
// works out itself. The tests therefore read those two values instead of listening to mixed
// output.
class Emulated3D : public SoundTest {
protected:
    Emulated3D() : SoundTest(CSM_MODE_3D | CSM_MODE_EMULATED_3D) {}
    void SetUp() override
    {
        SoundTest::SetUp();
        iSource.channels = 1;
        iSource.data = std::vector<std::uint8_t>(8000, 0x40);
        ASSERT_EQ(iManager.LoadSoundUser("s", &iSnd, soundtest::SourceInfo, soundtest::SourceRead,
                                         soundtest::SourceClose, &iSource, 0),
                  1);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the sound goes before the base class tears down the manager it
        // was loaded into.
        iManager.UnloadSound(&iSnd);
        SoundTest::TearDown();
    }
    // Starts a looping play at a position and returns its buffer. The play is held by an instance,
    // so a caller that wants the buffer to become idle has to stop it and free the instance. The
    // checks are EXPECT because ASSERT can't be used in a function that returns a value.
    tagCSMBuffer* PlayAt(float x, float y, float z, float minimum = 1, float maximum = 100)
    {
        tagCSM3DInfo info{};
        // The defaults fill the whole structure first; distances and position then replace their
        // own fields.
        EXPECT_EQ(iManager.Default3DInfo(&info), 1);
        iManager.Set3DInfoMinDistance(&info, minimum);
        iManager.Set3DInfoMaxDistance(&info, maximum);
        iManager.Set3DInfoPosition(&info, x, y, z);
        int instance = -1;
        EXPECT_EQ(iManager.PlaySound3D(&iSnd, &info, CSM_PLAY_LOOP, &instance), 1) << iManager.GetLastErrorString();
        return CSoundManagerAccess::Buffer(iManager, instance);
    }
    Source iSource;
    tagCSMSnd iSnd;
};

TEST_F(Emulated3D, VolumeAndPanComeFromDistanceAndSide)
{
    struct Case {
        float x, y, z, maximum;
        int volume;  // 0 .. 100
        int pan;     // -100 .. 100
    } cases[] = {
        {10, 0, 0, 100, 10, 100}, {0, 0, -10, 100, 9, 0}, {0, 0, 0.5f, 100, 100, 0},
        {0, 0, 1000, 100, 1, 0},  {-10, 0, 0, 100, 10, -100},
    };
    for (const Case& c : cases) {
        tagCSMBuffer* b = PlayAt(c.x, c.y, c.z, 1, c.maximum);
        ASSERT_NE(b, nullptr);
        EXPECT_NE(b->flags & CSM_BUF_EMULATED, 0);
        EXPECT_EQ(b->buf3d, nullptr);
        // The buffer counts as 3-D although it has no DirectSound 3-D interface.
        EXPECT_EQ(iManager.IsBuffer3D(b), 1);
        // The expected value goes through the manager's own conversion, so this checks the
        // distance arithmetic and not the logarithm.
        EXPECT_EQ(Volume(b), CSoundManager::LinearToLogVol(0, 100, c.volume)) << c.x << " " << c.z;
        // The conversion takes what is left of the quieter side: pan 100 and pan -100 both pass 0.
        // The sign then tells the sides apart, so the result for the right is negated. Zero is the
        // centre and needs no conversion.
        const int ds = c.pan > 0 ? -CSoundManager::LinearToLogPan(0, 100, 100 - c.pan)
                       : c.pan < 0 ? CSoundManager::LinearToLogPan(0, 100, 100 + c.pan)
                                   : 0;
        EXPECT_EQ(Pan(b), ds) << c.x << " " << c.z;
        // Without the stop and the free, every case would leave another looping, held play behind.
        iManager.StopSound(b);
        iManager.FreeInstance(CSoundManagerAccess::Index(iManager, b));
    }
}

TEST_F(Emulated3D, AnUpwardFrontMakesMinusZTheRightAndTheListenerMovesTheSounds)
{
    // This one play loops through the whole test; the later values come from listener updates and
    // not from a new play.
    tagCSMBuffer* b = PlayAt(0, 0, 10);
    EXPECT_EQ(Pan(b), 0);
    ASSERT_EQ(iManager.SetListenerOrientation(0, 1, 0, 0, 0, 1), 1);
    // The setters store their values, and this call applies them to the sounds already playing.
    ASSERT_EQ(iManager.UpdateListenerInfo(), 1);
    EXPECT_EQ(Pan(b), CSoundManager::LinearToLogPan(0, 100, 0)) << "+z is on the left";
    ASSERT_EQ(iManager.SetListenerOrientation(0, 0, 1, 0, 1, 0), 1);
    // The listener at 9.5 is 0.5 from the sound at 10, less than the minimum distance of 1, so
    // nothing is taken off the volume.
    ASSERT_EQ(iManager.SetListenerPosition(0, 0, 9.5f), 1);
    ASSERT_EQ(iManager.UpdateListenerInfo(), 1);
    EXPECT_EQ(Volume(b), 0) << "inside the minimum distance";
}

// A buffer that stood for an emulated 3-D sound keeps its mark until it is
// released, and every listener update sets its volume and pan: a plain 2-D
// play that took it would be moved about by the listener.
TEST_F(Emulated3D, APlainPlayNeverTakesAnEmulatedBuffer)
{
    tagCSMBuffer* emulated = PlayAt(10, 0, 0);
    ASSERT_NE(emulated, nullptr);
    iManager.StopSound(emulated);
    iManager.FreeInstance(CSoundManagerAccess::Index(iManager, emulated));
    // The buffer must really be idle here. Otherwise the plain play below would pass it over for
    // being busy, and the test would prove nothing about the mark.
    ASSERT_EQ(iManager.IsBufferReady(emulated), 1);

    int instance = -1;
    ASSERT_EQ(iManager.PlaySound(&iSnd, CSM_PLAY_LOOP, &instance), 1) << iManager.GetLastErrorString();
    tagCSMBuffer* plain = CSoundManagerAccess::Buffer(iManager, instance);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, emulated);
    EXPECT_EQ(plain->flags & CSM_BUF_EMULATED, 0);
    const LONG volume = Volume(plain);
    // The move would change the volume of an emulated sound; the plain one has to keep the value
    // read just before.
    ASSERT_EQ(iManager.SetListenerPosition(0, 0, 60), 1);
    ASSERT_EQ(iManager.UpdateListenerInfo(), 1);
    EXPECT_EQ(Volume(plain), volume);
    EXPECT_EQ(Pan(plain), 0);

    // An emulated play takes the idle emulated buffer again.
    EXPECT_EQ(PlayAt(0, 0, 70), emulated);
}

// Without the emulation flag, listener and sounds go through the DirectSound 3-D interfaces, which
// these tests read back.
class Hardware3D : public SoundTest {
protected:
    Hardware3D() : SoundTest(CSM_MODE_3D) {}
};

TEST_F(Hardware3D, ListenerValuesReachDirectSoundConvertedOnUpdate)
{
    // No 3-D sound has been played yet, and the answer is -1. The next test asks after a 3-D play
    // and gets 2.
    EXPECT_EQ(iManager.GetEAXSupport(), -1);
    // Under system 2 the y axis changes sign on its way to DirectSound: (1, 2, 3) arrives as (1,
    // -2, 3).
    ASSERT_EQ(iManager.SetSystemCoord(2, nullptr), 1);
    ASSERT_EQ(iManager.SetListenerPosition(1, 2, 3), 1);
    ASSERT_EQ(iManager.SetListenerDistanceFactor(0.01f), 1);
    DS3DLISTENER l{};
    // DirectSound needs the structure's size filled in before it writes to it.
    l.dwSize = sizeof l;
    iManager.Listener3D()->GetAllParameters(&l);
    EXPECT_EQ(l.vPosition.y, 0.0f) << "nothing before the update";
    ASSERT_EQ(iManager.UpdateListenerInfo(), 1);
    iManager.Listener3D()->GetAllParameters(&l);
    EXPECT_EQ(l.vPosition.x, 1.0f);
    EXPECT_EQ(l.vPosition.y, -2.0f);
    EXPECT_EQ(l.vPosition.z, 3.0f);
    EXPECT_EQ(l.flDistanceFactor, 0.01f);

    // The callback changes the vector in place: x goes from 1 to 10. y arrives as 2, so the sign
    // change of system 2 no longer applies.
    iManager.SetSystemCoord(4, [](D3DVECTOR* v) { v->x *= 10; });
    iManager.SetListenerPosition(1, 2, 3);
    iManager.UpdateListenerInfo();
    iManager.Listener3D()->GetAllParameters(&l);
    EXPECT_EQ(l.vPosition.x, 10.0f);
    EXPECT_EQ(l.vPosition.y, 2.0f);
}

TEST_F(Hardware3D, AThreeDPlayUsesA3DBufferThatTheMixerPlaces)
{
    Source source;
    source.channels = 1;
    source.data.assign(8000, 0);
    // Setting just the high byte of each sample gives a constant 0x2000, so the level can be read
    // from any frame.
    for (std::size_t i = 0; i < source.data.size(); i += 2)
        source.data[i + 1] = 0x20;  // 8192
    tagCSMSnd snd;
    ASSERT_EQ(iManager.LoadSoundUser("s", &snd, soundtest::SourceInfo, soundtest::SourceRead, soundtest::SourceClose,
                                     &source, 0),
              1);
    tagCSM3DInfo info{};
    iManager.Default3DInfo(&info);
    // Four units to the right with the default minimum distance: the right channel gets 8192 / 4 =
    // 2048 and the left nothing.
    iManager.Set3DInfoPosition(&info, 4, 0, 0);
    ASSERT_EQ(iManager.PlaySound3D(&snd, &info, CSM_PLAY_LOOP), 1);
    // This play passes no instance pointer, so its buffer is found through the number of the last
    // play.
    tagCSMBuffer* b = CSoundManagerAccess::Buffer(iManager, iManager.GetLastSoundInstance());
    ASSERT_NE(b->buf3d, nullptr);
    EXPECT_EQ(iManager.GetEAXSupport(), 2);
    // One output frame is four bytes: left in the first two, right in the last two, low byte
    // first.
    auto out = Pump(1);
    const short left = static_cast<short>(out[0] | out[1] << 8);
    const short right = static_cast<short>(out[2] | out[3] << 8);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 8192 / 4) << "four times the minimum distance";
    EXPECT_EQ(iManager.SetReverbRatio(b, 0.5f), 1);
    EXPECT_EQ(iManager.SetListenerPropEnvironment(5), 1);
    // The environment set above is a listener value, so it is applied by the update before it is
    // read back.
    EXPECT_EQ(iManager.UpdateListenerInfo(), 1);
    EAX_REVERBPROPERTIES reverb{};
    ULONG got = 0;
    // Reads the properties through the buffer's own property set. Choosing environment 5 also
    // brought its volume along, though the test never set one.
    b->reverb->Get(DSPROPSETID_EAX_ReverbProperties, 0, nullptr, 0, &reverb, sizeof reverb, &got);
    EXPECT_EQ(reverb.environment, 5u);
    EXPECT_EQ(reverb.fVolume, 0.417f);
    // The sound is still looping, and both snd and source are locals, so it is unloaded before
    // they go out of scope.
    iManager.UnloadSound(&snd);
}

TEST_F(SoundTest, ListenerAndThreeDCallsNeedA3DManager)
{
    EXPECT_EQ(iManager.SetListenerPosition(1, 2, 3), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_NOT_3D);
    EXPECT_EQ(iManager.UpdateListenerInfo(), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_NOT_3D);
    tagCSM3DInfo info{};
    EXPECT_EQ(iManager.Default3DInfo(&info), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_NOT_3D);
    // A null pointer is reported as a bad parameter even without 3-D mode, so the argument is
    // checked before the mode.
    EXPECT_EQ(iManager.SetListenerPropAll(nullptr), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_BAD_PARAMETER);
}

// Runs without the fixture, so it sets up the host's audio devices and creates, opens and destroys
// the manager itself. The flat functions take the manager as an untyped handle in front of the
// usual arguments.
TEST(SoundFlat, CreateUseAndKill)
{
    host::SetAudioDevices({host::MixerDevice(host::AudioBackend::Null)});
    host::SetDirectSoundFileVersion("");
    void* m = CSM_CreateSoundManager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(CSM_InitializeCheckDS(m, VORNSND_VERSION, 1), 0) << "no DirectSound version resource";
    EXPECT_EQ(CSM_GetLastError(m), CSM_ERR_NO_DS_INSTALLED);
    EXPECT_EQ(CSM_Initialize(m, VORNSND_VERSION), 1) << "never tests the version";
    host::SetDirectSoundFileVersion("4.07.00.0700");
    // The 3-D mode is what gives the manager a listener, whose pointer is checked below.
    ASSERT_EQ(CSM_Open(m, Window(), CSM_GetDevice(m, 0), CSM_MODE_3D), 1);
    EXPECT_EQ(CSM_GetHwnd(m), Window());
    EXPECT_NE(CSMLL_GetDSPointer(m), nullptr);
    EXPECT_NE(CSMLL_GetDSListener3DPointer(m), nullptr);

    Source source;
    source.channels = 1;
    source.data = soundtest::Ramp(4000);
    tagCSMSnd snd;
    ASSERT_EQ(CSMSND_LoadSoundUser(m, "s", &snd, soundtest::SourceInfo, soundtest::SourceRead, soundtest::SourceClose,
                                   &source, 0),
              1);
    int instance = -1;
    ASSERT_EQ(CSMINST_PlaySound(m, &snd, 0, &instance), 1);
    EXPECT_EQ(CSMINST_IsSoundPlaying(m, instance), 1);
    // 100 frames of 16-bit mono are 200 bytes, and the play position is counted in bytes of the
    // source.
    Pump(100);
    // Pausing keeps the instance, so its position can still be asked for.
    ASSERT_EQ(CSMSND_PauseSound(m, &snd), 1);
    EXPECT_EQ(CSMSND_IsSoundPlaying(m, &snd), 0);
    unsigned position = 0;
    EXPECT_EQ(CSMINST_GetPlayPosition(m, instance, &position), 1);
    EXPECT_EQ(position, 200u);
    ASSERT_EQ(CSMSND_ContinueSound(m, &snd), 1);
    EXPECT_EQ(CSMSND_IsSoundPlaying(m, &snd), 1);
    // The handle is the CSoundManager itself, so a cast is enough to reach its buffer table.
    tagCSMBuffer* b = CSoundManagerAccess::Buffer(*static_cast<CSoundManager*>(m), instance);
    EXPECT_EQ(CSMLL_GetDSBufferPointer(m, b), b->buf);
    EXPECT_EQ(CSMLL_GetDSBuffer3DPointer(m, nullptr), nullptr);
    // The text is made from the code passed in: this manager is open, and its own last error plays
    // no part.
    EXPECT_STREQ(CSM_GetErrorString(m, -1060, 0), "SoundManager Error -1060\tSound manager not opened");
    // The sound is still loaded and playing here, so this also covers closing a manager that is in
    // use.
    CSM_KillSoundManager(m);  // closes it
    // A null handle is accepted and does nothing that the test could notice.
    CSM_KillSoundManager(nullptr);
    // The device list belongs to the host layer and outlives this manager, so it is emptied for
    // the tests that follow.
    host::SetAudioDevices({});
}

} // namespace
