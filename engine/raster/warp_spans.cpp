/*
 * Fills one row's span for three passes from a single template, WarpSpan: it divides the
 * interpolated values by 1/Z for texel positions at block ends, steps between them and stores a
 * colour or a depth per pixel. The bounds, left edge, gradients and 32-pixel steps come from the
 * shared rasterizer state, so the triangle walk must have set them before a writer is called.
 */
#include "engine/raster/warp_spans.h"

#include "engine/raster/raster_math.h"

namespace Vezaziz {

namespace {

// Texel index of (U, V) with 8 fraction bits, kept inside the face.
inline std::int32_t FaceIndex(std::int32_t u, std::int32_t v, std::int32_t pitch)
{
    // The signed shift rounds down, so 700 is column 2 and -1 is column -1, which the clamp moves
    // to 0.
    std::int32_t column = u >> 8, row = v >> 8;
    column = column < 0 ? 0 : column >= rasterizerTextureWidth ? rasterizerTextureWidth - 1 : column;
    row = row < 0 ? 0 : row >= rasterizerTextureHeight ? rasterizerTextureHeight - 1 : row;
    return row < 0 || column < 0 ? 0 : row * pitch + column;
}

enum class Pass { colour, depth32, depth16 };

// Depth factor K at a texel position before truncation.
template <Pass kPass>
std::int32_t DepthFactor(double uf, double vf)
{
    if constexpr (kPass == Pass::depth32)
        return TruncateToInt32(1.0 / (rasterizerZAdjustYX.adjustY * vf + rasterizerZAdjustYX.adjustX * uf +
                                      static_cast<double>(rasterizerZAdjustConst)));
    else
        return TruncateToInt32(1.0 / (rasterizerZNAdjustYX.adjustY * vf + rasterizerZNAdjustYX.adjustX * uf +
                                      static_cast<double>(rasterizerZNAdjustConst)));
}

template <Pass kPass>
void WarpSpan()
{
    const std::int32_t xb = rasterizerXb;
    const std::int32_t n = rasterizerXe - xb;
    const CRenderEdgeV2& e = *leftEdge;
    const auto pitch = static_cast<std::int32_t>(rasterizerWarpPmad_uv[0] >> 16);
    const double dzdx = rasterizerDOneOverZOverdX, dudx = rasterizerDVUOverZOverdX[0], dvdx = rasterizerDVUOverZOverdX[1];

    std::uint8_t* const row = kPass == Pass::colour ? rasterizerRenderPointer : rasterizerZBufferPointer;
    std::int32_t x = xb;
    auto put = [&](std::int32_t index, std::int32_t k) {
        if constexpr (kPass == Pass::colour) {
            reinterpret_cast<std::uint16_t*>(row)[x] =
                reinterpret_cast<const std::uint16_t*>(rasterizerTexturePointerOrig)[index];
        } else {
            const std::uint32_t texel = reinterpret_cast<const std::uint32_t*>(rasterizerTextureZPointerOrig)[index];
            if constexpr (kPass == Pass::depth32) {
                // The upper half is sign-extended and the product kept modulo 2^32: texel
                // 0xFFFF0000 with k = 5 stores 0xFFFFFFFB.
                const auto upper = static_cast<std::uint32_t>(static_cast<std::int32_t>(texel) >> 16);
                reinterpret_cast<std::uint32_t*>(row)[x] = upper * static_cast<std::uint32_t>(k);
            } else {
                // Here the upper half is unsigned: texel 0x40000000 with k = 0x8000 gives
                // 0x20000000, so 0x2000 plus the offset is stored.
                const std::uint32_t product = (texel >> 16) * static_cast<std::uint32_t>(k);
                reinterpret_cast<std::uint16_t*>(row)[x] =
                    static_cast<std::uint16_t>((product >> 16) + static_cast<std::uint32_t>(rasterizerZNAdjustZ));
            }
        }
        ++x;
    };

    // The edge's values hold at e.x, while pixel xb is sampled at xb + 1: with xb = 9 and e.x =
    // 9.25 the start moves 0.75 pixel along the gradients.
    const double dx0 = static_cast<double>(xb + 1) - e.x;
    double uz = e.u + dx0 * dudx;
    double vz = e.v + dx0 * dvdx;
    double oz = e.z + dx0 * dzdx;
    double w = 1.0 / oz;
    std::int32_t u = TruncateToInt32(w * uz);
    std::int32_t v = TruncateToInt32(w * vz);
    std::int32_t k = 0;
    if constexpr (kPass != Pass::colour)
        k = DepthFactor<kPass>(w * uz, w * vz);

    // x, u, v and k are shared with the code around: x runs on from one call to the next, while
    // the others end only near the block's end sample and must be reset to it before the next
    // block.
    auto draw = [&](std::int32_t count, std::int32_t du, std::int32_t dv, std::int32_t dk) {
        for (std::int32_t i = 0; i < count; ++i) {
            put(FaceIndex(u, v, pitch), k);
            u = raster::WrapAdd(u, du);
            v = raster::WrapAdd(v, dv);
            k = raster::WrapAdd(k, dk);
        }
    };

    for (std::int32_t block = n >> 5; block > 0; --block) {
        oz += rasterizerWOozInterpolStep;
        uz += rasterizerVUozInterpolStep[0];
        vz += rasterizerVUozInterpolStep[1];
        w = 1.0 / oz;
        const std::int32_t un = TruncateToInt32(w * uz);
        const std::int32_t vn = TruncateToInt32(w * vz);
        std::int32_t kn = 0;
        if constexpr (kPass != Pass::colour)
            kn = DepthFactor<kPass>(w * uz, w * vz);
        // The shift rounds down: a difference of 100 steps by 3 and falls 4 short after 32 pixels,
        // and -100 steps by -4. Taking up the exact sample afterwards keeps this from adding up
        // over the span.
        draw(32, raster::WrapSub(un, u) >> 5, raster::WrapSub(vn, v) >> 5, raster::WrapSub(kn, k) >> 5);
        u = un;
        v = vn;
        k = kn;
    }
    const std::int32_t r = n & 31;
    // 70 pixels make two blocks and a rest of 6; a length that is a multiple of 32 leaves no rest,
    // and q would divide by zero.
    if (r > 0) {
        // The end sample lies one pixel past the span's last pixel.
        const double we = static_cast<float>(1.0 / (oz + r * dzdx));
        const double q = 1.0f / static_cast<float>(r);
        const double uef = (uz + r * dudx) * we;
        const double vef = (vz + r * dvdx) * we;
        const std::int32_t ue = TruncateToInt32(uef);
        const std::int32_t ve = TruncateToInt32(vef);
        std::int32_t dk = 0;
        if constexpr (kPass != Pass::colour)
            dk = TruncateToInt32((static_cast<double>(DepthFactor<kPass>(uef, vef)) - k) * q);
        draw(r, TruncateToInt32((static_cast<double>(ue) - u) * q), TruncateToInt32((static_cast<double>(ve) - v) * q), dk);
    }
}

} // namespace

void Warp16PitchC() { WarpSpan<Pass::colour>(); }
void WarpZi32PitchC() { WarpSpan<Pass::depth32>(); }
void WarpZNi16PitchC() { WarpSpan<Pass::depth16>(); }

} // namespace Vezaziz
