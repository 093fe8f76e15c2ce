// The frame every portable textured span filler shares: the first pixel's
// start values, linear or 32-pixel perspective addressing in the
// texel-address format, the texel fetch from 16-bit or 8-bit paletted
// textures and the 32-bit depth test. A colour step (Op) decides what a
// pixel shows; it says whether it keys, shades and writes depth.
//
// Op provides, built once per span from the shared state:
//   static constexpr bool kKey, kMono, kWritesDepth;
//   template <class Texel> uint16_t Colour(const Texel&, uint32_t raw, uint16_t dest, uint32_t intensity) const;
#pragma once

#include <cstdint>

#include "engine/raster/raster_math.h"
#include "engine/raster/triangle_walk.h"

namespace Vezaziz::raster {

// The bound texture, read once per span.
struct Texel16 {
    std::uint32_t Raw(std::uint32_t index) const { return texels[index]; }
    std::uint16_t Colour(std::uint32_t raw) const { return static_cast<std::uint16_t>(raw); }
    const std::uint16_t* texels = reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig);
};

struct Texel8 {
    std::uint32_t Raw(std::uint32_t index) const { return texels[index]; }
    std::uint16_t Colour(std::uint32_t raw) const { return palette[raw]; }
    // Palette row 3 + level holds the colours at that mono level.
    std::uint16_t Shaded(std::uint32_t raw, std::uint32_t level) const { return palette[(3 + level) * 256 + raw]; }
    const std::uint8_t* texels = rasterizerTexturePointerOrig;
    const std::uint16_t* palette = rasterizerRawPalettePointer;
};

enum class Addressing { Linear, FastPerspective };

// Intensities outside 0 to 32767 come only from rounding at a polygon's
// border; they are drawn at the nearest level.
inline std::uint32_t ClampIntensity(std::int32_t b)
{
    return b < 0 ? 0u : b > 32767 ? 32767u : static_cast<std::uint32_t>(b);
}

// What a span reads of the shared state besides its own row, its texture
// and its colour step: the same for every span of a triangle.
template <class Texel, class Op>
struct SpanConstants {
    std::uint32_t maskU = rasterizerDouble_MaskU[0];
    std::uint32_t maskV = rasterizerDouble_MaskV[0];
    std::uint32_t shift = rasterizerDouble_32moinsTextHplusTextW[0] & 31;
    std::uint32_t key = rasterizerChromaKeyColor;
    std::uint32_t zStep = static_cast<std::uint32_t>(rasterizerDOneOverZOverdXInt32);
    float dbdx = rasterizerDBOverZOverdX;
    std::int32_t bStep = rasterizerDBOverZOverdXInt32;
    float dzdx = rasterizerDOneOverZOverdX;
    float dudx = rasterizerDVUOverZOverdX[0];
    float dvdx = rasterizerDVUOverZOverdX[1];
    float zRun = rasterizerWOozInterpolStep;
    float uRun = rasterizerVUozInterpolStep[0];
    float vRun = rasterizerVUozInterpolStep[1];
    std::uint32_t du = static_cast<std::uint32_t>(rasterizerDVUOverZOverdXInt32[0]);
    std::uint32_t dv = static_cast<std::uint32_t>(rasterizerDVUOverZOverdXInt32[1]);
};

