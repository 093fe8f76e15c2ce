/*
 * Runs TGA streams through the loaders and the saver and compares the resulting pixels, formats
 * and error texts. Most streams come from WriteTga, while the smallest cases spell out the 18
 * header bytes by hand so that each field is under control. LoadTGAImage does the whole job and
 * reports failure through its result and an error string; LoadTGAHeader and LoadTGAData are the
 * separate steps and must run in that order on one stream. Colour-mapped pictures come back as
 * indices with a palette, to be resolved by Blit or ExpandColorMap, unless the caller asks for a
 * direct format.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/render/blit.h"
#include "engine/render/tga.h"
#include "surface_test_helpers.h"
#include "tga_test_writer.h"

using namespace Vezaziz;
using rendertest::Get;

namespace {

std::istringstream Stream(const std::vector<std::uint8_t>& bytes)
{
    // The string is built from a range, not from a C string, because headers are full of zero
    // bytes that would end it early.
    return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

} // namespace

TEST(TGA, EveryFormLoadsToTheSamePixels)
{
    const rendertest::TgaPicture picture = rendertest::SamplePicture(37, 13);
    // The fields are image type, bits per colour, row order, length of the identification field
    // and bits per index. For types 1 and 9 the bits describe the colour-map entries, not the
    // pixels.
    const rendertest::TgaForm forms[] = {
        {2, 15, true}, {2, 16, false}, {2, 24, true}, {2, 32, false}, {10, 15, false}, {10, 16, true},
        {10, 24, false}, {10, 32, true}, {1, 15, true}, {1, 16, false}, {1, 24, true}, {1, 32, false},
        {9, 15, false}, {9, 16, true}, {9, 24, false}, {9, 32, true}, {2, 24, false, 12}, {9, 24, true, 255},
        {1, 16, true, 0, 16}, {1, 24, false, 0, 15}, {9, 15, false, 0, 16}, {9, 32, true, 3, 16},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE("type " + std::to_string(form.type) + " bits " + std::to_string(form.bits) + " indices " +
                     std::to_string(form.indexBits) + (form.topDown ? " top-down" : " bottom-up"));
        std::istringstream in = Stream(rendertest::WriteTga(picture, form));
        CSystemMemorySurface image;
        std::string error;
        ASSERT_TRUE(LoadTGAImage(in, image, CPixelFormat(CPixelFormat::x8r8g8b8), error)) << error;
        ASSERT_EQ(image.Width(), 37u);
        ASSERT_EQ(image.Height(), 13u);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(Get(image, x, y), picture.argb[std::size_t(y) * 37 + x] & 0xFFFFFFu) << x << "," << y;
    }
}

TEST(TGA, HeaderFormats)
{
    CTGAHeader h;
    // The pixel size alone does not settle the format: 16 bits are r5g5b5 without a colour map and
    // palette16 with one.
    const struct {
        int pixelSize, mapType;
        std::uint32_t format;
    } cases[] = {{8, 1, CPixelFormat::palette8},  {15, 0, CPixelFormat::r5g5b5},   {16, 0, CPixelFormat::r5g5b5},
                 {16, 1, CPixelFormat::palette16}, {24, 0, CPixelFormat::r8g8b8},  {32, 0, CPixelFormat::a8r8g8b8},
                 {12, 0, CPixelFormat::unknown}};
    for (const auto& c : cases) {
        h.iImagePixelSize = std::uint8_t(c.pixelSize);
        h.iColorMapType = std::uint8_t(c.mapType);
        EXPECT_EQ(h.PixelFormat(), c.format == CPixelFormat::unknown ? CPixelFormat() : CPixelFormat(c.format));
    }
    // Bits round up to whole bytes, so 15 bits take 2.
    EXPECT_EQ(CTGAHeader::EntryBytes(15), 2u);
    h.iColorMapEntrySize = 8;
    EXPECT_EQ(h.PalettePixelFormat(), CPixelFormat(CPixelFormat::r3g3b2));
    h.iColorMapEntrySize = 7;
    EXPECT_EQ(h.PalettePixelFormat(), CPixelFormat());
}

TEST(TGA, IdentificationFieldIsSkipped)
{
    rendertest::TgaPicture p;
    p.width = 1;
    p.height = 1;
    p.argb = {0xFF123456};
    const std::vector<std::uint8_t> bytes = rendertest::WriteTga(p, {2, 24, true, 12});
    ASSERT_EQ(bytes.size(), 18u + 12u + 3u);
    std::istringstream in = Stream(bytes);
    CTGAHeader h;
    LoadTGAHeader(in, h);
    // The header reader must leave the stream at 18 + 12 = 30, because LoadTGAData starts reading
    // pixels wherever the stream stands.
    EXPECT_EQ(in.tellg(), std::streampos(30));
    CSystemMemorySurface image(1, 1, h.PixelFormat());
    LoadTGAData(in, h, image);
    EXPECT_EQ(Get(image, 0, 0), 0x123456u);
}

TEST(TGA, RunLengthPackets)
{
    // 0x85 and one pixel: six copies; 0x05 and six pixels: those six, the
    // packets crossing the end of the first row of four.
    std::vector<std::uint8_t> bytes = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 3, 0, 8, 0x20};
    bytes[16] = 32;
    // The top bit of a packet byte marks a repeat and the low seven hold the count less one, so
    // 0x85 and 0x05 both cover 5 + 1 = 6 pixels and together fill the 4 by 3 picture.
    std::vector<std::uint8_t> data = {0x85, 1, 2, 3, 4, 0x05};
    for (std::uint8_t k = 10; k < 16; ++k)
        data.insert(data.end(), {k, k, k, k});
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::istringstream in = Stream(bytes);
    CSystemMemorySurface image, palette;
    std::string error;
    ASSERT_TRUE(LoadTGAImage(in, image, palette, error)) << error;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Get(image, i % 4, i / 4), 0x04030201u) << i;
    // Pixel 6 is the first literal one and was written with k = 10, hence 4 + i.
    for (int i = 6; i < 12; ++i)
        EXPECT_EQ(Get(image, i % 4, i / 4), 0x01010101u * std::uint32_t(4 + i)) << i;

    // A packet that would run past the last pixel stops there.
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.begin() + 18);
    // 0xFF asks for 128 copies where 12 fit, and the load still counts as a success.
    longer.insert(longer.end(), {0xFF, 9, 9, 9, 9});
    std::istringstream in2 = Stream(longer);
    ASSERT_TRUE(LoadTGAImage(in2, image, palette, error)) << error;
    EXPECT_EQ(Get(image, 3, 2), 0x09090909u);
}

TEST(TGA, SavedPictureLoadsBackUnchanged)
{
    CSystemMemorySurface source(5, 3, CPixelFormat(CPixelFormat::a8r8g8b8));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            rendertest::Set(source, x, y, 0x80000000u | std::uint32_t(x * 0x300810 + y * 0x081800));
    std::ostringstream out;
    SaveTGA(out, source);
    const std::string file = out.str();
    // The saver writes 16-bit pixels whatever the source format: 18 + 2 * 15 = 48 bytes.
    ASSERT_EQ(file.size(), 18u + 2u * 15u);
    EXPECT_EQ(file[2], 2);
    EXPECT_EQ(file[16], 16);
    EXPECT_EQ(std::uint8_t(file[17]), 0x20);
    EXPECT_EQ(file[12], 5);
    EXPECT_EQ(file[14], 3);

    std::istringstream in(file);
    CSystemMemorySurface image, palette;
    std::string error;
    ASSERT_TRUE(LoadTGAImage(in, image, palette, error)) << error;
    EXPECT_EQ(image.PixelFormat(), CPixelFormat(CPixelFormat::r5g5b5));
    // The saver must narrow colours exactly as Blit does, so Blit supplies the expected pixels.
    CSystemMemorySurface expected(5, 3, CPixelFormat(CPixelFormat::r5g5b5));
    Blit(expected, source);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Get(image, x, y), Get(expected, x, y));
    // And once more through the writer: byte for byte the same file.
    std::ostringstream again;
    SaveTGA(again, image);
    EXPECT_EQ(again.str(), file);
}

TEST(TGA, PaletteIsAlways256EntriesAndZeroFilled)
{
    // A colour map of 2 entries; the picture uses index 200.
    std::vector<std::uint8_t> bytes = {0, 1, 1, 0, 0, 2, 0, 24, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0x20};
    bytes.insert(bytes.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF, 1, 200});
    std::istringstream in = Stream(bytes);
    CSystemMemorySurface image, palette;
    std::string error;
    ASSERT_TRUE(LoadTGAImage(in, image, palette, error)) << error;
    // The map is widened to 256 entries so that every 8-bit index has one; index 200 finds a zero
    // and comes out black.
    EXPECT_EQ(palette.Width(), 256u);
    EXPECT_EQ(Get(palette, 1, 0), 0xFFFFFFu);
    EXPECT_EQ(Get(palette, 200, 0), 0u);
    CSystemMemorySurface rgb(2, 1, CPixelFormat(CPixelFormat::r8g8b8));
    Blit(rgb, image, palette);
    EXPECT_EQ(Get(rgb, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(Get(rgb, 1, 0), 0u);
}

TEST(TGA, SixteenBitIndicesReachPastEntry255)
{
    // 300 colours, one per pixel, through a colour map of 16-bit entries
    // (with the attribute bit set) after the writer's black.
    rendertest::TgaPicture picture;
    picture.width = 20;
    picture.height = 15;
    // Red takes i % 32 and green i / 32, each in the top 5 bits of its channel, which keeps all
    // 300 colours distinct at 15 bits. For i = 299 that is 11 and 9: 0xFF584840 here and 0xAD28
    // after expansion.
    for (int i = 0; i < 300; ++i)
        picture.argb.push_back(0xFF000000u | std::uint32_t(i % 32) << 19 | std::uint32_t(i / 32) << 11 | 0x40u);
    for (const int type : {1, 9}) {
        std::istringstream in = Stream(rendertest::WriteTga(picture, {type, 16, false, 0, 16}));
        CSystemMemorySurface image, palette;
        std::string error;
        ASSERT_TRUE(LoadTGAImage(in, image, palette, error)) << error;
        EXPECT_EQ(image.PixelFormat(), CPixelFormat(CPixelFormat::palette16));
        // The writer's black comes before the 300 colours. With 16-bit indices the palette has the
        // length of the map and is not held to 256.
        ASSERT_EQ(palette.Width(), 301u);
        CSystemMemorySurface colours;
        ExpandColorMap(image, palette, colours);
        ASSERT_EQ(colours.PixelFormat(), CPixelFormat(CPixelFormat::r5g5b5));
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(Get(colours, i % 20, i / 20), 0x8000u | std::uint32_t(i % 32) << 10 | std::uint32_t(i / 32) << 5 | 8u)
                << i;
    }
    // An index past the colour map expands to 0, as in the 8-bit blits.
    std::vector<std::uint8_t> bytes = {0, 1, 1, 0, 0, 1, 0, 16, 0, 0, 0, 0, 2, 0, 1, 0, 16, 0x20};
    // One entry, 0x7FFF, then the indices 0 and 0x012C = 300, the second far beyond the map.
    bytes.insert(bytes.end(), {0xFF, 0x7F, 0, 0, 0x2C, 0x01});
    std::istringstream in = Stream(bytes);
    CSystemMemorySurface image, palette, colours;
    std::string error;
    ASSERT_TRUE(LoadTGAImage(in, image, palette, error)) << error;
    ExpandColorMap(image, palette, colours);
    EXPECT_EQ(Get(colours, 0, 0), 0x7FFFu);
    EXPECT_EQ(Get(colours, 1, 0), 0u);
}

TEST(TGA, ReadersStayInsideSmallSurfaces)
{
    const std::vector<std::uint8_t> bytes = rendertest::WriteTga(rendertest::SamplePicture(40, 30), {10, 32, false});
    for (bool small : {true, false}) {
        CSystemMemorySurface image(small ? 7 : 40, small ? 5 : 30, CPixelFormat(CPixelFormat::a8r8g8b8));
        std::istringstream in = Stream(bytes);
        LoadTGA(in, image);  // asan would catch a write past the block
        // Pixel 6, 4 is the last one of the 7 by 5 surface, so a nonzero value shows that decoding
        // got to its end.
        EXPECT_NE(Get(image, 6, 4), 0u);
    }
}

TEST(TGA, BadAndTruncatedFilesGiveErrors)
{
    const std::vector<std::uint8_t> good = rendertest::WriteTga(rendertest::SamplePicture(9, 7), {9, 24, true});
    // Every proper prefix must fail, the empty one included, so the writer may not append anything
    // the loader can do without.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        std::istringstream in = Stream(std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(cut)));
        CSystemMemorySurface image, palette;
        std::string error;
        EXPECT_FALSE(LoadTGAImage(in, image, palette, error)) << cut;
        EXPECT_FALSE(error.empty());
    }
    struct Corruption {
        std::size_t offset;
        std::uint8_t value;
        const char* message;
    };
    // Each case alters one header field of a good file, and the message must match exactly, so the
    // order of the loader's checks matters. A high width byte of 0xFF makes 65289 by 7 pixels,
    // which is still reported as missing data, not as too large.
    const Corruption corruptions[] = {
        {2, 3, "unsupported TGA image type 3"},
        {16, 12, "colour-mapped TGA with 12 bits per pixel"},
        {7, 8, "unsupported TGA colour-map entry size 8"},
        {1, 0, "colour-mapped TGA without a colour map"},
        {13, 0xFF, "TGA pixel data runs past the end of the file"},
        {0, 200, "TGA identification field runs past the end of the file"},
        {6, 0x40, "TGA colour map runs past the end of the file"},
        {12, 0, "empty TGA image"},
    };
    for (const Corruption& c : corruptions) {
        std::vector<std::uint8_t> bad = good;
        bad[c.offset] = c.value;
        // The width spans bytes 12 and 13, and the picture is empty only when both are zero.
        if (c.offset == 12)
            bad[13] = 0;
        std::istringstream in = Stream(bad);
        CSystemMemorySurface image, palette;
        std::string error;
        EXPECT_FALSE(LoadTGAImage(in, image, palette, error));
        EXPECT_EQ(error, c.message);
    }
    std::vector<std::uint8_t> huge = good;
    // 65535 by 65535 is 4294836225 pixels, which must be refused for its size before the lack of
    // data is reported.
    huge[12] = huge[13] = huge[14] = huge[15] = 0xFF;
    std::istringstream in = Stream(huge);
    CSystemMemorySurface image, palette;
    std::string error;
    EXPECT_FALSE(LoadTGAImage(in, image, palette, error));
    EXPECT_EQ(error, "TGA image too large");
}
