#include <gtest/gtest.h>

#include <vector>

#include "engine/core/db_postprocess.h"
#include "engine/core/exception.h"
#include "tools/db_fixture_set.h"

using namespace Vezaziz;
using dbtest::SampleMesh;

namespace {

using V3 = CT3DVector<float>;
using U16 = std::vector<std::uint16_t>;

float SignedDistance(const C3DPlane& p, const V3& v) { return DotProduct(p.iN, v) - p.iD; }

} // namespace

TEST(DBUpdateMesh, BuildsPlanesCountsAndWedges)
{
    CDBMesh m = SampleMesh("m");
    m.vertices[0] = V3(0, 0, 0);
    m.facePlanes[0].iD = 42.0f;
    UpdateMesh(m);

    EXPECT_EQ(m.facePlanes[0].iD, 0.0f);
    ASSERT_EQ(m.faceEdgePlanes.size(), 6u);
    EXPECT_EQ(m.faceEdgePlanes[0], C3DPlane(V3(0, 1, 0), 0.0f));
    // Each edge plane has the face's opposite corner on its positive side.
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 3; ++c) {
            const V3& opposite = m.vertices[m.faceVertexIndexes[3 * f + (c + 2) % 3]];
            EXPECT_GT(SignedDistance(m.faceEdgePlanes[3 * f + c], opposite), 0.0f) << f << c;
        }
    EXPECT_EQ(m.materialFaceCounts, (U16{1, 1}));

    // Vertex 2's corners disagree on the normal: two groups. Vertex 0's one
    // group serves both materials and so both wedges share its normal.
    EXPECT_EQ(m.faceVertexWedgeIndexes, (U16{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(m.materialWedgeCounts, (U16{3, 3}));
    EXPECT_EQ(m.wedgeNormalIndexes, (U16{0, 1, 2, 0, 3, 4}));
    ASSERT_EQ(m.wedgeNormals.size(), 5u);
    EXPECT_EQ(m.wedgeNormals[3], V3(0, 0.6f, 0.8f));
    EXPECT_TRUE(m.faceVertexNormals.empty());

    // Vertex 3 is used by no face: it goes, and the indexes above it shift.
    EXPECT_EQ(m.vertexNumber, 4u);
    EXPECT_EQ(m.vertices, (std::vector<V3>{V3(0, 0, 0), V3(1, 0, 0), V3(1, 1, 0), V3(0, 1, 0)}));
    EXPECT_EQ(m.faceVertexIndexes, (U16{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(m.wedgeVertexIndexes, (U16{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(m.vertexFlags, (std::vector<std::uint32_t>{0, 1, 0, 1})) << "flags stay with their vertices";
    EXPECT_EQ(m.vertexFrameIndexes.size(), 4u);
}

TEST(DBUpdateMesh, NearNormalsShareAWedge)
{
    CDBMesh m = SampleMesh("m");
    m.faceVertexNormals[4] = V3(0, 0.02f, 1.0f);  // 0.0004 away
    UpdateMesh(m);
    EXPECT_EQ(m.wedgeNormalIndexes.size(), 6u);
    EXPECT_EQ(m.wedgeNormals.size(), 4u);
    EXPECT_EQ(m.wedgeNormalIndexes[4], m.wedgeNormalIndexes[2]);
}

TEST(DBUpdateMesh, KeepsWedgesItAlreadyHas)
{
    CDBMesh m = SampleMesh("m");
    m.faceVertexWedgeIndexes = {0, 0, 0, 0, 0, 0};
    m.wedgeVertexIndexes = {0};
    m.materialFaceCounts = {7, 8};
    UpdateMesh(m);
    EXPECT_EQ(m.faceVertexWedgeIndexes, (U16{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.faceVertexNormals.size(), 6u);
    EXPECT_EQ(m.materialFaceCounts, (U16{7, 8}));
}

TEST(DBUpdateMesh, EdgePlanesAreReplacedNotAppended)
{
    CDBMesh m = SampleMesh("m");
    m.faceEdgePlanes.assign(6, C3DPlane(V3(1, 0, 0), 5.0f));
    UpdateMesh(m);
    UpdateMesh(m);
    EXPECT_EQ(m.faceEdgePlanes.size(), 6u);
    EXPECT_EQ(m.faceEdgePlanes[0], C3DPlane(V3(0, 1, 0), 0.0f));
}

TEST(DBUpdateMesh, InconsistentMeshesAreRefusedUntouched)
{
    const std::vector<void (*)(CDBMesh&)> spoilers = {
        [](CDBMesh& m) { m.faceVertexIndexes[5] = 9; },
        [](CDBMesh& m) { m.faceNumber = 3; },
        [](CDBMesh& m) { m.faceVertexIndexNumber = 5; },
        [](CDBMesh& m) { m.facePlanes.pop_back(); },
        [](CDBMesh& m) { m.faceMaterialIndexes.pop_back(); },
        [](CDBMesh& m) { m.faceVertexNormals.pop_back(); },
        [](CDBMesh& m) { m.wedgeVertexIndexes = {77}; },
    };
    for (std::size_t i = 0; i < spoilers.size(); ++i) {
        CDBMesh m = SampleMesh("m");
        spoilers[i](m);
        const CDBMesh before = m;
        try {
            UpdateMesh(m);
            ADD_FAILURE() << "case " << i << " accepted";
        } catch (const CException& e) {
            EXPECT_STREQ(e.what(), kInvalidDBMesh);
        }
        EXPECT_EQ(m, before) << i;
    }
}

TEST(DBUpdate, PacksMeshesAndAnimations)
{
    CDBDatabase db = dbtest::SampleDatabase();
    db.version = 5;
    const CDBAnimation walk = db.animations.at("walk");
    db.Update(CDBDatabase::packAnimations);
    EXPECT_EQ(db.version, 11u);
    for (const auto& [key, m] : db.meshes) {
        EXPECT_TRUE(m.facePlanes.empty() && m.faceEdgePlanes.empty() && m.faceMaterialIndexes.empty() &&
                    m.faceVertexNormals.empty())
            << key;
        EXPECT_FALSE(m.faceVertexWedgeIndexes.empty());
    }
    const CDBAnimation& packed = db.animations.at("walk");
    EXPECT_TRUE(packed.rotationKeys.empty() && packed.positionKeys.empty() && packed.scaleKeys.empty());
    ASSERT_EQ(packed.rotationKeys2.size(), 3u);
    EXPECT_EQ(packed.rotationKeys2[1].key, 10);
    EXPECT_EQ(packed.rotationKeys2[1].absoluteRotation, walk.rotationKeys[1].absoluteRotation);
    EXPECT_EQ(packed.positionKeys2.size(), 3u);
    EXPECT_EQ(packed.scaleKeys2.size(), 1u);
    EXPECT_EQ(packed.morphingKeys, walk.morphingKeys);
    // Packing what is already packed keeps its keys.
    EXPECT_EQ(db.animations.at("idle"), dbtest::SampleDatabase().animations.at("idle"));

    CDBDatabase unpacked = dbtest::SampleDatabase();
    unpacked.Update(CDBDatabase::none);
    EXPECT_EQ(unpacked.animations.at("walk").rotationKeys.size(), 3u);
    EXPECT_NE(unpacked.animations.at("walk").positionKeys[0].vOut, V3());
}

TEST(DBTangents, SingleKeysStayAsTheyAre)
{
    CDBAnimation a;
    a.rotationKeys = {CDBRotationKey(0, CQuaternion(V3(0, 1, 0), 1.0f))};
    a.positionKeys = {CDBPositionKey(0, V3(1, 2, 3))};
    a.positionKeys[0].vIn = V3(9, 9, 9);
    const CDBAnimation before = a;
    UpdateSplineAnimationTangents(a);
    EXPECT_EQ(a, before);
}

TEST(DBTangents, PositionsFollowKochanekBartels)
{
    CDBAnimation a;
    a.positionKeys = {CDBPositionKey(0, V3(0, 0, 0)), CDBPositionKey(10, V3(1, 0, 0)),
                      CDBPositionKey(20, V3(3, 0, 0))};
    a.positionKeys[0].vIn = V3(5, 5, 5);
    UpdateSplineAnimationTangents(a);
    // Zero tension, continuity and bias: end tangents twice the chord, the
    // inner one the mean of its neighbours' chords.
    EXPECT_EQ(a.positionKeys[0].vOut, V3(2, 0, 0));
    EXPECT_EQ(a.positionKeys[0].vIn, V3(5, 5, 5));
    EXPECT_EQ(a.positionKeys[2].vIn, V3(4, 0, 0));
    EXPECT_EQ(a.positionKeys[1].vIn, V3(1.5f, 0, 0));
    EXPECT_EQ(a.positionKeys[1].vOut, V3(1.5f, 0, 0));

    // Full tension flattens every tangent.
    for (auto& k : a.positionKeys)
        k.parameters.tension = 1.0f;
    UpdateSplineAnimationTangents(a);
    EXPECT_EQ(a.positionKeys[1].vIn, V3());
    EXPECT_EQ(a.positionKeys[0].vOut, V3());
}

TEST(DBTangents, UniformTurnsKeepTheirControlRotations)
{
    CDBAnimation a;
    for (int i = 0; i < 4; ++i)
        a.rotationKeys.push_back(CDBRotationKey(10 * i, CQuaternion(V3(0, 0, 1), 0.4f * i)));
    UpdateSplineAnimationTangents(a);
    for (int i = 0; i < 4; ++i) {
        const CDBRotationKey& k = a.rotationKeys[i];
        if (i > 0 && i < 3)
            for (int c = 0; c < 4; ++c) {
                EXPECT_NEAR(k.qIn[c], k.absoluteRotation[c], 1e-5f) << i;
                EXPECT_NEAR(k.qOut[c], k.absoluteRotation[c], 1e-5f) << i;
            }
    }
    // At the first key the outgoing control is the key itself.
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(a.rotationKeys[0].qOut[c], a.rotationKeys[0].absoluteRotation[c], 1e-6f);
}
