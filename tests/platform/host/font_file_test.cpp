// Font files from the data folder, cut and damaged: each is refused when it
// is added, or it measures and draws without reaching past anything.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/data_path.h"
#include "platform/host/font_registry.h"
#include "platform/host/gdi_dc.h"
#include "platform/host/gdi_font.h"
#include "platform/host/gdi_text.h"
#include "tests/support/fixtures.h"

namespace {

// tiny.ttf: the family "Tiny", a blank glyph 0 and a triangle for 'A' of
// 800 by 700 units on a 1000-unit em.
std::vector<std::uint8_t> TinyFont() { return test::ReadFile(test::FixturePath("fuzz/font/tiny.ttf")); }

// Where a table of the font starts (its directory entry is at 12 + 16 n).
std::size_t TableOffset(const std::vector<std::uint8_t>& font, const char* tag)
{
    // Font files store numbers with the high byte first, so bytes 0 and 10 here mean ten tables.
    // The directory follows the 12-byte header; each 16-byte entry holds a tag, a checksum, the
    // table's offset at 8 and its length at 12.
    const std::size_t tables = static_cast<std::size_t>(font[4] << 8 | font[5]);
    for (std::size_t n = 0; n < tables; ++n) {
        const std::uint8_t* entry = font.data() + 12 + 16 * n;
        if (std::memcmp(entry, tag, 4) == 0)
            return static_cast<std::size_t>(entry[8]) << 24 | static_cast<std::size_t>(entry[9]) << 16 |
                   static_cast<std::size_t>(entry[10]) << 8 | entry[11];
    }
    ADD_FAILURE() << "no table " << tag;
    return 0;
}
// Gives the position of the entry itself, where TableOffset gives the position the entry points
// to. Cases use it to damage the recorded offset or length while the table's own bytes stay whole.
std::size_t DirectoryEntry(const std::vector<std::uint8_t>& font, const char* tag)
{
    const std::size_t tables = static_cast<std::size_t>(font[4] << 8 | font[5]);
    for (std::size_t n = 0; n < tables; ++n)
        if (std::memcmp(font.data() + 12 + 16 * n, tag, 4) == 0)
            return 12 + 16 * n;
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

// Writes the low bytes of value, highest first, over what is there: width 2 and 0x7FFF put 0x7F at
// the position and 0xFF after it. The caller must keep the position plus the width inside the
// font.
void PutBig(std::vector<std::uint8_t>& font, std::size_t at, int width, std::uint32_t value)
{
    for (int b = 0; b < width; ++b)
        font[at + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - b)));
}

class FontFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir.path() / "Fonts");
        // The data root is shared by the whole process, so the old one is kept for TearDown to put
        // back.
        root = host::DataRoot();
        host::SetDataRoot(dir.path());
    }
    void TearDown() override { host::SetDataRoot(root); }

    // Adds the bytes as Fonts\f.ttf; when they are taken, draws with them
    // and gives the font back to the caller's check.
    template <typename Check>
    int AddAndDraw(const std::vector<std::uint8_t>& bytes, Check check)
    {
        // Each call writes over the same file, which is why a font that was taken has to be
        // removed again before this returns.
        test::WriteFile(dir / "Fonts/f.ttf", bytes);
        const int added = AddFontResourceA("Fonts\\f.ttf");
        if (added > 0) {
            std::vector<std::uint16_t> pixels(64 * 32, 0x7FFF);
            host::DCTarget target;
            target.pixels = reinterpret_cast<std::uint8_t*>(pixels.data());
            target.width = 64;
            target.height = 32;
            // Bytes in a row: 64 pixels of two bytes.
            target.pitch = 128;
            HDC dc = host::CreateMemoryDC(target);
            // A negative height asks for the em rather than the cell: 30 pixels to 1000 units, so
            // the 800 units of 'A' come out about 24 pixels wide.
            HFONT font = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0,
                                     "Tiny");
            if (font) {
                SelectObject(dc, font);
                SIZE size{};
                EXPECT_TRUE(GetTextExtentPoint32A(dc, "AbA", 3, &size));
                // The 'b' has no glyph of its own in this font, so the missing-character path is
                // drawn as well.
                EXPECT_TRUE(TextOutA(dc, 3, 1, "AbA", 3));
                check(*host::FontOf(font));
                // Takes the font out of the context before it is deleted.
                SelectObject(dc, host::DefaultFont());
                DeleteObject(font);
            }
            DeleteDC(dc);
            EXPECT_TRUE(RemoveFontResourceA("Fonts\\f.ttf"));
        }
        return added;
    }

    test::TempDir dir;
    std::filesystem::path root;
};

} // namespace

TEST_F(FontFiles, CutFilesAreRefusedOrDraw)
{
    const std::vector<std::uint8_t> font = TinyFont();
    // The whole file comes first, as proof that the later refusals are due to the cuts and not to
    // the setup.
    EXPECT_EQ(AddAndDraw(font, [](host::CGdiFont& f) { EXPECT_GT(f.GlyphOf('A').width, 10); }), 1);
    for (std::size_t cut = 0; cut < font.size(); ++cut) {
        const int added = AddAndDraw({font.begin(), font.begin() + static_cast<std::ptrdiff_t>(cut)}, [](host::CGdiFont&) {});
        EXPECT_TRUE(added == 0 || added == 1) << cut;
        // Fewer than 12 bytes do not even hold the header, so these cuts must be refused. Longer
        // ones may go either way, depending on what was lost.
        if (cut < 12) {
            EXPECT_EQ(added, 0) << cut;
        }
    }
}

