/*
 * Fits boxes round points by two routes: a running minimum and maximum per coordinate, or the
 * principal axes of the convex hull's surface, taken from an area-weighted covariance whose
 * eigenvectors Jacobi finds. Skinned vertices and element boxes are first brought into the target
 * frame and then go through the same accumulator, so their box is aligned with that frame. The
 * remaining functions carry finished boxes between spaces. An axis-aligned box is rebuilt round
 * its eight moved corners, while an oriented box has its centre, axes and half extents moved
 * separately.
 */
#include "engine/core/geometry_bounding_box.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

#include "engine/core/geometry_hull.h"
#include "engine/core/geometry_projection.h"
#include "engine/core/scale.h"
#include "engine/core/transformer.h"

namespace Vezaziz {

using V3 = CT3DVector<float>;

namespace {

const V3 kAxes[3] = {V3(1.0f, 0.0f, 0.0f), V3(0.0f, 1.0f, 0.0f), V3(0.0f, 0.0f, 1.0f)};

COBBox AlignedBox(const V3& centre, const V3& half)
{
    return COBBox(centre, kAxes[0], kAxes[1], kAxes[2], half[0], half[1], half[2]);
}

// One eighth of the true volume, as iScale holds half extents; it serves only to compare two
// boxes.
float Volume(const COBBox& box) { return box.iScale[0] * box.iScale[1] * box.iScale[2]; }

} // namespace

// Bounds of (0, 0, 0) and (2, 4, 6) give centre and half extents (1, 2, 3). With nothing added the
// centre is 0 and max - min overflows to minus infinity.
COBBox detail::CBoundsAccumulator::Box() const { return AlignedBox((min + max) * 0.5f, (max - min) * 0.5f); }

CAABBox AxisAlignedBoundingBox(const std::vector<V3>& points)
{
    detail::CBoundsAccumulator bounds;
    for (const V3& p : points)
        bounds.Add(p);
    return CAABBox(bounds.min, bounds.max);
}

COBBox AxisAlignedOrientedBoundingBox(const std::vector<V3>& points)
{
    detail::CBoundsAccumulator bounds;
    for (const V3& p : points)
        bounds.Add(p);
    return bounds.Box();
}

// Turns one pair of axes at a time so that its off-diagonal element becomes 0, and gathers the
// turns in v. After the copy only the diagonal and upper triangle of m are used, so an asymmetric
// matrix would have its lower half ignored.
std::pair<std::vector<float>, std::vector<V3>> Jacobi(const float a[3][3])
{
    float m[3][3], v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    float b[3], d[3], z[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m[i][j] = a[i][j];
        b[i] = d[i] = m[i][i];
    }
    // Since 1 - s * tau equals c, this is x' = c * x - s * y and y' = s * x + c * y, written as
    // small corrections to the old values to lose less precision.
    auto rotate = [](float& x, float& y, float s, float tau) {
        const float g = x, h = y;
        x = g - s * (h + g * tau);
        y = h + s * (g - h * tau);
    };
    static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int sweep = 1; sweep <= 50; ++sweep) {
        const float sm = std::fabs(m[0][1]) + std::fabs(m[0][2]) + std::fabs(m[1][2]);
        // A diagonal matrix is finished. A NaN or infinite one leaves here in the first sweep with
        // v still the identity, which OrientedBoundingBox relies on when there is no hull.
        if (sm == 0.0f || !std::isfinite(sm))
            break;
        // The first three sweeps turn only the larger elements: with sm = 9, those above about
        // 0.2. Later sweeps take every element that is not 0.
        const float tresh = sweep < 4 ? 0.022222223f * sm : 0.0f;
        for (const auto& pair : kPairs) {
            const int p = pair[0], q = pair[1];
            const float g = 100.0f * std::fabs(m[p][q]);
            // From the fifth sweep an element too small to matter to either diagonal value is
            // cleared without a turn. Beside diagonals of 1, an element of 1e-10 gives g = 1e-8,
            // which float addition drops. This lets sm reach exactly 0.
            if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) && std::fabs(d[q]) + g == std::fabs(d[q])) {
                m[p][q] = 0.0f;
            } else if (std::fabs(m[p][q]) > tresh) {
                float h = d[q] - d[p];
                float t;
                if (std::fabs(h) + g == std::fabs(h)) {
                    // The limit of the formula below for a large theta, whose square might
                    // overflow.
                    t = m[p][q] / h;
                } else {
                    // t is the tangent of the smaller of the two possible angles. For diagonals 2
                    // and 2 with element 1, h and theta are 0 and t is 1, so the diagonals become
                    // 1 and 3.
                    const float theta = 0.5f * h / m[p][q];
                    t = 1.0f / (std::fabs(theta) + std::sqrt(1.0f + theta * theta));
                    if (theta < 0.0f)
                        t = -t;
                }
                const float c = 1.0f / std::sqrt(1.0f + t * t), s = t * c, tau = s / (1.0f + c);
                h = t * m[p][q];
                z[p] -= h;
                z[q] += h;
                d[p] -= h;
                d[q] += h;
                m[p][q] = 0.0f;
                for (int j = 0; j < p; ++j)
                    rotate(m[j][p], m[j][q], s, tau);
                for (int j = p + 1; j < q; ++j)
                    rotate(m[p][j], m[j][q], s, tau);
                for (int j = q + 1; j < 3; ++j)
                    rotate(m[p][j], m[q][j], s, tau);
                for (int j = 0; j < 3; ++j)
                    rotate(v[j][p], v[j][q], s, tau);
            }
        }
        for (int i = 0; i < 3; ++i) {
            // b keeps the diagonal from the start of the sweep and z the sum of the sweep's
            // changes. Rebuilding d from them once a sweep limits the rounding gathered by the
            // many small updates.
            b[i] += z[i];
            d[i] = b[i];
            z[i] = 0.0f;
        }
    }
    // Eigenvector i is column i of v, in step with d[i].
    return {{d[0], d[1], d[2]}, {V3(v[0][0], v[1][0], v[2][0]), V3(v[0][1], v[1][1], v[2][1]), V3(v[0][2], v[1][2], v[2][2])}};
}

