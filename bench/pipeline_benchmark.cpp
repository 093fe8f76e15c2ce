// The polygon pipeline per kernel path (portable, P6, SSE structure of
// arrays, SSE array of structures) on a 2,048-vertex, 4,096-face torus:
// transform and project, the whole stage for an object inside the view,
// object clip, rigid and deformed face culling, lighting with four point
// lights and with an ambient light and a sun, and the z-buffer pyramid's
// update and visibility tests. Items are vertices, faces, wedges, objects,
// pixels or queries as each name says.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/light.h"
#include "engine/core/material.h"
#include "engine/core/transformer.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/hzbuffer_kernels.h"
#include "engine/render/pipeline_kernels.h"
#include "engine/render/polygon_pipeline.h"
#include "tests/engine/render/pipeline_test_meshes.h"

using namespace Vezaziz;
using namespace pipelinetest;

namespace {

using P = CPolygonPipeline;
using V4 = CT4DVector<float>;

// The probe's stages, and the kernel wrappers it does not open.
class CStagePipeline : public CPipelineProbe {
public:
    using CPipelineProbe::CPipelineProbe;

    using CPolygonPipeline::CullPerspectiveTriangleFacesCAsmSosX86iSSE;
    using CPolygonPipeline::CullPerspectiveTriangleFacesCAsmX86xP6;
    using CPolygonPipeline::CullPerspectiveTriangleSoftFacesCAsmAosX86iSSE;
    using CPolygonPipeline::CullPerspectiveTriangleSoftFacesCAsmX86xP6;
    using CPolygonPipeline::PerspectiveProjectCAsmAosX86iSSE;
    using CPolygonPipeline::PerspectiveProjectCAsmSosX86iSSE;
    using CPolygonPipeline::PerspectiveProjectCAsmX86xP6;
};

// A torus turned about x, partly before the camera's left plane so that
// the transform computes codes.
struct Scene {
    Scene()
    {
        SetUpCamera(camera, 640, 480);
        frame.Rotation(C3DFrame::World(), CQuaternion(0.7f, 0.2f, 0.0f));
        frame.Translation(C3DFrame::World(), V3(-20, 0, 60));
    }
    CCamera camera;
    C3DFrame frame;
    CMesh mesh = Build(TorusRecord(32, 64, 10, 4));
};

P::PathType PathOf(const benchmark::State& state) { return P::PathType(state.range(0)); }

void Label(benchmark::State& state, const char* items)
{
    static const char* const names[] = {"", "portable", "p6", "sse-soa", "sse-aos"};
    state.SetLabel(std::string(items) + ", " + names[state.range(0)]);
}

void Transform(CStagePipeline& p, const Scene& s, P::PathType path)
{
    unsigned flags = 0;  // no object clip: every vertex gets its codes
    switch (path) {
    case P::p6Path: p.HardTransformCAsmX86xP6(s.camera, s.frame, s.mesh, flags); break;
    case P::sseSoaPath: p.HardTransformCAsmSosX86iSSE(s.camera, s.frame, s.mesh, flags); break;
    case P::sseAosPath: p.HardTransformCAsmAosX86iSSE(s.camera, s.frame, s.mesh, flags); break;
    default: p.HardTransform(s.camera, s.frame, s.mesh, flags); break;
    }
}

void Project(CStagePipeline& p, const Scene& s, P::PathType path)
{
    switch (path) {
    case P::p6Path: p.PerspectiveProjectCAsmX86xP6(s.camera, s.mesh); break;
    case P::sseSoaPath: p.PerspectiveProjectCAsmSosX86iSSE(s.camera, s.mesh); break;
    case P::sseAosPath: p.PerspectiveProjectCAsmAosX86iSSE(s.camera, s.mesh); break;
    default: p.PerspectiveProject(s.camera, s.mesh); break;
    }
}

// Every vertex projected, as if every face had been kept.
void BM_TransformAndProject(benchmark::State& state)
{
    const Scene s;
    CStagePipeline p(2048, 4096, 0);
    const P::PathType path = PathOf(state);
    const unsigned n = s.mesh.VertexNumber();
    for (auto _ : state) {
        p.BeginPath(path);
        Transform(p, s, path);
        for (unsigned v = 0; v < n; ++v)
            p.iVertexFlags[v] |= P::usedVertex;
        Project(p, s, path);
        benchmark::DoNotOptimize(p.ProjectedVertices());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    Label(state, "vertices");
}

// The whole stage for an object wholly inside the view: no codes, and in
// the structure-of-arrays path the rigid faces culled before the used
// vertices alone are projected.
void BM_CullTransformAndProjectInside(benchmark::State& state)
{
    const Scene s;
    C3DFrame inside = s.frame;
    inside.Translation(C3DFrame::World(), V3(0, 0, 60));
    CPolygonPipeline p(2048, 4096, 0);
    p.Path(PathOf(state));
    for (auto _ : state) {
        p.CullTransformAndProject(s.camera, inside, s.mesh, P::clip);
        benchmark::DoNotOptimize(p.ProjectedVertices());
        benchmark::ClobberMemory();
    }
    if (p.ObjectClippedCode() != 0)
        state.SkipWithError("the object crosses a plane");
    state.SetItemsProcessed(state.iterations() * s.mesh.VertexNumber());
    Label(state, "vertices");
}

// The object's box against the view volume, its transform set up anew each time.
void BM_ObjectClip(benchmark::State& state)
{
    const Scene s;
    const P::PathType path = PathOf(state);
    std::uint32_t codes = 0;
    for (auto _ : state) {
        switch (path) {
        case P::p6Path:
            InitPolygonPipelineAsmX86xP6();
            codes += ClipObjectAsmX86xP6(s.frame, s.camera, s.mesh.AsmDataAOSPointer());
            break;
        case P::sseSoaPath:
            InitPolygonPipelineAsmX86iSSE();
            codes += ClipObjectAsmSosX86iSSE(s.frame, s.camera, s.mesh.AsmDataSOAPointer());
            break;
        case P::sseAosPath:
            InitPolygonPipelineAsmX86iSSE();
            codes += ClipObjectAsmAosX86iSSE(s.frame, s.camera, s.mesh.AsmDataAOSPointer());
            break;
        default:
            codes += s.camera.Clip(C3DTransformer(s.camera.Frame(), s.frame, 7), s.mesh.Box());
            break;
        }
        benchmark::DoNotOptimize(codes);
    }
    state.SetItemsProcessed(state.iterations());
    Label(state, "objects");
}

// Rigid faces by their object-space planes. The array-of-structures path
// has no rigid kernel of its own and runs the structure-of-arrays one.
void BM_FaceCull(benchmark::State& state)
{
    const Scene s;
    CStagePipeline p(2048, 4096, 0);
    const P::PathType path = PathOf(state);
    p.BeginPath(path);
    Transform(p, s, path);
    for (auto _ : state) {
        switch (path) {
        case P::p6Path: p.CullPerspectiveTriangleFacesCAsmX86xP6(s.camera, s.frame, s.mesh); break;
        case P::sseSoaPath:
        case P::sseAosPath: p.CullPerspectiveTriangleFacesCAsmSosX86iSSE(s.camera, s.frame, s.mesh); break;
        default: p.CullPerspectiveTriangleFaces(s.camera, s.frame, s.mesh); break;
        }
        benchmark::DoNotOptimize(p.FaceFlags());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * s.mesh.FaceNumber());
    Label(state, "faces");
}

// Deformed faces: planes made from the camera-space corners. The
// structure-of-arrays path runs the array-of-structures kernel here.
void BM_SoftFaceCull(benchmark::State& state)
{
    const Scene s;
    CStagePipeline p(2048, 4096, 0);
    const P::PathType path = PathOf(state);
    p.BeginPath(path);
    Transform(p, s, path == P::sseSoaPath ? P::sseAosPath : path);
    for (auto _ : state) {
        switch (path) {
        case P::p6Path: p.CullPerspectiveTriangleSoftFacesCAsmX86xP6(s.camera, s.mesh); break;
        case P::sseSoaPath:
        case P::sseAosPath: p.CullPerspectiveTriangleSoftFacesCAsmAosX86iSSE(s.camera, s.mesh); break;
        default: p.CullPerspectiveTriangleSoftFaces(s.camera, s.mesh); break;
        }
        benchmark::DoNotOptimize(p.FaceFlags());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * s.mesh.FaceNumber());
    Label(state, "faces");
}

// The lighting of the object in one material, after it went through the
// pipeline once: the contexts and the wedge colours every iteration.
void LightOverAndOver(benchmark::State& state, CPolygonPipeline& p, const Scene& s, const CMaterial& material)
{
    p.Materials() = {&material};
    p.CullTransformAndProject(s.camera, s.frame, s.mesh, P::clip | P::light);
    for (auto _ : state) {
        p.CreateLightingContexts(s.camera, s.frame, s.mesh, P::light);
        benchmark::DoNotOptimize(p.LightFaces(s.camera, s.frame, s.mesh, P::light));
        benchmark::ClobberMemory();
    }
    p.CleanUp();
    state.SetItemsProcessed(state.iterations() * s.mesh.WedgeNumber());
}

// Four point lights around the torus, one white material, after the
// object went through the path. Lighting has no processor kernels: every
// path runs the same routines.
void BM_LightingFourPointLights(benchmark::State& state)
{
    const Scene s;
    CMaterial material;
    material.iDiffuse = V4(1, 1, 1, 1);
    material.iAmbient = V4(0.2f, 0.2f, 0.2f, 1);
    std::vector<CLight> lamps(4);
    CPolygonPipeline p(2048, 4096, 4);
    for (int i = 0; i < 4; ++i) {
        lamps[i].iFlag = CLight::point;
        lamps[i].iDiffuse = V4(0.5f, 0.4f, 0.3f, 1);
        lamps[i].iFrame.Translation(C3DFrame::World(), V3(float(i % 2) * 40 - 40, float(i / 2) * 30 - 15, 40));
        p.AddLight(&lamps[i]);
    }
    p.Path(PathOf(state));
    LightOverAndOver(state, p, s, material);
    Label(state, "wedges");
}

// An ambient light and a sun, the lights of the draw benchmark's frame,
// lit four wedges at a time, one direction held in registers.
void BM_LightingSunAndAmbient(benchmark::State& state)
{
    const Scene s;
    CMaterial material;
    material.iDiffuse = V4(1, 1, 1, 1);
    material.iAmbient = V4(1, 1, 1, 1);
    CLight ambient, sun;
    ambient.iFlag = CLight::ambient;
    ambient.iAmbient = V4(0.35f, 0.35f, 0.35f, 1.0f);
    sun.iFlag = CLight::directional;
    sun.iDiffuse = V4(0.8f, 0.8f, 0.8f, 1.0f);
    sun.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(1, 0, 0), -0.9f) * CQuaternion(V3(0, 1, 0), -0.6f));
    CPolygonPipeline p(2048, 4096, 4);
    p.AddLight(&ambient);
    p.AddLight(&sun);
    LightOverAndOver(state, p, s, material);
    state.SetLabel("wedges");
}

