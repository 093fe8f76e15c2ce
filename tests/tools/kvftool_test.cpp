/*
 * Makes small movies with kvftool, then has the same program describe and play them headless,
 * checking exit codes and printed lines. WriteFrames and WriteWave put the inputs in a temporary
 * directory and Tool builds the command line. The order matters: pictures and sound first, then
 * make, then info or play on the movie it wrote.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "tests/support/fixtures.h"

namespace {

using Vezaziz::CPixelFormat;
using Vezaziz::CSurface;
using Vezaziz::CSystemMemorySurface;

void WriteFrames(const std::filesystem::path& dir, int count, int width, int height)
{
    std::filesystem::create_directories(dir);
    for (int n = 0; n < count; ++n) {
        CSystemMemorySurface frame(width, height, CPixelFormat(CPixelFormat::x8r8g8b8));
        frame.Lock(CSurface::write, 0);
        for (int y = 0; y < height; ++y) {
            // Red runs along x and shifts by 4 a frame, green follows y, blue the frame number, so
            // neighbouring pictures differ. Pixel (10, 2) of frame 3 is 22, 8, 90, that is
            // 0x16085A. The masks keep a large value out of the next channel.
            auto* row = reinterpret_cast<std::uint32_t*>(frame.Row(y));
            for (int x = 0; x < width; ++x)
                row[x] = static_cast<std::uint32_t>(((x + 4 * n) & 255) << 16 | (y * 4 & 255) << 8 | (n * 30 & 255));
        }
        frame.Unlock();
        char name[32];
        std::snprintf(name, sizeof name, "f%03d.tga", n);
        std::ofstream out(dir / name, std::ios::binary);
        Vezaziz::SaveTGA(out, frame);
    }
}

void WriteWave(const std::filesystem::path& path, int rate, int seconds)
{
    std::vector<std::uint8_t> b;
    // Written byte by byte, low byte first as RIFF wants, whatever the machine's own order.
    auto u32 = [&b](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&b](std::uint16_t v) { b.push_back(static_cast<std::uint8_t>(v)); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's head,
    // then the samples. Three seconds at 22050 Hz give 36 + 132300.
    u32(36 + samples * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i * 300) % 8000));
    test::WriteFile(path, b);
}

// stderr is joined to stdout, so a message is found in out whichever of the two it goes to.
std::string Tool(const std::string& args) { return test::ProgramPath("kvftool").string() + " " + args + " 2>&1"; }

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(Kvftool, MakeInfoAndPlayASilentMovie)
{
    test::TempDir dir;
    WriteFrames(dir / "frames", 6, 512, 16);
    const std::string movie = (dir / "m.kvf").string();
    test::RunResult made = test::Run(Tool("make --fps 50 --key-every 3 " + (dir / "frames").string() + " " + movie));
    ASSERT_EQ(made.exitCode, 0) << made.out;
    EXPECT_NE(made.out.find("6 frames of 512x16 at 50.000"), std::string::npos) << made.out;

    test::RunResult info = test::Run(Tool("info " + movie));
    ASSERT_EQ(info.exitCode, 0) << info.out;
    EXPECT_NE(info.out.find("2 key pictures (IX), 4 normal pictures (IV)"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("frames per second in the header: 50"), std::string::npos) << info.out;

    test::RunResult play = test::Run(Tool("play " + movie + " --headless --frames-to " + (dir / "out").string()));
    ASSERT_EQ(play.exitCode, 0) << play.out;
    for (int n = 0; n < 6; ++n) {
        char line[48];
        // 50 pictures a second is 20 ms apiece, so frame 5 is due at 100.0 ms.
        std::snprintf(line, sizeof line, "frame %d due %.1f ms\n", n, n * 20.0);
        EXPECT_NE(play.out.find(line), std::string::npos) << line << play.out;
    }
    EXPECT_NE(play.out.find("played 6 of 6 frames"), std::string::npos) << play.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "frame00005.tga"));
}

TEST(Kvftool, EscapeAbortsSoundThenPicturesThenFeed)
{
    test::TempDir dir;
    WriteFrames(dir / "frames", 40, 640, 8);
    WriteWave(dir / "s.wav", 22050, 3);
    const std::string movie = (dir / "s.kvf").string();
    test::RunResult made = test::Run(Tool("make --fps 15 --sound " + (dir / "s.wav").string() + " " + (dir / "frames").string() + " " + movie));
    ASSERT_EQ(made.exitCode, 0) << made.out;
    EXPECT_NE(made.out.find("at 15.000 frames per second, with sound"), std::string::npos) << made.out;
    test::RunResult info = test::Run(Tool("info " + movie));
    EXPECT_NE(info.out.find("sound: mono, 22050 Hz"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("frames per second from the sound: 15.000"), std::string::npos) << info.out;

    test::RunResult play = test::Run(Tool("play " + movie + " --headless --escape-at 2"));
    ASSERT_EQ(play.exitCode, 0) << play.out;
    EXPECT_NE(play.out.find("frame 1 due 66.7 ms"), std::string::npos) << play.out;
    const std::size_t sound = play.out.find("AbortMovie: SSEND stopped");
    const std::size_t pictures = play.out.find("AbortMovie: ISEND stopped");
    const std::size_t feed = play.out.find("AbortMovie: FEED stopped");
    // npos is the largest value, so a missing message could pass as the later one in the
    // comparisons below; these stop the test first.
    ASSERT_NE(sound, std::string::npos) << play.out;
    ASSERT_NE(pictures, std::string::npos) << play.out;
    ASSERT_NE(feed, std::string::npos) << play.out;
    EXPECT_LT(sound, pictures);
    EXPECT_LT(pictures, feed);
    // No frame after the one the escape came at, however loaded the machine.
    EXPECT_NE(play.out.find("aborted after 3 of 40 frames"), std::string::npos) << play.out;
    EXPECT_EQ(Count(play.out, "due "), 3) << play.out;
}

TEST(Kvftool, ALongMovieWithSoundPlaysToItsEnd)
{
    // Longer than the player's rings of 64 pictures and 64 sound blocks.
    test::TempDir dir;
    WriteFrames(dir / "frames", 200, 512, 8);
    // 200 pictures at 100 a second last 2 s, as long as the sound.
    WriteWave(dir / "s.wav", 22050, 2);
    const std::string movie = (dir / "long.kvf").string();
    test::RunResult made = test::Run(Tool("make --fps 100 --sound " + (dir / "s.wav").string() + " " + (dir / "frames").string() + " " + movie));
    ASSERT_EQ(made.exitCode, 0) << made.out;
    // A player that got stuck would hang the test; timeout ends it after 60 s with a code other
    // than 0.
    test::RunResult play = test::Run("timeout 60 " + Tool("play " + movie + " --headless"));
    ASSERT_EQ(play.exitCode, 0) << play.out;
    EXPECT_NE(play.out.find("(rate from the sound)"), std::string::npos) << play.out;
    // A plain text search: a rate of 100.000 would match as well as one of 0.000, while a due time
    // with one decimal, such as 0.0 ms, does not.
    EXPECT_EQ(play.out.find("0.000"), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("frame 199 due "), std::string::npos) << play.out;
    EXPECT_NE(play.out.find("played 200 of 200 frames"), std::string::npos) << play.out;
}

TEST(Kvftool, RefusesWhatItCannotMake)
{
    test::TempDir dir;
    WriteFrames(dir / "odd", 1, 300, 16);
    test::RunResult odd = test::Run(Tool("make --fps 10 " + (dir / "odd").string() + " " + (dir / "x.kvf").string()));
    EXPECT_NE(odd.exitCode, 0);
    EXPECT_NE(odd.out.find("must be 512, 640, 800 or 1024 wide"), std::string::npos) << odd.out;
    // The width is one that make accepts, so the refusal has to come from the sound's rate.
    WriteFrames(dir / "ok", 1, 512, 8);
    WriteWave(dir / "w.wav", 11025, 1);
    test::RunResult rate = test::Run(Tool("make --fps 10 --sound " + (dir / "w.wav").string() + " " + (dir / "ok").string() + " " + (dir / "x.kvf").string()));
    EXPECT_NE(rate.exitCode, 0);
    EXPECT_NE(rate.out.find("22050 or 44100"), std::string::npos) << rate.out;
    test::WriteFile(dir / "junk.kvf", std::string("not a movie at all, not even close to one........................"));
    test::RunResult junk = test::Run(Tool("play " + (dir / "junk.kvf").string() + " --headless"));
    EXPECT_NE(junk.exitCode, 0);
    // Wrong usage has its own code, 2; the refusals above need just be other than 0.
    EXPECT_EQ(test::Run(Tool("make")).exitCode, 2);
}

} // namespace
