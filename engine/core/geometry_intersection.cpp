/*
 * Computes where lines, rays and segments meet planes, spheres, cylinders, triangles and mesh
 * faces. The line-plane query is the base: the segment-plane queries call it after a sign test,
 * and the cylinder queries use it to turn a cut across the axis into points on the line. Sphere
 * and cylinder tests start from nearest points found by the projection functions. The four
 * triangle queries share one core, which separates line from segment by a flag. Nothing is kept
 * between calls.
 */
#include "engine/core/geometry_intersection.h"

#include <cfloat>
#include <cmath>

#include "engine/core/mesh.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

CPointHit IntersectionLinePlane(const V3& a, const V3& b, const V3& n, const V3& q)
{
    // The direction of e cancels out, and n need not be unit length. With a = (0,0,0), b =
    // (0,0,2), n = (0,0,1) and q = (0,0,5), k is -2, the factor 5 / -2 = -2.5, and the hit
    // (0,0,5).
    const V3 e = a - b;
    const float k = DotProduct(e, n);
    // Only an exact zero counts as parallel, so a nearly parallel line still hits, far away. Equal
    // a and b also end here.
    if (k == 0.0f)
        return {a, false};
    return {a + e * (DotProduct(q - a, n) / k), true};
}

CPointHit IntersectionLinePlane(const V3& a, const V3& b, const V3& n, float d)
{
    // The plane is n·x = d, so d must be scaled with n when n is not unit length.
    const V3 e = a - b;
    const float k = DotProduct(e, n);
    if (k == 0.0f)
        return {a, false};
    return {a + e * ((d - DotProduct(a, n)) / k), true};
}

namespace {

// The hit a + (b − a)·t of the ray for the plane n·x = d, when t ≥ 0.
CPointHit RayPlane(const V3& a, const V3& b, const V3& n, float d)
{
    const V3 e = b - a;
    const float k = DotProduct(e, n);
    if (k == 0.0f)
        return {a, false};
    const float t = (d - DotProduct(a, n)) / k;
    // t is in units of b − a, so hits beyond b (t above 1) count. The negated comparison also
    // turns a NaN into a miss.
    if (!(t >= 0.0f))
        return {a, false};
    return {a + e * t, true};
}

} // namespace

CPointHit IntersectionHalfLinePlane(const V3& a, const V3& b, const V3& n, const V3& q)
{
    return RayPlane(a, b, n, DotProduct(n, q));
}

CPointHit IntersectionHalfLinePlane(const V3& a, const V3& b, const V3& n, float d) { return RayPlane(a, b, n, d); }

CPointHit IntersectionSegmentPlane(const V3& a, const V3& b, const V3& n, const V3& q)
{
    const float sa = DotProduct(a - q, n), sb = DotProduct(b - q, n);
    // An end on the plane makes the product zero and misses. Distances 2 and -1 give -2 and go on
    // to the line query.
    if (sa * sb >= 0.0f)
        return {a, false};
    return IntersectionLinePlane(a, b, n, q);
}

CPointHit IntersectionSegmentPlane(const V3& a, const V3& b, const V3& n, float d)
{
    const float sa = DotProduct(n, a) - d, sb = DotProduct(n, b) - d;
    if (sa * sb >= 0.0f)
        return {a, false};
    return IntersectionLinePlane(a, b, n, d);
}

std::pair<float, bool> IntersectionSphereSphere(const V3& c1, float r1, const V3& c2, float r2)
{
    // Radii 2 and 3 with centres 4 apart give depth 1. A negative depth is the gap between the
    // spheres, and touching gives 0, which is not a hit.
    const float g = r1 + r2 - std::sqrt((c2 - c1).SquareLength());
    return {g, g > 0.0f};
}

CVectorPairHit IntersectionLineSphere(const V3& a, const V3& b, const V3& c, float r)
{
    // The foot of the perpendicular from the centre is the middle of the chord. The tangent case
    // leaves below, so the root is taken of a positive number.
    const V3 m = ProjectionVectorLine(c, a, b);
    const float h2 = (m - c).SquareLength();
    if (h2 >= r * r)
        return {{a, a}, false};
    const V3 u = Unit(b - a);
    // Half the chord by Pythagoras: radius 5 at distance 3 gives 4. As u points towards b, m − u·w
    // is the entry.
    const float w = std::sqrt(r * r - h2);
    return {{m - u * w, m + u * w}, true};
}

