/*
 * Checks the layout that UpdatePalette and InitReferncePalette give a palette: the 16-bit colours
 * in row 0, the same colours in 32 bits from row 1, then 32 shading steps from row 3, each colour
 * scaled by step / 32.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/pixel_format.h"
#include "engine/render/system_memory_palette.h"
#include "game/entities/texture_palette.h"

using namespace Vezaziz;

namespace {

std::uint16_t At16(const CSystemMemoryPalette& p, unsigned row, unsigned i)
{
    std::uint16_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(p.Pointer()) + row * p.BytePitch() + 2 * i, 2);
    return v;
}

// Entry i of the 32-bit form. It starts at row 1 and is twice as wide as a 16-bit row, so it takes
// up rows 1 and 2.
std::uint32_t At32(const CSystemMemoryPalette& p, unsigned i)
{
    std::uint32_t v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(p.Pointer()) + p.BytePitch() + 4 * i, 4);
    return v;
}

// Writes a source colour in row 0, from which the other rows are computed.
void Set16(CSystemMemoryPalette& p, unsigned i, std::uint16_t v)
{
    std::memcpy(static_cast<std::uint8_t*>(p.Pointer()) + 2 * i, &v, 2);
}

} // namespace

TEST(TexturePalette, ShadingStepsOfR5G5B5)
{
    CSystemMemoryPalette palette(256, kShadedPaletteRows, CPixelFormat(CPixelFormat::r5g5b5));
    Set16(palette, 0, 0x7FFF);                   // white
    Set16(palette, 1, 0x7C00);                   // red
    Set16(palette, 2, 10 << 10 | 20 << 5 | 30);  // a mixed colour
    UpdatePalette(palette, CPixelFormat(CPixelFormat::r5g5b5));
    // The mask leaves out the low three bits of each channel, which a 5-bit source cannot supply.
    EXPECT_EQ(At32(palette, 0) & 0xF8F8F8, 0xF8F8F8u);
    // 31 * 16 / 32 is 15.5, cut to 15: steps round down.
    EXPECT_EQ(At16(palette, 3 + 16, 0), 15 << 10 | 15 << 5 | 15);  // half-intensity grey
    EXPECT_EQ(At16(palette, 3 + 0, 0), 0);                          // step 0 is black
    EXPECT_EQ(At16(palette, 3 + 31, 0), 30 << 10 | 30 << 5 | 30);   // 31/32 of 31
    EXPECT_EQ(At16(palette, 3 + 31, 1), 30 << 10);
    // Channels are scaled one by one: 10, 20 and 30 at step 8 become 2, 5 and 7.
    EXPECT_EQ(At16(palette, 3 + 8, 2), (10 * 8 / 32) << 10 | (20 * 8 / 32) << 5 | (30 * 8 / 32));
}

TEST(TexturePalette, R5G6B5StepsDoubleTheGreen)
{
    CSystemMemoryPalette palette(256, kShadedPaletteRows, CPixelFormat(CPixelFormat::r5g6b5));
    Set16(palette, 0, 0xFFFF);
    UpdatePalette(palette, CPixelFormat(CPixelFormat::r5g6b5));
    // Green keeps 5 bits from the 32-bit form, doubled into 6.
    EXPECT_EQ(At16(palette, 3 + 16, 0), 15 << 11 | 30 << 5 | 15);
}

TEST(TexturePalette, ReferenceFormOfR5G5B5)
{
    CSystemMemoryPalette palette(4, kShadedPaletteRows, CPixelFormat(CPixelFormat::r5g5b5));
    Set16(palette, 3, 0x7FFF);
    InitReferncePalette(palette);
    // 31 << 3 is 0xF8 in each channel, with the low bits left at 0.
    EXPECT_EQ(At32(palette, 3), 0xF8F8F8u);
    EXPECT_EQ(At32(palette, 0), 0u);
}

TEST(TexturePalette, APaletteWithoutTheRowsIsLeftAlone)
{
    // With a single row there is no room for the 32-bit form or the steps, so both functions must
    // return without writing past the end.
    CSystemMemoryPalette palette(256, 1, CPixelFormat(CPixelFormat::r5g5b5));
    Set16(palette, 0, 0x7FFF);
    UpdatePalette(palette, CPixelFormat(CPixelFormat::r5g5b5));
    InitReferncePalette(palette);
    EXPECT_EQ(At16(palette, 0, 0), 0x7FFF);
    // This entry was never set; the check relies on a new palette being zeroed.
    EXPECT_EQ(At16(palette, 0, 1), 0);
}
