// The start cinematic of a headless run on the demo data, played to its end
// without the skip key: on the virtual clock the same input gives the same
// frames, whatever the movie's threads are doing meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

} // namespace
