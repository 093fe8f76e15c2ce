/*
 * Finds where a sphere touches a mesh face or an oriented box, either by comparing the centre's
 * distances with r or by moving the centre against shapes widened by r. The face tests look at the
 * edges before they accept the face itself. The sweep hands a crossing beyond an edge to
 * EdgeContact, which hands one beyond the edge's ends to CornerContact. On a miss the returned
 * points are mere copies of an input point, so read the code or bool first.
 */
#include "engine/core/geometry_sphere_contact.h"

#include <cmath>

#include "engine/core/geometry_box.h"
#include "engine/core/mesh.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

CPointContact IntersectionSphereFace(const V3& c, float r, const CMesh& mesh, unsigned short f, unsigned int flags,
                                     float tolerance)
{
    const C3DPlane& plane = mesh.FacePlane(f);
    const float dist = DotProduct(plane.iN, c) - plane.iD;
    const float lower = (flags & kContactBack) != 0 ? -r : 0.0f;
    const float upper = (flags & kContactFront) != 0 ? r : 0.0f;
    // Both bounds are strict and an unset side flag closes its half at 0, so a centre exactly on
    // the plane passes only with both side flags set. The negated form also rejects NaN.
    if (!(lower < dist && dist < upper))
        return {c, 0};
    const unsigned side = dist < 0.0f ? kContactBack : kContactFront;
    for (unsigned i = 0; i < 3; ++i) {
        const C3DPlane& edge = mesh.FaceEdgePlane(f, i);
        const float o = DotProduct(edge.iN, c) - edge.iD;
        // Edge normals point inwards. The first edge with o below tolerance settles the result,
        // hit or miss, without falling back to a face contact.
        if (!(o < tolerance))
            continue;
        if ((flags & kContactEdge) == 0 || o * o + dist * dist >= r * r)
            return {c, 0};
        const V3 q = ProjectionVectorSegment(c, mesh.Vertex(f, i), mesh.Vertex(f, (i + 1) % 3));
        if ((q - c).SquareLength() >= r * r)
            return {c, 0};
        return {q, side | kContactEdge};
    }
    if ((flags & kContactFace) == 0)
        return {c, 0};
    return {ProjectionVectorPlane(c, plane.iN, plane.iD), side | kContactFace};
}

namespace {

// Z strictly inside the sphere with diameter [p0, p1].
bool Between(const V3& p0, const V3& p1, const V3& z)
{
    // True when the angle at z is obtuse. With p0 = 0 and p1 = 4 on a line, z = 1 gives 16 > 10
    // and passes, z = 5 gives 16 > 26 and fails; a motion without length fails too.
    return (p1 - p0).SquareLength() > (p0 - z).SquareLength() + (p1 - z).SquareLength();
}

CVectorPairContact CornerContact(const V3& p0, const V3& p1, const V3& corner, float r)
{
    const CPointHit z = IntersectionLineSphere2(p0, p1, corner, r);
    if (z.second && Between(p0, p1, z.first))
        return {{z.first, corner}, kContactVertex};
    return {{p0, p0}, 0};
}

CVectorPairContact EdgeContact(const V3& p0, const V3& p1, const V3& p, const V3& q, float r)
{
    // The spheres of radius r around both corners lie inside the endless cylinder around the edge,
    // so a line missing the cylinder needs no corner test.
    const CPointHit y = IntersectionLineCylinder2(p0, p1, p, q, r);
    if (!y.second)
        return {{p0, p0}, 0};
    const V3 foot = ProjectionVectorLine(y.first, p, q);
    const V3 u = (q - p) * (1.0f / (q - p).Length());
    const float s = DotProduct(u, foot - p);
    if (s < 0.0f)
        return CornerContact(p0, p1, p, r);
    if (s * s > (q - p).SquareLength())
        return CornerContact(p0, p1, q, r);
    if (Between(p0, p1, y.first))
        return {{y.first, foot}, kContactEdge};
    return {{p0, p0}, 0};
}

} // namespace

CVectorPairContact CollisionSphereFace(const V3& p0, const V3& p1, float r, const CMesh& mesh, unsigned short f,
                                       unsigned int)
{
    const C3DPlane& plane = mesh.FacePlane(f);
    const V3& n = plane.iN;
    const float a0 = DotProduct(n, p0), a1 = DotProduct(n, p1), d = a1 - a0;
    if (!(a0 - plane.iD > 0.0f && a1 - plane.iD < r && d < 0.0f))
        return {{p0, p0}, 0};
    // Solves for the centre at distance r from the plane: iD = 0, r = 1, a0 = 3 and a1 = -1 give d
    // = -4 and t = 0.5. The d < 0 check above rules out a zero divisor.
    const float t = (plane.iD + r - a0) / d;
    const V3 x = p0 + (p1 - p0) * t;
    for (unsigned i = 0; i < 3; ++i) {
        const C3DPlane& edge = mesh.FaceEdgePlane(f, i);
        if (DotProduct(edge.iN, x) - edge.iD < -0.01f)
            return EdgeContact(p0, p1, mesh.Vertex(f, i), mesh.Vertex(f, (i + 1) % 3), r);
    }
    // t is negative when the sphere starts nearer to the plane than r. The check follows the edge
    // loop because such a start can still run into an edge.
    if (t >= 0.0f && t <= 1.0f)
        return {{x, x - n * (DotProduct(n, x) - plane.iD)}, kContactFace};
    return {{p0, p0}, 0};
}

