// IMA ADPCM decoding speed, in samples per second.
//
// The peer, run by hand (sox is not a build dependency): the data of an APC
// file is plain IMA ADPCM, so
//   tail -c +33 x.apc > x.ima
//   time sox -t ima -r 22050 -c 1 x.ima -t s16 /dev/null
// decodes the same codes (sox takes the low nibble first, which changes the
// sound but not the work). Compare its samples per second with
// bench_adpcm's items_per_second.
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

#include "media/adpcm/adpcm.h"

namespace {

std::vector<unsigned char> Encoded(int samples, bool stereo)
{
    Adpcm_Init(ADPCM_VERSION);
    std::vector<short> pcm;
    for (int i = 0; i < samples; ++i) {
        pcm.push_back(static_cast<short>(12000 * std::sin(i * 0.031) + 3000 * std::sin(i * 0.71)));
        if (stereo)
            pcm.push_back(static_cast<short>(9000 * std::sin(i * 0.017)));
    }
    const int pcmSize = static_cast<int>(pcm.size() * 2);
    int size = 0;
    Adpcm_GetAdpcmSize(pcmSize, &size, stereo);
    std::vector<unsigned char> apc(static_cast<std::size_t>(size));
    Adpcm_Encode(pcm.data(), pcmSize, apc.data(), size, 22050, stereo);
    return apc;
}

void Decode(benchmark::State& state, bool stereo, int piece)
{
    constexpr int kSamples = 1 << 20;
    const auto apc = Encoded(kSamples, stereo);
    std::vector<short> out(static_cast<std::size_t>(kSamples) * (stereo ? 2 : 1));
    for (auto _ : state) {
        AdpcmDecodeStream stream;
        Adpcm_InitDecodeStream(apc.data(), static_cast<int>(apc.size()), &stream);
        short* at = out.data();
        int missing = 0;
        for (int done = 0; done < kSamples; done += piece)
            Adpcm_DecodeStream(&at, &stream, piece, &missing);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples * (stereo ? 2 : 1));
}

// Whole-file calls and the pieces of 8,192 bytes that a stream refill asks.
void BM_DecodeMono(benchmark::State& state) { Decode(state, false, static_cast<int>(state.range(0))); }
void BM_DecodeStereo(benchmark::State& state) { Decode(state, true, static_cast<int>(state.range(0))); }
BENCHMARK(BM_DecodeMono)->Arg(1 << 20)->Arg(4096);
BENCHMARK(BM_DecodeStereo)->Arg(1 << 20)->Arg(2048);

void BM_EncodeMono(benchmark::State& state)
{
    constexpr int kSamples = 1 << 18;
    std::vector<short> pcm(kSamples);
    for (int i = 0; i < kSamples; ++i)
        pcm[static_cast<std::size_t>(i)] = static_cast<short>(12000 * std::sin(i * 0.031));
    Adpcm_Init(ADPCM_VERSION);
    int size = 0;
    Adpcm_GetAdpcmSize(kSamples * 2, &size, 0);
    std::vector<unsigned char> apc(static_cast<std::size_t>(size));
    for (auto _ : state) {
        Adpcm_Encode(pcm.data(), kSamples * 2, apc.data(), size, 22050, 0);
        benchmark::DoNotOptimize(apc.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_EncodeMono);

} // namespace
