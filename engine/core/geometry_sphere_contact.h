// Spheres against single mesh faces and oriented boxes, at rest or swept
// along a segment, with the contact point and the kind of contact (the
// codes of geometry_intersection.h). The two Approximation forms are
// conservative: they may report a contact where the shapes only come near.
#pragma once

#include <utility>

#include "engine/core/box.h"
#include "engine/core/geometry_intersection.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class CMesh;

using CVectorPairContact = std::pair<CVectorPair, unsigned>;

// (contact point, side | kind); (c, 0) when no accepted contact. flags 1
// and 2 accept a centre in front or behind, 4 edge and 8 face contacts; a
// centre nearer than tolerance inside an edge plane counts as at the edge.
CPointContact IntersectionSphereFace(const CT3DVector<float>& c, float r, const CMesh& mesh, unsigned short f,
                                     unsigned int flags, float tolerance);
// The sphere moving from p0 to p1 meets the face from its front:
// ((centre at contact, contact point), 8, 4 or 16); ((p0, p0), 0) on a
// miss. The flags are not consulted.
CVectorPairContact CollisionSphereFace(const CT3DVector<float>& p0, const CT3DVector<float>& p1, float r,
                                       const CMesh& mesh, unsigned short f, unsigned int flags);
// (contact point, 32 inside, 5 edge or 9 face); (c, 0) on a miss.
CPointContact IntersectionSphereBox(const CT3DVector<float>& c, float r, const COBBox& box, unsigned int flags);
// Separates along the line of centres only.
CPointHit IntersectionSphereBoxApproximation(const CT3DVector<float>& c, float r, const COBBox& box);
// Against the box grown by r with sharp edges: ((centre at contact,
// contact point), 8, 32 or 128); ((p1, p1), 0) on a miss.
CVectorPairContact CollisionSphereBoxApproximation(const CT3DVector<float>& p0, const CT3DVector<float>& p1, float r,
                                                   const COBBox& box);

} // namespace Vezaziz
