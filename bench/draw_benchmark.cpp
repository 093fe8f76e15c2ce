// Frames per second of a 640 × 480 frame, the panorama and 20 lit tori of
// 1,500 faces each, through the software draw stage (on one core; also its
// panorama and its meshes alone), beside the same frame through the
// Direct3D draw stage on the OpenGL device, which here is Mesa's llvmpipe
// held to one thread; SoftwareOverLlvmpipe draws both in turn and reports
// their ratio. Also the meshes of the frame through the pipeline and the
// draw template alone, into a rasterizer that draws nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/device_backend.h"
#include "platform/host/gl_device.h"
#include "tools/draw_scene.h"

using namespace Vezaziz;

namespace {

constexpr int kWidth = 640, kHeight = 480;

void Frames(benchmark::State& state)
{
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The software frame's scene and buffers.
struct Software {
    drawscene::Scene scene;
    CSystemMemorySurface target{kWidth, kHeight, CPixelFormat(CPixelFormat::r5g6b5)};
    CSystemMemorySurface zbuffer{kWidth, kHeight, CPixelFormat(CPixelFormat::z32)};
    drawscene::SoftwareFrame frame;

    explicit Software(drawscene::Contents contents)
    {
        host::SetHeadless(true);
        scene.BuildCrowd(kWidth, kHeight, false);
        scene.contents = contents;
    }
    void Draw()
    {
        frame.Draw(scene, target, zbuffer);
        benchmark::DoNotOptimize(target.Pointer());
    }
};

void SoftwareFrame(benchmark::State& state, drawscene::Contents contents)
{
    Software software(contents);
    for (auto _ : state)
        software.Draw();
    Frames(state);
    if (contents != drawscene::Contents::panorama)
        state.SetItemsProcessed(state.iterations() * 20 * 1500);
}
BENCHMARK_CAPTURE(SoftwareFrame, both, drawscene::Contents::both)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SoftwareFrame, panorama, drawscene::Contents::panorama)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SoftwareFrame, meshes, drawscene::Contents::meshes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window and its device, made once for the process, on llvmpipe with
// one thread like the software frame.
CDirectDrawWindow* OpenGlWindow()
{
    static CDirectDrawWindow* window = [] () -> CDirectDrawWindow* {
        setenv("LP_NUM_THREADS", "1", 1);
        if (!host::GlDeviceAvailable())
            return nullptr;
        host::SetHeadless(true);
        host::SelectDeviceKind(host::DeviceKind::gl);
        CDirectDraw::Driver(*CDirectDraw::DriverBegin());
        if (CDirect3D::DeviceDriverBegin() == CDirect3D::DeviceDriverEnd())
            return nullptr;
        CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());
        auto* w = new CDirectDrawWindow();
        w->Open(kWidth, kHeight, CPixelFormat(CPixelFormat::r5g6b5), CMSWindowBase::d3d, CPixelFormat(CPixelFormat::z16),
                "draw benchmark");
        return CDirect3DDevice::IsValid() ? w : nullptr;
    }();
    return window;
}

struct OpenGl {
    CDirectDrawWindow* window = OpenGlWindow();
    drawscene::Scene scene;
    drawscene::Direct3DFrame frame;

    OpenGl()
    {
        if (window)
            scene.BuildCrowd(kWidth, kHeight, true);
    }
    void Draw()
    {
        frame.Draw(scene, *window);
        // The picture is finished only once it is read back.
        CDirectDrawWindow::Surface().Lock(CSurface::read, 0);
        benchmark::DoNotOptimize(CDirectDrawWindow::Surface().Pointer());
        CDirectDrawWindow::Surface().Unlock();
    }
};

void OpenGlFrame(benchmark::State& state)
{
    OpenGl gl;
    if (gl.window == nullptr) {
        state.SkipWithError("no OpenGL 3.3 device");
        return;
    }
    for (auto _ : state)
        gl.Draw();
    Frames(state);
}
BENCHMARK(OpenGlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both frames in turn, each timed: their times and how many times faster
// the software frame is. Each draws a few frames running, as a game's one
// device does, before the other takes over: one frame each in turn, every
// frame would start from the caches the other left, and the software
// frame's time would be mostly their refill.
void SoftwareOverLlvmpipe(benchmark::State& state)
{
    constexpr int kFrames = 8;
    OpenGl gl;
    if (gl.window == nullptr) {
        state.SkipWithError("no OpenGL 3.3 device");
        return;
    }
    Software software(drawscene::Contents::both);
    using Clock = std::chrono::steady_clock;
    Clock::duration softwareTime{}, glTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i)
            software.Draw();
        const auto t1 = Clock::now();
        for (int i = 0; i < kFrames; ++i)
            gl.Draw();
        const auto t2 = Clock::now();
        softwareTime += t1 - t0;
        glTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations()) * kFrames;
    const double softwareMs = std::chrono::duration<double, std::milli>(softwareTime).count() / n;
    const double glMs = std::chrono::duration<double, std::milli>(glTime).count() / n;
    state.counters["software_ms"] = softwareMs;
    state.counters["llvmpipe_ms"] = glMs;
    state.counters["speedup"] = softwareMs > 0.0 ? glMs / softwareMs : 0.0;
}
BENCHMARK(SoftwareOverLlvmpipe)->Unit(benchmark::kMillisecond)->UseRealTime();

// Transform, lighting and the draw template, with rasterizer and
// configurer calls that do nothing.
struct NullRasterizer {
    void Begin(unsigned) {}
    void Gouraud(CRGBAColor c) { benchmark::DoNotOptimize(c); }
    void Gouraud(const CT4DVector<float>& c) { benchmark::DoNotOptimize(c); }
    void Specular(CRGBAColor) {}
    void Specular(const CT4DVector<float>&) {}
    void Texture(const CT2DVector<float>& t) { benchmark::DoNotOptimize(t); }
    void Texture2(const CT2DVector<float>&) {}
    void Vertex(const CT4DVector<float>& p) { benchmark::DoNotOptimize(p); }
    void End() {}
};
struct NullConfigurer {
    using MaterialType = CSceneMaterial;
    unsigned BeginClass(NullRasterizer*, const MaterialType*, const MaterialType*, unsigned)
    {
        return CPolygonPipeline::draw;
    }
    void EndClass(NullRasterizer*, const MaterialType*, const MaterialType*) {}
    void BeginSortedClass(NullRasterizer*, const MaterialType*, const MaterialType*, unsigned) {}
    void EndSortedClass(NullRasterizer*, const MaterialType*, const MaterialType*) {}
};

void DrawStageOnly(benchmark::State& state)
{
    drawscene::Scene scene;
    scene.BuildCrowd(kWidth, kHeight, false);
    NullRasterizer rasterizer;
    NullConfigurer configurer;
    auto pipeline = std::make_unique<CTPolygonPipeline<CSceneMesh, NullRasterizer, NullConfigurer>>(2048, 2048, 16);
    pipeline->Rasterizer(&rasterizer);
    pipeline->RasterizerConfigurer(&configurer);
    for (auto _ : state) {
        pipeline->BeginScene();
        scene.DrawObjects(*pipeline);
        pipeline->EndScene();
    }
    state.SetItemsProcessed(state.iterations() * 20 * 1500);
}
BENCHMARK(DrawStageOnly)->Unit(benchmark::kMillisecond);

} // namespace
