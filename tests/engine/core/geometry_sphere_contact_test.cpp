#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/geometry_sphere_contact.h"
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

COBBox Cube() { return COBBox(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 1, 1, 1); }

} // namespace

TEST(SphereContact, SphereAtRestAgainstAFace)
{
    const CMesh mesh = runtime_test::UnitTriangle();  // (0,0,0), (4,0,0), (0,4,0)
    struct Case {
        V3 c;
        unsigned flags;
        unsigned code;
        V3 point;
    } cases[] = {
        {V3(1, 1, 0.5f), 9, 9, V3(1, 1, 0)},    // in front, over the interior
        {V3(1, 1, -0.5f), 9, 0, V3(1, 1, -0.5f)},  // behind
        {V3(1, 1, -0.5f), 10, 10, V3(1, 1, 0)},
        {V3(1, 1, 1), 9, 0, V3(1, 1, 1)},       // only touches the plane
        {V3(1, 1, 0), 9, 0, V3(1, 1, 0)},       // on the plane: needs both sides
        {V3(1, 1, 0), 11, 9, V3(1, 1, 0)},
        {V3(1, -0.5f, 0.5f), 9, 0, V3(1, -0.5f, 0.5f)},  // outside edge 0, no edge flag
        {V3(1, -0.5f, 0.5f), 13, 5, V3(1, 0, 0)},        // with it
        {V3(-0.3f, -0.3f, 0.5f), 5, 5, V3(0, 0, 0)},     // beyond a corner: the corner
        {V3(1, -0.9f, 0.5f), 5, 0, V3(1, -0.9f, 0.5f)},  // too far from the edge line
    };
    for (const Case& c : cases) {
        const auto contact = IntersectionSphereFace(c.c, 1.0f, mesh, 0, c.flags, 0.001f);
        EXPECT_EQ(contact.second, c.code) << c.c << "flags " << c.flags;
        ExpectNear(contact.first, c.point);
    }
    // A tolerance of 0.1 takes a centre 0.05 inside edge 0 as an edge contact.
    EXPECT_EQ(IntersectionSphereFace(V3(1, 0.05f, 0.5f), 1.0f, mesh, 0, 13, 0.1f).second, 5u);
    EXPECT_EQ(IntersectionSphereFace(V3(1, 0.05f, 0.5f), 1.0f, mesh, 0, 13, 0.001f).second, 9u);
}

TEST(SphereContact, SweptSphereAgainstAFace)
{
    const CMesh mesh = runtime_test::UnitTriangle();
    // Straight down onto the interior: the centre stops r above the plane.
    auto down = CollisionSphereFace(V3(1, 1, 5), V3(1, 1, -5), 1.0f, mesh, 0, 0);
    EXPECT_EQ(down.second, 8u);
    ExpectNear(down.first.first, V3(1, 1, 1));
    ExpectNear(down.first.second, V3(1, 1, 0));

    struct Miss {
        V3 p0, p1;
    } misses[] = {
        {V3(1, 1, 5), V3(3, 1, 5)},    // parallel
        {V3(1, 1, 2), V3(1, 1, 5)},    // away
        {V3(1, 1, 5), V3(1, 1, 1)},    // ends exactly r in front
        {V3(1, 1, 0.5f), V3(1, 1, -5)},  // starts nearer than r
        {V3(1, 1, -2), V3(1, 1, -5)},  // behind
    };
    for (const Miss& m : misses) {
        const auto r = CollisionSphereFace(m.p0, m.p1, 1.0f, mesh, 0, 0);
        EXPECT_EQ(r.second, 0u) << m.p0 << "-> " << m.p1;
        EXPECT_EQ(r.first.first, m.p0);
        EXPECT_EQ(r.first.second, m.p0);
    }

    // Past the corner (0, 0, 0), coming down diagonally outside the face.
    auto corner = CollisionSphereFace(V3(-0.5f, -0.5f, 3), V3(-0.5f, -0.5f, -3), 1.0f, mesh, 0, 0);
    EXPECT_EQ(corner.second, 16u);
    EXPECT_EQ(corner.first.second, V3(0, 0, 0));
    EXPECT_NEAR((corner.first.first - V3(0, 0, 0)).Length(), 1.0f, 1e-4f);

    // Past edge 0 (y = 0), outside the face.
    auto edge = CollisionSphereFace(V3(2, -0.5f, 3), V3(2, -0.5f, -3), 1.0f, mesh, 0, 0);
    EXPECT_EQ(edge.second, 4u);
    ExpectNear(edge.first.second, V3(2, 0, 0), 1e-4f);
    EXPECT_NEAR((edge.first.first - V3(2, 0, 0)).Length(), 1.0f, 1e-4f);
}

