// Loaded sounds, the buffer table, plays, controls and instances.
#include <cmath>

#include "media/adpcm/adpcm.h"
#include "platform/host/data_path.h"
#include "platform/host/mm_time.h"
#include "platform/host/time_source.h"
#include "tests/media/sound/sound_test_support.h"
#include "tests/support/fixtures.h"

namespace {

using soundtest::Pump;
using soundtest::SoundTest;
using soundtest::Source;
using soundtest::SourceClose;
using soundtest::SourceInfo;
using soundtest::SourceRead;

// Works on real buffers with a mixer pumped by hand. Table slots are taken from 0 upwards, so a
// test can name the first play's buffer as slot 0 without asking for an instance.
class SoundBuffers : public SoundTest {
protected:
    // The source is handed over by address and a deferred sound reads it again later, so source
    // and snd must live until the sound is unloaded. A failed ASSERT leaves this helper, not the
    // test that called it.
    void Load(tagCSMSnd& snd, Source& source, int flags = 0)
    {
        ASSERT_EQ(iManager.LoadSoundUser("sound", &snd, SourceInfo, SourceRead, SourceClose, &source, flags), 1)
            << iManager.GetLastErrorString();
    }
    // Looks a buffer up by its slot in the manager's table; instance numbers are the same slots. A
    // released slot gives null.
    tagCSMBuffer* BufferOf(int instance) { return CSoundManagerAccess::Buffer(iManager, instance); }
};

TEST_F(SoundBuffers, LoadingReadsTheSourceOnceAndPlaysItsSamples)
{
    Source source;
    source.channels = 1;
    source.data = {0x10, 0x00, 0x20, 0x00, 0x30, 0x00};
    tagCSMSnd snd;
    Load(snd, source);
    // Six bytes of PCM still give 96, so this is not the data length. An unload or a failed load
    // leaves it at 0, which is how these tests tell a loaded sound.
    EXPECT_EQ(snd.size, 96);
    EXPECT_EQ(source.reads.load(), 1);
    // The source is closed by the end of the load, so plays work from the image kept in memory.
    EXPECT_EQ(source.closes.load(), 1);
    EXPECT_EQ(snd.dsbdesc.dwFlags, 0x100E2u);
    EXPECT_EQ(snd.format->nBlockAlign, 2);
    ASSERT_EQ(iManager.PlaySound(&snd, 0), 1);
    auto out = Pump(4);
    // Each mono sample appears on the left and on the right. The fourth frame is past the end and
    // silent, and by then the sound no longer counts as playing.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x10, 0, 0x10, 0, 0x20, 0, 0x20, 0, 0x30, 0, 0x30, 0, 0, 0, 0, 0}));
    EXPECT_EQ(iManager.IsSoundPlaying(&snd), 0);
    ASSERT_EQ(iManager.PlaySound(&snd, 0), 1);
    EXPECT_EQ(snd.nbuf, 1) << "the idle buffer is played again";
    EXPECT_EQ(source.reads.load(), 1) << "without reading or refilling";
    iManager.UnloadSound(&snd);
    EXPECT_EQ(snd.size, 0);
}

TEST_F(SoundBuffers, LoadingChecksItsArgumentsAndTheSourceAnswers)
{
    Source source;
    source.data = soundtest::Ramp(64);
    tagCSMSnd snd;
    struct Case {
        const char* name;
        CSMInfoFn info;
        CSMReadFn read;
        CSMCloseFn close;
        // The subcode is the place of the bad argument in the call, counted from 1: the name is 1,
        // the info function 3.
        int subcode;
    } cases[] = {{nullptr, SourceInfo, SourceRead, SourceClose, 1},
                 {"n", nullptr, SourceRead, SourceClose, 3},
                 {"n", SourceInfo, nullptr, SourceClose, 4},
                 {"n", SourceInfo, SourceRead, nullptr, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(iManager.LoadSoundUser(c.name, &snd, c.info, c.read, c.close, &source, 0), 0);
        EXPECT_EQ(iManager.GetLastError(), CSM_ERR_BAD_PARAMETER);
        EXPECT_EQ(iManager.GetLastErrorSubCode(), c.subcode);
    }
    // The info function succeeds here, but its answer of 12 bits is refused, and that is reported
    // as an info error.
    source.bits = 12;
    EXPECT_EQ(iManager.LoadSoundUser("n", &snd, SourceInfo, SourceRead, SourceClose, &source, 0), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_USER_INFO);
    EXPECT_EQ(snd.size, 0);
    source.bits = 16;
    source.failReads = true;
    EXPECT_EQ(iManager.LoadSoundUser("n", &snd, SourceInfo, SourceRead, SourceClose, &source, 0), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_USER_READ);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 2);
    EXPECT_EQ(snd.size, 0);
    // A failed load leaves nothing behind, so the same snd can be loaded again below without an
    // unload.
    EXPECT_EQ(snd.format, nullptr);
    source.failReads = false;
    // A deferred sound is read again for every new buffer.
    ASSERT_EQ(iManager.LoadSoundUser("n", &snd, SourceInfo, SourceRead, SourceClose, &source, CSM_SND_DEFERRED), 1);
    EXPECT_EQ(snd.pimage, nullptr);
    // Reads are counted from here, so any made during the load don't matter.
    const int reads = source.reads;
    // Looping keeps the first buffer busy, so the second play can't reuse it and has to fill a new
    // one.
    ASSERT_EQ(iManager.PlaySound(&snd, CSM_PLAY_LOOP), 1);
    ASSERT_EQ(iManager.PlaySound(&snd, CSM_PLAY_LOOP), 1);
    EXPECT_EQ(source.reads - reads, 2);
    EXPECT_EQ(snd.pimage, nullptr);
    iManager.UnloadSound(&snd);
}

TEST_F(SoundBuffers, ThreePlaysAtOnceMakeThreeBuffersAndUnloadingReleasesThem)
{
    Source source;
    source.data = soundtest::Ramp(1000);
    tagCSMSnd snd;
    Load(snd, source);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(iManager.PlaySound(&snd, CSM_PLAY_LOOP), 1);
    EXPECT_EQ(snd.nbuf, 3);
    // The list holds slots in the manager's table, in the order the plays took them.
    EXPECT_EQ(snd.buffs, (std::vector<int>{0, 1, 2}));
    // Every buffer counts its own copy of the data: 3 times 1000 bytes.
    EXPECT_EQ(iManager.GetMemoryForSounds(), 3000u);
    EXPECT_EQ(iManager.IsSoundPlaying(&snd), 1);
    ASSERT_EQ(iManager.UnloadSound(&snd), 1);
    EXPECT_EQ(iManager.GetMemoryForSounds(), 0u);
    EXPECT_EQ(BufferOf(0), nullptr);
    // Unloading twice is an error and not a silent success, because the first call already emptied
    // snd.
    EXPECT_EQ(iManager.UnloadSound(&snd), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_BAD_PARAMETER);
}

TEST_F(SoundBuffers, AtTheMemoryLimitTheLongestIdleBufferIsTakenOver)
{
    host::VirtualTimeSource clock;
    // The choice of buffer depends on when each was last played, so the clock is set by hand and
    // does not depend on how fast the test runs.
    host::ScopedTimeSource scoped(clock);
    // The limit leaves room for two buffers of 1000 bytes; a third would bring the total to 3000.
    iManager.MaxMemoryForSounds() = 2500;
    Source a, b, c, d;
    a.data = soundtest::Ramp(1000, 1);
    b.data = soundtest::Ramp(1000, 2);
    c.data = soundtest::Ramp(1000, 3);
    d.data = soundtest::Ramp(1000, 4);
    tagCSMSnd sa, sb, sc, sd;
    Load(sa, a);
    Load(sb, b);
    Load(sc, c);
    Load(sd, d);
    clock.SetSeconds(1);
    ASSERT_EQ(iManager.PlaySound(&sa, 0), 1);
    clock.SetSeconds(2);
    ASSERT_EQ(iManager.PlaySound(&sb, 0), 1);
    Pump(1000);  // both end
    clock.SetSeconds(3);
    // Both older buffers have ended. a was played at 1 s and b at 2 s, so c gets slot 0.
    ASSERT_EQ(iManager.PlaySound(&sc, 0), 1);
    EXPECT_EQ(iManager.GetLastSoundInstance(), 0) << "a's buffer, played longest ago";
    EXPECT_EQ(sa.nbuf, 0);
    // The lost buffer's entry stays in the list as -1 while nbuf goes down, so the length of buffs
    // is not the number of buffers.
    EXPECT_EQ(sa.buffs, (std::vector<int>{-1}));
    EXPECT_EQ(sc.buffs, (std::vector<int>{0}));
    // One buffer replaced another of the same size, so the total stays at 2000, under the limit.
    EXPECT_EQ(iManager.GetMemoryForSounds(), 2000u);
    // b's buffer is held by an instance: never taken over.
    int instance = -1;
    // b plays again in its own slot 1. Passing an instance pointer reserves that slot even after
    // the sound has ended, so slot 0 is the one left to take over.
    ASSERT_EQ(iManager.PlaySound(&sb, 0, &instance), 1);
    EXPECT_EQ(instance, 1);
    Pump(1000);
    clock.SetSeconds(4);
    ASSERT_EQ(iManager.PlaySound(&sd, 0), 1);
    EXPECT_EQ(iManager.GetLastSoundInstance(), 0) << "c's, not the held one";
    EXPECT_EQ(sc.nbuf, 0);
    // Unloading also works for a and c, whose buffers went to other sounds.
    for (tagCSMSnd* s : {&sa, &sb, &sc, &sd})
        iManager.UnloadSound(s);
}

TEST_F(SoundBuffers, AnInstanceAnswersWhileItPlaysAndIsFreedAfter)
{
    Source source;
    source.data = soundtest::Ramp(400);
    tagCSMSnd snd;
    Load(snd, source);
    int instance = -1;
    ASSERT_EQ(iManager.PlaySound(&snd, 0, &instance), 1);
    EXPECT_EQ(iManager.SetVolume(instance, 50), 1);
    // Volume is in hundredths of a decibel: half the level is 2000 * log10(0.5), about -602.
    EXPECT_EQ(Volume(BufferOf(instance)), -602);
    EXPECT_EQ(iManager.IsSoundPlaying(instance), 1);
    EXPECT_NE(BufferOf(instance)->flags & CSM_BUF_INSTANCE, 0);
    // 400 bytes of 16-bit sound are at most 200 frames, so this pump reaches the end.
    Pump(200);
    // A number whose sound has ended gives the instance error, and its buffer loses its marks, so
    // another play may take it. A number that was never given out, such as 99, is a bad parameter
    // instead.
    EXPECT_EQ(iManager.SetVolume(instance, 50), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_INSTANCE);
    EXPECT_EQ(BufferOf(instance)->flags & (CSM_BUF_INSTANCE | CSM_BUF_HELD), 0) << "freed";
    EXPECT_EQ(iManager.SetVolume(99, 50), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_BAD_PARAMETER);
    // The call with three arguments insists on a place for the instance. A play that needs none
    // uses the call with two.
    EXPECT_EQ(iManager.PlaySound(&snd, 0, nullptr), 0);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 3);

