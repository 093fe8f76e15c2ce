// What the music manager's stream readers cost the streaming threads: one
// second of sound for each of 8 stereo 22,050 Hz streams, read from the
// music archive and decoded in 8,192-byte pieces as the refills ask for
// them. core_share is the part of one core this takes in real time; the
// mixing itself is bench_sound_mixer's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/common/archives.h"
#include "game/sound/musique.h"
#include "media/adpcm/adpcm.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"

namespace {

constexpr int kStreams = 8;
constexpr int kPiece = 8192;
constexpr int kSecond = 22050 * 4;

// About ten seconds, a whole number of pieces.
std::vector<std::uint8_t> TenSecondsOfApc()
{
    std::vector<short> pcm(static_cast<std::size_t>(kPiece / 4 * 108 * 2));
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<short>(
            9000 * std::sin(static_cast<double>(i) * 0.031) + 3000 * std::sin(static_cast<double>(i) * 0.17));
    Adpcm_Init(ADPCM_VERSION);
    int size = 0;
    Adpcm_GetAdpcmSize(static_cast<int>(pcm.size() * 2), &size, 1);
    std::vector<std::uint8_t> apc(static_cast<std::size_t>(size));
    Adpcm_Encode(pcm.data(), static_cast<int>(pcm.size() * 2), apc.data(), size, 22050, 1);
    return apc;
}

void BM_ReadAndDecode8Streams(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "music_readers_benchmark";
    std::filesystem::create_directories(folder);
    const std::filesystem::path oldRoot = host::DataRoot();
    host::SetDataRoot(folder);
    using bigfile::WriterEntry;
    bigfile::WriteArchiveFile(folder / "Musiques.bf",
                              {WriterEntry::Folder("Musiques", {WriterEntry::File("long.apc", TenSecondsOfApc())})});
    bfMusiques.Initialize(VORNBF_VERSION);
    bfMusiques.Open("Musiques.bf");

    std::vector<std::unique_ptr<_ADPCMREADUSER>> streams;
    while (streams.size() < kStreams) {
        auto s = std::make_unique<_ADPCMREADUSER>();
        s->bf = &bfMusiques;
        s->countLoop = -1;
        int pcm = 0, frequency = 0, bits = 0, channels = 0;
        if (!ReadWavInfo("Musiques\\long.apc", &pcm, &frequency, &bits, &channels, s.get())) {
            state.SkipWithError("the music cannot be opened");
            return;
        }
        streams.push_back(std::move(s));
    }
    std::vector<char> piece(kPiece);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (auto& s : streams)
            for (int done = 0; done < kSecond; done += kPiece) {
                if (s->loop && s->stream.lNbSamples != 0)
                    ReadWavSeek(kApcHeaderSize, 1, s.get());  // as the library does when a stream wraps
                ReadWavDatas(piece.data(), kPiece, s.get());
            }
        benchmark::DoNotOptimize(piece.data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["core_share"] = seconds / static_cast<double>(state.iterations());

    for (auto& s : streams)
        ReadWavClose(s.get());
    bfMusiques.Close();
    host::SetDataRoot(oldRoot);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadAndDecode8Streams)->Unit(benchmark::kMillisecond);

} // namespace
