// Runtime objects from an arbitrary scene database: whatever a file that
// loads holds, meshes, box trees, materials, element sets and animations
// are either built and usable or refused with the engine's exception.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/aabb_tree.h"
#include "engine/core/db_file.h"
#include "engine/core/exception.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/geometry_intersection.h"
#include "engine/core/geometry_sphere_contact.h"
#include "engine/core/hierarchy.h"
#include "engine/core/mesh_database.h"
#include "engine/core/polytope.h"

namespace {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

// Loads a scene database from the bytes, builds the runtime objects from it and uses what comes
// out. Meshes and box trees are first built record by record; then textures, materials, meshes,
// element sets and animations follow, later steps taking the results of earlier ones. A CException
// is accepted as a refusal where the build stands inside a try; elsewhere it ends the run, as a
// failed requirement does. Results go to a volatile so that the compiler cannot drop the reads
// behind them.
volatile float gSink;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Texture {
    std::string name;
};
using Material = CTMaterial<Texture*>;
using DisplayMesh = CTMesh<const Material*, Material>;

// Reads every array a kernel or a collision query reads.
void Walk(const CMesh& mesh)
{
    Require(mesh.VertexArraySize() >= mesh.VertexNumber());
    Require(mesh.VertexSOSBlockNumber() >= 1);
    Require(mesh.FacePlaneSOSBlockNumber() >= 1);
    float sum = 0.0f;
    // The collision calls below take the face as an unsigned short, so the walk stops after face
    // 65534.
    for (unsigned f = 0; f < mesh.FaceNumber() && f < 0xFFFF; ++f) {
        for (unsigned c = 0; c < 3; ++c)
            sum += mesh.Vertex(f, c)[0];
        sum += mesh.FacePlane(f).iD + static_cast<float>(mesh.FaceTag(f));
        // Edge planes and material indices are read only on meshes with the collision flag, and
        // wedges only on meshes with theirs.
        if ((mesh.Flag() & CMesh::collision) != 0) {
            sum += mesh.FaceEdgePlane(f, 2).iD + mesh.FaceMaterialIndex(f);
            const auto f16 = static_cast<unsigned short>(f);
            sum += IntersectionSegmentFace(V3(0, 0, 1), V3(0, 0, -1), mesh, f16, 3).first[0];
            sum += IntersectionSphereFace(V3(), 1.0f, mesh, f16, 15, 0.001f).first[0];
            sum += CollisionSphereFace(V3(0, 0, 2), V3(0, 0, -2), 0.5f, mesh, f16, 0).first.first[0];
        }
        if ((mesh.Flag() & CMesh::wedges) != 0)
            for (unsigned c = 0; c < 3; ++c)
                sum += mesh.WedgeNormal(mesh.FaceVertexWedgeIndex(f, c)).n[0] +
                       mesh.WedgeVertexIndex(mesh.FaceVertexWedgeIndex(f, c));
    }
    gSink = sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CDBDatabase db;
    try {
        Load(data, size, db);
    } catch (const CException&) {
        return 0;
    }

    for (const auto& [name, record] : db.meshes) {
        for (unsigned flags : {1u, 2u, 3u, 18u}) {
            CMesh mesh;
            try {
                BuildMesh(record, mesh, flags);
            } catch (const CException&) {
                // A refusal under one set of flags does not keep the others from being tried.
                continue;
            }
            Walk(mesh);
        }
        CAABBTree tree;
        try {
            BuildAABBTree(record, tree, 1);
            CAABBTreeTraverser traverser;
            // Whatever the query box meets, each index handed back must be a face of the record.
            traverser.Traverse(tree, V3(-1, -1, -1), V3(1, 1, 1), 0.5f);
            for (auto it = traverser.Begin(); it != traverser.End(); ++it)
                Require(*it < record.faceNumber);
        } catch (const CException&) {
        }
        // At most 200 points, which bounds the cost of the polytope and the box. The cloud may be
        // empty, and the calls below stand outside the try, so they have to take that without
        // throwing.
        std::vector<V3> cloud(record.vertices.begin(),
                              record.vertices.begin() + std::min<std::size_t>(record.vertices.size(), 200));
        const CPolytope volume(cloud);
        const COBBox box = BestOrientedBoundingBox(cloud);
        gSink = VectorInPolytope(box.iCenter, volume) ? 1.0f : 0.0f;
    }

    // Materials hold pointers to textures and display meshes pointers to materials, so the
    // databases are declared in that order and destroyed in reverse.
    CTDatabase<std::string, Texture> textures;
    BuildTextureDatabase(db, textures, [](const CDBMaterial& m, Texture& t) { t.name = m.texture; });
    CTDatabase<std::string, Material> materials;
    BuildMaterialDatabase(db, textures, materials);
    CTDatabase<std::string, DisplayMesh> displayMeshes;
    CMeshDatabase boneMeshes;
    try {
        BuildMeshDatabase(db, materials, displayMeshes, CMesh::display | CMesh::soft);
        BuildMeshDatabase(db, boneMeshes, CMesh::collision);
    } catch (const CException&) {
        return 0;
    }
    // This one test splits the instances: skeleton ones get the collision meshes, the rest the
    // display meshes. The animation set is built with it too, which is why its size must equal the
    // skeleton's.
    auto bone = [](const CDBInstance& i) { return i.flag == CDBInstance::skeleton; };
    CTElementSet<CTElement<CMesh>> skeleton;
    BuildElementSet(db, "", boneMeshes, skeleton, bone);
    CTElementSet<CTElement<DisplayMesh>> display;
    BuildElementSet(db, "", displayMeshes, display, [&](const CDBInstance& i) { return !bone(i); });
    BindElementSetToSkeleton(display, skeleton);
    for (auto e = display.Begin(); e != display.End(); ++e)
        if (e->Pointer() != nullptr) {
            Walk(*e->Pointer());
            OrientedBoundingBox(display.Frame(), skeleton, *e->Pointer());
        }
    OrientedBoundingBox(display.Frame(), display);

    CAnimationDatabase animations;
    BuildAnimationDatabase(db, animations);
    CAnimationPointerSet set;
    BuildAnimationSet(db, "", animations, set, bone);
    Require(set.Size() == skeleton.Size());
    for (float t : {-1.0f, 0.0f, 7.5f, 1e6f})
        PlayAnimationSet(set, t, skeleton, 8 | 16);
    MergeAnimationSet(set, 3.0f, 0.5f, skeleton, 8 | 16);
    for (const auto& [name, animation] : animations.iDatabase)
        AnimationInformation(animation, 5.0f);
    // The copy and the skeleton are both destroyed on return, so each must be able to go without
    // the other.
    const CTElementSet<CTElement<CMesh>> copy = skeleton;
    Require(copy.Size() == skeleton.Size());
    return 0;
}
