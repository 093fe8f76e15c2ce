/*
 * Lays out and draws text through the text manager on a 16-bit surface in memory and checks the
 * line rectangles, the source pointers and, in places, the pixels. The fixture selects a font and
 * sets a page; a test then changes format, page or flags, sets its text and calls Draw, which
 * returns the rectangles and stores where each line starts in the text. Expected sizes are
 * measured with the same device context and font, so they hold for whatever font is selected. Two
 * tests work without the fixture, on the tab ruler and on version and error messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/system_memory_surface.h"
#include "media/text/surface_dc.h"
#include "media/text/text_manager.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_font.h"
#include "platform/host/gdi_text.h"
#include "platform/host/message_box.h"

namespace {

using Vezaziz::CPixelFormat;

// Settings made on the manager stay until changed, so within one test a later Draw still has the
// format and flags of the earlier ones. Each test gets a fresh fixture.
class TextManagerTest : public ::testing::Test {
protected:
    TextManagerTest() : surface(400, 300, CPixelFormat(CPixelFormat::r5g5b5)), dc(surface)
    {
        manager.Initialize(VORNTD_VERSION);
        manager.Font().Height() = 20;
        manager.Font().Width() = 0;
        // Height and width must be set before Create, which builds the font from them; Use then
        // selects it into the context that the measuring helpers read.
        handle = manager.Font().Create();
        manager.Font().Use(dc.Get(), handle);
        // The default page is 200 wide and 280 high, the numbers the alignment tests count with.
        Page(10, 10, 210, 290);
    }
    ~TextManagerTest() override { DeleteObject(handle); }

    void Page(int left, int top, int right, int bottom)
    {
        manager.Page().area = RECT{left, top, right, bottom};
    }
    void SetText(const std::string& t)
    {
        // The manager is given a bare pointer, so the characters are kept in the fixture. Another
        // SetText may move them, which ends the use of earlier source pointers. It also resets
        // textlen, so a shorter length must be set after it.
        text = t;
        manager.Text().text = text.c_str();
        manager.Text().textlen = static_cast<int>(text.size());
    }
    // Lays out and draws; the rectangles of the lines drawn.
    std::vector<RECT> Draw(bool expectOk = true)
    {
        // The layout information is local to this call, so rectangles and line starts are copied
        // out before it goes away.
        VTDFormatInfos infos;
        EXPECT_EQ(manager.DrawTextA(dc.Get(), &infos), expectOk) << manager.GetLastErrorString();
        std::vector<RECT> rects(infos.GetLineNumber());
        for (unsigned i = 0; i < rects.size(); ++i)
            infos.GetRect(i, &rects[i]);
        // Each Draw replaces these pointers; a test comparing two layouts has to copy them in
        // between.
        sources.assign(rects.size(), nullptr);
        for (unsigned i = 0; i < rects.size(); ++i)
            infos.GetSrcPointer(i, &sources[i]);
        return rects;
    }
    int Width(const std::string& s)
    {
        // This uses the font now selected in the context, so it agrees with a drawn line only
        // while that font stays selected.
        SIZE size{};
        GetTextExtentPoint32A(dc.Get(), s.c_str(), static_cast<int>(s.size()), &size);
        return size.cx;
    }
    int FontHeight()
    {
        // The real line height comes from the font's metrics and need not be the 20 that was asked
        // for.
        TEXTMETRICA m{};
        GetTextMetricsA(dc.Get(), &m);
        return m.tmHeight;
    }

    // The order of declaration matters: the context is built on the surface, so the surface must
    // be constructed first and destroyed last.
    Vezaziz::CSystemMemorySurface surface;
    CSurfaceDC dc;
    CTextManager manager;
    HFONT handle;
    std::string text;
    std::vector<const char*> sources;
};

// One paragraph with single blanks and no line break inside; the tests that join lines again or
// look for the second paragraph rely on that.
const std::string kParagraph =
    "The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly and a "
    "sphinx of black quartz judges my vow over the hills and far away.";

} // namespace

TEST(VTDRuler, NearestTab)
{
    const int stops[] = {100, 200};
    VTDRuler ruler;
    // Without a stop ahead, the next tab is 40 past the position: 50 gives 90, and 250, beyond the
    // last stop, gives 290.
    EXPECT_EQ(ruler.GetNearestTab(50), 90);
    ruler.tabnumber = 2;
    ruler.tabpositions = stops;
    EXPECT_EQ(ruler.GetNearestTab(50), 100);
    EXPECT_EQ(ruler.GetNearestTab(150), 200);
    EXPECT_EQ(ruler.GetNearestTab(250), 290);
    // A stop must lie strictly after the position; standing on 100 leads to 200, otherwise a tab
    // there would not move.
    EXPECT_EQ(ruler.GetNearestTab(100), 200);
}

TEST(CTextManagerSetup, VersionAndErrors)
{
    // The history outlives a single test, so it is emptied to make the count of one below mean
    // this call alone.
    host::ClearMessageBoxHistory();
    CTextManager manager;
    // A version mismatch only warns: Initialize still succeeds.
    EXPECT_TRUE(manager.Initialize(20099));
    const auto boxes = host::MessageBoxHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "WARNING...");
    EXPECT_EQ(boxes[0].text,
              "VORNTD.H reports to be at version 20099\nand LIBRARY indicates version 20100.\nCheck out for updated "
              "library\nat technical direction offices.\n");
    EXPECT_STREQ(manager.GetVersion(), "Vorn Text Library Version 2.01.00");
    EXPECT_STREQ(manager.GetErrorString(-7425, 0), "VornText Manager Error -7425\tNo text is defined to be displayed.");
    EXPECT_STREQ(manager.GetErrorString(-7450, 0),
                 "VornText Manager Error -7450\tProblem with line size computaing. Contact DT.");
    // A number without an entry still gives a message, and short numbers are padded to four
    // characters, hence the extra blanks before the 3.
    EXPECT_STREQ(manager.GetErrorString(3, 0), "VornText Manager Error    3\tUndefined error.");
}

TEST_F(TextManagerTest, EmptyTextFailsAndLeavesTheContext)
{
    // Background mode, colour and mapping mode get recognisable values first, so a failed draw
    // that altered any of them would show.
    SetBkMode(dc.Get(), OPAQUE);
    SetTextColor(dc.Get(), RGB(1, 2, 3));
    SetMapMode(dc.Get(), 4);
    SetText("");
    EXPECT_TRUE(Draw(false).empty());
    EXPECT_EQ(manager.GetLastError(), VTD_ERR_NOTEXT);
    EXPECT_EQ(GetBkMode(dc.Get()), OPAQUE);
    EXPECT_EQ(GetTextColor(dc.Get()), RGB(1, 2, 3));
    EXPECT_EQ(GetMapMode(dc.Get()), 4);
    // A null text counts as failure even with a length of 5, and the call must also accept a null
    // layout pointer.
    manager.Text().text = nullptr;
    manager.Text().textlen = 5;
    EXPECT_FALSE(manager.DrawTextA(dc.Get(), nullptr));
}

TEST_F(TextManagerTest, ParagraphsAndTheEmptyLastLine)
{
    SetText("one\ntwo");
    std::vector<RECT> r = Draw();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].left, 10);
    EXPECT_EQ(r[0].top, 10);
    EXPECT_EQ(r[1].top, 10 + FontHeight());
    EXPECT_EQ(r[0].right - r[0].left, Width("one"));
    // The second line starts at offset 4, after the three letters and the line break, which
    // belongs to neither line.
    EXPECT_EQ(sources[1], text.c_str() + 4);

    // A line break at the very end opens one more line, empty in width but as high as the font.
    SetText("one\n");
    r = Draw();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].bottom - r[1].top, FontHeight());
    EXPECT_EQ(r[1].right, r[1].left);
    // The length bounds the text even without a terminator inside it.
    SetText("one\ntwo");
    // Three characters stop just before the line break, so no empty second line appears.
    manager.Text().textlen = 3;
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(TextManagerTest, LinesBreakAtBlanksWithinTheLimit)
{
    SetText(kParagraph);
    const std::vector<RECT> r = Draw();
    ASSERT_GT(r.size(), 3u);
    std::string rebuilt;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_LE(r[i].right, 210) << i;
        // A line's characters run up to the start of the next one, or to the end of the text for
        // the last line.
        const char* end = i + 1 < r.size() ? sources[i + 1] : text.c_str() + text.size();
        std::string line(sources[i], end);
        // The source range includes the blank at which the line broke, but the rectangle does not,
        // so it is removed before measuring.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        // A negative abcC means the last glyph reaches beyond its advance width. The rectangle is
        // widened by that amount: an abcC of -2 adds 2.
        int overhang = 0;
        ABC abc{};
        if (!line.empty() && GetCharABCWidthsA(dc.Get(), static_cast<unsigned char>(line.back()),
                                               static_cast<unsigned char>(line.back()), &abc) &&
            abc.abcC < 0)
            overhang = -abc.abcC;
        EXPECT_EQ(r[i].right - r[i].left, Width(line) + overhang) << line;
        rebuilt += line + (i + 1 < r.size() ? " " : "");
    }
    // Joined again with one blank between lines, the text must be complete, so no character was
    // lost or doubled at a break.
    EXPECT_EQ(rebuilt, kParagraph);
}

TEST_F(TextManagerTest, JustifiedLinesFillTheWidth)
{
    manager.Format().hformat = VTD_hjustify;
    Page(10, 0, 390, 300);
    manager.Page().margins = {5, 7, 3, 0};
    SetText(kParagraph + "\n" + kParagraph);
    const std::vector<RECT> r = Draw();
    ASSERT_GT(r.size(), 4u);
    ASSERT_LT(r.back().bottom, 300);
    // Margins of 5 on the left and 7 on the right leave 383 - 15 = 368 for a justified line.
    const int available = (390 - 7) - (10 + 5);
    int lastOfFirst = -1;
    // The paragraph's line break sits at offset kParagraph.size(), so the first line starting
    // beyond it opens the second paragraph, and the line before it closes the first.
    for (std::size_t i = 0; i + 1 < r.size(); ++i)
        if (sources[i + 1] > text.c_str() + kParagraph.size()) {
            lastOfFirst = static_cast<int>(i);
            break;
        }
    ASSERT_GT(lastOfFirst, 0);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].left, 15);
        // The closing line of each paragraph keeps its natural width; all others must be stretched
        // to the full 368.
        const bool last = static_cast<int>(i) == lastOfFirst || i + 1 == r.size();
        if (last)
            EXPECT_LT(r[i].right - r[i].left, available) << i << " " << std::string(sources[i]);
        else
            EXPECT_EQ(r[i].right - r[i].left, available) << i;
    }
    // The drawn pixels of a justified line reach its right end.
    int rightmost = 0;
    // Rows are read as 400 pixels without padding, and any value other than 0 counts as drawn.
    const auto* pixels = static_cast<const std::uint16_t*>(surface.Pointer());
    for (int y = r[0].top; y < r[0].bottom; ++y)
        for (int x = 0; x < 400; ++x)
            if (pixels[y * 400 + x] != 0)
                rightmost = std::max(rightmost, x);
    // A glyph may leave some space at its right or reach slightly over, so there is a tolerance:
    // with a right edge of 383, the last drawn column may be 379 to 384.
    EXPECT_GE(rightmost, r[0].right - 4);
    EXPECT_LT(rightmost, r[0].right + 2);
}

TEST_F(TextManagerTest, HorizontalAndVerticalAlignment)
{
    SetText("ab");
    const int w = Width("ab");
    const int h = FontHeight();
    manager.Format().hformat = VTD_right;
    EXPECT_EQ(Draw()[0].left, 210 - w);
    manager.Format().hformat = VTD_hcenter;
    // Half of the free space goes to the left: a width of 30 gives 10 + 170 / 2 = 95.
    EXPECT_EQ(Draw()[0].left, 10 + (200 - w) / 2);
    manager.Format().vformat = VTD_bottom;
    EXPECT_EQ(Draw()[0].top, 290 - h);
    manager.Format().vformat = VTD_vcenter;
    EXPECT_EQ(Draw()[0].top, 10 + (280 - h) / 2);
    // A single line with vertical justification stays at the top.
    manager.Format().vformat = VTD_vjustify;
    // One line has no gap below it that could be stretched.
    EXPECT_EQ(Draw()[0].top, 10);
    // Several lines spread over the page, the last ending at its bottom.
    SetText("a\nb\nc\nd");
    const std::vector<RECT> r = Draw();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].top, 10);
    EXPECT_EQ(r[3].bottom, 290);
}

TEST_F(TextManagerTest, LineHeightPercent)
{
    manager.Format().lhpercent = 150;
    SetText("a\nb\nc");
    const std::vector<RECT> r = Draw();
    const int h = FontHeight();
    // Multiplying before dividing keeps the fraction until the end: a height of 21 gives 3150 /
    // 100 = 31.
    EXPECT_EQ(r[1].top - r[0].top, h * 150 / 100);
    EXPECT_EQ(r[2].top - r[1].top, h * 150 / 100);
}

TEST_F(TextManagerTest, WordsLongerThanTheLine)
{
    // Only 50 wide, less than the long word needs.
    Page(10, 10, 60, 290);
    const std::string word = "Antidisestablishmentarianism";
    SetText(word + " ok");
    std::vector<RECT> r = Draw();
    ASSERT_EQ(r.size(), 2u);
    // By default a word is not cut, so it stays whole on its line; the blank after it is skipped
    // and "ok" opens the next.
    EXPECT_GT(r[0].right, 60);  // runs past the margin
    EXPECT_EQ(std::string(sources[1]), "ok");

    manager.CutWordTooLong() = true;
    r = Draw();
    ASSERT_GT(r.size(), 2u);
    std::string rebuilt;
    // The last line is left out because it has no following start to end at; the word itself must
    // be complete before it.
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        EXPECT_LE(r[i].right, 60) << i;
        rebuilt += std::string(sources[i], sources[i + 1]);
    }
    EXPECT_EQ(rebuilt.substr(0, word.size()), word);
    // A character wider than the whole line still gets a line; the break
    // after the last one leaves the paragraph's empty end line.
    Page(10, 10, 12, 290);
    SetText("WW");
    EXPECT_EQ(Draw().size(), 3u);
}

TEST_F(TextManagerTest, LinesPastTheBottom)
{
    const int h = FontHeight();
    // Room for one and a half lines. With a height of 20 the page ends at 40 and the lines start
    // at 10, 30 and 50, so the third lies outside.
    Page(10, 10, 210, 10 + h + h / 2);
    SetText("one\ntwo\nthree");
    EXPECT_EQ(Draw().size(), 2u);  // the second starts inside the page
    manager.CutLineTooHigh() = true;
    // The second line would end at 50, past the bottom at 40, and is dropped whole.
    EXPECT_EQ(Draw().size(), 1u);
    // Switched off again so that the next count depends on clipping alone.
    manager.CutLineTooHigh() = false;
    manager.ClipOutOfPage() = true;
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(TextManagerTest, TabsMoveToTheRuler)
{
    const int stops[] = {100, 150};
    manager.Page().ruler.tabnumber = 2;
    manager.Page().ruler.tabpositions = stops;
    manager.DisplayOn() = false;
    SetText("a\tb\tc");
    const std::vector<RECT> r = Draw();
    ASSERT_EQ(r.size(), 1u);
    // The line starts at 10 and "c" at 150, so stops count from the same zero as the page
    // rectangle, not from its left edge.
    EXPECT_EQ(r[0].right - r[0].left, 150 - 10 + Width("c"));
    // With display off the layout is computed but nothing may be drawn; no pixel has all fifteen
    // colour bits set.
    EXPECT_EQ(std::count(static_cast<const std::uint16_t*>(surface.Pointer()),
                         static_cast<const std::uint16_t*>(surface.Pointer()) + 400 * 300, 0x7FFF),
              0);
}

// Blanks at a paragraph's end that pass the limit break the line before
// them; what is left is the paragraph's end, which makes an empty last line
// of the font's height. The broken line is then not the paragraph's last:
// justified, it fills the width.
TEST_F(TextManagerTest, ABreakBeforeTheParagraphEndLeavesAnEmptyLine)
{
    // The page is two pixels wider than the words, so the run of blanks after them passes the
    // limit.
    const int w = Width("aaa bbb");
    Page(10, 10, 10 + w + 2, 290);
    manager.Format().hformat = VTD_hjustify;
    SetText("aaa bbb        \nccc");
    const std::vector<RECT> r = Draw();
    ASSERT_EQ(r.size(), 3u);
    // Filling w + 2 instead of w shows that the first line was justified, which a paragraph's
    // closing line would not be.
    EXPECT_EQ(r[0].right - r[0].left, w + 2);
    EXPECT_EQ(r[1].left, 10);
    EXPECT_EQ(r[1].right, 10);
    EXPECT_EQ(r[1].top, r[0].bottom);
    EXPECT_EQ(r[1].bottom - r[1].top, FontHeight());
    EXPECT_EQ(std::string(sources[2]), "ccc");
}

// A portion after a tab that overflows moves whole to the next line: no
// character is lost, none is taken twice, and the layout ends.
TEST_F(TextManagerTest, AnOverflowAfterATabMovesThePortionWhole)
{
    // Only the layout matters here; cutting of long words is left off, so the word after the tab
    // must stay in one piece.
    manager.DisplayOn() = false;
    Page(10, 10, 110, 290);
    struct Case {
        const char* text;
        const char* second;  // the next line's start
    } cases[] = {
        {"\tAntidisestablishment", "Antidisestablishment"},
        {"ab\tAntidisestablishment", "Antidisestablishment"},
        {"ab \tAntidisestablishment", "Antidisestablishment"},
        {"ab  \t\tAntidisestablishment", "Antidisestablishment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetText(c.text);
        const std::vector<RECT> r = Draw();
        // The first line keeps what stands before the word, even if that is a lone tab.
        ASSERT_EQ(r.size(), 2u);
        EXPECT_STREQ(sources[1], c.second);
    }
}

TEST_F(TextManagerTest, CachedMeasuresGiveTheSameLayout)
{
    for (const auto hformat : {VTD_left, VTD_hjustify}) {
        manager.Format().hformat = hformat;
        std::string long_text;
        // The mix covers plain breaks, a long word, a tab and paragraph ends, the last after every
        // second round.
        for (int i = 0; i < 6; ++i)
            long_text += kParagraph + (i % 2 ? "\n" : " ") + "Supercalifragilisticexpialidocious\t" + kParagraph;
        SetText(long_text);
        manager.MeasureCache() = true;
        const std::vector<RECT> cached = Draw();
        // The text buffer is the same for both draws, so these copied pointers can be compared
        // directly with the new ones.
        const std::vector<const char*> cachedSources = sources;
        manager.MeasureCache() = false;
        const std::vector<RECT> direct = Draw();
        // The counts must agree before the loop uses one index for both layouts.
        ASSERT_EQ(cached.size(), direct.size());
        for (std::size_t i = 0; i < cached.size(); ++i) {
            EXPECT_EQ(cached[i].left, direct[i].left);
            EXPECT_EQ(cached[i].right, direct[i].right);
            EXPECT_EQ(cached[i].top, direct[i].top);
            EXPECT_EQ(cachedSources[i], sources[i]);
        }
    }
}

TEST_F(TextManagerTest, CharacterSetsChooseTheBreaker)
{
    // The character set decides only under the automatic setting; a breaker chosen explicitly
    // wins, as the last row shows with Latin on a Japanese set.
    struct Case {
        DWORD charset;
        VTDSpecificLineBreaker specific;
        bool japanese;
    } cases[] = {
        {SHIFTJIS_CHARSET, VTD_AutomaticLB, true},
        {DEFAULT_CHARSET, VTD_AutomaticLB, false},
        {DEFAULT_CHARSET, VTD_JapaneseLB, true},
        {SHIFTJIS_CHARSET, VTD_LatinLB, false},
    };
    for (const Case& c : cases) {
        VTDFont font;
        font.CharSet() = c.charset;
        font.SpecificLineBreaker() = c.specific;
        HFONT h = font.Create();
        font.Use(dc.Get(), h);
        EXPECT_EQ(dynamic_cast<VTDJapaneseLineBreaker*>(font.LineBreaker()) != nullptr, c.japanese);
        // GDI does not delete a font that is still selected in a context, so the fixture's font is
        // put back first.
        SelectObject(dc.Get(), handle);
        DeleteObject(h);
    }
    // Japanese text breaks between characters, never before a full stop.
    VTDFont& font = manager.Font();
    font.CharSet() = SHIFTJIS_CHARSET;
    HFONT japanese = font.Create();
    font.Use(dc.Get(), japanese);
    EXPECT_EQ(font.GraphicSet(), SHIFTJIS_CHARSET);
    std::string line;
    // Forty characters of two bytes each, every seventh a full stop, so the line is likely to
    // overflow near one.
    for (int i = 0; i < 40; ++i)
        line += (i % 7 == 6) ? "\x81\x42" : "\x82\xA0";
    SetText(line);
    const std::vector<RECT> r = Draw();
    ASSERT_GT(r.size(), 1u);
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::size_t offset = static_cast<std::size_t>(sources[i] - text.c_str());
        // All characters take two bytes, so an odd offset would mean a line starting in the middle
        // of one.
        EXPECT_EQ(offset % 2, 0u);
        EXPECT_NE(line.substr(offset, 2), "\x81\x42");
    }
    SelectObject(dc.Get(), handle);
    DeleteObject(japanese);
}
