/*
 * Runs Blit, BlitZ and ShiftRight on small system memory surfaces and compares raw pixel values
 * with values worked out by hand. Most tests go the same way: fill a source with Row or Set, blit
 * into a destination whose earlier contents are known, and read it back with Get. The cases move
 * from plain conversion to overlap, pitch, colour keys, palettes, depth formats and clipped
 * rectangles. The last test counts virtual lock calls to pin down who locks and unlocks a surface.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/render/blit.h"
#include "engine/render/system_memory_surface.h"
#include "surface_test_helpers.h"

using namespace Vezaziz;
using rendertest::Get;
using rendertest::Row;
using rendertest::Set;

namespace {

// One pixel and what it must turn into. Formats are held as plain ids, and the loop wraps them in
// CPixelFormat.
struct ConversionCase {
    std::uint32_t sourceFormat;
    std::uint32_t sourcePixel;
    std::uint32_t destinationFormat;
    std::uint32_t expected;
};

} // namespace

// Channels are moved by shifts alone, so a widened channel gets zeros in its low bits, not a copy
// of its high ones: five bits of 0x1F become 0xF8, not 0xFF.
TEST(Blit, WorkedChannelConversions)
{
    // In the fourth row 0xFF123456 gives red 0x12 >> 3 = 2, green 0x34 >> 2 = 13 and blue 0x56 >>
    // 3 = 10, and 2 << 11 | 13 << 5 | 10 is 0x11AA. In the third, green 0x1F widens to 0x3E, hence
    // 0xFFDF and not 0xFFFF. A source without alpha comes out opaque in a8r8g8b8.
    const ConversionCase cases[] = {
        {CPixelFormat::r5g6b5, 0xFFFF, CPixelFormat::a8r8g8b8, 0xFFF8FCF8},
        {CPixelFormat::r5g6b5, 0xF800, CPixelFormat::a8r8g8b8, 0xFFF80000},
        {CPixelFormat::r5g5b5, 0x7FFF, CPixelFormat::r5g6b5, 0xFFDF},
        {CPixelFormat::a8r8g8b8, 0xFF123456, CPixelFormat::r5g6b5, 0x11AA},
        {CPixelFormat::r3g3b2, 0xFF, CPixelFormat::a8r8g8b8, 0xFFE0E0C0},
        {CPixelFormat::a4r4g4b4, 0xF8C4, CPixelFormat::a8r8g8b8, 0xF080C040},
        {CPixelFormat::r8g8b8, 0x123456, CPixelFormat::x8r8g8b8, 0x123456},
        {CPixelFormat::x8r8g8b8, 0xFF123456, CPixelFormat::r8g8b8, 0x123456},
        {CPixelFormat::r5g6b5, 0x001F, CPixelFormat::x8b8g8r8, 0xF80000},
        // Only the source has alpha: the destination's alpha stays 0.
        {CPixelFormat::a8r8g8b8, 0x80FFFFFF, CPixelFormat::r5g6b5, 0xFFFF},
        {CPixelFormat::a8r8g8b8, 0x80FF0000, CPixelFormat::r5g5b5, 0x7C00},
    };
    for (const ConversionCase& c : cases) {
        CSystemMemorySurface source = Row(c.sourceFormat, {c.sourcePixel});
        CSystemMemorySurface destination(1, 1, CPixelFormat(c.destinationFormat));
        Blit(destination, source);
        EXPECT_EQ(Get(destination, 0, 0), c.expected)
            << CPixelFormat(c.sourceFormat).Name() << " -> " << CPixelFormat(c.destinationFormat).Name();
    }
}

TEST(Blit, CopiesTheOverlapOnly)
{
    // Each surface is larger than the other in one direction, so the overlap, 256 by 200, takes
    // its width from the destination and its height from the source.
    CSystemMemorySurface source(320, 200, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface destination(256, 256, CPixelFormat(CPixelFormat::r5g6b5));
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            Set(source, x, y, 0x1000u + std::uint32_t(x ^ y));
    // The source values lie between 0x1000 and 0x11FF, so a pixel that still reads 0xBEEF was not
    // written by the blit.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            Set(destination, x, y, 0xBEEF);
    Blit(destination, source);
    EXPECT_EQ(Get(destination, 255, 199), 0x1000u + (255u ^ 199u));
    EXPECT_EQ(Get(destination, 0, 0), 0x1000u);
    // Row 200 is the first one below the source's 200 rows.
    EXPECT_EQ(Get(destination, 0, 200), 0xBEEFu);
    EXPECT_EQ(Get(destination, 255, 255), 0xBEEFu);

    // The same through a conversion.
    CSystemMemorySurface wide(256, 256, CPixelFormat(CPixelFormat::x8r8g8b8));
    Blit(wide, source);
    EXPECT_EQ(Get(wide, 255, 199), Convert(CPixelFormat(CPixelFormat::x8r8g8b8), CPixelFormat(CPixelFormat::r5g6b5),
                                           0x1000u + (255u ^ 199u)));
    // Nothing filled this surface before the blit, so the expected 0 also relies on new surfaces
    // starting out zeroed.
    EXPECT_EQ(Get(wide, 0, 200), 0u);
}

TEST(Blit, RawCopyWithPitchesAndOrientation)
{
    // Pitch is counted in pixels: source rows are 7 apart and leave 2 spare, while the
    // destination's -5 makes its rows run backwards through memory. One block copy would get both
    // the gaps and the row order wrong, so the rows have to be placed one at a time.
    CSystemMemorySurface source(5, 3, CPixelFormat(CPixelFormat::r8g8b8), 7, 1);
    CSystemMemorySurface destination(5, 3, CPixelFormat(CPixelFormat::r8g8b8), -5, 1);
    // The factor runs from 1 to 15, so all fifteen pixels differ and so do the three bytes within
    // each. A copy that is off by a row, a pixel or a byte shows up.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            Set(source, x, y, std::uint32_t(0x010203 * (1 + x + 5 * y)) & 0xFFFFFF);
    Blit(destination, source);
    // Get applies each surface's own pitch, so this compares pixels by coordinate and not by their
    // place in memory.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Get(destination, x, y), Get(source, x, y));
}

// Rows without gaps in both surfaces are copied as one block: of the
// overlap's rows only, the destination's others left as they were.
TEST(Blit, GaplessRowsCopyAsOneBlockOfTheOverlap)
{
    // Two pixel sizes, because the length of the block depends on them: three rows of four pixels
    // are 24 bytes in r5g6b5 and 48 in a8r8g8b8.
    for (const std::uint32_t format : {CPixelFormat::r5g6b5, CPixelFormat::a8r8g8b8}) {
        CSystemMemorySurface source(4, 3, CPixelFormat(format));
        // Same width but two rows taller. A block sized by the destination would read past the end
        // of the source and overwrite rows 3 and 4.
        CSystemMemorySurface destination(4, 5, CPixelFormat(format));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x) {
                // The source has no rows 3 and 4, so the shared loop must not write to it there.
                if (y < 3)
                    Set(source, x, y, 0x100u + std::uint32_t(4 * y + x));
                Set(destination, x, y, 0xBEEF);
            }
        Blit(destination, source);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(Get(destination, x, y), y < 3 ? 0x100u + std::uint32_t(4 * y + x) : 0xBEEFu)
                    << CPixelFormat(format).Name() << " at " << x << ", " << y;
    }
}

TEST(Blit, ColourKeys)
{
    // Equal formats with a key take the conversion path: bits outside the
    // masks are lost and key pixels become 0.
    {
        // Bit 15 belongs to no r5g5b5 channel: 0x8001 becomes 0x0001 and 0xFFFF becomes 0x7FFF.
        // The third pixel equals the key.
        CSystemMemorySurface source = Row(CPixelFormat::r5g5b5, {0x8001, 0xFFFF, 0x1234});
        CSystemMemorySurface destination(3, 1, CPixelFormat(CPixelFormat::r5g5b5));
        Blit(destination, source, 0x1234u);
        EXPECT_EQ(Get(destination, 0, 0), 0x0001u);
        EXPECT_EQ(Get(destination, 1, 0), 0x7FFFu);
        EXPECT_EQ(Get(destination, 2, 0), 0u);
    }
    {
        CSystemMemorySurface source = Row(CPixelFormat::x8r8g8b8, {0xAB123456});
        CSystemMemorySurface destination(1, 1, CPixelFormat(CPixelFormat::x8r8g8b8));
        // No pixel matches key 0 here. Passing a key is enough to leave the raw copy, which would
        // have kept the unused top byte 0xAB.
        Blit(destination, source, 0u);
        EXPECT_EQ(Get(destination, 0, 0), 0x123456u);
    }
    // A key on a source with alpha is ignored.
    {
        CSystemMemorySurface source = Row(CPixelFormat::a8r8g8b8, {0x11223344, 0x55667788});
        CSystemMemorySurface destination(2, 1, CPixelFormat(CPixelFormat::a8r8g8b8));
        // The key equals the first pixel, which still arrives whole, its alpha of 0x11 included.
        Blit(destination, source, 0x11223344u);
        EXPECT_EQ(Get(destination, 0, 0), 0x11223344u);
        EXPECT_EQ(Get(destination, 1, 0), 0x55667788u);
    }
    // r5g5b5 keyed with 0 into a1r5g5b5: black is transparent, the rest opaque.
    {
        // 0x0421 is 1 in each channel, the darkest grey above black. It differs from the key, so
        // it gains the alpha bit: 0x0421 | 0x8000 = 0x8421.
        CSystemMemorySurface source = Row(CPixelFormat::r5g5b5, {0x0000, 0x0421, 0x7FFF});
        CSystemMemorySurface destination(3, 1, CPixelFormat(CPixelFormat::a1r5g5b5));
        Blit(destination, source, 0u);
        EXPECT_EQ(Get(destination, 0, 0), 0x0000u);
        EXPECT_EQ(Get(destination, 1, 0), 0x8421u);
        EXPECT_EQ(Get(destination, 2, 0), 0xFFFFu);
    }
}

TEST(Blit, IndexedExpansion)
{
    CSystemMemorySurface palette = Row(CPixelFormat::r5g6b5, {0xF800, 0x07E0, 0x001F, 0xFFFF});
    // The palette has four entries, so index 200 lies outside it.
    CSystemMemorySurface source = Row(CPixelFormat::palette8, {0, 1, 2, 3, 200});
    {
        CSystemMemorySurface destination(5, 1, CPixelFormat(CPixelFormat::r5g6b5));
        Blit(destination, source, palette);
        EXPECT_EQ(Get(destination, 0, 0), 0xF800u);  // plain lookup, index 0 included
        EXPECT_EQ(Get(destination, 3, 0), 0xFFFFu);
        EXPECT_EQ(Get(destination, 4, 0), 0u);  // past the palette: no read outside it
    }
    {
        CSystemMemorySurface destination(5, 1, CPixelFormat(CPixelFormat::a8r8g8b8));
        Blit(destination, source, palette);
        // This holds although palette entry 0 is red: with an alpha channel in the destination,
        // index 0 turns transparent when no key is passed. The r5g6b5 destination above has no
        // alpha and shows the red.
        EXPECT_EQ(Get(destination, 0, 0), 0u);  // index 0 is the implicit key
        EXPECT_EQ(Get(destination, 1, 0), 0xFF00FC00u);
        EXPECT_EQ(Get(destination, 2, 0), 0xFF0000F8u);
    }
    {
        CSystemMemorySurface destination(5, 1, CPixelFormat(CPixelFormat::a8r8g8b8));
        // An explicit key takes the place of the implicit one, so index 0 is opaque red again and
        // index 2 is transparent. The key is compared with the index, not with the colour behind
        // it.
        Blit(destination, source, palette, 2u);
        EXPECT_EQ(Get(destination, 0, 0), 0xFFF80000u);
        EXPECT_EQ(Get(destination, 2, 0), 0u);
    }
    {
        // 24-bit palette into 8-bit r3g3b2, and into 24 bits bit for bit.
        CSystemMemorySurface palette24 = Row(CPixelFormat::r8g8b8, {0x000000, 0xFF0000, 0x123456});
        // Three pixels wide, so the overlap ends before indices 3 and 200, which this three-entry
        // palette does not have.
        CSystemMemorySurface small(3, 1, CPixelFormat(CPixelFormat::r3g3b2));
        Blit(small, source, palette24);
        // Red 0xFF >> 5 is 7, and 7 << 5 is 0xE0.
        EXPECT_EQ(Get(small, 1, 0), 0xE0u);
        CSystemMemorySurface same(3, 1, CPixelFormat(CPixelFormat::r8g8b8));
        Blit(same, source, palette24);
        EXPECT_EQ(Get(same, 2, 0), 0x123456u);
    }
}

TEST(Blit, UnsupportedCombinationsLeaveTheDestination)
{
    // One destination serves all the cases below. Its value is checked after each blit, so a wrong
    // write is pinned to the case that made it.
    CSystemMemorySurface destination = Row(CPixelFormat::r5g6b5, {0xABCD});
    CSystemMemorySurface indexed = Row(CPixelFormat::palette8, {1});
    Blit(destination, indexed);  // no palette
    EXPECT_EQ(Get(destination, 0, 0), 0xABCDu);
    CSystemMemorySurface luminance = Row(CPixelFormat::l8, {0x80});
    Blit(destination, luminance);
    EXPECT_EQ(Get(destination, 0, 0), 0xABCDu);
    // The masks describe proper red, green and blue channels, but at 12 bits a pixel, unlike the
    // 8, 16, 24 and 32 bits of the rgb formats used above.
    CSystemMemorySurface odd(1, 1, CPixelFormat(12, CPixelFormat::rgb, 0, 0xF00, 0xF0, 0xF, 0));
    Blit(destination, odd);
    EXPECT_EQ(Get(destination, 0, 0), 0xABCDu);
    CSystemMemorySurface empty;
    Blit(destination, empty);
    EXPECT_EQ(Get(destination, 0, 0), 0xABCDu);
}

// A negative count shifts left, which lets a conversion use one signed number per channel
// whichever way it moves. Counts of 32 or more in either direction must give 0; the built-in shift
// operators leave those undefined for a 32-bit value.
TEST(Blit, ShiftRight)
{
    EXPECT_EQ(ShiftRight(0xF0, 4), 0xFu);
    EXPECT_EQ(ShiftRight(0xF0, -4), 0xF00u);
    EXPECT_EQ(ShiftRight(0x80000000u, 0), 0x80000000u);
    EXPECT_EQ(ShiftRight(0xFFFFFFFFu, 32), 0u);
    EXPECT_EQ(ShiftRight(0xFFFFFFFFu, -40), 0u);
}

TEST(BlitZ, DepthCodes)
{
    struct Case {
        float depth;
        std::uint32_t destinationFormat;
        std::uint32_t expected;
    };
    // z32 scales depth by 2^31, so 2.0 reaches 2^32 and wraps to 0. z16 scales by 65535 and
    // truncates: 32767.5 becomes 32767. The d16 codes read as five exponent bits above eleven
    // fraction bits: 0.1 is 1.6 / 16, four powers of two below 1.0, so the exponent is 31 - 4 = 27
    // and the fraction 0.6 * 2048 = 1228, giving 0xD800 + 0x4CC = 0xDCCC.
    const Case cases[] = {
        {1.0f, CPixelFormat::z32, 0x80000000u}, {0.5f, CPixelFormat::z32, 0x40000000u},
        {1.0f, CPixelFormat::z16, 65535u},      {0.5f, CPixelFormat::z16, 32767u},
        {1.0f, CPixelFormat::d16, 0xF800u},     {0.75f, CPixelFormat::d16, 0xF400u},
        {0.5f, CPixelFormat::d16, 0xF000u},     {0.25f, CPixelFormat::d16, 0xE800u},
        {0.1f, CPixelFormat::d16, 0xDCCCu},     {0.0f, CPixelFormat::d16, 0u},
        {2.0f, CPixelFormat::z32, 0u},  // modulo 2^32
    };
    for (const Case& c : cases) {
        CSystemMemorySurface source(1, 1, CPixelFormat(CPixelFormat::d32));
        rendertest::SetFloat(source, 0, 0, c.depth);
        CSystemMemorySurface destination(1, 1, CPixelFormat(c.destinationFormat));
        Blit(destination, source);
        EXPECT_EQ(Get(destination, 0, 0), c.expected) << c.depth << " " << CPixelFormat(c.destinationFormat).Name();
    }
}

TEST(BlitZ, CodesGrowWithDepthAndOddValuesStayDefined)
{
    CSystemMemorySurface source(6, 1, CPixelFormat(CPixelFormat::d32));
    // The first four depths rise within 0 to 1 and their codes must rise with them. The last two
    // lie outside that range; they are converted, but no particular code is expected of them.
    const float values[] = {1e-6f, 0.01f, 0.3f, 0.9f, 1e30f, -1.0f};
    for (int i = 0; i < 6; ++i)
        rendertest::SetFloat(source, i, 0, values[i]);
    CSystemMemorySurface destination(6, 1, CPixelFormat(CPixelFormat::d16));
    BlitZ(destination, source);
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(Get(destination, i, 0), Get(destination, i - 1, 0));
    // Integer into integer: nothing.
    CSystemMemorySurface integer(1, 1, CPixelFormat(CPixelFormat::z32));
    CSystemMemorySurface target = Row(CPixelFormat::z16, {7});
    BlitZ(target, integer);
    EXPECT_EQ(Get(target, 0, 0), 7u);
}

TEST(Blit2, ClipsBothRectangles)
{
    CSystemMemorySurface source(8, 8, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface destination(8, 8, CPixelFormat(CPixelFormat::r5g6b5));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            Set(source, x, y, std::uint32_t(16 * y + x));
    // Viewport bounds are inclusive. Cutting the source rectangle down to the surface does not
    // shift the destination corner: source (0, 0) lands on (2, 2), so (4, 3) receives source (2,
    // 1), which holds 16 * 1 + 2.
    Blit(destination, CViewport(2, 2, 7, 7), source, CViewport(-3, -1, 2, 1));
    // The source part inside is columns 0..2, rows 0..1, copied to (2, 2).
    EXPECT_EQ(Get(destination, 2, 2), 0u);
    EXPECT_EQ(Get(destination, 4, 3), 16u + 2u);
    EXPECT_EQ(Get(destination, 5, 3), 0u);
    EXPECT_EQ(Get(destination, 2, 4), 0u);

    // Rectangles past the surfaces copy nothing and write nothing outside.
    Blit(destination, CViewport(6, 6, 100, 100), source, CViewport(0, 0, 100, 100));
    // The destination rectangle is cut to columns and rows 6 and 7, so its last pixel comes from
    // source (1, 1).
    EXPECT_EQ(Get(destination, 7, 7), 16u + 1u);
    Blit(destination, CViewport(20, 20, 30, 30), source, CViewport(0, 0, 7, 7));

    // The rectangle form does not convert. Source (7, 7) holds 0x77, yet the r5g5b5 surface keeps
    // its 0.
    CSystemMemorySurface other(8, 8, CPixelFormat(CPixelFormat::r5g5b5));
    Blit(other, CViewport(0, 0, 7, 7), source, CViewport(0, 0, 7, 7));
    EXPECT_EQ(Get(other, 7, 7), 0u);
}

namespace {

// A surface that counts its locks, to show the lock rule.
class CCountingSurface : public CSystemMemorySurface {
public:
    using CSystemMemorySurface::CSystemMemorySurface;
    // Counts, then hands on to the base class, so the surface still locks as usual while it is
    // watched.
    void VirtualLock(unsigned level) override
    {
        ++locks;
        CSystemMemorySurface::VirtualLock(level);
    }
    void VirtualUnlock() override
    {
        ++unlocks;
        CSystemMemorySurface::VirtualUnlock();
    }
    int locks = 0;
    int unlocks = 0;
};

} // namespace

TEST(Blit, LocksOnlyWhatIsNotLocked)
{
    CCountingSurface destination(2, 2, CPixelFormat(CPixelFormat::r5g6b5));
    CCountingSurface source(2, 2, CPixelFormat(CPixelFormat::r5g6b5));
    Blit(destination, source);
    EXPECT_EQ(destination.locks, 1);
    EXPECT_EQ(destination.unlocks, 1);
    // With ownData as the sole flag, no lock bit is left behind after the blit.
    EXPECT_EQ(destination.Flag(), std::uint32_t(CSurface::ownData));

    // From here the caller holds the lock. The count of 2 is the first blit's lock plus this one,
    // and the single unlock is the first blit's, so the second blit neither locked the source nor
    // released it.
    source.Lock(CSurface::read, 0);
    Blit(destination, source);
    EXPECT_EQ(source.locks, 2);
    EXPECT_EQ(source.unlocks, 1);
    EXPECT_NE(source.Flag() & CSurface::read, 0u);
    source.Unlock();
}
