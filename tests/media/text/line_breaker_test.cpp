/*
 * Runs each language's line breaker over small tables of texts and checks where it breaks the line
 * and how many blanks it reports. The rows of a table go through one template helper, which builds
 * a font and a breaker, steps past the overflowing character and compares three results. Texts are
 * bytes in the breaker's own code page, so a character takes one or two positions. The last test
 * calls the set lookup directly, without a breaker object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "media/text/line_breaker.h"
#include "media/text/vtd_font.h"
#include "platform/host/code_page.h"

namespace {

// Indices count bytes, not characters: overflowing 4 after two double-byte characters is the third
// one. In "aaa  ccc" the break is at 3 and skip is 2, so the next line starts at 5.
struct Case {
    const char* name;
    std::string text;
    int overflowing;  // index of the character that overflowed
    int result;       // index of the break
    int spaces;
    int skip;
};

template <typename Breaker>
void Check(const Case& c)
{
    VTDFont font;
    Breaker breaker(&font);
    // BreakLine takes pointers to writable characters, so it works on a copy and results are
    // compared as offsets from its start.
    std::string text = c.text;
    char* start = text.data();
    // The position is the character after the overflowing one.
    char* overflow = start + c.overflowing;
    VTDLineBreaker& base = breaker;
    // The step depends on the code page: from index 4 a double-byte character leads to 6, an ASCII
    // full stop to 5.
    char* position = CharNextExA(static_cast<WORD>(base.CodePage()), overflow, 0);
    // Starting at -1 makes an output that BreakLine leaves unwritten fail, even in rows that
    // expect 0.
    int spaces = -1, skip = -1;
    char* result = breaker.BreakLine(start, position, &spaces, &skip);
    EXPECT_EQ(result - start, c.result) << c.name;
    EXPECT_EQ(spaces, c.spaces) << c.name;
    EXPECT_EQ(skip, c.skip) << c.name;
}

} // namespace

TEST(DefaultLineBreaker, Cases)
{
    // In the first row the second letter of "ccc" overflows and the break falls on the blank at 7.
    // A result of 0 means no break was found. A tab right before the next word counts in skip but
    // leaves spaces at 0.
    const Case cases[] = {
        {"third word overflows", "aaa bbb ccc", 9, 7, 1, 1},
        {"two blanks", "aaa  ccc", 6, 3, 2, 2},
        {"tab before the word", "aaa\tccc", 5, 3, 0, 1},
        {"tab then blank", "aa\t cc", 5, 2, 2, 2},
        {"blank then tab", "aa \tcc", 5, 2, 0, 2},
        {"no blank", "abcdef", 4, 0, 0, 0},
        {"first character", "abc", 0, 0, 0, 0},
        {"blank overflows", "aaa bbb", 3, 3, 1, 1},
        {"run reaches the start", "  ab", 3, 1, 2, 2},
    };
    for (const Case& c : cases)
        Check<VTDDefaultLineBreaker>(c);
}

TEST(JapaneseLineBreaker, Cases)
{
    // A full stop or comma may hang past the limit, so the break comes after it (6 or 5). A
    // closing bracket or small kana instead takes the character before it down, giving 2.
    const Case cases[] = {
        {"full stop stays", "\x82\xA0\x82\xA0\x81\x42", 4, 6, 0, 0},
        {"comma stays", "\x82\xA0\x82\xA0,", 4, 5, 0, 0},
        {"closing bracket never starts a line", "\x82\xA0\x82\xA2\x81\x76", 4, 2, 0, 0},
        {"opening bracket never ends a line", "\x82\xA0\x81\x75\x82\xA2", 4, 2, 0, 0},
        {"plain break", "\x82\xA0\x82\xA2\x82\xA4", 4, 4, 0, 0},
        {"small kana", "\x82\xA0\x82\xA2\x82\xC1", 4, 2, 0, 0},
        {"first character overflows", "\x82\xA0\x82\xA2", 0, 0, 0, 0},
        {"only leading before", "\x81\x75\x81\x75\x82\xA0", 4, 0, 0, 0},
        {"half-width katakana byte", "\x82\xA0\xB1\xB2", 3, 3, 0, 0},
    };
    for (const Case& c : cases)
        Check<VTDJapaneseLineBreaker>(c);
}

TEST(ChineseLineBreakers, Cases)
{
    // The ASCII mark hangs at the line's end (5), while the double-byte full stop pulls its
    // preceding character down with it (2).
    const Case simplified[] = {
        {"exclamation stays", "\xC4\xE3\xBA\xC3!", 4, 5, 0, 0},
        {"ideographic full stop follows", "\xC4\xE3\xBA\xC3\xA1\xA3", 4, 2, 0, 0},
        {"opening quote moves down", "\xC4\xE3\xA1\xB0\xBA\xC3", 4, 2, 0, 0},
        {"plain break", "\xC4\xE3\xBA\xC3\xC4\xE3", 4, 4, 0, 0},
    };
    for (const Case& c : simplified)
        Check<VTDChineseSimplifiedLineBreaker>(c);
    const Case traditional[] = {
        {"comma follows", "\xA7\x41\xA6\x6E\xA1\x41", 4, 2, 0, 0},
        {"bracket moves down", "\xA7\x41\xA1\x5D\xA6\x6E", 4, 2, 0, 0},
        {"period stays", "\xA7\x41\xA6\x6E.", 4, 5, 0, 0},
    };
    for (const Case& c : traditional)
        Check<VTDChineseTraditionalLineBreaker>(c);
}

TEST(KoreanLineBreaker, NothingOverflows)
{
    // Here even an ASCII full stop may not hang: the break goes back to 2, where the other
    // breakers give 5.
    const Case cases[] = {
        {"full stop moves back", "\xB0\xA1\xB0\xA1.", 4, 2, 0, 0},
        {"plain break", "\xB0\xA1\xB0\xA1\xB0\xA1", 4, 4, 0, 0},
        {"opening bracket", "\xB0\xA1\xA1\xB4\xB0\xA1", 4, 2, 0, 0},
    };
    for (const Case& c : cases)
        Check<VTDKoreanLineBreaker>(c);
}

TEST(LineBreaker, IsInSetComparesLettersWithoutCase)
{
    // An entry matches as a prefix, so "ABc" finds "ab", but the shorter "a" does not.
    const char* const set[] = {"ab", "\x81\x42"};
    EXPECT_TRUE(VTDLineBreaker::IsInSet("ABc", set, 2));
    EXPECT_TRUE(VTDLineBreaker::IsInSet("\x81\x42x", set, 2));
    EXPECT_FALSE(VTDLineBreaker::IsInSet("a", set, 2));
    EXPECT_FALSE(VTDLineBreaker::IsInSet("\x81\x43", set, 2));
    // The second bytes 0x55 and 0x75 are the letters U and u. Ignoring case byte by byte would
    // take two different double-byte characters for one.
    const char* const mark[] = {"\x81\x55"};
    EXPECT_FALSE(VTDLineBreaker::IsInSet("\x81\x75", mark, 1));
    EXPECT_EQ(sizeof VTDJapaneseLineBreaker::followingShiftJIS / sizeof(char*), 81u);
}
