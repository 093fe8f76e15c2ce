#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/element_set.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/mesh.h"
#include "engine/core/transformer.h"
#include "tests/engine/core/runtime_fixtures.h"

using namespace Vezaziz;
using runtime_test::V3;

namespace {

void ExpectNear(const V3& a, const V3& b, float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

std::vector<V3> BoxCorners(const V3& half, float angle)
{
    std::vector<V3> p;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 8; ++i) {
        const float x = (i & 1) ? half[0] : -half[0], y = (i & 2) ? half[1] : -half[1];
        const float z = (i & 4) ? half[2] : -half[2];
        p.push_back(V3(c * x - s * y + 3, s * x + c * y - 1, z + 2));
    }
    return p;
}

} // namespace

TEST(BoundingBox, AxisAlignedBoxes)
{
    const CAABBox one = AxisAlignedBoundingBox({V3(1, 2, 3)});
    EXPECT_EQ(one.iMin, V3(1, 2, 3));
    EXPECT_EQ(one.iMax, V3(1, 2, 3));
    const CAABBox none = AxisAlignedBoundingBox({});
    EXPECT_EQ(none.iMin, V3(FLT_MAX, FLT_MAX, FLT_MAX));
    EXPECT_EQ(none.iMax, V3(-FLT_MAX, -FLT_MAX, -FLT_MAX));

    const COBBox box = AxisAlignedOrientedBoundingBox({V3(0, 0, 0), V3(2, 4, 0), V3(1, 1, 0)});
    EXPECT_EQ(box.iCenter, V3(1, 2, 0));
    EXPECT_EQ(box.iScale[0], 1.0f);
    EXPECT_EQ(box.iScale[1], 2.0f);
    EXPECT_EQ(box.iScale[2], 0.0f);
    EXPECT_EQ(box.iAxis[0], V3(1, 0, 0));
    EXPECT_EQ(box.iAxis[1], V3(0, 1, 0));
    EXPECT_EQ(box.iAxis[2], V3(0, 0, 1));
    EXPECT_FLOAT_EQ(box.iRadius, std::sqrt(5.0f));
}

TEST(BoundingBox, JacobiWorkedValues)
{
    const float diagonal[3][3] = {{4, 0, 0}, {0, -1, 0}, {0, 0, 2}};
    auto [values, vectors] = Jacobi(diagonal);
    EXPECT_EQ(values, (std::vector<float>{4, -1, 2}));
    EXPECT_EQ(vectors[0], V3(1, 0, 0));
    EXPECT_EQ(vectors[1], V3(0, 1, 0));
    EXPECT_EQ(vectors[2], V3(0, 0, 1));

    const float a[3][3] = {{2, 1, 0}, {1, 2, 0}, {0, 0, 3}};
    auto [v, e] = Jacobi(a);
    EXPECT_NEAR(v[0], 1.0f, 1e-6f);
    EXPECT_NEAR(v[1], 3.0f, 1e-6f);
    EXPECT_NEAR(v[2], 3.0f, 1e-6f);
    const float h = std::sqrt(0.5f);
    ExpectNear(e[0], V3(h, -h, 0), 1e-6f);
    ExpectNear(e[1], V3(h, h, 0), 1e-6f);
    ExpectNear(e[2], V3(0, 0, 1), 1e-6f);

    // A full symmetric matrix: A·v = λ·v for each pair.
    const float m[3][3] = {{4, 1, -2}, {1, 3, 0.5f}, {-2, 0.5f, 1}};
    auto [values3, vectors3] = Jacobi(m);
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3; ++i) {
            const float av = m[i][0] * vectors3[k][0] + m[i][1] * vectors3[k][1] + m[i][2] * vectors3[k][2];
            EXPECT_NEAR(av, values3[k] * vectors3[k][i], 1e-5f);
        }
}

