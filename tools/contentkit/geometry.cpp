/*
 * Builds a decor's shapes as triangles and answers ray questions about them. Geometry keeps two
 * lists: solid shapes in as few triangles as they need, and picture shapes whose quads are cut
 * into cells; Box goes through Quad, and Quad and Prism make their triangles with Make. RayCaster
 * takes its own copy of a triangle list and sorts it once, in its constructor, into a tree of
 * nested boxes. Cast and Blocked then both go through Search, which skips the boxes a ray misses
 * and tests the triangles in the leaves it reaches. What changes during a query lives in its Ray,
 * so the tree stays as built.
 */
#include "tools/contentkit/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace contentkit {

namespace {

using Vezaziz::CrossProduct;
using Vezaziz::DotProduct;

V3 Lerp(const V3& a, const V3& b, float t) { return a + (b - a) * t; }

V3 Min(const V3& a, const V3& b)
{
    return V3(std::min(a.iC[0], b.iC[0]), std::min(a.iC[1], b.iC[1]), std::min(a.iC[2], b.iC[2]));
}
V3 Max(const V3& a, const V3& b)
{
    return V3(std::max(a.iC[0], b.iC[0]), std::max(a.iC[1], b.iC[1]), std::max(a.iC[2], b.iC[2]));
}

// One triangle, turned so that it is seen from `outward`, with texture
// coordinates from the mapping moved near 0 (textures repeat).
Triangle Make(V3 a, V3 b, V3 c, const V3& outward, int material, const Mapping& m)
{
    // The winding is settled before the texture coordinates are computed from t.p, so each
    // coordinate stays with its own corner.
    if (DotProduct(CrossProduct(b - a, c - a), outward) < 0)
        std::swap(b, c);
    Triangle t;
    t.p[0] = a, t.p[1] = b, t.p[2] = c;
    t.normal = outward.Unit();
    t.material = material;
    // Only whole tiles are taken off, the same number at all three corners, so the picture on the
    // triangle does not shift: u from 7.25 to 9.5 becomes 0.25 to 2.5.
    float du = std::numeric_limits<float>::max(), dv = du;
    for (int i = 0; i < 3; ++i) {
        t.uv[i] = V2(DotProduct(t.p[i], m.u) / m.tile, DotProduct(t.p[i], m.v) / m.tile);
        du = std::min(du, t.uv[i].iC[0]);
        dv = std::min(dv, t.uv[i].iC[1]);
    }
    du = std::floor(du), dv = std::floor(dv);
    for (int i = 0; i < 3; ++i)
        t.uv[i] = V2(t.uv[i].iC[0] - du, t.uv[i].iC[1] - dv);
    return t;
}

} // namespace

// Joins the picture list only: neither Shadowing nor a caster built from the solid list meets this
// triangle.
void Geometry::Add(const Triangle& picture) { iPicture.push_back(picture); }

std::vector<Triangle> Geometry::Shadowing() const
{
    std::vector<Triangle> drawn;
    for (const Triangle& t : iSolid)
        if (t.drawn)
            drawn.push_back(t);
    return drawn;
}

// Corners go round the quad: a to b is u, a to d is v. The solid list gets two triangles whatever
// the size, the picture list two per cell. With drawn false the shape can still be solid, as an
// unseen wall.
void Geometry::Quad(const V3& a, const V3& b, const V3& c, const V3& d, const V3& outward, int material,
                    const Mapping& mapping, float cell, bool solid, bool drawn)
{
    if (solid) {
        iSolid.push_back(Make(a, b, c, outward, material, mapping));
        iSolid.push_back(Make(a, c, d, outward, material, mapping));
        iSolid[iSolid.size() - 2].drawn = iSolid.back().drawn = drawn;
    }
    if (!drawn)
        return;
    const float lu = std::max((b - a).Length(), (c - d).Length()), lv = std::max((d - a).Length(), (c - b).Length());
    // The longer of two opposite sides decides, so no cell side exceeds `cell`: 250 by 100 with
    // cells of 100 gives 3 by 1, that is 6 picture triangles. A side of no length still counts one
    // cell.
    const double cu = std::max(1.0, std::ceil(double(lu) / cell)), cv = std::max(1.0, std::ceil(double(lv) / cell));
    // Counted in doubles, so that a quad of any size is refused before its cells are.
    if (!(double(iPicture.size()) + 2.0 * cu * cv <= double(kMostPictureTriangles))) {
        // The quad is left out of the picture whole, never in part; its solid triangles, added
        // above, remain.
        iOverflowed = true;
        return;
    }
    const int nu = int(cu), nv = int(cv);
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            // Blends the four corners, so the quad need not be a rectangle. Neighbouring cells
            // compute a shared corner from the same numbers and meet without a gap.
            auto at = [&](int x, int y) {
                const float s = float(x) / float(nu), t = float(y) / float(nv);
                return Lerp(Lerp(a, b, s), Lerp(d, c, s), t);
            };
            const V3 p00 = at(i, j), p10 = at(i + 1, j), p11 = at(i + 1, j + 1), p01 = at(i, j + 1);
            iPicture.push_back(Make(p00, p10, p11, outward, material, mapping));
            iPicture.push_back(Make(p00, p11, p01, outward, material, mapping));
            iPicture[iPicture.size() - 2].solid = iPicture.back().solid = solid;
        }
}

