#include <gtest/gtest.h>

#include "game/world/collision.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;
using worldtest::Instance;
using worldtest::Quad;

namespace {

using V3 = CT3DVector<float>;

// A wall across x = 0 (y and z from -10 to 10) and a floor at y = 5 (y
// points down).
CDBDatabase Decor()
{
    CDBDatabase db;
    db.meshes["COL_ABC"] = Quad("COL_ABC", V3(0, -10, -10), V3(0, 10, -10), V3(0, 10, 10), V3(0, -10, 10));
    db.meshes["COL_ABC"].box = COBBox(V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 1, 10, 10);
    db.meshes["col_floor"] = Quad("col_floor", V3(-50, 0, -50), V3(50, 0, -50), V3(50, 0, 50), V3(-50, 0, 50));
    db.meshes["other"] = Quad("other", V3(0, 0, 0), V3(1, 0, 0), V3(1, 0, 1), V3(0, 0, 1));
    db.instances["Col_wall"] = Instance("Col_wall", "COL_ABC", V3(10, 0, 0));
    db.instances["col_floor"] = Instance("col_floor", "col_floor", V3(0, 5, 0));
    db.instances["COL_upper"] = Instance("COL_upper", "COL_ABC", V3(-10, 0, 0));
    return db;
}

class Collision : public ::testing::Test {
protected:
    void TearDown() override
    {
        ClearMeshCollision();
        ClearMeshLight();
        ColAABBox = CAABBox();
    }
};

C3DFrame At(const V3& p)
{
    C3DFrame f;
    f.Translation(C3DFrame::World(), p);
    return f;
}

} // namespace

TEST_F(Collision, BuildsMeshesAndPlacesOnlyColInstances)
{
    ConstruitMeshCollision("ABC", Decor());
    ASSERT_EQ(theCollDecorDatabase.size(), 1u);
    const CCollDecor& decor = theCollDecorDatabase["ABC"];
    // Records starting COL_ and col_ are built; "other" is not.
    EXPECT_EQ(decor.meshCollision.Size(), 2);
    EXPECT_EQ(decor.meshCollision.Find("other"), decor.meshCollision.End());
    // COL_upper is not placed: instance names start with Col or col.
    ASSERT_EQ(decor.elementSetMeshCollision.Size(), 2u);
    EXPECT_EQ(decor.elementSetMeshCollision.Front().Name(), "Col_wall");
    // The decor's box comes from the record named after it.
    EXPECT_EQ(ColAABBox.iMin, V3(-1, -10, -10));
    EXPECT_EQ(ColAABBox.iMax, V3(1, 10, 10));

    // Built again, the decor keeps its entries and one set of elements.
    const CCollisionMesh* wall = &decor.meshCollision.Find("COL_ABC")->second;
    ConstruitMeshCollision("ABC", Decor());
    EXPECT_EQ(&theCollDecorDatabase["ABC"].meshCollision.Find("COL_ABC")->second, wall);
    EXPECT_EQ(theCollDecorDatabase["ABC"].elementSetMeshCollision.Size(), 2u);
    ConstruitMeshCollision("DEF", Decor());
    EXPECT_EQ(theCollDecorDatabase.size(), 2u);
    ClearMeshCollision();
    EXPECT_TRUE(theCollDecorDatabase.empty());
}

// A query about a decor whose meshes are not built yet (a script asking
// what is visible) finds nothing in the way, and leaves the decor to be
// built whole afterwards.
TEST_F(Collision, AQueryBeforeTheBuildLeavesTheDecorToBeBuilt)
{
    EXPECT_EQ(DecorCollisions("ABC").Size(), 0u);
    EXPECT_TRUE(theCollDecorDatabase.empty());
    ConstruitMeshCollision("ABC", Decor());
    EXPECT_EQ(DecorCollisions("ABC").Size(), 2u);
}

