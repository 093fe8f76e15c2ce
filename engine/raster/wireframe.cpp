#include "engine/raster/wireframe.h"

#include <cmath>

#include "engine/core/float_to_int.h"
#include "engine/raster/rasterizer_state.h"
#include "engine/render/draw2d.h"

namespace Vezaziz {

namespace {

// The line's clipping works on ints: ends far outside any screen (or NaN)
// are first moved along the line onto a box a million pixels wide; false
// when nothing of the line lies in it.
bool IntoBox(double& x0, double& y0, double& x1, double& y1)
{
    constexpr double kLimit = 1 << 20;
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
        return false;
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    auto clip = [&](double p, double q) {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0)
            t0 = std::fmax(t0, t);
        else
            t1 = std::fmin(t1, t);
        return t0 <= t1;
    };
    if (!clip(-dx, x0 + kLimit) || !clip(dx, kLimit - x0) || !clip(-dy, y0 + kLimit) || !clip(dy, kLimit - y0))
        return false;
    const double sx = x0, sy = y0;
    if (t0 > 0.0)
        x0 = sx + t0 * dx, y0 = sy + t0 * dy;
    if (t1 < 1.0)
        x1 = sx + t1 * dx, y1 = sy + t1 * dy;
    return true;
}

void Line(const CRasterizerVertexV2& a, const CRasterizerVertexV2& b, const CViewport& clip)
{
    // The queued vertices are neither shifted nor prepared here.
    double x0 = std::trunc(a.v.iC[0]), y0 = std::trunc(a.v.iC[1]);
    double x1 = std::trunc(b.v.iC[0]), y1 = std::trunc(b.v.iC[1]);
    if (!IntoBox(x0, y0, x1, y1))
        return;
    Draw2DLine(*rasterizerRenderBuffer, CT2DVector<int>(TruncateToInt32(x0), TruncateToInt32(y0)),
               CT2DVector<int>(TruncateToInt32(x1), TruncateToInt32(y1)), clip, CRGBAColor(0xFFFFFFFFu));
}

} // namespace

void RenderWireframe()
{
    if (!rasterizerRenderBuffer || rasterizerBottomPlus1Int <= rasterizerTopInt)
        return;
    CViewport clip;
    clip.iTop = rasterizerTopInt;
    clip.iBottom = rasterizerBottomPlus1Int - 1;
    clip.iRight = rasterizerRightPlus1Int - 1;
    clip.iLeft = TruncateToInt32(rasterizerLeft);
    const CRasterizerVertexV2* first = rasterizerVertices;
    const CRasterizerVertexV2* end = QueuedVerticesEnd();
    for (const CRasterizerVertexV2* p = first + 2; p < end; ++p) {
        Line(first[0], p[-1], clip);
        Line(p[-1], p[0], clip);
        Line(p[0], first[0], clip);
    }
}

} // namespace Vezaziz