// Pixels xb to xe - 1 of the row at dst (and zrow), from the left edge e.
template <class Texel, Addressing kAddressing, bool kDepth, class Op>
inline void TexturedSpan(const SpanConstants<Texel, Op>& k, std::int32_t xb, std::int32_t xe, const CRenderEdgeV2& e,
                         std::uint16_t* const dst, std::uint32_t* const zrow)
{
    const float dx = static_cast<float>(xb + 1) - e.x;
    const std::uint32_t maskU = k.maskU;
    const std::uint32_t maskV = k.maskV;
    const std::uint32_t shift = k.shift;
    const std::uint32_t key = k.key;
    // Made here, where nothing the pixels store can reach them.
    const Texel texel;
    const Op op;

    std::uint32_t z = 0;
    const std::uint32_t zStep = k.zStep;
    std::int32_t b = 0;
    std::int32_t bStep = 0;
    if constexpr (Op::kMono) {
        b = TruncateToInt32(static_cast<double>(e.b) + static_cast<double>(dx) * k.dbdx);
        bStep = k.bStep;
    }

    auto pixel = [&](std::int32_t x, std::uint32_t u, std::uint32_t v) {
        const std::uint32_t index = ((v & maskV) | (u & maskU)) >> shift;
        bool draw = true;
        if constexpr (kDepth)
            draw = z >= zrow[x];
        if (draw) {
            const std::uint32_t raw = texel.Raw(index);
            if constexpr (Op::kKey)
                draw = raw != key;
            if (draw) {
                const std::uint16_t c = op.Colour(texel, raw, dst[x], ClampIntensity(b));
                if constexpr (kDepth && Op::kWritesDepth)
                    zrow[x] = z;
                dst[x] = c;
            }
        }
        if constexpr (kDepth)
            z += zStep;
        if constexpr (Op::kMono)
            b = WrapAdd(b, bStep);
    };

    if constexpr (kAddressing == Addressing::Linear) {
        auto u = static_cast<std::uint32_t>(
            ShiftLeft(TruncateToInt32(static_cast<double>(e.u) + static_cast<double>(dx) * k.dudx), 6));
        auto v = static_cast<std::uint32_t>(
            ShiftLeft(TruncateToInt32(static_cast<double>(e.v) + static_cast<double>(dx) * k.dvdx), 6));
        if constexpr (kDepth)
            z = TruncateToDepth(static_cast<double>(e.z) + static_cast<double>(dx) * k.dzdx);
        const std::uint32_t du = k.du, dv = k.dv;
        for (std::int32_t x = xb; x < xe; ++x, u += du, v += dv)
            pixel(x, u, v);
    } else {
        const float dzdx = k.dzdx;
        const float dudx = k.dudx;
        const float dvdx = k.dvdx;
        float ooz = static_cast<float>(static_cast<double>(e.z) + static_cast<double>(dx) * dzdx);
        float uoz = static_cast<float>(static_cast<double>(e.u) + static_cast<double>(dx) * dudx);
        float voz = static_cast<float>(static_cast<double>(e.v) + static_cast<double>(dx) * dvdx);
        if constexpr (kDepth)
            z = TruncateToDepth(static_cast<double>(ooz) * kDepthScale);
        double w = 1.0 / ooz;
        std::int32_t us = TruncateToInt32(w * uoz);
        std::int32_t vs = TruncateToInt32(w * voz);
        const std::int32_t n = xe - xb;
        std::int32_t x = xb;
        auto run = [&](std::int32_t count, std::int32_t du, std::int32_t dv) {
            auto u = static_cast<std::uint32_t>(ShiftLeft(us, 6));
            auto v = static_cast<std::uint32_t>(ShiftLeft(vs, 6));
            const auto stepU = static_cast<std::uint32_t>(ShiftLeft(du, 6));
            const auto stepV = static_cast<std::uint32_t>(ShiftLeft(dv, 6));
            for (std::int32_t i = 0; i < count; ++i, ++x, u += stepU, v += stepV)
                pixel(x, u, v);
        };
        for (std::int32_t i = n >> 5; i > 0; --i) {
            ooz += k.zRun;
            uoz += k.uRun;
            voz += k.vRun;
            w = 1.0 / ooz;
            const std::int32_t un = TruncateToInt32(w * uoz);
            const std::int32_t vn = TruncateToInt32(w * voz);
            run(32, WrapSub(un, us) >> 5, WrapSub(vn, vs) >> 5);
            us = un;
            vs = vn;
        }
        const std::int32_t r = n & 31;
        if (r == 1) {
            // One pixel: the steps towards the rest's end would move nothing.
            run(1, 0, 0);
        } else if (r > 0) {
            const float we = static_cast<float>(1.0 / (static_cast<double>(ooz) + r * static_cast<double>(dzdx)));
            const float q = dataRASTERIZER::tab_ooReste[r][0];  // 1 / r
            const std::int32_t upast = TruncateToInt32((static_cast<double>(uoz) + r * static_cast<double>(dudx)) * we);
            const std::int32_t vpast = TruncateToInt32((static_cast<double>(voz) + r * static_cast<double>(dvdx)) * we);
            run(r, TruncateToInt32((static_cast<double>(upast) - us) * q),
                TruncateToInt32((static_cast<double>(vpast) - vs) * q));
        }
    }
}

// The filler of a row: its span from the shared state.
template <class Texel, Addressing kAddressing, bool kDepth, class Op>
void TexturedSpanC()
{
    const SpanConstants<Texel, Op> k;
    TexturedSpan<Texel, kAddressing, kDepth, Op>(k, rasterizerXb, rasterizerXe, *leftEdge,
                                                 reinterpret_cast<std::uint16_t*>(rasterizerRenderPointer),
                                                 reinterpret_cast<std::uint32_t*>(rasterizerZBufferPointer));
}

// The row's triangle walker with its filler inside: the spans read the
// shared state once per triangle, and no span is a call.
template <class Texel, Addressing kAddressing, bool kDepth, class Op>
void TexturedTriangleC()
{
    WalkPortableTriangle([] {
        return [k = SpanConstants<Texel, Op>()](std::int32_t xb, std::int32_t xe, const CRenderEdgeV2& e,
                                                 std::uint8_t* row, std::uint8_t* zrow) {
            TexturedSpan<Texel, kAddressing, kDepth, Op>(k, xb, xe, e, reinterpret_cast<std::uint16_t*>(row),
                                                         reinterpret_cast<std::uint32_t*>(zrow));
        };
    });
}

} // namespace Vezaziz::raster
