// How one pixel is stored: what it holds (flag bits), its size in bits, a
// FourCC code for compressed formats and four channel masks. A fixed table
// gives the common formats a code and a name; formats outside it are still
// valid and described by their fields.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/color.h"

namespace Vezaziz {

class CPixelFormat {
public:
    enum FlagType : std::uint32_t {
        none = 0,
        rgb = 1,
        yuv = 2,
        alpha = 4,
        depth = 8,
        compressed = 16,
        fourcc = 32,
        paletted = 64,
        intensity = 128,
        luminance = 256,
        stencil = 512,
        bump = 1024,
        integer = 2048,
    };

    enum PixelFormatType : std::uint32_t {
        unknown = 128,
        palette1,
        palette2,
        palette4,
        palette8,
        palette16,
        r3g3b2,
        b3g3r2,
        r5g5b5,
        b5g5r5,
        r5g6b5,
        b5g6r5,
        a4r4g4b4,
        r4g4b4a4,
        a1r5g5b5,
        r5g5b5a1,  // declared without a table row, as are the codes up to 147
        r3g3b2a8,
        b3g3r2a8,
        a8r3g3b2,
        a8b3g3r2,
        r8g8b8,  // 148
        b8g8r8,
        x8r8g8b8,
        x8b8g8r8,
        r8g8b8x8,
        b8g8r8x8,
        a8r8g8b8,
        a8b8g8r8,
        r8g8b8a8,  // 156, no row
        b8g8r8a8,  // 157, no row
        l8,        // 158
        a8l8,
        l8a8,
        d16,
        d24,
        d24x8,
        x8d24,
        d32,
        z16,
        z24,
        z32,
        s8,
        s16,
        s24,
        s32,
        d15s1,  // 173
        s1d15,
        d24s8,
        s8d24,
        dxt1,  // 177
        dxt2,
        dxt3,
        dxt4,
        dxt5,  // 181
    };

    // Every field 0: the unknown format.
    CPixelFormat() = default;
    // The table row of the code; a code without a row gives the unknown
    // format.
    explicit CPixelFormat(std::uint32_t type);
    // Bits per pixel first, then the flags; the masks of slots 1 to 4.
    CPixelFormat(std::uint32_t bitsPerPixel, std::uint32_t flag, std::uint32_t fourCC, std::uint32_t mask1,
                 std::uint32_t mask2, std::uint32_t mask3, std::uint32_t mask4)
        : iFlag(flag),
          iBitsPerPixel(bitsPerPixel),
          iFourCC(fourCC),
          iRedMask(mask1),
          iGreenMask(mask2),
          iBlueMask(mask3),
          iAlphaMask(mask4)
    {
    }

    // The code of the first table row equal to this format, else unknown.
    std::uint32_t Type() const;
    // The row's name, else a description of the fields.
    std::string Name() const;
    // Describes a pixel: a size or a FourCC code, and masks that fit in it.
    bool IsValid() const;

    friend bool operator==(const CPixelFormat& a, const CPixelFormat& b)
    {
        return a.iFlag == b.iFlag && a.iBitsPerPixel == b.iBitsPerPixel && a.iFourCC == b.iFourCC &&
               a.iRedMask == b.iRedMask && a.iGreenMask == b.iGreenMask && a.iBlueMask == b.iBlueMask &&
               a.iAlphaMask == b.iAlphaMask;
    }

    std::uint32_t Flag() const { return iFlag; }
    std::uint32_t BitCount() const { return iBitsPerPixel; }
    // Bytes per pixel, rounded down.
    std::uint32_t PixelSize() const { return iBitsPerPixel / 8; }
    std::uint32_t FourCC() const { return iFourCC; }

#define VEZAZIZ_PIXEL_CHANNEL(Name, slot)                                 \
    std::uint32_t Name##Mask() const { return slot; }                     \
    int Name##Shift() const { return FirstBitPosition(slot); }            \
    int Name##BitCount() const { return MaskBitCount(slot); }
    VEZAZIZ_PIXEL_CHANNEL(Red, iRedMask)
    VEZAZIZ_PIXEL_CHANNEL(Green, iGreenMask)
    VEZAZIZ_PIXEL_CHANNEL(Blue, iBlueMask)
    VEZAZIZ_PIXEL_CHANNEL(Alpha, iAlphaMask)
    VEZAZIZ_PIXEL_CHANNEL(Y, iRedMask)
    VEZAZIZ_PIXEL_CHANNEL(U, iGreenMask)
    VEZAZIZ_PIXEL_CHANNEL(V, iBlueMask)
    VEZAZIZ_PIXEL_CHANNEL(Depth, iAlphaMask)
    VEZAZIZ_PIXEL_CHANNEL(Stencil, iRedMask)
    VEZAZIZ_PIXEL_CHANNEL(Luminance, iBlueMask)
    VEZAZIZ_PIXEL_CHANNEL(BumpDu, iRedMask)
    VEZAZIZ_PIXEL_CHANNEL(BumpDv, iGreenMask)
#undef VEZAZIZ_PIXEL_CHANNEL

    // The number of zero bits below the lowest set bit; 0 for 0.
    static int FirstBitPosition(std::uint32_t mask);
    // The length of the run of set bits from the lowest set bit; 0 for 0.
    static int MaskBitCount(std::uint32_t mask);

private:
    std::uint32_t iFlag = 0;
    std::uint32_t iBitsPerPixel = 0;
    std::uint32_t iFourCC = 0;
    // Slot 1: red, Y, bump du or stencil; slot 2: green, U or bump dv;
    // slot 3: blue, V or luminance; slot 4: alpha or depth.
    std::uint32_t iRedMask = 0;
    std::uint32_t iGreenMask = 0;
    std::uint32_t iBlueMask = 0;
    std::uint32_t iAlphaMask = 0;
};

inline int FirstBitPosition(std::uint32_t mask) { return CPixelFormat::FirstBitPosition(mask); }
inline int MaskBitCount(std::uint32_t mask) { return CPixelFormat::MaskBitCount(mask); }

// A colour as a pixel of the format: the palette index for paletted
// formats, 0 for formats without rgb, else the top bits of red, green and
// blue in their masks (alpha is dropped).
std::uint32_t Convert(const CPixelFormat& format, const CRGBAColor& color);
// A pixel of source as a pixel of destination, slot by slot: the top of each
// source field goes to the top of the destination field, no bit replication.
std::uint32_t Convert(const CPixelFormat& destination, const CPixelFormat& source, std::uint32_t pixel);

std::ostream& operator<<(std::ostream& out, const CPixelFormat& format);

} // namespace Vezaziz
