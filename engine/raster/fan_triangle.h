// The triangle set-up the two portable loops share: order the three
// vertices by y, build the long, upper and lower edges and publish the
// four half pointers. The loops differ only in their edge arithmetic.
#pragma once

#include <utility>

#include "engine/raster/raster_math.h"

namespace Vezaziz::raster {

// The edges of the triangle being set up; the half pointers point here.
struct FanEdges {
    CRenderEdgeV2 longEdge;
    CRenderEdgeV2 upperEdge;
    CRenderEdgeV2 lowerEdge;
};

// insert(a, b, edge, xOnly) fills one edge. False when the triangle has no
// rows inside the clip.
template <class Insert>
bool SetUpFanTriangle(CRasterizerVertexV2* p0, CRasterizerVertexV2* p1, CRasterizerVertexV2* p2, Insert insert,
                      FanEdges& edges)
{
    const float y0 = p0->v.iC[1], y1 = p1->v.iC[1], y2 = p2->v.iC[1];
    CRasterizerVertexV2 *u, *m, *l;
    if (y0 > y1) {
        if (y1 > y2) {
            u = p2, m = p1, l = p0;
        } else {
            u = p1;
            if (y2 <= y0)
                m = p2, l = p0;
            else
                m = p0, l = p2;
        }
    } else {
        if (y1 < y2) {
            u = p0, m = p1, l = p2;
        } else {
            l = p1;
            if (y2 < y0)
                u = p2, m = p0;
            else
                u = p0, m = p2;
        }
    }
    // Of two vertices on one upper row the one with the smaller x is the
    // upper vertex; of two on one lower row the one with the smaller x is
    // the lower vertex.
    if (u->v.iC[1] == m->v.iC[1] && m->v.iC[0] < u->v.iC[0])
        std::swap(u, m);
    if (l->v.iC[1] == m->v.iC[1] && m->v.iC[0] < l->v.iC[0])
        std::swap(l, m);

    CRenderEdgeV2& longEdge = edges.longEdge;
    CRenderEdgeV2& upperEdge = edges.upperEdge;
    CRenderEdgeV2& lowerEdge = edges.lowerEdge;
    insert(u, l, &longEdge, false);
    if (IsEmpty(longEdge))
        return false;
    insert(u, m, &upperEdge, false);
    if (IsEmpty(upperEdge)) {
        // No upper part inside the clip rows: one part between the long
        // edge and the lower edge, which start on the same row.
        insert(m, l, &lowerEdge, false);
        leftEdge2ndHalf = nullptr;
        rightEdge2ndHalf = nullptr;
        if (longEdge.x < lowerEdge.x) {
            leftEdge1stHalf = &longEdge;
            rightEdge1stHalf = &lowerEdge;
        } else {
            leftEdge1stHalf = &lowerEdge;
            rightEdge1stHalf = &longEdge;
        }
        return true;
    }
    if (longEdge.dXOverdY < upperEdge.dXOverdY) {
        leftEdge1stHalf = &longEdge;
        rightEdge1stHalf = &upperEdge;
    } else {
        leftEdge1stHalf = &upperEdge;
        rightEdge1stHalf = &longEdge;
    }
    // A middle vertex right of both others makes the lower edge a right
    // edge, which needs x alone.
    const bool xOnly = u->v.iC[0] < m->v.iC[0] && l->v.iC[0] < m->v.iC[0];
    insert(m, l, &lowerEdge, xOnly);
    if (IsEmpty(lowerEdge)) {
        leftEdge2ndHalf = nullptr;
        rightEdge2ndHalf = nullptr;
    } else if (leftEdge1stHalf->yEnd > rightEdge1stHalf->yEnd) {
        leftEdge2ndHalf = leftEdge1stHalf;
        rightEdge2ndHalf = &lowerEdge;
    } else {
        leftEdge2ndHalf = &lowerEdge;
        rightEdge2ndHalf = rightEdge1stHalf;
    }
    return true;
}

// The x gradient of an attribute from the upper part's two edges; equal
// slopes (no area) give 0.
inline double GradientFactor(const CRenderEdgeV2& l, const CRenderEdgeV2& r)
{
    const double slopes = static_cast<double>(r.dXOverdY) - l.dXOverdY;
    return slopes != 0.0 ? 1.0 / slopes : 0.0;
}

} // namespace Vezaziz::raster
