/*
 * Builds collision and light meshes from a decor's records, places them as elements, and answers
 * segment queries against the placed sets. BuildEntry turns a record into a mesh with its box
 * tree, and the elements then point at those entries, so the entries must outlive them.
 * CheckVisibility, GetIntersectionVectorMesh and HauteurEntite share one walk, ForEachCrossing,
 * and differ in the segment they supply and in whether they stop at the first hit. The walk uses
 * the global visibilityTreeTraverser, so one query must not start inside another.
 */
#include "game/world/collision.h"

#include <cfloat>
#include <cstring>

#include "engine/core/console.h"
#include "engine/core/exception.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/geometry_intersection.h"
#include "engine/core/hierarchy.h"
#include "engine/render/debug3d.h"
#include "game/common/ascii_case.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

std::map<std::string, CCollDecor> theCollDecorDatabase;
CAABBox ColAABBox;
CCollisionMeshDatabase LightMeshes;
CCollisionElementSet LightElementsSet;
std::uint8_t meshLight = 0;
CAABBTreeTraverser treeTraverser;
CAABBTreeTraverser visibilityTreeTraverser;
std::vector<SLSTCollisionFacesEdges> listeCollisionFacesEdges;

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

bool CollisionRecord(const std::string& name)
{
    // Three spellings are accepted; any other mix of cases, such as "cOL_", is not a collision
    // record.
    return StartsWith(name, "COL_") || StartsWith(name, "Col_") || StartsWith(name, "col_");
}

bool LightRecord(const std::string& name)
{
    return StartsWith(name, "LUM") || StartsWith(name, "Lum") || StartsWith(name, "lum");
}

CAABBox BoxOf(const COBBox& box)
{
    // Collects the eight corners of the oriented box, the centre plus or minus each scaled axis,
    // and bounds them along the main axes.
    std::vector<V3> corners;
    for (const float a : {-1.0f, 1.0f})
        for (const float b : {-1.0f, 1.0f})
            for (const float c : {-1.0f, 1.0f})
                corners.push_back(box.iCenter + box.iAxis[0] * (a * box.iScale[0]) +
                                  box.iAxis[1] * (b * box.iScale[1]) + box.iAxis[2] * (c * box.iScale[2]));
    return AxisAlignedBoundingBox(corners);
}

// A new entry gets its mesh and tree; a record the engine refuses leaves no
// entry behind.
void BuildEntry(CCollisionMeshDatabase& meshes, const std::string& name, const CDBMesh& record, unsigned flags)
{
    // An empty entry goes in first and is built in place. A name already present keeps its
    // existing mesh, and the new record is ignored.
    const auto inserted = meshes.Insert(name, CCollisionMesh());
    if (!inserted.second)
        return;
    try {
        BuildMesh(record, inserted.first->second.mesh, flags);
        BuildAABBTree(record, inserted.first->second.tree, 1);
    } catch (const CException& e) {
        console << "Mesh de collision " << name << " refus\xe9: " << e.what() << std::endl;
        // Removing the half-built entry makes a later Find fail for this name, which
        // BuildLightMeshDatabase relies on.
        meshes.Erase(inserted.first);
    }
}

V3 Local(const C3DFrame& element, const V3& world) { return Convert(element, C3DFrame::World(), world); }

V3 Position(const C3DFrame& frame) { return frame.Translation(C3DFrame::World()); }

// Calls hit(element, face, point) for every face the local segment crosses
// until it returns true; the segment ends come from ends(element).
template <class Ends, class Hit>
void ForEachCrossing(const CCollisionElementSet& set, Ends&& ends, Hit&& hit)
{
    for (auto e = set.Begin(); e != set.End(); ++e) {
        const CCollisionMesh* m = e->Pointer();
        // An element may have been placed without a mesh, and a mesh may have no tree; neither can
        // be hit.
        if (m == nullptr || m->tree.node == nullptr)
            continue;
        // The segment is brought into each element's space, so the mesh and its tree are used as
        // stored, whatever the element's placement.
        const auto [a, b] = ends(*e);
        // The tree yields only candidate faces; the exact segment test below decides. The results
        // stay in the shared traverser while they are read, so hit must not traverse with it.
        visibilityTreeTraverser.Traverse(m->tree, a, b);
        for (auto f = visibilityTreeTraverser.Begin(); f != visibilityTreeTraverser.End(); ++f) {
            const auto contact = IntersectionSegmentFace(a, b, m->mesh, *f, 3);
            // A true from hit ends the whole walk, not just the faces of this element.
            if (contact.second != 0 && hit(*e, a, contact.first))
                return;
        }
    }
}

} // namespace

