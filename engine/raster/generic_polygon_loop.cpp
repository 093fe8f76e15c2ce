/*
 * Draws the queued polygon as a fan of triangles. BclNGons_GenC prepares the vertices, picks one
 * walker for the whole polygon and passes each triangle to SetUpFanTriangle, which calls back
 * InsertGenEdgeC and publishes the half pointers the walker reads. Edges and pointers are shared
 * state, so a triangle must be walked before the next one is set up.
 */
#include "engine/raster/generic_polygon_loop.h"

#include <algorithm>

#include "engine/raster/fan_triangle.h"
#include "engine/raster/portable_spans.h"
#include "engine/raster/raster_math.h"
#include "engine/raster/triangle_walk.h"
#include "engine/render/software_data_rasterizer.h"

namespace Vezaziz {

namespace {

using raster::MarkEmpty;
using F = CSoftwareDataRasterizer;

void PrepareVertex(CRasterizerVertexV2& p, std::uint32_t flags)
{
    // With this half-pixel shift, truncating y gives the first row whose centre lies below the
    // vertex: 10.3 becomes 10.8 and starts at row 10, 10.6 becomes 11.1 and starts at row 11.
    p.v.iC[0] += 0.5f;
    p.v.iC[1] += 0.5f;
    p.uv.iC[0] = p.uv.iC[0] * rasterizerText_Decal[0];
    p.uv.iC[1] = p.uv.iC[1] * rasterizerText_Decal[1];
    // In perspective rows iC[2] multiplies u and v, so that the products can be interpolated
    // linearly and divided back later; it must stay unscaled for that. Other rows scale it to
    // integer depth units, 0.5 becoming 1073741824.
    if (raster::IsPerspectiveRow(flags)) {
        p.uv.iC[0] = p.uv.iC[0] * p.v.iC[2];
        p.uv.iC[1] = p.uv.iC[1] * p.v.iC[2];
    } else {
        p.v.iC[2] = p.v.iC[2] * 2147483648.0f;
    }
    if (flags & F::gouraudmono) {
        // Capped at 1, and at 0 too: a negative intensity would index past
        // the shading rows.
        float& b = p.rgba.iC[2];
        // Written as a negated comparison so that a NaN also becomes 0.
        if (!(b >= 0.0f))
            b = 0.0f;
        if (b > 1.0f)
            b = 1.0f;
        // Full intensity becomes 32767, which the fillers' shift by 10 turns into level 31, the
        // highest.
        for (float& c : p.rgba.iC)
            c = c * 32767.0f;
    }
}

// One attribute of an edge: the step per scanline and the value at the
// first sample, from the upper end T to the lower end B.
void SetUpAttribute(float t, float b, double r, double p, float& value, float& step)
{
    // The value is computed from the unrounded slope; only the stored results drop to single
    // precision.
    const double s = (static_cast<double>(b) - t) * r;
    step = static_cast<float>(s);
    value = static_cast<float>(t + s * p);
}

raster::FanEdges gEdges;

// The textured fillers and their walkers.
struct Walker {
    void (*filler)();
    void (*walker)();
};
#define MERIDANE_PORTABLE_WALKER(Z, T, A, V) {Z##T##A##V##1516C, Z##T##A##V##1516CTriangle},
#define MERIDANE_PORTABLE_VARIANT_WALKERS(V) MERIDANE_PORTABLE_FORMS(MERIDANE_PORTABLE_WALKER, V)
constexpr Walker kWalkers[] = {MERIDANE_PORTABLE_VARIANTS(MERIDANE_PORTABLE_VARIANT_WALKERS)};
#undef MERIDANE_PORTABLE_VARIANT_WALKERS
#undef MERIDANE_PORTABLE_WALKER

// The walker that draws the published row: for the portable walker with a
// textured filler of the table, the one with the filler inside.
void (*RowWalker())()
{
    static void (*lastFiller)() = nullptr;
    static void (*lastWalker)() = nullptr;
    void (*const walker)() = rasterizerRenderTriangleFunction.portable;
    void (*const filler)() = rasterizerRenderEdgeFunction.portable;
    if (walker != BclY_GenC || filler == nullptr)
        return walker;
    // The table is searched only when the filler changes. A filler without an entry keeps the
    // general walker, and that result is remembered too.
    if (filler != lastFiller) {
        lastFiller = filler;
        lastWalker = walker;
        for (const Walker& w : kWalkers)
            if (w.filler == filler)
                lastWalker = w.walker;
    }
    return lastWalker;
}

void DrawTriangle(CRasterizerVertexV2* p0, CRasterizerVertexV2* p1, CRasterizerVertexV2* p2, void (*walker)())
{
    // Set-up comes first because it publishes the edges the walker needs; a null walker draws
    // nothing.
    if (raster::SetUpFanTriangle(p0, p1, p2, InsertGenEdgeC, gEdges) && walker)
        walker();
}

} // namespace

void InsertGenEdgeC(const CRasterizerVertexV2* a, const CRasterizerVertexV2* b, CRenderEdgeV2* edge, bool xOnly)
{
    // Ends that truncate to the same row cross no row centre. Leaving here also keeps horizontal
    // edges away from the division below.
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
    // Rows run from yStart up to but excluding yEnd, cut to the clip.
    edge->yStart = std::max(rowTop, rasterizerTopInt);
    edge->yEnd = std::min(rowBottom, rasterizerBottomPlus1Int);
    const float r = static_cast<float>(1.0 / (static_cast<double>(bottom->v.iC[1]) - t->v.iC[1]));
    // Distance from the upper end to the first row's centre, including rows cut off by the clip:
    // with y 2.8 and yStart 5 it is 3.2.
    const float p = static_cast<float>(static_cast<double>(edge->yStart + 1) - t->v.iC[1]);
    SetUpAttribute(t->v.iC[0], bottom->v.iC[0], r, p, edge->x, edge->dXOverdY);
    // The edge's other attributes keep whatever an earlier triangle left there, so they must not
    // be read.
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
    void (*const walker)() = RowWalker();
    // Preparation changes a vertex in place and must happen exactly once. The first two are done
    // here, each later one just before the triangle it completes, so five vertices give three
    // triangles.
    PrepareVertex(first[0], flags);
    PrepareVertex(first[1], flags);
    for (CRasterizerVertexV2* p = first + 2; p < end; ++p) {
        PrepareVertex(*p, flags);
        DrawTriangle(first, p - 1, p, walker);
    }
}

void BclY_GenC()
{
    raster::WalkPortableTriangle([] {
        // The arguments are ignored because the filler reads its span from the shared state.
        return [](std::int32_t, std::int32_t, const CRenderEdgeV2&, std::uint8_t*, std::uint8_t*) {
            rasterizerRenderEdgeFunction.portable();
        };
    });
}

} // namespace Vezaziz
