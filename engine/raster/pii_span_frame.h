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
// Op provides kKey, kMono, kWritesDepth and, built once per span,
//   template <class Texel> uint32_t Pair(uint32_t raw0, uint32_t raw1, uint32_t dest, __m128i levels);
// giving the colours of two pixels (dest and result as a | b << 16).
#pragma once

#include <cstdint>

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

template <class Texel, bool kDepth, class Op>
class PixelPairs {
public:
    [[gnu::always_inline]] PixelPairs(std::uint8_t* colourRow, std::uint8_t* depthRow, std::int32_t xFirst,
                                      std::uint32_t z, std::uint32_t b0)
        : iDst(reinterpret_cast<std::uint16_t*>(colourRow) + xFirst),
          iDepth(reinterpret_cast<std::uint32_t*>(depthRow) + (kDepth ? xFirst : 0)),
          iZ(z), iZStep(static_cast<std::uint32_t>(dataRASTERIZER::rasterizerDOneOverZOverdXInt32)),
          iMaskU(_mm_set1_epi32(static_cast<int>(rasterizerDouble_MaskU[0]))),
          iMaskV(_mm_set1_epi32(static_cast<int>(rasterizerDouble_MaskV[0]))),
          iShift(_mm_cvtsi32_si128(static_cast<int>(rasterizerDouble_32moinsTextHplusTextW[0] & 31)))
    {
        if constexpr (Op::kMono) {
            const auto first = static_cast<std::int16_t>(b0);
            const std::int16_t second =
                static_cast<std::int16_t>(_mm_extract_epi16(_mm_adds_epi16(_mm_set1_epi16(first),
                                                                           _mm_set1_epi16(static_cast<std::int16_t>(
                                                                               dataRASTERIZER::rasterizerSimple_deltaB))),
                                                            0));
            iIntensity = _mm_set_epi16(0, 0, 0, 0, second, second, first, first);
            iIntensityStep = Constant64(dataRASTERIZER::rasterizerDouble_deltaB);
        }
    }

    // `count` pixels with coordinates (u + k du, v + k dv), k = 0 ... count - 1.
    [[gnu::always_inline]] void Run(std::int32_t count, std::uint32_t u, std::uint32_t v, std::uint32_t du, std::uint32_t dv)
    {
        __m128i uu = _mm_set_epi32(0, 0, static_cast<int>(u + du), static_cast<int>(u));
        __m128i vv = _mm_set_epi32(0, 0, static_cast<int>(v + dv), static_cast<int>(v));
        const __m128i du2 = _mm_set1_epi32(static_cast<int>(2 * du));
        const __m128i dv2 = _mm_set1_epi32(static_cast<int>(2 * dv));
        for (; count >= 2; count -= 2) {
            const __m128i index = Index(uu, vv);
            Pixels(2, static_cast<std::uint32_t>(_mm_cvtsi128_si32(index)),
                   static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(index, 4))));
            uu = _mm_add_epi32(uu, du2);
            vv = _mm_add_epi32(vv, dv2);
        }
        if (count) {
            const auto index = static_cast<std::uint32_t>(_mm_cvtsi128_si32(Index(uu, vv)));
            Pixels(1, index, index);
        }
    }

