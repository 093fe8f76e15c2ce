/*
 * Checks how CParser finds values by section and key in script text. Most tests hand a text to
 * ParserOver and ask ReadValue, with a table of small texts for the lookup rules and separate
 * tests for errors, cut tokens, section positions and truncated input. Tests that count message
 * boxes clear the shared history first. The last test reads through the data root and the global
 * archive bfDivers, and has to close and reset both.
 */
#include "game/common/parser.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "game/common/archives.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"
#include "platform/host/message_box.h"
#include "tests/support/fixtures.h"

namespace {

// A reader over text, with exactly the text's bytes and no NUL behind them.
std::unique_ptr<CParser> ParserOver(const std::string& text, bool returnSpaces)
{
    auto parser = std::make_unique<CParser>(returnSpaces);
    // The block is exactly as long as the text, so a parser that searched for a terminator would
    // read outside the allocation, which a memory checker can report.
    std::unique_ptr<char[]> bytes(new char[text.size()]);
    std::memcpy(bytes.get(), text.data(), text.size());
    // The parser takes over the bytes, and the length passed here is its one sign of where the
    // text ends.
    parser->SetBuffer(std::move(bytes), text.size());
    return parser;
}

// One row of the table. The text becomes a std::string through its terminating zero, so a row
// cannot contain a zero byte.
struct Lookup {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* text;
    bool returnSpaces;
    const char* section;
    const char* key;
    const char* expected;  // "<default>" when the default comes back
};

class ParserLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(ParserLookup, FindsTheValueOrTheDefault)
{
    const Lookup& c = GetParam();
    host::ClearMessageBoxHistory();
    auto reader = ParserOver(c.text, c.returnSpaces);
    char out[CParser::kTokenSize];
    // The key comes before the section here, the reverse of their order in a row. A null result
    // must stop the test, because `out` would then be read without having been filled.
    ASSERT_NE(reader->ReadValue(c.key, c.section, out, "<default>"), nullptr);
    EXPECT_STREQ(out, c.expected);
    // A missing key or section is silent as long as the caller gives a default.
    EXPECT_TRUE(host::MessageBoxHistory().empty());
}

// Several rows work as pairs. "a b\tc" loses its blanks unless spaces are returned, but "1 2",
// which starts with a digit, keeps them in both modes. A value on the last line counts only if a
// line end follows: "k = v" gives the default, "k = v\n" gives "v". The search stays inside the
// section, so y of [B] is not found under [A], and the first of two equal keys or sections wins.
INSTANTIATE_TEST_SUITE_P(
    Table, ParserLookup,
    ::testing::Values(
        Lookup{"CaseOfSectionAndKey", "[CONFIG]\r\nxSize = 800\r\n", false, "config", "XSIZE", "800"},
        Lookup{"LetterValueLosesBlanks", "[S]\nk = a b\tc\n", false, "S", "k", "abc"},
        Lookup{"LetterValueKeepsBlanks", "[S]\nk = a b c\n", true, "S", "k", "a b c"},
        Lookup{"NumberKeepsBlanks", "[S]\nk = 1 2\n", false, "S", "k", "1 2"},
        Lookup{"NumberKeepsBlanksWithSpaces", "[S]\nk = 1 2\n", true, "S", "k", "1 2"},
        Lookup{"QuoteIsOneCharacter", "[S]\nk = \"abc\"\n", true, "S", "k", "\""},
        Lookup{"BackslashIsOneCharacter", "[S]\nk = \\abc\n", true, "S", "k", "\\"},
        Lookup{"TrailingBlanksGo", "[S]\nk = Intro  \t\r\n", true, "S", "k", "Intro"},
        Lookup{"KeyOfALaterSection", "[A]\nx = 1\n[B]\ny = 2\n", false, "A", "y", "<default>"},
        Lookup{"KeyOfTheSecondSection", "[A]\nx = 1\n[B]\ny = 2\n", false, "b", "Y", "2"},
        Lookup{"Comments", "; head\n/ also\n[S]\n;k = 0\n  / k = 1\nk = 2\n", false, "S", "k", "2"},
        Lookup{"SlashEndsAKey", "[S]\na/b = 1\nz = 3\n", false, "S", "a/b", "<default>"},
        Lookup{"LastLineWithoutLineEnd", "[S]\nk = v", false, "S", "k", "<default>"},
        Lookup{"LastLineWithLineEnd", "[S]\nk = v\n", false, "S", "k", "v"},
        Lookup{"TwoSectionsOfOneName", "[S]\nk = first\n[S]\nk = second\n", false, "S", "k", "first"},
        Lookup{"KeyWrittenTwice", "[S]\nk = first\nk = second\n", false, "S", "k", "first"},
        Lookup{"MissingSection", "[S]\nk = v\n", false, "T", "k", "<default>"},
        Lookup{"CommentEndsTheText", "[S]\nk = v\n; end", false, "S", "k", "v"},
        Lookup{"NameWithDashAndDigits", "[Cinemat_1]\nCine0 = intro_1-b\n", false, "CINEMAT_1", "cine0",
               "intro_1-b"},
        Lookup{"EmptySection", "[S]\n[T]\nk = v\n", false, "S", "k", "<default>"}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

TEST(Parser, MissingKeyWithoutDefaultShowsAnErrorAndGivesNull)
{
    host::ClearMessageBoxHistory();
    auto parser = ParserOver("[S]\nk = v\n", false);
    char out[CParser::kTokenSize] = "untouched";
    // Without a default the answer is null and not `out`, so callers that leave the default away
    // must check the result.
    EXPECT_EQ(parser->ReadValue("other", "S", out), nullptr);
    const auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Erreur !!!");
    // The message ends with section and key. The literal is split after \xe9 because the "e" or
    // "f" behind it would be taken as a further hex digit.
    EXPECT_EQ(boxes[0].text,
              "Lecture de fichier script ==> Entr\xe9" "e introuvable, et pas de valeur par d\xe9" "faut :  S, other");
    // The same text again is not shown twice.
    EXPECT_EQ(parser->ReadValue("other", "S", out), nullptr);
    EXPECT_EQ(host::MessageBoxHistory().size(), 1u);
}

TEST(Parser, MissingEqualsIsASyntaxError)
{
    host::ClearMessageBoxHistory();
    auto parser = ParserOver("[S]\nk v\nz = 1\n", false);
    char out[CParser::kTokenSize];
    // Unlike a missing key, a key without its equals sign shows a box even though a default is
    // given and returned.
    EXPECT_EQ(parser->ReadValue("k", "S", out, "d"), out);
    EXPECT_STREQ(out, "d");
    const auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Lecture de fichier script ==> Erreur de syntaxe :\n= manquant  S, k");
}

TEST(Parser, LongTokensAreCutNeverOverrun)
{
    // Both tokens are longer than kTokenSize, so the value comes back as its first kTokenSize - 1
    // characters, with room for the zero.
    const std::string longValue(200, 'a');
    const std::string longKey(200, 'k');
    auto parser = ParserOver("[S]\nk = " + longValue + "\n" + longKey + " = 7\nz = 1\n", false);
    char out[CParser::kTokenSize];
    ASSERT_NE(parser->ReadValue("k", "S", out, "d"), nullptr);
    EXPECT_EQ(std::string(out), std::string(CParser::kTokenSize - 1, 'a'));
    // The long key reads as its first 127 characters.
    ASSERT_NE(parser->ReadValue(std::string(CParser::kTokenSize - 1, 'k').c_str(), "S", out, "d"), nullptr);
    EXPECT_STREQ(out, "7");
    // Finding z proves that the rest of the long key was skipped and not read as tokens of its
    // own.
    ASSERT_NE(parser->ReadValue("z", "S", out, "d"), nullptr);
    EXPECT_STREQ(out, "1");
}

TEST(Parser, ValuesAndDefaultsAreCutToTheCallersBuffer)
{
    auto parser = ParserOver("[S]\nk = abcdefgh\n", false);
    // The calls pass no size, so it comes from the array type: four bytes hold three characters
    // and the zero. "abcdefgh" becomes "abc", and the default is cut the same way to "lon".
    char small[4];
    EXPECT_STREQ(parser->ReadValue("k", "S", small, "d"), "abc");
    EXPECT_STREQ(parser->ReadValue("none", "S", small, "longdefault"), "lon");
    // A null buffer gives null even though the key exists and a default is there. The size has to
    // be passed because a null pointer carries none.
    EXPECT_EQ(parser->ReadValue("k", "S", nullptr, "d", 4), nullptr);
}

TEST(Parser, AnEmptyReaderAnswersWithDefaults)
{
    host::ClearMessageBoxHistory();
    // No buffer was ever set, so searching must end without a section or a token instead of
    // touching a null pointer.
    CParser parser;
    EXPECT_EQ(parser.GetBuffer(), nullptr);
    EXPECT_FALSE(parser.ReachSection("S"));
    char out[CParser::kTokenSize];
    EXPECT_STREQ(parser.ReadValue("k", "S", out, "d"), "d");
    EXPECT_EQ(parser.__ReadValue("k", "S", out), nullptr);
    EXPECT_FALSE(parser.Next_Token(false));
}

TEST(Parser, IndexesEverySectionWithItsPosition)
{
    // The blank in "[Beta ]" is not part of the name, and "[Gamma]" counts as a section although
    // the text stops right behind its bracket.
    const std::string text = "[Alpha]\na = 1\n[Beta ]\nb = 2\n[Gamma]";
    auto parser = ParserOver(text, false);
    ASSERT_EQ(parser->Sections().size(), 3u);
    EXPECT_EQ(parser->Sections()[0].name, "Alpha");
    EXPECT_EQ(parser->Sections()[1].name, "Beta");
    // The position is the index just past the closing bracket, 7 for "[Alpha]".
    EXPECT_EQ(parser->Sections()[0].position, static_cast<int>(text.find(']') + 1));
    // Reaching a section ignores case and already reads one token, so the current token is the
    // section's first key.
    EXPECT_TRUE(parser->ReachSection("beta"));
    EXPECT_STREQ(parser->CurrentToken(), "b");
}

TEST(Parser, ATextCutShortIsReadOnlyToItsLength)
{
    // The bytes after the given length would make the value complete.
    const std::string text = "[S]\nk = v\nz = 1\n";
    // Keeps 13 of the 16 bytes, ending in "z =". The complete line for k still reads, while z has
    // its equals sign but no value and falls back to the default.
    auto parser = ParserOver(text.substr(0, text.find("z = 1") + 3), false);
    char out[CParser::kTokenSize];
    EXPECT_STREQ(parser->ReadValue("k", "S", out, "d"), "v");
    EXPECT_STREQ(parser->ReadValue("z", "S", out, "d"), "d");
}

TEST(Parser, ReadsAFileOfTheGeneralArchiveAndALooseOneFirst)
{
    test::TempDir data;
    std::filesystem::create_directories(data / "BigFile");
    // EngParam.txt is in the archive and also loose, with different values, so the value read
    // tells which source was used. Other.txt exists in the archive alone.
    ASSERT_TRUE(bigfile::WriteArchiveFile(
        data / "BigFile" / "Divers.bf",
        {bigfile::WriterEntry::Folder(
            "Scripts", {bigfile::WriterEntry::File("EngParam.txt", std::string("[S]\r\nk = archive\r\n")),
                        bigfile::WriterEntry::File("Other.txt", std::string("[S]\r\nk = other\r\n"))})}));
    std::filesystem::create_directories(data / "scripts");
    // Folder and file name differ in case from the name asked for below, which also uses a
    // backslash, so the lookup must cope with both on any file system.
    test::WriteFile(data / "scripts" / "engparam.TXT", std::string("[S]\r\nk = loose\r\n"));
    host::SetDataRoot(data.path());
    // Comes after the data root is set, because the archive is named without its folder.
    OpenBigFile(bfDivers, "Divers.bf");

    char out[CParser::kTokenSize];
    CParser loose("Scripts\\EngParam.txt", true);
    EXPECT_STREQ(loose.ReadValue("k", "S", out, "d"), "loose");
    CParser archived("Scripts\\Other.txt", true);
    EXPECT_STREQ(archived.ReadValue("k", "S", out, "d"), "other");
    // A file found in neither place leaves the parser without a buffer, the same state as one that
    // was never given a text.
    CParser missing("Scripts\\Missing.txt", true);
    EXPECT_EQ(missing.GetBuffer(), nullptr);

    // The archive object is global, so it is closed before the temporary folder goes away and
    // before another test could read from it.
    bfDivers.Close();
    host::SetDataRoot({});
}

} // namespace
