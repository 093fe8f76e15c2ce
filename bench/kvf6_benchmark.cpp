// KVF6 decode of a 512 x 512 key picture (a panorama face), in pixels per
// second.
//
// Peer, run by hand (djpeg is not a build dependency): write the same
// picture as a PPM and code it as a baseline JPEG of the same quality, then
// time djpeg over it:
//   KVF6_BENCH_PPM=/tmp/card.ppm build/bin/bench_kvf6 --benchmark_filter=none
//   cjpeg -quality 75 -baseline /tmp/card.ppm > /tmp/card.jpg
//   time (for i in $(seq 200); do djpeg -outfile /dev/null /tmp/card.jpg; done)
// (200 x 262144 pixels over the elapsed time gives djpeg's pixels per second,
// its start-up included.)
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "media/kvf6/kvf6.h"
#include "media/kvf6/kvf6_encoder.h"

namespace {

constexpr int kSide = 512;
constexpr int kQuality = 75;

// Smooth shapes with fine texture, like a rendered scene: few blocks repeat.
std::vector<kvf6::Rgb8> Scene()
{
    std::vector<kvf6::Rgb8> picture(kSide * kSide);
    std::uint32_t noise = 1;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const double grain = static_cast<double>(noise >> 24) / 16.0 - 8.0;
            const double a = 128 + 90 * std::sin(x * 0.021 + std::cos(y * 0.013) * 2.0);
            const double b = 128 + 80 * std::cos(y * 0.017 - x * 0.008);
            const double c = 128 + 70 * std::sin((x + y) * 0.011);
            auto clamp = [](double v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
            picture[y * kSide + x] = {clamp(a + grain), clamp(b + grain), clamp(c + grain)};
        }
    return picture;
}

void WritePpm(const char* path, const std::vector<kvf6::Rgb8>& picture)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", kSide, kSide);
    std::fwrite(picture.data(), 3, picture.size(), file);
    std::fclose(file);
}

const std::vector<std::uint8_t>& KeyPicture()
{
    static const std::vector<std::uint8_t> data = [] {
        const std::vector<kvf6::Rgb8> scene = Scene();
        if (const char* path = std::getenv("KVF6_BENCH_PPM"))
            WritePpm(path, scene);
        kvf6::KVF6Encoder encoder(kSide, kSide, true);
        return encoder.EncodeKey(scene, kQuality);
    }();
    return data;
}

void BM_KVF6DecodeKey512(benchmark::State& state)
{
    const std::vector<std::uint8_t>& data = KeyPicture();
    KVF6Decoder decoder;
    decoder.Init_All_16(kSide, kSide);
    std::vector<std::uint16_t> out(kSide * kSide);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decoder.Decode(data, {}, out));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
    state.counters["bytes_per_pixel"] = static_cast<double>(data.size()) / (kSide * kSide);
}
BENCHMARK(BM_KVF6DecodeKey512)->Unit(benchmark::kMillisecond);

} // namespace
