// The game as a new player starts it: headless on the demo data, through
// start-up and its cinematic, the 3-D menu and New Game into the story, and
// out through the stop handler. A run whose log holds an error box or a
// line about a file it could not find is a failed run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "media/bigfile/bigfile_manager.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// Space ends the start cinematic, as a player would; then the menu's first
// button, New Game, and the story runs for five seconds.
const char* const kNewGame = "5 space down\n6 space up\n"
                             "400 move 458 76\n"
                             "420 left down 458 76\n"
                             "421 left up 458 76\n";
constexpr int kFrames = 720;

const char* const kArchives[] = {"Divers.bf",   "Dialogue.bf", "Objets3D.bf", "Automate.bf",
                                 "Musiques.bf", "WarpZbuf.bf", "Bruitage.bf", "Voix.bf"};

// The file a missing-file line names, as the game looks it up.
std::string NamedFile(const std::string& line)
{
    static const std::regex script(R"(^ (\S+) Fichier script introuvable)");
    static const std::regex opened(R"(Chemin complet (\S+))");
    std::smatch m;
    if (std::regex_search(line, m, script))
        return "Scripts\\" + m[1].str();
    if (std::regex_search(line, m, opened))
        return m[1].str();
    return {};
}

class NewGameRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(iBin / "BigFile" / "Divers.bf")) << "the build puts the demo data beside the programs";
        test::LinkGameFolder(iDir.path(), test::Settings::with);
    }

    // Whether the demo data has the file, in an archive or loose.
    bool InTheData(const std::string& file) const
    {
        std::string loose = file;
        std::replace(loose.begin(), loose.end(), '\\', '/');
        if (fs::exists(iBin / loose))
            return true;
        const fs::path oldRoot = host::DataRoot();
        host::SetDataRoot(iBin);
        bool found = false;
        for (const char* name : kArchives) {
            CBigFileManager archive(4);
            archive.Initialize(VORNBF_VERSION);
            int handle = 0;
            if (archive.Open((std::string("BigFile\\") + name).c_str()) == 1 &&
                archive.OpenFile(file.c_str(), &handle, CBF_BINARY) == 1) {
                archive.CloseFile(handle);
                found = true;
            }
            if (archive.IsOpen())
                archive.Close();
            if (found)
                break;
        }
        host::SetDataRoot(oldRoot);
        return found;
    }

    const fs::path iBin = test::ProgramPath("meridane").parent_path();
    test::TempDir iDir;
};

TEST_F(NewGameRun, StartsPlaysTheMenuAndANewGameWithoutAMissingFile)
{
    test::WriteFile(iDir / "newgame.txt", std::string(kNewGame));
    ASSERT_EQ(test::RunGame(iDir.path(), "--frames " + std::to_string(kFrames) + " --keys newgame.txt"), 0);

    const std::vector<std::string> log = test::ReadLines(iDir / "Meridane.log");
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
    for (const std::string& line : test::ReadLines(iDir / "stderr.txt"))
        EXPECT_EQ(line.find("VAR Init"), std::string::npos) << "the log's lines are no console lines: " << line;

    for (const std::string& line : test::ErrorLines(log))
        ADD_FAILURE() << line;
    for (const std::string& line : log)
        if (const std::string file = NamedFile(line); !file.empty() && !InTheData(file))
            ADD_FAILURE() << "the story reads " << file << ", which the demo data lacks";
}

} // namespace
