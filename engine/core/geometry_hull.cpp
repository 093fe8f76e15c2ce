#include "engine/core/geometry_hull.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/core/console.h"
#include "platform/host/random.h"

namespace Vezaziz {

namespace {

struct CPoint {
    double x, y, z;
};

CPoint operator-(const CPoint& a, const CPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const CPoint& a, const CPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
CPoint Cross(const CPoint& a, const CPoint& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Determinant(const CPoint& a, const CPoint& b, const CPoint& c) { return Dot(a, Cross(b, c)); }

using CTriangle = std::array<int, 3>;

struct CTetrahedron {
    std::array<int, 4> v;  // v[0] == -1: a free slot
    CPoint centre;
    double radius2;
};

// The circumsphere of the face's three vertices and p: the centre x solves
// (vk − p)·x = ½(|vk|² − |p|²) for k = 0, 1, 2.
void Circumsphere(CTetrahedron& t, const std::vector<CPoint>& vertices, const CPoint& p)
{
    CPoint row[3];
    double rhs[3];
    for (int k = 0; k < 3; ++k) {
        const CPoint& vk = vertices[t.v[k]];
        row[k] = vk - p;
        rhs[k] = 0.5 * (Dot(vk, vk) - Dot(p, p));
    }
    const CPoint c0{row[0].x, row[1].x, row[2].x}, c1{row[0].y, row[1].y, row[2].y}, c2{row[0].z, row[1].z, row[2].z};
    const CPoint b{rhs[0], rhs[1], rhs[2]};
    const double det = Determinant(c0, c1, c2);
    t.centre = {Determinant(b, c1, c2) / det, Determinant(c0, b, c2) / det, Determinant(c0, c1, b) / det};
    const CPoint d = p - t.centre;
    t.radius2 = Dot(d, d);
}

// Inside or on the circumsphere; a sphere that is not finite holds nothing.
bool InSphere(const CTetrahedron& t, const CPoint& p)
{
    if (!std::isfinite(t.radius2) || !std::isfinite(t.centre.x) || !std::isfinite(t.centre.y) ||
        !std::isfinite(t.centre.z))
        return false;
    double v = t.radius2;
    for (double d : {p.x - t.centre.x, p.y - t.centre.y, p.z - t.centre.z}) {
        v -= d * d;
        if (v < 0.0)
            return false;
    }
    return v >= 0.0;
}

// A face met twice is shared by two removed tetrahedra and leaves the list.
void Toggle(std::vector<CTriangle>& boundary, const CTriangle& face)
{
    for (auto& entry : boundary)
        if (entry == face) {
            entry = boundary.back();
            boundary.pop_back();
            return;
        }
    boundary.push_back(face);
}

// A closed surface (every edge in exactly two triangles) with every one of
// the first count vertices on its inner side, within tolerance. The test
// is on the jittered points the hull was made of: on a long thin face the
// jitter alone can tilt the plane of the original points further.
bool HoldsEveryPoint(const std::vector<std::vector<int>>& faces, const std::vector<CPoint>& vertices, int count,
                     double tolerance)
{
    if (faces.size() < 4)
        return false;
    std::map<std::pair<int, int>, int> edges;
    for (const auto& f : faces)
        for (int k = 0; k < 3; ++k) {
            const int a = f[k], b = f[(k + 1) % 3];
            ++edges[{std::min(a, b), std::max(a, b)}];
        }
    for (const auto& [edge, count] : edges)
        if (count != 2)
            return false;

    CPoint centroid{0.0, 0.0, 0.0};
    for (const auto& f : faces)
        for (int i : f) {
            const CPoint& p = vertices[i];
            centroid = {centroid.x + p.x, centroid.y + p.y, centroid.z + p.z};
        }
    const double n = 3.0 * static_cast<double>(faces.size());
    centroid = {centroid.x / n, centroid.y / n, centroid.z / n};
    for (const auto& f : faces) {
        const CPoint& p0 = vertices[f[0]];
        CPoint normal = Cross(vertices[f[1]] - p0, vertices[f[2]] - p0);
        const double length = std::sqrt(Dot(normal, normal));
        if (length == 0.0)
            continue;
        if (Dot(centroid - p0, normal) < 0.0)
            normal = {-normal.x, -normal.y, -normal.z};
        for (int i = 0; i < count; ++i)
            if (Dot(vertices[i] - p0, normal) / length < -tolerance)
                return false;
    }
    return true;
}

// The exact hull by incremental insertion over the same jittered points:
// each point outside the surface replaces the faces it sees by a fan to
// their horizon. Faces are kept counter-clockwise seen from outside.
std::vector<std::vector<int>> IncrementalHull(const std::vector<CPoint>& vertices, int count, double largest)
{
    std::vector<std::vector<int>> result;
    const double eps = largest * 1e-12;
    auto distanceToLine = [&](int i, int a, int b) {
        const CPoint d = vertices[b] - vertices[a];
        const CPoint c = Cross(vertices[i] - vertices[a], d);
        return Dot(c, c) / Dot(d, d);
    };
    // A first tetrahedron from extreme points.
    int i0 = 0;
    for (int i = 1; i < count; ++i)
        if (vertices[i].x < vertices[i0].x)
            i0 = i;
    int i1 = i0;
    double best = 0.0;
    for (int i = 0; i < count; ++i) {
        const CPoint d = vertices[i] - vertices[i0];
        if (Dot(d, d) > best) {
            best = Dot(d, d);
            i1 = i;
        }
    }
    int i2 = i0;
    best = 0.0;
    for (int i = 0; i < count; ++i)
        if (i1 != i0 && distanceToLine(i, i0, i1) > best) {
            best = distanceToLine(i, i0, i1);
            i2 = i;
        }
    int i3 = i0;
    best = 0.0;
    CPoint normal{0.0, 0.0, 0.0};
    if (i2 != i0) {
        normal = Cross(vertices[i1] - vertices[i0], vertices[i2] - vertices[i0]);
        for (int i = 0; i < count; ++i) {
            const double h = std::fabs(Dot(vertices[i] - vertices[i0], normal));
            if (h > best) {
                best = h;
                i3 = i;
            }
        }
    }
    if (i3 == i0 || best <= eps * std::sqrt(Dot(normal, normal)))
        return result;  // flat or thinner: no volume

    using CFace = std::array<int, 3>;
    std::vector<CFace> faces;
    const CPoint inner{(vertices[i0].x + vertices[i1].x + vertices[i2].x + vertices[i3].x) / 4.0,
                       (vertices[i0].y + vertices[i1].y + vertices[i2].y + vertices[i3].y) / 4.0,
                       (vertices[i0].z + vertices[i1].z + vertices[i2].z + vertices[i3].z) / 4.0};
    auto outward = [&](CFace f) {
        const CPoint n = Cross(vertices[f[1]] - vertices[f[0]], vertices[f[2]] - vertices[f[0]]);
        if (Dot(inner - vertices[f[0]], n) > 0.0)
            std::swap(f[1], f[2]);
        return f;
    };
    for (const CFace& f : {CFace{i0, i1, i2}, CFace{i0, i1, i3}, CFace{i0, i2, i3}, CFace{i1, i2, i3}})
        faces.push_back(outward(f));

    for (int p = 0; p < count; ++p) {
        if (p == i0 || p == i1 || p == i2 || p == i3)
            continue;
        std::set<std::pair<int, int>> visibleEdges;
        std::vector<CFace> kept;
        bool seen = false;
        for (const CFace& f : faces) {
            const CPoint n = Cross(vertices[f[1]] - vertices[f[0]], vertices[f[2]] - vertices[f[0]]);
            if (Dot(vertices[p] - vertices[f[0]], n) > eps * std::sqrt(Dot(n, n))) {
                seen = true;
                for (int k = 0; k < 3; ++k)
                    visibleEdges.insert({f[k], f[(k + 1) % 3]});
            } else {
                kept.push_back(f);
            }
        }
        if (!seen)
            continue;
        // The horizon: visible edges whose twin belongs to a face kept.
        for (const auto& [a, b] : visibleEdges)
            if (visibleEdges.count({b, a}) == 0)
                kept.push_back({a, b, p});
        faces = std::move(kept);
    }
    for (const CFace& f : faces)
        result.push_back({f[0], f[1], f[2]});
    return result;
}

} // namespace

std::vector<std::vector<int>> ConvexHull(const std::vector<CT3DVector<float>>& points)
{
    std::vector<std::vector<int>> result;
    const int count = static_cast<int>(points.size());
    if (count == 0)
        return result;
    for (const auto& p : points)
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) {
            Console("ConvexHull: a point is not finite, no hull");
            return result;
        }

    std::vector<CPoint> vertices;
    vertices.reserve(count + 4);
    for (const auto& p : points)
        vertices.push_back({p[0], p[1], p[2]});
    CPoint low = vertices[0], high = vertices[0];
    for (const CPoint& p : vertices) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const CPoint ext = high - low;
    const double largest = std::max(ext.x, std::max(ext.y, ext.z));

    // A little noise keeps four points off one sphere and three off one
    // line. The hull has its own generator: the same noise every time, and
    // nobody else's sequence disturbed.
    const double jitter = largest * 1e-5;
    host::CRandom15 random(367);
    for (CPoint& p : vertices)
        for (double* c : {&p.x, &p.y, &p.z})
            *c += (0.5 - random.Next() * (1.0 / 32767.0)) * jitter;

    for (const CPoint& f : {CPoint{80, -10, -10}, CPoint{-10, 80, -10}, CPoint{-10, -10, 80}, CPoint{-10, -10, -10}})
        vertices.push_back({low.x + ext.x * f.x, low.y + ext.y * f.y, low.z + ext.z * f.z});

    // Slots are reused last freed first, then taken in ascending order.
    std::vector<CTetrahedron> store;
    store.reserve(6 * static_cast<std::size_t>(count) + 36);
    store.push_back({{count, count + 1, count + 2, count + 3}, {0.0, 0.0, 0.0}, static_cast<double>(FLT_MAX)});
    std::vector<int> freeSlots;
    std::vector<CTriangle> boundary;

    for (int i = 0; i < count; ++i) {
        const CPoint& p = vertices[i];
        boundary.clear();
        for (std::size_t slot = 0; slot < store.size(); ++slot) {
            CTetrahedron& t = store[slot];
            if (t.v[0] < 0 || !InSphere(t, p))
                continue;
            freeSlots.push_back(static_cast<int>(slot));
            Toggle(boundary, {t.v[1], t.v[2], t.v[3]});
            Toggle(boundary, {t.v[0], t.v[2], t.v[3]});
            Toggle(boundary, {t.v[0], t.v[1], t.v[3]});
            Toggle(boundary, {t.v[0], t.v[1], t.v[2]});
            t.v[0] = -1;
        }
        for (const CTriangle& face : boundary) {
            if (face[0] < count)
                continue;  // the hull's interior is never tetrahedralised
            CTetrahedron t{{face[0], face[1], face[2], i}, {}, 0.0};
            Circumsphere(t, vertices, p);
            if (freeSlots.empty()) {
                store.push_back(t);
            } else {
                store[freeSlots.back()] = t;
                freeSlots.pop_back();
            }
        }
    }

    for (const CTetrahedron& t : store)
        if (t.v[0] >= 0 && t.v[1] < count)
            result.push_back({t.v[1], t.v[2], t.v[3]});

    // The far added vertices make the outer tetrahedra an approximation of
    // the hull: a point close to it, inside the cloud's box, can be missed.
    const double tolerance = largest * 1e-4;
    if (HoldsEveryPoint(result, vertices, count, tolerance))
        return result;
    result = IncrementalHull(vertices, count, largest);
    if (HoldsEveryPoint(result, vertices, count, tolerance))
        return result;
    Console("ConvexHull: no closed hull holds the %d points (a flat cloud?)", count);
    result.clear();
    return result;
}

} // namespace Vezaziz
