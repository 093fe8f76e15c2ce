// Decor geometry: triangles with a material and planar texture coordinates,
// built from quads, boxes and prisms; the same shapes feed the collision
// mesh (coarse) and the picture (cut into cells for smooth lighting). A
// bounding-volume tree answers rays, for shadows and for the tests that
// check the baked depth against the shapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/vector.h"

namespace contentkit {

using V2 = Vezaziz::CT2DVector<float>;
using V3 = Vezaziz::CT3DVector<float>;

struct Triangle {
    V3 p[3];
    V2 uv[3];
    V3 normal;  // the side that is seen: (p1 - p0) x (p2 - p0) points along it
    int material = 0;
    bool solid = true;  // part of a shape that is walked on or bumped into
    bool drawn = true;  // false: a solid shape nothing shows (the edge of the walkable ground)
};

// The picture's triangles a decor may hold: far more than a room needs,
// far less than the memory a shape cut ever finer could take.
inline constexpr std::size_t kMostPictureTriangles = std::size_t(1) << 20;

// How a face's texture lies on it: u and v along two world directions, one
// texture every `tile` world units.
struct Mapping {
    V3 u, v;
    float tile = 100.0f;
};

class Geometry {
public:
    // A flat quad a b c d (in order round its edge), seen from the side of
    // `outward`; `cell` bounds the size of the cells of the picture's copy.
    // A solid quad that is not drawn is only walked on or bumped into.
    // A quad whose cells would take the picture past kMostPictureTriangles
    // adds none of them and leaves the geometry Overflowed().
    void Quad(const V3& a, const V3& b, const V3& c, const V3& d, const V3& outward, int material,
              const Mapping& mapping, float cell, bool solid = true, bool drawn = true);
    // An axis-aligned box seen from outside; faces listed in `skip` ("-y"
    // for the bottom, "+y" ... ) are left out.
    void Box(const V3& lo, const V3& hi, int material, float tile, float cell, unsigned skipFaces = 0);
    // An upright prism of `sides` round an axis at (x, z), from y0 down to y1
    // (y1 < y0: up), with caps.
    void Prism(float x, float z, float radius, float y0, float y1, int sides, int material, float tile, float cell);

    // A triangle drawn only (scenery of another decor).
    void Add(const Triangle& picture);

    const std::vector<Triangle>& Picture() const { return iPicture; }
    bool Overflowed() const { return iOverflowed; }
    const std::vector<Triangle>& Solid() const { return iSolid; }
    // The solid triangles that are drawn: what casts shadows.
    std::vector<Triangle> Shadowing() const;

    enum : unsigned { skipBottom = 1, skipTop = 2 };

private:
    std::vector<Triangle> iPicture;
    std::vector<Triangle> iSolid;
    bool iOverflowed = false;
};

class RayCaster {
public:
    explicit RayCaster(const std::vector<Triangle>& triangles);

    // The nearest hit along origin + t·direction for t in (tMin, tMax]: t
    // and the triangle's index, or false.
    bool Cast(const V3& origin, const V3& direction, float tMin, float tMax, float& t, int& triangle) const;
    bool Blocked(const V3& from, const V3& to) const;
    // The same, trying first the leaf of triangles that blocked a ray
    // before (rays from neighbouring points mostly meet the same wall), and
    // keeping the one that blocks this ray for the next; -1 for none.
    bool Blocked(const V3& from, const V3& to, int& blocker) const;
    const Triangle& At(int triangle) const { return iTriangles[std::size_t(triangle)]; }

private:
    struct Node {
        V3 lo, hi;
        int left = -1, right = -1;  // children, or -1 for a leaf
        int first = 0, count = 0;   // a leaf's triangles
    };
    int Build(int first, int count, int depth);
    struct Ray {
        Ray(const V3& origin, const V3& direction, float tMin);
        V3 origin, direction;
        float inverse[3];
        float tMin, best = 0;
        int triangle = -1, leaf = -1;  // the last hit's
    };
    static bool Meets(const Triangle& tri, const V3& origin, const V3& direction, float& d);
    static bool Enters(const Node& n, const Ray& ray);
    bool HitsIn(const Node& n, Ray& ray, bool first) const;
    bool Search(Ray& ray, bool first) const;

    std::vector<Triangle> iTriangles;
    std::vector<Node> iNodes;
};

} // namespace contentkit
