// Pentium II mono-shaded fillers. 16-bit texels are shaded in lanes with the
// 5-bit level L = b >> 10, plain and chroma-keyed members alike: every field
// comes out as c x L / 32 rounded down, except the red of a 5-5-5 target,
// which comes out as (r >> 1) x L / 16 (its lowest bit drops out between
// the lanes). 8-bit texels take palette row 3 + L.
#include "engine/raster/pii_span_frame.h"
#include "engine/raster/pii_spans.h"

namespace Vezaziz::pii {
namespace {

template <bool kOpacity>
struct Mono {
    static constexpr bool kKey = kOpacity;
    static constexpr bool kMono = true;
    static constexpr bool kShades = true;
    static constexpr bool kWritesDepth = true;
    template <bool kShaded>
    __m128i Colours(__m128i texels, __m128i, __m128i levels) const
    {
        if constexpr (kShaded)
            return texels;
        else
            return Merge(ShadeLanes(Spread(texels), levels, iMasks));
    }
    Masks iMasks;
};

} // namespace
} // namespace Vezaziz::pii

MERIDANE_DEFINE_PII_SPANS(Gouraudmono, Vezaziz::pii::Mono<false>)
MERIDANE_DEFINE_PII_SPANS(OpacityGouraudmono, Vezaziz::pii::Mono<true>)
