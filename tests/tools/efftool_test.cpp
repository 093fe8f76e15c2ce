/*
 * Runs the built efftool on effect files and checks its exit code and parts of what it prints.
 * Check turns a fixture's name into a command, Efftool runs it, and Has looks for the expected
 * text in the output. Exit code 0 stands for a reading without errors, 1 for errors in the content
 * or a missing file, 2 for a command line or kind of file the tool does not take.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.h"

namespace {

test::RunResult Efftool(const std::string& arguments)
{
    return test::Run(test::ProgramPath("efftool").string() + " " + arguments);
}

test::RunResult Check(const std::string& fixture)
{
    return Efftool("check " + test::FixturePath("effects/" + fixture).string());
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Efftool, AHeaderWithItsScriptsAndTrees)
{
    const test::RunResult run = Check("torche.eff");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "effet torche: objets\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "  ligne 3: modele \"torche\" objet \"x_flamme\" script \"feu\" frame HEX_haut zbuffer\n"))
        << run.out;
    // The script is found whatever the case of its name.
    EXPECT_TRUE(Has(run.out, "script Fumee (objet, modele fumee)\n")) << run.out;
    // One string holds the whole tree, so order and depth are checked together, two blanks to a
    // level. The last line is back at the depth of "loop toujours": the object is its sibling in
    // the outer sequence, not a part of the loop.
    EXPECT_TRUE(Has(run.out, "  main :: HEX_flamme, HEX_braise\n"
                             "    sequence\n"
                             "      loop toujours\n"
                             "        sequence\n"
                             "          parallelEffects\n"
                             "            Frame 0: sequence\n"
                             "              flamme (25 images/s)\n"
                             "            Frame 10: sequence\n"
                             "              lueur (30 images/s)\n"
                             "      objet x_fumee\n"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "      loop 3\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "verification: ok\n")) << run.out;
}

TEST(Efftool, CharacterEffects)
{
    const test::RunResult run = Check("aura.eff");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(Has(run.out, "effet aura: perso, script \"aura\"\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "script aura (perso)\n  TRANSPARENCY pale\n  main \n    sequence\n      pale (30 images/s)\n"))
        << run.out;
    // A script alone is read as a character's when its section has no
    // frames.
    EXPECT_EQ(Check("aura.ses").exitCode, 0);
}

TEST(Efftool, ErrorsCarryTheirLines)
{
    const test::RunResult run = Check("casse.ses");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(Has(run.out, "erreur: CEffetsScriptAnalyse::Analyse() Fichier casse : effet flamme refus")) << run.out;
    // \xea is one byte, the Latin-1 e with circumflex; in UTF-8 it would be two and the search
    // would fail.
    EXPECT_TRUE(Has(run.out, "SizeTextureY doivent \xeatre positifs) !! Ligne : 1\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "erreur: CObjetEffets::Block() Fichier casse : ';' manquant !! Ligne : 10\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "verification: erreurs\n")) << run.out;

    const test::RunResult missing = Check("sans_script.eff");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(Has(missing.out, "erreur: script absent.ses introuvable\n")) << missing.out;
}

TEST(Efftool, RefusesWhatItCannotRead)
{
    EXPECT_EQ(Efftool("").exitCode, 2);
    EXPECT_EQ(Efftool("check").exitCode, 2);
    EXPECT_EQ(Efftool("dump " + test::FixturePath("effects/feu.ses").string()).exitCode, 2);
    // The suffix is one the tool takes but the file is missing, so this is 1, not 2.
    EXPECT_EQ(Efftool("check /nonexistent/x.ses").exitCode, 1);
    test::TempDir dir;
    test::WriteFile(dir / "x.txt", "main { }");
    EXPECT_EQ(Efftool("check " + (dir / "x.txt").string()).exitCode, 2);
    // A text too long for a token.
    test::WriteFile(dir / "long.ses", "main :: a { " + std::string(80, 'x') + " ; }");
    const test::RunResult run = Efftool("check " + (dir / "long.ses").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Has(run.out, "texte trop long (49 caract\xe8res au plus) !! Ligne : 1\n")) << run.out;
}

} // namespace
