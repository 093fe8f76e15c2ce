/*
 * Checks the convex hull and the polytope built from it, from an exact cube through seeded random
 * clouds to a dense sphere with a far point and input that has no hull. Each test feeds the same
 * points to ConvexHull for the triangles and to CPolytope for the planes, then probes those planes
 * with points or spheres. The failure test also routes console output into a shared list, so that
 * it can see that something was reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/geometry_hull.h"
#include "engine/core/polytope.h"
#include "platform/host/random.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// Bits 0, 1 and 2 of i pick the signs of x, y and z: i = 5 gives (1, −1, 1).
std::vector<V3> CubeCorners()
{
    std::vector<V3> p;
    for (int i = 0; i < 8; ++i)
        p.push_back(V3((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f));
    return p;
}

std::vector<std::string> gLines;
void Collect(char const* line) { gLines.emplace_back(line); }

// Holds the console handler for one scope. The destructor puts the previous one back even when an
// ASSERT leaves the test early, so later tests don't write into gLines.
class ConsoleCapture {
public:
    ConsoleCapture() : iOld(ConsoleCallbackFunction(Collect)) { gLines.clear(); }
    ~ConsoleCapture() { ConsoleCallbackFunction(iOld); }

private:
    ConsoleHandler iOld;
};

} // namespace

TEST(ConvexHull, CubeHasTwelveTrianglesAndSixInwardPlanes)
{
    const std::vector<V3> corners = CubeCorners();
    const auto faces = ConvexHull(corners);
    ASSERT_EQ(faces.size(), 12u);
    EXPECT_EQ(ConvexHull(corners), faces);  // the same twice

    const CPolytope cube(corners);
    // Two coplanar triangles per side share one plane, so 12 triangles give 6 planes.
    ASSERT_EQ(cube.Size(), 6u);
    for (const C3DPlane& plane : cube.iPlanes) {
        EXPECT_NEAR(plane.iN.Length(), 1.0f, 1e-6f);
        // A point is inside while n·p − d is not negative. For the side x = 1, n = (−1, 0, 0) and
        // d = −1: the centre gives 1, x = 1.001 gives −0.001.
        EXPECT_GT(DotProduct(plane.iN, V3()) - plane.iD, 0.0f);  // the centre is inside
        EXPECT_NEAR(plane.iD, -1.0f, 1e-6f);
    }
    struct Case {
        V3 p;
        bool in;
    } cases[] = {{V3(), true}, {V3(1, 0.5f, 0), true}, {V3(1.001f, 0, 0), false}, {V3(0, -1.01f, 0.5f), false}};
    for (const Case& c : cases)
        EXPECT_EQ(VectorInPolytope(c.p, cube), c.in) << c.p;
    EXPECT_TRUE(SphereInPolytope(V3(0.5f, 0, 0), 0.5f, cube));
    EXPECT_FALSE(SphereInPolytope(V3(0.5f, 0, 0), 0.6f, cube));
    // Touching from outside counts as meeting. The corner case below is 0.4 outside three faces
    // but about 0.69 from the corner itself.
    EXPECT_TRUE(SphereIntersectsPolytope(V3(1.5f, 0, 0), 0.5f, cube));
    EXPECT_FALSE(SphereIntersectsPolytope(V3(1.6f, 0, 0), 0.5f, cube));
    // Beyond a corner, outside each face by less than r: reported.
    EXPECT_TRUE(SphereIntersectsPolytope(V3(1.4f, 1.4f, 1.4f), 0.5f, cube));
}

TEST(ConvexHull, LeavesTheProcessGeneratorAlone)
{
    // Reseeding must give the same first value again; a single draw inside ConvexHull would shift
    // the sequence.
    host::Srand(12345);
    const int first = host::Rand();
    host::Srand(12345);
    ConvexHull(CubeCorners());
    EXPECT_EQ(host::Rand(), first);
}

TEST(ConvexHull, RandomCloudsLieInsideTheirHulls)
{
    host::CRandom15 random(2024);
    auto uniform = [&random](float scale) { return (random.Next() / 32767.0f - 0.5f) * scale; };
    int failures = 0;
    for (int cloud = 0; cloud < 60; ++cloud) {
        // Counts run from 4, the fewest points that span a volume, to 181.
        const int count = 4 + cloud * 3;
        const float scale = cloud % 3 == 0 ? 1.0f : cloud % 3 == 1 ? 50.0f : 0.2f;
        std::vector<V3> points;
        for (int i = 0; i < count; ++i)
            points.push_back(V3(uniform(scale), uniform(scale * 0.5f), uniform(scale * 2.0f)));
        // A shell too: many points on the hull itself.
        if (cloud % 2 == 1)
            for (int i = 0; i < count; ++i) {
                const V3 p = Unit(V3(uniform(1), uniform(1), uniform(1))) * scale;
                points.push_back(p);
            }
        const auto faces = ConvexHull(points);
        if (faces.empty()) {
            ++failures;
            continue;
        }
        const CPolytope hull(points);
        ASSERT_GE(hull.Size(), 4u);
        // The tolerance grows with the cloud, as rounding does: 0.005 at scale 50, 0.00002 at 0.2.
        for (const V3& p : points)
            for (const C3DPlane& plane : hull.iPlanes)
                ASSERT_GE(DotProduct(plane.iN, p) - plane.iD, -1e-4f * scale) << "cloud " << cloud;
    }
    EXPECT_EQ(failures, 0);
}

TEST(ConvexHull, LargeCavitiesDoNotOverflow)
{
    // A fine sphere, then a point far out: inserting it removes over a
    // thousand tetrahedra at once, far beyond a fixed boundary list.
    std::vector<V3> points;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) {
            // The half step keeps the rings off the poles, where 40 points would coincide.
            const float t = 3.1415927f * (i + 0.5f) / 40, u = 6.2831855f * j / 40;
            points.push_back(V3(std::sin(t) * std::cos(u), std::sin(t) * std::sin(u), std::cos(t)));
        }
    points.push_back(V3(30, 0, 0));
    const auto faces = ConvexHull(points);
    ASSERT_GT(faces.size(), 1000u);
    const CPolytope cone(points);
    EXPECT_TRUE(VectorInPolytope(V3(29, 0, 0), cone));
    EXPECT_TRUE(VectorInPolytope(V3(0, 0, 0.99f), cone));
    EXPECT_FALSE(VectorInPolytope(V3(31, 0, 0), cone));
    // The cone towards x = 30 widens the hull at x = 0 to only about 1.0006, so 1.01 is still
    // outside.
    EXPECT_FALSE(VectorInPolytope(V3(0, 0, 1.01f), cone));
}

TEST(ConvexHull, FailuresGiveAVolumeThatHoldsNothing)
{
    ConsoleCapture capture;
    EXPECT_TRUE(ConvexHull({}).empty());
    const std::vector<V3> broken = {V3(0, 0, 0), V3(1, 0, 0), V3(0, NAN, 1), V3(0, 1, 0)};
    EXPECT_TRUE(ConvexHull(broken).empty());
    EXPECT_FALSE(gLines.empty());

    // No point, a cloud that is not finite, and a single repeated point:
    // nothing is inside, not everything.
    for (const auto& points : {std::vector<V3>{}, broken, std::vector<V3>(5, V3(2, 2, 2))}) {
        const CPolytope nothing(points);
        // With no plane to fail, a point would count as inside, so a failed hull must not end up
        // without planes.
        EXPECT_FALSE(nothing.IsEmpty());
        EXPECT_FALSE(VectorInPolytope(V3(2, 2, 2), nothing));
        EXPECT_FALSE(VectorInPolytope(V3(0, 0, 1e30f), nothing));
        EXPECT_FALSE(SphereIntersectsPolytope(V3(0, 0, 0), 1e30f, nothing));
    }
    // A default polytope, without planes, still holds everything.
    EXPECT_TRUE(VectorInPolytope(V3(7, 8, 9), CPolytope()));
    EXPECT_TRUE(SphereInPolytope(V3(7, 8, 9), 100.0f, CPolytope()));
}
