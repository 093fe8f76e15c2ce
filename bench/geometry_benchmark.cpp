// Collision queries as the characters make them every frame: segments and
// boxes against a box tree over a 10,000-triangle terrain, then the exact
// face tests on what the tree returns, moving spheres against faces, and
// the box round a skinned mesh.
// Items per second are queries per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/aabb_tree.h"
#include "engine/core/geometry_bounding_box.h"
#include "engine/core/db_records.h"
#include "engine/core/geometry_hull.h"
#include "engine/core/geometry_intersection.h"
#include "engine/core/geometry_sphere_contact.h"
#include "engine/core/mesh.h"
#include "engine/core/transformer.h"
#include "platform/host/random.h"

namespace {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

// A rolling 71 × 71 height field: 10,082 triangles over 100 × 100 units.
CDBMesh Terrain()
{
    const int n = 71;
    CDBMesh r;
    r.name = "terrain";
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            const float px = x * 100.0f / n, py = y * 100.0f / n;
            r.vertices.push_back(V3(px, py, 2.0f * std::sin(px * 0.2f) * std::cos(py * 0.15f)));
        }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const auto a = static_cast<std::uint16_t>(y * (n + 1) + x);
            const auto b = static_cast<std::uint16_t>(a + 1), d = static_cast<std::uint16_t>(a + n + 1);
            const auto e = static_cast<std::uint16_t>(d + 1);
            r.faceVertexIndexes.insert(r.faceVertexIndexes.end(), {a, b, e, a, e, d});
        }
    r.vertexNumber = static_cast<std::uint32_t>(r.vertices.size());
    r.faceVertexIndexNumber = static_cast<std::uint32_t>(r.faceVertexIndexes.size());
    r.faceNumber = r.faceVertexIndexNumber / 3;
    return r;
}

struct CScene {
    CScene()
    {
        const CDBMesh record = Terrain();
        BuildMesh(record, mesh, CMesh::collision);
        BuildAABBTree(record, tree, 1);
        host::CRandom15 random(5);
        auto coordinate = [&random] { return random.Next() * (100.0f / 32767.0f); };
        for (int i = 0; i < 1024; ++i)
            positions.push_back(V3(coordinate(), coordinate(), 3.0f));
    }
    CMesh mesh;
    CAABBTree tree;
    std::vector<V3> positions;
};

const CScene& Scene()
{
    static const CScene scene;
    return scene;
}

// A character's ground probe: straight down from above the terrain.
void SegmentQuery(benchmark::State& state)
{
    const CScene& s = Scene();
    CAABBTreeTraverser traverser;
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const V3& p = s.positions[i++ & 1023];
        traverser.Traverse(s.tree, p, p - V3(0, 0, 6));
        for (auto it = traverser.Begin(); it != traverser.End(); ++it)
            found += IntersectionSegmentFace(p, p - V3(0, 0, 6), s.mesh, *it, 1).second != 0;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SegmentQuery);

// A sight line across the terrain, 30 units long.
void LongSegmentQuery(benchmark::State& state)
{
    const CScene& s = Scene();
    CAABBTreeTraverser traverser;
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const V3& p = s.positions[i++ & 1023];
        traverser.Traverse(s.tree, p, p + V3(20, 20, -2.5f));
        found += traverser.Size();
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LongSegmentQuery);

// The box round a character, 1 × 1 × 2.
void BoxQuery(benchmark::State& state)
{
    const CScene& s = Scene();
    CAABBTreeTraverser traverser;
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const V3& p = s.positions[i++ & 1023];
        traverser.Traverse(s.tree, CAABBox(p - V3(0.5f, 0.5f, 4), p + V3(0.5f, 0.5f, -2)));
        found += traverser.Size();
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BoxQuery);

// One step of a character of radius 0.5: the tree's candidates for the
// swept sphere, then the sweep against each face and the resting test.
void MovingSphereContacts(benchmark::State& state)
{
    const CScene& s = Scene();
    CAABBTreeTraverser traverser;
    std::size_t i = 0, contacts = 0, faces = 0;
    for (auto _ : state) {
        const V3 p0 = s.positions[i++ & 1023] - V3(0, 0, 1.5f);
        const V3 p1 = p0 + V3(0.3f, 0.2f, -2.0f);
        traverser.Traverse(s.tree, p0, p1, 0.5f);
        for (auto it = traverser.Begin(); it != traverser.End(); ++it) {
            contacts += CollisionSphereFace(p0, p1, 0.5f, s.mesh, *it, 0).second != 0;
            contacts += IntersectionSphereFace(p1, 0.5f, s.mesh, *it, 9, 0.001f).second != 0;
        }
        faces += traverser.Size();
    }
    benchmark::DoNotOptimize(contacts);
    state.SetItemsProcessed(state.iterations());
    state.counters["faces/query"] = benchmark::Counter(double(faces), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MovingSphereContacts);

// Faces alone: each query is one sphere sweep against one face.
void SphereFaceSweep(benchmark::State& state)
{
    const CScene& s = Scene();
    std::size_t i = 0, contacts = 0;
    const auto faces = static_cast<unsigned short>(s.mesh.FaceNumber());
    for (auto _ : state) {
        const unsigned short f = static_cast<unsigned short>((i * 7919) % faces);
        const V3 c = s.mesh.Vertex(f, 0) + V3(0.2f, 0.3f, 1.0f);
        contacts += CollisionSphereFace(c, c - V3(0, 0, 2), 0.5f, s.mesh, f, 0).second != 0;
        ++i;
    }
    benchmark::DoNotOptimize(contacts);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SphereFaceSweep);

// Building the tree at decor load.
void BuildTree(benchmark::State& state)
{
    const CDBMesh record = Terrain();
    for (auto _ : state) {
        CAABBTree tree;
        BuildAABBTree(record, tree, 1);
        benchmark::DoNotOptimize(tree.node);
    }
}
BENCHMARK(BuildTree)->Unit(benchmark::kMillisecond);

// The hull of a trigger-sized cloud, as each polytope is built.
void Hull(benchmark::State& state)
{
    host::CRandom15 random(3);
    std::vector<V3> points;
    for (int i = 0; i < state.range(0); ++i)
        points.push_back(V3(random.Next() / 32767.0f, random.Next() / 32767.0f, random.Next() / 32767.0f));
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvexHull(points).size());
}
BENCHMARK(Hull)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);

// The box round a character's skinned mesh, as each shown character's is
// taken every frame: 720 points placed by one bone, in the portable form
// (0) and in SSE2 lanes (1).
void SkinnedPoints(benchmark::State& state)
{
    host::CRandom15 random(5);
    std::vector<V3> points;
    for (int i = 0; i < 720; ++i)
        points.push_back(V3(random.Next() / 32767.0f, random.Next() / 32767.0f, random.Next() / 32767.0f));
    C3DTransformer t;
    t.iR = C3DRotation(0.8f, -0.6f, 0.0f, 0.6f, 0.8f, 0.0f, 0.0f, 0.0f, 1.0f);
    t.iT = V3(10.0f, -4.0f, 2.5f);
    for (auto _ : state) {
        detail::CBoundsAccumulator bounds;
#if defined(__SSE2__)
        if (state.range(0) == 1)
            detail::AddTransformedPointsSse2(bounds, t, points.data(), points.data() + points.size());
        else
#endif
            detail::AddTransformedPoints(bounds, t, points.data(), points.data() + points.size());
        benchmark::DoNotOptimize(bounds);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(SkinnedPoints)->Arg(0)->Arg(1);

} // namespace
