/*
 * Works out which screen rectangle a box or another camera's view covers, and how near a box is.
 * Shapes are first brought into camera space. Corners that the camera flags as front are not
 * projected; the edges leading from them to unflagged corners are cut at the front plane, and the
 * cut points are projected in their place. The box and view rectangles are gathered as minima and
 * maxima and widened by a pixel, while BoxViewport2 works from the bounding sphere instead. Where
 * a result comes with a flag, the flag must be checked before the value is used.
 */
#include "engine/render/geometry_screen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/core/float_to_int.h"
#include "engine/core/scale.h"
#include "engine/core/transformer.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;
using V4 = CT4DVector<float>;

namespace {

// A screen bound as an integer, moved by d. Bounds far beyond any screen
// are held at ±2^30 first, so neither the truncation nor the margin can
// overflow.
int ScreenBound(float v, int d)
{
    const float held = std::clamp(v, -1073741824.0f, 1073741824.0f);
    // clamp lets a NaN through, because every comparison with it is false, so it is replaced by 0
    // before the conversion.
    return TruncateToInt32(std::isnan(held) ? 0.0f : held) + d;
}

// The order is min x, max x, min y, max y, unlike a CViewport's. Bounds start inverted at
// ±FLT_MAX, so the first point sets all four.
void Widen(V4& bounds, const V3& screen)
{
    bounds[0] = std::min(bounds[0], screen[0]);
    bounds[1] = std::max(bounds[1], screen[0]);
    bounds[2] = std::min(bounds[2], screen[1]);
    bounds[3] = std::max(bounds[3], screen[1]);
}

V3 FrontCrossing(const CCamera& camera, const V3& a, const V3& b)
{
    // The ends must lie on different sides of the front plane, or the divisor may be zero. With
    // the front at 1 and ends at depths 0.5 and 3, t is 0.5 / 2.5 = 0.2.
    const float t = (camera.Front() - a[2]) / (b[2] - a[2]);
    return V3(a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), camera.Front());
}

// The box's corners in camera space; corner i takes +h_k when bit k is set,
// so neighbours differ in one bit.
struct CCameraBox {
    V3 corner[8];
    std::uint32_t clip;
};

CCameraBox CameraBox(const CCamera& camera, const C3DFrame& frame, const COBBox& box)
{
    const C3DTransformer t(camera.Frame(), frame, 7);
    CCameraBox result;
    result.clip = camera.Clip(t, box);
    const V3 centre = t.Transform(box.iCenter);
    V3 half[3];
    // The half axes are directions, so they get only the matrix part; the translation comes in
    // with the centre.
    for (int k = 0; k < 3; ++k)
        half[k] = t.iR * (box.iAxis[k] * box.iScale[k]);
    for (int i = 0; i < 8; ++i) {
        V3 c = centre;
        // Corner 5, binary 101, is the centre plus half[0], minus half[1], plus half[2].
        for (int k = 0; k < 3; ++k)
            c += (i & (1 << k)) ? half[k] : -half[k];
        result.corner[i] = c;
    }
    return result;
}

// The depth is the largest reciprocal of a camera z, so a greater value means nearer.
struct CBoxExtent {
    bool visible = false;
    V4 bounds{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX};
    float depth = -FLT_MAX;
};

CBoxExtent Extent(const CCamera& camera, const C3DFrame& frame, const COBBox& box)
{
    CBoxExtent extent;
    const CCameraBox cb = CameraBox(camera, frame, box);
    if ((cb.clip & CCamera::out) != 0)
        return extent;
    V4 slopes{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX};
    bool front[8] = {};
    for (int i = 0; i < 8; ++i) {
        const V3& c = cb.corner[i];
        // A box with no clip bits at all has no corner to test, and every front[i] stays false.
        if (cb.clip != 0)
            front[i] = (camera.Clip(c) & CCamera::front) != 0;
        if (front[i])
            continue;
        // Collected as plain x/z and y/z, so that focus and centre are applied once to the four
        // bounds and not to each corner.
        Widen(slopes, V3(c[0] / c[2], c[1] / c[2], 0.0f));
        extent.depth = std::max(extent.depth, 1.0f / c[2]);
        extent.visible = true;
    }
    if (!extent.visible)
        return extent;
    const CT2DVector<float>& focus = camera.Focus();
    const CT2DVector<float>& centre = camera.Center();
    // Minimum and maximum keep their order only with a positive focus. With focus 400 and centre
    // 320, slopes of -0.5 and 0.25 become 120 and 420.
    extent.bounds = V4(focus[0] * slopes[0] + centre[0], focus[0] * slopes[1] + centre[0],
                       focus[1] * slopes[2] + centre[1], focus[1] * slopes[3] + centre[1]);
    if ((cb.clip & CCamera::front) != 0) {
        for (int i = 0; i < 8; ++i)
            if (front[i])
                for (int k = 0; k < 3; ++k) {
                    // Flipping one bit gives the corner at the other end of a box edge: corner 5
                    // meets 4, 7 and 1. Starting only from front corners cuts each crossing edge
                    // once.
                    const int j = i ^ (1 << k);
                    if (!front[j])
                        Interpol2(camera, extent.bounds, cb.corner[i], cb.corner[j]);
                }
        // A box that reaches through the front plane is nearest at that plane, whatever its
        // remaining corners say.
        extent.depth = 1.0f / camera.Front();
    }
    return extent;
}