void Noise(CHZBuffer& z, unsigned low, unsigned span)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<unsigned> depth(low, low + span);
    auto* base = static_cast<std::uint16_t*>(z.Level(0));
    for (unsigned i = 0; i < z.Size() * z.Size(); ++i)
        base[i] = std::uint16_t(depth(random));
}

// The summary levels of a 256 × 256 base: portable, then the MMX and
// extended-MMX forms (written with SSE2).
void BM_PyramidUpdate(benchmark::State& state)
{
    CHZBuffer z(256);
    Noise(z, 1000, 30000);
    const unsigned bytes = z.Size() * z.Size() * 2;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 1: UpdateMipMapsAsmX86iMMX(z.Level(0), z.Level(1), z.LevelCount() - 1, z.Size(), bytes); break;
        case 2: UpdateMipMapsAsmX86xMMX(z.Level(0), z.Level(1), z.LevelCount() - 1, z.Size(), bytes); break;
        default: z.UpdateMipMaps(); break;
        }
        benchmark::ClobberMemory();
    }
    static const char* const labels[] = {"pixels, portable", "pixels, mmx", "pixels, extended mmx"};
    state.SetItemsProcessed(state.iterations() * z.Size() * z.Size());
    state.SetLabel(labels[state.range(0)]);
}

