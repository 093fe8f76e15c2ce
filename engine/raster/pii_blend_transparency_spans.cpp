// Pentium II variable blend: the texel shaded in lanes (or by palette row),
// then mixed with the destination per channel by factor / 32. On a 5-6-5
// target every channel is the portable result; on 5-5-5 the red field
// straddles the two lanes after the shift by 5, so its lowest bit takes a
// path of its own.
#include "engine/raster/pii_span_frame.h"
#include "engine/raster/pii_spans.h"

namespace Vezaziz::pii {
namespace {

template <bool kOpacity>
struct VarBlend {
    static constexpr bool kKey = kOpacity;
    static constexpr bool kMono = true;
    static constexpr bool kShades = true;
    static constexpr bool kWritesDepth = false;

    template <bool kShaded>
    __m128i Colours(__m128i texels, __m128i dest, __m128i levels) const
    {
        const __m128i t = kShaded ? _mm_and_si128(Spread(texels), iMasks.all) : ShadeLanes(Spread(texels), levels, iMasks);
        const __m128i d = _mm_and_si128(Spread(dest), iMasks.all);
        const __m128i ds = _mm_slli_epi32(d, 5);
        // Green: (T - d) x aG + the destination pair shifted up by 5, down
        // by 5 arithmetically.
        __m128i g = _mm_mullo_epi16(_mm_sub_epi16(t, d), iGreenFactor);
        g = _mm_and_si128(_mm_srai_epi16(_mm_add_epi16(g, ds), 5), iMasks.green);
        // Red and blue on the pairs shifted up by 5.
        __m128i rb = _mm_mullo_epi16(_mm_sub_epi16(_mm_slli_epi32(t, 5), ds), iRedBlueFactors);
        rb = _mm_add_epi16(_mm_srai_epi16(rb, 5), ds);
        rb = _mm_and_si128(_mm_srli_epi32(rb, 5), iMasks.redBlue);
        return Merge(_mm_or_si128(g, rb));
    }
    Masks iMasks;
    __m128i iRedBlueFactors = Load64Twice(rasterizerGlobalAlphaPMADD_RxB_OrigOrig);
    __m128i iGreenFactor = Load64Twice(rasterizerGlobalAlphaPMADD_xGx_OrigOrig);
};

} // namespace
} // namespace Vezaziz::pii

MERIDANE_DEFINE_PII_SPANS(VarTransparencyGouraudmono, Vezaziz::pii::VarBlend<false>)
MERIDANE_DEFINE_PII_SPANS(VarTransparencyOpacityGouraudmono, Vezaziz::pii::VarBlend<true>)
