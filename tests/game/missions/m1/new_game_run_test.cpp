// A New Game from the menu of the real game on the demo data, mission 1's
// level code linked in: the run ends normally and no line of the log comes
// back frame after frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

TEST(Mission1NewGame, TheMissionStartsWithoutALineInEveryFrame)
{
    const fs::path bin = test::ProgramPath("meridane").parent_path();
    if (!fs::exists(bin / "BigFile"))
        GTEST_SKIP() << "the demo data is not built";
    test::TempDir dir;
    for (const char* folder : {"BigFile", "DivHD", "Fonts", "BankSpr", "Cinemat"})
        if (fs::exists(bin / folder))
            fs::copy(bin / folder, dir / folder, fs::copy_options::recursive);
    for (const char* name : {"meridane", "spr_p5.so", "spr_p6.so", "VM6_640x16.so", "VM6_512x16.so"})
        if (fs::exists(bin / name))
            fs::copy_file(bin / name, dir / name);
    // The main page's first button starts a new game.
    test::WriteFile(dir / "keys.txt", std::string("10 move 458 76\n20 left down 458 76\n21 left up 458 76\n"));
    const test::RunResult run = test::Run("cd '" + dir.path().string() +
                                          "' && MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./meridane --frames 600 "
                                          "--keys keys.txt >/dev/null 2>&1");
    ASSERT_EQ(run.exitCode, 0);

    const std::vector<std::uint8_t> bytes = test::ReadFile(dir / "Meridane.log");
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::map<std::string, int> counts;
    for (std::string line; std::getline(lines, line);)
        ++counts[line];
    if (counts.count("La mission 1 n'est pas disponible : fin de la partie\r") +
            counts.count("La mission 1 n'est pas disponible : fin de la partie") >
        0)
        GTEST_SKIP() << "the game program does not take mission 1's level code";
    EXPECT_GT(counts.count("Terminate "), 0u);
    // Some set-up lines repeat (one per effect): far fewer than the frames.
    for (const auto& [line, count] : counts)
        EXPECT_LT(count, 100) << line;
}

} // namespace
