#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/geometry_projection.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

void ExpectNear(const V3& a, const V3& b, float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

} // namespace

TEST(GeometryProjection, SegmentProjectionClampsToTheEnds)
{
    const V3 a(0, 0, 0), b(4, 0, 0);
    struct Case {
        V3 p, expected;
    } cases[] = {
        {V3(2, 3, 0), V3(2, 0, 0)},
        {V3(-1, 1, 0), a},
        {V3(9, -2, 5), b},
    };
    for (const Case& c : cases)
        ExpectNear(ProjectionVectorSegment(c.p, a, b), c.expected);
    EXPECT_EQ(ProjectionVectorSegment(V3(5, 5, 5), a, a), a);
    EXPECT_FLOAT_EQ(DistanceVectorSegment(V3(-3, 4, 0), a, b), 5.0f);
    EXPECT_FLOAT_EQ(SquareDistanceVectorSegment(V3(2, 3, 0), a, b), 9.0f);
}

TEST(GeometryProjection, LineProjectionIsOrthogonal)
{
    const V3 a(1, 2, 3), b(4, -1, 7), p(0.5f, 6, -2);
    const V3 q = ProjectionVectorLine(p, a, b);
    EXPECT_NEAR(DotProduct(p - q, b - a), 0.0f, 1e-4f);
    // q lies on the line.
    EXPECT_NEAR(CrossProduct(q - a, b - a).Length(), 0.0f, 1e-4f);
    EXPECT_NEAR(DistanceVectorLine(p, a, b), (p - q).Length(), 1e-5f);
    // Beyond the ends the line goes on, unlike the segment.
    ExpectNear(ProjectionVectorLine(V3(-5, 1, 0), V3(0, 0, 0), V3(1, 0, 0)), V3(-5, 0, 0));
}

TEST(GeometryProjection, PlaneProjection)
{
    const V3 p(3, 7, -1);
    EXPECT_EQ(ProjectionVectorPlane(p, V3(), V3(1, 1, 1)), p);
    EXPECT_EQ(ProjectionVectorPlane(p, V3(), 4.0f), p);
    // n = (0, 2, 0), d = 4 is the plane y = 2.
    ExpectNear(ProjectionVectorPlane(p, V3(0, 2, 0), 4.0f), V3(3, 2, -1));
    ExpectNear(ProjectionVectorPlane(p, V3(0, 0, 3), V3(5, 5, 2)), V3(3, 7, 2));
    ExpectNear(ProjectionVectorPlane(p, V3(0, 0, -1), 1.0f), V3(3, 7, -1));
}

TEST(GeometryProjection, BarycentricCoordinatesInEveryCoordinatePlane)
{
    // In the x–y plane the x–z determinant is 0, in the y–z plane both
    // the x–z and the x–y ones are.
    struct Case {
        V3 a, b, c;
    } triangles[] = {
        {V3(0, 0, 0), V3(2, 0, 1), V3(0, 1, 3)},
        {V3(1, 1, 5), V3(3, 1, 5), V3(1, 4, 5)},
        {V3(7, 0, 0), V3(7, 2, 0), V3(7, 0, 3)},
    };
    for (const Case& t : triangles) {
        const V3 p = t.a + (t.b - t.a) * 0.25f + (t.c - t.a) * 0.5f;
        const CT2DVector<float> st = BarycentricCoordinates(p, t.a, t.b, t.c);
        EXPECT_NEAR(st[0], 0.25f, 1e-5f);
        EXPECT_NEAR(st[1], 0.5f, 1e-5f);
    }
}

