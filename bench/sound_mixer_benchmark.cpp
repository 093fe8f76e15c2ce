// The mixer's cost for what the game plays at most at once: 8 streams and
// 16 sound effects into 22,050 Hz stereo. core_share is the part of one
// core that mixing takes in real time.
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/host/audio_mixer.h"

namespace {

WAVEFORMATEX Pcm(DWORD rate, WORD channels)
{
    const WORD align = static_cast<WORD>(channels * 2);
    return {WAVE_FORMAT_PCM, channels, rate, rate * align, align, 16, 0};
}

void BM_Mix8Streams16Effects(benchmark::State& state)
{
    host::AudioMixer mixer;
    std::vector<std::unique_ptr<host::MixerVoice>> voices;
    auto add = [&](std::size_t bytes, WORD channels, DWORD frequency, LONG volume, LONG pan) {
        auto v = std::make_unique<host::MixerVoice>();
        v->memory = std::make_shared<host::SoundMemory>(bytes);
        for (std::size_t i = 0; i < bytes; ++i)
            (*v->memory)[i] = static_cast<std::uint8_t>(i * 13);
        v->format = Pcm(22050, channels);
        v->playing = true;
        v->looping = true;
        v->frequency = frequency;
        v->volume = volume;
        v->pan = pan;
        voices.push_back(std::move(v));
    };
    for (int i = 0; i < 8; ++i)
        add(262144, 2, 0, -300 * i, 0);  // music, ambience and voices
    for (int i = 0; i < 16; ++i)
        add(40000, 1, i % 3 ? 22050 + 300 * static_cast<DWORD>(i) : 0, -100 * i, -5000 + 700 * i);  // effects
    {
        std::lock_guard lock(mixer.Mutex());
        mixer.SetFormat({22050, 2, 16});
        for (auto& v : voices)
            mixer.Add(v.get());
    }
    // One second of sound in SDL-sized blocks.
    constexpr std::size_t kBlock = 512;
    std::vector<std::uint8_t> out(kBlock * 4);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t done = 0; done < 22050; done += kBlock)
            mixer.Render(out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Each iteration mixes one second: its time is the share of a core
    // (printed with SI prefixes: 1.1m is 0.11 %).
    state.counters["core_share"] = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Mix8Streams16Effects)->Unit(benchmark::kMillisecond);

} // namespace
