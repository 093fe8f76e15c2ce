// Frames per second of a 640 × 480 frame, the panorama and 20 lit tori of
// 1,500 faces each, through the software draw stage (on one core), beside
// the same frame through the Direct3D draw stage on the OpenGL device
// (Mesa's software driver here). Also the meshes of the frame through the
// pipeline and the draw template alone, into a rasterizer that draws
// nothing.
#include <benchmark/benchmark.h>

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

void SoftwareFrame(benchmark::State& state)
{
    host::SetHeadless(true);
    drawscene::Scene scene;
    scene.BuildCrowd(kWidth, kHeight, false);
    CSystemMemorySurface target(kWidth, kHeight, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface zbuffer(kWidth, kHeight, CPixelFormat(CPixelFormat::z32));
    drawscene::SoftwareFrame frame;
    for (auto _ : state) {
        frame.Draw(scene, target, zbuffer);
        benchmark::DoNotOptimize(target.Pointer());
    }
    Frames(state);
    state.SetItemsProcessed(state.iterations() * 20 * 1500);
}
BENCHMARK(SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window and its device, made once for the process.
CDirectDrawWindow* OpenGlWindow()
{
    static CDirectDrawWindow* window = [] () -> CDirectDrawWindow* {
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

void OpenGlFrame(benchmark::State& state)
{
    CDirectDrawWindow* window = OpenGlWindow();
    if (window == nullptr) {
        state.SkipWithError("no OpenGL 3.3 device");
        return;
    }
    drawscene::Scene scene;
    scene.BuildCrowd(kWidth, kHeight, true);
    drawscene::Direct3DFrame frame;
    for (auto _ : state) {
        frame.Draw(scene, *window);
        // The picture is finished only once it is read back.
        CDirectDrawWindow::Surface().Lock(CSurface::read, 0);
        benchmark::DoNotOptimize(CDirectDrawWindow::Surface().Pointer());
        CDirectDrawWindow::Surface().Unlock();
    }
    Frames(state);
}
BENCHMARK(OpenGlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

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
