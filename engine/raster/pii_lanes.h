// Lane arithmetic of the Pentium II span fillers. They handled two pixels
// per step in one 64-bit MMX register of four 16-bit lanes: for each pixel
// a lower lane holding its red and blue fields and an upper lane holding
// its green field. Here the same lanes live in the low half of an SSE2
// register, and every MMX operation has its one-to-one SSE2 twin
// (pmullw -> _mm_mullo_epi16, paddusb -> _mm_adds_epu8, ...).
#pragma once

#include <cstdint>

#include <emmintrin.h>

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz::pii {

inline __m128i Load64(const std::uint32_t pair[2])
{
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair));
}

inline __m128i Constant64(std::uint64_t v)
{
    return _mm_cvtsi64_si128(static_cast<long long>(v));
}

// Two 16-bit pixels, each repeated into its two lanes: [a, a, b, b].
inline __m128i Spread(std::uint32_t a, std::uint32_t b)
{
    return _mm_set_epi32(0, 0, static_cast<int>(b * 0x10001u), static_cast<int>(a * 0x10001u));
}

// [a | b << 16] as two pixels, spread.
inline __m128i SpreadPair(std::uint32_t pair) { return Spread(pair & 0xFFFF, pair >> 16); }

// Each pixel's two lanes ORed into one: the pair as a | b << 16.
inline std::uint32_t Merge(__m128i lanes)
{
    const __m128i m = _mm_or_si128(lanes, _mm_srli_epi32(lanes, 16));
    return (static_cast<std::uint32_t>(_mm_cvtsi128_si32(m)) & 0xFFFF) |
           static_cast<std::uint32_t>(_mm_extract_epi16(m, 2)) << 16;
}

// The target's channel masks as lanes.
struct Masks {
    Masks()
        : all(Load64(rasterizerGreenredblueAnd)),
          redBlue(_mm_and_si128(all, Constant64(0x0000FFFF0000FFFFull))),
          green(_mm_and_si128(all, Constant64(0xFFFF0000FFFF0000ull))),
          fill(Load64(rasterizerGreenredblueOr))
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

// Per-pixel levels from intensity lanes [b0, b0, b1, b1].
inline __m128i Levels(__m128i intensity) { return _mm_srli_epi16(intensity, 10); }

// Level of lane `i` (0 or 2).
inline std::uint32_t Level(__m128i levels, int pixel)
{
    return static_cast<std::uint32_t>(pixel == 0 ? _mm_extract_epi16(levels, 0) : _mm_extract_epi16(levels, 2));
}

} // namespace Vezaziz::pii
