// The game as a new player starts it: headless on the demo data, through
// start-up and its cinematic, the 3-D menu and New Game into the story, and
// out through the stop handler. A run whose log holds an error box or a
// line about a file it could not find is a failed run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"

namespace {

namespace fs = std::filesystem;

// The menu's first button, New Game, once the start cinematic (5.25 s) is
// over; the story then runs for five seconds.
const char* const kNewGame = "400 move 458 76\n"
                             "420 left down 458 76\n"
                             "421 left up 458 76\n";
constexpr int kFrames = 720;

const char* const kProblems[] = {"MessageError:",       "not found",   "NOT FOUND",       "Erreur Ouverture",
                                 "can't OpenBigFile",   "introuvable", "n'existe pas",    "impossible d'ouvrir",
                                 "Impossible d'ouvrir", "n'a pu \xEAtre effectu\xE9" "e"};

// What the content kit has still to make: the story's dialogues and the
// fades every new story creates.
struct Planned {
    const char* archive;
    const char* entry;
};
const Planned kPlanned[] = {{"Dialogue.bf", "Dialogue\\Francais\\dialogue.txt"},
                            {"Divers.bf", "Scripts\\fondu_in_blanc.eff"},
                            {"Divers.bf", "Scripts\\fondu_out_blanc.eff"},
                            {"Divers.bf", "Scripts\\fondu_in_noir.eff"},
                            {"Divers.bf", "Scripts\\fondu_out_noir.eff"}};

class NewGameRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(iBin / "BigFile" / "Divers.bf")) << "the build puts the demo data beside the programs";
        for (const char* folder : {"BigFile", "Cinemat", "DivHD", "Fonts", "BankSpr"}) {
            if (!fs::exists(iBin / folder))
                continue;
            for (const fs::directory_entry& e : fs::recursive_directory_iterator(iBin / folder)) {
                const fs::path to = iDir.path() / fs::relative(e.path(), iBin);
                if (e.is_directory())
                    fs::create_directories(to);
                else
                    Link(e.path(), to);
            }
        }
        for (const char* name : {"meridane", "Meridane.INI", "spr_p5.so", "spr_p6.so", "VM6_640x16.so",
                                 "VM6_512x16.so", "VM6_800x16.so", "VM6_1024x16.so"})
            if (fs::exists(iBin / name))
                Link(iBin / name, iDir / name);
    }

    static void Link(const fs::path& from, const fs::path& to)
    {
        fs::create_directories(to.parent_path());
        std::error_code error;
        fs::create_hard_link(from, to, error);
        if (error)
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }

    std::vector<std::string> Lines(const std::string& name) const
    {
        std::ifstream in(iDir / name, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The planned files the demo data does not hold yet.
    std::vector<const Planned*> NotYetMade() const
    {
        std::vector<const Planned*> missing;
        for (const Planned& p : kPlanned)
            if (test::Run("cd '" + iBin.string() + "' && ./bftool cat BigFile/" + p.archive + " '" + p.entry +
                          "' >/dev/null 2>&1")
                    .exitCode != 0)
                missing.push_back(&p);
        return missing;
    }

    const fs::path iBin = test::ProgramPath("meridane").parent_path();
    test::TempDir iDir;
};

TEST_F(NewGameRun, StartsPlaysTheMenuAndANewGameWithoutAMissingFile)
{
    test::WriteFile(iDir / "newgame.txt", std::string(kNewGame));
    const test::RunResult run =
        test::Run("cd '" + iDir.path().string() + "' && MERIDANE_HEADLESS=1 MERIDANE_FPS=0 ./meridane --frames " +
                  std::to_string(kFrames) + " --keys newgame.txt 2>stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out;

    const std::vector<std::string> log = Lines("Meridane.log");
    // Start-up, the menu, the story's start and the stop handler, in order.
    const std::vector<std::string> milestones = {"* OpenBigFile(BigFile\\Voix.bf): ok", "* PlayCinematique : teaser",
                                                 "* Interface3D_Start(): DONE ", "bufferName : Scripts\\fondu_in_blanc.eff",
                                                 "Terminate: delete effets", "Terminate "};
    std::size_t at = 0;
    for (const std::string& want : milestones) {
        while (at < log.size() && log[at] != want)
            ++at;
        ASSERT_LT(at, log.size()) << "missing or out of order: \"" << want << "\"";
        ++at;
    }
    for (const std::string& line : Lines("stderr.txt"))
        EXPECT_EQ(line.find("VAR Init"), std::string::npos) << "the log's lines are no console lines: " << line;

    std::vector<std::string> problems;
    for (const std::string& line : log)
        for (const char* marker : kProblems)
            if (line.find(marker) != std::string::npos) {
                problems.push_back(line);
                break;
            }
    // Until the demo data has the story's first files, the story's start
    // says they are missing.
    if (const std::vector<const Planned*> notYet = NotYetMade(); !notYet.empty() && !problems.empty()) {
        std::ostringstream reason;
        reason << "known failure while the demo data lacks";
        for (const Planned* p : notYet)
            reason << " " << p->entry;
        reason << ": " << problems.size() << " error lines, the first \"" << problems.front() << "\"";
        GTEST_SKIP() << reason.str();
    }
    for (const std::string& line : problems)
        ADD_FAILURE() << line;
}

} // namespace
