/*
 * Runs dlgtool as a separate process and checks its exit code and standard output. The dump
 * command prints the dialogue tree, then totals and a closing verdict on the reading. The exit
 * code is 0 for a good file, 1 for one that is faulty or cannot be opened, and 2 for an incomplete
 * command line.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.h"

namespace {

// The arguments join the shell line as they stand, so the caller must quote whatever the shell
// would split.
test::RunResult Dlgtool(const std::string& arguments)
{
    // The game's start-up and exit notes go to standard error.
    return test::Run("(" + test::ProgramPath("dlgtool").string() + " " + arguments + " 2>/dev/null)");
}

} // namespace

// The two longest texts are as long: the first one found counts.
TEST(Dlgtool, DumpsTheTreeWithCursorsSpeakersAndSubjects)
{
    const test::RunResult run = Dlgtool("dump " + test::FixturePath("dialogue/minimal.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The 5 repliques are the four spoken lines plus the subject at 0, which also counts as the
    // one sujet. The longest texts tie at 15 bytes only because the accented letter is a single
    // byte.
    EXPECT_EQ(run.out, "mission 1\n"
                       "  episode 1\n"
                       "    sequence 1\n"
                       "      evenement 1 (dialogue suivant 1)\n"
                       "        dialogue 1.1.1.1.1 (replique suivante 1)\n"
                       "          0 [p_aon] Parler du temps\n"
                       "          1 [p_hero] Il fait beau.\n"
                       "          2 [p_mikis] Oui, tr\xe8s beau.\n"
                       "        dialogue 1.1.1.1.2 > (replique suivante 1)\n"
                       "          1 [p_mikis] Encore toi ?\n"
                       "    sequence 2\n"
                       "      evenement 1 (dialogue suivant 1)\n"
                       "        dialogue 1.1.2.1.1 (replique suivante 1)\n"
                       "          1 [p_hero] Au revoir.\n"
                       "2 evenements, 3 dialogues, 5 repliques, 1 sujets\n"
                       "sujet le plus long : Parler du temps\n"
                       "replique la plus longue : Parler du temps\n"
                       "lecture: ok\n");
}

TEST(Dlgtool, ADuplicateLineStopsTheReaderAtItsLine)
{
    test::TempDir dir;
    test::WriteFile(dir / "double.txt", std::string("[1.1.1.1.1]\r\n[1.p_hero] Un\r\n\r\n"
                                                    "libre\r\n[1.1.1.1.1]\r\n[1.p_hero] Encore un\r\n"
                                                    "[2.p_hero] jamais lu\r\n"));
    const test::RunResult run = Dlgtool("dump " + (dir / "double.txt").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Erreur Dialogue en double : double.txt ,buffer : [1.p_hero] Encore un ,ligne : 6\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("          1 [p_hero] Un\n"), std::string::npos) << "the tree read before the error";
    // Reading ends at the first duplicate, so the valid line after it never enters the tree.
    EXPECT_EQ(run.out.find("jamais lu"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("lecture: erreurs\n"), std::string::npos) << run.out;
}

TEST(Dlgtool, AFormatErrorIsReportedAndBadCommandLinesRefused)
{
    test::TempDir dir;
    test::WriteFile(dir / "format.txt", std::string("\r\n[MOT.xyz] texte\r\n"));
    const test::RunResult run = Dlgtool("dump " + (dir / "format.txt").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Erreur format fichier : format.txt ,buffer : [MOT.xyz] texte ,ligne : 2\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(Dlgtool("").exitCode, 2);
    EXPECT_EQ(Dlgtool("dump").exitCode, 2);
    // The command is well formed here and only the file is missing, hence 1 and not 2.
    EXPECT_EQ(Dlgtool("dump /nonexistent/x.txt").exitCode, 1);
}
