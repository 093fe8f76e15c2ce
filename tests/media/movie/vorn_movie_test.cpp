#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "media/kvf6/kvf6.h"
#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/movie_codes.h"
#include "media/movie/movie_writer.h"
#include "media/movie/vorn_movie.h"
#include "media/sound/sound_manager.h"
#include "platform/host/audio_device.h"
#include "platform/host/backend.h"
#include "platform/host/time_source.h"
#include "platform/host/win32_window.h"
#include "tests/support/fixtures.h"

namespace {

using Vezaziz::CSurface;

constexpr int kWidth = 512;
constexpr int kHeight = 32;

std::vector<kvf6::Rgb8> Frame(int n)
{
    std::vector<kvf6::Rgb8> f(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            f[y * kWidth + x] = {static_cast<std::uint8_t>((x + 8 * n) & 255), static_cast<std::uint8_t>(y * 8),
                                 static_cast<std::uint8_t>(n * 40)};
    return f;
}

struct TestMovie {
    std::vector<std::uint8_t> bytes;
    std::vector<std::vector<std::uint16_t>> pictures; // what each frame decodes to
};

TestMovie MakeMovie(int frames, const std::vector<std::uint8_t>* apc = nullptr, double fps = 100.0)
{
    TestMovie movie;
    kvf6::KVF6Encoder encoder(kHeight, kWidth, true);
    KvfMovieWriter writer(kWidth, kHeight);
    writer.SetFrameRate(fps);
    if (apc) {
        EXPECT_TRUE(writer.SetSound(*apc)) << writer.Error();
    }
    for (int i = 0; i < frames; ++i) {
        const bool key = i % 4 == 0;
        writer.AddPicture(key ? encoder.EncodeKey(Frame(i), 70) : encoder.EncodeNormal(Frame(i), 70), key);
        movie.pictures.push_back(encoder.Reconstruction());
    }
    movie.bytes = writer.Finish();
    return movie;
}

std::vector<std::uint8_t> Apc(int samples, int rate, bool stereo)
{
    std::vector<short> pcm(static_cast<std::size_t>(samples) * (stereo ? 2 : 1));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<short>((i * 97) % 2000 - 1000);
    Adpcm_Init(ADPCM_VERSION);
    const int pcmSize = static_cast<int>(pcm.size() * 2);
    int adpcmSize = 0;
    Adpcm_GetAdpcmSize(pcmSize, &adpcmSize, stereo);
    std::vector<std::uint8_t> apc(static_cast<std::size_t>(adpcmSize));
    EXPECT_EQ(Adpcm_Encode(pcm.data(), pcmSize, apc.data(), adpcmSize, rate, stereo), ADPCM_OK);
    return apc;
}

// A movie written to a temporary file and opened as a stream.
class MovieFile {
public:
    explicit MovieFile(const std::vector<std::uint8_t>& bytes)
    {
        test::WriteFile(iDir / "m.kvf", bytes);
        iFile = std::fopen((iDir / "m.kvf").c_str(), "rb");
    }
    ~MovieFile()
    {
        if (iFile)
            std::fclose(iFile);
    }
    std::FILE* get() const { return iFile; }

private:
    test::TempDir iDir;
    std::FILE* iFile = nullptr;
};

VM_OPTIONS Options(bool sound = false)
{
    VM_OPTIONS o;
    o.ISEND_AUTOSKIP = 0; // every frame is shown, however late
    o.ISEND_FPS = 100.0f;
    o.SOUND_ON = sound ? 1 : 0;
    return o;
}

// The host side of the notification mode: what the game's cinematics do.
struct Host {
    std::mutex lock;
    std::vector<int> frames;
    std::vector<double> due;
    std::vector<std::vector<std::uint16_t>> pixels;
    std::atomic<int> ends{0};
    bool keepPixels = true;
    int abortAt = -1; // the blit notification itself aborts at that frame
};
Host* gHost = nullptr;

std::intptr_t OnEnd(HWND, UINT message, std::uintptr_t code, std::intptr_t)
{
    EXPECT_EQ(message, 0x8000u);
    EXPECT_EQ(code, VM_NOTIFY_END);
    ++gHost->ends;
    return 0;
}
std::intptr_t OnFlip(HWND, UINT, std::uintptr_t, std::intptr_t) { return 0; }
std::intptr_t OnClear(HWND, UINT, std::uintptr_t, std::intptr_t) { return 0; }
std::intptr_t OnBlit(HWND, UINT, std::uintptr_t code, std::intptr_t info)
{
    EXPECT_EQ(code, VM_NOTIFY_BLIT);
    auto* i = reinterpret_cast<VM_CALLBACKINFO*>(info);
    std::lock_guard lock(gHost->lock);
    gHost->frames.push_back(i->player->GetFrameNumber());
    gHost->due.push_back(i->player->GetFrameDueTime());
    if (gHost->keepPixels) {
        CSurface& picture = *i->picture;
        picture.Lock(CSurface::read, 0);
        const auto* p = static_cast<const std::uint16_t*>(picture.Pointer());
        gHost->pixels.emplace_back(p, p + picture.Width() * picture.Height());
        picture.Unlock();
    }
    EXPECT_GT(i->size, 0);
    if (i->player->GetFrameNumber() == gHost->abortAt)
        i->player->AbortMovie();
    return 0;
}

class VornMovieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::SetHeadless(true); // the null sound device, pumped by the tests
        gHost = &host;
    }
    void TearDown() override { gHost = nullptr; }

