// The frame of the Pentium II span fillers (also used by the Pentium with
// MMX rows). It reaches the portable frame's addressing with these
// differences, which the pictures show:
// - it runs under the polygon loop's truncating rounding (rounding_scope.h);
// - two pixels per step: the u and v accumulators of two neighbouring
//   pixels in two lanes, both texel indices from one AND, OR and shift;
// - perspective spans run F = ceil(n / 32) - 1 full runs and a last run of
//   1 to 32 pixels; a full run steps by ((Unext >> 5) - (Ustart >> 5)) x 64
//   with logical shifts, the last run interpolates towards the span's last
//   pixel through tab_ooReste;
// - the perspective start depth is ooz rounded to single precision with 31
//   added to its exponent (zbufferBiasInt);
// - 8-bit texels read the palette block in front of the texels (row 0 at
//   -0x4600, row 3 at -0x4000), the mono intensity travels in saturating
//   16-bit lanes.
//
// Op provides kKey, kMono, kShades (8-bit texels are read from the palette
// row of their level), kWritesDepth and, built once per triangle,
//   template <bool kShaded> __m128i Colours(__m128i texels, __m128i dest, __m128i levels);
// giving the colours of up to four pixels from their texels (raw 16-bit
// ones, or 8-bit ones through the palette, shaded there when kShaded) and
// their destination pixels, all packed in the low half, and their levels
// as lanes.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/raster/pii_lanes.h"
#include "engine/raster/processor_polygon_loop.h"
#include "engine/raster/raster_math.h"

namespace Vezaziz::pii {

struct Texel16 {
    static std::uint32_t Raw(std::uint32_t index)
    {
        return reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig)[index];
    }
    static std::uint32_t Colour(std::uint32_t raw) { return raw; }
};

struct Texel8 {
    static std::uint32_t Raw(std::uint32_t index) { return rasterizerTexturePointerOrig[index]; }
    static std::uint32_t Colour(std::uint32_t raw)
    {
        return reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig - 0x4600)[raw];
    }
    // Row 3 + level of the palette block, the level taken modulo 32.
    static std::uint32_t Shaded(std::uint32_t raw, std::uint32_t level)
    {
        return reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig - 0x4000 + 512 * (level & 31))[raw];
    }
};

enum class Addressing { Linear, FastPerspective };

using processor::LoadPair;

// What every span of one triangle reads from the shared block, read once:
// the fillers' stores of pixels and depths could alias the block's integer
// fields, so left in the block they would be read again for every row.
template <class Op>
struct SpanSetUp {
    [[gnu::always_inline]] SpanSetUp()
        : dzdx(rasterizerDOneOverZOverdX), dbdx(rasterizerDBOverZOverdX), oozStep(rasterizerWOozInterpolStep),
          zStep(static_cast<std::uint32_t>(dataRASTERIZER::rasterizerDOneOverZOverdXInt32)),
          intensityStep(_mm_cvtsi32_si128(static_cast<int>(dataRASTERIZER::rasterizerSimple_deltaB & 0xFFFF))),
          duvdx(_mm_cvtps_pd(LoadPair(rasterizerDVUOverZOverdX))),
          linearStep(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dataRASTERIZER::rasterizerSimple_deltaVU))),
          uvozStep(LoadPair(rasterizerVUozInterpolStep)),
          masks(_mm_set_epi32(static_cast<int>(rasterizerDouble_MaskV[0]), static_cast<int>(rasterizerDouble_MaskV[0]),
                              static_cast<int>(rasterizerDouble_MaskU[0]), static_cast<int>(rasterizerDouble_MaskU[0]))),
          shift(_mm_cvtsi32_si128(static_cast<int>(rasterizerDouble_32moinsTextHplusTextW[0] & 31))),
          intensityPairStep(Constant64(dataRASTERIZER::rasterizerDouble_deltaB)),
          zRamp(_mm_set_epi32(static_cast<int>(3 * zStep), static_cast<int>(2 * zStep), static_cast<int>(zStep), 0)),
          key(_mm_set1_epi16(static_cast<short>(rasterizerChromaKeyColor))),
          // A key wider than a texel matches none.
          keyReachable(_mm_set1_epi32(rasterizerChromaKeyColor <= 0xFFFF ? -1 : 0))
    {
    }
    float dzdx, dbdx;
    float oozStep;
    std::uint32_t zStep;
    __m128i intensityStep;  // one pixel's step, in the lowest lane
    __m128d duvdx;     // (du, dv) / dx in double precision
    __m128i linearStep;  // a linear span's (du, dv) per pixel
    __m128 uvozStep;   // (u, v) / z over an interpolation step
    __m128i masks;     // for lanes [u, u', v, v']
    __m128i shift;
    __m128i intensityPairStep;
    __m128i zRamp;  // [0, 1, 2, 3] depth steps
    __m128i key;    // the chroma key in every 16-bit lane
    __m128i keyReachable;
    Op op;
};

