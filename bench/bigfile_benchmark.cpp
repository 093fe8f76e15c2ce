// Reading an archive entry through the archive streams, in bytes per
// second, beside a plain read() of the same bytes on disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

#include "media/bigfile/bf_stream.h"
#include "media/bigfile/bigfile_manager.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/host/data_path.h"

namespace {

// Has the benchmarks read the same 8 MiB of bytes: straight from disk, or through basic_bfifstream
// in blocks, single characters or lines. TheFiles() builds the archive and its plain twin on first
// use and shares them through one manager for the rest of the process. Each iteration opens its
// source afresh, so the cost of opening is part of the figure, and the rate counts kSize bytes per
// iteration.
constexpr std::size_t kSize = 8 << 20;

// One archive with one 8 MiB entry, and the same bytes as a plain file.
struct Files {
    std::filesystem::path folder;
    CBigFileManager manager{16};

    Files()
    {
        // The process id in the name keeps two runs at the same time from sharing, and later
        // deleting, one folder.
        folder = std::filesystem::temp_directory_path() / ("bigfile-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::vector<std::uint8_t> data(kSize);
        // 31 is odd, so each run of 256 bytes holds every byte value once. That gives the line
        // benchmark one newline per 256 bytes, the first at i = 182 (182 * 31 = 5642, which is 10
        // modulo 256).
        for (std::size_t i = 0; i < kSize; ++i)
            data[i] = static_cast<std::uint8_t>(i * 31);
        bigfile::WriteArchiveFile(folder / "b.bf", {bigfile::WriterEntry::Folder(
                                                       "Data", {bigfile::WriterEntry::File("big.bin", data)})});
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before it is read.
        std::ofstream(folder / "big.bin", std::ios::binary).write(reinterpret_cast<const char*>(data.data()), kSize);
        // Must come before Open, which is given only the bare name b.bf.
        host::SetDataRoot(folder);
        manager.Initialize(VORNBF_VERSION);
        manager.Open("b.bf");
    }
    ~Files()
    {
        manager.Close();
        // With an error code, remove_all reports failure without throwing a filesystem error out
        // of the destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

Files& TheFiles()
{
    static Files files;
    return files;
}

void BM_PlainRead(benchmark::State& state)
{
    const auto path = TheFiles().folder / "big.bin";
    std::vector<char> buffer(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_RDONLY);
        // A 64 KiB buffer takes 128 full reads and one that returns 0; an error returns -1 and
        // ends the loop too.
        while (read(fd, buffer.data(), buffer.size()) > 0) {
        }
        close(fd);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_PlainRead)->Arg(65536)->Arg(4096);

void BM_StreamBlockRead(benchmark::State& state)
{
    std::vector<char> buffer(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        basic_bfifstream in(&TheFiles().manager, "Data\\big.bin", std::ios::binary);
        // A short read sets the fail state but may still have delivered bytes, so gcount decides
        // whether the loop goes on.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_StreamBlockRead)->Arg(65536)->Arg(4096);

// Loaders that read field by field: one character at a time.
void BM_StreamCharacterRead(benchmark::State& state)
{
    for (auto _ : state) {
        basic_bfifstream in(&TheFiles().manager, "Data\\big.bin", std::ios::binary);
        std::streambuf* buffer = in.rdbuf();
        unsigned sum = 0;
        // sbumpc returns a byte as a value from 0 to 255, so a data byte of 0xFF is not taken for
        // EOF, which is negative.
        for (int c = buffer->sbumpc(); c != EOF; c = buffer->sbumpc())
            sum += static_cast<unsigned>(c);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_StreamCharacterRead);

void BM_TextStreamLines(benchmark::State& state)
{
    for (auto _ : state) {
        basic_bfifstream in(&TheFiles().manager, "Data\\big.bin");
        std::string line;
        while (std::getline(in, line)) {
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kSize));
}
BENCHMARK(BM_TextStreamLines);

} // namespace
