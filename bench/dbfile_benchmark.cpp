// Loading a synthetic 10 MB scene database from memory, beside a plain copy
// of the same bytes: parsing mostly-array data should stay within a small
// factor of the copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/db_file.h"

namespace {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

// Fills a scene database with four large meshes and twenty animations and saves it to a string,
// the input that Bytes() keeps for the benchmarks. The copy sets the baseline, the two loads parse
// the string from memory and from a stream, and the save encodes the database that a first load
// gives back. All of them rate themselves by the length of that one string, so their figures
// compare directly.
std::string SyntheticDatabase()
{
    CDBDatabase db;
    db.version = 11;
    for (int n = 0; n < 4; ++n) {
        CDBMesh& m = db.meshes["mesh" + std::to_string(n)];
        m.name = "mesh" + std::to_string(n);
        // Three corners per face: 16,000 faces make 48,000 corners. The counts stored in the mesh
        // have to agree with the lengths the arrays get below.
        const std::uint32_t vertices = 8000, faces = 16000, corners = 3 * faces;
        m.vertexNumber = vertices;
        m.faceNumber = faces;
        m.faceVertexIndexNumber = corners;
        m.materials = {"a", "b", "c"};
        m.vertices.resize(vertices, V3(1, 2, 3));
        m.vertexFlags.resize(vertices, 1);
        m.faceMaterialIndexes.resize(faces, 1);
        m.faceFlags.resize(faces, 2);
        // The constant indexes stay in range: vertex 7 is below the 8,000 vertices.
        m.faceVertexIndexes.resize(corners, 7);
        m.faceVertexColors.resize(corners, 0xFF808080u);
        m.faceVertexNormals.resize(corners, V3(0, 0, 1));
        m.faceVertexTextureCoordinates.resize(corners, CT2DVector<float>(0.5f, 0.5f));
        m.faceVertexFlags.resize(corners, 3);
        m.faceVertexWedgeIndexes.resize(corners, 4);
        m.wedgeVertexIndexes.resize(vertices, 5);
        m.wedgeNormalIndexes.resize(vertices, 6);
        m.wedgeNormals.resize(vertices, V3(0, 1, 0));
        m.facePlanes.resize(faces);
        m.faceEdgePlanes.resize(corners);
    }
    for (int n = 0; n < 20; ++n) {
        CDBAnimation& a = db.animations["anim" + std::to_string(n)];
        a.length = 1000;
        // 1,000 keys of each kind in 20 animations make 20,000 rotation and 20,000 position keys,
        // small records beside the long mesh arrays.
        for (int k = 0; k < 1000; ++k) {
            a.rotationKeys2.push_back({k, CQuaternion()});
            a.positionKeys2.push_back({k, V3(1, 0, 0)});
        }
    }
    std::ostringstream out;
    Save(out, db);
    return out.str();
}

const std::string& Bytes()
{
    // Built on the first call. The benchmarks fetch it before their timed loops, so building is
    // never timed.
    static const std::string bytes = SyntheticDatabase();
    return bytes;
}

void BM_CopyBytes(benchmark::State& state)
{
    const std::string& bytes = Bytes();
    std::vector<char> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the copied bytes as read, so that it can't drop the memcpy or
        // merge repeated ones.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyBytes);

void BM_LoadFromMemory(benchmark::State& state)
{
    const std::string& bytes = Bytes();
    for (auto _ : state) {
        // A fresh database each time, so allocating and freeing its contents is timed along with
        // the parsing.
        CDBDatabase db;
        Load(bytes.data(), bytes.size(), db);
        benchmark::DoNotOptimize(db.meshes.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadFromMemory);

void BM_LoadFromStream(benchmark::State& state)
{
    const std::string& bytes = Bytes();
    for (auto _ : state) {
        // The string stream takes its own copy of the bytes, so this figure holds one full copy on
        // top of the load.
        std::istringstream in(bytes);
        CDBDatabase db;
        Load(in, db);
        benchmark::DoNotOptimize(db.meshes.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadFromStream);

void BM_Save(benchmark::State& state)
{
    const std::string& bytes = Bytes();
    CDBDatabase db;
    Load(bytes.data(), bytes.size(), db);
    // Into a stream that only counts, as the target file's buffer would take
    // the bytes: what is measured is the encoding.
    struct CCounter : std::streambuf {
        // Returning n tells the stream that all bytes were taken; a smaller count would set its
        // bad state and stop later writes.
        std::streamsize xsputn(const char*, std::streamsize n) override { return written += n, n; }
        // The buffer has no put area, so characters written singly arrive here one by one.
        // Returning c, which is not EOF, reports success.
        int overflow(int c) override { return ++written, c; }
        std::streamsize written = 0;
    } counter;
    std::ostream out(&counter);
    for (auto _ : state) {
        // The counter is not reset, so it grows over all iterations; the rate comes from the
        // input's length instead.
        Save(out, db);
        benchmark::DoNotOptimize(counter.written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Save);

} // namespace
