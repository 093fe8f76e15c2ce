// Pentium II mono-shaded fillers. 16-bit texels are shaded in lanes with the
// 5-bit level L = b >> 10, plain and chroma-keyed members alike: every field
// comes out as c x L / 32 rounded down, except the red of a 5-5-5 target,
// which comes out as (r >> 1) x L / 16 (its lowest bit drops out between
// the lanes). 8-bit texels take palette row 3 + L.
#include <type_traits>

#include "engine/raster/pii_span_frame.h"
#include "engine/raster/pii_spans.h"

namespace Vezaziz::pii {
namespace {

template <bool kOpacity>
struct Mono {
    static constexpr bool kKey = kOpacity;
    static constexpr bool kMono = true;
    static constexpr bool kWritesDepth = true;
    template <class Texel>
    std::uint32_t Pair(std::uint32_t raw0, std::uint32_t raw1, std::uint32_t, __m128i levels) const
    {
        if constexpr (std::is_same_v<Texel, Texel8>)
            return Texel8::Shaded(raw0, Level(levels, 0)) | Texel8::Shaded(raw1, Level(levels, 1)) << 16;
        else
            return Merge(ShadeLanes(Spread(raw0, raw1), levels, iMasks));
    }
    Masks iMasks;
};

} // namespace
} // namespace Vezaziz::pii

MERIDANE_DEFINE_PII_SPANS(Gouraudmono, Vezaziz::pii::Mono<false>)
MERIDANE_DEFINE_PII_SPANS(OpacityGouraudmono, Vezaziz::pii::Mono<true>)
