/*
 * Chooses how pixels move between two surfaces from their formats and the colour key. The forms
 * without a palette pointer go through LockedBlit, which holds the locks around the pointer form
 * of Blit. That form tries a raw copy, an rgb conversion, a palette expansion and a depth
 * conversion, in that order. MakeRgbConversion settles the masks and shifts beforehand, so the row
 * templates do no format work per pixel.
 */
#include "engine/render/blit.h"

#include <cstring>

#include "engine/render/blit_convert.h"
#include "engine/render/surface_lock.h"

namespace Vezaziz {

std::uint32_t ShiftRight(std::uint32_t value, int shift)
{
    // C++ leaves a 32-bit shift by 32 or more undefined, so those counts are answered here; this
    // also keeps -shift below from overflowing.
    if (shift >= 32 || shift <= -32)
        return 0;
    if (shift > 0)
        return value >> shift;
    if (shift < 0)
        return value << -shift;
    return value;
}

namespace blit_detail {

// Compares the positions just above the two fields' top bits. From red 0xF800 to red 0xFF0000 that
// is 16 - 24 = -8, so the field moves left by 8 and 0xF800 becomes 0xF80000.
CChannel MakeChannel(std::uint32_t sourceMask, std::uint32_t destinationMask)
{
    CChannel c;
    if (sourceMask == 0 || destinationMask == 0)
        return c;
    const int k = (FirstBitPosition(sourceMask) + MaskBitCount(sourceMask)) -
                  (FirstBitPosition(destinationMask) + MaskBitCount(destinationMask));
    if (k >= 32 || k <= -32)
        return c;
    c.sourceMask = sourceMask;
    c.destinationMask = destinationMask;
    c.right = k > 0 ? k : 0;
    c.left = k < 0 ? -k : 0;
    return c;
}

CRgbConversion MakeRgbConversion(const CPixelFormat& destination, const CPixelFormat& source, bool colorKey,
                                 std::uint32_t keyValue)
{
    CRgbConversion c;
    c.red = MakeChannel(source.RedMask(), destination.RedMask());
    c.green = MakeChannel(source.GreenMask(), destination.GreenMask());
    c.blue = MakeChannel(source.BlueMask(), destination.BlueMask());
    const bool sourceAlpha = (source.Flag() & CPixelFormat::alpha) != 0;
    const bool destinationAlpha = (destination.Flag() & CPixelFormat::alpha) != 0;
    if (sourceAlpha) {
        // The key is not looked at when the source carries alpha.
        if (destinationAlpha)
            c.alpha = MakeChannel(source.AlphaMask(), destination.AlphaMask());
        return c;
    }
    // A source without alpha gets the destination's alpha bits all set, which makes it opaque. A
    // keyed pixel becomes 0 as a whole, alpha included, and that is how the key turns into
    // transparency.
    c.orMask = destination.AlphaMask();
    c.keyed = colorKey;
    c.key = keyValue;
    return c;
}

} // namespace blit_detail

namespace {

void RawCopy(CSurface& destination, CSurface& source)
{
    const blit_detail::CArea a = blit_detail::Overlap(destination, source);
    const std::size_t b = source.PixelFormat().PixelSize();
    // Overlap reports a zero area when either surface has no pixels in memory, so no null pointer
    // reaches memmove.
    if (a.width == 0 || a.height == 0 || b == 0)
        return;
    const std::size_t rowBytes = std::size_t(a.width) * b;
    // Rows that follow each other with no gap in both surfaces are one block.
    if (destination.BytePitch() == source.BytePitch() && source.BytePitch() == std::int64_t(rowBytes)) {
        // For example, 640 pixels of 2 bytes with a pitch of 1280 in both surfaces go in one call;
        // any padding takes the row loop, which leaves the padding bytes alone.
        std::memmove(destination.Pointer(), source.Pointer(), rowBytes * a.height);
        return;
    }
    for (std::uint32_t y = 0; y < a.height; ++y)
        std::memmove(destination.Row(y), source.Row(y), rowBytes);
}

void ConvertRgb(CSurface& destination, CSurface& source, bool colorKey, std::uint32_t keyValue)
{
    const std::uint32_t sourceBits = source.PixelFormat().BitCount();
    // The nested calls turn two run-time bit counts into two pixel types; d and s serve to select
    // the BlitT instance, and their values are not used.
    WithPixelType(destination.PixelFormat().BitCount(), [&](auto d) {
        WithPixelType(sourceBits, [&](auto s) { BlitT(destination, source, d, s, colorKey, keyValue); });
    });
}

// Each index is looked up in a 256-entry table that BlitT builds from the palette. Where the key
// applies, it is compared with the index and not with the palette's colour.
void ExpandIndexed(CSurface& destination, CSurface& source, CSurface& palette, bool colorKey,
                   std::uint32_t keyValue)
{
    if (source.PixelFormat().BitCount() != 8)
        return;
    const std::uint32_t paletteBits = palette.PixelFormat().BitCount();
    if (paletteBits != 16 && paletteBits != 24 && paletteBits != 32)
        return;
    WithPixelType(destination.PixelFormat().BitCount(), [&](auto d) {
        WithPixelType(paletteBits, [&](auto p) {
            BlitT(destination, source, palette, d, std::uint8_t(), p, colorKey, keyValue);
        });
    });
}

void LockedBlit(CSurface& destination, CSurface& source, CSurface* palette, bool colorKey, std::uint32_t keyValue)
{
    CSurfaceLockScope d(destination, CSurface::write);
    CSurfaceLockScope s(source, CSurface::read);
    if (palette != nullptr) {
        CSurfaceLockScope p(*palette, CSurface::read);
        // The palette is passed as a pointer, which selects the converter that locks nothing;
        // passing a reference would come back to LockedBlit.
        Blit(destination, source, palette, colorKey, keyValue);
        // C++ destroys scopes in reverse order, so the explicit calls are what give destination,
        // source, palette.
        d.Unlock();
        s.Unlock();
        p.Unlock();
        return;
    }
    Blit(destination, source, nullptr, colorKey, keyValue);
    d.Unlock();
    s.Unlock();
}

} // namespace

void Blit(CSurface& destination, CSurface& source, CSurface* palette, bool colorKey, std::uint32_t keyValue)
{
    const CPixelFormat& df = destination.PixelFormat();
    const CPixelFormat& sf = source.PixelFormat();
    // Equal formats need no conversion whatever their kind, but a key has to look at each pixel,
    // so a keyed rgb pair goes on to ConvertRgb.
    if (df == sf && !colorKey) {
        RawCopy(destination, source);
        return;
    }
    if ((df.Flag() & CPixelFormat::rgb) && (sf.Flag() & CPixelFormat::rgb)) {
        ConvertRgb(destination, source, colorKey, keyValue);
        return;
    }
    if (palette != nullptr && (palette->PixelFormat().Flag() & CPixelFormat::rgb) &&
        (sf.Flag() & CPixelFormat::paletted) && (df.Flag() & CPixelFormat::rgb)) {
        ExpandIndexed(destination, source, *palette, colorKey, keyValue);
        return;
    }
    // The key plays no part in a depth conversion.
    if ((df.Flag() & CPixelFormat::depth) && (sf.Flag() & CPixelFormat::depth))
        BlitZ(destination, source);
}

void Blit(CSurface& destination, CSurface& source, bool colorKey, std::uint32_t keyValue)
{
    LockedBlit(destination, source, nullptr, colorKey, keyValue);
}

// Without a palette, an indexed source can go only to a surface of its own format, through the raw
// copy.
void Blit(CSurface& destination, CSurface& source) { LockedBlit(destination, source, nullptr, false, 0); }

void Blit(CSurface& destination, CSurface& source, std::uint32_t keyValue)
{
    LockedBlit(destination, source, nullptr, true, keyValue);
}

void Blit(CSurface& destination, CSurface& source, CSurface& palette, bool colorKey, std::uint32_t keyValue)
{
    LockedBlit(destination, source, &palette, colorKey, keyValue);
}

void Blit(CSurface& destination, CSurface& source, CSurface& palette, std::uint32_t keyValue)
{
    LockedBlit(destination, source, &palette, true, keyValue);
}

void Blit(CSurface& destination, CSurface& source, CSurface& palette)
{
    LockedBlit(destination, source, &palette, false, 0);
}

} // namespace Vezaziz