TEST(BoundingBox, PrincipalAxesOfATurnedBox)
{
    const V3 half(3, 1.5f, 0.5f);
    const std::vector<V3> corners = BoxCorners(half, 0.5235988f);
    const COBBox box = OrientedBoundingBox(corners);
    const float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
    const V3 edges[3] = {V3(c, s, 0), V3(-s, c, 0), V3(0, 0, 1)};
    // Each box axis along one of the turned edges, with that half extent.
    for (int k = 0; k < 3; ++k) {
        int match = -1;
        for (int e = 0; e < 3; ++e)
            if (std::fabs(DotProduct(box.iAxis[k], edges[e])) > 0.999f)
                match = e;
        ASSERT_GE(match, 0) << k;
        EXPECT_NEAR(box.iScale[k], half[match], 1e-3f);
    }
    ExpectNear(box.iCenter, V3(3, -1, 2), 1e-4f);

    // The principal box is the smaller one here; a box aligned with the
    // axes wins only when strictly smaller.
    const COBBox best = BestOrientedBoundingBox(corners);
    EXPECT_NEAR(best.iScale[0] * best.iScale[1] * best.iScale[2], 2.25f, 1e-3f);
    const std::vector<V3> aligned = BoxCorners(half, 0.0f);
    const COBBox alignedBest = BestOrientedBoundingBox(aligned);
    EXPECT_EQ(alignedBest, OrientedBoundingBox(aligned));
}

TEST(BoundingBox, SkinnedMeshAndElementSetBoxes)
{
    // Two bones; the mesh is bound to them, so its vertices are in bone
    // space and the box puts them back.
    CTElementSet<CTElement<CMesh>> skeleton;
    skeleton.PushBack(CTElement<CMesh>(nullptr, skeleton.Frame(), "a", C3DRotation(), V3(10, 0, 0), C3DScale(1.0f), 1));
    skeleton.PushBack(CTElement<CMesh>(nullptr, skeleton.Front().Frame(), "b", C3DRotation(V3(0, 0, 1), 1.5707964f),
                                       V3(0, 5, 0), C3DScale(2.0f), 1));
    CDBMesh record = runtime_test::MeshRecord({V3(0, 0, 0), V3(1, 0, 0), V3(11, 6, 0), V3(10, 7, 1)}, {0, 1, 2, 1, 2, 3});
    record.frames = {"a", "b"};
    record.vertexFrameIndexes = {0, 0, 1, 1};
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::display);
    C3DFrame world;
    BindMeshToSkeleton(mesh, world, skeleton);
    const COBBox skinned = OrientedBoundingBox(world, skeleton, mesh);
    ExpectNear(skinned.iCenter, V3(5.5f, 3.5f, 0.5f), 1e-4f);
    EXPECT_NEAR(skinned.iScale[0], 5.5f, 1e-4f);
    EXPECT_NEAR(skinned.iScale[1], 3.5f, 1e-4f);
    EXPECT_NEAR(skinned.iScale[2], 0.5f, 1e-4f);

    // The element-set box from the stored mesh boxes.
    CTElementSet<CTElement<CMesh>> empty;
    EXPECT_EQ(OrientedBoundingBox(world, empty), COBBox());
    CMesh cube;
    CDBMesh cubeRecord = runtime_test::MeshRecord({V3(0, 0, 0)}, {});
    cubeRecord.box = COBBox(V3(1, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 1, 2, 3);
    BuildMesh(cubeRecord, cube, CMesh::collision);
    CTElementSet<CTElement<CMesh>> set;
    set.PushBack(CTElement<CMesh>(&cube, set.Frame(), "turned", C3DRotation(V3(0, 0, 1), 1.5707964f), V3(0, 0, 0),
                                  C3DScale(2.0f), 0));
    set.PushBack(CTElement<CMesh>(nullptr, set.Frame(), "none", C3DRotation(), V3(100, 0, 0), C3DScale(1.0f), 0));
    const COBBox around = OrientedBoundingBox(world, set);
    // Turned 90° and doubled: the centre (1, 0, 0) goes to (0, 2, 0), the
    // extents (1, 2, 3) to (4, 2, 6) along x, y, z.
    ExpectNear(around.iCenter, V3(0, 2, 0), 1e-4f);
    EXPECT_NEAR(around.iScale[0], 4.0f, 1e-4f);
    EXPECT_NEAR(around.iScale[1], 2.0f, 1e-4f);
    EXPECT_NEAR(around.iScale[2], 6.0f, 1e-4f);
}