TEST_F(Collision, SegmentQueries)
{
    ConstruitMeshCollision("ABC", Decor());
    const CCollisionElementSet& set = theCollDecorDatabase["ABC"].elementSetMeshCollision;
    C3DFrame a = At(V3(0, 0, 0));
    C3DFrame b = At(V3(20, 0, 0));
    C3DFrame c = At(V3(5, 0, 3));
    EXPECT_FALSE(CheckVisibility(a, b, set));
    EXPECT_TRUE(CheckVisibility(a, c, set));
    EXPECT_FALSE(CheckVisibility(b, a, set));  // either side of a face counts

    const auto hit = GetIntersectionVectorMesh(a, b, set);
    EXPECT_EQ(hit.second, 1);
    EXPECT_NEAR(hit.first.iC[0], 10.0f, 1e-4f);
    // Through the wall and down to the floor: the nearest hit wins.
    C3DFrame low = At(V3(30, 15, 0));
    const auto nearest = GetIntersectionVectorMesh(a, low, set);
    EXPECT_EQ(nearest.second, 1);
    EXPECT_NEAR(nearest.first.iC[0], 10.0f, 1e-3f);
    const auto none = GetIntersectionVectorMesh(a, c, set);
    EXPECT_EQ(none, std::pair(V3(), 0));

    // Ground under an entity, in the floor's space (5 units down).
    C3DFrame standing = At(V3(3, -2, 4));
    const auto ground = HauteurEntite(standing, set);
    EXPECT_EQ(ground.second, 1u);
    EXPECT_NEAR(ground.first.iC[1], 0.0f, 1e-4f);
    EXPECT_NEAR(ground.first.iC[0], 3.0f, 1e-4f);
    C3DFrame below = At(V3(3, 20, 4));
    EXPECT_EQ(HauteurEntite(below, set).second, 0u);

    const CCollisionElementSet empty;
    EXPECT_TRUE(CheckVisibility(a, b, empty));
    CCollisionElementSet withoutMeshes;
    withoutMeshes.PushBack(CCollisionElement(nullptr, withoutMeshes.Frame(), "x", C3DRotation(), V3(), C3DScale(), 0));
    EXPECT_TRUE(CheckVisibility(a, b, withoutMeshes));
}

TEST_F(Collision, LightMeshes)
{
    CDBDatabase db;
    db.meshes["lum_sun"] = Quad("lum_sun", V3(0, 0, 0), V3(1, 0, 0), V3(1, 0, 1), V3(0, 0, 1));
    db.instances["Lum_a"] = Instance("Lum_a", "lum_sun", V3(1, 2, 3));
    db.instances["Lum_b"] = Instance("Lum_b", "lum_sun", V3(0, 1, 0), "Lum_a");
    db.instances["LUM_c"] = Instance("LUM_c", "lum_sun", V3());
    db.instances["Box"] = Instance("Box", "", V3());
    db.instances["lum_d"] = Instance("lum_d", "missing", V3(), "Box");
    ConstruitMeshLight(db);
    EXPECT_EQ(meshLight, 1);
    ASSERT_EQ(LightElementsSet.Size(), 3u);
    EXPECT_EQ(LightElementsSet[0].Name(), "lum_d");  // under Box, which is no light
    EXPECT_EQ(LightElementsSet[1].Name(), "Lum_a");
    EXPECT_EQ(LightElementsSet[2].Name(), "Lum_b");
    EXPECT_EQ(LightElementsSet[0].Pointer(), nullptr);
    // The child is placed under its parent.
    const V3 child = LightElementsSet[2].Frame().Translation(C3DFrame::World());
    EXPECT_EQ(child, V3(1, 3, 3));
    ClearMeshLight();
    EXPECT_TRUE(LightElementsSet.IsEmpty());
    EXPECT_TRUE(LightMeshes.IsEmpty());
}

TEST_F(Collision, ObjectMeshesTakeEveryRecordAndBadRecordsAreSkipped)
{
    CDBDatabase db = Decor();
    CDBMesh broken = db.meshes["other"];
    broken.faceVertexIndexes[2] = 40;  // a vertex that does not exist
    db.meshes["broken"] = broken;
    CCollisionMeshDatabase meshes;
    worldtest::ConsoleCapture console;
    BuildCollisionObjetMeshDatabase(db, meshes);
    EXPECT_EQ(meshes.Size(), 3);
    EXPECT_EQ(meshes.Find("broken"), meshes.End());
    EXPECT_TRUE(console.Has("broken"));
    EXPECT_GT(meshes.Find("other")->second.mesh.FaceNumber(), 0u);
}

TEST(CollisionTransform, CornersAcrossFrames)
{
    C3DFrame from = At(V3(10, 0, 0));
    C3DFrame to = At(V3(0, 0, 5));
    const CAABBox box = Transform(from, to, CAABBox(V3(-1, -1, -1), V3(1, 1, 1)));
    EXPECT_EQ(box.iMin, V3(9, -1, -6));
    EXPECT_EQ(box.iMax, V3(11, 1, -4));
}