    // Paused, the instance stays; stopped, it is freed.
    ASSERT_EQ(iManager.PlaySound(&snd, 0, &instance), 1);
    ASSERT_EQ(iManager.PauseSound(instance), 1);
    EXPECT_EQ(iManager.IsSoundPlaying(instance), 0);
    // A paused sound is not playing, yet its instance still takes commands, unlike one that has
    // ended.
    EXPECT_EQ(iManager.SetPan(instance, 10), 1);
    ASSERT_EQ(iManager.ContinueSound(instance), 1);
    ASSERT_EQ(iManager.StopSound(instance), 1);
    EXPECT_EQ(BufferOf(instance)->flags & CSM_BUF_HELD, 0);
    // count starts at -1, so finding 0 afterwards shows that it is written even when the call
    // fails.
    int freed[4], count = -1;
    EXPECT_EQ(iManager.FreeAllInstances(freed, &count, 4), 0) << "only with open mode 0x10";
    EXPECT_EQ(count, 0);
    iManager.UnloadSound(&snd);
}

TEST_F(SoundBuffers, ControlRangesAndClamps)
{
    Source source;
    // With one byte to a frame, byte positions and frames are the same. 0x80 is silence in
    // unsigned 8-bit sound.
    source.bits = 8;
    source.channels = 1;
    source.data = std::vector<std::uint8_t>(1000, 0x80);
    tagCSMSnd snd;
    Load(snd, source);
    ASSERT_EQ(iManager.PlaySound(&snd, CSM_PLAY_LOOP), 1);
    tagCSMBuffer* b = BufferOf(0);
    // Volume and pan outside their ranges are refused, while frequency and position below are
    // brought into range and accepted.
    EXPECT_EQ(iManager.SetVolume(b, 101), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_BAD_PARAMETER);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 2);
    EXPECT_EQ(iManager.SetPan(b, -101), 0);
    // 50 Hz is raised to 100, the lowest rate DirectSound takes. A frequency of 0 goes back to the
    // sound's own 22050.
    EXPECT_EQ(iManager.SetFrequency(b, 50), 1);
    DWORD frequency = 0;
    b->buf->GetFrequency(&frequency);
    EXPECT_EQ(frequency, 100u);
    EXPECT_EQ(iManager.SetFrequency(b, 0), 1);
    b->buf->GetFrequency(&frequency);
    EXPECT_EQ(frequency, 22050u);
    iManager.StopSound(b);
    // A position past the end becomes the last byte: 1000 bytes give 999.
    EXPECT_EQ(iManager.SetPlayPosition(b, 5000), 1);
    unsigned position = 0;
    EXPECT_EQ(iManager.GetPlayPosition(b, &position), 1);
    EXPECT_EQ(position, 999u);
    EXPECT_EQ(iManager.GetPlayPosition(b, nullptr), 0);
    // The buffer was stopped and not paused, so there is nothing to continue.
    EXPECT_EQ(iManager.ContinueSound(b), 0);
    EXPECT_EQ(iManager.GetLastError(), CSM_ERR_CONTINUE);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 0);

    // Pan: right attenuates the left; the inversion turns it round.
    EXPECT_EQ(iManager.SetPan(b, 100), 1);
    EXPECT_EQ(Pan(b), 10000);
    EXPECT_EQ(iManager.SetPan(b, -50), 1);
    // The pan scale is the same as for volume: half gives 602, and the sign names the side.
    EXPECT_EQ(Pan(b), -602);
    iManager.InvertLeftRight(1);
    // The pan is set again after the switch, and the same -50 now comes out as +602.
    EXPECT_EQ(iManager.SetPan(b, -50), 1);
    EXPECT_EQ(Pan(b), 602);
    iManager.InvertLeftRight(0);
    EXPECT_EQ(iManager.SetVolumeFactor(50), 1);
    // The refused 101 leaves the factor at 50. The check below depends on that: volume 50 gives
    // -301, half of the -602 it gives elsewhere.
    EXPECT_EQ(iManager.SetVolumeFactor(101), 0);
    EXPECT_EQ(iManager.SetVolume(b, 50), 1);
    EXPECT_EQ(Volume(b), -301);
    iManager.UnloadSound(&snd);
}

