// The start cinematic of a headless run on the demo data, played to its end
// without the skip key: on the virtual clock the same input gives the same
// frames, whatever the movie's threads are doing meanwhile; and a movie
// with sound longer than the player's rings plays through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "media/adpcm/adpcm.h"
#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/movie_writer.h"
#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// Frames in the middle of the movie, and the frames around its end and the
// menu's start.
std::vector<long> ShotFrames()
{
    std::vector<long> frames = {40, 157};
    for (long frame = 300; frame <= 330; ++frame)
        frames.push_back(frame);
    return frames;
}

TEST(StartCinematicRun, TwoRunsAtOnceShowTheSamePictureAtEveryFrame)
{
    const std::vector<long> frames = ShotFrames();
    test::TempDir first, second;
    std::string shots;
    for (long frame : frames)
        shots += " --shot " + std::to_string(frame) + ":" + std::to_string(frame) + ".tga";
    const std::string switches = "--frames " + std::to_string(frames.back()) + shots;
    for (const test::TempDir* dir : {&first, &second})
        test::LinkGameFolder(dir->path(), test::Settings::with);
    // Side by side, each run's movie threads compete with the other's.
    const std::string run = "MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./meridane " + switches + " >stderr.txt 2>&1";
    const test::RunResult both = test::Run("(cd '" + first.path().string() + "' && " + run + ") & (cd '" +
                                           second.path().string() + "' && " + run + "); s=$?; wait $! || s=1; exit $s");
    ASSERT_EQ(both.exitCode, 0) << both.out;

    for (long frame : frames) {
        const std::string name = std::to_string(frame) + ".tga";
        const std::vector<std::uint8_t> a = test::ReadFile(first / name), b = test::ReadFile(second / name);
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == b) << "frame " << frame << " differs between the two runs";
    }
    EXPECT_FALSE(test::ReadFile(first / "40.tga") == test::ReadFile(first / "330.tga"))
        << "the movie has moved on, or given way to the menu";
}

// 150 pictures at 30 a second, each a shade of its own, with stereo sound
// all along: more than the 64 pictures and sound blocks the player's rings
// hold.
std::vector<std::uint8_t> LongMovieWithSound()
{
    constexpr int kWidth = 640, kHeight = 16, kPictures = 150, kFps = 30;
    std::vector<short> pcm(std::size_t(2 * 22050 * kPictures / kFps));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = short(int(i * 97 % 2000) - 1000);
    Adpcm_Init(ADPCM_VERSION);
    int apcSize = 0;
    Adpcm_GetAdpcmSize(int(pcm.size() * 2), &apcSize, 1);
    std::vector<std::uint8_t> apc(static_cast<std::size_t>(apcSize));
    EXPECT_EQ(Adpcm_Encode(pcm.data(), int(pcm.size() * 2), apc.data(), apcSize, 22050, 1), ADPCM_OK);
    KvfMovieWriter writer(kWidth, kHeight);
    writer.SetFrameRate(kFps);
    EXPECT_TRUE(writer.SetSound(apc)) << writer.Error();
    kvf6::KVF6Encoder encoder(kHeight, kWidth, true);
    for (int i = 0; i < kPictures; ++i) {
        const std::vector<kvf6::Rgb8> picture(kWidth * kHeight, kvf6::Rgb8{std::uint8_t(i), std::uint8_t(255 - i), 128});
        const bool key = i % 10 == 0;
        writer.AddPicture(key ? encoder.EncodeKey(picture, 70) : encoder.EncodeNormal(picture, 70), key);
    }
    return writer.Finish();
}

TEST(StartCinematicRun, AMovieWithSoundLongerThanThePlayersRingsPlaysThrough)
{
    test::TempDir dir;
    test::LinkGameFolder(dir.path(), test::Settings::with);
    fs::remove(dir / "Cinemat" / "teaser.kvf");  // a link to the build's own
    test::WriteFile(dir / "Cinemat" / "teaser.kvf", LongMovieWithSound());
    // At 60 loop frames a second, pictures 30, 60 … 120 and 145 come at
    // about frames 60 … 240 and 290; the menu follows the last.
    const std::vector<int> frames = {60, 120, 180, 240, 290};
    std::string shots;
    for (int frame : frames)
        shots += " --shot " + std::to_string(frame) + ":" + std::to_string(frame) + ".tga";
    // A stalled movie would hold every frame 20 s for its next picture.
    const test::RunResult run = test::Run("cd '" + dir.path().string() +
                                          "' && MERIDANE_HEADLESS=1 MERIDANE_FPS=0 timeout 60 ./meridane --frames 400" +
                                          shots + " >stderr.txt 2>&1");
    ASSERT_EQ(run.exitCode, 0) << "the movie stalled";
    std::set<std::vector<std::uint8_t>> pictures;
    for (int frame : frames) {
        const std::vector<std::uint8_t> shot = test::ReadFile(dir / (std::to_string(frame) + ".tga"));
        ASSERT_FALSE(shot.empty()) << frame;
        pictures.insert(shot);
    }
    EXPECT_EQ(pictures.size(), frames.size()) << "the pictures stopped coming";
    const std::vector<std::string> log = test::ReadLines(dir / "Meridane.log");
    EXPECT_NE(std::find(log.begin(), log.end(), "* Interface3D_Start(): DONE "), log.end()) << "the menu follows";
    for (const std::string& line : test::ErrorLines(log))
        ADD_FAILURE() << line;
}

} // namespace
