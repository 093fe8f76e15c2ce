// The world's hot paths: the depth decode of a 512 x 512 panorama face
// (beside a memset of the same depth buffer), a decor change's panorama
// and scene database (six faces of KVF6 pictures, ZB2 depth and pyramid
// updates, and the parse of a scene database, beside a memcpy of the bytes
// they produce), and the path search over a 500-waypoint graph.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>
#include <vector>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/db_file.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/system_memory_surface.h"
#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "game/state/interface_moteur.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/lieux.h"
#include "game/world/panorama_container.h"
#include "game/world/panorama_load.h"
#include "game/world/recherche_chemin.h"
#include "game/world/zb2_stream.h"
#include "media/kvf6/kvf6.h"
#include "platform/host/data_path.h"

using namespace Vezaziz;

namespace {

// Used both as int in the pixel loops and widened to size_t before a product is taken for a buffer
// size; one face is 512 * 512 = 262,144 pixels.
constexpr int kSide = 512;

// A room seen from inside: planes meeting at edges, with a few objects in
// front whose outlines need raw cells.
float RoomDepth(unsigned face, int x, int y)
{
    // u and v run from -1 at pixel 0 to 255/256 at pixel 511, with 0 at pixel 256.
    const float u = (float(x) - 256.0f) / 256.0f;
    const float v = (float(y) - 256.0f) / 256.0f;
    // On face 0 the centre gives 0.2 / 1 = 0.2 and the corner at pixel 0, 0 gives 0.2 / 1.8, about
    // 0.111. The last term shifts each face by 0.01 so that no two faces hold the same depths.
    float w = 0.2f / (1.0f + 0.5f * std::fabs(u) + 0.3f * std::fabs(v)) + 0.01f * float(face);
    // Discs of radius 30 (900 is 30 squared) sit at the centres of 128 x 160 tiles, and adding 0.3
    // makes a sharp step at their outline. The fourth row of tiles has only 32 lines, all at least
    // 49 from its centre, so a face shows 4 x 3 = 12 discs.
    const float dx = float(x % 128) - 64.0f, dy = float(y % 160) - 80.0f;
    if (dx * dx + dy * dy < 900.0f)
        w += 0.3f;
    return w;
}

std::array<SPanoramaFaceSource, 6> Faces()
{
    std::array<SPanoramaFaceSource, 6> faces;
    // A fixed seed, carried on from face to face, gives the same pictures on every run.
    std::uint32_t noise = 7;
    for (unsigned f = 0; f < 6; ++f) {
        SPanoramaFaceSource& s = faces[f];
        s.width = s.height = kSide;
        s.picture.resize(std::size_t(kSide) * kSide);
        s.depth.resize(std::size_t(kSide) * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The unsigned product wraps modulo 2^32, which is well defined. The top four bits
                // give 0 to 15, so grain lies between -8 and 7.
                noise = noise * 1664525u + 1013904223u;
                const int grain = int(noise >> 28) - 8;
                // One grain value goes to all three channels of a pixel. The widest sum is 128 +/-
                // 90 plus grain, 30 to 225, so the clamp only matters if the constants change:
                // converting a double outside the byte range would be undefined.
                auto c = [grain](double v) { return std::uint8_t(std::clamp(v + grain, 0.0, 255.0)); };
                s.picture[std::size_t(y) * kSide + x] = {c(128 + 90 * std::sin(x * 0.02 + f)),
                                                         c(128 + 80 * std::cos(y * 0.017)),
                                                         c(128 + 60 * std::sin((x + y) * 0.01))};
                s.depth[std::size_t(y) * kSide + x] = RoomDepth(f, x, y);
            }
    }
    return faces;
}

const std::vector<std::uint8_t>& Container()
{
    // Packing six faces is slow, so it happens once, on the first call, and later callers share
    // the bytes. Benchmarks call this before their timed loop to keep the packing out of the
    // figures.
    static const std::vector<std::uint8_t> bytes = [] {
        SPanoramaWriteOptions options;
        options.quality = 75;
        options.depthTolerance = 0.02f;
        std::string error;
        return WritePanoramaContainer(Faces(), options, error);
    }();
    return bytes;
}

// The block stream of one face, from its grid on.
const std::vector<std::uint8_t>& DepthStream()
{
    static const std::vector<std::uint8_t> stream = [] {
        CZB2Header h;
        h.iImageWidth = h.iImageHeight = kSide;
        const auto faces = Faces();
        const std::vector<std::uint8_t> whole = PackByBlocks(faces[0].depth.data(), h, 0.02f, 0.0f);
        // The first byte and the header are cut off, so the stream no longer carries its own size;
        // that is why the decoder below is handed the width and height as arguments.
        return std::vector<std::uint8_t>(whole.begin() + 1 + kZB2HeaderBytes, whole.end());
    }();
    return stream;
}

// A decor's scene: 40 meshes of 200 triangles with their instances.
const std::string& SceneDatabase()
{
    static const std::string bytes = [] {
        CDBDatabase db;
        for (int m = 0; m < 40; ++m) {
            CDBMesh mesh;
            mesh.name = "col_mesh" + std::to_string(m);
            // Triangles share no vertices: triangle i owns vertices 3i to 3i + 2, so a mesh has
            // 600 vertices and 600 indexes. The largest index, 599, fits the 16-bit type easily.
            for (int i = 0; i < 200; ++i) {
                mesh.vertices.emplace_back(float(i), float(m), float(i % 7));
                mesh.vertices.emplace_back(float(i + 1), float(m), float(i % 5));
                mesh.vertices.emplace_back(float(i), float(m + 1), float(i % 3));
                for (int k = 0; k < 3; ++k)
                    mesh.faceVertexIndexes.push_back(static_cast<std::uint16_t>(3 * i + k));
            }
            // The counts are stored beside the vectors and must agree with them; 180 and 181
            // follow from the 200 triangles above and have to change with that loop.
            mesh.vertexNumber = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.faceNumber = 200;
            mesh.faceVertexIndexNumber = 600;
            db.meshes[mesh.name] = mesh;
            CDBInstance instance;
            instance.name = "Col_" + std::to_string(m);
            // An instance refers to its mesh by name, so this must equal the key used in
            // db.meshes.
            instance.mesh = mesh.name;
            db.instances[instance.name] = instance;
        }
        // Saving to a string lets the parse be timed from memory, without any disk access.
        std::ostringstream out;
        Save(out, db);
        return out.str();
    }();
    return bytes;
}

void BM_UnpackByBlocks512(benchmark::State& state)
{
    // Fetched ahead of the loop, since the first call builds and packs the face.
    const std::vector<std::uint8_t>& stream = DepthStream();
    std::vector<std::uint32_t> depth(std::size_t(kSide) * kSide);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnpackByBlocks(stream.data(), stream.size(), depth.data(), kSide, kSide));
        // Tells the compiler that the depth buffer may be read elsewhere, so the writes of each
        // pass can't be dropped.
        benchmark::ClobberMemory();
    }
    // The same item count as in the memset benchmark, 262,144 per iteration, so the two rates
    // compare directly.
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
    state.counters["stream_bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_UnpackByBlocks512);

void BM_MemsetDepth512(benchmark::State& state)
{
    std::vector<std::uint32_t> depth(std::size_t(kSide) * kSide);
    for (auto _ : state) {
        // Four bytes per depth value: 1,048,576 bytes per pass.
        std::memset(depth.data(), 0x5A, depth.size() * 4);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_MemsetDepth512);

void BM_DecorChangeData512(benchmark::State& state)
{
    KVF6_Init_All_16(kSide, kSide);
    const std::vector<std::uint8_t>& container = Container();
    const std::string& scene = SceneDatabase();
    CSystemMemorySurface pictures[6], depths[6];
    CHZBuffer hz[6];
    // Targets holds plain pointers to the local surfaces and pyramids, so these arrays have to
    // outlive every read in the loop.
    SPanoramaTargets targets;
    targets.hardware = true;
    for (unsigned f = 0; f < 6; ++f) {
        pictures[f].Initialize(kSide, kSide, CPixelFormat(CPixelFormat::r5g6b5));
        depths[f].Initialize(kSide, kSide, CPixelFormat(CPixelFormat::z32));
        hz[f].Initialize(128);
        hz[f].AspectRatio(kSide, kSide);
        targets.pictures[f] = &pictures[f];
        targets.depths[f] = &depths[f];
    }
    targets.hzBuffers = hz;
    const std::string bytes(reinterpret_cast<const char*>(container.data()), container.size());
    for (auto _ : state) {
        // A new database per iteration keeps each parse starting from empty; its construction and
        // destruction are part of the measured time.
        CDBDatabase db;
        Load(scene.data(), scene.size(), db);
        // Reading uses the stream up, so each pass needs a new one. The string stream copies the
        // whole container, and that copy is timed as well.
        std::istringstream in(bytes);
        benchmark::DoNotOptimize(ReadPanoramaContainer(in, "wBEN01", targets));
        benchmark::ClobberMemory();
    }
    state.counters["container_bytes"] = static_cast<double>(container.size());
}
BENCHMARK(BM_DecorChangeData512)->Unit(benchmark::kMillisecond);

// What the decor change writes: six picture faces and six depth faces.
void BM_MemcpyDecorChangeBytes512(benchmark::State& state)
{
    // Two bytes per r5g6b5 pixel and four per z32 depth value: 6 * 262,144 * 6 = 9,437,184 bytes.
    const std::size_t bytes = 6 * std::size_t(kSide) * kSide * (2 + 4);
    std::vector<std::uint8_t> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyDecorChangeBytes512)->Unit(benchmark::kMillisecond);

// Whole decor changes between two decors of one place, each with its scene
// database and a 512 x 512 panorama container, read from a data folder:
// the teardown, the scene, the shadow-map lookup and the panorama with its
// pyramids.
void BM_DecorChange512(benchmark::State& state)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps two runs at the same time from writing into, or removing,
    // each other's folder.
    const fs::path root = fs::temp_directory_path() / ("meridane_world_bench_" + std::to_string(::getpid()));
    fs::create_directories(root / "Lieux");
    fs::create_directories(root / "Mesh_col");
    fs::create_directories(root / "WarpZbuf");
    // The codes AAA and BBB tie everything together: the scene and panorama file names below are
    // built from them, and Load_decor is called with them.
    std::ofstream(root / "Lieux" / "lieux.txt") << "[Bench]\r\nOne,AAA,sand\r\nTwo,BBB,sand\r\n";
    CDBDatabase db;
    // The shared scene bytes have no camera, so they are parsed into a local database, which gets
    // C01 before it is saved for both decors.
    Load(SceneDatabase().data(), SceneDatabase().size(), db);
    CDBCamera camera;
    camera.name = "C01";
    db.cameras["C01"] = camera;
    for (const char* code : {"AAA", "BBB"}) {
        // Both output streams are closed by the end of a loop turn, this one at the closing brace
        // and the panorama's at the end of its statement, so the files are complete before
        // anything loads them.
        std::ofstream out(root / "Mesh_col" / (std::string("col_") + code + ".db"), std::ios::binary);
        Save(out, db);
        std::ofstream(root / "WarpZbuf" / (std::string("w") + code + "01.kvf"), std::ios::binary)
            .write(reinterpret_cast<const char*>(Container().data()), static_cast<std::streamsize>(Container().size()));
    }
    // The data root is shared by the whole process; it is kept here and put back at the end for
    // whatever runs next.
    const fs::path previous = host::DataRoot();
    host::SetDataRoot(root);
    // The folder holds loose files and no archive, so every manager is told to look on disk, after
    // it has been initialised.
    for (CBigFileManager* m : {&bfDivers, &bfObjets3D, &bfWarpZbuf}) {
        m->Initialize(VORNBF_VERSION);
        m->LookDiskFirst(1);
    }
    KVF6_Init_All_16(kSide, kSide);
    for (unsigned f = 0; f < 6; ++f) {
        panoramaZBufferSurfaces[f].Initialize(kSide, kSide, CPixelFormat(CPixelFormat::z32));
        panoramaSurfaces[f].SystemMemorySurface().Initialize(kSide, kSide, CPixelFormat(CPixelFormat::r5g6b5));
        panoramaZBuffer[f] = &panoramaZBufferSurfaces[f];
        panorama[f] = &panoramaSurfaces[f].SystemMemorySurface();
        hzBuffer[f].Initialize(128);
        hzBuffer[f].AspectRatio(kSide, kSide);
    }
    showType = 1;
    hardPanoramaEnabled = true;
    // Console messages go to an empty function, which keeps printing out of the timings. The
    // lambda captures nothing and so converts to a plain function pointer.
    ConsoleCallbackFunction([](const char*) {});
    // Created only after lieux.txt is written and the data root points at the new folder.
    pCLieux = new CLieux("lieux.txt");
    bool other = false;
    for (auto _ : state) {
        // Flipped before use, so the first pass loads BBB, the next AAA, and so on: no pass asks
        // for the decor that the pass before it loaded.
        other = !other;
        Load_decor(other ? "BBB" : "AAA");
        Load_Warp();
    }
    // The decor is released while pCLieux still exists, and the folder goes last, once the old
    // root is back.
    free_decor();
    delete pCLieux;
    pCLieux = nullptr;
    host::SetDataRoot(previous);
    fs::remove_all(root);
}
BENCHMARK(BM_DecorChange512)->Unit(benchmark::kMillisecond);

// 500 waypoints on a 25 x 20 grid, each connected both ways to its four
// neighbours, some removed; searches between random pairs.
void BM_FindPath500(benchmark::State& state)
{
    CRechercheChemin search;
    auto name = [](int i) { return "pp_" + std::to_string(i) + "abc"; };
    // The column gives x and the row z, 100 units apart: waypoint 26 is column 1, row 1, at (100,
    // 0, 100).
    auto at = [](int i) { return CT3DVector<float>(float(i % 25) * 100.0f, 0.0f, float(i / 25) * 100.0f); };
    for (int i = 0; i < 500; ++i)
        search.AjoutePointPassage(name(i), at(i), 30.0f, 1.0f);
    // The standard fixes the output of mt19937 for a given seed, so the links removed are the same
    // on every run.
    std::mt19937 random(1);
    // Looking only right (i + 1) and down (i + 25) meets each pair once. The column test stops 24
    // from linking to 25, which starts the next row, and j < 500 ends the last row. Of the 480 +
    // 475 = 955 links left, about one in eight is dropped, in both directions together.
    for (int i = 0; i < 500; ++i)
        for (const int j : {i + 1, i + 25})
            if (j < 500 && (j != i + 1 || i % 25 != 24) && random() % 8 != 0) {
                const float d = std::sqrt((at(i) - at(j)).SquareLength());
                search.AjouteDestination(name(i), name(j), d);
                search.AjouteDestination(name(j), name(i), d);
            }
    // Drawn beforehand so that random numbers and string building stay out of the timed loop. A
    // pair may name the same waypoint twice.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int k = 0; k < 64; ++k)
        pairs.emplace_back(name(int(random() % 500)), name(int(random() % 500)));
    std::size_t k = 0;
    for (auto _ : state) {
        // Bound by reference, so no string is copied; the index wraps after 64 searches.
        const auto& [from, to] = pairs[k++ % pairs.size()];
        benchmark::DoNotOptimize(search.FindPath(from, to));
    }
}
BENCHMARK(BM_FindPath500)->Unit(benchmark::kMicrosecond);

} // namespace