TEST_F(SoundBuffers, PresetPlaysTakePanVolumeFrequencyAndPosition)
{
    Source source;
    source.data = soundtest::Ramp(4000);
    tagCSMSnd snd;
    Load(snd, source);
    // Pan, volume, frequency and position are stored in the manager and used by plays that carry
    // the preset flag.
    iManager.SetPreset(-100, 50, 11025, 400);
    ASSERT_EQ(iManager.PlaySound(&snd, CSM_PLAY_PRESET), 1);
    tagCSMBuffer* b = BufferOf(0);
    EXPECT_EQ(Pan(b), -10000);
    EXPECT_EQ(Volume(b), -602);
    DWORD frequency = 0, position = 0;
    b->buf->GetFrequency(&frequency);
    // Nothing has been pumped yet, so this is exactly where the play starts.
    b->buf->GetCurrentPosition(&position, nullptr);
    EXPECT_EQ(frequency, 11025u);
    EXPECT_EQ(position, 400u);
    iManager.StopSound(&snd);
    // The idle buffer is used again, so b is still valid. Every control has to be set afresh, or
    // this play would keep the hard left pan and half volume of the one before.
    ASSERT_EQ(iManager.PlaySound(&snd, 0), 1) << "without the preset: centred, full volume, own rate, from 0";
    EXPECT_EQ(Pan(b), 0);
    EXPECT_EQ(Volume(b), 0);
    b->buf->GetCurrentPosition(&position, nullptr);
    EXPECT_EQ(position, 0u);
    iManager.UnloadSound(&snd);
}

