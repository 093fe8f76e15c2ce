// A headless start of the game on the demo data: it runs its frames and its
// log holds no error box and no line about a file it could not find. As the
// game grows (the menu, the world) this run goes further through the data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every line of a log that shows an error box or a file the game missed.
void ExpectNoErrorLine(const std::string& log)
{
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line))
        for (const char* marker : {"MessageError", "not found", "NOT FOUND", "Erreur Ouverture", "can't OpenBigFile",
                                   "n'a pu \xEAtre effectu\xE9" "e", "impossible d'ouvrir", "Impossible d'ouvrir",
                                   "introuvable", "n'existe pas", "Generating"})
            EXPECT_EQ(line.find(marker), std::string::npos) << line;
}

TEST(DemoStartup, TheGameStartsOnTheDemoDataWithoutAMissingFile)
{
    const fs::path game = test::ProgramPath("meridane");
    const test::RunResult r = test::Run(game.string() + " --frames 60 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string log = ReadText(game.parent_path() / "Meridane.log");
    ASSERT_NE(log.find("OpenBigFile(BigFile\\Voix.bf): ok"), std::string::npos) << log;
    ExpectNoErrorLine(log);
}

// New Game from the menu's top-right icon: the story starts (its dialogues,
// places, the four screen fades and the first mission's effects are read)
// and the first mission sets its world up without an error box.
TEST(DemoStartup, NewGameStartsTheStoryWithoutAMissingFile)
{
    const fs::path bin = test::ProgramPath("meridane").parent_path();
    test::TempDir dir;
    for (const char* folder : {"BigFile", "DivHD", "Fonts", "BankSpr", "Cinemat"}) {
        if (!fs::exists(bin / folder))
            continue;
        fs::create_directories(dir.path() / folder);
        for (const fs::directory_entry& e : fs::directory_iterator(bin / folder)) {
            std::error_code error;
            fs::create_hard_link(e.path(), dir.path() / folder / e.path().filename(), error);
            if (error)
                fs::copy_file(e.path(), dir.path() / folder / e.path().filename());
        }
    }
    for (const char* name : {"meridane", "Meridane.INI", "spr_p5.so", "spr_p6.so", "VM6_640x16.so", "VM6_512x16.so"})
        if (fs::exists(bin / name))
            fs::copy_file(bin / name, dir.path() / name);
    std::ofstream(dir.path() / "keys.txt") << "5 space down\n6 space up\n20 move 458 76\n30 left down 458 76\n32 left up 458 76\n";
    const test::RunResult r = test::Run("cd '" + dir.path().string() +
                                        "' && MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./meridane --frames 120 --keys keys.txt 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string log = ReadText(dir.path() / "Meridane.log");
    for (const char* fade : {"fondu_in_blanc", "fondu_out_blanc", "fondu_in_noir", "fondu_out_noir"})
        EXPECT_NE(log.find(std::string("bufferName : Scripts\\") + fade + ".eff"), std::string::npos) << fade;
    ExpectNoErrorLine(log);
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
