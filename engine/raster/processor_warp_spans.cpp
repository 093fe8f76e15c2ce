// Processor forms of the warp span writers. Against the portable writers:
// - a span of at most 32 pixels is drawn as one rest, and a longer span
//   whose length is a multiple of 32 ends with a rest of 32;
// - the rest interpolates towards the span's last pixel, its steps from
//   the unrounded start values through tab_ooReste (a one-pixel rest does
//   not step);
// - Warp16PitchAsmP5 walks the texel offset with carries out of the 8-bit
//   fractions, starting from logically shifted coordinates;
// - the Pentium II writers hold coordinates as 16-bit fractions of the face
//   (16 - W fraction bits per texel), two pixels per register, wrap them
//   modulo the face and read the depth texel's upper half unsigned.
// All run under the warp loop's truncating rounding.
#include <emmintrin.h>

#include "engine/raster/pii_lanes.h"
#include "engine/raster/raster_math.h"
#include "engine/raster/warp_spans.h"

namespace Vezaziz::processor {

namespace {

enum class Pass { colour, depth32, depth16 };

// Coordinates (and depth factor) at a block boundary, before and after
// truncation. The coordinates are also kept whole: the 16-bit fractions of
// the Pentium II writers wrap around the face, and a step across half the
// face or more must not overflow.
struct Sample {
    double uf, vf, kf;
    std::int32_t u, v, k;
    std::int64_t wholeU, wholeV;
};

inline std::int64_t Truncate64(double x) { return _mm_cvttsd_si64(_mm_set_sd(x)); }

template <Pass kPass>
double DepthFactor(double uf, double vf)
{
    if constexpr (kPass == Pass::depth32)
        return 1.0 / (rasterizerZAdjustYX.adjustY * vf + rasterizerZAdjustYX.adjustX * uf +
                      static_cast<double>(rasterizerZAdjustConst));
    else
        return 1.0 / (rasterizerZNAdjustYX.adjustY * vf + rasterizerZNAdjustYX.adjustX * uf +
                      static_cast<double>(rasterizerZNAdjustConst));
}

// The perspective walk along a span: the exact sample at the start and at
// each 32-pixel boundary, and the rest's steps towards its last pixel.
template <Pass kPass>
class Boundaries {
public:
    explicit Boundaries(std::int32_t base, const CRenderEdgeV2& e)
        : iDz(rasterizerDOneOverZOverdX), iDu(rasterizerDVUOverZOverdX[0]), iDv(rasterizerDVUOverZOverdX[1])
    {
        const float dx = static_cast<float>(base) - e.x;
        iUz = e.u + static_cast<double>(dx) * iDu;
        iVz = e.v + static_cast<double>(dx) * iDv;
        iOz = e.z + static_cast<double>(dx) * iDz;
    }
    Sample Current() const
    {
        const double w = 1.0 / iOz;
        Sample s{w * iUz, w * iVz, 0.0, 0, 0, 0, 0, 0};
        s.u = TruncateToInt32(s.uf);
        s.v = TruncateToInt32(s.vf);
        s.wholeU = Truncate64(s.uf);
        s.wholeV = Truncate64(s.vf);
        if constexpr (kPass != Pass::colour) {
            s.kf = DepthFactor<kPass>(s.uf, s.vf);
            s.k = TruncateToInt32(s.kf);
        }
        return s;
    }
    void Advance()
    {
        iOz += rasterizerWOozInterpolStep;
        iUz += rasterizerVUozInterpolStep[0];
        iVz += rasterizerVUozInterpolStep[1];
    }
    // Steps of a rest of `rest` pixels starting at `start`.
    void RestSteps(std::int32_t rest, const Sample& start, std::int32_t& du, std::int32_t& dv, std::int32_t& dk) const
    {
        const double h = dataRASTERIZER::tab_Reste[rest - 1][0];
        const double q = dataRASTERIZER::tab_ooReste[rest - 1][0];
        const double w = 1.0 / (iOz + h * iDz);
        const double ue = (iUz + h * iDu) * w;
        const double ve = (iVz + h * iDv) * w;
        du = TruncateToInt32((ue - static_cast<float>(start.uf)) * q);
        dv = TruncateToInt32((ve - static_cast<float>(start.vf)) * q);
        dk = 0;
        if constexpr (kPass != Pass::colour)
            dk = TruncateToInt32((DepthFactor<kPass>(ue, ve) - static_cast<float>(start.kf)) * q);
    }

private:
    double iDz, iDu, iDv;
    double iUz, iVz, iOz;
};

inline std::int32_t FullBlocks(std::int32_t n) { return (n - 1) >> 5; }

} // namespace

// ---- Pentium ----

namespace {

// One block or rest of the carry walk.
void CarryWalk(std::uint16_t* dst, std::int32_t count, std::int32_t u, std::int32_t v, std::int32_t du, std::int32_t dv)
{
    const auto pitch = static_cast<std::int32_t>(rasterizerWarpPmad_uv[0] >> 16);
    const std::int64_t last = static_cast<std::int64_t>(rasterizerTextureHeight - 1) * pitch + rasterizerTextureWidth - 1;
    const auto* texels = reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig);
    std::int64_t offset = static_cast<std::int64_t>(static_cast<std::uint32_t>(v) >> 8) * pitch +
                          (static_cast<std::uint32_t>(u) >> 8);
    const std::int64_t inc = static_cast<std::int64_t>(dv >> 8) * pitch + (du >> 8);
    const std::int64_t incPlusPitch = inc + pitch;
    unsigned uLow = u & 0xFF, vLow = v & 0xFF;
    const unsigned duLow = du & 0xFF, dvLow = dv & 0xFF;
    for (std::int32_t i = 0; i < count; ++i) {
        // Kept inside the face: a position on its far border, or drifting
        // past it between two exact samples, reads the nearest texel.
        dst[i] = texels[offset < 0 ? 0 : offset > last ? (last < 0 ? 0 : last) : offset];
        uLow += duLow;
        vLow += dvLow;
        offset += (vLow > 0xFF ? incPlusPitch : inc) + (uLow > 0xFF);
        uLow &= 0xFF;
        vLow &= 0xFF;
    }
}

} // namespace

} // namespace Vezaziz::processor

