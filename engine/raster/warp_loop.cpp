/*
 * Draws a queued convex polygon in perspective as a fan of triangles. BclNGons_WarpC prepares the
 * vertices, has edges built through InsertWarpEdgeC and calls the chosen triangle function;
 * BclY_WarpC derives the x gradients from such edges and walks the rows, where RowStep calls the
 * span filler. All of them work through the shared rasterizer state, so edges must be ready before
 * the walk and gradients before the first row.
 */
#include "engine/raster/warp_loop.h"

#include <algorithm>

#include "engine/raster/fan_triangle.h"
#include "engine/raster/raster_math.h"

namespace Vezaziz {

namespace {

raster::FanEdges gEdges;

// Must run once per vertex, since it works in place: a second run would add another half pixel and
// scale u and v by iC[2] again. The scaling makes them linear across the screen; the span fillers
// divide it out.
void PrepareVertex(CRasterizerVertexV2& p)
{
    p.v = CT3DVector<float>(p.v.iC[0] + 0.5f, p.v.iC[1] + 0.5f, p.v.iC[2]);
    p.uv.iC[0] = p.uv.iC[0] * rasterizerText_Decal[0] * p.v.iC[2];
    p.uv.iC[1] = p.uv.iC[1] * rasterizerText_Decal[1] * p.v.iC[2];
}

// pre is the distance from the top vertex to the first sample. From 10 to 30 over 4 rows (k =
// 0.25) with pre 0.5, the step is 5 and the start value 12.5.
void SetUpAttribute(float top, float bottom, double k, double pre, float& value, float& step)
{
    const double s = (static_cast<double>(bottom) - top) * k;
    step = static_cast<float>(s);
    value = static_cast<float>(s * pre + top);
}

void RowStep(CRenderEdgeV2& left, CRenderEdgeV2& right)
{
    rasterizerXb = raster::SpanStart(left.x, TruncateToInt32(rasterizerLeft));
    rasterizerXe = std::min(TruncateToInt32(right.x), rasterizerRightPlus1Int);
    if (rasterizerXb < rasterizerXe)
        rasterizerRenderEdgeFunction.portable();
    rasterizerRenderPointer = raster::NextRow(rasterizerRenderPointer, rasterizerRenderBufferPitch);
    right.x += right.dXOverdY;
    left.x += left.dXOverdY;
    if (rasterizerFlag2 & 6)
        rasterizerZBufferPointer = raster::NextRow(rasterizerZBufferPointer, rasterizerZBufferPitch);
    left.z += left.dZOverdY;
    left.u += left.dUOverdY;
    left.v += left.dVOverdY;
}

} // namespace

void InsertWarpEdgeC(const CRasterizerVertexV2* a, const CRasterizerVertexV2* b, CRenderEdgeV2* edge, bool xOnly)
{
    // Ends in the same row cover no sample; leaving here also keeps the division for k below away
    // from a zero height.
    if (TruncateToInt32(a->v.iC[1]) == TruncateToInt32(b->v.iC[1])) {
        raster::MarkEmpty(*edge);
        return;
    }
    const CRasterizerVertexV2* top = b->v.iC[1] < a->v.iC[1] ? b : a;
    const CRasterizerVertexV2* bottom = top == a ? b : a;
    const std::int32_t yTop = TruncateToInt32(top->v.iC[1]);
    const std::int32_t yBot = TruncateToInt32(bottom->v.iC[1]);
    if (yTop >= rasterizerBottomPlus1Int || yBot <= rasterizerTopInt) {
        raster::MarkEmpty(*edge);
        return;
    }
    const double k = 1.0 / (static_cast<double>(bottom->v.iC[1]) - top->v.iC[1]);
    edge->yEnd = std::min(yBot, rasterizerBottomPlus1Int);
    edge->yStart = std::max(yTop, rasterizerTopInt);
    // Row y is sampled at y + 1. An edge from 10.3 to 14.8 covers rows 10 to 13 with pre 0.7;
    // clipped to start at row 12, pre is 2.7 and the start values skip the hidden rows.
    const double pre = static_cast<double>(edge->yStart + 1) - top->v.iC[1];
    SetUpAttribute(top->v.iC[0], bottom->v.iC[0], k, pre, edge->x, edge->dXOverdY);
    if (xOnly)
        return;
    SetUpAttribute(top->v.iC[2], bottom->v.iC[2], k, pre, edge->z, edge->dZOverdY);
    SetUpAttribute(top->uv.iC[0], bottom->uv.iC[0], k, pre, edge->u, edge->dUOverdY);
    SetUpAttribute(top->uv.iC[1], bottom->uv.iC[1], k, pre, edge->v, edge->dVOverdY);
}

void BclNGons_WarpC()
{
    CRasterizerVertexV2* first = rasterizerVertices;
    CRasterizerVertexV2* end = QueuedVerticesEnd();
    if (end - first < 3)
        return;
    PrepareVertex(first[0]);
    PrepareVertex(first[1]);
    for (CRasterizerVertexV2* p = first + 2; p < end; ++p) {
        PrepareVertex(*p);
        if (raster::SetUpFanTriangle(first, p - 1, p, InsertWarpEdgeC, gEdges) && rasterizerRenderTriangleFunction.portable)
            rasterizerRenderTriangleFunction.portable();
    }
}

void BclY_WarpC()
{
    CRenderEdgeV2& l1 = *leftEdge1stHalf;
    CRenderEdgeV2& r1 = *rightEdge1stHalf;
    leftEdge = &l1;
    rasterizerRenderPointer = raster::RowPointer(rasterizerRenderPointerOrig, l1.yStart, rasterizerRenderBufferPitch);
    rasterizerZBufferPointer = raster::RowPointer(rasterizerZBufferPointerOrig, l1.yStart, rasterizerZBufferPitch);

    const double k = raster::GradientFactor(l1, r1);
    rasterizerDOneOverZOverdX = static_cast<float>((static_cast<double>(r1.dZOverdY) - l1.dZOverdY) * k);
    rasterizerDVUOverZOverdX[0] = static_cast<float>((static_cast<double>(r1.dUOverdY) - l1.dUOverdY) * k);
    rasterizerDVUOverZOverdX[1] = static_cast<float>((static_cast<double>(r1.dVOverdY) - l1.dVOverdY) * k);
    rasterizerWOozInterpolStep = 32.0f * rasterizerDOneOverZOverdX;
    rasterizerVUozInterpolStep[0] = 32.0f * rasterizerDVUOverZOverdX[0];
    rasterizerVUozInterpolStep[1] = 32.0f * rasterizerDVUOverZOverdX[1];

    const std::int32_t stop = std::min(l1.yEnd, r1.yEnd);
    for (std::int32_t row = l1.yStart; row < stop; ++row)
        RowStep(l1, r1);
    // The row pointers already stand at row stop, so the lower half goes on without setting them
    // again. Its two edges must be set together, as only the left one is tested.
    if (!leftEdge2ndHalf)
        return;
    CRenderEdgeV2& l2 = *leftEdge2ndHalf;
    CRenderEdgeV2& r2 = *rightEdge2ndHalf;
    leftEdge = &l2;
    for (std::int32_t row = stop; row < l2.yEnd; ++row)
        RowStep(l2, r2);
}

} // namespace Vezaziz