COBBox OrientedBoundingBox(const std::vector<V3>& points)
{
    const std::vector<std::vector<int>> faces = ConvexHull(points);
    std::vector<float> areas;
    std::vector<V3> centroids;
    float total = 0.0f;
    V3 weighted;
    for (const auto& f : faces) {
        const V3 &p = points[f[0]], &q = points[f[1]], &r = points[f[2]];
        const float area = CrossProduct(p - r, p - q).Length() / 2.0f;
        const V3 centroid = (p + q + r) * 0.33333334f;
        areas.push_back(area);
        centroids.push_back(centroid);
        total += area;
        weighted += centroid * area;
    }
    // Without faces total is 0, so mean and then the covariance become NaN, and Jacobi hands back
    // the coordinate axes.
    const V3 mean = weighted * (1.0f / total);
    float covariance[3][3];
    for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) {
            float sum = 0.0f;
            for (std::size_t i = 0; i < faces.size(); ++i) {
                const V3 &p = points[faces[i][0]], &q = points[faces[i][1]], &r = points[faces[i][2]];
                // The exact integral of x[k] * x[l] over the triangle, so the way a flat face is
                // cut into triangles does not matter. If all corners have 1 in both coordinates,
                // the bracket is 3 + 9 and the term is the area itself.
                sum += areas[i] * 0.083333336f *
                       (p[k] * p[l] + q[k] * q[l] + r[k] * r[l] + 9.0f * centroids[i][k] * centroids[i][l]);
            }
            // Moves the moments from the origin to the centroid. They are not divided by total,
            // which would scale the eigenvalues but leave the eigenvectors, the only part used,
            // unchanged.
            covariance[k][l] = sum - total * mean[k] * mean[l];
        }
    const auto eigen = Jacobi(covariance);
    V3 axes[3];
    float low[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, high[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (int i = 0; i < 3; ++i)
        axes[i] = Unit(eigen.second[i]);
    for (const V3& p : points)
        for (int i = 0; i < 3; ++i) {
            // t is the point's coordinate along axis i, measured from the origin and not from the
            // mean.
            const float t = DotProduct(ProjectionVectorLine(p, V3(), axes[i]), axes[i]);
            if (!(t >= low[i]))
                low[i] = t;
            if (t > high[i])
                high[i] = t;
        }
    V3 centre;
    // Turns the middle of each range back into a position: a range from -1 to 3 adds 1 times the
    // axis, with half extent 2. This needs the axes to be perpendicular unit vectors.
    for (int i = 0; i < 3; ++i)
        centre += axes[i] * ((low[i] + high[i]) / 2.0f);
    return COBBox(centre, axes[0], axes[1], axes[2], (high[0] - low[0]) / 2.0f, (high[1] - low[1]) / 2.0f,
                  (high[2] - low[2]) / 2.0f);
}

COBBox BestOrientedBoundingBox(const std::vector<V3>& points)
{
    const COBBox principal = OrientedBoundingBox(points);
    const COBBox aligned = AxisAlignedOrientedBoundingBox(points);
    // Principal axes follow how the surface is spread, not the tightest fit, so the aligned box
    // can be the smaller one.
    return Volume(aligned) < Volume(principal) ? aligned : principal;
}

// Extends whatever bounds already holds, so calls for several ranges add up to one box.
void detail::AddTransformedPoints(CBoundsAccumulator& bounds, const C3DTransformer& t, const V3* first, const V3* last)
{
    // The bounds are held in locals through the loop (compared as Add
    // compares them, in the same order): kept in the accumulator, each point
    // would wait for the last one's stores. t.Transform is written out, its
    // sums in the same order, so that the point stays in registers.
    float lo0 = bounds.min[0], lo1 = bounds.min[1], lo2 = bounds.min[2];
    float hi0 = bounds.max[0], hi1 = bounds.max[1], hi2 = bounds.max[2];
    const auto add = [](float c, float& lo, float& hi) {
        // A NaN fails c >= lo and replaces lo, and the next number then replaces the NaN. The
        // result therefore depends on the order of the points; hi never takes a NaN.
        if (!(c >= lo))
            lo = c;
        if (c > hi)
            hi = c;
    };
    const float(&m)[3][3] = t.iR.iM;
    for (const V3* q = first; q != last; ++q) {
        const float x = q->iC[0], y = q->iC[1], z = q->iC[2];
        add(m[0][0] * x + m[0][1] * y + m[0][2] * z + t.iT.iC[0], lo0, hi0);
        add(m[1][0] * x + m[1][1] * y + m[1][2] * z + t.iT.iC[1], lo1, hi1);
        add(m[2][0] * x + m[2][1] * y + m[2][2] * z + t.iT.iC[2], lo2, hi2);
    }
    bounds.min = V3(lo0, lo1, lo2);
    bounds.max = V3(hi0, hi1, hi2);
}

#if defined(__SSE2__)
void detail::AddTransformedPointsSse2(CBoundsAccumulator& bounds, const C3DTransformer& t, const V3* first,
                                      const V3* last)
{
    // The three coordinates in three lanes, each making the portable form's
    // sums in its order. maxps(c, hi) is the portable "c > hi" exactly, and
    // minps(c, lo) its "not c >= lo" but where c or lo is a NaN: so the
    // points are bounded with single instructions, the NaNs only noted, and
    // a range that met one is bounded again by the portable form.
    const float(&m)[3][3] = t.iR.iM;
    const __m128 column0 = _mm_setr_ps(m[0][0], m[1][0], m[2][0], 0.0f);
    const __m128 column1 = _mm_setr_ps(m[0][1], m[1][1], m[2][1], 0.0f);
    const __m128 column2 = _mm_setr_ps(m[0][2], m[1][2], m[2][2], 0.0f);
    const __m128 translation = _mm_setr_ps(t.iT.iC[0], t.iT.iC[1], t.iT.iC[2], 0.0f);
    __m128 lo = _mm_setr_ps(bounds.min[0], bounds.min[1], bounds.min[2], 0.0f);
    __m128 hi = _mm_setr_ps(bounds.max[0], bounds.max[1], bounds.max[2], 0.0f);
    // An earlier range may have left a NaN in min, so lo is checked before the first point.
    __m128 nan = _mm_cmpunord_ps(lo, lo);
    for (const V3* q = first; q != last; ++q) {
        const __m128 c = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(column0, _mm_set1_ps(q->iC[0])),
                                                          _mm_mul_ps(column1, _mm_set1_ps(q->iC[1]))),
                                               _mm_mul_ps(column2, _mm_set1_ps(q->iC[2]))),
                                    translation);
        nan = _mm_or_ps(nan, _mm_cmpunord_ps(c, c));
        lo = _mm_min_ps(c, lo);
        hi = _mm_max_ps(c, hi);
    }
    // The fourth lane holds 0 × a point's coordinate, a NaN for an infinity.
    if ((_mm_movemask_ps(nan) & 7) != 0) {
        // bounds has not been written yet, so the portable form starts from the same values as
        // this one did.
        AddTransformedPoints(bounds, t, first, last);
        return;
    }
    // _mm_store_ps needs addresses aligned to 16 bytes.
    alignas(16) float low[4], high[4];
    _mm_store_ps(low, lo);
    _mm_store_ps(high, hi);
    bounds.min = V3(low[0], low[1], low[2]);
    bounds.max = V3(high[0], high[1], high[2]);
}
#endif

