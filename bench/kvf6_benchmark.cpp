// KVF6 decode of a 512 x 512 key picture (a panorama face), in pixels per
// second, beside a baseline JPEG of the same picture decoded by
// libjpeg-turbo (quality 75, 4:2:0 as cjpeg makes it, to 8-bit RGB as djpeg
// writes it), when the benchmark was built with it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "media/kvf6/kvf6.h"
#include "media/kvf6/kvf6_encoder.h"

#if MERIDANE_HAVE_TURBOJPEG
#include <turbojpeg.h>
#endif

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

const std::vector<std::uint8_t>& KeyPicture()
{
    static const std::vector<std::uint8_t> data = [] {
        kvf6::KVF6Encoder encoder(kSide, kSide, true);
        return encoder.EncodeKey(Scene(), kQuality);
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

// The coefficient code of the same picture alone (every block of the scene
// is a transform block). The blocks are not cleared between calls, as the
// decoder's own are not (it clears only what it wrote): values land on
// earlier ones, and the code's path does not depend on them.
void BM_KVF6CoefficientsKey512(benchmark::State& state)
{
    const std::vector<std::uint8_t>& data = KeyPicture();
    KVF6PictureHeader header;
    ReadKVF6Header(data, header);
    alignas(16) kvf6::TransformDecoder::CodedBlocks values = {};
    unsigned masks[3];
    for (auto _ : state) {
        kvf6::NibbleReader nibbles;
        nibbles.Start(data.data() + header.CoefOffset, data.data() + header.EndOffset);
        for (int block = 0; block < kSide * kSide / 64; ++block)
            benchmark::DoNotOptimize(kvf6::TransformDecoder::CodedValues(nibbles, values, masks));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_KVF6CoefficientsKey512)->Unit(benchmark::kMillisecond);

#if MERIDANE_HAVE_TURBOJPEG
// The same scene as a baseline JPEG.
const std::vector<unsigned char>& JpegPicture()
{
    static const std::vector<unsigned char> data = [] {
        const std::vector<kvf6::Rgb8> scene = Scene();
        static_assert(sizeof(kvf6::Rgb8) == 3);
        std::vector<unsigned char> jpeg;
        tjhandle handle = tjInitCompress();
        unsigned char* out = nullptr;
        unsigned long size = 0;
        if (handle && tjCompress2(handle, reinterpret_cast<const unsigned char*>(scene.data()), kSide, 0, kSide,
                                  TJPF_RGB, &out, &size, TJSAMP_420, kQuality, 0) == 0)
            jpeg.assign(out, out + size);
        tjFree(out);
        if (handle)
            tjDestroy(handle);
        return jpeg;
    }();
    return data;
}

void BM_TurboJpegDecode512(benchmark::State& state)
{
    const std::vector<unsigned char>& jpeg = JpegPicture();
    tjhandle handle = tjInitDecompress();
    if (jpeg.empty() || !handle) {
        state.SkipWithError("libjpeg-turbo could not code the picture");
        if (handle)
            tjDestroy(handle);
        return;
    }
    std::vector<unsigned char> out(3 * kSide * kSide);
    for (auto _ : state) {
        if (tjDecompress2(handle, jpeg.data(), static_cast<unsigned long>(jpeg.size()), out.data(), kSide, 0, kSide,
                          TJPF_RGB, 0) != 0) {
            state.SkipWithError(tjGetErrorStr2(handle));
            break;
        }
        benchmark::ClobberMemory();
    }
    tjDestroy(handle);
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
    state.counters["bytes_per_pixel"] = static_cast<double>(jpeg.size()) / (kSide * kSide);
}
BENCHMARK(BM_TurboJpegDecode512)->Unit(benchmark::kMillisecond);
#endif

} // namespace
