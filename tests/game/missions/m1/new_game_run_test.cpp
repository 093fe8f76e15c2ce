// A New Game from the menu of the real game on the demo data, mission 1's
// level code linked in: the episode's set-up runs, the run ends normally
// without an error line, and no line of the log comes back frame after
// frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// Space ends the start cinematic; the menu's first button, New Game.
const char* const kNewGame = "5 space down\n6 space up\n"
                             "400 move 458 76\n"
                             "420 left down 458 76\n"
                             "421 left up 458 76\n";

TEST(Mission1NewGame, TheMissionStartsWithoutALineInEveryFrame)
{
    ASSERT_TRUE(fs::exists(test::ProgramPath("meridane").parent_path() / "BigFile" / "Divers.bf"))
        << "the build puts the demo data beside the programs";
    test::TempDir dir;
    test::LinkGameFolder(dir.path(), test::Settings::with);
    test::WriteFile(dir / "keys.txt", std::string(kNewGame));
    ASSERT_EQ(test::RunGame(dir.path(), "--frames 1200 --keys keys.txt"), 0);

    const std::vector<std::string> log = test::ReadLines(dir / "Meridane.log");
    std::map<std::string, int> counts;
    for (const std::string& line : log)
        ++counts[line];
    ASSERT_EQ(counts.count("La mission 1 n'est pas disponible : fin de la partie"), 0u)
        << "the game program takes mission 1's level code";
    // The episode's set-up made its effects.
    EXPECT_GT(counts.count("bufferName : Scripts\\eff_tete_gor12.eff"), 0u);
    EXPECT_GT(counts.count("Terminate "), 0u);
    for (const std::string& line : test::ErrorLines(log))
        ADD_FAILURE() << line;
    // Some set-up lines repeat (one per effect): far fewer than the frames.
    for (const auto& [line, count] : counts)
        EXPECT_LT(count, 100) << line;
}

} // namespace