// Reorders the bounds to left, top, right, bottom and adds a pixel on each side against
// truncation: 10.6 to 20.2 becomes 9 to 21.
CViewport Rectangle(const V4& bounds)
{
    return CViewport(ScreenBound(bounds[0], -1), ScreenBound(bounds[2], -1), ScreenBound(bounds[1], 1),
                     ScreenBound(bounds[3], 1));
}

// The box's radius in camera units, with the C3DScale rule at each step.
float CameraRadius(const CCamera& camera, const C3DFrame& frame, const COBBox& box)
{
    return Convert(camera.Frame(), frame, C3DScale(box.iRadius));
}

bool Overlap(const CViewport& a, const CViewport& b)
{
    // Edges are inclusive, so rectangles sharing a single row or column overlap.
    return !(a.iBottom < b.iTop || b.iBottom < a.iTop || b.iRight < a.iLeft || a.iRight < b.iLeft);
}

// Gives an inverted rectangle when the two are apart, so callers test Overlap first.
CViewport Intersection(const CViewport& a, const CViewport& b)
{
    return CViewport(std::max(a.iLeft, b.iLeft), std::max(a.iTop, b.iTop), std::min(a.iRight, b.iRight),
                     std::min(a.iBottom, b.iBottom));
}

} // namespace

std::pair<V3, bool> Project(const CCamera& camera, const C3DFrame& frame, const V3& p)
{
    const V3 q = Convert(camera.Frame(), frame, p);
    // On failure the point comes back unchanged, in its own frame and not in screen coordinates.
    if ((camera.Clip(q) & CCamera::front) != 0)
        return {p, false};
    return {camera.Project(q), true};
}

void Interpol2(const CCamera& camera, V4& bounds, const V3& a, const V3& b)
{
    Widen(bounds, camera.Project(FrontCrossing(camera, a, b)));
}

std::pair<CViewport, bool> BoxViewport(const CCamera& camera, const C3DFrame& frame, const COBBox& box)
{
    const CBoxExtent extent = Extent(camera, frame, box);
    if (!extent.visible)
        return {CViewport(), false};
    return {Rectangle(extent.bounds), true};
}

std::pair<std::pair<CViewport, float>, bool> BoxViewportAndDepth(const CCamera& camera, const C3DFrame& frame,
                                                                 const COBBox& box)
{
    const CBoxExtent extent = Extent(camera, frame, box);
    if (!extent.visible)
        return {{CViewport(), -FLT_MAX}, false};
    return {{Rectangle(extent.bounds), extent.depth}, true};
}

std::pair<CViewport, std::pair<float, float>> BoxViewport2(const CCamera& camera, const C3DFrame& frame,
                                                           const COBBox& box)
{
    const V3 m = Convert(camera.Frame(), frame, box.iCenter);
    const float r = CameraRadius(camera, frame, box);
    // A sphere flagged front or out gets an empty rectangle and the camera's whole depth range,
    // from front to back.
    if ((camera.Clip(m, r) & (CCamera::front | CCamera::out)) != 0)
        return {CViewport(), {1.0f / camera.Front(), 1.0f / camera.Back()}};
    const float x = m[0], y = m[1], z = m[2];
    const float l = std::sqrt(x * x + z * z);
    // The sine and cosine of the angle between the centre and a tangent from the eye, seen from
    // above; l must exceed r for the root to be real. With x = 0, z = 5 and r = 3 they are 0.6 and
    // 0.8, which puts left at (-3, 0, 4) and right at (3, 0, 4).
    const float cosH = std::sqrt(l * l - r * r) / l, sinH = r / l;
    const V3 left(x * cosH - z * sinH, 0.0f, x * sinH + z * cosH);
    const V3 right(x * cosH + z * sinH, 0.0f, z * cosH - x * sinH);
    const float lv = std::sqrt(y * y + z * z);
    const float cosV = std::sqrt(lv * lv - r * r) / lv, sinV = r / lv;
    const V3 top(0.0f, y * cosV - z * sinV, y * sinV + z * cosV);
    const V3 bottom(0.0f, y * cosV + z * sinV, z * cosV - y * sinV);
    const CViewport rectangle(ScreenBound(camera.Project(left)[0], 0), ScreenBound(camera.Project(top)[1], 0),
                              ScreenBound(camera.Project(right)[0], 0), ScreenBound(camera.Project(bottom)[1], 0));
    // Reciprocal depths of the sphere's nearest and farthest points, the nearer and greater one
    // first.
    return {rectangle, {1.0f / (z - r), 1.0f / (z + r)}};
}

