#include "engine/raster/generic_polygon_loop.h"

#include <algorithm>

#include "engine/raster/fan_triangle.h"
#include "engine/raster/raster_math.h"
#include "engine/render/software_data_rasterizer.h"

namespace Vezaziz {

namespace {

using raster::MarkEmpty;
using F = CSoftwareDataRasterizer;

bool IsPerspective(std::uint32_t flags) { return (flags & F::perspective) == F::perspective; }

void PrepareVertex(CRasterizerVertexV2& p, std::uint32_t flags)
{
    p.v.iC[0] += 0.5f;
    p.v.iC[1] += 0.5f;
    p.uv.iC[0] = p.uv.iC[0] * rasterizerText_Decal[0];
    p.uv.iC[1] = p.uv.iC[1] * rasterizerText_Decal[1];
    if (IsPerspective(flags)) {
        p.uv.iC[0] = p.uv.iC[0] * p.v.iC[2];
        p.uv.iC[1] = p.uv.iC[1] * p.v.iC[2];
    } else {
        p.v.iC[2] = p.v.iC[2] * 2147483648.0f;
    }
    if (flags & F::gouraudmono) {
        // Capped at 1, and at 0 too: a negative intensity would index past
        // the shading rows.
        float& b = p.rgba.iC[2];
        if (!(b >= 0.0f))
            b = 0.0f;
        if (b > 1.0f)
            b = 1.0f;
        for (float& c : p.rgba.iC)
            c = c * 32767.0f;
    }
}

// One attribute of an edge: the step per scanline and the value at the
// first sample, from the upper end T to the lower end B.
void SetUpAttribute(float t, float b, double r, double p, float& value, float& step)
{
    const double s = (static_cast<double>(b) - t) * r;
    step = static_cast<float>(s);
    value = static_cast<float>(t + s * p);
}

void RowStep(CRenderEdgeV2& left, CRenderEdgeV2& right, std::uint32_t flags)
{
    rasterizerXb = raster::SpanStart(left.x, TruncateToInt32(rasterizerLeft));
    rasterizerXe = std::min(TruncateToInt32(right.x), rasterizerRightPlus1Int);
    if (rasterizerXb < rasterizerXe)
        rasterizerRenderEdgeFunction.portable();
    rasterizerRenderPointer = raster::NextRow(rasterizerRenderPointer, rasterizerRenderBufferPitch);
    right.x += right.dXOverdY;
    left.x += left.dXOverdY;
    if (flags & 6)
        rasterizerZBufferPointer = raster::NextRow(rasterizerZBufferPointer, rasterizerZBufferPitch);
    if (flags & F::z)
        left.z += left.dZOverdY;
    if (flags & F::texture) {
        left.u += left.dUOverdY;
        left.v += left.dVOverdY;
    }
    if (flags & F::gouraudmono)
        left.b += left.dBOverdY;
}

raster::FanEdges gEdges;

void DrawTriangle(CRasterizerVertexV2* p0, CRasterizerVertexV2* p1, CRasterizerVertexV2* p2)
{
    if (raster::SetUpFanTriangle(p0, p1, p2, InsertGenEdgeC, gEdges) && rasterizerRenderTriangleFunction.portable)
        rasterizerRenderTriangleFunction.portable();
}

} // namespace

void InsertGenEdgeC(const CRasterizerVertexV2* a, const CRasterizerVertexV2* b, CRenderEdgeV2* edge, bool xOnly)
{
    if (TruncateToInt32(a->v.iC[1]) == TruncateToInt32(b->v.iC[1])) {
        MarkEmpty(*edge);
        return;
    }
    const CRasterizerVertexV2* t = b->v.iC[1] < a->v.iC[1] ? b : a;
    const CRasterizerVertexV2* bottom = t == a ? b : a;
    const std::int32_t rowTop = TruncateToInt32(t->v.iC[1]);
    const std::int32_t rowBottom = TruncateToInt32(bottom->v.iC[1]);
    if (rowTop >= rasterizerBottomPlus1Int || rowBottom <= rasterizerTopInt) {
        MarkEmpty(*edge);
        return;
    }
    edge->yStart = std::max(rowTop, rasterizerTopInt);
    edge->yEnd = std::min(rowBottom, rasterizerBottomPlus1Int);
    const float r = static_cast<float>(1.0 / (static_cast<double>(bottom->v.iC[1]) - t->v.iC[1]));
    const float p = static_cast<float>(static_cast<double>(edge->yStart + 1) - t->v.iC[1]);
    SetUpAttribute(t->v.iC[0], bottom->v.iC[0], r, p, edge->x, edge->dXOverdY);
    if (xOnly)
        return;
    const std::uint32_t flags = rasterizerFlag2;
    if (flags & F::z)
        SetUpAttribute(t->v.iC[2], bottom->v.iC[2], r, p, edge->z, edge->dZOverdY);
    if (flags & F::texture) {
        SetUpAttribute(t->uv.iC[0], bottom->uv.iC[0], r, p, edge->u, edge->dUOverdY);
        SetUpAttribute(t->uv.iC[1], bottom->uv.iC[1], r, p, edge->v, edge->dVOverdY);
    }
    if (flags & F::gouraudmono)
        SetUpAttribute(t->rgba.iC[2], bottom->rgba.iC[2], r, p, edge->b, edge->dBOverdY);
}

void BclNGons_GenC()
{
    CRasterizerVertexV2* first = rasterizerVertices;
    CRasterizerVertexV2* end = QueuedVerticesEnd();
    if (end - first < 3)
        return;
    const std::uint32_t flags = rasterizerFlag2;
    PrepareVertex(first[0], flags);
    PrepareVertex(first[1], flags);
    for (CRasterizerVertexV2* p = first + 2; p < end; ++p) {
        PrepareVertex(*p, flags);
        DrawTriangle(first, p - 1, p);
    }
}

void BclY_GenC()
{
    CRenderEdgeV2& l1 = *leftEdge1stHalf;
    CRenderEdgeV2& r1 = *rightEdge1stHalf;
    const std::uint32_t flags = rasterizerFlag2;

    // Equal slopes make k infinite; such triangles draw (almost) nothing,
    // and zero gradients are as good as any.
    const double k = raster::GradientFactor(l1, r1);
    auto gradient = [k](float right, float left) { return static_cast<float>((static_cast<double>(right) - left) * k); };
    if (flags & F::z) {
        const float g = gradient(r1.dZOverdY, l1.dZOverdY);
        rasterizerDOneOverZOverdX = g;
        rasterizerWOozInterpolStep = g * 32.0f;
        rasterizerDOneOverZOverdXInt32 =
            IsPerspective(flags) ? TruncateToInt32(static_cast<double>(g) * raster::kDepthScale) : TruncateToInt32(g);
    }
    if (flags & F::texture) {
        const float du = gradient(r1.dUOverdY, l1.dUOverdY);
        const float dv = gradient(r1.dVOverdY, l1.dVOverdY);
        rasterizerDVUOverZOverdX[0] = du;
        rasterizerDVUOverZOverdX[1] = dv;
        if (IsPerspective(flags)) {
            rasterizerVUozInterpolStep[0] = 32.0f * du;
            rasterizerVUozInterpolStep[1] = 32.0f * dv;
        } else {
            rasterizerDVUOverZOverdXInt32[0] = raster::ShiftLeft(TruncateToInt32(du), 6);
            rasterizerDVUOverZOverdXInt32[1] = raster::ShiftLeft(TruncateToInt32(dv), 6);
        }
    }
    if (flags & F::gouraudmono) {
        const float db = gradient(r1.dBOverdY, l1.dBOverdY);
        rasterizerDBOverZOverdX = db;
        rasterizerDBOverZOverdXInt32 = TruncateToInt32(db);
    }

    leftEdge = &l1;
    rasterizerRenderPointer = raster::RowPointer(rasterizerRenderPointerOrig, l1.yStart, rasterizerRenderBufferPitch);
    rasterizerZBufferPointer = raster::RowPointer(rasterizerZBufferPointerOrig, l1.yStart, rasterizerZBufferPitch);
    const std::int32_t e = std::min(l1.yEnd, r1.yEnd);
    for (std::int32_t row = l1.yStart; row < e; ++row)
        RowStep(l1, r1, flags);
    if (!leftEdge2ndHalf)
        return;
    CRenderEdgeV2& l2 = *leftEdge2ndHalf;
    CRenderEdgeV2& r2 = *rightEdge2ndHalf;
    leftEdge = &l2;
    for (std::int32_t row = e; row < l2.yEnd; ++row)
        RowStep(l2, r2, flags);
}

} // namespace Vezaziz
