/*
 * Tests points, spheres, boxes and segments against boxes, and clips segments to them. Several
 * tests first compare bounding spheres and then go axis by axis, giving up at the first axis that
 * shows the shapes apart. Distances along iAxis are compared directly with the half extents in
 * iScale, so the axes must have unit length. Clipping rests on CrossFace, which finds where a
 * directed segment enters through one face; running the segment backwards turns an exit into an
 * entry.
 */
#include "engine/core/geometry_box.h"

#include "engine/core/quaternion.h"
#include "engine/core/scale.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

bool VectorInBox(const V3& p, const COBBox& box)
{
    // A quick rejection, valid only while iRadius reaches the box's corners.
    if (!VectorInSphere(p, box.iCenter, box.iRadius))
        return false;
    const V3 w = p - box.iCenter;
    for (int k = 0; k < 3; ++k)
        if (!(Abs(DotProduct(w, box.iAxis[k])) <= box.iScale[k]))
            return false;
    return true;
}

bool SphereInBox(const V3& c, float r, const COBBox& box)
{
    if (!VectorInSphere(c, box.iCenter, box.iRadius))
        return false;
    const V3 w = c - box.iCenter;
    // The whole sphere must fit: with half extent 5 and r = 2, a centre 3 along the axis passes
    // and one at 4 fails.
    for (int k = 0; k < 3; ++k)
        if (!(Abs(DotProduct(w, box.iAxis[k])) + r <= box.iScale[k]))
            return false;
    return true;
}

bool SphereIntersectsBox(const V3& c, float r, const COBBox& box)
{
    if (!VectorInSphere(c, box.iCenter, box.iRadius + r))
        return false;
    const V3 w = c - box.iCenter;
    // Tests the centre against the box grown by r on each axis. The grown box keeps square edges,
    // so false is certain, while true can include a sphere just off an edge.
    for (int k = 0; k < 3; ++k)
        if (!(Abs(DotProduct(w, box.iAxis[k])) <= box.iScale[k] + r))
            return false;
    return true;
}

// a and b are half extents, T is the second centre in the first box's axes, and column j of R is
// the second box's axis j in those axes.
bool BoxIntersectsBox(const V3& a, const V3& b, const C3DRotation& R, const V3& T)
{
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            absR[i][j] = Abs(R.iM[i][j]);
    // Squaring replaces the absolute value of t, which is valid because the radii are not
    // negative. Boxes that just touch are not separated.
    auto separated = [](float t, float ra, float rb) { return t * t > (ra + rb) * (ra + rb); };

    for (int i = 0; i < 3; ++i)
        if (separated(T[i], a[i], b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2]))
            return false;
    for (int j = 0; j < 3; ++j) {
        const float t = T[0] * R.iM[0][j] + T[1] * R.iM[1][j] + T[2] * R.iM[2][j];
        if (separated(t, a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j], b[j]))
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The offset along the cross product of axis i of the first box and axis j of the
            // second. For exactly parallel axes all three values are 0, which separates nothing
            // and leaves the decision to the face axes above.
            const float t = T[i2] * R.iM[i1][j] - T[i1] * R.iM[i2][j];
            const float ra = a[i1] * absR[i2][j] + a[i2] * absR[i1][j];
            const float rb = b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
            if (separated(t, ra, rb))
                return false;
        }
    }
    return true;
}

bool BoxIntersectsBox(const C3DFrame& f1, const COBBox& box1, const C3DFrame& f2, const COBBox& box2)
{
    const C3DRotation ra(box1.iAxis[0], box1.iAxis[1], box1.iAxis[2]);
    const C3DRotation rb(box2.iAxis[0], box2.iAxis[1], box2.iAxis[2]);
    const CQuaternion qb(rb);
    // The cached global rotations are read directly below, so both frames must be valid by then.
    f1.Validate();
    f2.Validate();
    const C3DRotation m(f1.GlobalRotation() / (f2.GlobalRotation() * qb));
    const C3DRotation r = ra / m;
    const V3 d = Convert(f1, f2, box2.iCenter) - box1.iCenter;
    const V3 t = ra / d;
    // Box 2's lengths are in f2's units; s turns its radius and half extents into f1's.
    const float s = Convert(f1, f2, C3DScale(1.0f));
    if (!SphereIntersectsSphere(V3(), box1.iRadius, t, s * box2.iRadius))
        return false;
    return BoxIntersectsBox(V3(box1.iScale[0], box1.iScale[1], box1.iScale[2]),
                            V3(box2.iScale[0], box2.iScale[1], box2.iScale[2]) * s, r, t);
}

namespace {

unsigned Outcode(const V3& p, const CAABBox& box)
{
    unsigned code = 0;
    for (int k = 0; k < 3; ++k) {
        // Two bits per axis, below and above: a point under min x and over max y gets 1 + 8 = 9. A
        // point on a face sets no bit.
        if (p[k] < box.iMin[k])
            code |= 1u << (2 * k);
        if (p[k] > box.iMax[k])
            code |= 2u << (2 * k);
    }
    return code;
}

} // namespace