bool Predica_meshcollision(const CDBInstance& instance)
{
    return StartsWith(instance.name, "Col") || StartsWith(instance.name, "col");
}

bool Predica_meshLight(const CDBInstance& instance)
{
    return StartsWith(instance.name, "Lum") || StartsWith(instance.name, "lum");
}

void BuildCollisionMeshDatabase(const CDBDatabase& db, CCollisionMeshDatabase& meshes, const char* prefixeDecor)
{
    for (const auto& [name, record] : db.meshes) {
        if (!CollisionRecord(name))
            continue;
        // The three characters after "COL_" are compared in capitals, so prefixeDecor must be in
        // capitals too: "col_abc1" matches "ABC". When several records match, the last one visited
        // sets ColAABBox.
        if (name.size() >= 4 && AsciiUpper(name.substr(4, 3)) == prefixeDecor)
            ColAABBox = BoxOf(record.box);
        BuildEntry(meshes, name, record, CMesh::collision);
    }
}

void BuildLightMeshDatabase(const CDBDatabase& db, CCollisionMeshDatabase& meshes)
{
    for (const auto& [name, record] : db.meshes)
        if (LightRecord(name)) {
            BuildEntry(meshes, name, record, CMesh::collision);
            // Looked up again because BuildEntry erases a refused record; the flag rises only if a
            // usable light mesh is there.
            if (meshes.Find(name) != meshes.End())
                meshLight = 1;
        }
}

void BuildCollisionObjetMeshDatabase(const CDBDatabase& db, CCollisionMeshDatabase& meshes)
{
    // No name filter here: every record of an object becomes a collision mesh, built with the
    // display flag as well.
    for (const auto& [name, record] : db.meshes)
        BuildEntry(meshes, name, record, CMesh::collision | CMesh::display);
}

void ConstruitMeshCollision(const char* prefixeDecor, const CDBDatabase& db)
{
    const auto [entry, isNew] = theCollDecorDatabase.try_emplace(prefixeDecor);
    // Runs for a known decor too, but only adds records whose names are not there yet.
    BuildCollisionMeshDatabase(db, entry->second.meshCollision, prefixeDecor);
    // A decor met twice (two doors to one neighbour) keeps one set of
    // placed meshes, so that no face is met twice by a collision.
    if (isNew)
        BuildElementSet(db, "", entry->second.meshCollision, entry->second.elementSetMeshCollision,
                        Predica_meshcollision);
}

const CCollisionElementSet& DecorCollisions(const std::string& decor)
{
    // One shared empty set, so the returned reference stays valid for an unknown decor. A
    // reference to a built decor ends with ClearMeshCollision.
    static const CCollisionElementSet none;
    const auto found = theCollDecorDatabase.find(decor);
    return found != theCollDecorDatabase.end() ? found->second.elementSetMeshCollision : none;
}

void ClearMeshCollision()
{
    for (auto& [code, decor] : theCollDecorDatabase) {
        // The elements go before the meshes they point to.
        decor.elementSetMeshCollision.Clear();
        decor.elementSetMeshCollision.Frame() = C3DFrame::World();
        decor.meshCollision.Clear();
    }
    theCollDecorDatabase.clear();
}

void ConstruitMeshLight(const CDBDatabase& db)
{
    // Only the flag is reset: LightMeshes and LightElementsSet keep what they hold, so
    // ClearMeshLight has to come first when the previous lights should go.
    meshLight = 0;
    BuildLightMeshDatabase(db, LightMeshes);
    for (const auto& [name, instance] : db.instances) {
        // Only instances without a parent are handled directly; the others are left to the
        // BuildElementSet call for their root.
        if (!instance.parent.empty())
            continue;
        if (Predica_meshLight(instance)) {
            // An instance whose mesh is unknown or was refused is still placed, with a null
            // pointer that the queries and the drawing skip.
            const auto mesh = LightMeshes.Find(instance.mesh);
            LightElementsSet.PushBack(CCollisionElement(mesh == LightMeshes.End() ? nullptr : &mesh->second,
                                                        LightElementsSet.Frame(), instance.name,
                                                        C3DRotation(instance.rotation), instance.translation,
                                                        instance.scale, instance.flag));
        }
        // Called for every root, light or not, so that a light under an ordinary root is not
        // missed.
        BuildElementSet(db, instance.name, LightMeshes, LightElementsSet, Predica_meshLight);
    }
}

