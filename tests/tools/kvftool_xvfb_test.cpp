// kvftool play in a real X server (Xvfb) with SDL's disk audio driver: the
// movie's pictures reach the screen and its sound reaches the audio file.
// Skipped where Xvfb is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/shell/audio_test_support.h"
#include "tests/game/shell/movie_test_support.h"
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
    // The screen is read from Xvfb's frame buffer file every quarter of a
    // second while the movie plays.
    const std::string script =
        "cd " + d + " && (Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -fbdir " + d +
        " 3>display 2>xvfb.log & echo $! > xvfb.pid); "
        "for i in $(seq 100); do [ -s display ] && break; sleep 0.05; done; "
        "DISPLAY=:$(cat display) MERIDANE_HEADLESS=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk "
        "LSAN_OPTIONS=suppressions=" + d + "/lsan.supp "
        "SDL_DISKAUDIOFILE=" + d + "/sound.raw " + test::ProgramPath("kvftool").string() +
        " play m.kvf > play.log 2>&1 & player=$!; "
        "i=0; while kill -0 $player 2>/dev/null; do cp Xvfb_screen0 shot$i.xwd; i=$((i+1)); sleep 0.25; done; "
        "wait $player; echo status=$?; kill $(cat xvfb.pid)";
    const test::RunResult run = test::Run(script);
    const std::vector<std::uint8_t> log = test::ReadFile(dir / "play.log");
    ASSERT_NE(run.out.find("status=0"), std::string::npos) << run.out << std::string(log.begin(), log.end());
    EXPECT_NE(std::string(log.begin(), log.end()).find("played 45 of 45 frames"), std::string::npos);
    long lit = 0;
    for (int i = 0; std::filesystem::exists(dir / ("shot" + std::to_string(i) + ".xwd")); ++i)
        lit = std::max(lit, LitPixels(test::ReadFile(dir / ("shot" + std::to_string(i) + ".xwd"))));
    EXPECT_GE(lit, 640 * 60) << "the movie's window on the screen";
    const std::vector<std::uint8_t> sound = test::ReadFile(dir / "sound.raw");
    EXPECT_GT(sound.size(), 22050u * 4) << "about three seconds of sound";
    EXPECT_FALSE(audiotest::Silent(sound));
}

} // namespace
