/*
 * Projects points onto lines, segments and planes, and finds the closest points of two segments or
 * two lines. The distance functions measure from p to its projection, so they inherit its
 * preconditions. Segment pairs are solved as infinite lines first and then brought back within
 * their ends, with a separate path for parallel ones. The closest points of two lines come from
 * line-plane intersections, while the intersection code in turn relies on these projections.
 */
#include "engine/core/geometry_projection.h"

#include <cfloat>
#include <cmath>

#include "engine/core/geometry_intersection.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

CT2DVector<float> BarycentricCoordinates(const V3& p, const V3& a, const V3& b, const V3& c)
{
    // Solves w = s·u + t·v by Cramer's rule in two coordinates, giving the weights of b and c; a
    // has the rest. With a = (0,0,0), b = (2,0,0), c = (0,4,0) and p = (1,1,0), the pair (x, z)
    // has determinant 0, (x, y) has 8, and the result is (0.5, 0.25).
    const V3 u = b - a, v = c - a, w = p - a;
    // Coordinate pairs (x, z), (x, y), (z, y), the first with a non-zero
    // determinant.
    static constexpr int kPlanes[3][2] = {{0, 2}, {0, 1}, {2, 1}};
    int i = 0, j = 0;
    float det = 0.0f;
    for (const auto& plane : kPlanes) {
        i = plane[0];
        j = plane[1];
        det = u[i] * v[j] - v[i] * u[j];
        if (det != 0.0f)
            break;
    }
    // The triangle must have an area, or every determinant is zero. The coordinate left out is
    // ignored, so a p off the plane is treated as if moved along that axis.
    return CT2DVector<float>((w[i] * v[j] - w[j] * v[i]) / det, (u[i] * w[j] - u[j] * w[i]) / det);
}

V3 ProjectionVectorLine(const V3& p, const V3& a, const V3& b)
{
    // The projection a + e·(e·(p − a)) / |e|² written out by coordinates. a and b must differ,
    // since n divides the result.
    const V3 e = a - b;
    const float xx = e[0] * e[0], yy = e[1] * e[1], zz = e[2] * e[2];
    const float xy = e[0] * e[1], xz = e[0] * e[2], yz = e[1] * e[2];
    const float n = xx + yy + zz;
    return V3(((yy + zz) * a[0] - xy * a[1] - xz * a[2] + xx * p[0] + xy * p[1] + xz * p[2]) / n,
              ((xx + zz) * a[1] - xy * a[0] - yz * a[2] + yy * p[1] + xy * p[0] + yz * p[2]) / n,
              ((xx + yy) * a[2] - xz * a[0] - yz * a[1] + zz * p[2] + xz * p[0] + yz * p[1]) / n);
}

V3 ProjectionVectorSegment(const V3& p, const V3& a, const V3& b)
{
    const V3 e = b - a;
    const float length = e.Length();
    if (length == 0.0f)
        return a;
    const V3 u = e * (1.0f / length);
    // h is a length along u, so the clamp keeps the point between the ends. For a = (0,0,0), b =
    // (4,0,0) and p = (6,3,0), h is cut from 6 to 4 and the result is b.
    const float h = Clamp(DotProduct(p - a, u), 0.0f, length);
    return a + u * h;
}

V3 ProjectionVectorPlane(const V3& p, const V3& n, const V3& q)
{
    const float nn = n.SquareLength();
    if (nn == 0.0f)
        return p;
    // Dividing by nn lets n have any length. A zero normal defines no plane and has already
    // returned p unchanged.
    const float k = DotProduct(p - q, n) / nn;
    return V3(p[0] - n[0] * k, p[1] - n[1] * k, p[2] - n[2] * k);
}

V3 ProjectionVectorPlane(const V3& p, const V3& n, float d)
{
    if (n.SquareLength() == 0.0f)
        return p;
    // Finds a point of the plane on the first axis where n is not zero: n = (0,2,0) with d = 6
    // gives (0,3,0).
    V3 q;
    if (n[0] != 0.0f)
        q = V3(d / n[0], 0.0f, 0.0f);
    else if (n[1] != 0.0f)
        q = V3(0.0f, d / n[1], 0.0f);
    else
        q = V3(0.0f, 0.0f, d / n[2]);
    return ProjectionVectorPlane(p, n, q);
}

float SquareDistanceVectorLine(const V3& p, const V3& a, const V3& b)
{
    return (ProjectionVectorLine(p, a, b) - p).SquareLength();
}

float DistanceVectorLine(const V3& p, const V3& a, const V3& b) { return std::sqrt(SquareDistanceVectorLine(p, a, b)); }

float SquareDistanceVectorSegment(const V3& p, const V3& a, const V3& b)
{
    return (ProjectionVectorSegment(p, a, b) - p).SquareLength();
}

float DistanceVectorSegment(const V3& p, const V3& a, const V3& b)
{
    return std::sqrt(SquareDistanceVectorSegment(p, a, b));
}

namespace {

// Where a segment of length l falls on the other's line, from its two end
// parameters e0 and e1: an end of the other segment, its middle, or open.
bool ParallelParameter(float e0, float e1, float l, float& out)
{
    // With l = 4, ends at -1 and 6 cover the whole segment and give 2, while ends at 1 and 6 leave
    // it open, and the caller then derives the parameter from the other segment.
    if (e0 <= 0.0f && e1 <= 0.0f)
        out = 0.0f;
    else if ((e0 <= 0.0f && e1 >= l) || (e0 >= l && e1 <= 0.0f))
        out = l / 2.0f;
    else if (e0 >= l && e1 >= l)
        out = l;
    else
        return false;
    return true;
}

V3 PointOnSegment(const V3& p0, const V3& p1, const V3& u, float s, float length)
{
    // The ends are returned as given, so no rounding moves them.
    if (s <= 0.0f)
        return p0;
    if (s >= length)
        return p1;
    return p0 + u * s;
}

} // namespace

