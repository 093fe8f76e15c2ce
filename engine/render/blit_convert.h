// The per-pixel loops of the converter, one template over the destination
// and source pixel types. Shift counts are settled once per call; the inner
// loops only mask, shift and test the key.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/core/pixel_format.h"
#include "engine/render/pixel_access.h"
#include "engine/render/surface.h"

namespace Vezaziz {

namespace blit_detail {

// One channel: the top bits of the source field go to the top of the
// destination field.
struct CChannel {
    std::uint32_t sourceMask = 0;
    std::uint32_t destinationMask = 0;
    int right = 0;
    int left = 0;

    std::uint32_t operator()(std::uint32_t p) const { return ((p & sourceMask) >> right << left) & destinationMask; }
};

CChannel MakeChannel(std::uint32_t sourceMask, std::uint32_t destinationMask);

struct CRgbConversion {
    CChannel red, green, blue, alpha;
    std::uint32_t orMask = 0;  // added to every converted pixel
    bool keyed = false;        // a pixel equal to key becomes 0
    std::uint32_t key = 0;

    std::uint32_t Colour(std::uint32_t p) const { return red(p) | green(p) | blue(p) | alpha(p) | orMask; }
};

// The rules of a conversion between two rgb formats.
CRgbConversion MakeRgbConversion(const CPixelFormat& destination, const CPixelFormat& source, bool colorKey,
                                 std::uint32_t keyValue);

struct CArea {
    std::uint32_t width;
    std::uint32_t height;
};

inline CArea Overlap(const CSurface& destination, const CSurface& source)
{
    if (destination.Pointer() == nullptr || source.Pointer() == nullptr)
        return {0, 0};
    return {std::min(destination.Width(), source.Width()), std::min(destination.Height(), source.Height())};
}

template <class D, class S, bool Keyed>
inline D ConvertPixel(S source, const CRgbConversion& k)
{
    const std::uint32_t p = source;
    const std::uint32_t v = k.Colour(p);
    if constexpr (Keyed)
        return static_cast<D>(p == k.key ? 0u : v);
    return static_cast<D>(v);
}

// One row between native pixel types, in blocks of a fixed size that the
// compiler turns into vector code.
template <class D, class S, bool Keyed>
inline void ConvertRow(D* __restrict d, const S* __restrict s, std::size_t n, const CRgbConversion& c)
{
    const CRgbConversion k = c;
    constexpr std::size_t kBlock = 8;
    std::size_t x = 0;
    for (; x + kBlock <= n; x += kBlock)
        for (std::size_t i = 0; i < kBlock; ++i)
            d[x + i] = ConvertPixel<D, S, Keyed>(s[x + i], k);
    for (; x < n; ++x)
        d[x] = ConvertPixel<D, S, Keyed>(s[x], k);
}

template <class T>
inline constexpr bool kNativePixel = !std::is_same_v<T, C888Color>;

template <class T>
inline bool AlignedRows(const CSurface& s)
{
    constexpr std::uintptr_t a = alignof(T);
    return reinterpret_cast<std::uintptr_t>(s.Pointer()) % a == 0 && std::uintptr_t(s.BytePitch()) % a == 0;
}

template <class D, class S, bool Keyed>
void ConvertRows(CSurface& destination, CSurface& source, const CRgbConversion& c)
{
    using DA = CPixelAccess<D>;
    using SA = CPixelAccess<S>;
    const CArea a = Overlap(destination, source);
    if constexpr (kNativePixel<D> && kNativePixel<S>) {
        if (AlignedRows<D>(destination) && AlignedRows<S>(source)) {
            for (std::uint32_t y = 0; y < a.height; ++y)
                ConvertRow<D, S, Keyed>(reinterpret_cast<D*>(destination.Row(y)),
                                        reinterpret_cast<const S*>(source.Row(y)), a.width, c);
            return;
        }
    }
    const CRgbConversion k = c;
    for (std::uint32_t y = 0; y < a.height; ++y) {
        const std::uint8_t* s = source.Row(y);
        std::uint8_t* d = destination.Row(y);
        for (std::uint32_t x = 0; x < a.width; ++x) {
            const std::uint32_t p = SA::Load(s + x * SA::kBytes);
            std::uint32_t v = k.Colour(p);
            if constexpr (Keyed)
                v = p == k.key ? 0u : v;
            DA::Store(d + x * DA::kBytes, v);
        }
    }
}

} // namespace blit_detail

// Between two rgb formats.
template <class D, class S>
void BlitT(CSurface& destination, CSurface& source, D, S, bool colorKey, std::uint32_t keyValue)
{
    const blit_detail::CRgbConversion c =
        blit_detail::MakeRgbConversion(destination.PixelFormat(), source.PixelFormat(), colorKey, keyValue);
    if (c.keyed)
        blit_detail::ConvertRows<D, S, true>(destination, source, c);
    else
        blit_detail::ConvertRows<D, S, false>(destination, source, c);
}

// An 8-bit indexed source through a palette of entry type P. The palette's
// row 0 holds the entries; an index past them reads as entry 0 value 0.
template <class D, class P>
void BlitT(CSurface& destination, CSurface& source, CSurface& palette, D, std::uint8_t, P, bool colorKey,
           std::uint32_t keyValue)
{
    using DA = CPixelAccess<D>;
    using PA = CPixelAccess<P>;
    const CPixelFormat& df = destination.PixelFormat();
    const CPixelFormat& pf = palette.PixelFormat();
    const std::uint32_t entries = palette.Pointer() == nullptr ? 0u : std::min<std::uint32_t>(palette.Width(), 256);
    const auto* row0 = static_cast<const std::uint8_t*>(palette.Pointer());

    const bool copy = pf == df && !colorKey;
    const bool noAlpha = (source.PixelFormat().Flag() & CPixelFormat::alpha) != 0 && colorKey;
    blit_detail::CRgbConversion c = blit_detail::MakeRgbConversion(df, pf, false, 0);
    c.alpha = blit_detail::CChannel();  // the palette's alpha is never carried over
    c.orMask = noAlpha ? 0u : df.AlphaMask();

    std::uint32_t table[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint32_t e = i < entries ? PA::Load(row0 + i * PA::kBytes) : 0u;
        if (copy)
            table[i] = e;
        else if (noAlpha)
            table[i] = c.Colour(e);
        else
            table[i] = i == keyValue ? 0u : c.Colour(e);
    }

    const blit_detail::CArea a = blit_detail::Overlap(destination, source);
    for (std::uint32_t y = 0; y < a.height; ++y) {
        const std::uint8_t* s = source.Row(y);
        std::uint8_t* d = destination.Row(y);
        for (std::uint32_t x = 0; x < a.width; ++x)
            DA::Store(d + x * DA::kBytes, table[s[x]]);
    }
}

} // namespace Vezaziz