// The mesh keeps its vertices grouped by skeleton element, in the skeleton's order. Counts of 3, 0
// and 5 give vertices 0 to 2 to the first element, none to the second and 3 to 7 to the third.
COBBox OrientedBoundingBox(const C3DFrame& frame, const CTElementSet<CTElement<CMesh>>& skeleton, const CMesh& mesh)
{
    detail::CBoundsAccumulator bounds;
    unsigned next = 0, k = 0;
    for (auto e = skeleton.Begin(); e != skeleton.End() && k < mesh.FrameVertexCountNumber(); ++e, ++k) {
        const unsigned n = mesh.FrameVertexCount(k);
        if (n == 0)
            continue;
        const C3DTransformer t(frame, e->Frame(), 7);
        // Keeps the range inside the mesh when the counts add up to more than its vertices: with
        // 10 vertices and counts 6 and 8, the second range is 6 to 9.
        const unsigned end = std::min(next + n, mesh.VertexNumber());
        if (next < end) {
            const V3* points = &mesh.Vertex(next);
#if defined(__SSE2__)
            detail::AddTransformedPointsSse2(bounds, t, points, points + (end - next));
#else
            detail::AddTransformedPoints(bounds, t, points, points + (end - next));
#endif
        }
        next += n;
    }
    return bounds.Box();
}

