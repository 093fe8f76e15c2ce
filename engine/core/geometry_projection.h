// Projections of points onto lines, segments and planes, point distances,
// and the closest points of two segments or two lines. Pure functions in
// single precision; degenerate input gives the documented special results
// or non-finite components, never an exception.
#pragma once

#include <utility>

#include "engine/core/vector.h"

namespace Vezaziz {

using CVectorPair = std::pair<CT3DVector<float>, CT3DVector<float>>;

// lo when !(v >= lo) (NaN included), else hi when v > hi, else v.
inline float Clamp(float v, float lo, float hi)
{
    if (!(v >= lo))
        return lo;
    return v > hi ? hi : v;
}

inline float Abs(float v) { return v < 0.0f ? -v : v; }

// (s, t) with p − a = s·(b − a) + t·(c − a), solved in the x–z plane, or
// the x–y or z–y plane when the previous one is degenerate.
CT2DVector<float> BarycentricCoordinates(const CT3DVector<float>& p, const CT3DVector<float>& a,
                                         const CT3DVector<float>& b, const CT3DVector<float>& c);

// Onto the line through a and b (a = b is not guarded).
CT3DVector<float> ProjectionVectorLine(const CT3DVector<float>& p, const CT3DVector<float>& a,
                                       const CT3DVector<float>& b);
// The point of [a, b] nearest to p; a when the segment has no length.
CT3DVector<float> ProjectionVectorSegment(const CT3DVector<float>& p, const CT3DVector<float>& a,
                                          const CT3DVector<float>& b);
// Onto the plane through q with normal n; p itself for a zero normal.
CT3DVector<float> ProjectionVectorPlane(const CT3DVector<float>& p, const CT3DVector<float>& n,
                                        const CT3DVector<float>& q);
// Onto the plane n·x = d; p itself for a zero normal.
CT3DVector<float> ProjectionVectorPlane(const CT3DVector<float>& p, const CT3DVector<float>& n, float d);

float DistanceVectorLine(const CT3DVector<float>& p, const CT3DVector<float>& a, const CT3DVector<float>& b);
float SquareDistanceVectorLine(const CT3DVector<float>& p, const CT3DVector<float>& a, const CT3DVector<float>& b);
float DistanceVectorSegment(const CT3DVector<float>& p, const CT3DVector<float>& a, const CT3DVector<float>& b);
float SquareDistanceVectorSegment(const CT3DVector<float>& p, const CT3DVector<float>& a,
                                  const CT3DVector<float>& b);

// (point of [a0, a1], point of [b0, b1]) where the segments come closest.
// A segment without length stands for its end point.
CVectorPair ClosestSegmentSegment(const CT3DVector<float>& a0, const CT3DVector<float>& a1,
                                  const CT3DVector<float>& b0, const CT3DVector<float>& b1);
// (point of line ab, point of line cd) where the lines come closest;
// (a, a) for parallel lines.
CVectorPair ClosestLineLine(const CT3DVector<float>& a, const CT3DVector<float>& b, const CT3DVector<float>& c,
                            const CT3DVector<float>& d);

} // namespace Vezaziz
