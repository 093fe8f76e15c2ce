/*
 * Runs the auttool program on automaton files and checks its exit code and the text it prints.
 * Each test goes through Auttool, which puts the arguments after the program's path, and then
 * looks for expected pieces of the output with Has. The exit code tells whether the dump could be
 * made, while faults in the automaton itself show only in the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state/interface_moteur.h"
#include "tests/support/fixtures.h"

namespace {

test::RunResult Auttool(const std::string& arguments)
{
    return test::Run(test::ProgramPath("auttool").string() + " " + arguments);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(Auttool, DumpsStatesEdgesAndCodes)
{
    const test::RunResult run = Auttool("dump " + test::FixturePath("aut/heros.aut").string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "ligne 1: modele \"heros\" taille 180 radius 20\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "ligne 2: etat \"pause\" anim \"p_pause\" sol pause\n")) << run.out;
    // The expected number comes from the game's own hash, so the tool must print the code the
    // engine would look up.
    EXPECT_TRUE(Has(run.out, "    Marcher (" + std::to_string(CInterfaceMoteur::GetCodeCommande("Marcher")) +
                                 ") -> marche\n"))
        << run.out;
    // The command name is hashed from its CP1252 bytes.
    EXPECT_TRUE(Has(run.out, "    Tourner \xE0 gauche (" +
                                 std::to_string(CInterfaceMoteur::GetCodeCommande("Tourner \xE0 gauche")) +
                                 ") -> tourne\n"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "etat \"marche\" anim \"p_marche\" sans-sol son \"pas-pasnus\" a la fin\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "etat initial: \"pause\", 3 etats\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "verification: ok\n")) << run.out;
}

TEST(Auttool, MalformedFilesGiveTheCheckLines)
{
    const test::RunResult run = Auttool("dump " + test::FixturePath("aut/sans_accolade.aut").string() + " --objet");
    // A dump whose check finds errors still exits with 0; only the closing "verification" line
    // tells the difference.
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The block never closes: every later token is an edge.
    EXPECT_TRUE(Has(run.out, "    ferme (")) << run.out;
    EXPECT_TRUE(Has(run.out, "----> attention l'etat : ailleurs dans le noeud : ouvre n'existe pas  <------------"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "verification: erreurs\n")) << run.out;
}

TEST(Auttool, RefusesWhatItCannotRead)
{
    EXPECT_EQ(Auttool("").exitCode, 2);
    EXPECT_EQ(Auttool("dump").exitCode, 2);
    // A complete command line with an unreadable file gives 1, apart from the 2 of missing
    // arguments.
    EXPECT_EQ(Auttool("dump /nonexistent/x.aut").exitCode, 1);
    test::TempDir dir;
    test::WriteFile(dir / "long.aut", "a " + std::string(2000, 'x') + " {\nDefaut a\n}\n");
    const test::RunResult run = Auttool("dump " + (dir / "long.aut").string() + " --objet");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The quotes on both sides pin the length: of the 2000 letters written, exactly 1023 are kept.
    EXPECT_TRUE(Has(run.out, "anim \"" + std::string(1023, 'x') + "\"\n")) << run.out;
}