bool SegmentIntersectsBox(const V3& p0, const V3& p1, const CAABBox& box)
{
    const unsigned c0 = Outcode(p0, box), c1 = Outcode(p1, box);
    // A shared bit puts both ends beyond the same face. This covers the box's own three axes, so
    // the loop below tests only their cross products with the segment.
    if ((c0 & c1) != 0)
        return false;
    if (c0 == 0 && c1 == 0)
        return true;
    const V3 d = p1 - p0;
    // t is twice the offset between the midpoints, matched by full instead of half sizes in e and
    // d, which avoids halving.
    const V3 t = (p0 + p1) - (box.iMin + box.iMax);
    const V3 e = box.iMax - box.iMin;
    for (int axis = 0; axis < 3; ++axis) {
        const int j = (axis + 1) % 3, k = (axis + 2) % 3;
        if (Abs(t[j] * d[k] - t[k] * d[j]) > e[j] * Abs(d[k]) + e[k] * Abs(d[j]))
            return false;
    }
    if (Abs(DotProduct(t, d)) > e[0] * Abs(d[0]) + e[1] * Abs(d[1]) + e[2] * Abs(d[2]) + d.SquareLength())
        return false;
    return true;
}

bool SegmentIntersectsBox(const V3& p0, const V3& p1, const COBBox& box)
{
    const V3 e[3] = {box.iAxis[0] * (2.0f * box.iScale[0]), box.iAxis[1] * (2.0f * box.iScale[1]),
                     box.iAxis[2] * (2.0f * box.iScale[2])};
    const V3 d = p1 - p0;
    const V3 t = (p0 + p1) - box.iCenter * 2.0f;
    for (const V3& ek : e)
        if (Abs(DotProduct(t, ek)) > ek.SquareLength() + Abs(DotProduct(d, ek)))
            return false;
    auto spread = [&e](const V3& axis) {
        return Abs(DotProduct(e[0], axis)) + Abs(DotProduct(e[1], axis)) + Abs(DotProduct(e[2], axis));
    };
    if (Abs(DotProduct(t, d)) > spread(d) + d.SquareLength())
        return false;
    for (const V3& ek : e) {
        const V3 l = CrossProduct(d, ek);
        // l is perpendicular to d, so the last term is 0 apart from rounding.
        if (Abs(DotProduct(t, l)) > spread(l) + Abs(DotProduct(d, l)))
            return false;
    }
    return true;
}

detail::CFaceCrossing detail::CrossFace(const V3& p0, const V3& p1, const COBBox& box, int k, float sign, float grow)
{
    const V3& a = box.iAxis[k];
    const V3 n = a * sign;
    const V3 f = box.iCenter + n * (box.iScale[k] + grow);
    detail::CFaceCrossing crossing;
    // Set before the early return because IntersectionOrientedSegmentBox also reads d0 when
    // nothing is crossed.
    crossing.d0 = DotProduct(p0 - f, n);
    if (!(crossing.d0 > 0.0f && DotProduct(p1 - f, n) < 0.0f))
        return crossing;
    crossing.crosses = true;
    // The sign of the normal cancels in the ratio, so a serves for both faces. With p0 at 3, p1 at
    // 0 and the face at 1, the ratio is -1/3 and x lands at 1.
    crossing.x = p1 + (p1 - p0) * (DotProduct(f - p1, a) / DotProduct(p1 - p0, a));
    crossing.within = true;
    for (int m = 0; m < 3; ++m)
        if (m != k && !(Abs(DotProduct(crossing.x - box.iCenter, box.iAxis[m])) <= box.iScale[m] + grow))
            crossing.within = false;
    return crossing;
}

CPointHit IntersectionOrientedSegmentBox(const V3& p0, const V3& p1, const COBBox& box)
{
    for (int k = 0; k < 3; ++k) {
        const detail::CFaceCrossing plus = detail::CrossFace(p0, p1, box, k, 1.0f, 0.0f);
        if (plus.crosses) {
            if (plus.within)
                return {plus.x, true};
            // The segment came inward from the plus side, so it cannot also enter through the
            // opposite face.
            continue;
        }
        if (plus.d0 >= 0.0f)
            return {p0, false};
        const detail::CFaceCrossing minus = detail::CrossFace(p0, p1, box, k, -1.0f, 0.0f);
        if (minus.crosses && minus.within)
            return {minus.x, true};
    }
    return {p0, false};
}

CVectorPairHit IntersectionSegmentBox(const V3& p0, const V3& p1, const COBBox& box)
{
    const bool in0 = VectorInBox(p0, box), in1 = VectorInBox(p1, box);
    if (in0 && in1)
        return {{p0, p1}, true};
    if (in0) {
        // A segment starting inside enters through no face, so the exit is sought from p1 towards
        // p0.
        const CPointHit exit = IntersectionOrientedSegmentBox(p1, p0, box);
        return exit.second ? CVectorPairHit{{p0, exit.first}, true} : CVectorPairHit{{p0, p1}, false};
    }
    if (in1) {
        const CPointHit entry = IntersectionOrientedSegmentBox(p0, p1, box);
        return entry.second ? CVectorPairHit{{entry.first, p1}, true} : CVectorPairHit{{p0, p1}, false};
    }
    const CPointHit entry = IntersectionOrientedSegmentBox(p0, p1, box);
    const CPointHit exit = IntersectionOrientedSegmentBox(p1, p0, box);
    // From -3 to 3 along an axis of half extent 1, the runs give -1 and 1, kept in the order from
    // p0 to p1.
    if (entry.second && exit.second)
        return {{entry.first, exit.first}, true};
    return {{p0, p1}, false};
}

} // namespace Vezaziz
