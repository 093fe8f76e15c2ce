// kvftool play in a real X server (Xvfb) with SDL's disk audio driver: the
// movie's pictures reach the screen and its sound reaches the audio file.
// Skipped where Xvfb is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/sound/audio_test_support.h"
#include "tests/game/sound/movie_test_support.h"
#include "tests/support/fixtures.h"

namespace {

std::uint32_t Big32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// Pixels of an XWD picture of 32-bit pixels that are not black.
long LitPixels(const std::vector<std::uint8_t>& xwd)
{
    if (xwd.size() < 100)
        return -1;
    const std::uint32_t headerSize = Big32(xwd, 0), width = Big32(xwd, 16), height = Big32(xwd, 20);
    const std::uint32_t bitsPerPixel = Big32(xwd, 44), bytesPerLine = Big32(xwd, 48), colours = Big32(xwd, 76);
    const std::size_t data = headerSize + static_cast<std::size_t>(colours) * 12;
    if (bitsPerPixel != 32 || data + static_cast<std::size_t>(bytesPerLine) * height > xwd.size())
        return -1;
    long lit = 0;
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = data + static_cast<std::size_t>(y) * bytesPerLine + x * 4;
            lit += (xwd[at] | xwd[at + 1] | xwd[at + 2]) != 0;
        }
    return lit;
}

// Waits until the condition holds; false when it still does not after a
// minute (a stuck server or player, not a slow one).
bool WaitFor(const std::function<bool()>& condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string Text(const std::filesystem::path& file)
{
    const std::vector<std::uint8_t> bytes = test::ReadFile(file);
    return std::string(bytes.begin(), bytes.end());
}

// The background processes of the test, ended with it whatever happens.
struct Background {
    std::filesystem::path dir;
    ~Background() { test::Run("cd " + dir.string() + " && for p in *.pid; do kill $(cat $p); done 2>/dev/null"); }
};

TEST(KvftoolXvfb, PlayShowsThePicturesAndPlaysTheSound)
{
    if (test::Run("command -v Xvfb >/dev/null 2>&1").exitCode != 0)
        GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
    test::TempDir dir;
    // Three seconds of a 640 x 64 movie with a tone.
    const std::vector<std::uint8_t> apc = audiotest::Apc(audiotest::Tone(3 * 22050, 2), 2);
    test::WriteFile(dir / "m.kvf", movietest::MakeMovie(45, 640, 64, &apc).bytes);
    const std::string d = dir.path().string();
    // The system's X and SDL libraries keep memory to the end; a sanitizer
    // build is told to look only at ours.
    test::WriteFile(dir / "lsan.supp", std::string("leak:libdbus\nleak:libX11\nleak:libGLX\nleak:libEGL\n"
                                                   "leak:_dri.so\nleak:libLLVM\nleak:libSDL2\n"));
    const Background background{dir.path()};
    // The server writes its display number once it takes clients, and keeps
    // its screen in the file Xvfb_screen0.
    test::Run("cd " + d + " && (Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -fbdir " + d +
              " 3>display 2>xvfb.log >/dev/null & echo $! > xvfb.pid)");
    ASSERT_TRUE(WaitFor([&] { return !Text(dir / "display").empty() && std::filesystem::exists(dir / "Xvfb_screen0"); }))
        << Text(dir / "xvfb.log");
    const std::string display = Text(dir / "display").substr(0, Text(dir / "display").find('\n'));
    // The player in the background; "status" holds its exit status once it
    // has ended.
    test::Run("cd " + d + " && (DISPLAY=:" + display +
              " MERIDANE_HEADLESS=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk LSAN_OPTIONS=suppressions=" + d +
              "/lsan.supp SDL_DISKAUDIOFILE=" + d + "/sound.raw " + test::ProgramPath("kvftool").string() +
              " play m.kvf > play.log 2>&1 & echo $! > kvftool.pid; wait $!; echo $? > status.tmp; mv status.tmp status)"
              " >/dev/null 2>&1 &");
    // The screen is read until it shows the movie or the player has ended.
    long lit = 0;
    bool ended = false;
    WaitFor([&] {
        ended = std::filesystem::exists(dir / "status");
        lit = std::max(lit, LitPixels(test::ReadFile(dir / "Xvfb_screen0")));
        return ended || lit >= 640 * 60;
    });
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir / "status"); })) << Text(dir / "play.log");
    ASSERT_EQ(Text(dir / "status"), "0\n") << Text(dir / "play.log");
    EXPECT_NE(Text(dir / "play.log").find("played 45 of 45 frames"), std::string::npos) << Text(dir / "play.log");
    EXPECT_GE(lit, 640 * 60) << "the movie's window on the screen";
    const std::vector<std::uint8_t> sound = test::ReadFile(dir / "sound.raw");
    EXPECT_GT(sound.size(), 22050u * 4) << "about three seconds of sound";
    EXPECT_FALSE(audiotest::Silent(sound));
}

} // namespace
