// Pixels per second of the blits, the TGA run-length decoder, the panorama
// save and restore, and the z-buffer pyramid, beside memcpy of the same
// bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/blit.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/panorama.h"
#include "engine/render/panorama_viewport.h"
#include "engine/render/system_memory_surface.h"
#include "engine/render/tga.h"

using namespace Vezaziz;

namespace {

// Runs each engine routine on surfaces prepared before the timed loop and reports pixels and bytes
// per second through one helper, so that the figures can be set beside the memcpy ones. Noise
// fills surfaces from a fixed seed, row padding included, which makes runs repeatable. The blit
// benchmarks are thin wrappers that pass a pair of formats to Convert, while the decoder, panorama
// and pyramid ones build their own input. Sizes and formats arrive as benchmark arguments from the
// registrations at the end, so the order of the arguments there must match the state.range indices
// read in the functions.
void Noise(const CSurface& s, std::uint32_t seed)
{
    const std::size_t bytes = std::size_t(s.Height()) * std::size_t(s.BytePitch());
    auto* p = static_cast<std::uint8_t*>(s.Pointer());
    for (std::size_t i = 0; i < bytes; ++i) {
        seed = seed * 1664525u + 1013904223u;
        p[i] = static_cast<std::uint8_t>(seed >> 24);
    }
}

// Turns the work of one iteration into rates. The callers pass the bytes of the source, so a blit
// from 565 to 8888 at 640 x 480 counts 614400 bytes per iteration, though it writes twice as many.
void Pixels(benchmark::State& state, std::int64_t pixelsPerIteration, std::int64_t bytesPerPixel)
{
    state.SetItemsProcessed(state.iterations() * pixelsPerIteration);
    state.SetBytesProcessed(state.iterations() * pixelsPerIteration * bytesPerPixel);
}

void Memcpy(benchmark::State& state, int bytesPerPixel)
{
    const std::size_t n = std::size_t(state.range(0)) * std::size_t(state.range(1)) * std::size_t(bytesPerPixel);
    // Both buffers are written here, so their memory pages are in place before the first timed
    // copy.
    std::vector<std::uint8_t> a(n, 1), b(n);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), n);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    Pixels(state, state.range(0) * state.range(1), bytesPerPixel);
}

void BM_Memcpy16(benchmark::State& state) { Memcpy(state, 2); }
void BM_Memcpy32(benchmark::State& state) { Memcpy(state, 4); }

// The destination format comes first, as in Blit itself. Swapping to and from still compiles and
// would time the opposite conversion.
void Convert(benchmark::State& state, std::uint32_t to, std::uint32_t from, bool keyed)
{
    const unsigned w = unsigned(state.range(0)), h = unsigned(state.range(1));
    CSystemMemorySurface source(w, h, CPixelFormat(from)), destination(w, h, CPixelFormat(to));
    Noise(source, 1);
    for (auto _ : state) {
        // Random 16-bit pixels match a given key about once in 65536, so the keyed runs measure
        // the test on mostly drawn pixels, not the skipping of long transparent stretches.
        if (keyed)
            Blit(destination, source, 0x1234u);
        else
            Blit(destination, source);
        benchmark::ClobberMemory();
    }
    Pixels(state, std::int64_t(w) * h, CPixelFormat(from).PixelSize());
}

void BM_BlitCopy565(benchmark::State& state) { Convert(state, CPixelFormat::r5g6b5, CPixelFormat::r5g6b5, false); }
void BM_BlitCopy8888(benchmark::State& state)
{
    Convert(state, CPixelFormat::x8r8g8b8, CPixelFormat::x8r8g8b8, false);
}
void BM_Blit565To8888(benchmark::State& state)
{
    Convert(state, CPixelFormat::x8r8g8b8, CPixelFormat::r5g6b5, false);
}
void BM_Blit8888To565(benchmark::State& state)
{
    Convert(state, CPixelFormat::r5g6b5, CPixelFormat::x8r8g8b8, false);
}
void BM_BlitKeyed565(benchmark::State& state) { Convert(state, CPixelFormat::r5g6b5, CPixelFormat::r5g6b5, true); }
void BM_BlitKeyed555To1555(benchmark::State& state)
{
    Convert(state, CPixelFormat::a1r5g5b5, CPixelFormat::r5g5b5, true);
}