TEST_F(SoundBuffers, PausingASoundAndContinuingResumesWhereItStopped)
{
    Source source;
    source.channels = 1;
    source.data = soundtest::Ramp(400);
    tagCSMSnd snd;
    Load(snd, source);
    ASSERT_EQ(iManager.PlaySound(&snd, 0), 1);
    // 50 frames of 16-bit mono are 100 bytes. The pump after the pause must not move the position
    // any further.
    Pump(50);
    ASSERT_EQ(iManager.PauseSound(&snd), 1);
    Pump(50);
    unsigned position = 0;
    iManager.GetPlayPosition(BufferOf(0), &position);
    EXPECT_EQ(position, 100u);
    EXPECT_EQ(iManager.IsSoundPlaying(&snd), 0);
    ASSERT_EQ(iManager.ContinueSound(&snd), 1);
    auto out = Pump(1);
    // The first frame after continuing holds bytes 100 and 101, so no sample is lost or repeated.
    EXPECT_EQ(out[0], source.data[100]);
    EXPECT_EQ(out[1], source.data[101]);
    iManager.UnloadSound(&snd);
}

// Continuing a sound resumes every paused buffer of it, wherever it stands
// among the sound's buffers: stopping at a buffer that plays would leave the
// later ones paused, and a paused buffer is never played or taken over
// again.
TEST_F(SoundBuffers, ContinuingASoundResumesEveryPausedBuffer)
{
    Source source;
    source.channels = 1;
    source.data = soundtest::Ramp(4000);
    tagCSMSnd snd;
    Load(snd, source);
    int first = -1, second = -1;
    ASSERT_EQ(iManager.PlaySound(&snd, CSM_PLAY_LOOP, &first), 1);
    ASSERT_EQ(iManager.PlaySound(&snd, CSM_PLAY_LOOP, &second), 1);
    ASSERT_NE(first, second);
    ASSERT_EQ(iManager.PauseSound(second), 1);
    // The first buffer is playing and comes earlier in the sound's list, so the call has to get
    // past it to reach the paused one.
    ASSERT_EQ(iManager.ContinueSound(&snd), 1) << iManager.GetLastErrorString();
    EXPECT_EQ(BufferOf(second)->flags & CSM_BUF_PAUSED, 0);
    EXPECT_EQ(iManager.IsSoundPlaying(second), 1);
    iManager.UnloadSound(&snd);
}