TEST(GeometryProjection, Clamp)
{
    EXPECT_EQ(Clamp(std::numeric_limits<float>::quiet_NaN(), -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Clamp(-3.0f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Clamp(3.0f, -1.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp(0.5f, -1.0f, 1.0f), 0.5f);
    EXPECT_EQ(Abs(-2.5f), 2.5f);
}

TEST(GeometryProjection, ClosestSegmentSegment)
{
    // Crossing segments meet at the crossing point.
    auto crossing = ClosestSegmentSegment(V3(-1, 0, 0), V3(1, 0, 0), V3(0, -1, 0), V3(0, 1, 0));
    ExpectNear(crossing.first, V3(0, 0, 0));
    ExpectNear(crossing.second, V3(0, 0, 0));

    // Skew segments: the common perpendicular between the interiors.
    auto skew = ClosestSegmentSegment(V3(-1, 0, 0), V3(1, 0, 0), V3(0.5f, -1, 2), V3(0.5f, 1, 2));
    ExpectNear(skew.first, V3(0.5f, 0, 0));
    ExpectNear(skew.second, V3(0.5f, 0, 2));

    // Beyond an end: the end point and its projection.
    auto beyond = ClosestSegmentSegment(V3(0, 0, 0), V3(1, 0, 0), V3(3, -1, 1), V3(3, 1, 1));
    ExpectNear(beyond.first, V3(1, 0, 0));
    ExpectNear(beyond.second, V3(3, 0, 1));

    // Parallel, not overlapping: the facing end points.
    auto apart = ClosestSegmentSegment(V3(0, 0, 0), V3(1, 0, 0), V3(3, 1, 0), V3(5, 1, 0));
    ExpectNear(apart.first, V3(1, 0, 0));
    ExpectNear(apart.second, V3(3, 1, 0));
}

TEST(GeometryProjection, ClosestSegmentSegmentOverlapIsSymmetric)
{
    // Collinear segments overlapping on [2, 5] along a direction whose unit
    // vectors' cosine rounds above 1 take the parallel rule: the middle of
    // the overlap on both.
    const V3 d = Unit(V3(0.1f, 0, 1));
    const V3 a0 = d * 0.0f, a1 = d * 5.0f, b0 = d * 2.0f, b1 = d * 8.0f;
    const float la = (a1 - a0).Length(), lb = (b1 - b0).Length();
    ASSERT_GT(DotProduct((a1 - a0) * (1.0f / la), (b1 - b0) * (1.0f / lb)), 1.0f);
    auto r = ClosestSegmentSegment(a0, a1, b0, b1);
    ExpectNear(r.first, d * 3.5f, 1e-4f);
    ExpectNear(r.second, d * 3.5f, 1e-4f);
    // Exactly parallel along an axis (cosine 1) the general rule gives a
    // pair of the overlap, 0 apart.
    auto axis = ClosestSegmentSegment(V3(0, 0, 0), V3(5, 0, 0), V3(2, 0, 0), V3(8, 0, 0));
    EXPECT_EQ(SquareDistance(axis.first, axis.second), 0.0f);
}

TEST(GeometryProjection, ClosestSegmentSegmentOfPointLikeSegments)
{
    auto both = ClosestSegmentSegment(V3(1, 1, 1), V3(1, 1, 1), V3(2, 2, 2), V3(2, 2, 2));
    EXPECT_EQ(both.first, V3(1, 1, 1));
    EXPECT_EQ(both.second, V3(2, 2, 2));
    auto one = ClosestSegmentSegment(V3(1, 5, 0), V3(1, 5, 0), V3(0, 0, 0), V3(4, 0, 0));
    EXPECT_EQ(one.first, V3(1, 5, 0));
    ExpectNear(one.second, V3(1, 0, 0));
}

TEST(GeometryProjection, ClosestLineLine)
{
    auto parallel = ClosestLineLine(V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(1, 1, 0));
    EXPECT_EQ(parallel.first, V3(0, 0, 0));
    EXPECT_EQ(parallel.second, V3(0, 0, 0));

    auto skew = ClosestLineLine(V3(0, 0, 0), V3(1, 0, 0), V3(3, 5, 2), V3(3, 6, 2));
    ExpectNear(skew.first, V3(3, 0, 0));
    ExpectNear(skew.second, V3(3, 0, 2));
}
