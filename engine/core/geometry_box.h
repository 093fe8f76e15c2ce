// Points, spheres, boxes and segments against boxes. The oriented-box
// tests of points, spheres and boxes first compare against the box's
// bounding sphere.
#pragma once

#include <utility>

#include "engine/core/box.h"
#include "engine/core/frame.h"
#include "engine/core/geometry_intersection.h"
#include "engine/core/rotation.h"
#include "engine/core/vector.h"

namespace Vezaziz {

// Inside (faces included) and strictly inside the bounding sphere.
bool VectorInBox(const CT3DVector<float>& p, const COBBox& box);
// The whole sphere within the box.
bool SphereInBox(const CT3DVector<float>& c, float r, const COBBox& box);
// Conservative: false only when the sphere is certainly apart.
bool SphereIntersectsBox(const CT3DVector<float>& c, float r, const COBBox& box);

// Separating-axis test in box A's frame: a and b the half extents, R with
// Rij = Ai·Bj, T the centre of B minus that of A in A's axes. Touching
// boxes overlap.
bool BoxIntersectsBox(const CT3DVector<float>& a, const CT3DVector<float>& b, const C3DRotation& R,
                      const CT3DVector<float>& T);
bool BoxIntersectsBox(const C3DFrame& f1, const COBBox& box1, const C3DFrame& f2, const COBBox& box2);

// Exact; grazing counts as meeting.
bool SegmentIntersectsBox(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const CAABBox& box);
bool SegmentIntersectsBox(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const COBBox& box);

namespace detail {

// How the motion p0 → p1 meets the face of a box on the side sign·axis k,
// the box grown by grow on every face: d0 is p0's distance outside that
// face plane; crosses when the motion goes from strictly outside to
// strictly inside it, at x, and within when x lies inside the grown face.
struct CFaceCrossing {
    float d0 = 0.0f;
    bool crosses = false;
    bool within = false;
    CT3DVector<float> x;
};
CFaceCrossing CrossFace(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const COBBox& box, int k,
                        float sign, float grow);

} // namespace detail

// Where the segment from p0 towards p1 enters the box through a face;
// (p0, false) when it does not enter (also when p0 is inside).
CPointHit IntersectionOrientedSegmentBox(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const COBBox& box);
// The part of the segment inside the box; ((p0, p1), false) when none.
CVectorPairHit IntersectionSegmentBox(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const COBBox& box);

} // namespace Vezaziz