TEST_F(SoundBuffers, APlayOnceSoundIsUnloadedAfterItsEndOnTheManagersThread)
{
    Source source;
    source.channels = 1;
    source.data = soundtest::Ramp(800);
    // The caller gets no tagCSMSnd back: the manager keeps the sound itself in its list of sounds
    // to play once.
    ASSERT_EQ(iManager.LoadAndPlaySoundOnceUser("once", SourceInfo, SourceRead, SourceClose, &source), 1);
    EXPECT_EQ(CSoundManagerAccess::PlayOnceCount(iManager), 1u);
    tagCSMBuffer* b = BufferOf(0);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->flags & CSM_BUF_NOTIFY, 0);
    // 800 bytes of 16-bit mono are 400 frames, so the sound ends exactly here.
    Pump(400);
    // The thread that waits for the end stops in its own time, so this is polled. The sound stays
    // in the list until another play clears it out.
    ASSERT_TRUE(soundtest::Eventually([&] { return !CSoundManagerAccess::ThreadRunning(b); }));
    // The next play reaps it.
    Source other;
    other.data = soundtest::Ramp(100);
    tagCSMSnd snd;
    Load(snd, other);
    ASSERT_EQ(iManager.PlaySound(&snd, 0), 1);
    EXPECT_EQ(CSoundManagerAccess::PlayOnceCount(iManager), 0u);
    EXPECT_EQ(BufferOf(0)->snd, &snd) << "its slot was freed and taken again";
    // The 800 bytes of the finished sound are gone, and the new sound's 100 remain.
    EXPECT_EQ(iManager.GetMemoryForSounds(), 100u);
    // One still playing when the manager closes goes with it.
    ASSERT_EQ(iManager.LoadAndPlaySoundOnceUser("once", SourceInfo, SourceRead, SourceClose, &source), 1);
    iManager.UnloadSound(&snd);
}

