/*
 * Fills a surface or a rectangle of it with one colour. Both Clear forms take a write lock first,
 * then use FillClipped, which clips the rectangle, converts the colour once and picks the pixel
 * loop by bit count. ClearT expects a value already in the pixel format, takes no lock and doubles
 * as the 32-bit path.
 */
#include "engine/render/clear.h"

#include <cstring>

#include "engine/core/pixel_format.h"
#include "engine/render/pixel_access.h"
#include "engine/render/surface_lock.h"

namespace Vezaziz {

namespace {

// Nothing is bounds-checked here, so callers clip the viewport first. Its edges are inclusive:
// iTop 2 and iBottom 4 fill rows 2, 3 and 4.
template <class T>
void Fill(const CSurface& surface, const CViewport& v, std::uint32_t value)
{
    using A = CPixelAccess<T>;
    const std::size_t n = std::size_t(v.Width());
    for (int y = v.iTop; y <= v.iBottom; ++y) {
        std::uint8_t* p = surface.Row(y) + std::size_t(v.iLeft) * A::kBytes;
        if constexpr (A::kBytes == 1) {
            std::memset(p, int(value & 0xFF), n);
        } else {
            for (std::size_t x = 0; x < n; ++x)
                A::Store(p + x * A::kBytes, value);
        }
    }
}

void FillClipped(const CSurface& surface, const CViewport& viewport, const CRGBAColor& color)
{
    const CViewport v = ClipToSurface(surface, viewport);
    if (!v.IsValid())
        return;
    const CPixelFormat& format = surface.PixelFormat();
    const std::uint32_t value = Convert(format, color);
    const std::uint32_t bits = format.BitCount();
    // A paletted surface of another depth is left untouched.
    if ((format.Flag() & CPixelFormat::paletted) && bits != 8 && bits != 16)
        return;
    if (bits == 32) {
        ClearT(surface, v, value);
        return;
    }
    WithPixelType(bits, [&](auto t) { Fill<decltype(t)>(surface, v, value); });
}

} // namespace

void ClearT(const CSurface& surface, const CViewport& viewport, std::uint32_t value)
{
    const CViewport v = ClipToSurface(surface, viewport);
    if (v.IsValid())
        Fill<std::uint32_t>(surface, v, value);
}

void Clear(CSurface& surface, const CViewport& viewport, const CRGBAColor& color)
{
    CSurfaceLockScope lock(surface, CSurface::write);
    FillClipped(surface, viewport, color);
    lock.Unlock();
}

void Clear(CSurface& surface, const CRGBAColor& color)
{
    CSurfaceLockScope lock(surface, CSurface::write);
    // With no gap between rows a single block covers the whole surface, and zero bytes need no
    // conversion or per-row loop.
    if (color.iColor == 0 && surface.Pointer() != nullptr && surface.Pitch() == std::int32_t(surface.Width()))
        std::memset(surface.Pointer(), 0,
                    std::size_t(surface.Width()) * surface.Height() * surface.PixelFormat().PixelSize());
    else
        FillClipped(surface, surface.Viewport(), color);
    lock.Unlock();
}

} // namespace Vezaziz