void BM_BlitPaletted(benchmark::State& state)
{
    const unsigned w = unsigned(state.range(0)), h = unsigned(state.range(1));
    CSystemMemorySurface source(w, h, CPixelFormat(CPixelFormat::palette8));
    // The noise in the source can hold any byte, so the palette needs all 256 entries.
    CSystemMemorySurface palette(256, 1, CPixelFormat(CPixelFormat::r5g6b5));
    // The third benchmark argument is the destination format, passed as a plain integer.
    CSystemMemorySurface destination(w, h, CPixelFormat(std::uint32_t(state.range(2))));
    Noise(source, 2);
    Noise(palette, 3);
    for (auto _ : state) {
        Blit(destination, source, palette);
        benchmark::ClobberMemory();
    }
    Pixels(state, std::int64_t(w) * h, 1);
}

void BM_TGARunLengthDecode(benchmark::State& state)
{
    const unsigned w = unsigned(state.range(0)), h = unsigned(state.range(1));
    // 16-bit pixels in runs of 1 to 8 and raw stretches, as painted pictures have.
    std::string file(kTGAHeaderBytes, '\0');
    // Header of a TGA file: type 10 is run-length coded true colour, width and height are
    // little-endian (1024 is stored as 0x00, 0x04), 16 is the depth in bits, and 0x20 puts the
    // first row at the top. The other bytes stay zero: no identifier and no colour map.
    file[2] = 10;
    file[12] = char(w & 0xFF);
    file[13] = char(w >> 8);
    file[14] = char(h & 0xFF);
    file[15] = char(h >> 8);
    file[16] = 16;
    file[17] = 0x20;
    std::uint32_t seed = 5;
    for (std::uint64_t left = std::uint64_t(w) * h; left > 0;) {
        seed = seed * 1664525u + 1013904223u;
        // The top three bits give 1 to 8 pixels. Limiting n to what is left makes the last packet
        // end exactly on the last pixel; packets may cross the end of a row.
        const unsigned n = std::min<std::uint64_t>(left, 1 + (seed >> 29));
        if (seed & 0x100) {
            // A packet starts with its length less one, and the top bit marks a run. Five equal
            // pixels take 3 bytes, 0x84 and one pixel; five raw ones take 11, 0x04 and five
            // pixels.
            file += char(0x80 | (n - 1));
            file += char(seed >> 8);
            file += char(seed >> 16);
        } else {
            file += char(n - 1);
            for (unsigned i = 0; i < n; ++i) {
                file += char(seed >> (i % 3));
                file += char(seed >> 12);
            }
        }
        left -= n;
    }
    CSystemMemorySurface image(w, h, CPixelFormat(CPixelFormat::r5g5b5));
    std::istringstream in(file);
    for (auto _ : state) {
        // clear() must come before seekg, which does nothing on a stream whose failbit is still
        // set.
        in.clear();
        in.seekg(0);
        LoadTGA(in, image);
        benchmark::ClobberMemory();
    }
    Pixels(state, std::int64_t(w) * h, 2);
}

// Six 512 × 512 faces, each with a few character-sized marks.
void BM_PanoramaSaveRestore(benchmark::State& state)
{
    const unsigned size = unsigned(state.range(0));
    std::vector<CSystemMemorySurface> faces;
    CPanorama panorama;
    CPanoramaViewportSet set;
    std::int64_t marked = 0;
    for (unsigned f = 0; f < 6; ++f) {
        faces.emplace_back(size, size, CPixelFormat(CPixelFormat::r5g6b5));
        panorama[f] = &faces[f];
        set[f].Initialize(size, size);
        for (unsigned k = 0; k < 3; ++k)
            set[f].DrawViewport(CViewport(int(40 + 120 * k), int(30 + 90 * k), int(140 + 120 * k), int(230 + 90 * k)));
        // Counts the pixels that the marks cover: each row of the set is a 64-bit mask, and a set
        // bit stands for UnitSize() pixels. The rate thus refers to the marked parts and not to
        // the whole faces.
        for (unsigned y = 0; y < size; ++y)
            for (unsigned u = 0; u < 64; ++u)
                marked += (set[f][y] >> (63 - u) & 1u) ? set[f].UnitSize() : 0;
    }
    for (auto _ : state) {
        panorama.Save(set);
        panorama.Restore(set);
        benchmark::ClobberMemory();
    }
    // Doubled because the marked pixels are handled once by Save and once by Restore.
    Pixels(state, 2 * marked, 2);
}