namespace {

// Rectangle v of b's screen on a's, and whether any of it is in front of a.
std::pair<CViewport, bool> MapViewport(const CCamera& a, const CCamera& b, const CViewport& v)
{
    const C3DTransformer t(a.Frame(), b.Frame(), 7);
    // The corners go round the rectangle, so index neighbours share an edge; the cutting at the
    // front plane below depends on this order.
    const float screen[4][2] = {{float(v.iLeft), float(v.iTop)},
                                {float(v.iRight), float(v.iTop)},
                                {float(v.iRight), float(v.iBottom)},
                                {float(v.iLeft), float(v.iBottom)}};
    V3 corner[4];
    bool front[4];
    for (int i = 0; i < 4; ++i) {
        corner[i] = t.Transform(b.InverseProject(V3(screen[i][0], screen[i][1], 0.0001f)));
        front[i] = (a.Clip(corner[i]) & CCamera::front) != 0;
    }
    int minX = 2147483647, minY = 2147483647, maxX = -2147483647, maxY = -2147483647;
    bool visible = false;
    auto widen = [&](const V3& s) {
        const int x = ScreenBound(s[0], 0), y = ScreenBound(s[1], 0);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    };
    for (int i = 0; i < 4; ++i)
        if (!front[i]) {
            widen(a.Project(corner[i]));
            visible = true;
        }
    if (!visible)
        return {CViewport(), false};
    // The neighbours are the previous and next corner, for corner 0 these are 3 and 1. Adding 3
    // instead of subtracting 1 keeps the remainder from going negative.
    for (int i = 0; i < 4; ++i)
        if (front[i])
            for (int j : {(i + 3) % 4, (i + 1) % 4})
                if (!front[j])
                    widen(a.Project(FrontCrossing(a, corner[i], corner[j])));
    return {CViewport(minX - 1, minY - 1, maxX + 1, maxY + 1), true};
}

} // namespace

// Drops the visibility flag, so a view that maps to nothing yields just the default rectangle.
CViewport CameraViewport(const CCamera& a, const CCamera& b, const CViewport& v) { return MapViewport(a, b, v).first; }

// A view that maps to nothing shares nothing: its empty rectangle is not
// taken for the pixel (0, 0).
std::pair<CViewport, bool> CameraViewport(const CCamera& a, const CCamera& b)
{
    // The view of a is mapped onto b's screen and cut to b's viewport; what remains is mapped back
    // and cut to a's. The result is therefore in a's pixels.
    const auto r1 = MapViewport(b, a, a.Viewport());
    if (!r1.second || !Overlap(r1.first, b.Viewport()))
        return {CViewport(), false};
    const auto r2 = MapViewport(a, b, Intersection(r1.first, b.Viewport()));
    if (!r2.second || !Overlap(r2.first, a.Viewport()))
        return {CViewport(), false};
    return {Intersection(r2.first, a.Viewport()), true};
}

std::pair<float, bool> CosSolidAngle(const V3& eye, const V3& c, float r)
{
    const float d2 = (c - eye).SquareLength();
    // The squared length of a tangent from the eye to the sphere. At distance 5 with radius 3 it
    // is 16, and the cosine is 4 / 5 = 0.8. An eye on or inside the sphere has no tangent cone and
    // gets false, which also avoids dividing by a zero distance.
    const float f = d2 - r * r;
    if (f > 0.0f)
        return {std::sqrt(f) / std::sqrt(d2), true};
    return {0.0f, false};
}

std::pair<float, bool> CosSolidAngle(const CCamera& camera, const C3DFrame& frame, const COBBox& box)
{
    // The centre is already converted to camera space, so the eye is passed as V3().
    return CosSolidAngle(V3(), Convert(camera.Frame(), frame, box.iCenter), CameraRadius(camera, frame, box));
}

} // namespace Vezaziz