// The outward directions are fixed, so lo must be below hi on each axis or the faces look inward.
// The u axes run +x, +z, -x, -z round the sides, so a texture goes the same way round the whole
// box.
void Geometry::Box(const V3& lo, const V3& hi, int material, float tile, float cell, unsigned skipFaces)
{
    const float x0 = lo.iC[0], y0 = lo.iC[1], z0 = lo.iC[2], x1 = hi.iC[0], y1 = hi.iC[1], z1 = hi.iC[2];
    const V3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    // Sides: u along the side, v down the world's y.
    Quad(V3(x0, y0, z0), V3(x1, y0, z0), V3(x1, y1, z0), V3(x0, y1, z0), V3(0, 0, -1), material, {X, Y, tile}, cell);
    Quad(V3(x1, y0, z1), V3(x0, y0, z1), V3(x0, y1, z1), V3(x1, y1, z1), V3(0, 0, 1), material, {X * -1, Y, tile}, cell);
    Quad(V3(x0, y0, z1), V3(x0, y0, z0), V3(x0, y1, z0), V3(x0, y1, z1), V3(-1, 0, 0), material, {Z * -1, Y, tile}, cell);
    Quad(V3(x1, y0, z0), V3(x1, y0, z1), V3(x1, y1, z1), V3(x1, y1, z0), V3(1, 0, 0), material, {Z, Y, tile}, cell);
    // y grows downward: lo.y is the top.
    if (!(skipFaces & skipTop))
        Quad(V3(x0, y0, z0), V3(x1, y0, z0), V3(x1, y0, z1), V3(x0, y0, z1), V3(0, -1, 0), material, {X, Z, tile}, cell);
    if (!(skipFaces & skipBottom))
        Quad(V3(x0, y1, z0), V3(x1, y1, z0), V3(x1, y1, z1), V3(x0, y1, z1), V3(0, 1, 0), material, {X, Z, tile}, cell);
}

void Geometry::Prism(float x, float z, float radius, float y0, float y1, int sides, int material, float tile, float cell)
{
    const float kPi = 3.14159265358979f;
    // y0 and y1 may come in either order; the smaller is the top, as y grows downward.
    const V3 centreTop(x, std::min(y0, y1), z), centreBottom(x, std::max(y0, y1), z);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2.0f * kPi * float(i) / float(sides), a1 = 2.0f * kPi * float(i + 1) / float(sides);
        const V3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        // Points out through the middle of the side. It is shorter than a unit vector, which Make
        // corrects.
        const V3 mid = (d0 + d1) * 0.5f;
        const V3 b0 = centreBottom + d0 * radius, b1 = centreBottom + d1 * radius;
        const V3 t0 = centreTop + d0 * radius, t1 = centreTop + d1 * radius;
        // u runs round the prism so that the texture wraps once per tile.
        const V3 along = (b1 - b0).Unit();
        Mapping m{along, V3(0, 1, 0), tile};
        Quad(t0, t1, b1, b0, mid, material, m, cell);
        // Caps.
        iSolid.push_back(Make(centreTop, t0, t1, V3(0, -1, 0), material, {V3(1, 0, 0), V3(0, 0, 1), tile}));
        // Cap triangles go into both lists whole, not cut into cells.
        iPicture.push_back(iSolid.back());
        iSolid.push_back(Make(centreBottom, b1, b0, V3(0, 1, 0), material, {V3(1, 0, 0), V3(0, 0, 1), tile}));
        iPicture.push_back(iSolid.back());
    }
}