TEST(SphereContact, SphereAgainstAnOrientedBox)
{
    const COBBox cube = Cube();
    struct Case {
        V3 c;
        unsigned flags;
        unsigned code;
        V3 point;
    } cases[] = {
        {V3(0.2f, 0, 0), 0, 32, V3(0.2f, 0, 0)},       // inside, whatever the flags
        {V3(0, 1.5f, 0.2f), 8, 9, V3(0, 1, 0.2f)},     // near the middle of a face
        {V3(0, 1.5f, 0.2f), 4, 0, V3(0, 1.5f, 0.2f)},
        {V3(1.4f, 1.4f, 1.4f), 4, 5, V3(1, 1, 1)},     // near a corner: the corner
        {V3(1.4f, 1.4f, 0.5f), 4, 5, V3(1, 1, 0.5f)},  // near an edge
        {V3(1.4f, 1.4f, 0.5f), 8, 0, V3(1.4f, 1.4f, 0.5f)},
        {V3(0, 2.5f, 0), 12, 0, V3(0, 2.5f, 0)},       // beyond a face
        {V3(1.8f, 1.8f, 0), 12, 0, V3(1.8f, 1.8f, 0)}, // beside an edge, out of reach
    };
    for (const Case& c : cases) {
        const auto contact = IntersectionSphereBox(c.c, 1.0f, cube, c.flags);
        EXPECT_EQ(contact.second, c.code) << c.c << "flags " << c.flags;
        ExpectNear(contact.first, c.point);
    }
}

TEST(SphereContact, ApproximateBoxContacts)
{
    const COBBox cube = Cube();
    // Beside an edge, 1.02 away from the box, the line of centres does not
    // separate it from a sphere of radius 1.
    EXPECT_TRUE(IntersectionSphereBoxApproximation(V3(2, 1.2f, 0), 1.0f, cube).second);
    EXPECT_EQ(IntersectionSphereBox(V3(2, 1.2f, 0), 1.0f, cube, 12).second, 0u);
    EXPECT_FALSE(IntersectionSphereBoxApproximation(V3(0, 2.5f, 0), 1.0f, cube).second);
    auto face = IntersectionSphereBoxApproximation(V3(0, 1.5f, 0), 1.0f, cube);
    ASSERT_TRUE(face.second);
    ExpectNear(face.first, V3(0, 1, 0));
}

TEST(SphereContact, SweptSphereAgainstAnApproximateBox)
{
    const COBBox cube = Cube();
    auto inside = CollisionSphereBoxApproximation(V3(0.5f, 0, 0), V3(5, 0, 0), 1.0f, cube);
    EXPECT_EQ(inside.second, 32u);
    EXPECT_EQ(inside.first.first, V3(0.5f, 0, 0));

    auto near = CollisionSphereBoxApproximation(V3(1.5f, 0.2f, 0), V3(5, 0, 0), 1.0f, cube);
    EXPECT_EQ(near.second, 128u);
    ExpectNear(near.first.first, V3(2, 0.2f, 0));
    ExpectNear(near.first.second, V3(1, 0.2f, 0));

    auto hit = CollisionSphereBoxApproximation(V3(-5, 0.5f, 0), V3(5, 0.5f, 0), 1.0f, cube);
    EXPECT_EQ(hit.second, 8u);
    ExpectNear(hit.first.first, V3(-2, 0.5f, 0));
    ExpectNear(hit.first.second, V3(-1, 0.5f, 0));

    // Staying beyond the + face: no contact at once.
    auto away = CollisionSphereBoxApproximation(V3(5, 0, 0), V3(6, 3, 0), 1.0f, cube);
    EXPECT_EQ(away.second, 0u);
    EXPECT_EQ(away.first.first, V3(6, 3, 0));
    // Passing beside the grown box.
    EXPECT_EQ(CollisionSphereBoxApproximation(V3(-5, 3, 0), V3(5, 3, 0), 1.0f, cube).second, 0u);
}
