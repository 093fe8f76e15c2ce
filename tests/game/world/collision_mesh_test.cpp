/*
 * Checks how collision meshes and waypoints are stored and reached through the engine's
 * containers. A floor record is built into a mesh and a box tree inside a database, instance
 * records are turned into elements that point at that stored mesh, and a segment is then tested
 * first against the tree's boxes and next against the faces. The waypoint test keeps node data in
 * a graph under the node's name.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/aabb_tree.h"
#include "engine/core/db_records.h"
#include "engine/core/element_set.h"
#include "engine/core/geometry_intersection.h"
#include "engine/core/graph.h"
#include "engine/core/hierarchy.h"
#include "engine/core/tdatabase.h"
#include "game/world/collision_mesh.h"
#include "game/world/node_info.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

CDBMesh Floor()
{
    CDBMesh r;
    r.name = "floor";
    r.vertices = {V3(0, 0, 0), V3(10, 0, 0), V3(10, 10, 0), V3(0, 10, 0)};
    r.vertexNumber = 4;
    // Two triangles share the diagonal from corner 0 to corner 2: face 0 lies where x exceeds y,
    // face 1 where y exceeds x.
    r.faceVertexIndexes = {0, 1, 2, 0, 2, 3};
    r.faceVertexIndexNumber = 6;
    r.faceNumber = 2;
    return r;
}

} // namespace

TEST(CollisionMesh, BuiltInPlaceAndPlacedByElements)
{
    CDBDatabase db;
    db.meshes["floor"] = Floor();
    CDBInstance instance;
    instance.name = "sol";
    instance.mesh = "floor";
    instance.translation = V3(5, 0, 0);
    db.instances["sol"] = instance;

    CTDatabase<std::string, CCollisionMesh> meshes;
    CCollisionMesh& mesh = meshes.Insert("floor", CCollisionMesh()).first->second;
    BuildMesh(db.meshes["floor"], mesh.mesh, CMesh::collision);
    BuildAABBTree(db.meshes["floor"], mesh.tree, 1);

    CTElementSet<CTElement<CCollisionMesh>> set;
    BuildElementSet(db, "", meshes, set, [](const CDBInstance&) { return true; });
    ASSERT_EQ(set.Size(), 1u);
    // The element refers to the stored mesh and does not copy it, so the database must outlive the
    // set.
    ASSERT_EQ(set.Front().Pointer(), &mesh);

    CAABBTreeTraverser traverser;
    // Both triangles' boxes are the whole square; the face test picks one.
    traverser.Traverse(set.Front().Pointer()->tree, V3(3, 8, 1), V3(3, 8, -1));
    ASSERT_EQ(traverser.Size(), 2u);
    int hits = 0;
    for (auto it = traverser.Begin(); it != traverser.End(); ++it)
        if (IntersectionSegmentFace(V3(3, 8, 1), V3(3, 8, -1), mesh.mesh, *it, 3).second != 0) {
            ++hits;
            EXPECT_EQ(*it, 1);
        }
    EXPECT_EQ(hits, 1);
    // A copy is a whole collision mesh of its own.
    const CCollisionMesh copy = mesh;
    // Emptying the original's tree shows that the copy shares no nodes with it.
    mesh.tree.Clear();
    traverser.Traverse(copy.tree, V3(3, 8, 1), V3(3, 8, -1));
    EXPECT_EQ(traverser.Size(), 2u);
    EXPECT_EQ(copy.mesh.FaceNumber(), 2u);
}

TEST(CollisionMesh, WaypointsLiveInTheGraph)
{
    CTGraph<std::string, float, NodeInfo> waypoints;
    NodeInfo node;
    node.name = "pp_porte";
    node.translation = V3(1, 2, 3);
    node.radius = 0.5f;
    waypoints.Insert(node.name, node);
    // Adds an edge under the key 4.5 to the node named by the string.
    waypoints["pp_porte"].Insert(4.5f, "pp_puits");
    waypoints["pp_porte"]->g = 2.0f;
    EXPECT_EQ(waypoints.Find("pp_porte")->second->translation, V3(1, 2, 3));
    EXPECT_EQ(waypoints["pp_porte"].Data().g, 2.0f);
    EXPECT_EQ(waypoints["pp_porte"].EqualRange(4.5f).first->second, "pp_puits");
}