// Build reorders the copy, so the triangle number Cast gives refers to this caster's order, not to
// the caller's list.
RayCaster::RayCaster(const std::vector<Triangle>& triangles) : iTriangles(triangles)
{
    if (!iTriangles.empty())
        Build(0, int(iTriangles.size()), 0);
}

// Makes the node for `count` triangles from `first` and returns its index. A node is stored before
// its children, so the root is node 0, where Search begins.
int RayCaster::Build(int first, int count, int depth)
{
    Node node;
    node.lo = V3(1e30f, 1e30f, 1e30f);
    node.hi = V3(-1e30f, -1e30f, -1e30f);
    for (int i = first; i < first + count; ++i)
        for (const V3& p : iTriangles[std::size_t(i)].p) {
            node.lo = Min(node.lo, p);
            node.hi = Max(node.hi, p);
        }
    const int index = int(iNodes.size());
    iNodes.push_back(node);
    // A leaf keeps a run of triangles and its left stays negative, which is how Search and Blocked
    // know it. The depth limit also bounds Search's stack.
    if (count <= 4 || depth > 40) {
        iNodes[std::size_t(index)].first = first;
        iNodes[std::size_t(index)].count = count;
        return index;
    }
    const V3 extent = node.hi - node.lo;
    const int axis = extent.iC[0] >= extent.iC[1] && extent.iC[0] >= extent.iC[2] ? 0 : extent.iC[1] >= extent.iC[2] ? 1 : 2;
    // The sum of the corners is three times the centre, which orders triangles just as well.
    auto centre = [axis](const Triangle& t) { return t.p[0].iC[axis] + t.p[1].iC[axis] + t.p[2].iC[axis]; };
    auto begin = iTriangles.begin() + first;
    // Splitting by count rather than by position halves the run even when all centres coincide: 10
    // triangles give 5 and 5, then 2 and 3 each.
    std::nth_element(begin, begin + count / 2, begin + count,
                     [&](const Triangle& a, const Triangle& b) { return centre(a) < centre(b); });
    const int left = Build(first, count / 2, depth + 1);
    const int right = Build(first + count / 2, count - count / 2, depth + 1);
    // The node is reached by index again because the recursive calls grow iNodes, which may move
    // its elements.
    iNodes[std::size_t(index)].left = left;
    iNodes[std::size_t(index)].right = right;
    return index;
}

// Where the line origin + d·direction meets the triangle, if it does.
bool RayCaster::Meets(const Triangle& tri, const V3& origin, const V3& direction, float& d)
{
    const V3 e1 = tri.p[1] - tri.p[0], e2 = tri.p[2] - tri.p[0];
    const V3 p = CrossProduct(direction, e2);
    const float det = DotProduct(e1, p);
    // The line is parallel to the triangle's plane, or the triangle has no area. The sign of det
    // is not looked at, so faces are met from both sides.
    if (std::fabs(det) < 1e-12f)
        return false;
    const float inv = 1.0f / det;
    const V3 s = origin - tri.p[0];
    const float u = DotProduct(s, p) * inv;
    if (u < 0 || u > 1)
        return false;
    const V3 q = CrossProduct(s, e1);
    const float v = DotProduct(direction, q) * inv;
    if (v < 0 || u + v > 1)
        return false;
    // The distance is in lengths of `direction` and may be negative; HitsIn checks it against the
    // ray's range.
    d = DotProduct(e2, q) * inv;
    return true;
}

// Finds the nearest hit beyond tMin and up to tMax, tMax included. On a miss t and triangle are
// left untouched.
bool RayCaster::Cast(const V3& origin, const V3& direction, float tMin, float tMax, float& t, int& triangle) const
{
    Ray ray(origin, direction, tMin);
    ray.best = tMax;
    if (!Search(ray, false))
        return false;
    t = ray.best;
    triangle = ray.triangle;
    return true;
}

