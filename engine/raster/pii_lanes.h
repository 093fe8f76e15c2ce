// Lane arithmetic of the Pentium II span fillers. They handled two pixels
// per step in one 64-bit MMX register of four 16-bit lanes: for each pixel
// a lower lane holding its red and blue fields and an upper lane holding
// its green field. Here the same lanes fill an SSE2 register, four pixels
// to it, and every MMX operation has its one-to-one SSE2 twin (pmullw ->
// _mm_mullo_epi16, paddusb -> _mm_adds_epu8, ...): each lane's arithmetic
// stays inside its pixel, so four pixels a step draw what two did.
#pragma once

#include <cstdint>

#include <emmintrin.h>

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz::pii {

inline __m128i Load64(const std::uint32_t pair[2])
{
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair));
}

// A pair's 64-bit pattern in both halves of the register: the same lanes
// for four pixels.
inline __m128i Load64Twice(const std::uint32_t pair[2])
{
    const __m128i v = Load64(pair);
    return _mm_unpacklo_epi64(v, v);
}

inline __m128i Constant64(std::uint64_t v)
{
    return _mm_cvtsi64_si128(static_cast<long long>(v));
}

inline __m128i Constant64Twice(std::uint64_t v) { return _mm_set1_epi64x(static_cast<long long>(v)); }

// Up to four 16-bit pixels packed in the low half, each repeated into its
// two lanes: [a, a, b, b, c, c, d, d].
inline __m128i Spread(__m128i pixels) { return _mm_unpacklo_epi16(pixels, pixels); }

// Each pixel's two lanes ORed into one, the pixels packed again in the
// low half.
inline __m128i Merge(__m128i lanes)
{
    const __m128i m = _mm_or_si128(lanes, _mm_srli_epi32(lanes, 16));
    const __m128i halves = _mm_shufflehi_epi16(_mm_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 2, 0)), _MM_SHUFFLE(3, 3, 2, 0));
    return _mm_shuffle_epi32(halves, _MM_SHUFFLE(3, 3, 2, 0));
}

// The target's channel masks as lanes, for four pixels.
struct Masks {
    Masks()
        : all(Load64Twice(rasterizerGreenredblueAnd)),
          redBlue(_mm_and_si128(all, Constant64Twice(0x0000FFFF0000FFFFull))),
          green(_mm_and_si128(all, Constant64Twice(0xFFFF0000FFFF0000ull))),
          fill(Load64Twice(rasterizerGreenredblueOr))
    {
    }
    __m128i all;      // rasterizerGreenredblueAnd
    __m128i redBlue;  // its red-and-blue lanes alone
    __m128i green;    // its green lanes alone
    __m128i fill;     // rasterizerGreenredblueOr
};

// Shades spread texel lanes by the levels [L0, L0, L1, L1]: green times
// the level down by 5, red and blue from the pair shifted up by 5 as one
// 32-bit value, multiplied, and shifted down by 10. The result keeps the
// lane layout, masked.
inline __m128i ShadeLanes(__m128i texel, __m128i levels, const Masks& m)
{
    const __m128i t = _mm_and_si128(texel, m.all);
    const __m128i g = _mm_srli_epi16(_mm_mullo_epi16(t, levels), 5);
    const __m128i rb = _mm_srli_epi32(_mm_mullo_epi16(_mm_slli_epi32(t, 5), levels), 10);
    return _mm_or_si128(_mm_and_si128(g, m.green), _mm_and_si128(rb, m.redBlue));
}

// Per-pixel levels from intensity lanes [b0, b0, b1, b1, ...].
inline __m128i Levels(__m128i intensity) { return _mm_srli_epi16(intensity, 10); }

// The level of pixel `kPixel` (0 to 3).
template <int kPixel>
inline std::uint32_t Level(__m128i levels)
{
    return static_cast<std::uint32_t>(_mm_extract_epi16(levels, 2 * kPixel));
}

} // namespace Vezaziz::pii