CPointHit IntersectionLineSphere2(const V3& a, const V3& b, const V3& c, float r)
{
    const auto [points, hit] = IntersectionLineSphere(a, b, c, r);
    return {points.first, hit};
}

namespace {

// What both cylinder queries share: the foot pa of the common
// perpendicular on the line, the unit direction s across the axis and
// the half chord k along it. A line parallel to the axis has no crossing:
// parallel is set, and hit says whether it runs within the radius.
struct CCylinderCut {
    bool hit = false;
    bool parallel = false;
    V3 pa, s, k;
};

CCylinderCut CutCylinder(const V3& a, const V3& b, const V3& c0, const V3& c1, float r)
{
    CCylinderCut cut;
    // This is the same product and limit as in ClosestLineLine, which answers (a, a) for parallel
    // lines. Were this test looser, that answer would be read below as distance 0 from the axis.
    if (CrossProduct(a - b, c0 - c1).SquareLength() <= FLT_EPSILON) {
        cut.parallel = true;
        cut.hit = SquareDistanceVectorLine(a, c0, c1) < r * r;
        return cut;
    }
    const auto [pa, pc] = ClosestLineLine(a, b, c0, c1);
    const float h2 = (pc - pa).SquareLength();
    if (h2 >= r * r)
        return cut;
    const V3 x = c1 - c0;
    // s must be perpendicular to the axis and to the common perpendicular. When the line meets the
    // axis, pc − pa has no usable direction, so the part of the line's own direction across the
    // axis is used instead.
    cut.s = h2 > FLT_EPSILON ? Unit(CrossProduct(x, pc - pa)) : Unit(CrossProduct(x, CrossProduct(x, a - b)));
    cut.k = cut.s * std::sqrt(r * r - h2);
    cut.pa = pa;
    cut.hit = true;
    return cut;
}

} // namespace

CVectorPairHit IntersectionLineCylinder(const V3& a, const V3& b, const V3& c0, const V3& c1, float r)
{
    const CCylinderCut cut = CutCylinder(a, b, c0, c1, r);
    if (!cut.hit || cut.parallel)
        return {{a, a}, cut.hit};
    // pa ± k lie across the axis, not on a slanting line, so planes through them with normal s cut
    // the line at the surface. The pair follows the direction of s, which need not run from a to
    // b.
    return {{IntersectionLinePlane(a, b, cut.s, cut.pa + cut.k).first,
             IntersectionLinePlane(a, b, cut.s, cut.pa - cut.k).first},
            true};
}

CPointHit IntersectionLineCylinder2(const V3& a, const V3& b, const V3& c0, const V3& c1, float r)
{
    const CCylinderCut cut = CutCylinder(a, b, c0, c1, r);
    if (!cut.hit || cut.parallel)
        return {a, cut.hit};
    // Takes the crossing on the same side of the axis as a. Since s is perpendicular to the axis,
    // c0 would serve as well as c1.
    const V3 q = DotProduct(a - c1, cut.s) > 0.0f ? cut.pa + cut.k : cut.pa - cut.k;
    return {IntersectionLinePlane(a, b, cut.s, q).first, true};
}

