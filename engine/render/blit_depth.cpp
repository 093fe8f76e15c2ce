// Float depth into integer and packed depth formats.
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/core/float_to_int.h"
#include "engine/render/blit.h"
#include "engine/render/blit_convert.h"

namespace Vezaziz {

namespace {

// Truncated toward zero and taken modulo 2^32; beyond what 64 bits hold
// (an infinity, a NaN) the processor's indefinite value.
std::uint32_t TruncateModulo32(double v)
{
    if (!(v > -9.2e18 && v < 9.2e18))
        return static_cast<std::uint32_t>(kIntegerIndefinite);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(v));
}

// e × 2048 plus the 11 bits that follow the highest set bit e of v: a code
// that grows with the depth.
std::uint16_t FloatingCode(std::uint32_t v)
{
    if (v == 0)
        return 0;
    const int e = 31 - std::countl_zero(v);
    const std::uint32_t mantissa = e >= 11 ? v >> (e - 11) : v << (11 - e);
    return static_cast<std::uint16_t>(std::uint32_t(e) * 2048u + (mantissa & 0x7FFu));
}

template <class D, class F>
void DepthRows(CSurface& destination, CSurface& source, F&& convert)
{
    const blit_detail::CArea a = blit_detail::Overlap(destination, source);
    for (std::uint32_t y = 0; y < a.height; ++y) {
        const std::uint8_t* s = source.Row(y);
        std::uint8_t* d = destination.Row(y);
        for (std::uint32_t x = 0; x < a.width; ++x) {
            float f;
            std::memcpy(&f, s + 4 * x, 4);
            CPixelAccess<D>::Store(d + x * sizeof(D), convert(f));
        }
    }
}

} // namespace

void BlitZ(CSurface& destination, CSurface& source)
{
    const CPixelFormat& df = destination.PixelFormat();
    const CPixelFormat& sf = source.PixelFormat();
    if (sf.BitCount() != 32)
        return;
    const bool sourceInteger = (sf.Flag() & CPixelFormat::integer) != 0;
    const bool destinationInteger = (df.Flag() & CPixelFormat::integer) != 0;
    if (sourceInteger && destinationInteger)
        return;
    if (destinationInteger) {
        if (df.BitCount() == 32)
            DepthRows<std::uint32_t>(destination, source,
                                     [](float f) { return TruncateModulo32(double(f) * 2147483648.0); });
        else if (df.BitCount() == 16)
            DepthRows<std::uint16_t>(destination, source,
                                     [](float f) { return TruncateModulo32(double(f) * 65535.0) & 0xFFFFu; });
        return;
    }
    if (df.BitCount() == 16)
        DepthRows<std::uint16_t>(destination, source, [](float f) {
            return std::uint32_t(FloatingCode(TruncateModulo32(double(f) * 2147483648.0)));
        });
}

} // namespace Vezaziz
