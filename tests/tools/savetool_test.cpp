/*
 * Runs the savetool program on a real saved game and on damaged copies of it, and looks for
 * expected lines in what it prints. The fixture builds a small world, saves it under a temporary
 * data root and keeps the bytes. Tests then either describe the saved file itself or alter a copy
 * of those bytes and describe that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/interface_moteur.h"
#include "game/ui/saved_game.h"
#include "game/ui/saved_game_check.h"
#include "platform/host/data_path.h"
#include "tests/support/fixtures.h"
#include "tests/support/scenario_harness.h"

namespace {

// Error output is thrown away, so the messages the tests look for must come on standard output.
// The arguments are joined as they are, so paths must hold no spaces.
test::RunResult RunSavetool(const std::string& arguments)
{
    return test::Run("(" + test::ProgramPath("savetool").string() + " " + arguments + " 2>/dev/null)");
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A saved game of a world of three triggers.
class Savetool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data root is shared by the whole process; TearDown puts this one back for later
        // tests.
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
        // The folder has to be there before savegame writes into it.
        std::filesystem::create_directory(iDir / "Save");
        test::Scenario world("decor PAG\n"
                             "trigger t_cour PAG -50 0 -50 50 100 50\n"
                             "trigger t_puits PAG 0 0 0 10 10 10\n"
                             "trigger t_loin FOR 0 0 0 10 10 10\n");
        InterfaceMoteur.mission = 1;
        InterfaceMoteur.episode = 2;
        InterfaceMoteur.sequence = 3;
        // A fatal failure here makes gtest skip the test body, so no test runs on a missing save.
        ASSERT_TRUE(savegame("Save\\SaveGame00.sav"));
        world.Messages().Take();
        iBytes = test::ReadFile(iDir / "Save" / "SaveGame00.sav");
    }
    void TearDown() override { host::SetDataRoot(iOldRoot); }

    // Works on a separate file, so SaveGame00.sav stays as it was saved.
    std::string Describe(const std::vector<std::uint8_t>& bytes)
    {
        test::WriteFile(iDir / "copie.sav", bytes);
        return RunSavetool("describe " + (iDir / "copie.sav").string()).out;
    }

    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    std::vector<std::uint8_t> iBytes;
};

} // namespace

TEST_F(Savetool, DescribesEveryBlockWithItsSizeAndCounts)
{
    const test::RunResult run = RunSavetool("describe " + (iDir / "Save" / "SaveGame00.sav").string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "version 0.2 (CD CC 4C 3E)\n")) << run.out;
    // The version takes the first four bytes, so the first block starts at offset 4.
    EXPECT_TRUE(Has(run.out, "bloc  1 etat du jeu          @4 ")) << run.out;
    EXPECT_TRUE(Has(run.out, "  histoire 1.2.3.0, lieu \"\", decor \"PAG\", mode 0x01\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "  3 triggers\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "bloc 10 cameras ")) << run.out;
    EXPECT_TRUE(Has(run.out, "  0 musiques jouees\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "bloc 14 bruitages            @" + std::to_string(iBytes.size() - 18) + " ")) << run.out;
    EXPECT_TRUE(Has(run.out, "14 blocs, " + std::to_string(iBytes.size()) + " octets: complet\n")) << run.out;
}

TEST_F(Savetool, SaysWhereABadFileGoesWrong)
{
    // Describes the same bytes in this process to learn where the blocks lie, so the offsets below
    // need not be written by hand. The list counts from 0 and the printed numbers from 1:
    // blocs[10] is block 11.
    const SDescriptionSauvegarde d = DecritSauvegarde(std::vector<char>(iBytes.begin(), iBytes.end()));
    ASSERT_TRUE(d.Complet());
    const SBlocLu& dialogues = d.blocs[10];
    // Cuts five bytes into block 11, so block 10 is still whole and the error has to name the next
    // one.
    std::string out = Describe(std::vector<std::uint8_t>(iBytes.begin(), iBytes.begin() + dialogues.debut + 5));
    EXPECT_TRUE(Has(out, "bloc 10 cameras")) << out;
    EXPECT_TRUE(Has(out, "erreur: bloc 11 (dialogues) @" + std::to_string(dialogues.debut) +
                             ": incomplet ou sans son marqueur\n"))
        << out;

    std::vector<std::uint8_t> marker = iBytes;
    // Changes one bit and no length, so the blocks stay in place and the error comes from the
    // content.
    marker[d.blocs[1].fin - 3] ^= 0x20;  // the triggers' marker
    out = Describe(marker);
    EXPECT_TRUE(Has(out, "erreur: bloc 2 (triggers) @" + std::to_string(d.blocs[1].debut))) << out;

    std::vector<std::uint8_t> tail = iBytes;
    // Extra bytes are no error: the file still counts as complete and the tool gives their number.
    tail.insert(tail.end(), {1, 2, 3});
    out = Describe(tail);
    EXPECT_TRUE(Has(out, "octets: complet, 3 octets apres le dernier bloc\n")) << out;

    std::vector<std::uint8_t> version = iBytes;
    version[0] = 0;
    out = Describe(version);
    EXPECT_TRUE(Has(out, "erreur: version inconnue, 0.2 attendue\n")) << out;
    // Exit code 1 stands for a file that cannot be read, 2 for a wrong command line.
    EXPECT_EQ(RunSavetool("describe " + (iDir / "absent.sav").string()).exitCode, 1);
    EXPECT_EQ(RunSavetool("").exitCode, 2);
}