// A sound kept compressed and decompressed into each buffer.
struct Compressed {
    // The whole APC image, with its 32-byte header in front of the data.
    std::vector<unsigned char> apc;
    std::vector<short> pcm;
};

// Answers from the APC header: the decoded size and the rate come from the codec, the compressed
// size from the image's length. The manager needs both sizes, one for its buffers and one for the
// image it keeps. Returning 0 makes the load fail.
int CompressedInfo(const char*, int* pcm, int* compressed, int* frequency, int* bits, int* channels, void* user)
{
    auto* c = static_cast<Compressed*>(user);
    int stereo = 0;
    if (Adpcm_GetPcmSize(c->apc.data(), pcm, frequency, &stereo) != ADPCM_OK)
        return 0;
    *compressed = static_cast<int>(c->apc.size());
    *bits = 16;
    *channels = stereo ? 2 : 1;
    return 1;
}
// Copies the compressed image as it is. It relies on bytes being no more than the size
// CompressedInfo reported.
int CompressedRead(char* buffer, int bytes, void* user)
{
    auto* c = static_cast<Compressed*>(user);
    std::memcpy(buffer, c->apc.data(), static_cast<std::size_t>(bytes));
    return 1;
}
int CompressedClose(void*) { return 1; }
// Fills one buffer from the compressed image the manager keeps. The header sets up the stream, and
// the data starts 32 bytes in. The image isn't read from the source again for this.
int Decompress(char* out, char* image, int pcmBytes, void*)
{
    AdpcmDecodeStream stream;
    auto* apc = reinterpret_cast<unsigned char*>(image);
    if (Adpcm_InitDecodeStream(apc, 32, &stream) != ADPCM_OK)
        return 0;
    Adpcm_SetDecodeInput(&stream, apc + 32, pcmBytes);
    short* at = reinterpret_cast<short*>(out);
    int missing = 0;
    // The codec counts frames and not bytes: 4000 bytes are 2000 samples, which a stereo sound
    // halves again. It moves at forward as it writes.
    return Adpcm_DecodeStream(&at, &stream, pcmBytes / 2 / (stream.fStereo ? 2 : 1), &missing) == ADPCM_OK;
}

TEST_F(SoundBuffers, CompressedSoundsAreDecompressedIntoTheirBuffer)
{
    ASSERT_EQ(Adpcm_Init(ADPCM_VERSION), ADPCM_OK);
    Compressed c;
    for (int i = 0; i < 2000; ++i)
        c.pcm.push_back(static_cast<short>(8000 * std::sin(i * 0.05)));
    int size = 0;
    // 4000 bytes are 2000 samples, so the APC image takes 32 + 1000 bytes.
    Adpcm_GetAdpcmSize(4000, &size, 0);
    c.apc.resize(static_cast<std::size_t>(size));
    ASSERT_EQ(Adpcm_Encode(c.pcm.data(), 4000, c.apc.data(), size, 22050, 0), ADPCM_OK);
    std::vector<short> decoded(2000);
    // The compression loses detail, so the playback is compared with a direct decode and not with
    // the original samples.
    Adpcm_Decode(c.apc.data(), size, decoded.data(), 2000);

    tagCSMSnd snd;
    ASSERT_EQ(iManager.LoadSoundUserCompressed("apc", &snd, CompressedInfo, CompressedRead, CompressedClose, Decompress,
                                               &c, 0),
              1);
    EXPECT_NE(snd.flags & CSM_SND_COMPRESSED, 0);
    // pcmsize is the decoded size, although the sound itself is kept compressed.
    EXPECT_EQ(snd.pcmsize, 4000);
    ASSERT_EQ(iManager.PlaySound(&snd, 0), 1);
    auto out = Pump(2000);
    for (int i = 0; i < 2000; ++i) {
        const short left = static_cast<short>(out[4 * i] | out[4 * i + 1] << 8);
        ASSERT_EQ(left, decoded[static_cast<std::size_t>(i)]) << i;
    }
    // The decompressor is the sixth argument, and a null there is refused with its place as the
    // subcode.
    EXPECT_EQ(iManager.LoadSoundUserCompressed("apc", &snd, CompressedInfo, CompressedRead, CompressedClose, nullptr,
                                               &c, 0),
              0);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 6);
    iManager.UnloadSound(&snd);
}

