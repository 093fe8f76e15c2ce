/*
 * Writes six generated faces into a container in memory and reads it back into surfaces laid out
 * as the game's own, comparing pictures, depths and the depth pyramid. Further tests shorten or
 * alter the bytes, or offer targets of another size or format, and check how many faces load, what
 * is reported and that a refused face ends up cleared. The codec has to be initialised for the
 * face size before anything is read, which the fixture does.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/blit.h"
#include "game/world/panorama_container.h"
#include "game/world/zb2_stream.h"
#include "media/kvf6/kvf6.h"
#include "tests/game/world/world_test_support.h"

using namespace Vezaziz;

namespace {

constexpr int kSide = 16;

std::array<SPanoramaFaceSource, 6> Faces(int side = kSide)
{
    std::array<SPanoramaFaceSource, 6> faces;
    for (unsigned f = 0; f < 6; ++f) {
        SPanoramaFaceSource& s = faces[f];
        s.width = s.height = side;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Pictures differ from face to face, so faces put in the wrong order would show.
                // The casts wrap: face 5 at x = 15 gives 200 + 120 = 320, stored as 64.
                s.picture.push_back({std::uint8_t(40 * f + 8 * x), std::uint8_t(16 * y), std::uint8_t(x * y)});
                // Depths run from 0.05 to 0.05 * 6 + 0.001 * 30 = 0.33 and also differ per face.
                s.depth.push_back(0.05f * float(f + 1) + 0.001f * float(x + y));
            }
    }
    return faces;
}

// The game's face surfaces for one load.
struct CFaces {
    explicit CFaces(const CPixelFormat& pictureFormat = CPixelFormat(CPixelFormat::r5g6b5), int side = kSide)
    {
        for (unsigned f = 0; f < 6; ++f) {
            pictures[f].Initialize(side, side, pictureFormat);
            depths[f].Initialize(side, side, CPixelFormat(CPixelFormat::z32));
            hz[f].Initialize(8);
            hz[f].AspectRatio(side, side);
            // The targets point into this same object, so a copied CFaces would still write to the
            // surfaces of the one it was copied from.
            targets.pictures[f] = &pictures[f];
            targets.depths[f] = &depths[f];
        }
        targets.hzBuffers = hz;
    }
    std::uint32_t Depth(unsigned f, int x, int y) const
    {
        // Pitch counts pixels here, not bytes, because the pointer steps in 32-bit values;
        // BytePitch below is the byte count.
        return static_cast<const std::uint32_t*>(depths[f].Pointer())[std::size_t(y) * depths[f].Pitch() + x];
    }
    std::vector<std::uint8_t> Picture(unsigned f) const
    {
        const auto* p = static_cast<const std::uint8_t*>(pictures[f].Pointer());
        return std::vector<std::uint8_t>(p, p + pictures[f].BytePitch() * pictures[f].Height());
    }

    CSystemMemorySurface pictures[6];
    CSystemMemorySurface depths[6];
    CHZBuffer hz[6];
    SPanoramaTargets targets;
};

std::vector<std::uint8_t> Container(const std::array<SPanoramaFaceSource, 6>& faces)
{
    SPanoramaWriteOptions options;
    options.shootingCamera = CT3DVector<float>(10, -20, 30);
    std::string error;
    std::vector<std::uint8_t> bytes = WritePanoramaContainer(faces, options, error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

SPanoramaReadResult Read(const std::vector<std::uint8_t>& bytes, std::size_t size, CFaces& faces)
{
    // The size may be less than the vector holds, which gives a file cut short, but must not be
    // more.
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes.data()), size));
    return ReadPanoramaContainer(in, "wTST01", faces.targets);
}

class PanoramaContainer : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running on a codec that is not ready.
    void SetUp() override { ASSERT_EQ(KVF6_Init_All_16(kSide, kSide), kSide); }
};

} // namespace

TEST_F(PanoramaContainer, WriterAndReaderAgreeOnEveryFace)
{
    const auto sources = Faces();
    const std::vector<std::uint8_t> bytes = Container(sources);
    for (const bool hardware : {false, true}) {
        CFaces faces;
        faces.targets.hardware = hardware;
        const SPanoramaReadResult r = Read(bytes, bytes.size(), faces);
        EXPECT_EQ(r.facesLoaded, 6);
        ASSERT_TRUE(r.cameraRead);
        EXPECT_EQ(r.shootingCamera, CT3DVector<float>(10, -20, 30));
        for (unsigned f = 0; f < 6; ++f) {
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    ASSERT_EQ(faces.Depth(f, x, y), Float16Int32(Float32Int16(sources[f].depth[y * kSide + x])))
                        << kFaceSuffixes[f];
            kvf6::KVF6Encoder encoder(kSide, kSide, true);
            // The decoder is held to the encoder's own reconstruction, as coding does not return
            // the source pixels exactly. The settings here have to match those the writer uses by
            // default.
            encoder.EncodeKey(sources[f].picture, 90);
            const auto& recon = encoder.Reconstruction();
            std::vector<std::uint8_t> expected(recon.size() * 2);
            // Compares raw bytes: each pixel has two, and a surface row must have no padding, 32
            // bytes for 16 pixels.
            std::memcpy(expected.data(), recon.data(), expected.size());
            EXPECT_EQ(faces.Picture(f), expected) << kFaceSuffixes[f];
            // The pyramid holds the face's farthest depth.
            EXPECT_EQ(faces.hz[f].Surface().Width(), 8u);
            // A cell covers 16 / 8 = 2 pixels each way and keeps the upper 16 bits of the depth.
            // Depth rises with x + y, so pixel (0, 0) has the lowest value of its block, which is
            // the farthest.
            EXPECT_EQ(faces.hz[f].Cell(0, 0, 0), faces.Depth(f, 0, 0) >> 16);
        }
    }
}

TEST_F(PanoramaContainer, PicturesOfAnotherFormatGoThroughAConversion)
{
    const std::vector<std::uint8_t> bytes = Container(Faces());
    CFaces direct;
    CFaces converted(CPixelFormat(CPixelFormat::x8r8g8b8));
    converted.targets.hardware = true;  // the format differs: no straight decode
    EXPECT_EQ(Read(bytes, bytes.size(), direct).facesLoaded, 6);
    EXPECT_EQ(Read(bytes, bytes.size(), converted).facesLoaded, 6);
    CSystemMemorySurface expected(kSide, kSide, CPixelFormat(CPixelFormat::x8r8g8b8));
    // The expected picture is converted from the decoded r5g6b5 one, so both sides carry the same
    // loss of colour bits.
    Blit(expected, direct.pictures[CPanorama::up]);
    const auto* a = static_cast<const std::uint8_t*>(expected.Pointer());
    EXPECT_EQ(converted.Picture(CPanorama::up), std::vector<std::uint8_t>(a, a + expected.BytePitch() * kSide));
}

TEST_F(PanoramaContainer, TruncationAtEveryByteIsRefusedCleanly)
{
    const std::vector<std::uint8_t> bytes = Container(Faces());
    CFaces whole;
    ASSERT_EQ(Read(bytes, bytes.size(), whole).facesLoaded, 6);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        CFaces faces;
        // The fill pattern marks old contents: a face that the reader neither loads nor clears
        // would still show it in the check below.
        for (unsigned f = 0; f < 6; ++f)
            std::memset(faces.depths[f].Pointer(), 0x55, faces.depths[f].BytePitch() * kSide);
        worldtest::ConsoleCapture console;
        const SPanoramaReadResult r = Read(bytes, size, faces);
        // Holds even with a single byte missing: the last face needs the file to its very end.
        ASSERT_LT(r.facesLoaded, 6) << size;
        ASSERT_FALSE(console.lines.empty()) << size;
        // A face is either the whole file's or cleared: nothing stale stays.
        for (unsigned f = 0; f < 6; ++f) {
            const std::uint32_t d = faces.Depth(f, 3, 5);
            ASSERT_TRUE(d == whole.Depth(f, 3, 5) || d == 0) << size << " face " << f;
        }
    }
}

TEST_F(PanoramaContainer, FacesOfTheWrongSizeAreSkipped)
{
    const std::vector<std::uint8_t> bytes = Container(Faces());
    CFaces small(CPixelFormat(CPixelFormat::r5g6b5), 8);
    worldtest::ConsoleCapture console;
    // A size mismatch concerns one face at a time: the reader goes on to the next record, hence
    // six messages and not one.
    EXPECT_EQ(Read(bytes, bytes.size(), small).facesLoaded, 0);
    EXPECT_EQ(console.lines.size(), 6u);
    EXPECT_NE(console.lines[0].find("face bk refusée"), std::string::npos) << console.lines[0];
    EXPECT_EQ(small.Depth(CPanorama::back, 0, 0), 0u);
}

TEST_F(PanoramaContainer, ChunkSizesBelowTheirHeaderEndTheLoad)
{
    std::vector<std::uint8_t> bytes = Container(Faces());
    // The second record's depth chunk size.
    std::uint32_t first = 0;
    std::memcpy(&first, bytes.data() + kPanoramaHeaderBytes, 4);
    // A record starts with its byte count, which leaves out those four bytes. Skipping 4 + first
    // passes the first record, and 4 more pass the second one's count.
    const std::size_t second = kPanoramaHeaderBytes + 4 + first + 4;
    const std::uint32_t tiny = 44;
    std::memcpy(bytes.data() + second, &tiny, 4);
    CFaces faces;
    worldtest::ConsoleCapture console;
    // A chunk size that cannot be right leaves no way to go on, so the load stops: bk, read before
    // it, is kept and dn is cleared.
    EXPECT_EQ(Read(bytes, bytes.size(), faces).facesLoaded, 1);
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_NE(console.lines[0].find("face dn"), std::string::npos);
    EXPECT_EQ(faces.Depth(CPanorama::down, 1, 1), 0u);
    EXPECT_NE(faces.Depth(CPanorama::back, 1, 1), 0u);
}

TEST_F(PanoramaContainer, WriterRefusesUnevenFaces)
{
    auto faces = Faces();
    // Leaves 255 depths for 256 pixels; the error must name the face by its suffix.
    faces[3].depth.pop_back();
    std::string error;
    EXPECT_TRUE(WritePanoramaContainer(faces, SPanoramaWriteOptions(), error).empty());
    EXPECT_NE(error.find("dn"), std::string::npos);
}
