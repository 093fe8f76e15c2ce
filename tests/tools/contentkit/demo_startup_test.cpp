// A headless start of the game on the demo data: it runs its frames and its
// log holds no error box and no line about a file it could not find. As the
// game grows (the menu, the world) this run goes further through the data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// The log of the run in the folder.
std::string Log(const fs::path& folder)
{
    const std::vector<std::uint8_t> bytes = test::ReadFile(folder / "Meridane.log");
    return std::string(bytes.begin(), bytes.end());
}

// Each line of the log that makes the run a failed one.
void ExpectNoErrorLine(const fs::path& folder)
{
    for (const std::string& line : test::ErrorLines(test::ReadLines(folder / "Meridane.log")))
        ADD_FAILURE() << line;
}

TEST(DemoStartup, TheGameStartsOnTheDemoDataWithoutAMissingFile)
{
    test::TempDir dir;
    test::LinkGameFolder(dir.path(), test::Settings::with);
    ASSERT_EQ(test::RunGame(dir.path(), "--frames 60"), 0);
    const std::string log = Log(dir.path());
    ASSERT_NE(log.find("OpenBigFile(BigFile\\Voix.bf): ok"), std::string::npos) << log;
    ExpectNoErrorLine(dir.path());
}

// New Game from the menu's top-right icon: the story starts (its dialogues,
// places, the four screen fades and the first mission's effects are read)
// and the first mission sets its world up without an error box.
TEST(DemoStartup, NewGameStartsTheStoryWithoutAMissingFile)
{
    test::TempDir dir;
    test::LinkGameFolder(dir.path(), test::Settings::with);
    test::WriteFile(dir / "keys.txt",
                    std::string("5 space down\n6 space up\n20 move 458 76\n30 left down 458 76\n32 left up 458 76\n"));
    ASSERT_EQ(test::RunGame(dir.path(), "--frames 120 --keys keys.txt"), 0);
    const std::string log = Log(dir.path());
    for (const char* fade : {"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir"})
        EXPECT_NE(log.find(std::string("bufferName : Scripts\\") + fade + ".eff"), std::string::npos) << fade;
    ExpectNoErrorLine(dir.path());
}

TEST(DemoStartup, TheStartCinematicPlaysToItsLastFrame)
{
    const fs::path bin = test::ProgramPath("kvftool").parent_path();
    const test::RunResult r =
        test::Run(test::ProgramPath("kvftool").string() + " play " + (bin / "Cinemat" / "teaser.kvf").string() + " --headless 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("(rate from the sound)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("played 63 of 63 frames"), std::string::npos) << r.out;
}

} // namespace
