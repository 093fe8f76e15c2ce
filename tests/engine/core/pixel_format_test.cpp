/*
 * Checks the pixel format table, the text made for formats outside it, and the conversion of
 * colours and pixels between formats. Formats are made either from a type code or from bit count,
 * flags and masks, and both ways must meet in the same row. Convert takes the target format first,
 * then the source format if there is one, then the value.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/core/pixel_format.h"

using namespace Vezaziz;

TEST(PixelFormat, EveryRowNamesItselfAndRoundTrips)
{
    std::set<std::string> names;
    int rows = 0;
    // A code without a row gives the unknown format, whose Type is 128, so it differs from the
    // code and is skipped. Code 128 itself matches, which means the 47 rows include the unknown
    // one.
    for (std::uint32_t code = 120; code < 190; ++code) {
        const CPixelFormat format(code);
        if (format.Type() != code)
            continue;
        ++rows;
        names.insert(format.Name());
        EXPECT_EQ(CPixelFormat(format.BitCount(), format.Flag(), format.FourCC(), format.RedMask(),
                               format.GreenMask(), format.BlueMask(), format.AlphaMask()),
                  format);
    }
    EXPECT_EQ(rows, 47);
    EXPECT_EQ(names.size(), 47u);
    // Declared without a row: never a Type, constructed as unknown.
    for (std::uint32_t code : {143u, 144u, 145u, 146u, 147u, 156u, 157u, 0u, 500u})
        EXPECT_EQ(CPixelFormat(code), CPixelFormat()) << code;
}

TEST(PixelFormat, KnownFormats)
{
    const CPixelFormat argb(CPixelFormat::a8r8g8b8);
    EXPECT_EQ(argb.Type(), 154u);
    EXPECT_EQ(argb.Name(), "a8r8g8b8");
    EXPECT_EQ(argb.PixelSize(), 4u);
    EXPECT_EQ(argb.RedShift(), 16);
    EXPECT_EQ(argb.AlphaBitCount(), 8);
    EXPECT_EQ(CPixelFormat().Type(), 128u);
    EXPECT_EQ(CPixelFormat().Name(), "unknown");
    // The four characters are packed with the first in the low byte: 0x44, 0x58, 0x54, 0x33 spell
    // DXT3.
    EXPECT_EQ(CPixelFormat(CPixelFormat::dxt3).FourCC(), 0x33545844u);
    EXPECT_EQ(CPixelFormat(CPixelFormat::dxt3).Name(), "dxt3");
    const CPixelFormat ds(CPixelFormat::d24s8);
    EXPECT_EQ(ds.DepthMask(), 0xFFFFFF00u);
    EXPECT_EQ(ds.StencilBitCount(), 8);
    EXPECT_EQ(CPixelFormat(CPixelFormat::a8l8).LuminanceMask(), 0xFFu);
    EXPECT_EQ(CPixelFormat(CPixelFormat::r5g6b5).PixelSize(), 2u);
    // PixelSize can be 0 for a listed format, so it must not be used as a divisor unchecked.
    EXPECT_EQ(CPixelFormat(CPixelFormat::palette4).PixelSize(), 0u);
    std::ostringstream out;
    out << CPixelFormat(CPixelFormat::d15s1);
    EXPECT_EQ(out.str(), "d15s1");
}

TEST(PixelFormat, UnlistedFormatsAreDescribed)
{
    const CPixelFormat tenBit(32, CPixelFormat::rgb | CPixelFormat::alpha, 0, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000);
    EXPECT_EQ(tenBit.Type(), 128u);
    EXPECT_EQ(tenBit.Name(), "unknown : rgb alpha (5), bpp 32, r 3ff00000, g ffc00, b 3ff, a c0000000");
    EXPECT_EQ(CPixelFormat(12, 0, 0, 0xF00, 0xF0, 0xF, 0).Name(), "unknown : (0), bpp 12, r f00, g f0, b f, a 0");
    EXPECT_EQ(CPixelFormat(0, CPixelFormat::fourcc | CPixelFormat::compressed, 0x31565955, 0, 0, 0, 0).Name(),
              "unknown : bpp 0, fourCC UYV1, r 0, g 0, b 0, a 0");
    EXPECT_TRUE(tenBit.IsValid());
    EXPECT_FALSE(CPixelFormat().IsValid());
    // The red mask uses bits 16 to 19, which do not fit in 16 bits per pixel. The ten-bit format
    // above is valid although it is not listed, so validity does not depend on having a row.
    EXPECT_FALSE(CPixelFormat(16, CPixelFormat::rgb, 0, 0xF0000, 0, 0, 0).IsValid());
}

TEST(PixelFormat, MaskFunctions)
{
    // Only the lowest run of set bits counts: bits 4 to 7 give 4, although eight bits are set.
    EXPECT_EQ(MaskBitCount(0xF0F0), 4);
    EXPECT_EQ(FirstBitPosition(0xF0F0), 4);
    EXPECT_EQ(MaskBitCount(0), 0);
    // Position 0 is also the answer for a mask that starts at bit 0, so an empty mask shows only
    // in its bit count.
    EXPECT_EQ(FirstBitPosition(0), 0);
    EXPECT_EQ(MaskBitCount(0xFFFFFFFF), 32);
    EXPECT_EQ(FirstBitPosition(0x80000000), 31);
}

TEST(PixelFormat, ColourToPixel)
{
    // Channels are cut to their top bits: 0x80 >> 3 = 16, 0x40 >> 2 = 16 and 0xC0 >> 3 = 24, and
    // 16 << 11 | 16 << 5 | 24 is 0x8218.
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::r5g6b5), CRGBAColor(0xFF8040C0u)), 0x8218u);
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::a1r5g5b5), CRGBAColor(0xFFFFFFFFu)), 0x7FFFu) << "alpha dropped";
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::b8g8r8), CRGBAColor(0x00123456u)), 0x563412u);
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::palette8), CRGBAColor(0x12345678u)), 0x12345678u);
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::d16), CRGBAColor(0xFFFFFFFFu)), 0u);
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::l8), CRGBAColor(0xFFFFFFFFu)), 0u);
}

TEST(PixelFormat, PixelToPixel)
{
    const CPixelFormat r5g6b5(CPixelFormat::r5g6b5), a1r5g5b5(CPixelFormat::a1r5g5b5),
        a8r8g8b8(CPixelFormat::a8r8g8b8), a8b8g8r8(CPixelFormat::a8b8g8r8);
    // Unlike the conversion from a colour, this one keeps alpha: 0x80 becomes the single top bit
    // 0x8000, and red adds 31 << 10 = 0x7C00.
    EXPECT_EQ(Convert(a1r5g5b5, a8r8g8b8, 0x80FF0000u), 0xFC00u);
    // Widening shifts the bits up and leaves the low ones 0, so full red becomes 0xF8, not 0xFF.
    // The source has no alpha, which gives 0.
    EXPECT_EQ(Convert(a8r8g8b8, r5g6b5, 0xFFFFu), 0x00F8FCF8u);
    EXPECT_EQ(Convert(a8b8g8r8, a8r8g8b8, 0x80112233u), 0x80332211u);
    EXPECT_EQ(Convert(a8r8g8b8, a8r8g8b8, 0xDEADBEEFu), 0xDEADBEEFu);
    // Depth slots convert like colour ones.
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::d16), CPixelFormat(CPixelFormat::d32), 0xABCD1234u), 0xABCDu);
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::d32), CPixelFormat(CPixelFormat::d16), 0xABCDu), 0xABCD0000u);
    EXPECT_EQ(Convert(CPixelFormat(CPixelFormat::s1d15), CPixelFormat(CPixelFormat::d24s8), 0xFFFFFFFFu), 0xFFFFu);
}
