// A whole game frame on the software path, at 640 x 480 and 1024 x 768, as
// the frame loop draws it in play mode: the panorama warp (RenderWarp); the
// entity pass with the shadow-map lighting, the interface, the copy of the
// frame into the window's surface and the flip (Render3D); and the next
// frame's depth preparation (PreRender3D). The world is the frame tests'
// decor with ten more characters of 1,500 faces each. Frame reports each
// call's milliseconds and share; EntityPass, ScreenCopy and Flip measure
// the parts of Render3D alone. ScreenCopy at 1024 x 768 runs beside memcpy
// of as many bytes. All on one core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/render/surface_lock.h"
#include "game/shell/render_entities.h"
#include "tests/game/shell/render_world.h"

using namespace rendertest;

namespace {

constexpr int kCrowd = 10;
constexpr unsigned kCopyFlags = 0x1000000;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The world at the benchmark's size, with its panorama baked and its
// entities prepared.
class World {
public:
    World(benchmark::State& state)
    {
        iReady = iWorld.Start(host::DeviceKind::none, 0, unsigned(state.range(0)), unsigned(state.range(1)), kCrowd);
        if (!iReady) {
            state.SkipWithError("the world did not start");
            return;
        }
        FrameWorld::DrawScene();
    }
    ~World() { iWorld.Stop(); }
    bool Ready() const { return iReady; }

private:
    FrameWorld iWorld;
    bool iReady = false;
};

void Frame(benchmark::State& state)
{
    World world(state);
    if (!world.Ready())
        return;
    Clock::duration warp{}, render{}, prepare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        RenderWarp();
        const auto t1 = Clock::now();
        Render3D();
        const auto t2 = Clock::now();
        PreRender3D();
        const auto t3 = Clock::now();
        warp += t1 - t0;
        render += t2 - t1;
        prepare += t3 - t2;
    }
    const double n = double(state.iterations());
    const double total = Milliseconds(warp + render + prepare);
    state.counters["warp_ms"] = Milliseconds(warp) / n;
    state.counters["render3d_ms"] = Milliseconds(render) / n;
    state.counters["prepare_ms"] = Milliseconds(prepare) / n;
    state.counters["warp_%"] = 100.0 * Milliseconds(warp) / total;
    state.counters["render3d_%"] = 100.0 * Milliseconds(render) / total;
    state.counters["prepare_%"] = 100.0 * Milliseconds(prepare) / total;
}

void EntityPass(benchmark::State& state)
{
    World world(state);
    if (!world.Ready())
        return;
    for (auto _ : state)
        Render3DSoft(frameSurface);
    state.SetItemsProcessed(state.iterations() * kCrowd * 1500);
}

void ScreenCopy(benchmark::State& state)
{
    World world(state);
    if (!world.Ready())
        return;
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    for (auto _ : state) {
        CSurfaceLockScope lock(back, CSurface::locked);
        Blit(back, frameSurface, kCopyFlags);
        lock.Unlock();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(back.Width()) * back.Height() * 2);
}

void Flip(benchmark::State& state)
{
    World world(state);
    if (!world.Ready())
        return;
    for (auto _ : state)
        window.Flip();
}

void Memcpy(benchmark::State& state)
{
    const std::size_t bytes = std::size_t(state.range(0)) * std::size_t(state.range(1)) * 2;
    std::vector<std::uint8_t> from(bytes, 0x5A), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}

#define MERIDANE_SIZES Args({640, 480})->Args({1024, 768})->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(Frame)->MERIDANE_SIZES;
BENCHMARK(EntityPass)->MERIDANE_SIZES;
BENCHMARK(ScreenCopy)->MERIDANE_SIZES;
BENCHMARK(Flip)->MERIDANE_SIZES;
BENCHMARK(Memcpy)->MERIDANE_SIZES;
#undef MERIDANE_SIZES

} // namespace