void ClearMeshLight()
{
    LightMeshes.Clear();
    LightElementsSet.Frame() = C3DFrame::World();
    LightElementsSet.Clear();
    meshLight = 0;
}

bool CheckVisibility(C3DFrame& from, C3DFrame& to, const CCollisionElementSet& set)
{
    const V3 p = Position(from);
    const V3 q = Position(to);
    bool seen = true;
    ForEachCrossing(
        set, [&](const CCollisionElement& e) { return std::pair(Local(e.Frame(), p), Local(e.Frame(), q)); },
        [&](const CCollisionElement&, const V3&, const V3&) {
            // One crossing is enough to block the view, so the walk stops there.
            seen = false;
            return true;
        });
    return seen;
}

std::pair<V3, int> GetIntersectionVectorMesh(C3DFrame& from, C3DFrame& to, const CCollisionElementSet& set)
{
    const V3 p = Position(from);
    const V3 q = Position(to);
    float best = FLT_MAX;
    std::pair<V3, int> result(V3(), 0);
    ForEachCrossing(
        set, [&](const CCollisionElement& e) { return std::pair(Local(e.Frame(), p), Local(e.Frame(), q)); },
        [&](const CCollisionElement& e, const V3& a, const V3& point) {
            // Compared in the element's own space.
            const float d = (a - point).SquareLength();
            // The strict comparison keeps the earlier of two equally near hits.
            if (d < best) {
                best = d;
                result = {Convert(C3DFrame::World(), e.Frame(), point), 1};
            }
            // Keeps the walk going, since the first crossing met need not be the nearest.
            return false;
        });
    return result;
}

std::pair<V3, unsigned> HauteurEntite(C3DFrame& entity, const CCollisionElementSet& set)
{
    const V3 p = Position(entity);
    std::pair<V3, unsigned> result(V3(), 0);
    ForEachCrossing(
        set,
        [&](const CCollisionElement& e) {
            // The 10000 units are added after the conversion, so the segment runs along the
            // element's own y axis: a local (1, 2, 3) ends at (1, 10002, 3).
            const V3 a = Local(e.Frame(), p);
            return std::pair(a, a + V3(0.0f, 10000.0f, 0.0f));
        },
        [&](const CCollisionElement&, const V3&, const V3& point) {
            // Stops at the first crossing met, without comparing distances, and leaves the point
            // unconverted.
            result = {point, 1};
            return true;
        });
    return result;
}

CAABBox Transform(const C3DFrame& from, const C3DFrame& to, const CAABBox& box)
{
    // All eight corners are needed, because a turn can bring others to the extremes. For a unit
    // square turned 45 degrees, the old minimum and maximum corners alone would give a width of 0
    // instead of about 1.41.
    std::vector<V3> corners;
    for (const float x : {box.iMin.iC[0], box.iMax.iC[0]})
        for (const float y : {box.iMin.iC[1], box.iMax.iC[1]})
            for (const float z : {box.iMin.iC[2], box.iMax.iC[2]})
                corners.push_back(Convert(to, from, V3(x, y, z)));
    return AxisAlignedBoundingBox(corners);
}

void DrawCollisionMesh(CSurface& surface, CCamera& camera)
{
    // Covers every decor in the database, not only the one the player is in.
    for (const auto& [code, decor] : theCollDecorDatabase)
        for (auto e = decor.elementSetMeshCollision.Begin(); e != decor.elementSetMeshCollision.End(); ++e)
            if (e->Pointer() != nullptr)
                Draw3DMesh(surface, camera, e->Frame(), e->Pointer()->mesh, CRGBAColor(255, 255, 255, 255));
}

void DrawLightMesh(CSurface& surface, CCamera& camera)
{
    // Each mesh is drawn through its element's frame, in opaque white like the collision meshes.
    for (auto e = LightElementsSet.Begin(); e != LightElementsSet.End(); ++e)
        if (e->Pointer() != nullptr)
            Draw3DMesh(surface, camera, e->Frame(), e->Pointer()->mesh, CRGBAColor(255, 255, 255, 255));
}
