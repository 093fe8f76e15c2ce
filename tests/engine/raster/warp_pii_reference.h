// The Pentium II warp writers as they first stood, kept to hold the
// faster forms to: two pixels a register step, eight texel indices put one
// by one, every 16-bit coordinate lane set up with its own insert, one
// division a block between pixel loops. The perspective walk itself
// (warp_boundaries.h) is shared with the engine, so that the difference
// between the two forms is the drawing of the pixels alone.
#pragma once

#include <cstdint>

#include <emmintrin.h>

#include "engine/raster/pii_lanes.h"
#include "engine/raster/raster_math.h"
#include "engine/raster/warp_boundaries.h"

namespace warpreference {

using namespace Vezaziz;
using namespace Vezaziz::processor;
using namespace Vezaziz::processor::warp;

// Two neighbouring pixels' coordinates as 16-bit fractions of the face,
// column in the low word: [u0, v0, u1, v1].
template <Pass kPass>
class CoordinateLanes {
public:
    CoordinateLanes()
        : iShift(_mm_cvtsi32_si128(static_cast<int>(rasterizerWarpPsrdw_uv[0]))),
          iPitch(pii::Load64(rasterizerWarpPmad_uv)),
          iLimit(_mm_set_epi16(0, 0, 0, 0, static_cast<short>(Limit(rasterizerTextureHeight)),
                               static_cast<short>(Limit(rasterizerTextureWidth)),
                               static_cast<short>(Limit(rasterizerTextureHeight)),
                               static_cast<short>(Limit(rasterizerTextureWidth))))
    {
    }

    // `count` pixels from (u, v) in steps of (su, sv), all 16-bit fractions,
    // with the depth factor k stepping by dk.
    void Draw(std::uint8_t* row, std::int32_t x, std::int32_t count, std::uint32_t u, std::uint32_t v, std::uint32_t su,
              std::uint32_t sv, std::int32_t k, std::int32_t dk) const
    {
        const auto lane = [](std::uint32_t c) { return static_cast<short>(c & 0xFFFF); };
        // Eight pixels a step: the same lanes four pairs wide, the indices
        // put one by one.
        std::int32_t i = 0;
        __m128i c = _mm_set_epi16(lane(v + 3 * sv), lane(u + 3 * su), lane(v + 2 * sv), lane(u + 2 * su),
                                  lane(v + sv), lane(u + su), lane(v), lane(u));
        if (count >= 8) {
            __m128i c1 = _mm_add_epi16(c, _mm_set_epi16(lane(4 * sv), lane(4 * su), lane(4 * sv), lane(4 * su),
                                                        lane(4 * sv), lane(4 * su), lane(4 * sv), lane(4 * su)));
            const __m128i step8 = _mm_set_epi16(lane(8 * sv), lane(8 * su), lane(8 * sv), lane(8 * su), lane(8 * sv),
                                                lane(8 * su), lane(8 * sv), lane(8 * su));
            const __m128i pitch = _mm_unpacklo_epi64(iPitch, iPitch);
            const __m128i limit = _mm_unpacklo_epi64(iLimit, iLimit);
            alignas(16) std::int32_t index[8];
            for (; i + 8 <= count; i += 8) {
                _mm_store_si128(reinterpret_cast<__m128i*>(index),
                                _mm_madd_epi16(_mm_min_epi16(_mm_srl_epi16(c, iShift), limit), pitch));
                _mm_store_si128(reinterpret_cast<__m128i*>(index + 4),
                                _mm_madd_epi16(_mm_min_epi16(_mm_srl_epi16(c1, iShift), limit), pitch));
#pragma GCC unroll 8
                for (int j = 0; j < 8; ++j) {
                    Put(row, x + i + j, index[j], k);
                    k = raster::WrapAdd(k, dk);
                }
                c = _mm_add_epi16(c, step8);
                c1 = _mm_add_epi16(c1, step8);
            }
        }
        const __m128i step = _mm_set_epi16(0, 0, 0, 0, lane(2 * sv), lane(2 * su), lane(2 * sv), lane(2 * su));
        for (; i < count; i += 2) {
            // Column and row of both pixels, then row x pitch + column for
            // each by one multiply-add.
            const __m128i texel = _mm_min_epi16(_mm_srl_epi16(c, iShift), iLimit);
            const __m128i index = _mm_madd_epi16(texel, iPitch);
            Put(row, x + i, _mm_cvtsi128_si32(index), k);
            if (i + 1 < count)
                Put(row, x + i + 1, _mm_cvtsi128_si32(_mm_srli_si128(index, 4)), raster::WrapAdd(k, dk));
            c = _mm_add_epi16(c, step);
            k = raster::WrapAdd(k, raster::WrapAdd(dk, dk));
        }
    }

private:
    // A face whose sides need different numbers of bits, or are not powers
    // of two, would be addressed past its last row or column: keep inside.
    static std::int32_t Limit(std::int32_t size) { return size > 0 ? (size > 0x7FFF ? 0x7FFF : size - 1) : 0; }

