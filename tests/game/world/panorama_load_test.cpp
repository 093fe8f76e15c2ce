/*
 * Writes one set of six small synthetic panorama faces in both stored forms, a single container
 * and separate tga and zbf files per face, and checks that both load to identical pixels, depths
 * and camera position. The fixture puts its own face size in the global variables, fills sources,
 * and resets the camera before and after each test. Each loader fills a Faces object and also
 * updates the global hzBuffer pyramids, so values from one load must be copied before the next
 * load runs. Further tests cover missing files, wrong sizes, direct zbf reading and the block
 * minimum made by BlitZHier.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/render/tga.h"
#include "game/common/shell_globals.h"
#include "game/world/game_camera.h"
#include "game/world/panorama_container.h"
#include "game/world/panorama_load.h"
#include "game/world/zb2_stream.h"
#include "media/kvf6/kvf6.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;
using worldtest::ConsoleCapture;

namespace {

constexpr int kSide = 16;
const CT3DVector<float> kShooting(3, -4, 5);

// Six 16 x 16 faces in the shell's globals' place, with the face size the
// game expects set to theirs.
class PanoramaFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sizes are saved before they are overwritten, because TearDown writes them back for
        // whatever test runs next in the process.
        savedX = xPanoramaSize;
        savedY = yPanoramaSize;
        xPanoramaSize = yPanoramaSize = kSide;
        ASSERT_EQ(KVF6_Init_All_15(kSide, kSide), kSide);
        for (unsigned f = 0; f < 6; ++f) {
            hzBuffer[f].Initialize(8);
            hzBuffer[f].AspectRatio(kSide, kSide);
            SPanoramaFaceSource& s = sources[f];
            s.width = s.height = kSide;
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    // Red differs from face to face, so a swapped face shows up. On face 5 it
                    // wraps past 255: at x = 12 it is 150 + 108 = 258, stored as 2.
                    s.picture.push_back({std::uint8_t(30 * f + 9 * x), std::uint8_t(15 * y), std::uint8_t(7 * (x ^ y))});
                    // Depths the codes hold exactly, so both forms agree.
                    s.depth.push_back(Int16Float32(Float32Int16(0.02f * float(f + 1) + 0.003f * float(x + 2 * y))));
                }
        }
        pCamera_courante->Frame().Translation(C3DFrame::World(), CT3DVector<float>());
    }
    void TearDown() override
    {
        xPanoramaSize = savedX;
        yPanoramaSize = savedY;
        pCamera_courante->Frame().Translation(C3DFrame::World(), CT3DVector<float>());
    }

    // Destination surfaces for one load. The two sets hold pointers to the surfaces of this same
    // object, so a copied Faces would still point at the original's surfaces.
    struct Faces {
        Faces()
        {
            for (unsigned f = 0; f < 6; ++f) {
                pictures[f].Initialize(kSide, kSide, CPixelFormat(CPixelFormat::r5g5b5));
                depths[f].Initialize(kSide, kSide, CPixelFormat(CPixelFormat::z32));
                // The fill makes a surface the loader never wrote distinguishable from one it
                // cleared to black or to the far depth.
                std::memset(depths[f].Pointer(), 0x77, depths[f].BytePitch() * kSide);
                std::memset(pictures[f].Pointer(), 0x77, pictures[f].BytePitch() * kSide);
                pictureSet[f] = &pictures[f];
                depthSet[f] = &depths[f];
            }
        }
        // Compares whole rows, including any bytes between the last pixel and the pitch.
        std::vector<std::uint8_t> Bytes(const CSurface& s) const
        {
            const auto* p = static_cast<const std::uint8_t*>(s.Pointer());
            return std::vector<std::uint8_t>(p, p + s.BytePitch() * s.Height());
        }
        std::uint32_t Depth(unsigned f, int x, int y) const
        {
            // Indexes by kSide rather than by the pitch, so it relies on rows of exactly 16
            // four-byte depths.
            return static_cast<const std::uint32_t*>(depths[f].Pointer())[y * kSide + x];
        }
        CSystemMemorySurface pictures[6];
        CSystemMemorySurface depths[6];
        CPanorama pictureSet;
        CPanorama depthSet;
    };

    void WriteContainer()
    {
        SPanoramaWriteOptions options;
        options.shootingCamera = kShooting;
        options.picture16 = false;
        std::string error;
        const std::vector<std::uint8_t> bytes = WritePanoramaContainer(sources, options, error);
        ASSERT_FALSE(bytes.empty()) << error;
        data.Create("WarpZbuf\\wABC01.kvf").write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // The older form of the same faces: the pictures the container's
    // decoder gives, the depths as floats.
    void WriteOlderForm(int side = kSide)
    {
        // With side below kSide the files hold the top left corner of each face. The encoder still
        // works on the full 16 x 16 picture.
        for (unsigned f = 0; f < 6; ++f) {
            kvf6::KVF6Encoder encoder(kSide, kSide, false);
            encoder.EncodeKey(sources[f].picture, 90);
            CSystemMemorySurface picture(side, side, CPixelFormat(CPixelFormat::r5g5b5));
            // The source stride stays kSide while only side pixels of two bytes are copied: for
            // side 8, row 3 starts at pixel 48 and takes 16 bytes.
            for (int y = 0; y < side; ++y)
                std::memcpy(picture.Row(y), encoder.Reconstruction().data() + y * kSide, std::size_t(side) * 2);
            auto tga = data.Create(std::string("WarpZbuf\\wABC01") + kFaceSuffixes[f] + ".tga");
            SaveTGA(tga, picture);
            std::vector<float> depth;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    depth.push_back(sources[f].depth[y * kSide + x]);
            auto zbf = data.Create(std::string("WarpZbuf\\wABC01") + kFaceSuffixes[f] + ".zbf");
            WriteZBF(zbf, PanoramaFaceHeader(f, kShooting, side, side), depth.data());
        }
    }

    worldtest::DataFolder data;
    // Filled by push_back in SetUp. The framework builds a new fixture for each test, so the
    // vectors start empty.
    std::array<SPanoramaFaceSource, 6> sources;
    std::uint32_t savedX = 0, savedY = 0;
};

} // namespace

TEST_F(PanoramaFiles, BothFormsLoadTheSamePixels)
{
    WriteContainer();
    WriteOlderForm();
    Faces container, older;
    LoadPanorama("wABC01", container.pictureSet, container.depthSet);
    EXPECT_EQ(pCamera_courante->Frame().Translation(C3DFrame::World()), kShooting);
    // hzBuffer is shared by both loaders, so the container's values are kept here before the older
    // form overwrites them.
    std::vector<std::uint32_t> pyramid(6);
    for (unsigned f = 0; f < 6; ++f)
        pyramid[f] = hzBuffer[f].Cell(0, 2, 3);

    // Back to the origin, otherwise the camera check further down would pass on the position left
    // by LoadPanorama.
    pCamera_courante->Frame().Translation(C3DFrame::World(), CT3DVector<float>());
    ConsoleCapture console;
    LoadZB2("wABC01", older.depthSet);
    LoadTextureWarp("wABC01", older.pictureSet);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
    EXPECT_EQ(pCamera_courante->Frame().Translation(C3DFrame::World()), kShooting);
    for (unsigned f = 0; f < 6; ++f) {
        EXPECT_EQ(older.Bytes(older.pictures[f]), container.Bytes(container.pictures[f])) << kFaceSuffixes[f];
        EXPECT_EQ(older.Bytes(older.depths[f]), container.Bytes(container.depths[f])) << kFaceSuffixes[f];
        // The expected value takes the source depth through the 16-bit code and then to the 32-bit
        // one. On face 0 the depth at (5, 7) is about 0.02 + 0.003 x 19 = 0.077.
        EXPECT_EQ(older.Depth(f, 5, 7), Float16Int32(Float32Int16(sources[f].depth[7 * kSide + 5])));
        EXPECT_EQ(hzBuffer[f].Cell(0, 2, 3), pyramid[f]) << kFaceSuffixes[f];
        // A face without depth leaves 0 in the pyramid, so equality alone could hide two failed
        // loads.
        EXPECT_NE(pyramid[f], 0u);
    }
}

TEST_F(PanoramaFiles, MissingOlderFilesLeaveFacesFarAndBlack)
{
    WriteOlderForm();
    // The depth and the picture are removed from different faces, so each loader has to cope with
    // its own gap.
    data.Remove("WarpZbuf\\wABC01up.zbf");
    data.Remove("WarpZbuf\\wABC01lf.tga");
    Faces faces;
    ConsoleCapture console;
    LoadZB2("wABC01", faces.depthSet);
    LoadTextureWarp("wABC01", faces.pictureSet);
    EXPECT_EQ(console.lines, (std::vector<std::string>{"Generating Zbuffer : wABC01", "Generating Warp : wABC01"}));
    // 1.0e-8 x 2^31, and nothing hidden behind it.
    EXPECT_EQ(faces.Depth(CPanorama::up, 4, 4), 21u);
    EXPECT_EQ(hzBuffer[CPanorama::up].Cell(0, 1, 1), 0u);
    EXPECT_EQ(faces.Bytes(faces.pictures[CPanorama::left]), std::vector<std::uint8_t>(kSide * kSide * 2, 0));
    // The camera moves to the first depth file read, dn here.
    EXPECT_EQ(pCamera_courante->Frame().Translation(C3DFrame::World()), kShooting);
    EXPECT_NE(faces.Depth(CPanorama::down, 4, 4), 21u);
}

TEST_F(PanoramaFiles, OlderFacesOfTheWrongSizeAreRefused)
{
    WriteOlderForm(8);
    Faces faces;
    ConsoleCapture console;
    LoadZB2("wABC01", faces.depthSet);
    LoadTextureWarp("wABC01", faces.pictureSet);
    EXPECT_TRUE(console.Has("LoadZB2(wABC01) les zb2 ne sont pas dans la bonne taille...: "));
    EXPECT_TRUE(console.Has("LoadTextureWarp(wABC01) les tga ne sont pas dans la bonne taille...: "));
    EXPECT_TRUE(console.Has("wABC01up.zbf refusé"));
    for (unsigned f = 0; f < 6; ++f) {
        // The corner (15, 15) lies outside an 8 x 8 file. Together with the black pictures it
        // shows that nothing is loaded partially.
        EXPECT_EQ(faces.Depth(f, 15, 15), 21u) << kFaceSuffixes[f];
        EXPECT_EQ(faces.Bytes(faces.pictures[f]), std::vector<std::uint8_t>(kSide * kSide * 2, 0));
    }
}

TEST_F(PanoramaFiles, MissingContainerChangesNothing)
{
    Faces faces;
    // Still the 0x77 fill from the constructor, which a load that finds no container must leave in
    // place.
    const std::vector<std::uint8_t> before = faces.Bytes(faces.depths[0]);
    ConsoleCapture console;
    LoadPanorama("wNONE01", faces.pictureSet, faces.depthSet);
    EXPECT_TRUE(console.lines.empty());
    EXPECT_EQ(faces.Bytes(faces.depths[0]), before);
}

TEST_F(PanoramaFiles, ZBFFilesFromDisk)
{
    WriteOlderForm();
    CZB2Header header;
    EXPECT_EQ(LoadZBFHeader("WarpZbuf\\wABC01ft.zbf", &header), 0);
    EXPECT_EQ(header.iImageWidth, kSide);
    EXPECT_EQ(header.iShootingCamera, kShooting);
    std::vector<float> depth(kSide * kSide);
    EXPECT_EQ(LoadZBF("WarpZbuf\\wABC01ft.zbf", depth.data(), depth.size(), &header), 0);
    // Index 17 is row 1, column 1. The file stores floats, so the value comes back exactly.
    EXPECT_EQ(depth[17], sources[CPanorama::front].depth[17]);
    // The capacity is counted in floats: 255 is one short of the 256 in the file and gives -2,
    // while a missing file gives -1.
    EXPECT_EQ(LoadZBF("WarpZbuf\\wABC01ft.zbf", depth.data(), depth.size() - 1, &header), -2);
    EXPECT_EQ(LoadZBF("WarpZbuf\\nothing.zbf", depth.data(), depth.size(), &header), -1);
}

TEST(BlitZHier, BlockMinimumTimes32768)
{
    CSystemMemorySurface source(4, 4, CPixelFormat(CPixelFormat::d32));
    auto* s = static_cast<float*>(source.Pointer());
    for (int i = 0; i < 16; ++i)
        s[i] = 0.5f + 0.01f * float(i);
    s[5] = 0.25f;   // block (0, 0)
    s[15] = 3.0f;   // past the 16-bit range: clamped
    s[10] = -1.0f;  // block (1, 1)
    CSystemMemorySurface target(2, 2, CPixelFormat(CPixelFormat::z16));
    BlitZHier(target, source);
    const auto* t = static_cast<const std::uint16_t*>(target.Pointer());
    // Each target pixel is the smallest of a 2 x 2 block times 32768, truncated. Block (0, 0)
    // covers indices 0, 1, 4 and 5, so 0.25 gives 8192. The next starts at index 2 with 0.52,
    // giving 17039, the one below at index 8 with 0.58, giving 19005. The last has -1, which is
    // held at 0.
    EXPECT_EQ(t[0], 8192);
    EXPECT_EQ(t[1], std::uint16_t(0.52f * 32768.0f));
    EXPECT_EQ(t[2], std::uint16_t(0.58f * 32768.0f));
    EXPECT_EQ(t[3], 0);
}
