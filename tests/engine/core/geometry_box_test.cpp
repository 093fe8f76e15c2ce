#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/frame.h"
#include "engine/core/geometry_box.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// Half extents (1, 2, 3) about (1, 1, 1), turned 90° about z: its first
// axis is world y.
COBBox TurnedBox()
{
    return COBBox(V3(1, 1, 1), V3(0, 1, 0), V3(-1, 0, 0), V3(0, 0, 1), 1, 2, 3);
}

COBBox Cube(const V3& centre = V3()) { return COBBox(centre, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 1, 1, 1); }

void ExpectNear(const V3& a, const V3& b, float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

} // namespace

TEST(GeometryBox, PointsAndSpheresInAnOrientedBox)
{
    const COBBox box = TurnedBox();
    struct Case {
        V3 p;
        bool in;
    } points[] = {
        {V3(1, 1, 1), true},      // centre
        {V3(1, 2, 1), true},      // middle of the face along the first axis
        {V3(-1, 2, 1), true},     // middle of an edge
        {V3(1, 2.01f, 1), false},
        {V3(3.5f, 1, 1), false},
    };
    for (const Case& c : points)
        EXPECT_EQ(VectorInBox(c.p, box), c.in) << c.p;

    // Touching a face from inside, and from outside.
    EXPECT_TRUE(SphereInBox(V3(1, 1.5f, 1), 0.5f, box));
    EXPECT_FALSE(SphereInBox(V3(1, 1.6f, 1), 0.5f, box));
    EXPECT_TRUE(SphereIntersectsBox(V3(1, 2.5f, 1), 0.5f, box));
    EXPECT_FALSE(SphereIntersectsBox(V3(1, 2.6f, 1), 0.5f, box));
    // Near an edge the slab test reports a sphere about 1.13 away.
    EXPECT_TRUE(SphereIntersectsBox(V3(1.8f, 1.8f, 0), 1.0f, Cube()));
}

TEST(GeometryBox, SeparatingAxes)
{
    const V3 one(1, 1, 1);
    const C3DRotation same;
    EXPECT_TRUE(BoxIntersectsBox(one, one, same, V3(2, 0, 0)));
    EXPECT_FALSE(BoxIntersectsBox(one, one, same, V3(2.0001f, 0, 0)));
    // A rod turned about (1, −2, 0) below the cube: every face axis
    // overlaps by 0.05 or more, a cross axis separates them by 0.32.
    const C3DRotation turned(V3(1, -2, 0), 0.589049f);
    const V3 rod(0.2f, 3, 0.2f);
    EXPECT_FALSE(BoxIntersectsBox(one, rod, turned, V3(0.1f, -0.1f, -1.9f)));
    EXPECT_TRUE(BoxIntersectsBox(one, rod, turned, V3(0.1f, -0.1f, -1.0f)));
}

TEST(GeometryBox, BoxesInScaledFrames)
{
    C3DFrame f1;
    C3DFrame f2(C3DFrame::World(), V3(), CQuaternion(), C3DScale(2.0f));
    // In f2 units the second cube sits 1.4 away, 2.8 in f1 units: doubled
    // it reaches down to 0.8 and meets the first cube; at 1.6 it does not.
    EXPECT_TRUE(BoxIntersectsBox(f1, Cube(), f2, Cube(V3(1.4f, 0, 0))));
    EXPECT_FALSE(BoxIntersectsBox(f1, Cube(), f2, Cube(V3(1.6f, 0, 0))));
    C3DFrame turned(C3DFrame::World(), V3(5, 0, 0), CQuaternion(V3(0, 0, 1), 0.7853982f), C3DScale(1.0f));
    // A cube turned 45° at 5: its corner reaches 5 − √2.
    EXPECT_TRUE(BoxIntersectsBox(f1, COBBox(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 3.7f, 1, 1), turned, Cube()));
    EXPECT_FALSE(BoxIntersectsBox(f1, COBBox(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 3.5f, 1, 1), turned, Cube()));
}

TEST(GeometryBox, SegmentsAgainstAxisAlignedBoxes)
{
    const CAABBox box(V3(0, 0, 0), V3(2, 2, 2));
    struct Case {
        V3 p0, p1;
        bool meets;
    } cases[] = {
        {V3(3, 0, 0), V3(3, 2, 2), false},        // both beyond x = 2
        {V3(0.5f, 0.5f, 0.5f), V3(1, 1, 1), true}, // inside
        {V3(-1, 1, 1), V3(3, 1, 1), true},         // through the middle
        {V3(-1, 1.5f, 1), V3(1.5f, 4, 1), false},  // diagonally beside an edge
        {V3(-1, 1, 1), V3(3, 3, 1), true},         // through a corner region
        {V3(2, -1, 1), V3(2, 3, 1), true},         // grazing a face
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentIntersectsBox(c.p0, c.p1, box), c.meets) << c.p0 << "-> " << c.p1;
}

TEST(GeometryBox, SegmentsAgainstOrientedBoxes)
{
    const COBBox box = TurnedBox();  // spans x −1..3, y 0..2, z −2..4
    struct Case {
        V3 p0, p1;
        bool meets;
    } cases[] = {
        {V3(-3, 1, 1), V3(5, 1, 1), true},
        {V3(4, 1, 1), V3(5, 1, 1), false},
        {V3(1, 1, 1), V3(1.5f, 1.5f, 1), true},
        {V3(-3, 2.5f, 1), V3(5, 2.5f, 1), false},
        {V3(-2, 2.5f, 1), V3(0, 4.5f, 1), false},  // beside the edge x = −1, y = 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentIntersectsBox(c.p0, c.p1, box), c.meets) << c.p0 << "-> " << c.p1;
}

TEST(GeometryBox, EntryAndInnerPartOfASegment)
{
    const COBBox box = TurnedBox();
    // Along the first axis (world y) from its − side.
    auto entry = IntersectionOrientedSegmentBox(V3(1, -3, 1), V3(1, 5, 1), box);
    ASSERT_TRUE(entry.second);
    ExpectNear(entry.first, V3(1, 0, 1));
    // From inside there is no entry.
    EXPECT_EQ(IntersectionOrientedSegmentBox(V3(1, 1, 1), V3(1, 5, 1), box), CPointHit(V3(1, 1, 1), false));
    // Passing beside the box.
    EXPECT_FALSE(IntersectionOrientedSegmentBox(V3(5, -3, 1), V3(5, 5, 1), box).second);

    auto inside = IntersectionSegmentBox(V3(0, 0.5f, 0), V3(2, 1.5f, 2), box);
    EXPECT_TRUE(inside.second);
    EXPECT_EQ(inside.first.first, V3(0, 0.5f, 0));
    EXPECT_EQ(inside.first.second, V3(2, 1.5f, 2));
    auto crossing = IntersectionSegmentBox(V3(-5, 1, 1), V3(5, 1, 1), box);
    ASSERT_TRUE(crossing.second);
    ExpectNear(crossing.first.first, V3(-1, 1, 1));
    ExpectNear(crossing.first.second, V3(3, 1, 1));
    auto leaving = IntersectionSegmentBox(V3(1, 1, 1), V3(1, 1, 9), box);
    ASSERT_TRUE(leaving.second);
    ExpectNear(leaving.first.second, V3(1, 1, 4));
    auto arriving = IntersectionSegmentBox(V3(1, 1, -9), V3(1, 1, 1), box);
    ASSERT_TRUE(arriving.second);
    ExpectNear(arriving.first.first, V3(1, 1, -2));
    EXPECT_FALSE(IntersectionSegmentBox(V3(5, 5, 5), V3(6, 6, 6), box).second);
}
