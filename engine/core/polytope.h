// A convex volume as a list of planes whose unit normals face inwards: p
// is inside when iN·p − iD ≥ 0 for every plane. Triggers and camera zones
// are polytopes.
#pragma once

#include <list>
#include <vector>

#include "engine/core/plane.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class CPolytope {
public:
    using ListType = std::list<C3DPlane>;
    using IteratorType = ListType::iterator;
    using ConstIteratorType = ListType::const_iterator;
    using ReverseIteratorType = ListType::reverse_iterator;
    using ConstReverseIteratorType = ListType::const_reverse_iterator;

    // No plane: every point is inside.
    CPolytope() = default;
    // The hull of the points, one plane per distinct face. When no hull can
    // be built (no point, a degenerate cloud) the failure is written to the
    // console and the polytope holds nothing: a volume built from points
    // must never become one that holds everything.
    explicit CPolytope(const std::vector<CT3DVector<float>>& points);

    unsigned Tag() const { return iTag; }
    void Tag(unsigned tag) { iTag = tag; }

    IteratorType Begin() { return iPlanes.begin(); }
    IteratorType End() { return iPlanes.end(); }
    ConstIteratorType Begin() const { return iPlanes.begin(); }
    ConstIteratorType End() const { return iPlanes.end(); }
    ReverseIteratorType ReverseBegin() { return iPlanes.rbegin(); }
    ReverseIteratorType ReverseEnd() { return iPlanes.rend(); }
    ConstReverseIteratorType ReverseBegin() const { return iPlanes.rbegin(); }
    ConstReverseIteratorType ReverseEnd() const { return iPlanes.rend(); }
    bool IsEmpty() const { return iPlanes.empty(); }
    unsigned Size() const { return static_cast<unsigned>(iPlanes.size()); }

    void PushBack(const C3DPlane& plane) { iPlanes.push_back(plane); }
    void PushFront(const C3DPlane& plane) { iPlanes.push_front(plane); }
    IteratorType Erase(IteratorType position) { return iPlanes.erase(position); }

    ListType iPlanes;
    unsigned iTag = 0;
};

// Boundary points are inside.
bool VectorInPolytope(const CT3DVector<float>& p, const CPolytope& polytope);
// The whole sphere inside.
bool SphereInPolytope(const CT3DVector<float>& c, float r, const CPolytope& polytope);
// Conservative: a sphere beyond an edge or corner may be reported.
bool SphereIntersectsPolytope(const CT3DVector<float>& c, float r, const CPolytope& polytope);

} // namespace Vezaziz
