/*
 * Checks how flat instance records, linked by parent names, become an ordered element set with
 * nested frames, and how animations and skinned meshes attach to it. The mesh or animation
 * database is built first, because the sets hold pointers into it. An animation set is matched to
 * an element set by index, so both must be built from the same records, root name and filter.
 * Playing or merging then writes into the elements' frames, and later checks in the same test
 * build on that state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/hierarchy.h"
#include "engine/core/mesh_database.h"
#include "tests/engine/core/runtime_fixtures.h"

using namespace Vezaziz;
using runtime_test::V3;

namespace {

using Skeleton = CTElementSet<CTElement<CMesh>>;

// The mesh name is derived from the instance name, so "b" asks for "b_mesh" whether or not such a
// record exists.
CDBInstance Instance(const std::string& name, const std::string& parent, const V3& translation,
                     std::uint32_t flag = CDBInstance::skeleton)
{
    CDBInstance i;
    i.name = name;
    i.parent = parent;
    i.mesh = name + "_mesh";
    i.translation = translation;
    i.flag = flag;
    return i;
}

// a (root), b and c under a, d under b.
CDBDatabase Tree()
{
    CDBDatabase db;
    // The records are listed with children before parents, so a correct result cannot come from
    // the order of this list.
    for (const CDBInstance& i : {Instance("c", "a", V3(0, 0, 3)), Instance("a", "", V3(1, 0, 0)),
                                 Instance("d", "b", V3(0, 0, 4)), Instance("b", "a", V3(0, 2, 0))})
        db.instances[i.name] = i;
    db.meshes["a_mesh"] = runtime_test::MeshRecord({V3(0, 0, 0)}, {});
    return db;
}

std::vector<std::string> Names(const Skeleton& set)
{
    std::vector<std::string> names;
    for (auto e = set.Begin(); e != set.End(); ++e)
        names.push_back(e->Name());
    return names;
}

// Returns a reference into the set, so the set must outlive it. A missing name throws, which fails
// the test instead of giving a null to dereference.
const CTElement<CMesh>& Named(const Skeleton& set, const std::string& name)
{
    for (auto e = set.Begin(); e != set.End(); ++e)
        if (e->Name() == name)
            return *e;
    throw std::runtime_error("no element " + name);
}

bool All(const CDBInstance&) { return true; }

// The keys run from time 0 to time 10, so time 5 is half way: a slide to (10, 0, 0) then stands at
// (5, 0, 0). The rotation keys let a test tell the channels apart.
CDBAnimation Slide(const V3& to)
{
    CDBAnimation a;
    a.positionKeys2 = {{0, V3()}, {10, to}};
    a.rotationKeys2 = {{0, CQuaternion()}, {10, CQuaternion(V3(0, 0, 1), 1.0f)}};
    return a;
}

} // namespace

TEST(Hierarchy, ElementSetMirrorsTheInstances)
{
    const CDBDatabase db = Tree();
    CMeshDatabase meshes;
    BuildMeshDatabase(db, meshes, CMesh::collision);
    Skeleton set;
    BuildElementSet(db, "", meshes, set, All);
    // Depth first: d follows its parent b before the walk returns to b's sibling c.
    EXPECT_EQ(Names(set), (std::vector<std::string>{"a", "b", "d", "c"}));
    EXPECT_EQ(&Named(set, "a").Frame().Parent(), &set.Frame());
    EXPECT_EQ(&Named(set, "d").Frame().Parent(), &Named(set, "b").Frame());
    EXPECT_EQ(&Named(set, "c").Frame().Parent(), &Named(set, "a").Frame());
    EXPECT_EQ(Named(set, "a").Pointer(), &meshes["a_mesh"]);
    // Only "a_mesh" has a record, so b's lookup fails and leaves a null pointer while the element
    // itself is still made.
    EXPECT_EQ(Named(set, "b").Pointer(), nullptr);
    EXPECT_EQ(Named(set, "b").Flag(), unsigned(CDBInstance::skeleton));
    const V3 d = Named(set, "d").Frame().Translation(C3DFrame::World());
    // Translations add up along the chain: a (1, 0, 0), b (0, 2, 0) and d (0, 0, 4) give (1, 2,
    // 4).
    EXPECT_EQ(d, V3(1, 2, 4));

    // Rejecting b still visits d, which then hangs under the set's frame.
    Skeleton without;
    BuildElementSet(db, "", meshes, without, [](const CDBInstance& i) { return i.name != "b"; });
    EXPECT_EQ(Names(without), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(&Named(without, "d").Frame().Parent(), &without.Frame());
}

TEST(Hierarchy, CyclesAndSelfParentsEndTheWalk)
{
    CDBDatabase db;
    for (const CDBInstance& i : {Instance("x", "y", V3()), Instance("y", "x", V3()), Instance("self", "self", V3()),
                                 Instance("root", "", V3())})
        db.instances[i.name] = i;
    CMeshDatabase meshes;
    Skeleton cycle;
    BuildElementSet(db, "x", meshes, cycle, All);
    // The root name selects children, not the instance itself: y is the child of x, and x is the
    // child of y. The next step would reach y again, and the walk stops there.
    EXPECT_EQ(Names(cycle), (std::vector<std::string>{"y", "x"}));
    Skeleton self;
    BuildElementSet(db, "self", meshes, self, All);
    EXPECT_EQ(Names(self), (std::vector<std::string>{"self"}));
    Skeleton top;
    BuildElementSet(db, "", meshes, top, All);
    // Only root has an empty parent; the looped instances cannot be reached from the top.
    EXPECT_EQ(Names(top), (std::vector<std::string>{"root"}));
}

TEST(Hierarchy, AnimationSetsRunInStepWithTheirElements)
{
    CDBDatabase db = Tree();
    db.animations["a"] = Slide(V3(10, 0, 0));
    db.animations["d"] = Slide(V3(0, 0, 20));
    CAnimationDatabase animations;
    BuildAnimationDatabase(db, animations);
    EXPECT_EQ(animations.Size(), 2);
    CMeshDatabase meshes;
    Skeleton set;
    BuildElementSet(db, "", meshes, set, All);
    CAnimationPointerSet anims;
    BuildAnimationSet(db, "", animations, anims, All);
    ASSERT_EQ(anims.Size(), set.Size());
    EXPECT_EQ(anims[0], &animations["a"]);
    // The element b has no animation but still takes a slot. Without this null, d's animation
    // would move to index 1 and drive b.
    EXPECT_EQ(anims[1], nullptr);
    EXPECT_EQ(anims[2], &animations["d"]);

    auto local = [&set](const std::string& name) {
        const C3DFrame& f = Named(set, name).Frame();
        return f.Translation(f.Parent());
    };
    // Flags 8: only the top-level element a, all three channels.
    PlayAnimationSet(anims, 5.0f, set, 8);
    EXPECT_EQ(local("a"), V3(5, 0, 0));
    EXPECT_EQ(local("d"), V3(0, 0, 4));
    // Flags 16 | 1: only the inner ones, rotation only.
    PlayAnimationSet(anims, 5.0f, set, 16 | 1);
    EXPECT_EQ(local("d"), V3(0, 0, 4));
    EXPECT_NE(Named(set, "d").Frame().Rotation(Named(set, "b").Frame()), CQuaternion());
    // The value 16 has no channel bits, and the translation now moves, so no channel bits means
    // all channels. The element a keeps its 5 from the earlier call.
    PlayAnimationSet(anims, 10.0f, set, 16);
    EXPECT_EQ(local("d"), V3(0, 0, 20));
    EXPECT_EQ(local("a"), V3(5, 0, 0));
    // At time 10 the slide gives 10; blended half and half with the current 5 that makes 7.5.
    MergeAnimationSet(anims, 10.0f, 0.5f, set, 8);
    EXPECT_EQ(local("a"), V3(7.5f, 0, 0));

    // A shorter set animates only the first elements.
    CAnimationPointerSet first;
    first.PushBack(&animations["d"]);
    PlayAnimationSet(first, 0.0f, set, 8 | 16);
    // The animation made for d sits at index 0, so it drives a, and its first key puts a at the
    // origin.
    EXPECT_EQ(local("a"), V3(0, 0, 0));
    EXPECT_EQ(local("d"), V3(0, 0, 20));
}

TEST(Hierarchy, DisplayMeshesBindToTheSkeleton)
{
    CDBDatabase db;
    db.instances["hip"] = Instance("hip", "", V3(0, 0, 10));
    db.instances["body"] = Instance("body", "", V3(), CDBInstance::none);
    db.instances["body"].mesh = "body_mesh";
    CDBMesh mesh = runtime_test::MeshRecord({V3(0, 0, 11), V3(1, 0, 10), V3(0, 1, 12)}, {0, 1, 2});
    mesh.frames = {"hip"};
    // All three vertices refer to entry 0 of the frame names, the hip.
    mesh.vertexFrameIndexes = {0, 0, 0};
    db.meshes["body_mesh"] = mesh;

    using Material = CTMaterial<void*>;
    using DisplayMesh = CTMesh<const Material*, Material>;
    CTDatabase<std::string, Material> materials;
    CTDatabase<std::string, DisplayMesh> displayMeshes;
    BuildMeshDatabase(db, materials, displayMeshes, CMesh::display | CMesh::soft);
    CMeshDatabase boneMeshes;
    auto isBone = [](const CDBInstance& i) { return i.flag == CDBInstance::skeleton; };
    Skeleton skeleton;
    BuildElementSet(db, "", boneMeshes, skeleton, isBone);
    CTElementSet<CTElement<DisplayMesh>> display;
    BuildElementSet(db, "", displayMeshes, display, [&](const CDBInstance& i) { return !isBone(i); });
    ASSERT_EQ(display.Size(), 1u);
    BindElementSetToSkeleton(display, skeleton);
    const DisplayMesh& bound = displayMeshes["body_mesh"];
    EXPECT_EQ(bound.SkeletonFrameNumber(), 0u);
    EXPECT_EQ(bound.FrameVertexCount(0), 3);
    // The vertex was (0, 0, 11) and the hip stands at (0, 0, 10), which leaves (0, 0, 1).
    EXPECT_EQ(bound.Vertex(0), V3(0, 0, 1));  // now in the hip's frame
}
