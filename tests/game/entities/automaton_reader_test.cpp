#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/entities/automaton_reader.h"
#include "tests/game/entities/console_capture.h"

namespace {

constexpr int kObjet = 1;
constexpr int kPerso = 2;

std::vector<std::string> Tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    const char* read = text.c_str();
    for (std::string token;;) {
        Load(&read, token);
        if (token.empty() && *read == 0)
            return tokens;
        tokens.push_back(token);
    }
}

} // namespace

TEST(AutomatonTokens, SpacesControlsAndQuotesSeparate)
{
    EXPECT_EQ(Tokens("  a\tb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Tokens("\"Tourner \xE0 gauche\" x"), (std::vector<std::string>{"Tourner \xE0 gauche", "x"}));
    // A quoted token also ends at a line end; an unquoted one runs over a
    // quote.
    EXPECT_EQ(Tokens("\"open\nnext"), (std::vector<std::string>{"open", "next"}));
    EXPECT_EQ(Tokens("a\"b c"), (std::vector<std::string>{"a\"b", "c"}));
    EXPECT_EQ(Tokens(""), std::vector<std::string>{});
}

TEST(AutomatonTokens, LongTokensAreCutAndTheirRestSkipped)
{
    const std::string text = std::string(2000, 'x') + " next";
    const std::vector<std::string> tokens = Tokens(text);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], std::string(kAutTokenMax, 'x'));
    EXPECT_EQ(tokens[1], "next");
}

TEST(AutomatonReader, HeaderAndAnimationStatements)
{
    const std::string text = "perso heros taille:180 radius:25.5 fs:24\n"
                             "pause p_pause true VS:50 break pause pas-pas2 end {\n"
                             "  Defaut pause\n"
                             "  \"Marcher\" marche\n"
                             "}\n"
                             "marche p_marche false {\n"
                             "Defaut pause }\n";
    const std::vector<SAutStatement> s = ReadAutomate(text.c_str(), kPerso);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].kind, SAutStatement::header);
    EXPECT_EQ(s[0].database, "heros");
    EXPECT_TRUE(s[0].hasTaille);
    EXPECT_FLOAT_EQ(s[0].taille, 180.0f);
    EXPECT_FLOAT_EQ(s[0].radius, 25.5f);
    EXPECT_EQ(s[0].fs, 24);
    EXPECT_EQ(s[0].line, 1);

    EXPECT_EQ(s[1].kind, SAutStatement::animation);
    EXPECT_EQ(s[1].name, "pause");
    EXPECT_EQ(s[1].database, "p_pause");
    EXPECT_TRUE(s[1].state.flagColl2D);
    EXPECT_EQ(s[1].state.speedVariation, 50);
    EXPECT_TRUE(s[1].state.breakable);
    EXPECT_TRUE(s[1].state.pause);
    EXPECT_FALSE(s[1].state.progRotation);
    EXPECT_EQ(s[1].sound, "pas-pas2");
    EXPECT_FALSE(s[1].state.joue_depart);
    ASSERT_EQ(s[1].edges.size(), 2u);
    EXPECT_EQ(s[1].edges[1].command, "Marcher");
    EXPECT_EQ(s[1].edges[1].destination, "marche");
    EXPECT_EQ(s[1].line, 2);

    EXPECT_FALSE(s[2].state.flagColl2D);
    EXPECT_TRUE(s[2].sound.empty());
    EXPECT_TRUE(s[2].state.joue_depart);
    // Two statements and two edge lines before it.
    EXPECT_EQ(s[2].line, 5);
}

TEST(AutomatonReader, HeaderKeywordsBelongToTheirKind)
{
    // In an object type "Perso" is a state whose database is the next
    // token; objects have no ground slot.
    const std::vector<SAutStatement> o = ReadAutomate("Perso db_perso {\nDefaut Perso }", kObjet);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].kind, SAutStatement::animation);
    EXPECT_EQ(o[0].name, "Perso");
    EXPECT_EQ(o[0].database, "db_perso");
    EXPECT_FALSE(o[0].state.flagColl2D);
    ASSERT_EQ(o[0].edges.size(), 1u);

    for (const char* keyword : {"objet", "Objet", "OBJET"}) {
        const std::vector<SAutStatement> h = ReadAutomate((std::string(keyword) + " coffre").c_str(), kObjet);
        ASSERT_EQ(h.size(), 1u) << keyword;
        EXPECT_EQ(h[0].kind, SAutStatement::header) << keyword;
    }
    // "objet" in a character type: a state whose ground slot takes the "{",
    // so that "Defaut" is its sound text and it has no block.
    const std::vector<SAutStatement> p = ReadAutomate("objet db { Defaut objet }", kPerso);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].name, "objet");
    EXPECT_EQ(p[0].sound, "Defaut");
    EXPECT_TRUE(p[0].edges.empty());
}

