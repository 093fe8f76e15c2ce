/*
 * Converts between CPixelFormat and DDPIXELFORMAT and checks which parts survive: colour and
 * palette formats come back equal, while a depth format with stencil loses its stencil part on the
 * way out. Further cases pin down how bit depths, palette flags and masks are derived.
 */
#include <gtest/gtest.h>

#include "platform/directdraw_pixel_format.h"

namespace Vezaziz {
namespace {

TEST(DirectDrawPixelFormat, RoundTripsKeepTheFormatsDirectDrawCanSay)
{
    for (std::uint32_t type : {CPixelFormat::r5g6b5, CPixelFormat::r5g5b5, CPixelFormat::a1r5g5b5, CPixelFormat::a4r4g4b4,
                               CPixelFormat::a8r8g8b8, CPixelFormat::x8r8g8b8, CPixelFormat::palette8}) {
        const CPixelFormat format(type);
        EXPECT_EQ(PixelFormatFromDDPIXELFORMAT(DDPIXELFORMATFromPixelFormat(format)), format) << format.Name();
    }
}

TEST(DirectDrawPixelFormat, DepthKeepsOnlyItsDepthPart)
{
    const DDPIXELFORMAT d24s8 = DDPIXELFORMATFromPixelFormat(CPixelFormat(CPixelFormat::d24s8));
    // The flags are compared whole, so no stencil flag may be set; the way back therefore finds
    // depth alone.
    EXPECT_EQ(d24s8.dwFlags, DDPF_ZBUFFER);
    const CPixelFormat back = PixelFormatFromDDPIXELFORMAT(d24s8);
    EXPECT_EQ(back.Flag(), static_cast<std::uint32_t>(CPixelFormat::depth));
    EXPECT_EQ(back.DepthMask(), CPixelFormat(CPixelFormat::d24s8).DepthMask());
    EXPECT_EQ(back.StencilMask(), 0u);
}

TEST(DirectDrawPixelFormat, ZBitDepthIsTheRunFromTheLowestBit)
{
    struct Case {
        std::uint32_t mask;
        DWORD depth;
    };
    // The depth counts the set bits in a row from the lowest set one. 0x00FFFF00 starts at bit 8
    // and runs for 16 bits, giving 16, although the pixel has 32 bits. An empty mask gives 0.
    for (const Case c : {Case{0x0000FFFF, 16}, Case{0x00FFFF00, 16}, Case{0xFFFFFF00, 24}, Case{0, 0}}) {
        const CPixelFormat f(32, CPixelFormat::depth, 0, 0, 0, 0, c.mask);
        const DDPIXELFORMAT d = DDPIXELFORMATFromPixelFormat(f);
        EXPECT_EQ(d.dwZBufferBitDepth, c.depth) << std::hex << c.mask;
        EXPECT_EQ(d.dwZBitMask, c.mask);
    }
}

TEST(DirectDrawPixelFormat, PaletteIndexFlagsByBitCountAndStencilAndZPixels)
{
    struct Case {
        std::uint32_t bits;
        DWORD flag;
    };
    // Index widths of 1, 2, 4 and 8 bits have a DirectDraw flag each; 16 has none, so DDPF_RGB
    // stands alone there.
    for (const Case c : {Case{1, DDPF_PALETTEINDEXED1}, Case{2, DDPF_PALETTEINDEXED2}, Case{4, DDPF_PALETTEINDEXED4},
                         Case{8, DDPF_PALETTEINDEXED8}, Case{16, 0}}) {
        const DDPIXELFORMAT d = DDPIXELFORMATFromPixelFormat(CPixelFormat(c.bits, CPixelFormat::paletted, 0, 0, 0, 0, 0));
        EXPECT_EQ(d.dwFlags, DDPF_RGB | c.flag) << c.bits;
        EXPECT_EQ(d.dwRGBBitCount, c.bits);
    }
    // In the other direction both parts are read: the 32 bits of depth buffer include 8 of
    // stencil, and the two masks are taken over as given.
    DDPIXELFORMAT s{};
    s.dwFlags = DDPF_ZBUFFER | DDPF_STENCILBUFFER;
    s.dwZBufferBitDepth = 32;
    s.dwZBitMask = 0xFFFFFF00;
    s.dwStencilBitMask = 0xFF;
    const CPixelFormat f = PixelFormatFromDDPIXELFORMAT(s);
    EXPECT_EQ(f.Flag(), static_cast<std::uint32_t>(CPixelFormat::depth | CPixelFormat::stencil));
    EXPECT_EQ(f.StencilMask(), 0xFFu);
    EXPECT_EQ(f.DepthMask(), 0xFFFFFF00u);
    // The z mask is left at 0 here, so the depth mask comes from the bit count: 16 bits give
    // 0xFFFF.
    DDPIXELFORMAT z{};
    z.dwFlags = DDPF_RGB | DDPF_ZPIXELS;
    z.dwRGBBitCount = 16;
    EXPECT_EQ(PixelFormatFromDDPIXELFORMAT(z).DepthMask(), 0xFFFFu);
}

} // namespace
} // namespace Vezaziz
