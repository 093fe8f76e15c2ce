/*
 * Checks how content source text is read and how the game's texts are written. ParseStatements
 * cuts the text into statements whose options are then asked for by name and type, and a mistake
 * ends in a SourceError. The ContentText tests cover the way out: conversion to code page 1252, CR
 * LF line ends, and the dialogue layout that relies on both.
 */
#include <gtest/gtest.h>

#include "tools/contentkit/source.h"
#include "tools/contentkit/text_files.h"

namespace {

using namespace contentkit;

TEST(ContentSource, StatementsKeepWordsOptionsQuotesAndComments)
{
    const auto s = ParseStatements("# a comment\n"
                                   "wall from=1,2 to=3,4 \"two words\" texture=\"my stone\" # why\n"
                                   "\n"
                                   "notes f#4:1 c5:0.5\r\n"
                                   "sky zenith=#102030\n",
                                   "t.txt");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Keyword(), "wall");
    EXPECT_EQ(s[0].Arg(0, "a word"), "two words");
    EXPECT_EQ(s[0].Text("texture"), "my stone");
    EXPECT_DOUBLE_EQ(s[0].Pair("to").y, 4);
    EXPECT_EQ(s[0].Where(), "t.txt:2");
    // A "#" inside a word is a letter: sharps and colours.
    EXPECT_EQ(s[1].Arg(0, "a note"), "f#4:1");
    EXPECT_EQ(s[1].ArgCount(), 2u);
    const Vec3 c = s[2].Colour("zenith", Vec3{});
    EXPECT_EQ(c.x, 0x10);
    EXPECT_EQ(c.z, 0x30);
}

TEST(ContentSource, MistakesNameTheirLine)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"box at=1,2\n", "t.txt:1: at needs three numbers"},
        {"box size=1,x,2\n", "not a list of numbers"},
        {"box a=1 a=2\n", "option a given twice"},
        {"box \"open\n", "a quote is not closed"},
    };
    for (const Case& c : cases) {
        try {
            const auto s = ParseStatements(c.text, "t.txt");
            // Reads whichever option the row has, so that a value which splits well but holds bad
            // numbers is refused here.
            s.at(0).Triple(s.at(0).Has("at") ? "at" : "size");
            ADD_FAILURE() << c.text;
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ContentSource, UnreadOptionsAndExtraWordsAreRefused)
{
    const auto s = ParseStatements("floor from=0,0 to=1,1 textur=sand extra\n", "t.txt");
    s[0].Pair("from");
    s[0].Pair("to");
    // Done refuses while textur is unread; the read below counts as its use, though the result is
    // dropped, so the order of these calls matters.
    EXPECT_THROW(s[0].Done(1), SourceError);
    s[0].Text("textur");
    EXPECT_NO_THROW(s[0].Done(1));
    EXPECT_THROW(s[0].Done(0), SourceError);
}

TEST(ContentText, Utf8BecomesCodePage1252)
{
    // UTF-8 input is spelt in escapes: literals here are built in code page 1252.
    EXPECT_EQ(ToCp1252("G\xC3\xA9n\xC3\xA9rique", "t"), "G\xE9n\xE9rique");
    // Both land between 0x80 and 0x9F, where code page 1252 differs from Latin-1: keeping the low
    // byte of U+20AC would give 0xAC, not 0x80.
    EXPECT_EQ(ToCp1252("\xE2\x82\xAC \xC5\x93", "t"), "\x80 \x9C");  // euro, oe
    EXPECT_THROW(ToCp1252("\xE6\x97\xA5", "t"), std::runtime_error);  // no such byte
    EXPECT_THROW(ToCp1252("\xC3", "t"), std::runtime_error);          // cut short
    EXPECT_THROW(ToCp1252("\xA9", "t"), std::runtime_error);          // not UTF-8
}

TEST(ContentText, EveryLineEndsInCrLf)
{
    // A lone LF gains a CR, an existing CR LF is not doubled, and a missing last line end is
    // added.
    EXPECT_EQ(WithCrLf("a\nb\r\nc"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(WithCrLf(""), "");
}

TEST(ContentText, DialogueFilesHoldHeadersAndLines)
{
    DialogueFile f("t");
    f.Header(1, 1, 1, 2, 7);
    f.Line(3, "itf", "D\xC3\xA9j\xC3\xA0 vu");
    EXPECT_EQ(f.Text(), "[1.1.1.2.7]\r\n[3.itf] D\xE9j\xE0 vu\r\n");
    EXPECT_THROW(f.Line(1, "a.b", "x"), std::runtime_error);  // would read as a header
    EXPECT_THROW(f.Line(1, "a", ""), std::runtime_error);     // would be dropped
    EXPECT_THROW(f.Line(256, "a", "x"), std::runtime_error);
    EXPECT_THROW(f.Header(1, 1, 1, 1, 300), std::runtime_error);
}

} // namespace