private:
    [[gnu::always_inline]] __m128i Index(__m128i u, __m128i v) const
    {
        return _mm_srl_epi32(_mm_or_si128(_mm_and_si128(v, iMaskV), _mm_and_si128(u, iMaskU)), iShift);
    }

    // Both pixels' colours are made whatever the tests say, and each cell is
    // written back with its old value where its pixel is not drawn: no
    // branch on the depth test or the key.
    [[gnu::always_inline]] void Pixels(int count, std::uint32_t index0, std::uint32_t index1)
    {
        const bool pair = count == 2;
        bool draw0 = true, draw1 = pair;
        const std::uint32_t z1 = iZ + iZStep;
        const std::uint32_t depth0 = kDepth ? iDepth[0] : 0;
        const std::uint32_t depth1 = kDepth && pair ? iDepth[1] : 0;
        if constexpr (kDepth) {
            draw0 = iZ >= depth0;
            draw1 = draw1 && z1 >= depth1;
        }
        const std::uint32_t raw0 = Texel::Raw(index0);
        const std::uint32_t raw1 = pair ? Texel::Raw(index1) : raw0;
        if constexpr (Op::kKey) {
            draw0 = draw0 && raw0 != rasterizerChromaKeyColor;
            draw1 = draw1 && raw1 != rasterizerChromaKeyColor;
        }
        __m128i levels = _mm_setzero_si128();
        if constexpr (Op::kMono) {
            levels = Levels(iIntensity);
            // A pixel drawn alone keeps its own level in both places.
            if (!pair)
                levels = _mm_shuffle_epi32(levels, _MM_SHUFFLE(0, 0, 0, 0));
        }
        const std::uint32_t old0 = iDst[0];
        const std::uint32_t old1 = pair ? iDst[1] : old0;
        const std::uint32_t c = iOp.template Pair<Texel>(raw0, raw1, old0 | old1 << 16, levels);
        if constexpr (kDepth && Op::kWritesDepth)
            iDepth[0] = draw0 ? iZ : depth0;
        iDst[0] = static_cast<std::uint16_t>(draw0 ? c : old0);
        if (pair) {
            if constexpr (kDepth && Op::kWritesDepth)
                iDepth[1] = draw1 ? z1 : depth1;
            iDst[1] = static_cast<std::uint16_t>(draw1 ? c >> 16 : old1);
        }
        iDst += count;
        if constexpr (kDepth) {
            iDepth += count;
            iZ = pair ? z1 + iZStep : z1;
        }
        if constexpr (Op::kMono)
            iIntensity = _mm_adds_epi16(iIntensity, iIntensityStep);
    }

    std::uint16_t* iDst;
    std::uint32_t* iDepth;
    std::uint32_t iZ;
    std::uint32_t iZStep;
    __m128i iMaskU;
    __m128i iMaskV;
    __m128i iShift;
    __m128i iIntensity = _mm_setzero_si128();
    __m128i iIntensityStep = _mm_setzero_si128();
    Op iOp;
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
[[gnu::always_inline]] inline void SpanFrom(std::int32_t base, std::int32_t xFirst, std::int32_t xEnd,
                                            const CRenderEdgeV2& e, std::uint8_t* colourRow, std::uint8_t* depthRow)
{
    const float dx = static_cast<float>(base) - e.x;
    std::uint32_t b0 = 0;
    if constexpr (Op::kMono)
        b0 = static_cast<std::uint32_t>(
            TruncateToInt32(static_cast<double>(e.b) + static_cast<double>(dx) * rasterizerDBOverZOverdX));
    const std::int32_t n = xEnd - xFirst;

    if constexpr (kAddressing == Addressing::Linear) {
        std::uint32_t z = 0;
        if constexpr (kDepth)
            z = raster::TruncateToDepth(static_cast<double>(e.z) + static_cast<double>(dx) * rasterizerDOneOverZOverdX);
        PixelPairs<Texel, kDepth, Op> pixels(colourRow, depthRow, xFirst, z, b0);
        const auto u = static_cast<std::uint32_t>(raster::ShiftLeft(
            TruncateToInt32(static_cast<double>(e.u) + static_cast<double>(dx) * rasterizerDVUOverZOverdX[0]), 6));
        const auto v = static_cast<std::uint32_t>(raster::ShiftLeft(
            TruncateToInt32(static_cast<double>(e.v) + static_cast<double>(dx) * rasterizerDVUOverZOverdX[1]), 6));
        pixels.Run(n, u, v, static_cast<std::uint32_t>(dataRASTERIZER::rasterizerSimple_deltaVU[0]),
                   static_cast<std::uint32_t>(dataRASTERIZER::rasterizerSimple_deltaVU[1]));
    } else {
        const float dzdx = rasterizerDOneOverZOverdX;
        const float dudx = rasterizerDVUOverZOverdX[0];
        const float dvdx = rasterizerDVUOverZOverdX[1];
        float ooz = static_cast<float>(static_cast<double>(e.z) + static_cast<double>(dx) * dzdx);
        float uoz = static_cast<float>(static_cast<double>(e.u) + static_cast<double>(dx) * dudx);
        float voz = static_cast<float>(static_cast<double>(e.v) + static_cast<double>(dx) * dvdx);
        PixelPairs<Texel, kDepth, Op> pixels(colourRow, depthRow, xFirst, kDepth ? BiasedDepth(ooz) : 0, b0);
        double w = 1.0 / ooz;
        std::int32_t us = TruncateToInt32(w * uoz);
        std::int32_t vs = TruncateToInt32(w * voz);
        const std::int32_t full = (n + 31) / 32 - 1;
        for (std::int32_t i = 0; i < full; ++i) {
            ooz += rasterizerWOozInterpolStep;
            uoz += rasterizerVUozInterpolStep[0];
            voz += rasterizerVUozInterpolStep[1];
            w = 1.0 / ooz;
            const std::int32_t un = TruncateToInt32(w * uoz);
            const std::int32_t vn = TruncateToInt32(w * voz);
            const std::uint32_t du = ((static_cast<std::uint32_t>(un) >> 5) - (static_cast<std::uint32_t>(us) >> 5)) << 6;
            const std::uint32_t dv = ((static_cast<std::uint32_t>(vn) >> 5) - (static_cast<std::uint32_t>(vs) >> 5)) << 6;
            pixels.Run(32, static_cast<std::uint32_t>(raster::ShiftLeft(us, 6)),
                       static_cast<std::uint32_t>(raster::ShiftLeft(vs, 6)), du, dv);
            us = un;
            vs = vn;
        }
        // The last run, 1 to 32 pixels, ends at the span's last pixel. A
        // single pixel needs no step towards it.
        const std::int32_t last = n - 32 * full;
        if (last == 1) {
            pixels.Run(1, static_cast<std::uint32_t>(raster::ShiftLeft(us, 6)),
                       static_cast<std::uint32_t>(raster::ShiftLeft(vs, 6)), 0, 0);
            return;
        }
        const double h = dataRASTERIZER::tab_Reste[last - 1][0];
        const double q = dataRASTERIZER::tab_ooReste[last - 1][0];
        const double wl = 1.0 / (static_cast<double>(ooz) + h * dzdx);
        const double ul = (static_cast<double>(uoz) + h * dudx) * wl;
        const double vl = (static_cast<double>(voz) + h * dvdx) * wl;
        const float u0 = static_cast<float>(w * uoz);
        const float v0 = static_cast<float>(w * voz);
        const std::int32_t du = TruncateToInt32((ul - u0) * q);
        const std::int32_t dv = TruncateToInt32((vl - v0) * q);
        pixels.Run(last, static_cast<std::uint32_t>(raster::ShiftLeft(us, 6)),
                   static_cast<std::uint32_t>(raster::ShiftLeft(vs, 6)), static_cast<std::uint32_t>(raster::ShiftLeft(du, 6)),
                   static_cast<std::uint32_t>(raster::ShiftLeft(dv, 6)));
    }
}

template <class Texel, Addressing kAddressing, bool kDepth, class Op>
[[gnu::always_inline]] inline void Span(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* left)
{
    // The walker stored xFirst; the filler takes its pre-step base from there.
    const std::int32_t base = ++dataRASTERIZER::rasterizerXb;
    SpanFrom<Texel, kAddressing, kDepth, Op>(base, xFirst, xEnd, *left, dataRASTERIZER::rasterizerRenderPointer,
                                             dataRASTERIZER::rasterizerZBufferPointer);
}

template <class Texel, Addressing kAddressing, bool kDepth, class Op>
struct Filler {
    [[gnu::always_inline]] static void Span(std::int32_t base, std::int32_t xFirst, std::int32_t xEnd,
                                            const CRenderEdgeV2& left, std::uint8_t* colourRow, std::uint8_t* depthRow)
    {
        SpanFrom<Texel, kAddressing, kDepth, Op>(base, xFirst, xEnd, left, colourRow, depthRow);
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
