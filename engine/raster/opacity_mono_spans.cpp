// Chroma-keyed and mono-shaded textured fillers.
#include <type_traits>

#include "engine/raster/portable_spans.h"
#include "engine/raster/textured_span_frame.h"

namespace Vezaziz {

namespace raster {
namespace {


struct OpacityC {
    static constexpr bool kKey = true;
    static constexpr bool kMono = false;
    static constexpr bool kWritesDepth = true;
    template <class Texel>
    std::uint16_t Colour(const Texel& texel, std::uint32_t raw, std::uint16_t, std::uint32_t) const
    {
        return texel.Colour(raw);
    }
};

// 16-bit texels shade with the full intensity, 8-bit ones by palette row.
template <bool kOpacity>
struct MonoC {
    static constexpr bool kKey = kOpacity;
    static constexpr bool kMono = true;
    static constexpr bool kWritesDepth = true;
    template <class Texel>
    std::uint16_t Colour(const Texel& texel, std::uint32_t raw, std::uint16_t, std::uint32_t b) const
    {
        if constexpr (std::is_same_v<Texel, Texel8>)
            return texel.Shaded(raw, b >> 10);
        else if constexpr (kOpacity)
            return ScaleFields(raw, b >> 10, 5);
        else
            return ScaleFields(raw, b, 15);
    }

    // Each field times b, shifted down by `shift`: c x b / 2^shift rounded down.
    std::uint16_t ScaleFields(std::uint32_t t, std::uint32_t b, int shift) const
    {
        return static_cast<std::uint16_t>((((t & red) * b) >> shift & red) | (((t & green) * b) >> shift & green) |
                                          (((t & 0x1f) * b) >> shift & 0x1f));
    }
    std::uint32_t red = rasterizerRedAnd;
    std::uint32_t green = rasterizerGreenAnd;
};

} // namespace
} // namespace raster

MERIDANE_DEFINE_PORTABLE_SPANS(Opacity, raster::OpacityC)
MERIDANE_DEFINE_PORTABLE_SPANS(Gouraudmono, raster::MonoC<false>)
MERIDANE_DEFINE_PORTABLE_SPANS(OpacityGouraudmono, raster::MonoC<true>)

} // namespace Vezaziz