    int Start(VornMovie& player, std::FILE* file, const VM_OPTIONS& options)
    {
        player.Setup(&options);
        EXPECT_TRUE(player.SetCallBack(OnEnd, OnFlip, OnBlit, OnClear));
        params.umsg = 0x8000;
        return player.StartMovie(file, &params);
    }

    Host host;
    VM_PARAMS params;
};

TEST_F(VornMovieTest, SilentMovieShowsEveryFrameAtItsDueTime)
{
    TestMovie movie = MakeMovie(6);
    MovieFile file(movie.bytes);
    VornMovie player;
    ASSERT_EQ(Start(player, file.get(), Options()), VM_OK);
    EXPECT_EQ(player.EndMovie(), VM_OK);
    EXPECT_EQ(host.ends, 1);
    ASSERT_EQ(host.frames.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(host.frames[i], i);
        EXPECT_DOUBLE_EQ(host.due[i], i * 10.0) << "100 frames per second";
        EXPECT_EQ(host.pixels[i], movie.pictures[i]) << "frame " << i;
    }
    EXPECT_FALSE(player.SoundPlays());
}

TEST_F(VornMovieTest, OwnLoopDrawsIntoItsFrontSurfaceAndReturnsAtTheEnd)
{
    TestMovie movie = MakeMovie(5);
    MovieFile file(movie.bytes);
    VornMovie player;
    VM_OPTIONS options = Options();
    player.Setup(&options);
    std::vector<std::uint16_t> shown;
    int presented = 0;
    VM_PARAMS own;
    // The display's hook runs on this thread, inside StartMovie.
    std::thread::id self = std::this_thread::get_id();
    player.Display().SetPresent([&](CSurface& front) {
        EXPECT_EQ(std::this_thread::get_id(), self);
        ++presented;
        front.Lock(CSurface::read, 0);
        const auto* p = static_cast<const std::uint16_t*>(front.Pointer());
        shown.assign(p, p + front.Width() * front.Height());
        front.Unlock();
    });
    ASSERT_EQ(player.StartMovie(file.get(), &own), VM_OK);
    EXPECT_TRUE(player.IsFinished()) << "the own loop returns only at the end";
    EXPECT_EQ(player.Display().FramesFlipped(), 5u);
    EXPECT_GE(presented, 1);
    EXPECT_EQ(shown, movie.pictures.back());
    EXPECT_EQ(player.EndMovie(), VM_OK);
}

TEST_F(VornMovieTest, UnknownBlockKindEndsPlayback)
{
    TestMovie movie = MakeMovie(4);
    // The third block set's picture block becomes "ZZ".
    std::size_t at = 64;
    for (int set = 0; set < 2; ++set)
        at += movie.bytes[at] | movie.bytes[at + 1] << 8 | movie.bytes[at + 2] << 16;
    movie.bytes[at + 8] = 'Z';
    movie.bytes[at + 9] = 'Z';
    MovieFile file(movie.bytes);
    VornMovie player;
    ASSERT_EQ(Start(player, file.get(), Options()), VM_OK);
    player.EndMovie();
    EXPECT_EQ(host.ends, 1);
    EXPECT_LE(host.frames.size(), 2u);
}