void detail::AddElementBox(CBoundsAccumulator& bounds, const C3DFrame& frame, const C3DFrame& element,
                           const COBBox& box)
{
    const V3 centre = Convert(frame, element, box.iCenter);
    // ConvertDirection only rotates, so the length ratio between the two frames is applied to the
    // half axes by hand.
    const float s = Convert(frame, element, C3DScale(1.0f));
    V3 axes[3];
    for (int k = 0; k < 3; ++k)
        axes[k] = ConvertDirection(frame, element, box.iAxis[k] * box.iScale[k] * s);
    for (int i = 0; i < 3; ++i) {
        // The box's reach along coordinate i, found without visiting corners. Half extents 2 and 1
        // turned by 45 degrees in a plane reach about 1.41 + 0.71 = 2.12.
        const float e = Abs(axes[0][i]) + Abs(axes[1][i]) + Abs(axes[2][i]);
        bounds.Add(i, centre[i] + e);
        bounds.Add(i, centre[i] - e);
    }
}

namespace {

template <class Corner>
CAABBox CornerBox(const CAABBox& box, Corner&& convert)
{
    detail::CBoundsAccumulator bounds;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the low or high side of one coordinate: i = 5 takes max x, min y and
        // max z. All eight are needed, because after a rotation any corner may be the extreme one.
        const V3 corner((i & 1) ? box.iMax[0] : box.iMin[0], (i & 2) ? box.iMax[1] : box.iMin[1],
                        (i & 4) ? box.iMax[2] : box.iMin[2]);
        bounds.Add(convert(corner));
    }
    return CAABBox(bounds.min, bounds.max);
}