RayCaster::Ray::Ray(const V3& o, const V3& d, float near) : origin(o), direction(d), tMin(near)
{
    for (int i = 0; i < 3; ++i)
        inverse[i] = d.iC[i] != 0 ? 1.0f / d.iC[i] : std::numeric_limits<float>::infinity();
}

// Whether the ray meets the node's box between tMin and its best so far.
// Rounding keeps the slabs' bounds in order, so a ray that meets a box
// meets every box around it.
bool RayCaster::Enters(const Node& n, const Ray& ray)
{
    float t0 = ray.tMin, t1 = ray.best;
    for (int i = 0; i < 3; ++i) {
        float a = (n.lo.iC[i] - ray.origin.iC[i]) * ray.inverse[i], b = (n.hi.iC[i] - ray.origin.iC[i]) * ray.inverse[i];
        // Zero times infinity: the origin lies exactly on one of the planes of an axis the ray
        // does not move along. It counts as inside, so faces lying on the box's side are still
        // tested.
        if (std::isnan(a) || std::isnan(b)) {
            if (ray.origin.iC[i] < n.lo.iC[i] || ray.origin.iC[i] > n.hi.iC[i])
                return false;
            continue;
        }
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1)
            return false;
    }
    return true;
}

// A leaf's triangles against the ray: the nearer hits shorten it.
bool RayCaster::HitsIn(const Node& n, Ray& ray, bool first) const
{
    bool hit = false;
    for (int k = n.first; k < n.first + n.count; ++k) {
        float d = 0;
        // At equal distances the later triangle wins, as a hit at `best` itself is accepted.
        if (Meets(iTriangles[std::size_t(k)], ray.origin, ray.direction, d) && d > ray.tMin && d <= ray.best) {
            ray.triangle = k;
            hit = true;
            if (first)
                return true;
            ray.best = d;
        }
    }
    return hit;
}

// The nearest hit; or, with first, the first one met, which answers
// whether anything blocks the ray (the shadows' question) without looking
// further. Until a first hit both walk the same nodes, so they agree on
// whether there is one.
bool RayCaster::Search(Ray& ray, bool first) const
{
    if (iNodes.empty())
        return false;
    bool hit = false;
    // Each level down takes one entry off and puts two on, and nodes past depth 40 are leaves, so
    // at most 42 entries are in use.
    int stack[128];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const int index = stack[--top];
        const Node& n = iNodes[std::size_t(index)];
        // A nearer hit has shortened ray.best since this node was stacked, perhaps, so boxes lying
        // wholly beyond it are dropped here.
        if (!Enters(n, ray))
            continue;
        if (n.left >= 0) {
            stack[top++] = n.left;
            stack[top++] = n.right;
            continue;
        }
        if (HitsIn(n, ray, first)) {
            ray.leaf = index;
            hit = true;
            if (first)
                return true;
        }
    }
    return hit;
}

bool RayCaster::Blocked(const V3& from, const V3& to) const
{
    int blocker = -1;
    return Blocked(from, to, blocker);
}

// `blocker` carries a leaf from one call to the next: pass -1 at first, then the same variable for
// similar segments, and the leaf that blocked the last one is tried first. It belongs to this
// caster, and is left as it was when nothing blocks.
bool RayCaster::Blocked(const V3& from, const V3& to, int& blocker) const
{
    const V3 d = to - from;
    const float length = d.Length();
    if (length <= 0)
        return false;
    // Half a unit is left out at each end, so surfaces the end points lie on do not block: for
    // points 100 apart, hits count from 0.5 to 99.5. Points one unit apart or less are never
    // blocked.
    Ray ray(from, d * (1.0f / length), 0.5f);
    ray.best = length - 0.5f;
    // The leaf is tested as the search would test it, and the search would
    // reach it, as it meets every box around it: the answer is the search's.
    if (blocker >= 0 && std::size_t(blocker) < iNodes.size() && iNodes[std::size_t(blocker)].left < 0) {
        const Node& n = iNodes[std::size_t(blocker)];
        if (Enters(n, ray) && HitsIn(n, ray, true))
            return true;
    }
    if (!Search(ray, true))
        return false;
    blocker = ray.leaf;
    return true;
}

} // namespace contentkit
