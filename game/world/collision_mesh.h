// A collision mesh: the runtime mesh, built with its collision data, and
// the box tree over the same record's triangles, one per leaf. The
// builders insert an empty one into their database and build both in
// place.
#pragma once

#include "engine/core/aabb_tree.h"
#include "engine/core/mesh.h"

struct CCollisionMesh {
    Vezaziz::CMesh mesh;
    Vezaziz::CAABBTree tree;
};
