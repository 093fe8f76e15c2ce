// A movie with subtitles and sound played headless in a run of the game's
// run control: the frames written with --shot show the movie's pictures and
// subtitles at their times, every run alike; a run that ends during the
// movie stops it first; Escape in the scripted input ends the movie.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"
#include "media/bigfile/bigfile_writer.h"
#include "tests/game/sound/audio_test_support.h"
#include "tests/game/sound/movie_test_support.h"
#include "tests/support/fixtures.h"

namespace {

constexpr int kFrames = 12;  // at 15 a second: 0.8 s, 48 frames of the run

class CinematicRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<std::uint8_t> apc = audiotest::Apc(audiotest::Tone(22050, 2), 2);
        iMovie = movietest::MakeMovie(kFrames, 640, 480, &apc);
        std::filesystem::create_directories(iDir / "Cinemat");
        test::WriteFile(iDir / "Cinemat/intro.kvf", iMovie.bytes);
        using bigfile::WriterEntry;
        ASSERT_TRUE(bigfile::WriteArchiveFile(
            iDir / "Dialogue.bf",
            {WriterEntry::Folder("Dialogue", {WriterEntry::Folder("Francais", {WriterEntry::File(
                                                                                  "intro.txt",
                                                                                  "[1.1.1.1.1]\r\n[1.4] Premier "
                                                                                  "sous-titre\r\n[2.8] \r\n")})})}));
    }

    // Shots are named "FRAME:NAME" and written into the data folder.
    test::RunResult Probe(const std::string& frames, const std::vector<std::string>& shots)
    {
        std::string switches = frames;
        for (const std::string& shot : shots) {
            const std::size_t colon = shot.find(':');
            switches += " --shot " + shot.substr(0, colon + 1) + (iDir / shot.substr(colon + 1)).string();
        }
        return test::Run(test::ProgramPath("cinematic_probe").string() + " " + iDir.path().string() + " " + switches +
                         " 2>&1");
    }

    // A shot's pixels, 5-6-5.
    std::vector<std::uint16_t> Shot(const std::string& name)
    {
        std::ifstream in(iDir / name, std::ios::binary);
        Vezaziz::CSystemMemorySurface picture;
        std::string error;
        EXPECT_TRUE(Vezaziz::LoadTGAImage(in, picture, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g6b5), error))
            << name << ": " << error;
        std::vector<std::uint16_t> pixels;
        picture.Lock(Vezaziz::CSurface::read, 0);
        if (const auto* p = static_cast<const std::uint16_t*>(picture.Pointer()))
            for (unsigned y = 0; y < picture.Height(); ++y)
                pixels.insert(pixels.end(), p + y * picture.Pitch(), p + y * picture.Pitch() + picture.Width());
        picture.Unlock();
        return pixels;
    }
    static bool Subtitled(const std::vector<std::uint16_t>& shot)
    {
        for (int y = 360; y < 460; ++y)
            for (int x = 20; x < 620; ++x)
                if ((shot[static_cast<std::size_t>(y * 640 + x)] | 0x20) == 0xFFFF)
                    return true;
        return false;
    }

    test::TempDir iDir;
    movietest::Movie iMovie;
};

TEST_F(CinematicRun, ShotsShowEachPictureAndSubtitleAtItsTime)
{
    // Frame F of the run shows the picture due by (F - 1) / 60 s: 2, 5 and 10.
    const test::RunResult run = Probe("", {"10:a.tga", "24:b.tga", "44:c.tga"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("played after"), std::string::npos) << run.out;
    struct Expected {
        const char* name;
        int picture;
        bool subtitle;
    } shots[] = {{"a.tga", 2, false}, {"b.tga", 5, true}, {"c.tga", 10, false}};
    for (const Expected& e : shots) {
        const std::vector<std::uint16_t> shot = Shot(e.name);
        ASSERT_EQ(shot.size(), 640u * 480u) << e.name;
        const auto& picture = iMovie.pictures[static_cast<std::size_t>(e.picture)];
        // Shots are 5-5-5 pictures: green loses its lowest bit.
        EXPECT_TRUE(std::equal(shot.begin(), shot.begin() + 640 * 350, picture.begin(),
                               [](std::uint16_t s, std::uint16_t p) { return s == (p & ~0x20); }))
            << e.name << " shows picture " << e.picture;
        EXPECT_EQ(Subtitled(shot), e.subtitle) << e.name;
    }
    const test::RunResult again = Probe("", {"24:d.tga"});
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(Shot("d.tga"), Shot("b.tga")) << "every run alike";
}

TEST_F(CinematicRun, ARunThatEndsDuringTheMovieStopsItFirst)
{
    const test::RunResult run = Probe("--frames 20", {"20:e.tga"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("played after"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("terminate"), std::string::npos) << run.out;
    EXPECT_EQ(Shot("e.tga").size(), 640u * 480u);
}

// The frames a probe run counted when the movie was over, -1 if it never was.
long FramesPlayed(const test::RunResult& run)
{
    const std::size_t at = run.out.find("played after ");
    return at == std::string::npos ? -1 : std::strtol(run.out.c_str() + at + 13, nullptr, 10);
}

TEST_F(CinematicRun, EscapeInTheScriptedInputEndsTheMovie)
{
    test::WriteFile(iDir / "keys.txt", std::string("10 escape down\n11 escape up\n"));
    const test::RunResult escape = Probe("--keys " + (iDir / "keys.txt").string(), {});
    ASSERT_EQ(escape.exitCode, 0) << escape.out;
    // The key reaches the pass of frame 10, which the movie's end cuts short;
    // the whole movie runs 44 frames or more.
    EXPECT_EQ(FramesPlayed(escape), 9) << escape.out;

    test::WriteFile(iDir / "keys.txt", std::string("10 space down\n11 space up\n"));
    const test::RunResult other = Probe("--keys " + (iDir / "keys.txt").string(), {});
    ASSERT_EQ(other.exitCode, 0) << other.out;
    EXPECT_GE(FramesPlayed(other), 44) << "another key leaves it playing\n" << other.out;
}

} // namespace
