/*
 * Checks the flat drawing routines: line clipping and drawing, bitmap text, the checker pattern,
 * clearing and font loading. Inked turns a surface into the set of its non-zero pixels, and many
 * tests compare or measure that set. Several surfaces have a pitch wider than their width, so that
 * writes past the end of a row can be seen. The font table, its cell size and the data root are
 * global state, which the font loading test changes and puts back.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/render/bitmap_font.h"
#include "engine/render/clear.h"
#include "engine/render/draw2d.h"
#include "engine/render/system_memory_surface.h"
#include "platform/host/data_path.h"
#include "surface_test_helpers.h"
#include "tests/support/fixtures.h"

using namespace Vezaziz;
using rendertest::Get;
using rendertest::Set;

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Inked(const CSurface& s)
{
    Pixels p;
    // Goes by width, not pitch, so spare pixels at the end of a row are not counted.
    for (int y = 0; y < int(s.Height()); ++y)
        for (int x = 0; x < int(s.Width()); ++x)
            if (Get(s, x, y) != 0)
                p.insert({x, y});
    return p;
}

// The four expected ends matter only when result is 1; for a rejected line they are not compared.
struct ClipCase {
    int x0, y0, x1, y1;
    int result;
    int ex0, ey0, ex1, ey1;
};

} // namespace

TEST(ClipLine, WorkedCases)
{
    const CViewport v(0, 0, 639, 479);
    // The fourth line has its ends beyond different sides, left and top, and still misses the
    // corner, so comparing the ends alone cannot reject it. The fifth has a slope of 7/8: it meets
    // y = 0 at x = -100 + 100 * 8 / 7 = 14.3 and y = 479 at x = 561.7, which round to 14 and 562.
    const ClipCase cases[] = {
        {-10, 240, 650, 240, 1, 0, 240, 639, 240},
        {-10, -10, -5, 500, 0, -10, -10, -5, 500},
        {320, 240, 320, 240, 1, 320, 240, 320, 240},
        {-10, 5, 5, -10, 0, 0, 0, 0, 0},
        {-100, -100, 700, 600, 1, 14, 0, 562, 479},
        {100, 100, 100, 900, 1, 100, 100, 100, 479},
    };
    for (const ClipCase& c : cases) {
        // Clip_Line writes the clipped ends back through its pointers, so it gets copies and the
        // case stays whole for the message.
        int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
        EXPECT_EQ(Clip_Line(v, &x0, &y0, &x1, &y1), c.result) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
        if (c.result == 1) {
            EXPECT_EQ(x0, c.ex0);
            EXPECT_EQ(y0, c.ey0);
            EXPECT_EQ(x1, c.ex1);
            EXPECT_EQ(y1, c.ey1);
        }
    }
}

TEST(Draw2DLine, BresenhamPixelsIndependentOfDirection)
{
    // The line rises 2 over 5 columns: heights 0, 0.4, 0.8, 1.2, 1.6 and 2 round to 0, 0, 1, 1, 2
    // and 2. Swapping the ends must not change the rounding.
    const Pixels expected = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
    for (bool reversed : {false, true}) {
        CSystemMemorySurface s(8, 4, CPixelFormat(CPixelFormat::r5g6b5));
        CT2DVector<int> a(0, 0), b(5, 2);
        if (reversed)
            std::swap(a, b);
        Draw2DLine(s, a, b, CRGBAColor(0xFFFFFFFFu));
        EXPECT_EQ(Inked(s), expected);
    }
    // Steep lines, in every format size.
    for (std::uint32_t format : {CPixelFormat::r3g3b2, CPixelFormat::r5g6b5, CPixelFormat::r8g8b8,
                                 CPixelFormat::x8r8g8b8}) {
        CSystemMemorySurface s(4, 8, CPixelFormat(format));
        Draw2DLine(s, CT2DVector<int>(2, 7), CT2DVector<int>(0, 0), CRGBAColor(0xFF00FF00u));
        const Pixels p = Inked(s);
        // A steep line gets one pixel per row, eight in all, although it spans just three columns.
        EXPECT_EQ(p.size(), 8u);
        EXPECT_TRUE(p.count({0, 0}) && p.count({2, 7}));
        EXPECT_EQ(Get(s, 0, 0), Convert(CPixelFormat(format), CRGBAColor(0xFF00FF00u)));
    }
}

TEST(Draw2DLine, NothingLeavesTheSurface)
{
    // A viewport larger than the surface is kept to the surface.
    CSystemMemorySurface s(16, 16, CPixelFormat(CPixelFormat::x8r8g8b8), 20, 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 20; ++x)
            Set(s, x, y, 0x12345678);  // bytes between width and pitch
    Draw2DLine(s, CT2DVector<int>(-50, -40), CT2DVector<int>(90, 70), CViewport(-100, -100, 100, 100),
               CRGBAColor(0xFFFFFFFFu));
    // The ends are 4294966000 apart in x, more than a 32-bit int can hold, so the clipping has to
    // work in a wider type.
    Draw2DLine(s, CT2DVector<int>(-2147483000, 3), CT2DVector<int>(2147483000, 9), CRGBAColor(0xFFFFFFFFu));
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 20; ++x)
            EXPECT_EQ(Get(s, x, y), 0x12345678u);
    // Guards against passing by drawing nothing at all.
    EXPECT_FALSE(Inked(s).empty());
}

TEST(Draw2DText, StartUpFontPlacement)
{
    // The columns and rows checked below hold for this cell size only, so the test stops if it
    // differs.
    ASSERT_EQ(sizeFontX, 10);
    ASSERT_EQ(sizeFontY, 16);
    const std::uint8_t a[16] = {0x00, 0x18, 0x24, 0x42, 0x81, 0x81, 0xFF, 0x81,
                                0x81, 0x81, 0x81, 0x81, 0x00, 0x00, 0x00, 0x00};
    // A glyph takes 16 bytes, one per row, so the letter with code 65 starts at byte 1040.
    EXPECT_TRUE(std::equal(a, a + 16, kBuiltinFont.begin() + 16 * 65));

    CSystemMemorySurface s(32, 16, CPixelFormat(CPixelFormat::r5g6b5));
    Draw2DText(s, CT2DVector<int>(0, 0), "A", CRGBAColor(0xFFFFFFFFu));
    const Pixels p = Inked(s);
    for (const auto& [x, y] : p)
        EXPECT_GE(x, 3);
    // The top ink row is row 1, at columns 6 and 7; the cell ends at column 10.
    EXPECT_TRUE(p.count({6, 1}) && p.count({7, 1}));
    EXPECT_FALSE(p.count({5, 1}) || p.count({8, 1}) || p.count({6, 0}));
    EXPECT_TRUE(p.count({3, 6}) && p.count({10, 6}));
    EXPECT_FALSE(p.count({11, 6}));
}

TEST(BuiltinFont, PrintableAsciiHasInkAndBlankBottomRows)
{
    for (int c = 0; c < 256; ++c) {
        int ink = 0;
        for (int r = 0; r < 16; ++r)
            ink += kBuiltinFont[16 * c + r] != 0;
        // Or-ing the two bytes checks the last two rows at once.
        EXPECT_EQ(kBuiltinFont[16 * c + 14] | kBuiltinFont[16 * c + 15], 0) << c;
        // Codes 33 to 126; the space is left out because it has nothing to draw.
        if (c > 32 && c < 127) {
            EXPECT_GT(ink, 0) << c;
        }
    }
}

TEST(Draw2DText, BoldAndClipping)
{
    CSystemMemorySurface s(12, 8, CPixelFormat(CPixelFormat::x8r8g8b8));
    // The viewport ends at row 3, inclusive, halfway down the surface, so glyph rows below it must
    // be cut. The pixel type has to match the surface's four-byte format.
    TextT<std::uint32_t>(s, 0, 0, "\x01\xFF!", CViewport(0, 0, 11, 3), 0xFFu, 0u, 1, 8, 40);
    for (const auto& [x, y] : Inked(s))
        EXPECT_LE(y, 3);
    CSystemMemorySurface thin(12, 16, CPixelFormat(CPixelFormat::x8r8g8b8));
    CSystemMemorySurface bold(12, 16, CPixelFormat(CPixelFormat::x8r8g8b8));
    TextT<std::uint32_t>(thin, 0, 0, "I", thin.Viewport(), 1u, 0u, 0, 10, 16);
    // Differs from the call above in the 0 or 1 before the cell size alone, so the additional ink
    // comes from that switch.
    TextT<std::uint32_t>(bold, 0, 0, "I", bold.Viewport(), 1u, 0u, 1, 10, 16);
    EXPECT_GT(Inked(bold).size(), Inked(thin).size());
}

TEST(Draw2DChecker, Colours)
{
    CSystemMemorySurface s(16, 16, CPixelFormat(CPixelFormat::a8r8g8b8));
    Draw2DChecker(s, 8);
    // White and black; the colour conversion drops alpha.
    EXPECT_EQ(Get(s, 0, 0), 0x00FFFFFFu);
    EXPECT_EQ(Get(s, 8, 0), 0u);
    EXPECT_EQ(Get(s, 8, 8), 0x00FFFFFFu);
    // Column 15 is in the second square and row 7 still in the first, so the sum of the square
    // indices is odd and the pixel is black.
    EXPECT_EQ(Get(s, 15, 7), 0u);
    // A square size of 0 just has to return; dividing by it would not.
    Draw2DChecker(s, 0);
}

TEST(Clear, ZeroFillRespectsPitchAndViewport)
{
    // Rows are 6 pixels apart but 4 wide, so columns 4 and 5 are spare and must keep 0xAAAA, even
    // in a zero fill that could otherwise take the memory in one sweep.
    CSystemMemorySurface s(4, 2, CPixelFormat(CPixelFormat::r5g6b5), 6, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x)
            Set(s, x, y, 0xAAAA);
    Clear(s, CRGBAColor(0u));
    EXPECT_EQ(Get(s, 3, 1), 0u);
    EXPECT_EQ(Get(s, 4, 0), 0xAAAAu);
    EXPECT_EQ(Get(s, 5, 1), 0xAAAAu);

    // The rectangle is cut to columns 2 and 3 of row 1. Pixel (1, 1) keeps the 0 of the first
    // clear and the spare column its marker.
    Clear(s, CViewport(2, 1, 100, 100), CRGBAColor(0xFFFF0000u));
    EXPECT_EQ(Get(s, 2, 1), 0xF800u);
    EXPECT_EQ(Get(s, 3, 1), 0xF800u);
    EXPECT_EQ(Get(s, 4, 1), 0xAAAAu);
    EXPECT_EQ(Get(s, 1, 1), 0u);
    EXPECT_EQ(s.Flag(), std::uint32_t(CSurface::ownData));
}

TEST(Clear, FormatsAndPalettes)
{
    struct Case {
        std::uint32_t format;
        std::uint32_t expected;
    };
    // For r3g3b2, red 0x12 >> 5 is 0, green 0x34 >> 5 is 1 and blue 0x56 >> 6 is 1, so the pixel
    // is 1 << 2 | 1 = 5.
    const Case cases[] = {
        {CPixelFormat::x8r8g8b8, 0x123456},
        {CPixelFormat::r8g8b8, 0x123456},
        {CPixelFormat::r3g3b2, 0x05},
        {CPixelFormat::palette16, 0x3456},  // the colour's low bits are the index
        {CPixelFormat::palette8, 0x56},
        {CPixelFormat::d16, 0},  // not rgb: 0
    };
    for (const Case& c : cases) {
        CSystemMemorySurface s(3, 3, CPixelFormat(c.format));
        Clear(s, CRGBAColor(0xFF123456u));
        EXPECT_EQ(Get(s, 2, 2), c.expected) << CPixelFormat(c.format).Name();
    }
    // A 24-bit paletted surface draws nothing.
    CSystemMemorySurface odd(2, 2, CPixelFormat(24, CPixelFormat::paletted, 0, 0, 0, 0, 0));
    Clear(odd, CRGBAColor(0xFF123456u));
    EXPECT_EQ(Get(odd, 1, 1), 0u);
    Draw2DPoint(odd, CT2DVector<int>(0, 0), CRGBAColor(0xFF123456u));
    EXPECT_EQ(Get(odd, 0, 0), 0u);
}

TEST(BitmapFont, LoadFNTFillsShortFilesAndInstalls)
{
    test::TempDir dir;
    // A font is 256 glyphs of 16 bytes, 4096 in all, so this file is 96 bytes short.
    std::vector<std::uint8_t> bytes(4000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    test::WriteFile(dir / "Short.fnt", bytes);
    test::WriteFile(dir / "Empty.fnt", std::vector<std::uint8_t>());
    const std::filesystem::path oldRoot = host::DataRoot();
    // LoadFNT is given bare names, so the data root has to point at the temporary directory while
    // it runs.
    host::SetDataRoot(dir.path());

    // The filler 0x5A differs from the file's last byte, 3999 * 7 mod 256 = 0x59, so bytes left
    // alone and bytes filled in can be told apart.
    std::vector<unsigned char> font(4096, 0x5A);
    LoadFNT("Missing.fnt", font.data());
    EXPECT_EQ(font, std::vector<unsigned char>(4096, 0x5A));
    // The case differs from the file on disk, so the lookup has to ignore it. An empty file has no
    // last byte to repeat and leaves the buffer as it was.
    LoadFNT("EMPTY.FNT", font.data());
    EXPECT_EQ(font, std::vector<unsigned char>(4096, 0x5A));
    LoadFNT("short.fnt", font.data());
    host::SetDataRoot(oldRoot);
    EXPECT_EQ(font[3999], bytes[3999]);
    // The missing tail is filled with the last byte read.
    EXPECT_EQ(font[4000], bytes[3999]);
    EXPECT_EQ(font[4095], bytes[3999]);
    EXPECT_EQ(font[17], bytes[17]);

    // Installed, it draws; the built-in font comes back the same way.
    std::vector<unsigned char> solid(4096, 0xFF);
    Font(solid.data(), 8, 20);
    // A height of 20 was asked for, but a glyph has 16 rows and the cell is held to that.
    EXPECT_EQ(sizeFontY, 16);
    CSystemMemorySurface s(8, 16, CPixelFormat(CPixelFormat::r5g6b5));
    // The eight glyph columns end one past the cell width, as with column 10 for the cell of 10
    // above. Starting at -1 therefore puts them on columns 0 to 7, and a solid glyph covers the
    // whole surface.
    Draw2DText(s, CT2DVector<int>(-1, 0), "x", CRGBAColor(0xFFFFFFFFu));
    EXPECT_EQ(Inked(s).size(), 8u * 16u);
    // The installed table is global, so the built-in font has to return before solid goes out of
    // scope and for the tests that follow.
    Font(kBuiltinFont.data(), 10, 16);
    EXPECT_EQ(fontTable, kBuiltinFont);
}