template <class Texel, bool kDepth, class Op>
class PixelPairs {
public:
    [[gnu::always_inline]] PixelPairs(const SpanSetUp<Op>& setUp, std::uint8_t* colourRow, std::uint8_t* depthRow,
                                      std::int32_t xFirst, std::uint32_t z, std::uint32_t b0)
        : iDst(reinterpret_cast<std::uint16_t*>(colourRow) + xFirst),
          iDepth(reinterpret_cast<std::uint32_t*>(depthRow) + (kDepth ? xFirst : 0)), iZ(z), iSetUp(setUp)
    {
        if constexpr (Op::kMono) {
            // [b0, b0, b1, b1], b1 the saturated sum of b0 and the step.
            const __m128i first = _mm_cvtsi32_si128(static_cast<int>(b0 & 0xFFFF));
            const __m128i both = _mm_unpacklo_epi16(first, _mm_adds_epi16(first, setUp.intensityStep));
            iIntensity = _mm_unpacklo_epi16(both, both);
        }
    }

    // `count` pixels with coordinates (u + k du, v + k dv), k = 0 ... count - 1,
    // from uv = [u, v, ...] and duv = [du, dv, ...]: two pairs a step, then
    // a pair and a last pixel.
    [[gnu::always_inline]] void Run(std::int32_t count, __m128i uv, __m128i duv)
    {
        // Two neighbouring pixels' coordinates: [u, u + du, v, v + dv].
        __m128i lanes = _mm_unpacklo_epi32(uv, _mm_add_epi32(uv, duv));
        const __m128i step = _mm_slli_epi32(_mm_unpacklo_epi32(duv, duv), 1);
        for (; count >= 4; count -= 4) {
            const __m128i first = Index(lanes);
            lanes = _mm_add_epi32(lanes, step);
            const __m128i both = _mm_unpacklo_epi64(first, Index(lanes));
            lanes = _mm_add_epi32(lanes, step);
            const auto a = static_cast<std::uint64_t>(_mm_cvtsi128_si64(both));
            const auto b = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(both, both)));
            const std::uint32_t index[4] = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                                            static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
            Pixels<4>(index);
        }
        if (count >= 2) {
            const auto a = static_cast<std::uint64_t>(_mm_cvtsi128_si64(Index(lanes)));
            const std::uint32_t index[2] = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32)};
            Pixels<2>(index);
            lanes = _mm_add_epi32(lanes, step);
            count -= 2;
        }
        if (count) {
            const std::uint32_t index[1] = {static_cast<std::uint32_t>(_mm_cvtsi128_si32(Index(lanes)))};
            Pixels<1>(index);
        }
    }

