// Collision and light meshes of decors: per decor code, the collision
// meshes (each a mesh with its box tree) and their placed instances, and
// the queries against a set of placed meshes: is a segment free, where does
// it first hit, where is the ground under an entity. Light meshes are the
// placed volumes named for lighting of the current decor.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/aabb_tree.h"
#include "engine/core/box.h"
#include "engine/core/db_records.h"
#include "engine/core/element_set.h"
#include "engine/core/mesh_database.h"
#include "engine/core/tdatabase.h"
#include "game/world/collision_mesh.h"

namespace Vezaziz {
class CCamera;
class CSurface;
}

using CCollisionMeshDatabase = Vezaziz::CTDatabase<std::string, CCollisionMesh>;
using CCollisionElement = Vezaziz::CTElement<CCollisionMesh>;
using CCollisionElementSet = Vezaziz::CTElementSet<CCollisionElement>;

// The elements point into the record's own mesh database, so a record is
// neither copied nor moved: the decor map builds its entries in place.
struct CCollDecor {
    CCollDecor() = default;
    CCollDecor(const CCollDecor&) = delete;
    CCollDecor& operator=(const CCollDecor&) = delete;

    CCollisionMeshDatabase meshCollision;
    CCollisionElementSet elementSetMeshCollision;
};

// A candidate face of the entity collision steps.
struct SLSTCollisionFacesEdges {
    const CCollisionElement* it = nullptr;
    Vezaziz::C3DFrame* frame = nullptr;
    std::uint16_t n = 0;
};

extern std::map<std::string, CCollDecor> theCollDecorDatabase;
extern Vezaziz::CAABBox ColAABBox;
extern CCollisionMeshDatabase LightMeshes;
extern CCollisionElementSet LightElementsSet;
extern std::uint8_t meshLight;
extern Vezaziz::CAABBTreeTraverser treeTraverser;
extern Vezaziz::CAABBTreeTraverser visibilityTreeTraverser;
extern std::vector<SLSTCollisionFacesEdges> listeCollisionFacesEdges;

// The placed collision meshes of a decor; an empty set for a decor whose
// meshes are not built. It never adds the decor's entry: a build after it
// would take that entry for one already made and place nothing.
const CCollisionElementSet& DecorCollisions(const std::string& decor);
void ConstruitMeshCollision(const char* prefixeDecor, const Vezaziz::CDBDatabase& db);
void ClearMeshCollision();
void ConstruitMeshLight(const Vezaziz::CDBDatabase& db);
void ClearMeshLight();
void BuildCollisionMeshDatabase(const Vezaziz::CDBDatabase& db, CCollisionMeshDatabase& meshes,
                                const char* prefixeDecor);
void BuildLightMeshDatabase(const Vezaziz::CDBDatabase& db, CCollisionMeshDatabase& meshes);
void BuildCollisionObjetMeshDatabase(const Vezaziz::CDBDatabase& db, CCollisionMeshDatabase& meshes);
bool Predica_meshcollision(const Vezaziz::CDBInstance& instance);
bool Predica_meshLight(const Vezaziz::CDBInstance& instance);

// True when the segment between the frames' positions crosses no face.
bool CheckVisibility(Vezaziz::C3DFrame& from, Vezaziz::C3DFrame& to, const CCollisionElementSet& set);
// The nearest hit along the segment, in world space, and 1; ((0, 0, 0), 0)
// for none.
std::pair<Vezaziz::CT3DVector<float>, int> GetIntersectionVectorMesh(Vezaziz::C3DFrame& from, Vezaziz::C3DFrame& to,
                                                                      const CCollisionElementSet& set);
// The first face hit up to 10000 units below the entity (+y), in the space
// of the element hit, and 1; hit 0 for none.
std::pair<Vezaziz::CT3DVector<float>, unsigned> HauteurEntite(Vezaziz::C3DFrame& entity,
                                                              const CCollisionElementSet& set);
// The box's corners from the first frame's space into the second's.
Vezaziz::CAABBox Transform(const Vezaziz::C3DFrame& from, const Vezaziz::C3DFrame& to, const Vezaziz::CAABBox& box);
void DrawCollisionMesh(Vezaziz::CSurface& surface, Vezaziz::CCamera& camera);
void DrawLightMesh(Vezaziz::CSurface& surface, Vezaziz::CCamera& camera);
