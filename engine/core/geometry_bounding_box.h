// Boxes fitted round points, skinned meshes and element sets, and boxes
// carried from one frame to another.
#pragma once

#include <cfloat>
#include <utility>
#include <vector>

#include "engine/core/box.h"
#include "engine/core/element_set.h"
#include "engine/core/frame.h"
#include "engine/core/mesh.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class C3DTransformer;

// Component-wise min and max; an empty vector gives min +FLT_MAX and max
// −FLT_MAX.
CAABBox AxisAlignedBoundingBox(const std::vector<CT3DVector<float>>& points);
// The same box with the coordinate axes.
COBBox AxisAlignedOrientedBoundingBox(const std::vector<CT3DVector<float>>& points);
// Along the principal axes of the points' convex-hull surface; aligned
// with the coordinate axes when there is no hull.
COBBox OrientedBoundingBox(const std::vector<CT3DVector<float>>& points);
// Of the two above, the one of smaller volume (the principal one on a tie).
COBBox BestOrientedBoundingBox(const std::vector<CT3DVector<float>>& points);

// Cyclic Jacobi on a symmetric matrix: (eigenvalues, unsorted; their
// eigenvectors), at most 50 sweeps.
std::pair<std::vector<float>, std::vector<CT3DVector<float>>> Jacobi(const float a[3][3]);

// Aligned with frame, round the vertices of a mesh bound to skeleton,
// each placed by its skeleton element.
COBBox OrientedBoundingBox(const C3DFrame& frame, const CTElementSet<CTElement<CMesh>>& skeleton,
                           const CMesh& mesh);

namespace detail {

struct CBoundsAccumulator {
    CT3DVector<float> min{FLT_MAX, FLT_MAX, FLT_MAX};
    CT3DVector<float> max{-FLT_MAX, -FLT_MAX, -FLT_MAX};

    void Add(int i, float v)
    {
        if (!(v >= min[i]))
            min[i] = v;
        if (v > max[i])
            max[i] = v;
    }
    void Add(const CT3DVector<float>& p)
    {
        for (int i = 0; i < 3; ++i)
            Add(i, p[i]);
    }
    // Centre and half extents, aligned with the coordinate axes.
    COBBox Box() const;
};

// Points [first, last) placed by t, each coordinate summed as t.Transform
// sums it: the portable form, and the SSE2 lanes held to it bit for bit.
void AddTransformedPoints(CBoundsAccumulator& bounds, const C3DTransformer& t, const CT3DVector<float>* first,
                          const CT3DVector<float>* last);
#if defined(__SSE2__)
void AddTransformedPointsSse2(CBoundsAccumulator& bounds, const C3DTransformer& t, const CT3DVector<float>* first,
                              const CT3DVector<float>* last);
#endif

// The boxes of one element's mesh, in frame's space.
void AddElementBox(CBoundsAccumulator& bounds, const C3DFrame& frame, const C3DFrame& element, const COBBox& box);

} // namespace detail

// Aligned with frame, round the stored boxes of every mesh of the set;
// the all-zero box for an empty set.
template <class Set>
COBBox OrientedBoundingBox(const C3DFrame& frame, const Set& set)
{
    if (set.IsEmpty())
        return COBBox();
    detail::CBoundsAccumulator bounds;
    for (auto e = set.Begin(); e != set.End(); ++e)
        if (e->Pointer() != nullptr)
            detail::AddElementBox(bounds, frame, e->Frame(), e->Pointer()->Box());
    return bounds.Box();
}

// The box given in second's space, in first's.
CAABBox Convert(const C3DFrame& first, const C3DFrame& second, const CAABBox& box);
CAABBox Transform(const C3DFrame& frame, const CAABBox& box);
CAABBox InverseTransform(const C3DFrame& frame, const CAABBox& box);
// Half extents scale as C3DScale values: 0 becomes 1 before and after.
COBBox Convert(const C3DFrame& first, const C3DFrame& second, const COBBox& box);
COBBox Transform(const C3DFrame& frame, const COBBox& box);
COBBox InverseTransform(const C3DFrame& frame, const COBBox& box);

} // namespace Vezaziz