private:
    // The texel indices of the two pixels of lanes [u, u', v, v'].
    [[gnu::always_inline]] __m128i Index(__m128i lanes) const
    {
        const __m128i masked = _mm_and_si128(lanes, iSetUp.masks);
        return _mm_srl_epi32(_mm_or_si128(masked, _mm_unpackhi_epi64(masked, masked)), iSetUp.shift);
    }

    // kCount (1, 2 or 4) cells of `kBytes` each, from or to `at`.
    template <int kCount, int kBytes, class Cell>
    [[gnu::always_inline]] static __m128i Load(const Cell* at)
    {
        if constexpr (kCount * kBytes == 16) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        } else if constexpr (kCount * kBytes == 8) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
        } else {
            std::uint32_t v = 0;
            std::memcpy(&v, at, kCount * kBytes);
            return _mm_cvtsi32_si128(static_cast<int>(v));
        }
    }
    template <int kCount, int kBytes, class Cell>
    [[gnu::always_inline]] static void Store(Cell* at, __m128i v)
    {
        if constexpr (kCount * kBytes == 16) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
        } else if constexpr (kCount * kBytes == 8) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(at), v);
        } else {
            const auto low = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
            std::memcpy(at, &low, kCount * kBytes);
        }
    }

    // 8-bit texels' colours through the palette, shaded by their pixels'
    // levels where the op shades.
    template <int kCount>
    [[gnu::always_inline]] static __m128i PaletteColours(const std::uint32_t (&raw)[kCount], __m128i levels)
    {
        std::uint64_t packed = 0;
        [&]<int... kPixel>(std::integer_sequence<int, kPixel...>) {
            ((packed |= std::uint64_t{Op::kShades ? Texel8::Shaded(raw[kPixel], Level<kPixel>(levels))
                                                  : Texel8::Colour(raw[kPixel])}
                        << (16 * kPixel)),
             ...);
        }(std::make_integer_sequence<int, kCount>{});
        return _mm_cvtsi64_si128(static_cast<long long>(packed));
    }

    // Every pixel's colour is made whatever the tests say, and each cell is
    // written back with its old value where its pixel is not drawn: no
    // branch on the depth test or the key.
    template <int kCount>
    [[gnu::always_inline]] void Pixels(const std::uint32_t (&index)[kCount])
    {
        std::uint32_t raw[kCount];
        std::uint64_t packed = 0;
        [&]<int... kPixel>(std::integer_sequence<int, kPixel...>) {
            ((raw[kPixel] = Texel::Raw(index[kPixel]), packed |= std::uint64_t{raw[kPixel]} << (16 * kPixel)), ...);
        }(std::make_integer_sequence<int, kCount>{});
        const __m128i raws = _mm_cvtsi64_si128(static_cast<long long>(packed));
        __m128i levels = _mm_setzero_si128();
        if constexpr (Op::kMono) {
            // Each pair's intensities one step after the pair before.
            if constexpr (kCount == 4) {
                const __m128i next = _mm_adds_epi16(iIntensity, iSetUp.intensityPairStep);
                levels = Levels(_mm_unpacklo_epi64(iIntensity, next));
                iIntensity = _mm_adds_epi16(next, iSetUp.intensityPairStep);
            } else {
                levels = Levels(iIntensity);
                iIntensity = _mm_adds_epi16(iIntensity, iSetUp.intensityPairStep);
            }
        }
        constexpr bool kPalette = std::is_same_v<Texel, Texel8>;
        const __m128i colours = kPalette ? PaletteColours<kCount>(raw, levels) : raws;
        const __m128i old = Load<kCount, 2>(iDst);
        const __m128i c = iSetUp.op.template Colours<kPalette && Op::kShades>(colours, old, levels);

        __m128i draw = _mm_set1_epi32(-1);  // 16-bit lanes, one a pixel
        __m128i z, depths;
        if constexpr (kDepth) {
            z = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(iZ)), iSetUp.zRamp);
            depths = Load<kCount, 4>(iDepth);
            // Unsigned z >= depth.
            const __m128i sign = _mm_set1_epi32(static_cast<int>(0x80000000u));
            const __m128i behind = _mm_cmpgt_epi32(_mm_xor_si128(depths, sign), _mm_xor_si128(z, sign));
            draw = _mm_andnot_si128(_mm_packs_epi32(behind, behind), draw);
        }
        if constexpr (Op::kKey)
            draw = _mm_andnot_si128(_mm_and_si128(_mm_cmpeq_epi16(raws, iSetUp.key), iSetUp.keyReachable), draw);
        Store<kCount, 2>(iDst, _mm_or_si128(_mm_and_si128(draw, c), _mm_andnot_si128(draw, old)));
        if constexpr (kDepth && Op::kWritesDepth) {
            const __m128i cells = _mm_unpacklo_epi16(draw, draw);
            Store<kCount, 4>(iDepth, _mm_or_si128(_mm_and_si128(cells, z), _mm_andnot_si128(cells, depths)));
        }
        iDst += kCount;
        if constexpr (kDepth) {
            iDepth += kCount;
            iZ += kCount * iSetUp.zStep;
        }
    }

    std::uint16_t* iDst;
    std::uint32_t* iDepth;
    std::uint32_t iZ;
    const SpanSetUp<Op>& iSetUp;
    __m128i iIntensity = _mm_setzero_si128();
};

