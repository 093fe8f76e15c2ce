// A headless start of the game on the demo data: it runs its frames and its
// log holds no error box and no line about a file it could not find. As the
// game grows (the menu, the world) this run goes further through the data.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/fixtures.h"

namespace {

TEST(DemoStartup, TheGameStartsOnTheDemoDataWithoutAMissingFile)
{
    const std::filesystem::path game = test::ProgramPath("meridane");
    const test::RunResult r = test::Run(game.string() + " --frames 60 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::ifstream in(game.parent_path() / "Meridane.log", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(log.find("OpenBigFile(BigFile\\Voix.bf): ok"), std::string::npos) << log;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line))
        for (const char* marker : {"MessageError", "not found", "NOT FOUND", "Erreur Ouverture", "can't OpenBigFile",
                                   "n'a pu \xEAtre effectu\xE9" "e", "impossible d'ouvrir", "Impossible d'ouvrir",
                                   "introuvable", "n'existe pas", "Generating"})
            EXPECT_EQ(line.find(marker), std::string::npos) << line;
}

TEST(DemoStartup, TheStartCinematicPlaysToItsLastFrame)
{
    const std::filesystem::path bin = test::ProgramPath("kvftool").parent_path();
    const test::RunResult r =
        test::Run(test::ProgramPath("kvftool").string() + " play " + (bin / "Cinemat" / "teaser.kvf").string() + " --headless 2>&1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("(rate from the sound)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("played 63 of 63 frames"), std::string::npos) << r.out;
}

} // namespace
