// Convex hull of a point cloud by incremental Delaunay insertion in double
// precision, keeping only the tetrahedra that touch four far-away added
// vertices: their faces opposite the added vertices are the hull's. Those
// vertices are not infinitely far, so a point close to the hull can be
// missed; such a result is replaced by the exact hull of an incremental
// insertion over the same points.
#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace Vezaziz {

// The hull triangles as index triples into points, not consistently
// oriented; every point lies inside within 1e-4 of the cloud's extent.
// Empty when there is no point, when a coordinate is not finite or when no
// hull holds every point (a flat cloud); the failures are written to the
// console.
std::vector<std::vector<int>> ConvexHull(const std::vector<CT3DVector<float>>& points);

} // namespace Vezaziz