// trunc(2^31 x ooz) with ooz in single precision, 31 added to its exponent.
[[gnu::always_inline]] inline std::uint32_t BiasedDepth(float ooz)
{
    const float scaled = raster::BitsFloat(raster::FloatBits(ooz) + dataRASTERIZER::zbufferBiasInt[0]);
    return raster::TruncateToDepth(scaled);
}

// The span [xFirst, xEnd) of the rows colourRow and depthRow, its values
// pre-stepped from the edge's to the column `base`.
template <class Texel, Addressing kAddressing, bool kDepth, class Op>
[[gnu::always_inline]] inline void SpanFrom(const SpanSetUp<Op>& k, std::int32_t base, std::int32_t xFirst,
                                            std::int32_t xEnd, const CRenderEdgeV2& e, std::uint8_t* colourRow,
                                            std::uint8_t* depthRow)
{
    const float dx = static_cast<float>(base) - e.x;
    std::uint32_t b0 = 0;
    if constexpr (Op::kMono)
        b0 = static_cast<std::uint32_t>(TruncateToInt32(static_cast<double>(e.b) + static_cast<double>(dx) * k.dbdx));
    const std::int32_t n = xEnd - xFirst;

    if constexpr (kAddressing == Addressing::Linear) {
        std::uint32_t z = 0;
        if constexpr (kDepth)
            z = raster::TruncateToDepth(static_cast<double>(e.z) + static_cast<double>(dx) * k.dzdx);
        PixelPairs<Texel, kDepth, Op> pixels(k, colourRow, depthRow, xFirst, z, b0);
        const __m128i uv = _mm_cvttpd_epi32(
            _mm_add_pd(_mm_cvtps_pd(LoadPair(&e.u)), _mm_mul_pd(_mm_set1_pd(static_cast<double>(dx)), k.duvdx)));
        pixels.Run(n, _mm_slli_epi32(uv, 6), k.linearStep);
    } else {
        // u / z and v / z travel side by side in two lanes, each lane
        // rounded exactly as the one value would be.
        const float dzdx = k.dzdx;
        float ooz = static_cast<float>(static_cast<double>(e.z) + static_cast<double>(dx) * dzdx);
        __m128 uvoz = _mm_cvtpd_ps(_mm_add_pd(_mm_cvtps_pd(LoadPair(&e.u)),
                                              _mm_mul_pd(_mm_set1_pd(static_cast<double>(dx)), k.duvdx)));
        PixelPairs<Texel, kDepth, Op> pixels(k, colourRow, depthRow, xFirst, kDepth ? BiasedDepth(ooz) : 0, b0);
        __m128d uv = _mm_mul_pd(_mm_set1_pd(1.0 / ooz), _mm_cvtps_pd(uvoz));
        __m128i start = _mm_cvttpd_epi32(uv);
        const std::int32_t full = (n + 31) / 32 - 1;
        for (std::int32_t i = 0; i < full; ++i) {
            ooz += k.oozStep;
            uvoz = _mm_add_ps(uvoz, k.uvozStep);
            uv = _mm_mul_pd(_mm_set1_pd(1.0 / ooz), _mm_cvtps_pd(uvoz));
            const __m128i next = _mm_cvttpd_epi32(uv);
            const __m128i step = _mm_slli_epi32(_mm_sub_epi32(_mm_srli_epi32(next, 5), _mm_srli_epi32(start, 5)), 6);
            pixels.Run(32, _mm_slli_epi32(start, 6), step);
            start = next;
        }
        // The last run, 1 to 32 pixels, ends at the span's last pixel. A
        // single pixel needs no step towards it.
        const std::int32_t last = n - 32 * full;
        if (last == 1) {
            pixels.Run(1, _mm_slli_epi32(start, 6), _mm_setzero_si128());
            return;
        }
        const double h = dataRASTERIZER::tab_Reste[last - 1][0];
        const double q = dataRASTERIZER::tab_ooReste[last - 1][0];
        const double wl = 1.0 / (static_cast<double>(ooz) + h * dzdx);
        const __m128d uvl = _mm_mul_pd(_mm_add_pd(_mm_cvtps_pd(uvoz), _mm_mul_pd(_mm_set1_pd(h), k.duvdx)), _mm_set1_pd(wl));
        const __m128d uv0 = _mm_cvtps_pd(_mm_cvtpd_ps(uv));
        const __m128i step = _mm_cvttpd_epi32(_mm_mul_pd(_mm_sub_pd(uvl, uv0), _mm_set1_pd(q)));
        pixels.Run(last, _mm_slli_epi32(start, 6), _mm_slli_epi32(step, 6));
    }
}