// Random screen rectangles at random depths over a noisy pyramid:
// portable, P6 and SSE tests.
void BM_PyramidVisibility(benchmark::State& state)
{
    CHZBuffer z(128);
    z.AspectRatio(640, 480);
    Noise(z, 8000, 4000);
    z.UpdateMipMaps();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-20, 660), y(-20, 500), size(1, 120), w(0.2f, 0.4f);
    std::vector<float> queries;
    for (int i = 0; i < 1024; ++i) {
        const float left = x(random), top = y(random);
        queries.insert(queries.end(), {left, top, left + size(random), top + size(random), w(random)});
    }
    std::size_t i = 0;
    unsigned visible = 0;
    for (auto _ : state) {
        const float* q = &queries[5 * (i++ & 1023)];
        switch (state.range(0)) {
        case 1: visible += ViewportVisibleAsmX86xP6(z, q[0], q[1], q[2], q[3], q[4]); break;
        case 2: visible += ViewportVisibleAsmX86iSSE(z, q[0], q[1], q[2], q[3], q[4]); break;
        default: visible += z.ViewportVisibleC(q[0], q[1], q[2], q[3], q[4]); break;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations());
    static const char* const labels[] = {"queries, portable", "queries, p6", "queries, sse"};
    state.SetLabel(labels[state.range(0)]);
}

