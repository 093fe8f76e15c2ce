// The scanline walk of the portable triangle walker: the x gradients of
// the triangle from its upper part's edges, then row by row the span
// between the left and the right edge, stepping both. A span is any
// callable (xb, xe, left edge, row, depth row); the walker of the table
// calls the row's filler through the shared state, the textured walkers
// hold their filler inside.
#pragma once

#include <algorithm>

#include "engine/raster/fan_triangle.h"
#include "engine/raster/raster_math.h"
#include "engine/render/software_data_rasterizer.h"

namespace Vezaziz::raster {

inline bool IsPerspectiveRow(std::uint32_t flags)
{
    return (flags & CSoftwareDataRasterizer::perspective) == CSoftwareDataRasterizer::perspective;
}

template <class Span>
inline void PortableRowStep(CRenderEdgeV2& left, CRenderEdgeV2& right, std::uint32_t flags, const Span& span)
{
    using F = CSoftwareDataRasterizer;
    const std::int32_t xb = SpanStart(left.x, TruncateToInt32(rasterizerLeft));
    const std::int32_t xe = std::min(TruncateToInt32(right.x), rasterizerRightPlus1Int);
    rasterizerXb = xb;
    rasterizerXe = xe;
    if (xb < xe)
        span(xb, xe, left, rasterizerRenderPointer, rasterizerZBufferPointer);
    rasterizerRenderPointer = NextRow(rasterizerRenderPointer, rasterizerRenderBufferPitch);
    right.x += right.dXOverdY;
    left.x += left.dXOverdY;
    if (flags & 6)
        rasterizerZBufferPointer = NextRow(rasterizerZBufferPointer, rasterizerZBufferPitch);
    if (flags & F::z)
        left.z += left.dZOverdY;
    if (flags & F::texture) {
        left.u += left.dUOverdY;
        left.v += left.dVOverdY;
    }
    if (flags & F::gouraudmono)
        left.b += left.dBOverdY;
}

// makeSpan() is asked for the span once the gradients are published.
template <class MakeSpan>
void WalkPortableTriangle(const MakeSpan& makeSpan)
{
    using F = CSoftwareDataRasterizer;
    CRenderEdgeV2& l1 = *leftEdge1stHalf;
    CRenderEdgeV2& r1 = *rightEdge1stHalf;
    const std::uint32_t flags = rasterizerFlag2;

    // Equal slopes make k infinite; such triangles draw (almost) nothing,
    // and zero gradients are as good as any.
    const double k = GradientFactor(l1, r1);
    auto gradient = [k](float right, float left) { return static_cast<float>((static_cast<double>(right) - left) * k); };
    if (flags & F::z) {
        const float g = gradient(r1.dZOverdY, l1.dZOverdY);
        rasterizerDOneOverZOverdX = g;
        rasterizerWOozInterpolStep = g * 32.0f;
        rasterizerDOneOverZOverdXInt32 =
            IsPerspectiveRow(flags) ? TruncateToInt32(static_cast<double>(g) * kDepthScale) : TruncateToInt32(g);
    }
    if (flags & F::texture) {
        const float du = gradient(r1.dUOverdY, l1.dUOverdY);
        const float dv = gradient(r1.dVOverdY, l1.dVOverdY);
        rasterizerDVUOverZOverdX[0] = du;
        rasterizerDVUOverZOverdX[1] = dv;
        if (IsPerspectiveRow(flags)) {
            rasterizerVUozInterpolStep[0] = 32.0f * du;
            rasterizerVUozInterpolStep[1] = 32.0f * dv;
        } else {
            rasterizerDVUOverZOverdXInt32[0] = ShiftLeft(TruncateToInt32(du), 6);
            rasterizerDVUOverZOverdXInt32[1] = ShiftLeft(TruncateToInt32(dv), 6);
        }
    }
    if (flags & F::gouraudmono) {
        const float db = gradient(r1.dBOverdY, l1.dBOverdY);
        rasterizerDBOverZOverdX = db;
        rasterizerDBOverZOverdXInt32 = TruncateToInt32(db);
    }
    const auto span = makeSpan();

    leftEdge = &l1;
    rasterizerRenderPointer = RowPointer(rasterizerRenderPointerOrig, l1.yStart, rasterizerRenderBufferPitch);
    rasterizerZBufferPointer = RowPointer(rasterizerZBufferPointerOrig, l1.yStart, rasterizerZBufferPitch);
    const std::int32_t e = std::min(l1.yEnd, r1.yEnd);
    for (std::int32_t row = l1.yStart; row < e; ++row)
        PortableRowStep(l1, r1, flags, span);
    if (!leftEdge2ndHalf)
        return;
    CRenderEdgeV2& l2 = *leftEdge2ndHalf;
    CRenderEdgeV2& r2 = *rightEdge2ndHalf;
    leftEdge = &l2;
    for (std::int32_t row = e; row < l2.yEnd; ++row)
        PortableRowStep(l2, r2, flags, span);
}

} // namespace Vezaziz::raster