void Warp16PitchAsmP5(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    using namespace Vezaziz;
    using namespace Vezaziz::processor;
    const std::int32_t base = ++dataRASTERIZER::rasterizerXb;
    Boundaries<Pass::colour> walk(base, *leftEdge);
    auto* dst = reinterpret_cast<std::uint16_t*>(dataRASTERIZER::rasterizerRenderPointer) + xFirst;
    const std::int32_t n = xEnd - xFirst;
    Sample s = walk.Current();
    for (std::int32_t block = FullBlocks(n); block > 0; --block, dst += 32) {
        walk.Advance();
        const Sample next = walk.Current();
        CarryWalk(dst, 32, s.u, s.v, raster::WrapSub(next.u, s.u) >> 5, raster::WrapSub(next.v, s.v) >> 5);
        s = next;
    }
    const std::int32_t rest = n - 32 * FullBlocks(n);
    std::int32_t du, dv, dk;
    walk.RestSteps(rest, s, du, dv, dk);
    CarryWalk(dst, rest, s.u, s.v, du, dv);
}

// ---- Pentium II and Pentium with MMX ----

namespace Vezaziz::processor {

namespace {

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

// Upper half of 2c: a coordinate in units of 2^(31 - W) per texel as a
// 16-bit fraction of the face.
inline std::uint32_t Fraction(std::int64_t c) { return (2 * static_cast<std::uint32_t>(c)) >> 16; }

// Per-pixel step of a block: the upper half of (2 end - 2 start) >> 5.
// (Formed on 32 bits, a block across half the face or more would
// overflow and step backwards.)
inline std::uint32_t BlockStep(std::int64_t start, std::int64_t end)
{
    const auto d = static_cast<std::int64_t>(2 * (static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start)));
    return static_cast<std::uint32_t>(d >> 5) >> 16;
}

template <Pass kPass>
void WarpPii(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge)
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

} // namespace

} // namespace Vezaziz::processor

void Warp16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    Vezaziz::processor::WarpPii<Vezaziz::processor::Pass::colour>(xFirst, xEnd, leftEdge);
}

void WarpZi32PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    Vezaziz::processor::WarpPii<Vezaziz::processor::Pass::depth32>(xFirst, xEnd, leftEdge);
}

void WarpZNi16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    Vezaziz::processor::WarpPii<Vezaziz::processor::Pass::depth16>(xFirst, xEnd, leftEdge);
}