TEST_F(VornMovieTest, ATruncatedFileEndsInsteadOfWaiting)
{
    TestMovie movie = MakeMovie(6);
    movie.bytes.resize(movie.bytes.size() * 2 / 3);
    MovieFile file(movie.bytes);
    VornMovie player;
    ASSERT_EQ(Start(player, file.get(), Options()), VM_OK);
    player.EndMovie();
    EXPECT_EQ(host.ends, 1);
    EXPECT_GE(host.frames.size(), 3u);
    EXPECT_LE(host.frames.size(), 5u);
}

TEST_F(VornMovieTest, AbortStopsAtOnceWhateverHasStarted)
{
    TestMovie movie = MakeMovie(40);
    const std::vector<std::uint8_t> apc = Apc(22050, 22050, false);
    TestMovie withSound = MakeMovie(40, &apc, 15.0);
    host.keepPixels = false;
    for (int round = 0; round < 10; ++round) {
        for (const TestMovie* m : {&movie, &withSound}) {
            MovieFile file(m->bytes);
            VornMovie player;
            VM_OPTIONS options = Options(m == &withSound);
            options.ISEND_FPS = 5.0f; // slow: the movie is still playing when aborted
            ASSERT_EQ(Start(player, file.get(), options), VM_OK);
            if (round % 2)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            player.AbortMovie();
            EXPECT_TRUE(player.IsFinished());
            player.EndMovie();
        }
    }
    EXPECT_EQ(host.ends, 20);
}

TEST_F(VornMovieTest, AbortFromInsideANotification)
{
    TestMovie movie = MakeMovie(10);
    MovieFile file(movie.bytes);
    VornMovie player;
    host.abortAt = 1;
    ASSERT_EQ(Start(player, file.get(), Options()), VM_OK);
    player.EndMovie();
    EXPECT_EQ(host.ends, 1);
    EXPECT_EQ(host.frames.size(), 2u);
}

