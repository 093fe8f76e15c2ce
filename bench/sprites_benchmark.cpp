// Sprite drawing in pixels per second beside a plain copy of the same
// pixels: an opaque sprite, one with alpha, a zoomed one and a clipped one.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "media/sprites/spr_create.h"
#include "media/sprites/spr_library.h"
#include "media/sprites/spr_wrappers.h"

namespace {

// Compares the sprite library's drawing calls with row-by-row memcpy into the same 640 x 480
// screen of 16-bit pixels. A single Fixture, built on first use, initializes the library, encodes
// two 256 x 256 pictures into sprite banks and holds the screen. The sprite benchmarks hand a
// bank, a small lambda around one drawing call and a pixel count to Draw, which times the call and
// reports the rate.
constexpr int kW = 256, kH = 256;

// ecr stores a pointer into screen, and members are initialized in the order of declaration, so
// screen must stay declared before it. A copy of a Fixture would still draw into the first one's
// screen, hence the reference from Get().
struct Fixture {
    std::vector<std::uint8_t> opaque, alpha;
    std::vector<std::uint16_t> screen = std::vector<std::uint16_t>(640 * 480, 0x1234);
    SPR_ECR ecr{screen.data(), 640 * 2, 0, 480, 0, 640};
    bool ready = false;

    static std::vector<std::uint8_t> Bank(bool withAlpha)
    {
        std::vector<std::uint16_t> picture(kW * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Red varies with the position in the alpha picture, for example 4096 >> 10 = 4 at
                // x = y = 64. In the opaque one it is fixed at 31, so none of its pixels is 0.
                const int r = withAlpha ? ((x * y) >> 10) & 31 : 31;
                picture[static_cast<std::size_t>(y * kW + x)] = static_cast<std::uint16_t>((r << 10) | ((x >> 3) << 5) | (y >> 3));
            }
        // Room for 4 bytes per pixel and 64 more, 262208 in all. The encoder is told this limit
        // and returns the size used, to which the buffer is then cut.
        std::vector<std::uint8_t> body(picture.size() * 4 + 64);
        const int size = withAlpha ? Spr_CreatAlpha(picture.data(), body.data(), kW, kH, 0, body.size())
                                   : Spr_CreatBlock(picture.data(), body.data(), kW, kH, 0, body.size());
        body.resize(static_cast<std::size_t>(size));
        return body;
    }

    Fixture()
    {
        const SPR_VIDEO video = {1, 10, 3, 5, 3, 0, 3};
        ready = Spr_Init(SPR_VERSION, &video, nullptr) == 0;
        opaque = Bank(false);
        alpha = Bank(true);
    }
};

Fixture& Get()
{
    static Fixture f;
    return f;
}

void BM_PlainCopy(benchmark::State& state)
{
    Fixture& f = Get();
    std::vector<std::uint16_t> source(kW * kH, 0x7FFF);
    for (auto _ : state) {
        // Same place as the unclipped sprites at 100, 100. The copy ends at row and column 355,
        // inside the screen.
        for (int y = 0; y < kH; ++y)
            std::memcpy(&f.screen[static_cast<std::size_t>((y + 100) * 640 + 100)], &source[static_cast<std::size_t>(y * kW)], 2 * kW);
        benchmark::ClobberMemory();
    }
    // kIsRate divides the total by the elapsed time, giving millions of pixels per second.
    state.counters["Mpixels/s"] = benchmark::Counter(double(kW) * kH * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

// pixels must be the number that lands on the screen per call, not the size of the sprite, or the
// rates cannot be compared.
void Draw(benchmark::State& state, const std::vector<std::uint8_t>& bank, int (*draw)(const void*, const SPR_ECR*),
          double pixels)
{
    if (!Get().ready) {
        state.SkipWithError("no sprite module");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw(bank.data(), &Get().ecr));
        benchmark::ClobberMemory();
    }
    state.counters["Mpixels/s"] = benchmark::Counter(pixels * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_SpriteOpaque(benchmark::State& state)
{
    Draw(state, Get().opaque, [](const void* b, const SPR_ECR* e) { return Spr_Aff(b, e, 100, 100, 0); }, kW * kH);
}

void BM_SpriteAlpha(benchmark::State& state)
{
    Draw(state, Get().alpha, [](const void* b, const SPR_ECR* e) { return Spr_Aff(b, e, 100, 100, 0); }, kW * kH);
}

void BM_SpriteHalf(benchmark::State& state)
{
    Draw(state, Get().opaque, [](const void* b, const SPR_ECR* e) { return Spr_AffTrs50(b, e, 100, 100, 0); }, kW * kH);
}

// 40 rows are taken off because 512 would exceed the 480 of the screen. At 50, 0 the result ends
// at column 562 and row 472, so nothing is clipped.
void BM_SpriteZoom2x(benchmark::State& state)
{
    Draw(state, Get().opaque, [](const void* b, const SPR_ECR* e) { return Spr_AffZoom(b, e, 50, 0, 2 * kW, 2 * kH - 40, 0); },
         2.0 * kW * (2 * kH - 40));
}

// Drawn at 512, 352, the sprite shows only its top left 128 x 128 pixels: 16384, a quarter of
// 65536.
void BM_SpriteClipped(benchmark::State& state)
{
    // Three quarters of the sprite lie outside the screen.
    Draw(state, Get().opaque, [](const void* b, const SPR_ECR* e) { return Spr_Aff(b, e, 640 - kW / 2, 480 - kH / 2, 0); },
         kW * kH / 4.0);
}

BENCHMARK(BM_PlainCopy);
BENCHMARK(BM_SpriteOpaque);
BENCHMARK(BM_SpriteAlpha);
BENCHMARK(BM_SpriteHalf);
BENCHMARK(BM_SpriteZoom2x);
BENCHMARK(BM_SpriteClipped);

} // namespace
