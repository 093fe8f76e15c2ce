// The derived data of a scene database, computed by tools: face and edge
// planes, per-material face counts, wedges, the removal of unreferenced
// vertices, spline tangents, and the packing that drops what the run time
// no longer needs.
#pragma once

#include "engine/core/db_records.h"

namespace Vezaziz {

inline constexpr char kInvalidDBMesh[] = "UpdateMesh, invalid mesh";

// Planes, material face counts and (when the mesh has none) wedges, then
// drops unreferenced vertices. The mesh must be consistent: three corners
// per face, corner and wedge vertex indexes within the vertices, one face
// plane per face, and one material number per face where counts or wedges
// are built. Otherwise throws CException with kInvalidDBMesh and leaves the
// mesh unchanged.
void UpdateMesh(CDBMesh& mesh);
// Empties the face and edge planes, face material indexes and corner normals.
void PackMesh(CDBMesh& mesh);
// Kochanek–Bartels tangents of the rotation and position keys.
void UpdateSplineAnimationTangents(CDBAnimation& animation);
// Replaces the spline rotation, position and scale keys by packed keys; an
// animation without spline keys keeps the packed keys it has.
void PackAnimation(CDBAnimation& animation);

} // namespace Vezaziz