TEST(BoundingBox, Conversions)
{
    C3DFrame frame(C3DFrame::World(), V3(5, -2, 1), CQuaternion(V3(0, 0, 1), 1.5707964f), C3DScale(2.0f));
    const CAABBox box(V3(-1, 0, 2), V3(3, 1, 4));
    const CAABBox world = Transform(frame, box);
    // x' = −2y + 5, y' = 2x − 2, z' = 2z + 1.
    ExpectNear(world.iMin, V3(3, -4, 5), 1e-4f);
    ExpectNear(world.iMax, V3(5, 4, 9), 1e-4f);
    const CAABBox back = InverseTransform(frame, world);
    ExpectNear(back.iMin, box.iMin, 1e-4f);
    ExpectNear(back.iMax, box.iMax, 1e-4f);
    const CAABBox converted = Convert(C3DFrame::World(), frame, box);
    ExpectNear(converted.iMin, world.iMin, 1e-4f);

    const COBBox flat(V3(1, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 2, 0, 1);
    const COBBox moved = Transform(frame, flat);
    ExpectNear(moved.iCenter, V3(5, 0, 1), 1e-4f);
    ExpectNear(moved.iAxis[0], V3(0, 1, 0), 1e-6f);
    EXPECT_FLOAT_EQ(moved.iScale[0], 4.0f);
    EXPECT_FLOAT_EQ(moved.iScale[1], 2.0f);  // a 0 extent counts as 1
    EXPECT_FLOAT_EQ(moved.iRadius, std::sqrt(16.0f + 4.0f + 4.0f));
    const COBBox returned = InverseTransform(frame, moved);
    ExpectNear(returned.iCenter, flat.iCenter, 1e-4f);
    EXPECT_FLOAT_EQ(returned.iScale[0], 2.0f);
    const COBBox seen = Convert(C3DFrame::World(), frame, flat);
    ExpectNear(seen.iCenter, moved.iCenter, 1e-4f);
    EXPECT_FLOAT_EQ(seen.iScale[1], 2.0f);
}

#if defined(__SSE2__)
TEST(BoundingBox, TransformedPointsLanesMatchThePortableFormBitForBit)
{
    // Random transforms and points, with zeros of both signs (the bounds
    // keep the first of two equal values, so -0 after +0 must stay +0), an
    // infinity and a NaN (taken as a bound by the portable form's "not >=").
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<std::int32_t>(seed >> 8) - (1 << 23)) / 65536.0f;
    };
    const auto bits = [](const V3& v) {
        std::uint32_t b[3];
        std::memcpy(b, v.iC, sizeof b);
        return std::vector<std::uint32_t>(b, b + 3);
    };
    const float specials[] = {0.0f, -0.0f, INFINITY, -INFINITY, NAN};
    for (int trial = 0; trial < 400; ++trial) {
        C3DTransformer t;
        for (auto& row : t.iR.iM)
            for (float& m : row)
                m = trial % 7 == 0 ? 0.0f : next() / 64.0f;
        t.iT = V3(next(), next(), next());
        if (trial % 5 == 0)
            t.iT = V3(-0.0f, 0.0f, -0.0f);
        std::vector<V3> points;
        for (int i = 0, n = trial % 40; i < n; ++i) {
            V3 p(next(), next(), next());
            if ((i + trial) % 9 == 0)
                p.iC[i % 3] = specials[(i / 3 + trial) % 5];
            if (trial % 11 == 0)
                p = V3(i % 2 ? -0.0f : 0.0f, 0.0f, -0.0f);
            points.push_back(p);
        }
        detail::CBoundsAccumulator portable, lanes;
        if (trial % 3 == 0) {
            portable.min = lanes.min = V3(-1.0f, 0.0f, 2.0f);
            portable.max = lanes.max = V3(1.0f, -0.0f, 2.0f);
        }
        detail::AddTransformedPoints(portable, t, points.data(), points.data() + points.size());
        detail::AddTransformedPointsSse2(lanes, t, points.data(), points.data() + points.size());
        EXPECT_EQ(bits(lanes.min), bits(portable.min)) << "trial " << trial;
        EXPECT_EQ(bits(lanes.max), bits(portable.max)) << "trial " << trial;
    }
}
#endif