template <class Texel, Addressing kAddressing, bool kDepth, class Op>
[[gnu::always_inline]] inline void Span(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* left)
{
    // The walker stored xFirst; the filler takes its pre-step base from there.
    const std::int32_t base = ++dataRASTERIZER::rasterizerXb;
    const SpanSetUp<Op> setUp;
    SpanFrom<Texel, kAddressing, kDepth, Op>(setUp, base, xFirst, xEnd, *left, dataRASTERIZER::rasterizerRenderPointer,
                                             dataRASTERIZER::rasterizerZBufferPointer);
}

template <class Texel, Addressing kAddressing, bool kDepth, class Op>
struct Filler {
    using SetUp = SpanSetUp<Op>;
    [[gnu::always_inline]] static void Span(const SetUp& setUp, std::int32_t base, std::int32_t xFirst,
                                            std::int32_t xEnd, const CRenderEdgeV2& left, std::uint8_t* colourRow,
                                            std::uint8_t* depthRow)
    {
        SpanFrom<Texel, kAddressing, kDepth, Op>(setUp, base, xFirst, xEnd, left, colourRow, depthRow);
    }
};

// The Pentium II polygon routine of one filler, which it calls inline: the
// loops of the mode the filler's row pairs it with.
template <class Texel, Addressing kAddressing, bool kDepth, class Op>
void Polygon()
{
    using namespace processor;
    constexpr bool perspective = kAddressing == Addressing::FastPerspective;
    constexpr Mode mode{true, perspective, Op::kMono,
                        kDepth ? (perspective ? Depth::reciprocal : Depth::units) : Depth::none, true, false};
    processor::Polygon<Class::pII, mode, Direct<Class::pII, mode, Filler<Texel, kAddressing, kDepth, Op>>>();
}

} // namespace Vezaziz::pii
