// Pentium II weighted additive and subtractive transparency. The weights
// are formed in lanes: green times its factor down by 4 (the portable
// weight), red and blue through the pair shifted up by 5, times their
// factors, down by 10, then doubled bytewise. So red and blue weigh
// 2 floor(t a / 32) where the portable members weigh floor(t a / 16), the
// 5-5-5 red weighs from tR AND 30, the additive green carries the
// destination's blue below its field, and destination minus source takes
// away the rounded-down weights.
#include "engine/raster/pii_span_frame.h"
#include "engine/raster/pii_spans.h"

namespace Vezaziz::pii {
namespace {

enum class Rule { add, srcSubDest, destSubSrc };

template <Rule kRule>
struct VarTransparency {
    static constexpr bool kKey = false;
    static constexpr bool kMono = false;
    static constexpr bool kShades = false;
    static constexpr bool kWritesDepth = false;

    template <bool>
    __m128i Colours(__m128i texels, __m128i dest, __m128i) const
    {
        const __m128i t = _mm_and_si128(Spread(texels), iMasks.all);
        const __m128i d = Spread(dest);
        const __m128i wg = _mm_srli_epi16(_mm_mullo_epi16(t, iGreenFactor), 4);
        __m128i wrb = _mm_and_si128(_mm_srli_epi32(_mm_mullo_epi16(_mm_slli_epi32(t, 5), iRedBlueFactors), 10),
                                    iMasks.redBlue);
        wrb = _mm_adds_epu8(wrb, wrb);
        __m128i g, rb;
        if constexpr (kRule == Rule::add) {
            const __m128i df = _mm_or_si128(d, iMasks.fill);
            g = _mm_adds_epu16(df, wg);
            rb = _mm_adds_epu8(df, wrb);
        } else {
            const __m128i dm = _mm_and_si128(d, iMasks.all);
            const __m128i sg = _mm_and_si128(_mm_adds_epu16(wg, iMasks.fill), iMasks.green);
            const __m128i srb = _mm_and_si128(_mm_adds_epu8(wrb, iMasks.fill), iMasks.redBlue);
            if constexpr (kRule == Rule::srcSubDest) {
                g = _mm_subs_epu16(sg, dm);
                rb = _mm_subs_epu8(srb, dm);
            } else {
                const __m128i s = _mm_or_si128(sg, srb);
                g = _mm_subs_epu16(dm, s);
                rb = _mm_subs_epu8(dm, s);
            }
        }
        return Merge(_mm_or_si128(_mm_and_si128(g, iMasks.green), _mm_and_si128(rb, iMasks.redBlue)));
    }
    Masks iMasks;
    __m128i iRedBlueFactors = Load64Twice(rasterizerGlobalAlphaPMADD_RxB_OrigOrig);
    __m128i iGreenFactor = Load64Twice(rasterizerGlobalAlphaPMADD_xGx_OrigOrig);
};

} // namespace
} // namespace Vezaziz::pii

MERIDANE_DEFINE_PII_SPANS(AddVarTransparency, Vezaziz::pii::VarTransparency<Vezaziz::pii::Rule::add>)
MERIDANE_DEFINE_PII_SPANS(SrcSubDestVarTransparency, Vezaziz::pii::VarTransparency<Vezaziz::pii::Rule::srcSubDest>)
MERIDANE_DEFINE_PII_SPANS(DestSubSrcVarTransparency, Vezaziz::pii::VarTransparency<Vezaziz::pii::Rule::destSubSrc>)
