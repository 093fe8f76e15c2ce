/*
 * Checks code pages, font selection, measuring and drawing by running the GDI calls against
 * pictures held in ordinary vectors and reading the pixels back. A Canvas lends its pixels to a
 * device context, a Font owns a font handle, and Width measures with whatever font the context has
 * selected, so a test selects first and measures after. Expected positions mostly come from Width
 * or from a second canvas drawn another way, and not from stored pictures, so they do not depend
 * on the exact shapes of the font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/code_page.h"
#include "platform/host/cp1252.h"
#include "platform/host/data_path.h"
#include "platform/host/font_registry.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_font.h"
#include "platform/host/gdi_text.h"
#include "platform/host/win32_window.h"
#include "tests/support/fixtures.h"

namespace {

// A 16-bit 5-5-5 picture with a device context over it.
struct Canvas {
    int width, height;
    std::vector<std::uint16_t> pixels;
    HDC dc;
    Canvas(int w, int h, std::uint16_t fill = 0) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill)
    {
        host::DCTarget t;
        // The context draws straight into the vector's storage, so pixels must not be resized
        // while dc is in use.
        t.pixels = reinterpret_cast<std::uint8_t*>(pixels.data());
        t.width = w;
        t.height = h;
        t.pitch = w * 2;
        dc = host::CreateMemoryDC(t);
    }
    ~Canvas() { DeleteDC(dc); }
    std::uint16_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // The box of every pixel that differs from the fill, or an empty box.
    RECT Changed(std::uint16_t fill) const
    {
        // Starts inside out, so the first differing pixel sets all four sides: a lone pixel at (3,
        // 4) gives left 3, top 4, right 4, bottom 5. With no difference right stays -1, which
        // callers can test for.
        RECT r{width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) != fill) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r;
    }
};

struct Font {
    HFONT handle;
    // A positive height is that of the cell, a negative one that of the em. Width 0 leaves the
    // characters their natural proportions.
    explicit Font(int height, const char* face = "Arial", int weight = FW_NORMAL, int width = 0)
        : handle(CreateFontA(height, width, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, face))
    {
    }
    ~Font() { DeleteObject(handle); }
};

int Width(HDC dc, const std::string& text)
{
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size));
    return size.cx;
}

} // namespace

TEST(Cp1252, MapsTheWesternPage)
{
    EXPECT_EQ(host::Cp1252ToUnicode('A'), U'A');
    // From 0x80 to 0x9F the page departs from Latin-1, so these need a table. 0x81 has no
    // character there and keeps its own value, and 0xE9 lies above the range and maps to itself.
    EXPECT_EQ(host::Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(host::Cp1252ToUnicode(0x92), U'\u2019');
    EXPECT_EQ(host::Cp1252ToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(host::Cp1252ToUnicode(0x81), U'\u0081');
    EXPECT_EQ(host::Cp1252ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(host::DecodeCharacter(1252, 0x8C), U'\u0152');
}

TEST(CodePages, StepThroughDoubleByteText)
{
    // The literal is split so that the 'b' is not read as a further hex digit of the escape. Under
    // page 932 the characters start at 0, 1, 3 and 4, with the terminating zero at 6.
    const char text[] = "a\x81\x42" "b\x82\xA0";
    EXPECT_EQ(CharNextExA(932, text, 0), text + 1);
    EXPECT_EQ(CharNextExA(932, text + 1, 0), text + 3);
    // Page 1252 has no lead bytes, so the same position advances by one byte.
    EXPECT_EQ(CharNextExA(1252, text + 1, 0), text + 2);
    EXPECT_EQ(CharPrevExA(932, text, text + 6, 0), text + 4);
    EXPECT_EQ(CharPrevExA(932, text, text + 4, 0), text + 3);
    // The byte before is 0x42, which alone would be 'B'. It is the second half of the character at
    // 1, so stepping back has to take the bytes before it into account.
    EXPECT_EQ(CharPrevExA(932, text, text + 3, 0), text + 1);
    EXPECT_EQ(CharPrevExA(932, text, text, 0), text);
    // A lead byte before the terminating zero is one character.
    const char cut[] = "\x81";
    EXPECT_EQ(CharNextExA(932, cut, 0), cut + 1);
    EXPECT_TRUE(IsDBCSLeadByteEx(936, 0xA1));
    // In 932 the byte 0xA1 is a whole half-width character, while in 936 it opens a pair.
    EXPECT_FALSE(IsDBCSLeadByteEx(932, 0xA1));
    EXPECT_EQ(host::DecodeCharacter(932, 0x8142), U'\u3002');
    EXPECT_EQ(host::DecodeCharacter(936, 0xA1A3), U'\u3002');
    EXPECT_EQ(host::DecodeCharacter(950, 0xA143), U'\u3002');
    EXPECT_EQ(host::DecodeCharacter(949, 0xA1A2), U'\u3001');
    EXPECT_EQ(host::CodePageOfCharset(SHIFTJIS_CHARSET), 932u);
    EXPECT_EQ(host::CodePageOfCharset(DEFAULT_CHARSET), 1252u);
}

TEST(GdiFont, HeightsAsGdiTakesThem)
{
    Canvas canvas(8, 8);
    for (int height : {12, 20, 33}) {
        Font cell(height);
        Font em(-height);
        ASSERT_NE(cell.handle, nullptr);
        TEXTMETRICA m{};
        SelectObject(canvas.dc, cell.handle);
        ASSERT_TRUE(GetTextMetricsA(canvas.dc, &m));
        EXPECT_NEAR(m.tmHeight, height, 1);
        EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent);
        EXPECT_EQ(m.tmBreakChar, ' ');
        EXPECT_EQ(m.tmCharSet, ANSI_CHARSET);
        SelectObject(canvas.dc, em.handle);
        TEXTMETRICA e{};
        GetTextMetricsA(canvas.dc, &e);
        // The em leaves out the internal leading, so an em of 20 pixels needs a cell taller than
        // 20, and taking the leading off the cell gives the 20 back.
        EXPECT_GT(e.tmHeight, m.tmHeight);
        EXPECT_NEAR(e.tmHeight - e.tmInternalLeading, height, 1);
    }
    // A width scales the characters.
    Font narrow(20, "Arial", FW_NORMAL, 5);
    Font wide(20, "Arial", FW_NORMAL, 15);
    SelectObject(canvas.dc, narrow.handle);
    const int n = Width(canvas.dc, "mmmm");
    SelectObject(canvas.dc, wide.handle);
    // The widths asked for are 5 and 15; threefold leaves room for rounding when more than double
    // is required.
    EXPECT_GT(Width(canvas.dc, "mmmm"), 2 * n);
}

TEST(GdiFont, ExtentsAddUpAndMatchTheGlyphs)
{
    Canvas canvas(8, 8);
    Font font(18);
    SelectObject(canvas.dc, font.handle);
    // Mixes plain letters, spaces and bytes above 0x7F. The sum matches only if each character
    // advances by whole pixels of its own, with no kerning between neighbours.
    const std::string text = "Voil\xE0 l'\xE9t\xE9 \x80 12";
    int sum = 0;
    for (char c : text)
        sum += Width(canvas.dc, std::string(1, c));
    EXPECT_EQ(Width(canvas.dc, text), sum);
    EXPECT_EQ(Width(canvas.dc, ""), 0);
    SIZE size{};
    EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc, "a", -1, &size));
    ABC abc[3]{};
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc, 'a', 'c', abc));
    // The three parts add up to the advance. abcB is unsigned, and is cast so that a negative abcA
    // or abcC does not wrap the sum.
    EXPECT_EQ(abc[0].abcA + static_cast<int>(abc[0].abcB) + abc[0].abcC, Width(canvas.dc, "a"));
    EXPECT_FALSE(GetTextExtentPoint32A(reinterpret_cast<HDC>(0x4321), "a", 1, &size));
}

TEST(GdiFont, BoldAndItalicStandIns)
{
    Canvas canvas(8, 8);
    Font plain(24);
    Font bold(24, "Arial", FW_BOLD);
    SelectObject(canvas.dc, plain.handle);
    const int p = Width(canvas.dc, "Hello");
    SelectObject(canvas.dc, bold.handle);
    EXPECT_GT(Width(canvas.dc, "Hello"), p);
    HFONT italic = CreateFontA(24, 0, 0, 0, FW_NORMAL, 1, 0, 0, DEFAULT_CHARSET, 0, 0, 4, 0, "Times New Roman");
    ASSERT_NE(italic, nullptr);
    SelectObject(canvas.dc, italic);
    ABC abc{};
    GetCharABCWidthsA(canvas.dc, 'f', 'f', &abc);
    EXPECT_LT(abc.abcC, 0);  // an italic f overhangs to the right
    EXPECT_TRUE(DeleteObject(italic));
    EXPECT_FALSE(DeleteObject(italic));
    // A deleted font is no longer selected: the default one serves.
    EXPECT_GT(Width(canvas.dc, "Hello"), 0);
}

TEST(GdiFont, FontFilesFromTheDataFolder)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Fonts");
    const std::filesystem::path mono = host::FallbackFontFolder() / "DejaVuSansMono.ttf";
    ASSERT_TRUE(std::filesystem::exists(mono));
    // The file gets a name unlike its family, so finding it by family shows that the name was read
    // from inside the file.
    std::filesystem::copy_file(mono, dir.path() / "Fonts" / "Typewriter.TTF");
    test::WriteFile(dir.path() / "Fonts" / "broken.ttf", std::string("not a font"));
    const std::filesystem::path root = host::DataRoot();
    host::SetDataRoot(dir.path());
    // The case differs from the file on disk, as Windows paths allow.
    EXPECT_EQ(AddFontResourceA("Fonts\\typewriter.ttf"), 1);
    EXPECT_EQ(AddFontResourceA("Fonts\\broken.ttf"), 0);
    EXPECT_EQ(AddFontResourceA("Fonts\\missing.ttf"), 0);
    EXPECT_EQ(AddFontResourceA("..\\Fonts\\typewriter.ttf"), 0);
    const std::optional<host::FontChoice> choice = host::FindFont("DEJAVU SANS MONO", FW_NORMAL, false);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->path.filename(), "Typewriter.TTF");
    // One removal undoes one addition, whatever the case of the path, so the second finds nothing
    // to remove.
    EXPECT_TRUE(RemoveFontResourceA("Fonts\\Typewriter.ttf"));
    EXPECT_FALSE(RemoveFontResourceA("Fonts\\Typewriter.ttf"));
    // The same family now comes from the fallback folder, so the added file had gone ahead of it.
    EXPECT_EQ(host::FindFont("DejaVu Sans Mono", FW_NORMAL, false)->path.parent_path(), host::FallbackFontFolder());
    host::SetDataRoot(root);
}

TEST(GdiText, DrawsInsideItsCellWithTheModes)
{
    Font font(20);
    Canvas canvas(120, 40, 0);
    SelectObject(canvas.dc, font.handle);
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    SetBkMode(canvas.dc, TRANSPARENT);
    ASSERT_TRUE(TextOutA(canvas.dc, 10, 5, "Hello", 5));
    const RECT r = canvas.Changed(0);
    const int w = Width(canvas.dc, "Hello");
    EXPECT_GE(r.left, 10);
    EXPECT_LE(r.right, 10 + w + 1);
    EXPECT_GE(r.top, 5);
    EXPECT_LE(r.bottom, 25);
    // Fully covered pixels take the text colour exactly.
    EXPECT_NE(std::count(canvas.pixels.begin(), canvas.pixels.end(), 0x7FFF), 0);

    Canvas opaque(120, 40, 0);
    SelectObject(opaque.dc, font.handle);
    SetBkMode(opaque.dc, OPAQUE);
    SetBkColor(opaque.dc, RGB(0, 0, 255));
    SetTextColor(opaque.dc, RGB(255, 0, 0));
    TextOutA(opaque.dc, 10, 5, "Hello", 5);
    const RECT o = opaque.Changed(0);
    // Opaque mode fills the whole cell behind the text, so the box is exact where the transparent
    // one was just bounded: w pixels across and 20 down, from 5 to 25. The corner shows the blue
    // background, the low five bits of a pixel.
    EXPECT_EQ(o.left, 10);
    EXPECT_EQ(o.top, 5);
    EXPECT_EQ(o.right, 10 + w);
    EXPECT_EQ(o.bottom, 25);
    EXPECT_EQ(opaque.At(10, 5), 0x001F);

    // Right alignment ends the text at x.
    Canvas right(120, 40, 0);
    SelectObject(right.dc, font.handle);
    SetTextColor(right.dc, RGB(255, 255, 255));
    SetBkMode(right.dc, OPAQUE);
    SetBkColor(right.dc, RGB(0, 255, 0));
    EXPECT_EQ(SetTextAlign(right.dc, TA_RIGHT), TA_LEFT);
    TextOutA(right.dc, 100, 0, "Hi", 2);
    // The filled background makes the right edge exact, whatever room the last letter leaves.
    EXPECT_EQ(right.Changed(0).right, 100);
}

// Text reaching past every edge of a picture is cut where the edges lie:
// the picture holds what a larger one shows of the same text there.
TEST(GdiText, TextPastTheEdgesIsCutWhereTheyLie)
{
    Font font(40);
    Canvas whole(120, 80, 0x1234), cut(40, 20, 0x1234);
    for (Canvas* c : {&whole, &cut}) {
        SelectObject(c->dc, font.handle);
        SetTextColor(c->dc, RGB(255, 255, 255));
        SetBkMode(c->dc, TRANSPARENT);
    }
    // cut is whole's window from (30, 25).
    ASSERT_TRUE(TextOutA(whole.dc, 10, 10, "WMW", 3));
    // The same text starts at (-20, -15) here, so it enters over the left and top edges and runs
    // out at the others.
    ASSERT_TRUE(TextOutA(cut.dc, 10 - 30, 10 - 25, "WMW", 3));
    // Without any drawn pixel the comparison below could pass on two blank areas.
    ASSERT_NE(cut.Changed(0x1234).right, -1);
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x)
            ASSERT_EQ(cut.At(x, y), whole.At(x + 30, y + 25)) << x << "," << y;
}

TEST(GdiText, JustificationWidensTheBreaks)
{
    Font font(20);
    Canvas plain(200, 30), justified(200, 30);
    for (Canvas* c : {&plain, &justified}) {
        SelectObject(c->dc, font.handle);
        SetTextColor(c->dc, RGB(255, 255, 255));
        SetBkMode(c->dc, TRANSPARENT);
    }
    // Shares 21 extra pixels between two breaks, 11 and 10, so the end of the text moves by the
    // full 21.
    ASSERT_TRUE(SetTextJustification(justified.dc, 21, 2));
    TextOutA(plain.dc, 0, 0, "a b c", 5);
    TextOutA(justified.dc, 0, 0, "a b c", 5);
    EXPECT_EQ(justified.Changed(0).right - plain.Changed(0).right, 21);
    // The first break takes the odd pixel: 'b' moves by 11.
    const int bStart = Width(plain.dc, "a ");
    for (int y = 0; y < 30; ++y)
        for (int x = bStart; x < bStart + 8; ++x)
            EXPECT_EQ(justified.At(x + 11, y), plain.At(x, y)) << x << "," << y;
    SetTextJustification(justified.dc, 0, 0);
}

TEST(GdiDc, SettingsAndDefaults)
{
    Canvas canvas(64, 32);
    EXPECT_EQ(GetMapMode(canvas.dc), MM_TEXT);
    EXPECT_EQ(SetMapMode(canvas.dc, 8), MM_TEXT);
    EXPECT_EQ(GetMapMode(canvas.dc), 8);
    EXPECT_EQ(GetBkMode(canvas.dc), OPAQUE);
    // An unknown mode is refused with 0 and not with the previous mode.
    EXPECT_EQ(SetBkMode(canvas.dc, 7), 0);
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(canvas.dc), RGB(255, 255, 255));
    EXPECT_EQ(GetDeviceCaps(canvas.dc, HORZRES), 64);
    EXPECT_EQ(GetDeviceCaps(canvas.dc, VERTRES), 32);
    Font font(12);
    // Selecting hands back the font that was in place, which in a new context is the default one.
    EXPECT_EQ(SelectObject(canvas.dc, font.handle), host::DefaultFont());
    EXPECT_EQ(SelectObject(canvas.dc, nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, font.handle), nullptr);
    EXPECT_EQ(GetMapMode(nullptr), 0);
    HDC dc = canvas.dc;
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(TextOutA(dc, 0, 0, "x", 1));
    // The context is already deleted, so the destructor must not be given its old handle again.
    canvas.dc = nullptr;
}
