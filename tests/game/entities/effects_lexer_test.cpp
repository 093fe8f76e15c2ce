/*
 * Checks CEffetsScriptLexico by reading short scripts to their end and comparing the kind, text
 * and line of the tokens with values written out by hand. The plain tests feed the lexer from
 * memory through Tokens. The fixture tests write script files, open them by name and, where
 * includes matter, run pre_compil before reading. Both ways rely on the same order of calls: the
 * constructor leaves the first token ready, the getters describe the current token, and next_token
 * moves on until T_EOF.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/entities/effects_lexer.h"
#include "tests/game/entities/effects_support.h"

namespace {

using Lex = CEffetsScriptLexico;

// The text is an own copy, so it stays what it was after the lexer moves on. The defaulted
// comparison covers kind, text and line, which lets a test compare a whole vector in one check.
struct Token {
    Lex::token kind;
    std::string text;
    int line;
    friend bool operator==(const Token&, const Token&) = default;
};

// GoogleTest uses this to print readable tokens when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Token& t)
{
    return out << "{" << t.kind << " '" << t.text << "' line " << t.line << "}";
}

// A negative length stands for the whole text. Any other value goes to the lexer as it is, so a
// test can hand over less than the string holds.
std::vector<Token> Tokens(const std::string& text, int length = -1)
{
    Lex lex(text.data(), length < 0 ? static_cast<int>(text.size()) : length);
    std::vector<Token> tokens;
    // The first token is read before any next_token, because construction already loaded it. The
    // guard ends the loop after 1000 tokens, so a lexer that never reaches T_EOF gives a failed
    // comparison and not a hanging test.
    for (int guard = 0; lex.get_token() != Lex::T_EOF && guard < 1000; ++guard) {
        tokens.push_back({lex.get_token(), lex.get_chaine(), lex.get_line()});
        lex.next_token();
    }
    return tokens;
}

TEST(EffectsLexer, KindsOfEveryToken)
{
    const std::vector<Token> tokens = Tokens("MAPPING :: feu { Duree = 10, 25 ; }\n"
                                             "main :: HEX_a { loop ( ) { parallelEffects { Frame 0 : {} } ; } ; }\n"
                                             "TRANSPARENCY PALETTE PARTICLES");
    // "::" has no kind of its own: it comes out as two T_DEUX_POINTS, and a parser has to ask for
    // both.
    const std::vector<std::pair<Lex::token, std::string>> expected = {
        {Lex::T_MAPPING, "MAPPING"}, {Lex::T_DEUX_POINTS, ":"}, {Lex::T_DEUX_POINTS, ":"},
        {Lex::T_CHAINE, "feu"},      {Lex::T_ACC_OUV, "{"},     {Lex::T_CHAINE, "Duree"},
        {Lex::T_EGAL, "="},          {Lex::T_NUM, "10"},        {Lex::T_VIRG, ","},
        {Lex::T_NUM, "25"},          {Lex::T_POINT_VIRG, ";"},  {Lex::T_ACC_FERM, "}"},
        {Lex::T_MAIN, "main"},       {Lex::T_DEUX_POINTS, ":"}, {Lex::T_DEUX_POINTS, ":"},
        {Lex::T_CHAINE, "HEX_a"},    {Lex::T_ACC_OUV, "{"},     {Lex::T_LOOP, "loop"},
        {Lex::T_PARENT_OUV, "("},    {Lex::T_PARENT_FERM, ")"}, {Lex::T_ACC_OUV, "{"},
        {Lex::T_PARALLEL, "parallelEffects"}, {Lex::T_ACC_OUV, "{"}, {Lex::T_FRAME, "Frame"},
        {Lex::T_NUM, "0"},           {Lex::T_DEUX_POINTS, ":"}, {Lex::T_ACC_OUV, "{"},
        {Lex::T_ACC_FERM, "}"},      {Lex::T_ACC_FERM, "}"},    {Lex::T_POINT_VIRG, ";"},
        {Lex::T_ACC_FERM, "}"},      {Lex::T_POINT_VIRG, ";"},  {Lex::T_ACC_FERM, "}"},
        {Lex::T_TRANSPARENCY, "TRANSPARENCY"}, {Lex::T_PALETTE, "PALETTE"}, {Lex::T_PARTICLES, "PARTICLES"},
    };
    // This has to be an ASSERT, since the loop below indexes tokens by the size of expected and
    // would run past the end of a shorter list.
    ASSERT_EQ(tokens.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tokens[i].kind, expected[i].first) << i;
        EXPECT_EQ(tokens[i].text, expected[i].second) << i;
    }
    // Two line feeds come before the last words, and lines count from 1, hence 3.
    EXPECT_EQ(tokens.back().line, 3);
    // The number is asked for straight after construction, so it is that of the first token; the
    // "x" behind it plays no part.
    Lex lex("1234 x", 6);
    EXPECT_EQ(lex.get_number(), 1234);
}

TEST(EffectsLexer, KeywordsWithoutRegardToCase)
{
    // Each word is written here in another case than in the test above, such as MAIN for main and
    // mapping for MAPPING, and has to give the same kind.
    const std::vector<Token> tokens = Tokens("MAIN Loop FRAME mapping Transparency PARALLELEFFECTS");
    ASSERT_EQ(tokens.size(), 6u);
    EXPECT_EQ(tokens[0].kind, Lex::T_MAIN);
    EXPECT_EQ(tokens[1].kind, Lex::T_LOOP);
    EXPECT_EQ(tokens[2].kind, Lex::T_FRAME);
    EXPECT_EQ(tokens[3].kind, Lex::T_MAPPING);
    EXPECT_EQ(tokens[4].kind, Lex::T_TRANSPARENCY);
    EXPECT_EQ(tokens[5].kind, Lex::T_PARALLEL);
}

TEST(EffectsLexer, CommentsAndLines)
{
    // Comments anywhere, several in a row, and one on the last line without
    // a line feed.
    EXPECT_EQ(Tokens("! one\n! two\n  ! three\nfeu\n\n!four\nlueur ! to the end of the line\nbraise\n! last"),
              (std::vector<Token>{{Lex::T_CHAINE, "feu", 4}, {Lex::T_CHAINE, "lueur", 7}, {Lex::T_CHAINE, "braise", 8}}));
    // The constructor itself has to skip the comment and land on T_EOF, or the loop in Tokens
    // would collect something.
    EXPECT_TRUE(Tokens("!only a comment").empty());
}

// The kind is state carried from one token to the next. In "{ -5" the sign is not joined to the
// number: "-" comes out with the T_ACC_OUV left by "{", and then 5 as a plain T_NUM. Code that
// looks at the kind alone would take that "-" for a second brace.
TEST(EffectsLexer, TextsThatKeepThePreviousKind)
{
    // A name beginning with "_" and a lone "-" keep the kind before them.
    EXPECT_EQ(Tokens("a _b { -5"), (std::vector<Token>{{Lex::T_CHAINE, "a", 1},
                                                        {Lex::T_CHAINE, "_b", 1},
                                                        {Lex::T_ACC_OUV, "{", 1},
                                                        {Lex::T_ACC_OUV, "-", 1},
                                                        {Lex::T_NUM, "5", 1}}));
    // Names go on through digits, "_" and "-".
    EXPECT_EQ(Tokens("x_fx-00b"), (std::vector<Token>{{Lex::T_CHAINE, "x_fx-00b", 1}}));
}

TEST(EffectsLexer, QuotedTexts)
{
    // Quotes keep the blanks together but do not turn the content into a name: the kind still
    // follows from what is inside. So 'main' is the keyword, '{' is a brace, and '25 x' is a
    // number whose text keeps the "x".
    EXPECT_EQ(Tokens("'une torche' '25 x' 'main' '{'"), (std::vector<Token>{{Lex::T_CHAINE, "une torche", 1},
                                                                           {Lex::T_NUM, "25 x", 1},
                                                                           {Lex::T_MAIN, "main", 1},
                                                                           {Lex::T_ACC_OUV, "{", 1}}));
    // An empty pair of quotes takes the second quote as its first character
    // and reads on to the next quote.
    EXPECT_EQ(Tokens("a '' abc' x"), (std::vector<Token>{{Lex::T_CHAINE, "a", 1},
                                                          {Lex::T_CHAINE, "' abc", 1},
                                                          {Lex::T_CHAINE, "x", 1}}));
    // Unclosed: to the end of the input.
    EXPECT_EQ(Tokens("'abc def")[0].text, "abc def");
    // A line feed inside a quoted text is part of it, not a line of the
    // file: what follows is still counted on the line the text began on.
    EXPECT_EQ(Tokens("'deux\nlignes' feu\nlueur"), (std::vector<Token>{{Lex::T_CHAINE, "deux\nlignes", 1},
                                                                       {Lex::T_CHAINE, "feu", 1},
                                                                       {Lex::T_CHAINE, "lueur", 2}}));
}

TEST(EffectsLexer, TheCallersTextEndsAtItsLengthOrItsFirstZero)
{
    // Three characters cover "feu" exactly, so the lexer has to stop there although the string
    // goes on.
    EXPECT_EQ(Tokens("feu lueur", 3), (std::vector<Token>{{Lex::T_CHAINE, "feu", 1}}));
    // The explicit length 9 (3 + 1 + 5) is needed, because a std::string built from the literal
    // alone would end at the zero and the test would prove nothing.
    const std::string withZero("feu\0lueur", 9);
    EXPECT_EQ(Tokens(withZero), (std::vector<Token>{{Lex::T_CHAINE, "feu", 1}}));
    EXPECT_TRUE(Tokens("", 0).empty());
}

TEST(EffectsLexer, ATokenTooLongStopsTheInputAndIsRemembered)
{
    // The two long names sit on either side of the limit: 49 characters still pass, 50 do not. The
    // "lueur" behind them would show up if the lexer merely skipped the long name and read on.
    const std::string text = "feu\n" + std::string(49, 'a') + "\n" + std::string(50, 'b') + " lueur";
    Lex lex(text.data(), static_cast<int>(text.size()));
    EXPECT_EQ(lex.get_chaine(), std::string("feu"));
    lex.next_token();
    EXPECT_EQ(lex.get_chaine(), std::string(49, 'a'));
    // The flag has to be still unset after the name of 49 characters, which shows that the next
    // step is what sets it.
    EXPECT_FALSE(lex.TexteTropLong());
    lex.next_token();
    EXPECT_EQ(lex.get_token(), Lex::T_EOF);
    EXPECT_TRUE(lex.TexteTropLong());
    EXPECT_EQ(lex.LigneTropLong(), 3);
    // The end is final: another step must not resume behind the long name.
    lex.next_token();
    EXPECT_EQ(lex.get_token(), Lex::T_EOF);
    // A number too large for an int stays at the largest.
    Lex big("99999999999999999999", 20);
    // 2147483647 is the largest 32-bit int. The value is held there and does not wrap to a
    // negative or unrelated number.
    EXPECT_EQ(big.get_number(), 2147483647);
}

// Fixture for tests that need real script files. World supplies Script to write them, and
// iMessages and ExpectMessage to check what was reported.
class EffectsLexerFile : public effects_test::World {
protected:
    // Every token of the lexer after its include step, with the line and
    // the file each is told in.
    struct Placed {
        std::string text;
        std::string file;
        int line;
        friend bool operator==(const Placed&, const Placed&) = default;
    };
    // pre_compil has to come first, since it merges the included files into the text that the
    // tokens are then read from. The lexer is taken by reference so that the caller can still ask
    // it for its list of includes afterwards.
    static std::vector<Placed> Included(Lex& lex)
    {
        lex.pre_compil();
        std::vector<Placed> tokens;
        for (int guard = 0; lex.get_token() != Lex::T_EOF && guard < 1000; ++guard) {
            tokens.push_back({lex.get_chaine(), lex.get_name_include(), lex.get_line()});
            lex.next_token();
        }
        return tokens;
    }
    // Drops file and line, for tests where only the sequence of texts matters.
    static std::vector<std::string> Texts(const std::vector<Placed>& tokens)
    {
        std::vector<std::string> texts;
        for (const Placed& t : tokens)
            texts.push_back(t.text);
        return texts;
    }
};

TEST_F(EffectsLexerFile, ReadsFromTheScriptsFolder)
{
    Script("feu.ses", "! a fire\nMAPPING");
    Lex lex("feu.ses");
    EXPECT_TRUE(lex.IsFileRead());
    EXPECT_EQ(lex.get_token(), Lex::T_MAPPING);
    EXPECT_EQ(lex.get_line(), 2);
    // The script is opened by its bare name; the message shows that the lexer put the Scripts
    // folder in front.
    EXPECT_TRUE(iMessages.HasLine("bufferName : Scripts\\feu.ses"));
}

TEST_F(EffectsLexerFile, AnEmptyFileIsReadAndEndsAtOnce)
{
    Script("vide.ses", "");
    Lex lex("vide.ses");
    // An empty file and a missing one both give T_EOF at once, so IsFileRead is what tells them
    // apart.
    EXPECT_TRUE(lex.IsFileRead());
    EXPECT_EQ(lex.get_token(), Lex::T_EOF);
}

TEST_F(EffectsLexerFile, AMissingFileIsReportedOnceAndGivesTheEndOnly)
{
    Lex lex("absent.eff");
    ExpectMessage("CEffetsScriptLexico() :\n absent.eff Fichier script introuvable !!");
    EXPECT_FALSE(lex.IsFileRead());
    EXPECT_EQ(lex.get_token(), Lex::T_EOF);
    // Looked for again, it is still missing, and nothing more is said.
    Lex again("absent.eff");
    EXPECT_FALSE(again.IsFileRead());
    EXPECT_TRUE(iMessages.Take().empty());
    // The silence holds for each name separately: a different missing file is still reported.
    Lex other("autre.ses");
    ExpectMessage("CEffetsScriptLexico() :\n autre.ses Fichier script introuvable !!");
}

// A script that includes others is read as one text, and each token is
// still told on its own line of its own file.
TEST_F(EffectsLexerFile, IncludedScriptsAreReadAsOne)
{
    // This file ends with a line feed, so what follows the directive in main.ses lands on a fifth
    // line, counted as part of defs.ses.
    Script("defs.ses", "! shared effects\r\nMAPPING :: feu {\r\n  Duree = 10 ;\r\n}\r\n");
    Script("fin.ses", "lueur");
    Script("main.ses", "! uses two files\nuse 'defs.ses' braise\nmain :: x { }\nuse 'fin.ses'\n! use 'absent.ses'\nend");
    Lex lex("main.ses");
    const std::vector<Placed> tokens = Included(lex);
    EXPECT_EQ(tokens, (std::vector<Placed>{{"MAPPING", "defs.ses", 2},
                                           {":", "defs.ses", 2},
                                           {":", "defs.ses", 2},
                                           {"feu", "defs.ses", 2},
                                           {"{", "defs.ses", 2},
                                           {"Duree", "defs.ses", 3},
                                           {"=", "defs.ses", 3},
                                           {"10", "defs.ses", 3},
                                           {";", "defs.ses", 3},
                                           {"}", "defs.ses", 4},
                                           // the rest of the line of the directive
                                           {"braise", "defs.ses", 5},
                                           {"main", "main.ses", 3},
                                           {":", "main.ses", 3},
                                           {":", "main.ses", 3},
                                           {"x", "main.ses", 3},
                                           {"{", "main.ses", 3},
                                           {"}", "main.ses", 3},
                                           {"lueur", "fin.ses", 1},
                                           {"end", "main.ses", 6}}));
    ASSERT_EQ(lex.GetNbIncludes(), 2);
    EXPECT_EQ(lex.GetInclude(0).nom_inc, "defs.ses");
    EXPECT_EQ(lex.GetInclude(0).debut_includes, 2);
    EXPECT_EQ(lex.GetInclude(0).fin_includes, 6);
    EXPECT_EQ(lex.GetInclude(1).debut_includes, 8);
    EXPECT_EQ(lex.GetInclude(1).fin_includes, 8);
    // Read in text mode: no carriage return reaches the combined text, and
    // the comment's "use" stays a comment.
    EXPECT_TRUE(iMessages.Take().empty());
}

TEST_F(EffectsLexerFile, AMissingIncludeIsReportedAndTheRestIsRead)
{
    Script("main.ses", "feu\nuse 'absent.ses' lueur\nbraise");
    Lex lex("main.ses");
    // Only the directive itself disappears; "lueur", on the same line, has to survive.
    EXPECT_EQ(Texts(Included(lex)), (std::vector<std::string>{"feu", "lueur", "braise"}));
    ExpectMessage("CEffetsScriptLexico() :\n absent.ses Fichier script introuvable !!");
    EXPECT_EQ(lex.GetNbIncludes(), 0);
    // The lexer is at the end here, and a count of 3 shows that the dropped directive did not
    // shift the lines.
    EXPECT_EQ(lex.get_line(), 3);
}

// Directives the step cannot carry out leave the whole text as it was: no
// quote after "use ", a name that does not fit, a name left open.
TEST_F(EffectsLexerFile, ADirectiveWithoutItsNameLeavesTheTextAsItWas)
{
    Script("defs.ses", "MAPPING");
    const std::string tooLong(50, 'n');
    // Each text starts with a directive that would work alone. The faulty one comes second, which
    // shows that an include already done is given up too.
    for (const std::string& text : {std::string("use 'defs.ses'\nuse defs"), "use 'defs.ses'\nuse '" + tooLong + "'",
                                     std::string("use 'defs.ses' use 'defs")}) {
        SCOPED_TRACE(text);
        Script("main.ses", text);
        Lex lex("main.ses");
        const std::vector<std::string> texts = Texts(Included(lex));
        ASSERT_FALSE(texts.empty());
        // Had defs.ses stayed merged, the first text would be "MAPPING".
        EXPECT_EQ(texts.front(), "use");
        EXPECT_EQ(lex.GetNbIncludes(), 0);
    }
    EXPECT_TRUE(iMessages.Take().empty());
}

TEST_F(EffectsLexerFile, TenIncludesAtMost)
{
    Script("un.ses", "x");
    std::string text;
    for (int i = 0; i < 11; ++i)
        text += "use 'un.ses'\n";
    Script("main.ses", text);
    Lex lex("main.ses");
    const std::vector<Placed> tokens = Included(lex);
    EXPECT_EQ(lex.GetNbIncludes(), Lex::kMaxIncludes);
    // Ten includes give one "x" each, and the eleventh directive stays as two tokens, "use" and
    // the quoted name: 10 + 2 = 12.
    ASSERT_EQ(tokens.size(), 12u);
    EXPECT_EQ(tokens[9], (Placed{"x", "un.ses", 1}));
    // The eleventh is left as text, on its own line of the file.
    EXPECT_EQ(tokens[10], (Placed{"use", "main.ses", 11}));
    EXPECT_EQ(tokens[11], (Placed{"un.ses", "main.ses", 11}));
}

} // namespace