TEST_F(FontFiles, DamagedFieldsAreRefusedOrDraw)
{
    struct Case {
        const char* what;
        const char* table;
        bool directory;   // the offset is into the table's directory entry
        std::size_t offset;
        int width;
        std::uint32_t value;
    } cases[] = {
        {"table count past the directory", nullptr, false, 4, 2, 0x7FFF},
        {"glyph table past the file", "glyf", true, 8, 4, 0x7FFFFFF0},
        {"glyph table longer than the file", "glyf", true, 12, 4, 0x7FFFFFF0},
        {"character map past the file", "cmap", true, 8, 4, 0xFFFFFF00},
        {"no units to the em", "head", false, 18, 2, 0},
        {"long glyph offsets over short ones", "head", false, 50, 2, 1},
        {"no horizontal metrics", "hhea", false, 34, 2, 0},
        {"more metrics than the table holds", "hhea", false, 34, 2, 0xFFFF},
        {"more glyphs than there are", "maxp", false, 4, 2, 0xFFFF},
        {"glyph 1 past the glyph table", "loca", false, 4, 2, 0xFFFF},
        {"glyph ends before it starts", "loca", false, 2, 2, 0x8000},
        {"subtable past the character map", "cmap", false, 8, 4, 0xFFFFFFF0},
        {"segment count out of the subtable", "cmap", false, 18, 2, 0xFFFE},
        {"family string past the names", "name", false, 4, 2, 0xFFF0},
        {"family string of odd length", "name", false, 14, 2, 7},
        {"contour ends past its points", "glyf", false, 10, 2, 0xFFFF},
        {"instructions longer than the glyph", "glyf", false, 12, 2, 0xFFFF},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> font = TinyFont();
        // A case without a table counts from the start of the file, so offset 4 is the table
        // count. With directory set, offset 8 or 12 falls on the entry's offset or length;
        // otherwise the offset counts from the table's first byte.
        const std::size_t base = !c.table ? 0 : c.directory ? DirectoryEntry(font, c.table) : TableOffset(font, c.table);
        PutBig(font, base + c.offset, c.width, c.value);
        const int added = AddAndDraw(font, [](host::CGdiFont&) {});
        EXPECT_TRUE(added == 0 || added == 1) << c.what;
    }
}

TEST_F(FontFiles, AnEmOfThousandsOfPixelsIsNotTakenFromTinyMetrics)
{
    // An ascent of one unit and no descent on a 1000-unit em: a 30-pixel
    // cell would make an em of 30000 pixels.
    std::vector<std::uint8_t> font = TinyFont();
    const std::size_t hhea = TableOffset(font, "hhea");
    PutBig(font, hhea + 4, 2, 1);
    PutBig(font, hhea + 6, 2, 0);
    test::WriteFile(dir / "Fonts/f.ttf", font);
    ASSERT_EQ(AddFontResourceA("Fonts\\f.ttf"), 1);
    // The positive height asks for a cell, ascent plus descent, which is what draws the damaged
    // metrics into the size. AddAndDraw asks for an em and would not reach this case.
    HFONT handle = CreateFontA(30, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Tiny");
    ASSERT_NE(handle, nullptr);
    const host::Glyph& a = host::FontOf(handle)->GlyphOf('A');
    // At an em of 30000 pixels the 800 units of 'A' would be 24000 pixels wide; the limit here is
    // 120.
    EXPECT_LE(a.width, 4 * 30);
    EXPECT_LE(a.height, 4 * 30);
    DeleteObject(handle);
    EXPECT_TRUE(RemoveFontResourceA("Fonts\\f.ttf"));
}

TEST_F(FontFiles, GlyphsFarLargerThanTheirCellAreNotRendered)
{
    // 'A' spans 18000 units square on a 16-unit em: at 30 pixels a bitmap of
    // 33750 square that FreeType refuses; at 8000 units it would render one
    // of 225 million pixels, and keep it.
    for (const std::int16_t half : {std::int16_t(9000), std::int16_t(4000)}) {
        std::vector<std::uint8_t> font = TinyFont();
        PutBig(font, TableOffset(font, "head") + 18, 2, 16);
        // The points: flags at 14, then three x deltas and three y deltas.
        const std::size_t points = TableOffset(font, "glyf") + 17;
        // Each delta counts from the point before. For 9000 the points are (0, 0), (9000, 18000)
        // and (18000, 0): the full width is reached in two steps, as 18000 units up and down still
        // fit a signed 16-bit delta.
        const std::int16_t x[3] = {0, half, half}, y[3] = {0, static_cast<std::int16_t>(2 * half),
                                                             static_cast<std::int16_t>(-2 * half)};
        for (int i = 0; i < 3; ++i) {
            // The cast keeps the two's complement bits, so -18000 is stored as 0xB9B0. The three x
            // deltas take six bytes, which puts the y deltas at 6.
            PutBig(font, points + 2 * static_cast<std::size_t>(i), 2, static_cast<std::uint16_t>(x[i]));
            PutBig(font, points + 6 + 2 * static_cast<std::size_t>(i), 2, static_cast<std::uint16_t>(y[i]));
        }
        // The font itself must still be taken; just its oversized glyph is held back.
        EXPECT_EQ(AddAndDraw(font,
                             [&](host::CGdiFont& f) {
                                 const host::Glyph& g = f.GlyphOf('A');
                                 EXPECT_LE(g.width, 8 * 30 + 16) << half;
                                 EXPECT_LE(g.height, 8 * 30 + 16) << half;
                                 // One coverage value for each pixel, which also holds for a glyph
                                 // of no size.
                                 EXPECT_EQ(g.coverage.size(),
                                           static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
                                 EXPECT_GT(g.advance, 0) << "the glyph still takes its room";
                             }),
                  1);
    }
}
