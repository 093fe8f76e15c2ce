// Where world geometry lands on a camera's screen: points, the rectangle
// an oriented box covers (with its nearest reciprocal depth, or from its
// bounding sphere with a depth range), the part of one camera's view that
// another sees, and the angular size of a sphere. Depths are 1/z in camera
// space: larger is nearer. Screen bounds are truncated toward zero; a
// rectangle is not clipped to the viewport, and nothing visible gives the
// all-zero CViewport. It belongs with the geometry library but needs the
// camera, so it sits over the render core.
#pragma once

#include <utility>

#include "engine/core/box.h"
#include "engine/core/frame.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "engine/render/camera.h"

namespace Vezaziz {

// (screen x, screen y, 1/z) of p given in frame; (p, false) when it lies
// nearer than the front plane.
std::pair<CT3DVector<float>, bool> Project(const CCamera& camera, const C3DFrame& frame, const CT3DVector<float>& p);
// bounds (min x, max x, min y, max y) widened by the projection of the
// point where segment ab (camera space) crosses the front plane.
void Interpol2(const CCamera& camera, CT4DVector<float>& bounds, const CT3DVector<float>& a,
               const CT3DVector<float>& b);

// The box's screen rectangle, one pixel wider on every side.
std::pair<CViewport, bool> BoxViewport(const CCamera& camera, const C3DFrame& frame, const COBBox& box);
// With the largest 1/z of the box (1/front when it reaches the front plane).
std::pair<std::pair<CViewport, float>, bool> BoxViewportAndDepth(const CCamera& camera, const C3DFrame& frame,
                                                                 const COBBox& box);
// From the bounding sphere: (rectangle, (1/z nearest, 1/z farthest)); the
// camera's own range (1/front, 1/back) when the sphere is not in view.
std::pair<CViewport, std::pair<float, float>> BoxViewport2(const CCamera& camera, const C3DFrame& frame,
                                                           const COBBox& box);

// Rectangle v of camera b's screen, seen far away, on camera a's screen.
CViewport CameraViewport(const CCamera& a, const CCamera& b, const CViewport& v);
// The part of a's viewport that b also sees, in a's screen.
std::pair<CViewport, bool> CameraViewport(const CCamera& a, const CCamera& b);

// (cosine of the half angle of the sphere seen from eye, true); (0, false)
// when eye is inside or on it.
std::pair<float, bool> CosSolidAngle(const CT3DVector<float>& eye, const CT3DVector<float>& c, float r);
std::pair<float, bool> CosSolidAngle(const CCamera& camera, const C3DFrame& frame, const COBBox& box);

} // namespace Vezaziz
