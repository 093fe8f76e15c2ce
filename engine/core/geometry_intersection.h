// Lines, segments and spheres against planes, spheres, infinite cylinders,
// triangles and single mesh faces. Pure single-precision functions; each
// comparison's strictness is part of the contract.
//
// Contact codes, also the flags that say which contacts a caller accepts:
// 1 front side, 2 back side, 4 edge, 8 face (or crossing); a result is the
// side bit ORed with the kind bit, and 0 means no contact.
#pragma once

#include <utility>

#include "engine/core/geometry_projection.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class CMesh;

enum : unsigned {
    kContactFront = 1,
    kContactBack = 2,
    kContactEdge = 4,
    kContactFace = 8,
    kContactVertex = 16,
    kContactInside = 32,
    kContactStartsNear = 128,
};

using CPointHit = std::pair<CT3DVector<float>, bool>;
using CPointContact = std::pair<CT3DVector<float>, unsigned>;
using CVectorPairHit = std::pair<CVectorPair, bool>;

// (a, false) when the line is parallel to the plane.
CPointHit IntersectionLinePlane(const CT3DVector<float>& a, const CT3DVector<float>& b, const CT3DVector<float>& n,
                                const CT3DVector<float>& q);
CPointHit IntersectionLinePlane(const CT3DVector<float>& a, const CT3DVector<float>& b, const CT3DVector<float>& n,
                                float d);
// The ray from a through b: a hit at a or beyond it, towards b; (a, false)
// when the ray is parallel to the plane or points away from it.
CPointHit IntersectionHalfLinePlane(const CT3DVector<float>& a, const CT3DVector<float>& b,
                                    const CT3DVector<float>& n, const CT3DVector<float>& q);
CPointHit IntersectionHalfLinePlane(const CT3DVector<float>& a, const CT3DVector<float>& b,
                                    const CT3DVector<float>& n, float d);
// A hit only when a and b lie strictly on opposite sides.
CPointHit IntersectionSegmentPlane(const CT3DVector<float>& a, const CT3DVector<float>& b,
                                   const CT3DVector<float>& n, const CT3DVector<float>& q);
CPointHit IntersectionSegmentPlane(const CT3DVector<float>& a, const CT3DVector<float>& b,
                                   const CT3DVector<float>& n, float d);

// (overlap depth along the line of centres, depth > 0).
std::pair<float, bool> IntersectionSphereSphere(const CT3DVector<float>& c1, float r1, const CT3DVector<float>& c2,
                                                float r2);
// ((entry, exit), true) going from a towards b; ((a, a), false) on a miss.
CVectorPairHit IntersectionLineSphere(const CT3DVector<float>& a, const CT3DVector<float>& b,
                                      const CT3DVector<float>& c, float r);
CPointHit IntersectionLineSphere2(const CT3DVector<float>& a, const CT3DVector<float>& b, const CT3DVector<float>& c,
                                  float r);

// Infinite cylinder round the axis through c0 and c1. A line parallel to
// the axis runs inside it when nearer than r to the axis, which counts as
// a hit at a, and misses otherwise.
CVectorPairHit IntersectionLineCylinder(const CT3DVector<float>& a, const CT3DVector<float>& b,
                                        const CT3DVector<float>& c0, const CT3DVector<float>& c1, float r);
CPointHit IntersectionLineCylinder2(const CT3DVector<float>& a, const CT3DVector<float>& b,
                                    const CT3DVector<float>& c0, const CT3DVector<float>& c1, float r);

// Triangle (P, Q, R); its front is the side (Q − P) × (R − P) points to.
CPointContact IntersectionLineTriangle(const CT3DVector<float>& p0, const CT3DVector<float>& p1,
                                       const CT3DVector<float>& P, const CT3DVector<float>& Q,
                                       const CT3DVector<float>& R, unsigned flags);
CPointContact IntersectionSegmentTriangle(const CT3DVector<float>& p0, const CT3DVector<float>& p1,
                                          const CT3DVector<float>& P, const CT3DVector<float>& Q,
                                          const CT3DVector<float>& R, unsigned flags);
bool LineIntersectsTriangle(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const CT3DVector<float>& P,
                            const CT3DVector<float>& Q, const CT3DVector<float>& R, unsigned flags);
bool SegmentIntersectsTriangle(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const CT3DVector<float>& P,
                               const CT3DVector<float>& Q, const CT3DVector<float>& R, unsigned flags);

// Face f of a mesh built with collision data (face and edge planes).
CPointContact IntersectionSegmentFace(const CT3DVector<float>& p0, const CT3DVector<float>& p1, const CMesh& mesh,
                                      unsigned short f, unsigned flags);

// All strict: touching does not count.
bool LineIntersectsSphere(const CT3DVector<float>& a, const CT3DVector<float>& b, const CT3DVector<float>& c, float r);
bool SegmentIntersectsSphere(const CT3DVector<float>& a, const CT3DVector<float>& b, const CT3DVector<float>& c,
                             float r);
inline bool VectorInSphere(const CT3DVector<float>& p, const CT3DVector<float>& c, float r)
{
    return (c - p).SquareLength() < r * r;
}
inline bool SphereIntersectsSphere(const CT3DVector<float>& c1, float r1, const CT3DVector<float>& c2, float r2)
{
    return (r1 + r2) * (r1 + r2) - (c2 - c1).SquareLength() > 0.0f;
}

} // namespace Vezaziz