TEST_F(VornMovieTest, CallbackSetsAreAllOrNothing)
{
    VornMovie player;
    EXPECT_FALSE(player.SetCallBack(OnEnd, OnFlip, OnBlit, nullptr));
    EXPECT_TRUE(player.SetCallBack(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(player.SetCallBack(OnEnd, OnFlip, OnBlit, OnClear));
}

TEST_F(VornMovieTest, SuspendAndResumeKeepTheFrameTiming)
{
    TestMovie movie = MakeMovie(8);
    MovieFile file(movie.bytes);
    VornMovie player;
    VM_OPTIONS options = Options();
    options.ISEND_FPS = 50.0f;
    player.Resume(); // without a suspend: ignored
    ASSERT_EQ(Start(player, file.get(), options), VM_OK);
    player.Suspend();
    player.SetStepMode(1); // not while suspended... the mode is recorded
    player.SetStepMode(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    player.Resume();
    player.EndMovie();
    ASSERT_EQ(host.frames.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(host.due[i], i * 20.0);
}

// A clock that moves only when the test moves it, by whole frames of a
// 60 Hz loop, as a headless run's clock does; read by the player's threads.
class LoopClock final : public host::TimeSource {
public:
    std::int64_t Ticks() override { return iFrame.load() * 1'000'000 / 60; }
    std::int64_t Frequency() override { return 1'000'000; }
    void NextFrame() { ++iFrame; }

private:
    std::atomic<std::int64_t> iFrame{0};
};

// The player's clock counts whole milliseconds, and a picture is due in the
// one its time falls in: at 30 pictures a second, picture n shows on loop
// frame 2n, whose clock reads a little under n x 33.3 ms, rather than wait
// for a clock that will not move until the picture has shown.
TEST_F(VornMovieTest, APictureIsDueInTheMillisecondItsTimeFallsIn)
{
    LoopClock clock;
    host::ScopedTimeSource installed(clock);
    TestMovie movie = MakeMovie(4);
    MovieFile file(movie.bytes);
    VornMovie player;
    VM_OPTIONS options = Options();
    options.ISEND_FPS = 30.0f;
    host.keepPixels = false;
    ASSERT_EQ(Start(player, file.get(), options), VM_OK);
    const auto shown = [&] {
        std::lock_guard lock(host.lock);
        return host.frames.size();
    };
    for (int frame = 0; frame < 7; ++frame) {
        const std::size_t due = std::size_t(frame / 2 + 1);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (shown() < due && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(shown(), due) << "loop frame " << frame;
        clock.NextFrame();
    }
    player.AbortMovie();
    player.EndMovie();
}

TEST_F(VornMovieTest, StepModeShowsOneFrameAtATime)
{
    TestMovie movie = MakeMovie(4);
    MovieFile file(movie.bytes);
    VornMovie player;
    VM_OPTIONS options = Options();
    options.ISEND_STEP = 1;
    ASSERT_EQ(Start(player, file.get(), options), VM_OK);
    player.Suspend(); // ignored in step mode
    auto shown = [&] {
        std::lock_guard lock(host.lock);
        return host.frames.size();
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(shown(), 0u);
    player.NextStep();
    for (int i = 0; i < 200 && shown() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(shown(), 1u);
    player.SetStepMode(0); // the rest plays
    player.EndMovie();
    EXPECT_EQ(shown(), 4u);
}

TEST_F(VornMovieTest, SoundSetsTheFrameRate)
{
    // Mono 22050 Hz at 15 frames per second: 735 ADPCM bytes a frame.
    const std::vector<std::uint8_t> apc = Apc(22050, 22050, false);
    TestMovie movie = MakeMovie(6, &apc, 15.0);
    MovieFile file(movie.bytes);
    VornMovie player;
    VM_OPTIONS options = Options(true);
    options.ISEND_FPS = 1000.0f; // not used with sound
    host.keepPixels = false;
    ASSERT_EQ(Start(player, file.get(), options), VM_OK);
    // The null sound device plays only as far as it is pumped.
    while (!player.IsFinished()) {
        host::PumpAudio(441);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    player.EndMovie();
    EXPECT_TRUE(player.SoundPlays());
    EXPECT_FLOAT_EQ(player.GetFrameRate(), 15.0f);
    ASSERT_EQ(host.frames.size(), 6u);
    EXPECT_NEAR(host.due[5], 5 * 1000.0 / 15.0, 1e-3);
}

// A movie with sound longer than the rings of pictures and of decoded
// sound (64 each by default) plays to its end: with the player's own sound
// device, with the host's, with the one the game's sound manager opens (as
// the game's cinematics and kvftool play them), and with a host's device
// that can make no sound buffer (it was never given a cooperative level),
// where the pictures play alone. A sound that cannot start the pictures
// once stalled such a movie when its 64th picture filled the ring.
TEST_F(VornMovieTest, ALongMovieWithSoundPlaysToItsEnd)
{
    const std::vector<std::uint8_t> apc = Apc(22050, 22050, true);
    TestMovie movie = MakeMovie(200, &apc, 200.0);
    host.keepPixels = false;
    enum Device { kOwn, kHosts, kSoundManagers, kWithoutBuffers };
    for (const Device kind : {kOwn, kHosts, kSoundManagers, kWithoutBuffers}) {
        SCOPED_TRACE(kind == kOwn             ? "own device"
                     : kind == kHosts         ? "host's device"
                     : kind == kSoundManagers ? "the sound manager's device"
                                              : "device without buffers");
        host.frames.clear();
        host.ends = 0;
        IDirectSound* device = nullptr;
        CSoundManager sound;
        if (kind == kHosts || kind == kWithoutBuffers) {
            ASSERT_EQ(DirectSoundCreate(nullptr, &device, nullptr), DS_OK);
        }
        if (kind == kHosts) {
            ASSERT_EQ(device->SetCooperativeLevel(GetDesktopWindow(), DSSCL_PRIORITY), DS_OK);
        }
        if (kind == kSoundManagers) {
            ASSERT_EQ(sound.Initialize(VORNSND_VERSION, 0), 1);
            ASSERT_EQ(sound.Open(GetDesktopWindow(), sound.GetDevice(0), 1), 1);
            sound.SetOutputConfig(22050, 16, 2);
        }
        params.lpds = kind == kSoundManagers ? sound.DirectSound() : device;
        MovieFile file(movie.bytes);
        VornMovie player;
        ASSERT_EQ(Start(player, file.get(), Options(true)), VM_OK);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!player.IsFinished() && std::chrono::steady_clock::now() < giveUp) {
            host::PumpAudio(441);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(player.IsFinished()) << "stalled after " << host.frames.size() << " frames";
        player.AbortMovie();
        player.EndMovie();
        EXPECT_EQ(host.frames.size(), 200u);
        EXPECT_EQ(host.ends, 1);
        EXPECT_NEAR(player.GetFrameRate(), 200.0f, 0.5f) << "timed by the sound";
        if (kind == kSoundManagers)
            sound.Close();
        if (device)
            device->Release();
    }
}

// A movie with sound whose sound blocks are moved `late` block sets on
// (none stay when `late` passes the last set): the first sets hold only
// pictures.
std::vector<std::uint8_t> SoundLate(const std::vector<std::uint8_t>& bytes, std::size_t late)
{
    auto u32 = [&bytes](std::size_t at) {
        return static_cast<std::size_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    };
    std::vector<std::vector<std::uint8_t>> sounds, pictures;
    for (std::size_t set = KVF_HEADER::kSize; set < bytes.size(); set += u32(set))
        for (std::size_t block = set + 4; block < set + u32(set); block += u32(block))
            (bytes[block + 4] == 'A' ? sounds : pictures).emplace_back(bytes.begin() + block, bytes.begin() + block + u32(block));
    std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + KVF_HEADER::kSize);
    auto put32 = [&out](std::size_t at, std::size_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::size_t set = out.size();
        out.resize(set + 4);
        if (i >= late && i - late < sounds.size())
            out.insert(out.end(), sounds[i - late].begin(), sounds[i - late].end());
        out.insert(out.end(), pictures[i].begin(), pictures[i].end());
        put32(set, out.size() - set);
    }
    put32(12, out.size());
    return out;
}

// The sound thread starts the pictures: a movie whose sound is missing, or
// comes after the ring of 64 pictures is full, still plays them all.
TEST_F(VornMovieTest, PicturesPlayWhenTheSoundIsMissingOrLate)
{
    const std::vector<std::uint8_t> apc = Apc(22050, 22050, false);
    const TestMovie movie = MakeMovie(100, &apc, 100.0);
    host.keepPixels = false;
    for (const std::size_t late : {std::size_t{1000}, std::size_t{70}}) {
        SCOPED_TRACE(late == 1000 ? "no sound block" : "the sound from frame 70");
        host.frames.clear();
        MovieFile file(SoundLate(movie.bytes, late));
        VornMovie player;
        ASSERT_EQ(Start(player, file.get(), Options(true)), VM_OK);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!player.IsFinished() && std::chrono::steady_clock::now() < giveUp) {
            host::PumpAudio(441);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(player.IsFinished()) << "stalled after " << host.frames.size() << " frames";
        player.AbortMovie();
        player.EndMovie();
        EXPECT_EQ(host.frames.size(), 100u);
    }
}

// What the sound device plays is the movie's sound, on a device of the
// player's own and on one the game's sound manager opened: the first area
// of the sound buffer, filled before it starts, is heard sample for sample.
TEST_F(VornMovieTest, TheMovieSoundIsHeard)
{
    const std::vector<std::uint8_t> apc = Apc(22050, 22050, true);
    TestMovie movie = MakeMovie(40, &apc, 50.0);
    std::vector<short> pcm(2 * 22050);
    Adpcm_Decode(apc.data(), static_cast<int>(apc.size()), pcm.data(), static_cast<int>(pcm.size()));
    // 8 areas in twice the first block's sound, 32 frames of 441 stereo samples.
    const std::size_t firstArea = 2 * 32 * 441 * 2 * 2 / 8;
    const auto* expected = reinterpret_cast<const std::uint8_t*>(pcm.data());
    host.keepPixels = false;
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own device" : "the sound manager's device");
        CSoundManager sound;
        if (!own) {
            ASSERT_EQ(sound.Initialize(VORNSND_VERSION, 0), 1);
            ASSERT_EQ(sound.Open(GetDesktopWindow(), sound.GetDevice(0), 1), 1);
            sound.SetOutputConfig(22050, 16, 2);
        }
        params.lpds = own ? nullptr : sound.DirectSound();
        MovieFile file(movie.bytes);
        VornMovie player;
        host::StartAudioCapture();
        ASSERT_EQ(Start(player, file.get(), Options(true)), VM_OK);
        while (!player.IsFinished()) {
            host::PumpAudio(441);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        player.EndMovie();
        const std::vector<std::uint8_t> heard = host::TakeAudioCapture();
        if (!own)
            sound.Close();
        const auto start = std::find_if(heard.begin(), heard.end(), [](std::uint8_t b) { return b != 0; });
        ASSERT_GE(heard.end() - start, static_cast<std::ptrdiff_t>(firstArea)) << "silent";
        EXPECT_TRUE(std::equal(expected, expected + firstArea, start - (start - heard.begin()) % 4));
    }
}

TEST_F(VornMovieTest, PanoramaDecodesAreTheSameAfterAMovie)
{
    // The movie's module has a decoder of its own: the process-wide one
    // keeps its 512 x 512 set-up through a 512 x 32 movie.
    std::vector<kvf6::Rgb8> card(512 * 512);
    for (std::size_t i = 0; i < card.size(); ++i)
        card[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 9), static_cast<std::uint8_t>(i * 7)};
    kvf6::KVF6Encoder encoder(512, 512, false);
    const std::vector<std::uint8_t> face = encoder.EncodeKey(card, 80);
    ASSERT_EQ(KVF6_Init_All_15(512, 512), 512);
    std::vector<std::uint16_t> before(512 * 512), after(512 * 512);
    ASSERT_EQ(KVF6_Decompression(face.data(), face.size(), nullptr, before.data()), KVF6_OK);

    TestMovie movie = MakeMovie(3);
    MovieFile file(movie.bytes);
    VornMovie player;
    ASSERT_EQ(Start(player, file.get(), Options()), VM_OK);
    player.EndMovie();
    ASSERT_EQ(host.frames.size(), 3u);
    EXPECT_EQ(host.pixels[2], movie.pictures[2]);

    ASSERT_EQ(KVF6_Decompression(face.data(), face.size(), nullptr, after.data()), KVF6_OK);
    EXPECT_EQ(before, after);
    EXPECT_EQ(before, encoder.Reconstruction());
}

TEST_F(VornMovieTest, SoundOffDropsTheSoundBlocks)
{
    const std::vector<std::uint8_t> apc = Apc(22050, 22050, false);
    TestMovie movie = MakeMovie(5, &apc, 15.0);
    MovieFile file(movie.bytes);
    VornMovie player;
    ASSERT_EQ(Start(player, file.get(), Options(false)), VM_OK);
    player.EndMovie();
    EXPECT_FALSE(player.SoundPlays());
    ASSERT_EQ(host.frames.size(), 5u);
    EXPECT_DOUBLE_EQ(host.due[4], 40.0) << "ISEND_FPS, not the sound's rate";
    EXPECT_EQ(host.pixels[4], movie.pictures[4]);
}

TEST_F(VornMovieTest, RefusedStarts)
{
    VornMovie player;
    EXPECT_EQ(player.StartMovie(static_cast<std::FILE*>(nullptr), nullptr), VM_ERR_NOPARAMS);
    EXPECT_EQ(player.StartMovie(static_cast<std::FILE*>(nullptr), &params), VM_ERR_NOFILE);
    TestMovie movie = MakeMovie(2);
    movie.bytes[7] = 24; // a 24-bit movie
    MovieFile file(movie.bytes);
    EXPECT_EQ(player.StartMovie(file.get(), &params), VM_ERR_DEPTH);
    EXPECT_EQ(player.EndMovie(), VM_OK);
}

} // namespace