void BM_PyramidUpdate(benchmark::State& state)
{
    CHZBuffer z(unsigned(state.range(0)));
    Noise(z.Surface(), 4);
    for (auto _ : state) {
        z.Update();
        benchmark::ClobberMemory();
    }
    // Only the pixels of the base surface are counted, not those of the smaller levels.
    Pixels(state, state.range(0) * state.range(0), 2);
}

void BM_VisibilityQueries(benchmark::State& state)
{
    CHZBuffer z(128);
    z.AspectRatio(640, 480);
    for (unsigned y = 0; y < 128; ++y)
        for (unsigned x = 0; x < 128; ++x) {
            // Depths from 8000 to 11999 that change from pixel to pixel: x = 100, y = 50 gives
            // 8250 % 4000 = 250, so 8250.
            const std::uint16_t v = static_cast<std::uint16_t>(8000 + ((x * 37 + y * 91) % 4000));
            std::memcpy(z.Surface().Row(y) + 2 * x, &v, 2);
        }
    // Has to follow the writes above, since the queries rely on levels derived from the surface.
    z.Update();
    std::uint32_t seed = 9;
    std::vector<float> rects;
    for (int i = 0; i < 1024; ++i)
        for (int k = 0; k < 5; ++k) {
            seed = seed * 1664525u + 1013904223u;
            // Five floats per query: four coordinates of 9 bits, 0 to 511, and a depth from 0 to
            // just under 0.5. They are made in advance so that the loop times the query and not
            // the generator.
            rects.push_back(k < 4 ? float(seed >> 23) : float(seed >> 24) / 256.0f * 0.5f);
        }
    std::size_t i = 0;
    std::int64_t visible = 0;
    for (auto _ : state) {
        const float* r = &rects[5 * (i++ % 1024)];
        // The random corners come in no order, so min and max make left <= right and top <=
        // bottom. Summing the answers keeps the calls from being optimized away.
        visible += z.ViewportVisible(std::min(r[0], r[2]), std::min(r[1], r[3]), std::max(r[0], r[2]),
                                     std::max(r[1], r[3]), r[4]);
    }
    benchmark::DoNotOptimize(visible);
    // Items are queries here, not pixels.
    state.SetItemsProcessed(state.iterations());
}

void Sizes(benchmark::internal::Benchmark* b) { b->Args({640, 480})->Args({1024, 768}); }

} // namespace

BENCHMARK(BM_Memcpy16)->Apply(Sizes);
BENCHMARK(BM_Memcpy32)->Apply(Sizes);
BENCHMARK(BM_BlitCopy565)->Apply(Sizes);
BENCHMARK(BM_BlitCopy8888)->Apply(Sizes);
BENCHMARK(BM_Blit565To8888)->Apply(Sizes);
BENCHMARK(BM_Blit8888To565)->Apply(Sizes);
BENCHMARK(BM_BlitKeyed565)->Apply(Sizes);
BENCHMARK(BM_BlitKeyed555To1555)->Apply(Sizes);
// Written out because Sizes supplies only two arguments and this benchmark reads a third.
BENCHMARK(BM_BlitPaletted)
    ->Args({640, 480, CPixelFormat::r5g6b5})
    ->Args({1024, 768, CPixelFormat::r5g6b5})
    ->Args({640, 480, CPixelFormat::a8r8g8b8})
    ->Args({1024, 768, CPixelFormat::a8r8g8b8});
BENCHMARK(BM_TGARunLengthDecode)->Apply(Sizes);
// The marks reach x = 380 and y = 410, so a much smaller face would no longer contain them.
BENCHMARK(BM_PanoramaSaveRestore)->Arg(512);
BENCHMARK(BM_PyramidUpdate)->Arg(128)->Arg(512);
BENCHMARK(BM_VisibilityQueries);
