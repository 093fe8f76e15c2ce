// Movie playback at 640 x 480: a whole movie through the player (file
// fetcher, feed, picture thread, decoder module) as fast as it can go, and
// the process's processor time per frame beside the wall time. At 15 frames
// per second real time allows 66.7 ms a frame; "cores" is the processor time
// over the wall time of the threads together.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <vector>

#include "media/kvf6/kvf6_encoder.h"
#include "media/movie/movie_writer.h"
#include "media/movie/vorn_movie.h"

namespace {

constexpr int kWidth = 640, kHeight = 480, kFrames = 30;

const std::filesystem::path& MovieFile()
{
    static const std::filesystem::path path = [] {
        kvf6::KVF6Encoder encoder(kHeight, kWidth, true);
        KvfMovieWriter writer(kWidth, kHeight);
        std::vector<kvf6::Rgb8> frame(kWidth * kHeight);
        for (int n = 0; n < kFrames; ++n) {
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const double v = std::sin((x + 3 * n) * 0.03) * std::cos(y * 0.02 + n * 0.1);
                    frame[y * kWidth + x] = {static_cast<std::uint8_t>(128 + 100 * v), static_cast<std::uint8_t>((x ^ y) & 255),
                                             static_cast<std::uint8_t>((y + n * 5) & 255)};
                }
            const bool key = n % 10 == 0;
            writer.AddPicture(key ? encoder.EncodeKey(frame, 75) : encoder.EncodeNormal(frame, 75), key);
        }
        const std::filesystem::path p = std::filesystem::temp_directory_path() / "meridane_bench_640.kvf";
        writer.Write(p.string());
        return p;
    }();
    return path;
}

std::intptr_t Nothing(HWND, UINT, std::uintptr_t, std::intptr_t) { return 0; }

void BM_MoviePlayback640(benchmark::State& state)
{
    const std::filesystem::path& path = MovieFile();
    double cpuSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        VornMovie player;
        VM_OPTIONS options;
        options.ISEND_FPS = 1000.0f; // no waiting: only the work is timed
        options.ISEND_AUTOSKIP = 0;
        options.SOUND_ON = 0;
        player.Setup(&options);
        player.SetCallBack(Nothing, Nothing, Nothing, Nothing);
        VM_PARAMS params;
        params.umsg = 0x8000;
        const std::clock_t c0 = std::clock();
        const auto t0 = std::chrono::steady_clock::now();
        player.StartMovie(file, &params);
        player.EndMovie();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpuSeconds += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        std::fclose(file);
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.SetItemsProcessed(static_cast<std::int64_t>(frames));
    state.counters["cpu_ms_per_frame"] = 1000.0 * cpuSeconds / frames;
    state.counters["wall_ms_per_frame"] = 1000.0 * wallSeconds / frames;
    state.counters["cores"] = wallSeconds > 0 ? cpuSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_MoviePlayback640)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
