// Small scene-database records made in code for the mesh, tree and
// geometry tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/db_records.h"
#include "engine/core/mesh.h"

namespace runtime_test {

using V3 = Vezaziz::CT3DVector<float>;

// A mesh record from its vertices and its corners (three per face).
inline Vezaziz::CDBMesh MeshRecord(const std::vector<V3>& vertices, const std::vector<std::uint16_t>& corners)
{
    Vezaziz::CDBMesh r;
    r.name = "mesh";
    r.vertices = vertices;
    r.vertexNumber = static_cast<std::uint32_t>(vertices.size());
    r.faceVertexIndexes = corners;
    r.faceVertexIndexNumber = static_cast<std::uint32_t>(corners.size());
    r.faceNumber = static_cast<std::uint32_t>(corners.size() / 3);
    return r;
}

// One collision mesh of the given triangles.
inline Vezaziz::CMesh CollisionMesh(const std::vector<V3>& vertices, const std::vector<std::uint16_t>& corners)
{
    Vezaziz::CMesh mesh;
    Vezaziz::BuildMesh(MeshRecord(vertices, corners), mesh, Vezaziz::CMesh::collision);
    return mesh;
}

// The triangle (0,0,0), (4,0,0), (0,4,0), front towards +z.
inline Vezaziz::CMesh UnitTriangle() { return CollisionMesh({V3(0, 0, 0), V3(4, 0, 0), V3(0, 4, 0)}, {0, 1, 2}); }

} // namespace runtime_test