TEST(AutomatonReader, OptionsOnlyInTheirOrder)
{
    struct Case {
        const char* options;
        int speed;
        bool breakable, rotation;
        const char* sound;
    } cases[] = {
        {"VS:1234", 123, false, false, ""},
        {"VS:", 0, false, false, ""},
        {"vs:-50", -50, false, false, ""},
        {"break rotation", 0, true, true, ""},
        // rotation before break: break is then the sound text.
        {"rotation break", 0, false, true, "break"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("etat db ") + c.options + " {\nDefaut etat }";
        const std::vector<SAutStatement> s = ReadAutomate(text.c_str(), kObjet);
        ASSERT_FALSE(s.empty()) << c.options;
        EXPECT_EQ(s[0].state.speedVariation, c.speed) << c.options;
        EXPECT_EQ(s[0].state.breakable, c.breakable) << c.options;
        EXPECT_EQ(s[0].state.progRotation, c.rotation) << c.options;
        EXPECT_EQ(s[0].sound, c.sound) << c.options;
    }
}

TEST(AutomatonReader, SoundSlotAndBlock)
{
    // Sound then "{": plays at the start.
    std::vector<SAutStatement> s = ReadAutomate("a db son { Defaut a }", kObjet);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].sound, "son");
    EXPECT_TRUE(s[0].state.joue_depart);
    EXPECT_EQ(s[0].edges.size(), 1u);
    // Sound, "end", then "{": plays at the end.
    s = ReadAutomate("a db son End { Defaut a }", kObjet);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_FALSE(s[0].state.joue_depart);
    EXPECT_EQ(s[0].edges.size(), 1u);
    // A token other than "{" where the block should open: no block, and
    // what follows is the next statement.
    s = ReadAutomate("a db son x y b db2 { Defaut b }", kObjet);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(s[0].edges.empty());
    EXPECT_EQ(s[1].name, "b");
}

TEST(AutomatonReader, MalformedTextsEndCleanly)
{
    // A block never closed runs to the end of the text.
    std::vector<SAutStatement> s = ReadAutomate("a db {\nDefaut a\nMarcher", kObjet);
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(s[0].edges.size(), 2u);
    EXPECT_EQ(s[0].edges[1].destination, "");
    // The text ends at a NUL inside it.
    const std::string nul = std::string("a db { Defaut a }") + '\0' + "b db { Defaut b }";
    s = ReadAutomate(nul.c_str(), kObjet);
    EXPECT_EQ(s.size(), 1u);
    // "end" drops itself and the token after it.
    s = ReadAutomate("end x a db { }", kObjet);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].name, "a");
    EXPECT_EQ(s[0].line, 2);
    EXPECT_TRUE(ReadAutomate("   \r\n\t", kPerso).empty());
}

TEST(AutomatonReader, StreamTokensSplitAtCommas)
{
    std::istringstream in("a,b \"c d\"\te");
    std::vector<std::string> tokens;
    for (std::string token; Load(in, token), !token.empty();)
        tokens.push_back(token);
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c d", "e"}));
}

TEST(AutomatonScan, BracesAndQuotesPerLine)
{
    struct Case {
        const char* text;
        std::vector<std::string> reports;
    } cases[] = {
        {"a {\nb {\n}\n}\n",
         {"MessageError:Erreur de syntaxe '{' accolade fermante manquante: ligne 2",
          "MessageError:Erreur de syntaxe '}' accolade ouvrante manquante) ligne 4"}},
        {"a { }\n", {"MessageError:Erreur de syntaxe: 2 accolades ligne 1"}},
        {"{ {\n", {"MessageError:Erreur de syntaxe: 2 accolades ligne 1"}},
        // A quote fault ends the scan.
        {"\"x\n}\n", {"MessageError:Erreur de syntaxe (guillemet) ligne 1"}},
        // A last line without a line end is not examined.
        {"a {\n}\n}", {}},
        {"a {\nDefaut \"Tourner \xE0 gauche\"\n}\n", {}},
    };
    for (const Case& c : cases) {
        ConsoleCapture console;
        std::istringstream in(c.text);
        ScanAutomate(in);
        std::vector<std::string> reports;
        for (const std::string& line : console.Lines())
            if (line.starts_with("MessageError:"))
                reports.push_back(line);
        EXPECT_EQ(reports, c.reports) << c.text;
    }
}
