// Pentium II plain and chroma-keyed textured fillers: the texel as fetched,
// keyed texels are not drawn.
#include "engine/raster/pii_span_frame.h"
#include "engine/raster/pii_spans.h"

namespace Vezaziz::pii {
namespace {

template <bool kOpacity>
struct Copy {
    static constexpr bool kKey = kOpacity;
    static constexpr bool kMono = false;
    static constexpr bool kShades = false;
    static constexpr bool kWritesDepth = true;
    template <bool>
    __m128i Colours(__m128i texels, __m128i, __m128i) const
    {
        return texels;
    }
};

} // namespace
} // namespace Vezaziz::pii

MERIDANE_DEFINE_PII_SPANS(, Vezaziz::pii::Copy<false>)
MERIDANE_DEFINE_PII_SPANS(Opacity, Vezaziz::pii::Copy<true>)
