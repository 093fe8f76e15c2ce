/*
 * Translates pixel formats in both directions by testing one flag at a time and filling the
 * matching fields. The engine's format has just four masks, so luminance borrows the blue one,
 * depth the alpha one and stencil the red one. Both functions must agree on the borrowed places
 * they share, or a format would change on a round trip.
 */
#include "platform/directdraw_pixel_format.h"

namespace Vezaziz {

DDPIXELFORMAT DDPIXELFORMATFromPixelFormat(const CPixelFormat& format)
{
    DDPIXELFORMAT d{};
    d.dwSize = sizeof d;
    const std::uint32_t flags = format.Flag();
    if ((flags & CPixelFormat::fourcc) != 0) {
        d.dwFourCC = format.FourCC();
        d.dwFlags |= DDPF_FOURCC;
    }
    if ((flags & CPixelFormat::rgb) != 0) {
        d.dwRGBBitCount = format.BitCount();
        d.dwRBitMask = format.RedMask();
        d.dwGBitMask = format.GreenMask();
        d.dwBBitMask = format.BlueMask();
        d.dwFlags |= DDPF_RGB;
    }
    if ((flags & CPixelFormat::luminance) != 0) {
        d.dwLuminanceBitCount = format.BitCount();
        d.dwLuminanceBitMask = format.BlueMask();
        d.dwFlags |= DDPF_LUMINANCE;
    }
    if ((flags & CPixelFormat::alpha) != 0) {
        d.dwRGBAlphaBitMask = format.AlphaMask();
        d.dwFlags |= DDPF_ALPHAPIXELS;
    }
    if ((flags & CPixelFormat::depth) != 0) {
        d.dwZBitMask = format.AlphaMask();
        // The depth is counted from the mask rather than taken from BitCount: a mask of 0xFFFF
        // gives 16.
        d.dwZBufferBitDepth = static_cast<DWORD>(MaskBitCount(format.AlphaMask()));
        d.dwFlags |= DDPF_ZBUFFER;
    }
    if ((flags & CPixelFormat::paletted) != 0) {
        d.dwRGBBitCount = format.BitCount();
        // Palette formats carry DDPF_RGB as well as their index flag, so the reverse conversion
        // has to look for the index flags first.
        d.dwFlags |= DDPF_RGB;
        switch (format.BitCount()) {
        case 1:
            d.dwFlags |= DDPF_PALETTEINDEXED1;
            break;
        case 2:
            d.dwFlags |= DDPF_PALETTEINDEXED2;
            break;
        case 4:
            d.dwFlags |= DDPF_PALETTEINDEXED4;
            break;
        case 8:
            d.dwFlags |= DDPF_PALETTEINDEXED8;
            break;
        // Any other bit count gets no index flag and would be read back as plain RGB.
        default:
            break;
        }
    }
    return d;
}

CPixelFormat PixelFormatFromDDPIXELFORMAT(const DDPIXELFORMAT& d)
{
    const std::uint32_t bits = d.dwRGBBitCount;
    std::uint32_t flags = 0;
    std::uint32_t fourCC = 0;
    std::uint32_t masks[4] = {0, 0, 0, 0};
    if ((d.dwFlags & DDPF_FOURCC) != 0) {
        fourCC = d.dwFourCC;
        flags |= CPixelFormat::fourcc;
    }
    constexpr DWORD indexed =
        DDPF_PALETTEINDEXED1 | DDPF_PALETTEINDEXED2 | DDPF_PALETTEINDEXED4 | DDPF_PALETTEINDEXEDTO8 | DDPF_PALETTEINDEXED8;
    // Returns before the RGB test, because DDPF_RGB is normally set here too and would turn the
    // format into an rgb one with meaningless masks.
    if ((d.dwFlags & indexed) != 0)
        return CPixelFormat(bits, flags | CPixelFormat::paletted, fourCC, 0, 0, 0, 0);
    if ((d.dwFlags & DDPF_RGB) != 0) {
        masks[0] = d.dwRBitMask;
        masks[1] = d.dwGBitMask;
        masks[2] = d.dwBBitMask;
        flags |= CPixelFormat::rgb;
    }
    if ((d.dwFlags & DDPF_LUMINANCE) != 0) {
        masks[2] = d.dwLuminanceBitMask;
        flags |= CPixelFormat::luminance;
    }
    if ((d.dwFlags & DDPF_BUMPDUDV) != 0)
        flags |= CPixelFormat::bump;
    if ((d.dwFlags & DDPF_BUMPLUMINANCE) != 0)
        flags |= CPixelFormat::bump | CPixelFormat::luminance;
    if ((d.dwFlags & (DDPF_ALPHAPIXELS | DDPF_ALPHA)) != 0) {
        masks[3] = d.dwRGBAlphaBitMask;
        flags |= CPixelFormat::alpha;
    }
    // Runs after the RGB step, so a stencil mask replaces a red mask stored there.
    if ((d.dwFlags & DDPF_STENCILBUFFER) != 0) {
        masks[0] = d.dwStencilBitMask;
        flags |= CPixelFormat::stencil;
    }
    if ((d.dwFlags & DDPF_ZBUFFER) != 0) {
        masks[3] = d.dwZBitMask;
        flags |= CPixelFormat::depth;
    }
    if ((d.dwFlags & DDPF_ZPIXELS) != 0) {
        // The mask covers all the bits of the pixel: 16 bits give 0xFFFF. A shift by 32 is
        // undefined for a 32-bit value, so that width is handled apart.
        masks[3] = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        flags |= CPixelFormat::depth;
    }
    return CPixelFormat(bits, flags, fourCC, masks[0], masks[1], masks[2], masks[3]);
}

} // namespace Vezaziz
