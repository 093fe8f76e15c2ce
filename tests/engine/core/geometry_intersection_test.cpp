#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/geometry_intersection.h"
#include "engine/core/mesh.h"
#include "tests/engine/core/runtime_fixtures.h"

using namespace Vezaziz;
using runtime_test::V3;

namespace {

void ExpectNear(const V3& a, const V3& b, float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

} // namespace

TEST(GeometryIntersection, LineAndSegmentAgainstPlanes)
{
    const V3 a(1, 5, 3), b(1, -1, 3);
    // n = (0, 2, 0), d = 4: the plane y = 2.
    auto byDistance = IntersectionLinePlane(a, b, V3(0, 2, 0), 4.0f);
    EXPECT_TRUE(byDistance.second);
    ExpectNear(byDistance.first, V3(1, 2, 3));
    auto byPoint = IntersectionLinePlane(a, b, V3(0, 2, 0), V3(7, 2, -9));
    EXPECT_TRUE(byPoint.second);
    ExpectNear(byPoint.first, V3(1, 2, 3));

    // Parallel: (a, false) for both forms.
    const V3 c(0, 3, 0), d(5, 3, 1);
    EXPECT_EQ(IntersectionLinePlane(c, d, V3(0, 1, 0), 2.0f), CPointHit(c, false));
    EXPECT_EQ(IntersectionLinePlane(c, d, V3(0, 1, 0), V3(0, 2, 0)), CPointHit(c, false));

    // A segment crosses only with its ends strictly on both sides.
    EXPECT_TRUE(IntersectionSegmentPlane(a, b, V3(0, 1, 0), 2.0f).second);
    EXPECT_EQ(IntersectionSegmentPlane(V3(1, 2, 3), b, V3(0, 1, 0), 2.0f), CPointHit(V3(1, 2, 3), false));
    EXPECT_EQ(IntersectionSegmentPlane(a, V3(0, 3, 0), V3(0, 1, 0), V3(0, 2, 0)), CPointHit(a, false));
}

TEST(GeometryIntersection, HalfLineFindsRayHitsOnly)
{
    const V3 n(0, 0, 1);
    auto ahead = IntersectionHalfLinePlane(V3(1, 1, 5), V3(1, 1, 4), n, 2.0f);
    EXPECT_TRUE(ahead.second);
    ExpectNear(ahead.first, V3(1, 1, 2));
    // Beyond b still counts: it is a ray, not a segment.
    EXPECT_TRUE(IntersectionHalfLinePlane(V3(0, 0, 5), V3(0, 0, 4.5f), n, V3(3, 3, -10)).second);
    // Pointing away, or parallel.
    EXPECT_EQ(IntersectionHalfLinePlane(V3(1, 1, 5), V3(1, 1, 6), n, 2.0f), CPointHit(V3(1, 1, 5), false));
    EXPECT_FALSE(IntersectionHalfLinePlane(V3(0, 0, 5), V3(1, 0, 5), n, 2.0f).second);
}

TEST(GeometryIntersection, SpheresAndPoints)
{
    // Touching spheres: depth 0, no overlap.
    EXPECT_EQ(IntersectionSphereSphere(V3(0, 0, 0), 1.0f, V3(3, 0, 0), 2.0f), std::make_pair(0.0f, false));
    EXPECT_FALSE(SphereIntersectsSphere(V3(0, 0, 0), 1.0f, V3(3, 0, 0), 2.0f));
    auto overlap = IntersectionSphereSphere(V3(0, 0, 0), 1.0f, V3(2, 0, 0), 2.0f);
    EXPECT_TRUE(overlap.second);
    EXPECT_FLOAT_EQ(overlap.first, 1.0f);
    EXPECT_TRUE(SphereIntersectsSphere(V3(0, 0, 0), 1.0f, V3(2, 0, 0), 2.0f));
    // A point on the sphere is not in it.
    EXPECT_FALSE(VectorInSphere(V3(0, 2, 0), V3(0, 0, 0), 2.0f));
    EXPECT_TRUE(VectorInSphere(V3(0, 1.9f, 0), V3(0, 0, 0), 2.0f));
    // Tangent line and segment miss; a segment ending short misses.
    EXPECT_FALSE(LineIntersectsSphere(V3(-5, 1, 0), V3(5, 1, 0), V3(0, 0, 0), 1.0f));
    EXPECT_TRUE(LineIntersectsSphere(V3(-5, 0.5f, 0), V3(-4, 0.5f, 0), V3(0, 0, 0), 1.0f));
    EXPECT_FALSE(SegmentIntersectsSphere(V3(-5, 0.5f, 0), V3(-4, 0.5f, 0), V3(0, 0, 0), 1.0f));
}

TEST(GeometryIntersection, LineThroughSphere)
{
    const V3 c(1, 2, 3);
    auto through = IntersectionLineSphere(V3(-9, 2, 3), V3(-8, 2, 3), c, 2.0f);
    ASSERT_TRUE(through.second);
    ExpectNear(through.first.first, V3(-1, 2, 3));
    ExpectNear(through.first.second, V3(3, 2, 3));
    auto entry = IntersectionLineSphere2(V3(9, 2, 3), V3(8, 2, 3), c, 2.0f);
    ASSERT_TRUE(entry.second);
    ExpectNear(entry.first, V3(3, 2, 3));
    // Tangent.
    auto tangent = IntersectionLineSphere(V3(-9, 4, 3), V3(-8, 4, 3), c, 2.0f);
    EXPECT_FALSE(tangent.second);
    EXPECT_EQ(tangent.first.first, V3(-9, 4, 3));
}

TEST(GeometryIntersection, LineAgainstCylinder)
{
    // Axis along z through the origin, radius 1.
    const V3 c0(0, 0, 0), c1(0, 0, 1);
    // From the +x side going to −x: enters at x = 1.
    auto plus = IntersectionLineCylinder2(V3(5, 0, 7), V3(4, 0, 7), c0, c1, 1.0f);
    ASSERT_TRUE(plus.second);
    ExpectNear(plus.first, V3(1, 0, 7));
    // From the −x side: enters at x = −1, the crossing met first.
    auto minus = IntersectionLineCylinder2(V3(-5, 0.5f, 2), V3(-4, 0.5f, 2), c0, c1, 1.0f);
    ASSERT_TRUE(minus.second);
    ExpectNear(minus.first, V3(-std::sqrt(0.75f), 0.5f, 2), 1e-5f);
    auto both = IntersectionLineCylinder(V3(-5, 0, 2), V3(-4, 0, 2), c0, c1, 1.0f);
    ASSERT_TRUE(both.second);
    EXPECT_NEAR(std::fabs(both.first.first[0]), 1.0f, 1e-5f);
    EXPECT_NEAR(both.first.first[0], -both.first.second[0], 1e-5f);
    // Tangent misses.
    EXPECT_FALSE(IntersectionLineCylinder2(V3(-5, 1, 0), V3(5, 1, 0), c0, c1, 1.0f).second);
    EXPECT_FALSE(IntersectionLineCylinder(V3(-5, 1, 0), V3(5, 1, 0), c0, c1, 1.0f).second);
}

TEST(GeometryIntersection, LineParallelToCylinderHitsOnlyWithinTheRadius)
{
    const V3 c0(0, 0, 0), c1(0, 0, 1);
    auto inside = IntersectionLineCylinder2(V3(0.5f, 0, 3), V3(0.5f, 0, 9), c0, c1, 1.0f);
    EXPECT_TRUE(inside.second);
    EXPECT_EQ(inside.first, V3(0.5f, 0, 3));
    EXPECT_FALSE(IntersectionLineCylinder2(V3(5, 0, 3), V3(5, 0, 9), c0, c1, 1.0f).second);
    EXPECT_FALSE(IntersectionLineCylinder(V3(1, 0, 3), V3(1, 0, 9), c0, c1, 1.0f).second);
}

TEST(GeometryIntersection, TriangleSidesAndBounds)
{
    const V3 P(0, 0, 0), Q(4, 0, 0), R(0, 4, 0);  // front towards +z
    const V3 above(1, 1, 5), below(1, 1, -5);
    struct Case {
        V3 p0, p1;
        unsigned flags, code;
    } cases[] = {
        {above, below, 3, 9},   // from the front
        {below, above, 3, 10},  // from the back
        {above, below, 1, 9},
        {below, above, 1, 0},   // flags 1 ignore the back
        {above, below, 2, 0},   // flags 2 ignore the front
        {above, below, 0, 0},
        {V3(4, 0, 5), V3(4, 0, -5), 3, 9},       // a corner
        {V3(2, 2, 5), V3(2, 2, -5), 3, 9},       // the long edge
        {V3(3, 3, 5), V3(3, 3, -5), 3, 0},       // beside it
        {V3(-1, 1, 0), V3(5, 1, 0), 3, 0},       // in the plane
    };
    for (const Case& c : cases) {
        const auto hit = IntersectionLineTriangle(c.p0, c.p1, P, Q, R, c.flags);
        EXPECT_EQ(hit.second, c.code) << c.p0 << "-> " << c.p1 << "flags " << c.flags;
        EXPECT_EQ(LineIntersectsTriangle(c.p0, c.p1, P, Q, R, c.flags), c.code != 0);
        if (c.code == 0)
            EXPECT_EQ(hit.first, c.p0);
        else
            EXPECT_NEAR(hit.first[2], 0.0f, 1e-6f);
    }
    // The triangle beyond the segment's end: the line hits, the segment not.
    EXPECT_EQ(IntersectionLineTriangle(V3(1, 1, 5), V3(1, 1, 3), P, Q, R, 3).second, 9u);
    EXPECT_EQ(IntersectionSegmentTriangle(V3(1, 1, 5), V3(1, 1, 3), P, Q, R, 3).second, 0u);
    EXPECT_FALSE(SegmentIntersectsTriangle(V3(1, 1, 5), V3(1, 1, 3), P, Q, R, 3));
    // A segment ending on the triangle hits.
    auto end = IntersectionSegmentTriangle(V3(1, 1, 5), V3(1, 1, 0), P, Q, R, 3);
    EXPECT_EQ(end.second, 9u);
    ExpectNear(end.first, V3(1, 1, 0));
}

TEST(GeometryIntersection, SegmentAgainstMeshFace)
{
    const CMesh mesh = runtime_test::UnitTriangle();
    struct Case {
        V3 p0, p1;
        unsigned flags, code;
    } cases[] = {
        {V3(1, 1, 2), V3(1, 1, -2), 3, 9},
        {V3(1, 1, -2), V3(1, 1, 2), 3, 10},
        {V3(1, 1, -2), V3(1, 1, 2), 1, 0},
        {V3(1, 1, 2), V3(1, 1, 0), 3, 0},      // ends on the plane
        {V3(2, 2, 2), V3(2, 2, -2), 3, 9},     // exactly on the long edge
        {V3(0, 0, 2), V3(0, 0, -2), 3, 9},     // a corner
        {V3(3, 3, 2), V3(3, 3, -2), 3, 0},     // outside the long edge
        {V3(-0.1f, 1, 2), V3(-0.1f, 1, -2), 3, 0},
    };
    for (const Case& c : cases) {
        const auto hit = IntersectionSegmentFace(c.p0, c.p1, mesh, 0, c.flags);
        EXPECT_EQ(hit.second, c.code) << c.p0 << "-> " << c.p1;
        if (c.code == 0)
            EXPECT_EQ(hit.first, c.p0);
        else
            ExpectNear(hit.first, V3(c.p0[0], c.p0[1], 0));
    }
}
