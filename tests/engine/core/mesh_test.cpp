/*
 * Builds meshes from small records made in code and checks the arrays, markers and counts that
 * BuildMesh leaves, then how binding to a skeleton and softening change them. The raw arrays are
 * compared with the per-vertex and per-face accessors, so the four-lane copies must agree with the
 * plain data. The skeleton cases note vertex positions first, run the step and compare world
 * positions afterwards. They run each step twice, because a repeat has to leave the mesh as it is.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>

#include "engine/core/element_set.h"
#include "engine/core/exception.h"
#include "engine/core/mesh.h"
#include "tests/engine/core/runtime_fixtures.h"

using namespace Vezaziz;
using runtime_test::MeshRecord;
using runtime_test::V3;

namespace {

// Bit pattern expected in the first float of an end marker. As a float it is a NaN, which is
// unequal even to itself, so it has to be compared through Bits.
constexpr std::uint32_t kMarker = 0xFFFFFFFFu;

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A null pointer passes as well, since 0 % 64 is 0. That is why the loop over the work arrays
// checks for null first.
bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 64 == 0; }

// n vertices (i, 2i, 3i) and faces (0, 1, 2), (1, 2, 3), … as far as they go.
CDBMesh StripRecord(unsigned vertices, unsigned faces)
{
    // Vertex i is (i, i * i, i % 3), so vertex 3 is (3, 9, 0). No two vertices share an x, so x
    // alone tells which vertex landed in a lane.
    std::vector<V3> v;
    for (unsigned i = 0; i < vertices; ++i)
        v.push_back(V3(float(i), float(i * i), float(i % 3)));
    std::vector<std::uint16_t> corners;
    // The modulo wraps corners round when the strip runs out: one vertex and one face give corners
    // 0, 0, 0. With no vertices the face count must be 0 too, or this would divide by zero.
    for (unsigned f = 0; f < faces; ++f)
        for (unsigned c = 0; c < 3; ++c)
            corners.push_back(static_cast<std::uint16_t>((f + c) % vertices));
    return MeshRecord(v, corners);
}

void ExpectNear(const V3& a, const V3& b, float tolerance = 1e-5f)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

} // namespace

TEST(MeshLayout, VertexBlocksArePaddedToStepsOfEight)
{
    // The block count is the vertex number rounded up to a multiple of eight, plus one: 5 gives 9
    // and 9 gives 17. Data and padding fill only a quarter of the rounded number, 8 / 4 = 2 or 16
    // / 4 = 4 blocks, and the marker sits at that index, endBlock.
    struct Case {
        unsigned vertices, blocks, endBlock;
    } cases[] = {{5, 9, 2}, {8, 9, 2}, {4, 9, 2}, {9, 17, 4}, {1, 9, 2}, {16, 17, 4}};
    for (const Case& c : cases) {
        CMesh mesh;
        BuildMesh(StripRecord(c.vertices, 1), mesh, CMesh::collision);
        ASSERT_EQ(mesh.VertexSOSBlockNumber(), c.blocks) << c.vertices;
        const CMesh::C3DVectorSOS* blocks = mesh.VertexSOSPointer();
        EXPECT_EQ(Bits(blocks[c.endBlock].xSOS[0]), kMarker) << c.vertices;
        for (unsigned b = 0; b < c.endBlock; ++b)
            for (unsigned lane = 0; lane < 4; ++lane) {
                const unsigned index = 4 * b + lane;
                // Past the data: the last vertex repeated, then a block of vertex 0.
                unsigned expected = std::min(index, c.vertices - 1);
                // Matters when the vertices end in the first half of a group of eight. Nine
                // vertices reach into block 2, so block 3 is all vertex 0. With five the formula
                // gives 2, the marker block, which the loop does not visit.
                if (b == (c.vertices + 3) / 4)
                    expected = 0;
                EXPECT_EQ(blocks[b].xSOS[lane], mesh.Vertex(expected)[0]) << c.vertices << " block " << b;
                EXPECT_EQ(blocks[b].ySOS[lane], mesh.Vertex(expected)[1]);
                EXPECT_EQ(blocks[b].zSOS[lane], mesh.Vertex(expected)[2]);
            }
    }
    CMesh empty;
    BuildMesh(StripRecord(0, 0), empty, CMesh::collision);
    ASSERT_EQ(empty.VertexSOSBlockNumber(), 1u);
    EXPECT_EQ(Bits(empty.VertexSOSPointer()[0].xSOS[0]), kMarker);
}

TEST(MeshLayout, FivePlaneBlocksAndEveryWorkArrayAligned)
{
    CDBMesh record = StripRecord(7, 5);
    // Five faces have 15 corners, hence 15 entries per corner array and 5 per face array. With the
    // display flag they fill the texture and wedge arrays, whose pointers must not be null below.
    record.faceVertexTextureCoordinates.assign(15, CT2DVector<float>(0.5f, 0.25f));
    record.faceVertexNormals.assign(15, V3(0, 0, 1));
    record.faceMaterialIndexes.assign(5, 0);
    record.materials = {"m"};
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::collision | CMesh::display);

    ASSERT_EQ(mesh.FacePlaneSOSBlockNumber(), 9u);
    const CMesh::C3DPlaneSOS* planes = mesh.FacePlaneSOSPointer();
    for (unsigned f = 0; f < 4; ++f) {
        EXPECT_EQ(planes[0].xSOS[f], mesh.FacePlane(f).iN[0]);
        EXPECT_EQ(planes[0].distSOS[f], mesh.FacePlane(f).iD);
    }
    const C3DPlane& last = mesh.FacePlane(4);
    EXPECT_EQ(planes[1].xSOS[0], last.iN[0]);
    EXPECT_EQ(planes[1].distSOS[0], last.iD);
    // Unused lanes repeat the last normal but not its distance. They carry the largest finite
    // float there, which sets a padding lane apart from lane 0.
    for (unsigned lane = 1; lane < 4; ++lane) {
        EXPECT_EQ(planes[1].xSOS[lane], last.iN[0]);
        EXPECT_EQ(planes[1].ySOS[lane], last.iN[1]);
        EXPECT_EQ(planes[1].zSOS[lane], last.iN[2]);
        EXPECT_EQ(Bits(planes[1].distSOS[lane]), 0x7F7FFFFFu);
    }
    EXPECT_EQ(Bits(planes[2].xSOS[0]), kMarker);

    // End markers of the plain arrays.
    EXPECT_EQ(mesh.VertexArraySize(), 8u);
    EXPECT_EQ(Bits(mesh.VertexPointer()[7][0]), kMarker);
    EXPECT_EQ(mesh.VertexPointer()[7][1], 0.0f);
    // Faces 0 to 4 are followed by the marker plane. Only the x of its normal has the marker bits;
    // z is 1 and the distance 0, so x is the component to test for the end.
    EXPECT_EQ(Bits(mesh.FacePlanePointer()[5].iN[0]), kMarker);
    EXPECT_EQ(mesh.FacePlanePointer()[5].iN[2], 1.0f);
    EXPECT_EQ(mesh.FacePlanePointer()[5].iD, 0.0f);
    EXPECT_EQ(mesh.FaceVertexIndexPointer()[15], 0xFFFF);
    EXPECT_EQ(mesh.FaceVertexWedgeNormalIndexPointer()[15], 0xFFFF);

    const void* arrays[] = {mesh.VertexPointer(),
                            mesh.FaceVertexIndexPointer(),
                            mesh.FacePlanePointer(),
                            mesh.FaceVertexTextureCoordinatePointer(),
                            mesh.FaceVertexWedgeIndexPointer(),
                            mesh.WedgeNormalIndexPointer(),
                            mesh.FaceVertexWedgeNormalIndexPointer(),
                            mesh.WedgeNormalPointer(),
                            mesh.VertexSOSPointer(),
                            mesh.FacePlaneSOSPointer(),
                            &mesh.FaceEdgePlane(0)};
    for (const void* p : arrays) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(Aligned(p)) << p;
    }
    // The copy keeps the layout and markers.
    const CMesh copy = mesh;
    EXPECT_TRUE(Aligned(copy.VertexPointer()));
    EXPECT_EQ(Bits(copy.VertexPointer()[7][0]), kMarker);
    EXPECT_EQ(Bits(copy.FacePlaneSOSPointer()[2].xSOS[0]), kMarker);
}

TEST(MeshBuild, PlanesEdgePlanesAndBoxCopies)
{
    // The corners of face 1 lie on one line, where the cross product of two edges is zero and
    // cannot be normalised into a normal.
    CDBMesh record = MeshRecord({V3(0, 0, 2), V3(4, 0, 2), V3(0, 4, 2), V3(1, 1, 7), V3(2, 2, 7), V3(3, 3, 7)},
                                {0, 1, 2, 3, 4, 5});
    record.box = COBBox(V3(1, 2, 3), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 2, 3, 4);
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::collision);
    EXPECT_EQ(mesh.Flag(), unsigned(CMesh::collision));
    EXPECT_EQ(mesh.FacePlane(0), C3DPlane(V3(0, 0, 1), 2.0f));
    // Collinear corners: normal (0, 0, 1), distance the first corner's z.
    EXPECT_EQ(mesh.FacePlane(1), C3DPlane(V3(0, 0, 1), 7.0f));
    // Edge planes face into the triangle.
    const V3 outside[3] = {V3(1, -1, 2), V3(3, 3, 2), V3(-1, 1, 2)};
    // Plane e belongs to the edge from corner e to the next one, and outside[e] lies beyond that
    // edge alone. For e = 1 the edge has x + y = 4 and the point (3, 3) has 6. The inner point (1,
    // 1) must be on the positive side of all three.
    for (unsigned e = 0; e < 3; ++e) {
        const C3DPlane& plane = mesh.FaceEdgePlane(0, e);
        EXPECT_NEAR(plane.iN.Length(), 1.0f, 1e-6f);
        EXPECT_GT(DotProduct(plane.iN, V3(1, 1, 2)) - plane.iD, 0.0f) << e;
        EXPECT_LT(DotProduct(plane.iN, outside[e]) - plane.iD, 0.0f) << e;
    }
    // A collision-only build has no display data.
    EXPECT_EQ(mesh.MaterialNumber(), 0u);
    EXPECT_EQ(mesh.WedgeNumber(), 0u);
    EXPECT_EQ(mesh.FaceVertexTextureCoordinatePointer(), nullptr);
    EXPECT_EQ(mesh.FaceMaterialIndex(1), 0);

    const CMesh::AsmData& soa = *mesh.AsmDataSOAPointer();
    // The first index is the component. In the second, 0 is the box centre and 1 to 3 are the axes
    // scaled by their half extents, so [0][1] is 1 * 2 and [2][3] is 1 * 4, while [2][0] is the
    // centre's z.
    EXPECT_EQ(soa.boxAxisAndCenterVectorSoA[0][0], 1.0f);
    EXPECT_EQ(soa.boxAxisAndCenterVectorSoA[0][1], 2.0f);
    EXPECT_EQ(soa.boxAxisAndCenterVectorSoA[1][2], 3.0f);
    EXPECT_EQ(soa.boxAxisAndCenterVectorSoA[2][3], 4.0f);
    EXPECT_EQ(soa.boxAxisAndCenterVectorSoA[2][0], 3.0f);
    const CMesh::AsmData& aos = *mesh.AsmDataAOSPointer();
    EXPECT_EQ(aos.view.boxAxis1, V3(0, 3, 0));
    EXPECT_EQ(aos.view.boxCenter, V3(1, 2, 3));
}

TEST(MeshBuild, OnlyPureRedCornersOfSoftBuildsFollowTheParent)
{
    CDBMesh record = StripRecord(4, 2);
    // Full red with alpha 0xFF must not mark a vertex; the marking colour has alpha 0.
    record.faceVertexColors.assign(6, CRGBAColor(0xFFFF0000u));
    record.faceVertexColors[4] = CRGBAColor(0x00FF0000u);  // corner 1 of face 1: vertex 2
    CMesh soft, hard;
    BuildMesh(record, soft, CMesh::display | CMesh::soft);
    BuildMesh(record, hard, CMesh::display);
    ASSERT_TRUE(soft.HasVertexFlags());
    // Vertex 2 is also the last corner of face 0, which keeps the unmarked colour, so here a
    // single marked corner is enough to flag the vertex.
    for (unsigned v = 0; v < 4; ++v)
        EXPECT_EQ(soft.VertexFlag(v), v == 2 ? CMesh::transformWithParent : 0) << v;
    EXPECT_FALSE(hard.HasVertexFlags());
}

TEST(MeshBuild, WedgesFromCornerNormals)
{
    // Two faces sharing vertices 1 and 2; face 1 has material 1. Corner
    // normals of vertex 1 differ by exactly the tolerance, of vertex 2 by
    // more.
    float d = std::sqrt(0.001f);
    // The root is rounded, so d * d may land on either side of 0.001f. This loop steps down until
    // the square fits and the next one steps up while it still fits, which leaves the largest
    // float whose square is not above 0.001f.
    while (d * d > 0.001f)
        d = std::nextafter(d, 0.0f);
    while (std::nextafter(d, 1.0f) * std::nextafter(d, 1.0f) <= 0.001f)
        d = std::nextafter(d, 1.0f);
    CDBMesh record = MeshRecord({V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(1, 1, 0)}, {0, 1, 2, 1, 3, 2});
    record.materials = {"a", "b"};
    record.faceMaterialIndexes = {0, 0};
    const V3 n(0, 0, 1);
    record.faceVertexNormals = {n, n, n, n + V3(d, 0, 0), n, V3(0, 1, 0)};
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::display);
    ASSERT_EQ(mesh.Flag() & CMesh::wedges, unsigned(CMesh::wedges));
    // Vertex 1 shares one wedge, vertex 2 gets two: five wedges, five slots.
    EXPECT_EQ(mesh.WedgeNumber(), 5u);
    EXPECT_EQ(mesh.WedgeNormalNumber(), 5u);
    EXPECT_EQ(mesh.FaceVertexWedgeIndex(0, 1), mesh.FaceVertexWedgeIndex(1, 0));
    EXPECT_NE(mesh.FaceVertexWedgeIndex(0, 2), mesh.FaceVertexWedgeIndex(1, 2));
    EXPECT_EQ(mesh.WedgeNormal(mesh.FaceVertexWedgeIndex(1, 2)).n, V3(0, 1, 0));
    // Ties the index arrays together: the wedge of a corner must lead back to that corner's
    // vertex, and the normal slot must be the same whether read by corner or through the wedge.
    for (unsigned c = 0; c < 6; ++c) {
        const unsigned w = mesh.FaceVertexWedgeIndex(c);
        EXPECT_EQ(mesh.WedgeVertexIndex(w), mesh.FaceVertexIndex(c));
        EXPECT_EQ(mesh.FaceVertexWedgeNormalIndex(c), mesh.WedgeNormalIndex(w));
        EXPECT_LT(mesh.WedgeNormalIndex(w), mesh.WedgeNumber());
    }
    EXPECT_EQ(mesh.MaterialWedgeCount(0), 5);
    EXPECT_EQ(mesh.MaterialWedgeCount(1), 0);
    EXPECT_EQ(mesh.MaterialFaceCount(0), 2);
    EXPECT_EQ(mesh.MaterialNumber(), 2u);

    // With the second face in material 1 the wedges of vertices 1 and 2
    // split by material, material 0 first.
    record.faceMaterialIndexes = {0, 1};
    CMesh split;
    BuildMesh(record, split, CMesh::display);
    // Wedges are not shared between materials, so vertex 1 now needs two and the total rises from
    // five to six: 0 to 2 for face 0 and 3 to 5 for face 1.
    EXPECT_EQ(split.MaterialWedgeCount(0), 3);
    EXPECT_EQ(split.MaterialWedgeCount(1), 3);
    for (unsigned c = 0; c < 3; ++c) {
        EXPECT_LT(split.FaceVertexWedgeIndex(0, c), 3);
        EXPECT_GE(split.FaceVertexWedgeIndex(1, c), 3);
    }
    // Vertex 1 keeps one normal slot across both materials.
    EXPECT_EQ(split.WedgeNormalIndex(split.FaceVertexWedgeIndex(0, 1)),
              split.WedgeNormalIndex(split.FaceVertexWedgeIndex(1, 0)));
}

TEST(MeshBuild, SubwedgeOfAMaterialBeyondTheCountsIsNeverNumbered)
{
    // Two materials are named but only material 0 has a face count.
    CDBMesh record = MeshRecord({V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(1, 1, 0)}, {0, 1, 2, 1, 3, 2});
    record.materials = {"a", "b"};
    // The count list is shorter than the material list. Only materials with a count get wedge
    // numbers, so face 0 receives its three and the corners of face 1 read 0.
    record.materialFaceCounts = {2};
    record.faceMaterialIndexes = {0, 1};
    record.faceVertexNormals.assign(6, V3(0, 0, 1));
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::display);
    EXPECT_EQ(mesh.WedgeNumber(), 3u);
    for (unsigned c = 0; c < 3; ++c) {
        EXPECT_EQ(mesh.WedgeVertexIndex(mesh.FaceVertexWedgeIndex(0, c)), mesh.FaceVertexIndex(0, c));
        EXPECT_EQ(mesh.FaceVertexWedgeIndex(1, c), 0);
    }
}

TEST(MeshBuild, WedgesCopiedFromTheRecord)
{
    CDBMesh record = MeshRecord({V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)}, {0, 1, 2});
    record.materials = {"a"};
    record.materialFaceCounts = {1};
    // The wedges run opposite to the vertices, but each corner still reaches its own vertex:
    // corner 0 points to wedge 2, and wedge 2 belongs to vertex 0.
    record.faceVertexWedgeIndexes = {2, 1, 0};
    record.materialWedgeCounts = {3};
    record.wedgeVertexIndexes = {2, 1, 0};
    record.wedgeNormalIndexes = {1, 0, 1};
    record.wedgeNormals = {V3(1, 0, 0), V3(0, 1, 0)};
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::display);
    EXPECT_EQ(mesh.WedgeNumber(), 3u);
    // The record stores two normals for three wedges, and the build spreads them to one per wedge.
    // Wedge 0 uses stored normal 1, so its own normal becomes (0, 1, 0).
    EXPECT_EQ(mesh.WedgeNormalNumber(), 3u);
    // Normals by wedge now, slots kept for the corners.
    EXPECT_EQ(mesh.WedgeNormal(0).n, V3(0, 1, 0));
    EXPECT_EQ(mesh.WedgeNormal(1).n, V3(1, 0, 0));
    EXPECT_EQ(mesh.WedgeNormal(2).n, V3(0, 1, 0));
    // Corner 0 goes through wedge 2 to slot 1, and corner 1 through wedge 1 to slot 0.
    EXPECT_EQ(mesh.FaceVertexWedgeNormalIndex(0), 1);
    EXPECT_EQ(mesh.FaceVertexWedgeNormalIndex(1), 0);
}

TEST(MeshBuild, OutOfRangeRecordsAreRejectedAndTheMeshKept)
{
    using Corrupt = std::function<void(CDBMesh&)>;
    const struct Case {
        const char* what;
        Corrupt corrupt;
        unsigned flags;
    } cases[] = {
        {"corner vertex", [](CDBMesh& r) { r.faceVertexIndexes[4] = 9; }, CMesh::collision},
        {"vertex count", [](CDBMesh& r) { r.vertexNumber = 5; }, CMesh::collision},
        {"corner count", [](CDBMesh& r) { r.faceVertexIndexNumber = 5; }, CMesh::collision},
        {"face count", [](CDBMesh& r) { r.faceNumber = 3; }, CMesh::collision},
        {"face planes", [](CDBMesh& r) { r.facePlanes.resize(1); }, CMesh::collision},
        {"edge planes", [](CDBMesh& r) { r.faceEdgePlanes.resize(5); }, CMesh::collision},
        {"face flags", [](CDBMesh& r) { r.faceFlags.resize(7); }, CMesh::collision},
        {"face material", [](CDBMesh& r) { r.faceMaterialIndexes = {0, 2}; }, CMesh::collision},
        {"material counts", [](CDBMesh& r) { r.materialFaceCounts = {1, 3}; }, CMesh::collision},
        {"frame index", [](CDBMesh& r) { r.vertexFrameIndexes = {0, 0, 1, 0}; }, CMesh::display},
        {"texture size", [](CDBMesh& r) { r.faceVertexTextureCoordinates.resize(2); }, CMesh::display},
        {"colour size", [](CDBMesh& r) { r.faceVertexColors.resize(2); }, CMesh::display | CMesh::soft},
        {"normal size", [](CDBMesh& r) { r.faceVertexNormals.resize(5); }, CMesh::display},
        {"wedge of corner",
         [](CDBMesh& r) {
             // Wedges 0 to 2 exist, so the 3 of the last corner is one past the end. The other
             // wedge arrays are filled consistently, which leaves that index as the only error.
             r.faceVertexWedgeIndexes = {0, 1, 2, 0, 1, 3};
             r.wedgeVertexIndexes = {0, 1, 2};
             r.wedgeNormalIndexes = {0, 0, 0};
             r.wedgeNormals = {V3(0, 0, 1)};
         },
         CMesh::display},
        {"wedge normal",
         [](CDBMesh& r) {
             r.faceVertexWedgeIndexes = {0, 1, 2, 0, 1, 2};
             r.wedgeVertexIndexes = {0, 1, 2};
             r.wedgeNormalIndexes = {0, 1, 0};
             r.wedgeNormals = {V3(0, 0, 1)};
         },
         CMesh::display},
        {"wedge vertex",
         [](CDBMesh& r) {
             r.faceVertexWedgeIndexes = {0, 1, 2, 0, 1, 2};
             r.wedgeVertexIndexes = {0, 1, 4};
             r.wedgeNormalIndexes = {0, 0, 0};
             r.wedgeNormals = {V3(0, 0, 1)};
         },
         CMesh::display},
    };
    // Four vertices, two faces, two materials and one frame set the limits that the cases break.
    // Plane, flag and texture arrays are left unset, which the build accepts; the cases show that
    // a wrong size is refused.
    CDBMesh good = StripRecord(4, 2);
    good.materials = {"a", "b"};
    good.faceMaterialIndexes = {0, 1};
    good.frames = {"bone"};
    good.vertexFrameIndexes = {0, 0, 0, 0};
    good.faceVertexNormals.assign(6, V3(0, 0, 1));
    CMesh reference;
    BuildMesh(good, reference, CMesh::collision | CMesh::display);
    for (const Case& c : cases) {
        CDBMesh bad = good;
        c.corrupt(bad);
        // Starting from a finished mesh shows that a build which throws leaves the earlier content
        // in place.
        CMesh mesh = reference;
        EXPECT_THROW(BuildMesh(bad, mesh, c.flags), CException) << c.what;
        EXPECT_EQ(mesh.FaceNumber(), 2u) << c.what;
        EXPECT_EQ(mesh.WedgeNumber(), reference.WedgeNumber()) << c.what;
    }
}

TEST(MeshSkeleton, BindingRegroupsVerticesByElementAndKeepsTheMarkers)
{
    CTElementSet<CTElement<CMesh>> skeleton;
    CTElement<CMesh> hip(nullptr, skeleton.Frame(), "hip", C3DRotation(), V3(0, 0, 10), C3DScale(1.0f), 1);
    skeleton.PushBack(hip);
    // The arm hangs under the frame of the element in the set, not under the local hip. This
    // reference is read again after the second PushBack, so the set must not move its elements
    // when it grows.
    C3DFrame& hipFrame = skeleton.Front().Frame();
    skeleton.PushBack(CTElement<CMesh>(nullptr, hipFrame, "arm", C3DRotation(V3(0, 0, 1), 1.5707964f), V3(5, 0, 0),
                                       C3DScale(2.0f), 1));

    CDBMesh record = StripRecord(5, 3);
    record.frames = {"arm", "ghost", "hip"};
    // These index the record's names, arm, ghost, hip, while the skeleton holds hip and then arm.
    // The binding therefore has to match by name and cannot reuse the numbers.
    record.vertexFrameIndexes = {0, 2, 1, 0, 2};
    C3DFrame meshFrame(C3DFrame::World(), V3(1, 2, 3), CQuaternion(), C3DScale(1.0f));
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::display);
    // Taken before the binding, which both reorders the vertices and rewrites them in bone
    // coordinates; the world positions are what must stay the same.
    std::vector<V3> world;
    for (unsigned v = 0; v < 5; ++v)
        world.push_back(Convert(C3DFrame::World(), meshFrame, mesh.Vertex(v)));
    std::vector<std::uint16_t> cornersBefore;
    for (unsigned c = 0; c < 9; ++c)
        cornersBefore.push_back(mesh.FaceVertexIndex(c));

    BindMeshToSkeleton(mesh, meshFrame, skeleton);

    // "ghost" is missing: its vertex goes to the first element, hip.
    ASSERT_EQ(mesh.FrameVertexCountNumber(), 2u);
    EXPECT_EQ(mesh.FrameVertexCount(0), 3);  // vertices 1, 2, 4
    EXPECT_EQ(mesh.FrameVertexCount(1), 2);  // vertices 0, 3
    EXPECT_EQ(mesh.SkeletonFrameNumber(), 0u);
    // order[j] is the old index of the vertex now at j. The hip group comes first, then the arm
    // group, each in its old order. A corner that pointed to vertex 0 must now hold 3, because
    // order[3] is 0.
    const unsigned order[5] = {1, 2, 4, 0, 3};
    for (unsigned j = 0; j < 5; ++j) {
        const C3DFrame& bone = j < 3 ? hipFrame : skeleton.Back().Frame();
        EXPECT_EQ(mesh.VertexFrameIndex(j), j < 3 ? 0 : 1);
        ExpectNear(Convert(C3DFrame::World(), bone, mesh.Vertex(j)), world[order[j]], 1e-4f);
    }
    // Corners follow their vertices.
    for (unsigned c = 0; c < 9; ++c)
        EXPECT_EQ(order[mesh.FaceVertexIndex(c)], cornersBefore[c]) << c;
    EXPECT_EQ(mesh.FaceVertexIndex(9), 0xFFFF);
    EXPECT_EQ(mesh.VertexArraySize(), 6u);
    EXPECT_EQ(Bits(mesh.VertexPointer()[5][0]), kMarker);
    // The structure-of-arrays copy holds the new order.
    EXPECT_EQ(mesh.VertexSOSPointer()[0].xSOS[0], mesh.Vertex(0)[0]);
    // Vertex 4 is lane 0 of block 1. Five vertices pad to two blocks, so the marker is still in
    // block 2.
    EXPECT_EQ(mesh.VertexSOSPointer()[1].xSOS[0], mesh.Vertex(4)[0]);
    EXPECT_EQ(Bits(mesh.VertexSOSPointer()[2].xSOS[0]), kMarker);

    // A second binding does nothing.
    const V3 before = mesh.Vertex(0);
    BindMeshToSkeleton(mesh, meshFrame, skeleton);
    EXPECT_EQ(mesh.Vertex(0), before);
}

TEST(MeshSkeleton, SoftenMovesMarkedVerticesIntoTheParentFrame)
{
    C3DFrame parent(C3DFrame::World(), V3(10, 0, 0), CQuaternion(V3(0, 0, 1), 1.5707964f), C3DScale(2.0f));
    // The mesh frame is a child of the parent, so a marked vertex gets new numbers when it moves
    // up but keeps its place in the world.
    C3DFrame frame(parent, V3(0, 5, 0), CQuaternion(), C3DScale(1.0f));
    CDBMesh record = StripRecord(3, 1);
    record.faceVertexColors = {CRGBAColor(0x00FF0000u), CRGBAColor(0u), CRGBAColor(0x00FF0000u)};
    CMesh mesh;
    BuildMesh(record, mesh, CMesh::display | CMesh::soft);
    const V3 v0 = mesh.Vertex(0), v1 = mesh.Vertex(1), v2 = mesh.Vertex(2);
    SoftenMesh(mesh, frame);
    EXPECT_EQ(mesh.Flag() & (CMesh::soft | CMesh::softComputationDone), CMesh::soft | CMesh::softComputationDone);
    ExpectNear(Convert(C3DFrame::World(), parent, mesh.Vertex(0)), Convert(C3DFrame::World(), frame, v0), 1e-4f);
    ExpectNear(Convert(C3DFrame::World(), parent, mesh.Vertex(2)), Convert(C3DFrame::World(), frame, v2), 1e-4f);
    EXPECT_EQ(mesh.Vertex(1), v1);
    const V3 once = mesh.Vertex(0);
    SoftenMesh(mesh, frame);
    EXPECT_EQ(mesh.Vertex(0), once);
}
