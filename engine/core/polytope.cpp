/*
 * A point cloud is reduced to the inward planes of its convex hull, and points and spheres are
 * tested by their signed distance to each plane. The tests stop at the first plane that excludes
 * the shape and differ only in the distance they demand: 0, r or -r.
 */
#include "engine/core/polytope.h"

#include <limits>

#include "engine/core/console.h"
#include "engine/core/geometry_hull.h"
#include "engine/core/geometry_projection.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

CPolytope::CPolytope(const std::vector<V3>& points)
{
    const std::vector<std::vector<int>> faces = ConvexHull(points);
    V3 sum;
    for (const V3& p : points)
        sum += p;
    // The mean of the points lies within their hull, so it shows which side of a face is inward.
    const V3 centroid = sum * (1.0f / static_cast<float>(points.size()));
    for (const auto& face : faces) {
        const V3 &p0 = points[face[0]], &p1 = points[face[1]], &p2 = points[face[2]];
        V3 n = CrossProduct(p1 - p0, p2 - p0);
        if (DotProduct(centroid - p0, n) < 0.0f)
            n = -n;
        // The length is twice the triangle's area; a sliver has no dependable normal.
        if (n.Length() <= 1e-6f)
            continue;
        n = Unit(n);
        const float d = DotProduct(n, p0);
        bool known = false;
        // Coplanar faces, such as two triangles of a cube's side, share one plane.
        for (const C3DPlane& plane : iPlanes)
            if ((plane.iN - n).SquareLength() < 0.001f && Abs(d - plane.iD) < 0.001f) {
                known = true;
                break;
            }
        if (!known)
            iPlanes.push_back(C3DPlane(n, d));
    }
    if (iPlanes.empty()) {
        Console("CPolytope: no volume from %zu points, it holds nothing", points.size());
        // No finite point or sphere is on the inner side of this plane.
        iPlanes.push_back(C3DPlane(V3(0.0f, 0.0f, 1.0f), std::numeric_limits<float>::infinity()));
    }
}

bool VectorInPolytope(const V3& p, const CPolytope& polytope)
{
    for (const C3DPlane& plane : polytope.iPlanes)
        if (DotProduct(plane.iN, p) - plane.iD < 0.0f)
            return false;
    return true;
}

bool SphereInPolytope(const V3& c, float r, const CPolytope& polytope)
{
    for (const C3DPlane& plane : polytope.iPlanes)
        if (DotProduct(plane.iN, c) - plane.iD < r)
            return false;
    return true;
}

// With r = 2, a centre 1.5 behind a plane still passes and one 2.5 behind fails.
bool SphereIntersectsPolytope(const V3& c, float r, const CPolytope& polytope)
{
    for (const C3DPlane& plane : polytope.iPlanes)
        if (DotProduct(plane.iN, c) - plane.iD < -r)
            return false;
    return true;
}

} // namespace Vezaziz