// Each kept face's screen rectangle against the pyramid. The face flags
// are put back each time (4 KB), since a culled face is skipped next time.
// There is no structure-of-arrays kernel: that path runs the other one.
void BM_PyramidFaceCull(benchmark::State& state)
{
    const Scene s;
    CHZBuffer z(128);
    z.AspectRatio(640, 480);
    Noise(z, 9000, 2000);
    z.UpdateMipMaps();
    CStagePipeline p(2048, 4096, 0);
    const P::PathType path = PathOf(state);
    p.Path(path);
    p.HZBuffer(&z);
    p.CullTransformAndProject(s.camera, s.frame, s.mesh, P::clip);
    const std::vector<std::uint8_t> flags(p.iFaceFlags.begin(), p.iFaceFlags.begin() + s.mesh.FaceNumber());
    for (auto _ : state) {
        std::memcpy(p.iFaceFlags.data(), flags.data(), flags.size());
        switch (path) {
        case P::p6Path: p.HZBufferCullTriangleFacesCAsmX86xP6(s.camera, s.mesh); break;
        case P::sseSoaPath:
        case P::sseAosPath: p.HZBufferCullTriangleFacesCAsmAosX86iSSE(s.camera, s.mesh); break;
        default: p.HZBufferCullTriangleFaces(s.camera, s.mesh); break;
        }
        benchmark::DoNotOptimize(p.iFaceFlags.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * s.mesh.FaceNumber());
    Label(state, "faces");
}

void Paths(benchmark::internal::Benchmark* b)
{
    for (P::PathType path : {P::portablePath, P::p6Path, P::sseSoaPath, P::sseAosPath})
        b->Arg(path);
}

} // namespace

BENCHMARK(BM_TransformAndProject)->Apply(Paths);
BENCHMARK(BM_CullTransformAndProjectInside)->Apply(Paths);
BENCHMARK(BM_ObjectClip)->Apply(Paths);
BENCHMARK(BM_FaceCull)->Apply(Paths);
BENCHMARK(BM_SoftFaceCull)->Apply(Paths);
BENCHMARK(BM_LightingFourPointLights)->Apply(Paths);
BENCHMARK(BM_LightingSunAndAmbient);
BENCHMARK(BM_PyramidUpdate)->DenseRange(0, 2);
BENCHMARK(BM_PyramidVisibility)->DenseRange(0, 2);
BENCHMARK(BM_PyramidFaceCull)->Apply(Paths);
