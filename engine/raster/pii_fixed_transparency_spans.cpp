// Pentium II fixed additive and subtractive transparency, with the
// additive mono rule the portable block lacks. Red and blue share a lane
// and saturate bytewise, green saturates in its own 16-bit lane: for the
// three unweighted rules this gives the portable pixels exactly.
#include "engine/raster/pii_span_frame.h"
#include "engine/raster/pii_spans.h"

namespace Vezaziz::pii {
namespace {

enum class Rule { add, srcSubDest, destSubSrc, addMono };

const __m128i kRedBlueLanes = Constant64Twice(0x0000FFFF0000FFFFull);
const __m128i kGreenLanes = Constant64Twice(0xFFFF0000FFFF0000ull);

template <Rule kRule>
struct FixedTransparency {
    static constexpr bool kKey = false;
    static constexpr bool kMono = kRule == Rule::addMono;
    static constexpr bool kShades = kRule == Rule::addMono;
    static constexpr bool kWritesDepth = false;

    template <bool kShaded>
    __m128i Colours(__m128i texels, __m128i dest, __m128i levels) const
    {
        const __m128i d = _mm_and_si128(Spread(dest), iMasks.all);
        __m128i t;
        if constexpr (kRule == Rule::addMono && !kShaded) {
            // The masked texel times the level: green down by 5, red and
            // blue through the pair shifted up by 5 and down by 10, their
            // fractions left below the fields; then added as below.
            const __m128i m = _mm_and_si128(Spread(texels), iMasks.all);
            const __m128i g = _mm_srli_epi16(_mm_mullo_epi16(m, levels), 5);
            const __m128i rb = _mm_srli_epi32(_mm_mullo_epi16(_mm_slli_epi32(m, 5), levels), 10);
            t = _mm_or_si128(_mm_or_si128(_mm_and_si128(g, kGreenLanes), _mm_and_si128(rb, kRedBlueLanes)), iMasks.fill);
        } else if constexpr (kRule == Rule::add || kRule == Rule::addMono) {
            // The fill sets every bit above each field of the texel.
            t = _mm_or_si128(Spread(texels), iMasks.fill);
        } else {
            t = _mm_and_si128(Spread(texels), iMasks.all);
        }
        __m128i g, rb;
        if constexpr (kRule == Rule::add || kRule == Rule::addMono) {
            g = _mm_adds_epu16(t, d);
            rb = _mm_adds_epu8(t, d);
        } else if constexpr (kRule == Rule::srcSubDest) {
            g = _mm_subs_epu16(t, d);
            rb = _mm_subs_epu8(t, d);
        } else {
            g = _mm_subs_epu16(d, t);
            rb = _mm_subs_epu8(d, t);
        }
        return Merge(_mm_or_si128(_mm_and_si128(g, iMasks.green), _mm_and_si128(rb, iMasks.redBlue)));
    }
    Masks iMasks;
};

} // namespace
} // namespace Vezaziz::pii

MERIDANE_DEFINE_PII_SPANS(AddTransparency, Vezaziz::pii::FixedTransparency<Vezaziz::pii::Rule::add>)
MERIDANE_DEFINE_PII_SPANS(SrcSubDestTransparency, Vezaziz::pii::FixedTransparency<Vezaziz::pii::Rule::srcSubDest>)
MERIDANE_DEFINE_PII_SPANS(DestSubSrcTransparency, Vezaziz::pii::FixedTransparency<Vezaziz::pii::Rule::destSubSrc>)
MERIDANE_DEFINE_PII_SPANS(AddTransparencyGouraudmono, Vezaziz::pii::FixedTransparency<Vezaziz::pii::Rule::addMono>)
