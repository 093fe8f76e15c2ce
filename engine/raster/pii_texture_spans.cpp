// Pentium II plain and chroma-keyed textured fillers: the texel as fetched,
// two pixels per step; keyed texels are not drawn.
#include "engine/raster/pii_span_frame.h"
#include "engine/raster/pii_spans.h"

namespace Vezaziz::pii {
namespace {

template <bool kOpacity>
struct Copy {
    static constexpr bool kKey = kOpacity;
    static constexpr bool kMono = false;
    static constexpr bool kWritesDepth = true;
    template <class Texel>
    std::uint32_t Pair(std::uint32_t raw0, std::uint32_t raw1, std::uint32_t, __m128i) const
    {
        return Texel::Colour(raw0) | Texel::Colour(raw1) << 16;
    }
};

} // namespace
} // namespace Vezaziz::pii

MERIDANE_DEFINE_PII_SPANS(, Vezaziz::pii::Copy<false>)
MERIDANE_DEFINE_PII_SPANS(Opacity, Vezaziz::pii::Copy<true>)