CVectorPair ClosestSegmentSegment(const V3& a0, const V3& a1, const V3& b0, const V3& b1)
{
    const float la = (a1 - a0).Length();
    const float lb = (b1 - b0).Length();
    // A segment without length has no direction to divide out, so it is handled as a point before
    // u and v are made.
    if (la == 0.0f || lb == 0.0f) {
        if (la == 0.0f && lb == 0.0f)
            return {a0, b0};
        if (la == 0.0f)
            return {a0, ProjectionVectorSegment(a0, b0, b1)};
        return {ProjectionVectorSegment(b0, a0, a1), b0};
    }
    const V3 u = (a1 - a0) * (1.0f / la);
    const V3 v = (b1 - b0) * (1.0f / lb);
    const V3 w = b0 - a0;
    const float c = DotProduct(u, v);

    if (!(Abs(c) > 1.0f)) {
        const float den = 1.0f - c * c;
        // s and t are the lengths along u and v at which the joining vector is perpendicular to
        // both lines. If both fall within their segments, this is the answer.
        const float s = DotProduct(u - v * c, w) / den;
        const float t = -DotProduct(v - u * c, w) / den;
        if (s >= 0.0f && s <= la && t >= 0.0f && t <= lb)
            return {a0 + u * s, b0 + v * t};

        // Otherwise the closest pair includes an end that was overshot. Each parameter out of
        // range offers one candidate: that end, with its projection on the other segment clamped.
        // The shorter one wins.
        CVectorPair best;
        // Negative means no candidate from the first segment yet, which no squared distance can
        // be.
        float bestDistance = -1.0f;
        if (!(s >= 0.0f)) {
            const float r = Clamp(DotProduct(a0 - b0, v), 0.0f, lb);
            best = {a0, b0 + v * r};
            bestDistance = SquareDistance(best.first, best.second);
        } else if (s > la) {
            const float r = Clamp(DotProduct(a1 - b0, v), 0.0f, lb);
            best = {a1, b0 + v * r};
            bestDistance = SquareDistance(best.first, best.second);
        }
        CVectorPair candidate;
        bool found = false;
        if (!(t >= 0.0f)) {
            const float r = Clamp(DotProduct(b0 - a0, u), 0.0f, la);
            candidate = {a0 + u * r, b0};
            found = true;
        } else if (t > lb) {
            const float r = Clamp(DotProduct(b1 - a0, u), 0.0f, la);
            candidate = {a0 + u * r, b1};
            found = true;
        }
        if (found) {
            const float distance = SquareDistance(candidate.first, candidate.second);
            if (bestDistance < 0.0f || distance < bestDistance)
                best = candidate;
        }
        return best;
    }

    // Parallel: the unit directions' cosine came out beyond 1.
    const float sign = c >= 0.0f ? 1.0f : -1.0f;
    // p and e place a0 and a1 on the second line, q and f place b0 and b1 on the first. The sign
    // turns the step round when the directions are opposite.
    const float p = DotProduct(a0 - b0, v), e = p + sign * la;
    const float q = DotProduct(b0 - a0, u), f = q + sign * lb;
    float s = 0.0f, t = 0.0f;
    const bool fixedT = ParallelParameter(p, e, lb, t);
    const bool fixedS = ParallelParameter(q, f, la, s);
    if (fixedS && !fixedT) {
        // One parameter is settled, and the other is the point level with it on the other line.
        t = p + s * sign;
    } else if (fixedT && !fixedS) {
        s = q + t * sign;
    } else if (!fixedS && !fixedT) {
        // Partial overlap: the middle of the common part.
        if (q < 0.0f)
            s = f / 2.0f;
        else if (q > la)
            s = (f + la) / 2.0f;
        else if (f < 0.0f)
            s = q / 2.0f;
        else
            s = (q + la) / 2.0f;
        // With the first segment from 0 to 4 and the second from 2 to 8 in the same direction, p =
        // -2, q = 2 and f = 8. Then s = (2 + 4) / 2 = 3 and t = -2 + 3 = 1, both at 3, the middle
        // of the overlap.
        t = p + s * sign;
    }
    return {PointOnSegment(a0, a1, u, s, la), PointOnSegment(b0, b1, v, t, lb)};
}

CVectorPair ClosestLineLine(const V3& a, const V3& b, const V3& c, const V3& d)
{
    const V3 u = a - b, v = c - d;
    const V3 n = CrossProduct(u, v);
    // For parallel lines no pair is singled out and both results are a, at distance 0 from each
    // other. A caller that needs the distance must test for parallel lines first, as CutCylinder
    // does.
    if (n.SquareLength() <= FLT_EPSILON)
        return {a, a};
    // The plane through a with normal u × n holds the first line and the common perpendicular, so
    // the second line crosses it at its closest point. The next step swaps the roles.
    const V3 second = IntersectionLinePlane(c, d, CrossProduct(u, n), a).first;
    const V3 first = IntersectionLinePlane(a, b, CrossProduct(v, n), c).first;
    return {first, second};
}

} // namespace Vezaziz