namespace {

// Möller–Trumbore; on a hit t is the parameter along p0→p1 and the result
// the side bit.
unsigned TriangleSide(const V3& p0, const V3& p1, const V3& P, const V3& Q, const V3& R, unsigned flags, bool segment,
                      float& t)
{
    const V3 e1 = Q - P, e2 = R - P, d = p1 - p0;
    const V3 h = CrossProduct(d, e2);
    const float det = DotProduct(e1, h);
    // det is positive when d runs against the front normal. For P = (0,0,0), Q = (1,0,0), R =
    // (0,1,0) and d = (0,0,-1) it is 1, so the front bit is kept if flags accepts it.
    const unsigned side = flags & 3u & (det > 0.0f ? 1u : 2u);
    if (side == 0 || Abs(det) <= FLT_EPSILON)
        return 0;
    const float inv = 1.0f / det;
    const V3 s = p0 - P;
    // u is the weight of Q and w below that of R; P has the rest. Points on the edges count as
    // inside.
    const float u = DotProduct(s, h) * inv;
    if (u < 0.0f || u > 1.0f)
        return 0;
    const V3 g = CrossProduct(s, e1);
    const float w = DotProduct(d, g) * inv;
    if (w < 0.0f || u + w > 1.0f)
        return 0;
    // t is written only once the point is known to lie in the triangle, so callers may read it
    // only after a non-zero result.
    t = DotProduct(e2, g) * inv;
    // A line accepts any t, also behind p0. A segment includes both its ends.
    if (segment && (t < 0.0f || t > 1.0f))
        return 0;
    return side;
}

CPointContact TriangleContact(const V3& p0, const V3& p1, const V3& P, const V3& Q, const V3& R, unsigned flags,
                              bool segment)
{
    float t = 0.0f;
    const unsigned side = TriangleSide(p0, p1, P, Q, R, flags, segment, t);
    if (side == 0)
        return {p0, 0};
    return {p0 + (p1 - p0) * t, side | kContactFace};
}

} // namespace

CPointContact IntersectionLineTriangle(const V3& p0, const V3& p1, const V3& P, const V3& Q, const V3& R,
                                       unsigned flags)
{
    return TriangleContact(p0, p1, P, Q, R, flags, false);
}

CPointContact IntersectionSegmentTriangle(const V3& p0, const V3& p1, const V3& P, const V3& Q, const V3& R,
                                          unsigned flags)
{
    return TriangleContact(p0, p1, P, Q, R, flags, true);
}

bool LineIntersectsTriangle(const V3& p0, const V3& p1, const V3& P, const V3& Q, const V3& R, unsigned flags)
{
    float t;
    return TriangleSide(p0, p1, P, Q, R, flags, false, t) != 0;
}

bool SegmentIntersectsTriangle(const V3& p0, const V3& p1, const V3& P, const V3& Q, const V3& R, unsigned flags)
{
    float t;
    return TriangleSide(p0, p1, P, Q, R, flags, true, t) != 0;
}

CPointContact IntersectionSegmentFace(const V3& p0, const V3& p1, const CMesh& mesh, unsigned short f, unsigned flags)
{
    const C3DPlane& plane = mesh.FacePlane(f);
    const float d0 = DotProduct(plane.iN, p0) - plane.iD;
    // The side is the one p0 starts on. A p0 on the plane gets the back bit here, but the product
    // test below then rejects it.
    const unsigned side = flags & 3u & (d0 > 0.0f ? 1u : 2u);
    if (side == 0)
        return {p0, 0};
    const float d1 = DotProduct(plane.iN, p1) - plane.iD;
    if (d0 * d1 >= 0.0f)
        return {p0, 0};
    // Goes back from p1 by its share of the way: d0 = 3 and d1 = -1 give -1 / -4, a quarter of the
    // segment.
    const V3 x = p1 - (p1 - p0) * (d1 * (1.0f / (d1 - d0)));
    for (unsigned i = 0; i < 3; ++i) {
        const C3DPlane& edge = mesh.FaceEdgePlane(f, i);
        // The face lies on the non-negative side of its edge planes; the small tolerance keeps
        // hits on a shared edge from slipping between faces.
        if (DotProduct(edge.iN, x) - edge.iD < -FLT_EPSILON)
            return {p0, 0};
    }
    return {x, side | kContactFace};
}

bool LineIntersectsSphere(const V3& a, const V3& b, const V3& c, float r)
{
    // a and b must differ, as the projection divides by their squared distance.
    return SquareDistanceVectorLine(c, a, b) < r * r;
}

bool SegmentIntersectsSphere(const V3& a, const V3& b, const V3& c, float r)
{
    // Equal a and b are allowed here: the segment then acts as the single point a.
    return SquareDistanceVectorSegment(c, a, b) < r * r;
}

} // namespace Vezaziz