COBBox MakeBox(const V3& centre, const V3 axes[3], const C3DScale scales[3])
{
    return COBBox(centre, axes[0], axes[1], axes[2], scales[0], scales[1], scales[2]);
}

} // namespace

CAABBox Convert(const C3DFrame& first, const C3DFrame& second, const CAABBox& box)
{
    first.Validate();
    second.Validate();
    return CornerBox(box, [&](const V3& p) { return Convert(first, second, p); });
}

CAABBox Transform(const C3DFrame& frame, const CAABBox& box)
{
    frame.Validate();
    return CornerBox(box, [&frame](const V3& p) {
        // Scale, rotation, translation, in that order; InverseTransform undoes them in reverse.
        // With scale 2, translation (10, 0, 0) and no rotation, (1, 0, 0) goes to (12, 0, 0) and
        // back.
        return Transform(frame.GlobalRotation(), p * float(frame.GlobalScale())) + frame.GlobalTranslation();
    });
}

CAABBox InverseTransform(const C3DFrame& frame, const CAABBox& box)
{
    frame.Validate();
    return CornerBox(box, [&frame](const V3& p) {
        return InverseTransform(frame.GlobalRotation(), p - frame.GlobalTranslation()) * (1.0f / frame.GlobalScale());
    });
}

COBBox Convert(const C3DFrame& first, const C3DFrame& second, const COBBox& box)
{
    V3 axes[3];
    C3DScale scales[3];
    for (int k = 0; k < 3; ++k) {
        // Axes are only rotated and so keep their length; the change of size goes into the half
        // extents.
        axes[k] = ConvertDirection(first, second, box.iAxis[k]);
        scales[k] = Convert(first, second, C3DScale(box.iScale[k]));
    }
    return MakeBox(Convert(first, second, box.iCenter), axes, scales);
}

COBBox Transform(const C3DFrame& frame, const COBBox& box)
{
    frame.Validate();
    const float s = frame.GlobalScale();
    V3 axes[3];
    C3DScale scales[3];
    for (int k = 0; k < 3; ++k) {
        axes[k] = Transform(frame.GlobalRotation(), box.iAxis[k]);
        // A half extent of 0 counts as 1 here, so under a frame scale of 3 it comes out as 3.
        scales[k] = C3DScale(C3DScale(box.iScale[k]) * s);
    }
    return MakeBox(Transform(frame.GlobalRotation(), box.iCenter * s) + frame.GlobalTranslation(), axes, scales);
}

COBBox InverseTransform(const C3DFrame& frame, const COBBox& box)
{
    frame.Validate();
    const float s = frame.GlobalScale();
    V3 axes[3];
    C3DScale scales[3];
    for (int k = 0; k < 3; ++k) {
        axes[k] = InverseTransform(frame.GlobalRotation(), box.iAxis[k]);
        scales[k] = C3DScale((1.0f / s) * C3DScale(box.iScale[k]));
    }
    return MakeBox(InverseTransform(frame.GlobalRotation(), box.iCenter - frame.GlobalTranslation()) * (1.0f / s), axes,
                   scales);
}

} // namespace Vezaziz