// WAV files through the multimedia readers.
class WavFiles : public SoundBuffers {
protected:
    void SetUp() override
    {
        SoundBuffers::SetUp();
        // The data root is shared by the whole process. It is put back in TearDown, while the
        // temporary folder still exists, so later tests don't look for files in a folder that is
        // gone.
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
    }
    void TearDown() override
    {
        host::SetDataRoot(iOldRoot);
        SoundBuffers::TearDown();
    }
    test::TempDir iDir;
    std::filesystem::path iOldRoot;
};

TEST_F(WavFiles, AWaveFileLoadsAndPlaysEvenWithALongFormatChunk)
{
    const std::vector<std::uint8_t> pcm = {1, 0, 2, 0, 3, 0, 4, 0};
    // A format chunk of 40 bytes in place of 16 moves the sample data back, so the reader has to
    // follow the chunk sizes and not assume a fixed header.
    test::WriteFile(iDir / "a.wav", soundtest::WavFile(pcm, 1, 40));
    tagCSMSnd snd;
    // The path would lead back to a.wav inside the folder, but it is refused all the same.
    ASSERT_EQ(iManager.LoadSound("Sounds\\..\\a.wav", &snd, 0), 0) << "names stay in the data folder";
    // The file was written as a.wav, so names are matched without regard to case.
    ASSERT_EQ(iManager.LoadSound("A.WAV", &snd, 0), 1) << iManager.GetLastErrorString();
    EXPECT_EQ(snd.pcmsize, 8);
    // LoadSound takes no user pointer; the one the sound carries is marked as its own.
    EXPECT_NE(snd.flags & CSM_SND_OWNS_USER, 0);
    ASSERT_EQ(iManager.PlaySound(&snd, 0), 1);
    auto out = Pump(4);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 0, 1, 0, 2, 0, 2, 0, 3, 0, 3, 0, 4, 0, 4, 0}));
    iManager.UnloadSound(&snd);
}

TEST_F(WavFiles, MissingEmptyAndTruncatedFilesFailInTheInfoStep)
{
    // The first file has no data chunk at all, the second has one of length zero. Both fail like a
    // missing file, before anything is read.
    test::WriteFile(iDir / "nodata.wav", soundtest::WavFile({}, 1, 16, false));
    test::WriteFile(iDir / "empty.wav", soundtest::WavFile({}, 1, 16, true));
    tagCSMSnd snd;
    for (const char* name : {"nodata.wav", "empty.wav", "missing.wav"}) {
        EXPECT_EQ(iManager.LoadSound(name, &snd, 0), 0) << name;
        EXPECT_EQ(iManager.GetLastError(), CSM_ERR_USER_INFO) << name;
    }
    const auto whole = soundtest::WavFile(soundtest::Ramp(64));
    // Tries every length from 0 to one byte short of the whole, so the cut falls at each place in
    // the headers and in the data.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        test::WriteFile(iDir / "cut.wav", std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        const int loaded = iManager.LoadSound("cut.wav", &snd, 0);
        if (loaded) {
            // A data chunk cut short is read for what the file holds.
            EXPECT_LE(snd.pcmsize, 64) << cut;
            // snd is used again for the next length, so a load that worked must be undone first.
            iManager.UnloadSound(&snd);
        }
    }
    EXPECT_EQ(iManager.LoadSound(nullptr, &snd, 0), 0);
    EXPECT_EQ(iManager.GetLastErrorSubCode(), 1);
}

} // namespace