    // The texels and the depth offset are held here: the stores into the
    // row would otherwise make every pixel read them again.
    void Put(std::uint8_t* row, std::int32_t x, std::int32_t index, std::int32_t k) const
    {
        if constexpr (kPass == Pass::colour) {
            reinterpret_cast<std::uint16_t*>(row)[x] = iColours[index];
        } else {
            const std::uint32_t upper = iDepths[index] >> 16;
            const std::uint32_t product = upper * static_cast<std::uint32_t>(k);
            if constexpr (kPass == Pass::depth32)
                reinterpret_cast<std::uint32_t*>(row)[x] = product;
            else
                reinterpret_cast<std::uint16_t*>(row)[x] = static_cast<std::uint16_t>((product >> 16) + iDepthOffset);
        }
    }

    const std::uint16_t* iColours = reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig);
    const std::uint32_t* iDepths = reinterpret_cast<const std::uint32_t*>(rasterizerTextureZPointerOrig);
    std::uint32_t iDepthOffset = static_cast<std::uint32_t>(rasterizerZNAdjustZ);
    __m128i iShift;
    __m128i iPitch;
    __m128i iLimit;
};

template <Pass kPass>
void Writer(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    const std::int32_t base = ++dataRASTERIZER::rasterizerXb;
    Boundaries<kPass> walk(base, *leftEdge);
    const CoordinateLanes<kPass> lanes;
    std::uint8_t* const row =
        kPass == Pass::colour ? dataRASTERIZER::rasterizerRenderPointer : dataRASTERIZER::rasterizerZBufferPointer;
    const std::int32_t n = xEnd - xFirst;
    const std::int32_t blocks = FullBlocks(n);
    std::int32_t x = xFirst;
    Sample s = walk.Current();
    for (std::int32_t block = 0; block < blocks; ++block, x += 32) {
        walk.Advance();
        const Sample next = walk.Current();
        lanes.Draw(row, x, 32, Fraction(s.wholeU), Fraction(s.wholeV), BlockStep(s.wholeU, next.wholeU),
                   BlockStep(s.wholeV, next.wholeV), s.k, raster::WrapSub(next.k, s.k) >> 5);
        s = next;
    }
    const std::int32_t rest = n - 32 * blocks;
    std::int32_t du, dv, dk;
    walk.RestSteps(rest, s, du, dv, dk);
    lanes.Draw(row, x, rest, Fraction(s.wholeU), Fraction(s.wholeV), Fraction(du), Fraction(dv), s.k, dk);
}

inline void Warp16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    Writer<Pass::colour>(xFirst, xEnd, leftEdge);
}

inline void WarpZi32PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    Writer<Pass::depth32>(xFirst, xEnd, leftEdge);
}

inline void WarpZNi16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
{
    Writer<Pass::depth16>(xFirst, xEnd, leftEdge);
}

} // namespace warpreference