CPointContact IntersectionSphereBox(const V3& c, float r, const COBBox& box, unsigned int flags)
{
    if (!SphereIntersectsSphere(c, r, box.iCenter, box.iRadius))
        return {c, 0};
    const V3 w = c - box.iCenter;
    float p[3], sign[3];
    int i = -1;
    for (int k = 0; k < 3; ++k) {
        p[k] = DotProduct(w, box.iAxis[k]);
        sign[k] = p[k] >= 0.0f ? 1.0f : -1.0f;
        if (Abs(p[k]) - r > box.iScale[k])
            return {c, 0};
        // Stops at the first axis on which the centre lies outside, leaving p and sign unset for
        // later axes; the next loop fills them in.
        if (Abs(p[k]) > box.iScale[k]) {
            i = k;
            break;
        }
    }
    if (i < 0)
        return {c, kContactInside};
    for (int j = 0; j < 3; ++j) {
        if (j == i)
            continue;
        if (j > i) {
            p[j] = DotProduct(w, box.iAxis[j]);
            sign[j] = p[j] >= 0.0f ? 1.0f : -1.0f;
        }
        if (!(Abs(p[j]) > box.iScale[j]))
            continue;
        if ((flags & kContactEdge) == 0 || Abs(p[j]) >= box.iScale[j] + r)
            return {c, 0};
        // The three axis indices sum to 3, so i = 0 and j = 2 leave m = 1, the axis along the
        // edge. The projection stops at the edge's ends, so corner contacts are reported as edge
        // contacts too.
        const int m = 3 - i - j;
        const V3 e = box.iCenter + box.iAxis[i] * (sign[i] * box.iScale[i]) + box.iAxis[j] * (sign[j] * box.iScale[j]);
        const V3 half = box.iAxis[m] * box.iScale[m];
        const V3 q = ProjectionVectorSegment(c, e + half, e - half);
        if ((c - q).SquareLength() < r * r)
            return {q, kContactFront | kContactEdge};
        return {c, 0};
    }
    if ((flags & kContactFace) == 0)
        return {c, 0};
    const V3 face = box.iCenter + box.iAxis[i] * (sign[i] * box.iScale[i]);
    return {c - box.iAxis[i] * DotProduct(c - face, box.iAxis[i]), kContactFront | kContactFace};
}

CPointHit IntersectionSphereBoxApproximation(const V3& c, float r, const COBBox& box)
{
    const V3 u = Unit(box.iCenter - c);
    const float e = Abs(DotProduct(u, box.iAxis[0] * box.iScale[0])) +
                    Abs(DotProduct(u, box.iAxis[1] * box.iScale[1])) +
                    Abs(DotProduct(u, box.iAxis[2] * box.iScale[2]));
    if ((e + r) * (e + r) - (c - box.iCenter).SquareLength() > 0.0f)
        return {box.iCenter - u * e, true};
    return {c, false};
}

CVectorPairContact CollisionSphereBoxApproximation(const V3& p0, const V3& p1, float r, const COBBox& box)
{
    const COBBox grown(box.iCenter, box.iAxis[0], box.iAxis[1], box.iAxis[2], box.iScale[0] + r, box.iScale[1] + r,
                       box.iScale[2] + r);
    // The feet of a point on the grown and on the true face on side sign·k.
    auto feet = [&box, r](const V3& x, int k, float sign) {
        const V3& a = box.iAxis[k];
        const V3 g = box.iCenter + a * (sign * (box.iScale[k] + r));
        const V3 b = box.iCenter + a * (sign * box.iScale[k]);
        return CVectorPair{x - a * DotProduct(x - g, a), x - a * DotProduct(x - b, a)};
    };
    if (VectorInBox(p0, grown)) {
        if (VectorInBox(p0, box))
            return {{p0, p0}, kContactInside};
        for (int k = 0; k < 3; ++k) {
            const float h = DotProduct(p0 - box.iCenter, box.iAxis[k]);
            // With iScale 1 and r = 0.5, a start at 1.2 on this axis yields a centre moved out to
            // 1.5 and a contact point at 1.
            if (h > box.iScale[k])
                return {feet(p0, k, 1.0f), kContactStartsNear};
            if (h < -box.iScale[k])
                return {feet(p0, k, -1.0f), kContactStartsNear};
        }
        return {{p1, p1}, 0};
    }
    for (int k = 0; k < 3; ++k) {
        const detail::CFaceCrossing plus = detail::CrossFace(p0, p1, box, k, 1.0f, r);
        if (plus.crosses) {
            if (plus.within)
                return {{plus.x, feet(plus.x, k, 1.0f).second}, kContactFace};
            continue;
        }
        if (plus.d0 >= 0.0f)
            return {{p1, p1}, 0};
        const detail::CFaceCrossing minus = detail::CrossFace(p0, p1, box, k, -1.0f, r);
        if (minus.crosses && minus.within)
            return {{minus.x, feet(minus.x, k, -1.0f).second}, kContactFace};
    }
    return {{p1, p1}, 0};
}

} // namespace Vezaziz
