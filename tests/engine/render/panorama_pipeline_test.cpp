#include "engine/render/panorama_pipeline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/float_to_int.h"
#include "engine/core/quaternion.h"
#include "engine/raster/rasterizer_state.h"
#include "engine/render/software_panorama_pipeline.h"
#include "engine/render/system_memory_surface.h"

namespace {

using namespace Vezaziz;

// What the pipeline hands a configurer, face by face.
struct Recorded {
    struct Face {
        CSurface* surface;
        unsigned faceOr;
        std::vector<CT3DVector<float>> positions;
        std::vector<CT2DVector<float>> uvs;
        bool ended = false;
    };
    std::vector<Face> faces;
};

struct NoRasterizer {};

class RecordingConfigurer {
public:
    explicit RecordingConfigurer(Recorded& r) : iR(r) {}
    void BeginClass(NoRasterizer&, CSurface* face, unsigned faceOr) { iR.faces.push_back({face, faceOr, {}, {}}); }
    void Vertex(NoRasterizer&, const CT3DVector<float>& p, const CT2DVector<float>& uv)
    {
        iR.faces.back().positions.push_back(p);
        iR.faces.back().uvs.push_back(uv);
    }
    void EndClass(NoRasterizer&, CSurface*) { iR.faces.back().ended = true; }

private:
    Recorded& iR;
};

using RecordingPipeline = CTPanoramaPipeline<NoRasterizer, RecordingConfigurer>;

constexpr float kPi = 3.14159265358979f;

// A 90-degree camera over size × size pixels, turned by q.
CCamera Camera(int size, const CQuaternion& q = CQuaternion())
{
    CCamera c;
    c.FieldOfView(kPi * 0.5f, size, size, size, size);
    c.Center(CT2DVector<float>(size / 2.0f, size / 2.0f));
    c.Viewport(CViewport(0, 0, size - 1, size - 1));
    c.Frame().Rotation(C3DFrame::World(), q);
    return c;
}

class PanoramaPipelineTest : public ::testing::Test {
protected:
    PanoramaPipelineTest() : iConfigurer(iRecorded)
    {
        iPipeline.Rasterizer(&iRasterizer);
        iPipeline.RasterizerConfigurer(&iConfigurer);
    }
    Recorded iRecorded;
    NoRasterizer iRasterizer;
    RecordingConfigurer iConfigurer;
    RecordingPipeline iPipeline;
    CPanorama iPanorama;
};

TEST_F(PanoramaPipelineTest, CubeAndInsets)
{
    EXPECT_EQ(iPipeline.iTextureCoordinates[0], CT2DVector<float>(0.001953125f, 0.998046875f));
    EXPECT_EQ(iPipeline.iTextureCoordinates[4], CT2DVector<float>(0.998046875f, 0.001953125f));
    EXPECT_EQ(iPipeline.iVertices[6], CT3DVector<float>(10.0f, -10.0f, -10.0f));
    EXPECT_EQ(iPipeline.iFaceVertexIndexes[20], 6);
    iPipeline.Initialize(4);
    EXPECT_EQ(iPipeline.iTextureCoordinates[23], CT2DVector<float>(0.75f, 0.75f));
}

TEST_F(PanoramaPipelineTest, LookingAlongZ)
{
    const CCamera camera = Camera(64);
    iPipeline.Draw(camera, iPanorama);
    // The back face lies wholly behind: five faces, the front one whole.
    ASSERT_EQ(iRecorded.faces.size(), 5u);
    const Recorded::Face& front = iRecorded.faces[0];
    EXPECT_EQ(front.faceOr, 0u);
    ASSERT_EQ(front.positions.size(), 4u);
    EXPECT_TRUE(front.ended);
    // Corner 0 (-10, 10, 10) is the bottom left of the screen.
    EXPECT_FLOAT_EQ(front.positions[0].iC[0], 0.0f);
    EXPECT_FLOAT_EQ(front.positions[0].iC[1], 64.0f);
    EXPECT_FLOAT_EQ(front.positions[0].iC[2], 0.1f);
    EXPECT_EQ(front.uvs[2], CT2DVector<float>(0.998046875f, 0.001953125f));
}

// The left face crosses z = 2: its far corners are cut there, at w = 0.5.
TEST_F(PanoramaPipelineTest, FacesCrossingTheNearPlaneAreCut)
{
    const CCamera camera = Camera(64);
    iPipeline.Draw(camera, iPanorama);
    const Recorded::Face& left = iRecorded.faces[3];  // front, up, down, left, right
    EXPECT_EQ(left.faceOr & 0x10, 0x10u);
    ASSERT_EQ(left.positions.size(), 4u);
    // Corner 3, the cut of 3-7, the cut of 4-0, corner 0.
    EXPECT_FLOAT_EQ(left.positions[0].iC[2], 0.1f);
    EXPECT_EQ(left.positions[1].iC[2], 0.5f);
    EXPECT_EQ(left.positions[2].iC[2], 0.5f);
    EXPECT_FLOAT_EQ(left.positions[3].iC[2], 0.1f);
    // t = 0.4 along each edge, from the kept corner.
    EXPECT_FLOAT_EQ(left.positions[1].iC[0], -10.0f * camera.Focus().iC[0] * 0.5f + 32.0f);
    const float a = 1.0f / 512, b = 1.0f - a;
    EXPECT_FLOAT_EQ(left.uvs[1].iC[0], b + 0.4f * (a - b));
    EXPECT_EQ(left.uvs[1].iC[1], a);
    EXPECT_FLOAT_EQ(left.uvs[2].iC[0], b + 0.4f * (a - b));
    EXPECT_EQ(left.uvs[2].iC[1], b);
}

TEST_F(PanoramaPipelineTest, OnlyTheOrientationCounts)
{
    CCamera camera = Camera(64, CQuaternion(CT3DVector<float>(0, 1, 0), kPi / 2));
    camera.Frame().Translation(C3DFrame::World(), CT3DVector<float>(100.0f, 5.0f, -30.0f));
    iPipeline.Draw(camera, iPanorama);
    // Turned to +x: the right face whole, the left one skipped.
    ASSERT_EQ(iRecorded.faces.size(), 5u);
    const Recorded::Face& right = iRecorded.faces[4];
    EXPECT_EQ(right.faceOr & 0x3F, 0u);
    // Corner 6 at the top right, as its texture coordinates (b, a) say.
    EXPECT_NEAR(right.positions[0].iC[0], 64.0f, 1e-3f);
    EXPECT_NEAR(right.positions[0].iC[1], 0.0f, 1e-3f);
}

// The published depth conversion against the geometry: for a face pixel,
// the ratio of its depth in the game camera to its depth in the face camera.
TEST(PanoramaDepthConversion, MatchesTheRayThroughTheFacePixel)
{
    constexpr unsigned kBits = 8;
    CPanoramaCamera faces(256);
    const CQuaternion turns[] = {CQuaternion(), CQuaternion(CT3DVector<float>(0, 1, 0), 0.6f),
                                 CQuaternion(CT3DVector<float>(1, 0.3f, 0), -0.4f)};
    for (const CQuaternion& q : turns) {
        CCamera camera = Camera(64, q.Unit());
        camera.Front(1.0f);
        camera.Back(1000.0f);
        for (unsigned f = 0; f < 6; ++f) {
            const CCamera& face = faces[f];
            PublishPanoramaDepthConversion(camera, face, kBits);
            for (const float u : {0.0f, 100.0f, 255.0f})
                for (const float v : {0.0f, 60.0f, 255.0f}) {
                    const float scale = static_cast<float>(1u << kBits);
                    const float published = (u * scale * rasterizerZAdjustYX.adjustX +
                                             v * scale * rasterizerZAdjustYX.adjustY + rasterizerZAdjustConst) *
                                            65536.0f;
                    const CT3DVector<float> ray((u - face.Center().iC[0]) * face.InverseFocus().iC[0],
                                                (v - face.Center().iC[1]) * face.InverseFocus().iC[1], 1.0f);
                    const CT3DVector<float> world = Transform(face.Frame().Rotation(C3DFrame::World()), ray);
                    const CT3DVector<float> seen = InverseTransform(camera.Frame().Rotation(C3DFrame::World()), world);
                    EXPECT_NEAR(published, seen.iC[2], 1e-3f) << "face " << f << " at " << u << ", " << v;
                }
            EXPECT_EQ(rasterizerZNAdjustZ, TruncateToInt32(camera.Factor1() * 65536.0f));
            EXPECT_FLOAT_EQ(rasterizerZNAdjustConst, -1.0f / camera.Factor2() * rasterizerZAdjustConst * 0.5f);
        }
    }
}

// Six faces of one colour each, through the software warp.
class SoftwarePanoramaPipelineTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;
    void SetUp() override
    {
        for (unsigned f = 0; f < 6; ++f) {
            iFaces[f].Initialize(64, 64, CPixelFormat(CPixelFormat::r5g6b5));
            auto* p = static_cast<std::uint16_t*>(iFaces[f].Pointer());
            std::fill(p, p + 64 * 64, static_cast<std::uint16_t>(0x1000 * (f + 1)));
            iPanorama[f] = &iFaces[f];
        }
        std::memset(iScreen.Pointer(), 0, kSize * kSize * 2);
        iRasterizer.RenderBuffer(&iScreen);
        iRasterizer.ZBuffer(nullptr);
        iRasterizer.Viewport(CViewport(0, 0, kSize - 1, kSize - 1));
        iPipeline.Rasterizer(&iRasterizer);
        iPipeline.RasterizerConfigurer(&iConfigurer);
    }
    // Pixels of each colour on the screen (index 0: untouched).
    std::vector<int> Census() const
    {
        std::vector<int> count(7, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                ++count[reinterpret_cast<const std::uint16_t*>(iScreen.Row(y))[x] / 0x1000];
        return count;
    }

    CSystemMemorySurface iFaces[6];
    CSystemMemorySurface iScreen{kSize, kSize, CPixelFormat(CPixelFormat::r5g6b5)};
    CPanorama iPanorama;
    CSoftwarePanoramaRasterizer iRasterizer;
    CSoftwarePanoramaConfigurer iConfigurer;
    CTPanoramaPipeline<CSoftwarePanoramaRasterizer, CSoftwarePanoramaConfigurer> iPipeline;
};

TEST_F(SoftwarePanoramaPipelineTest, FacesCoverTheScreen)
{
    iRasterizer.BeginScene(0);
    iPipeline.Draw(Camera(kSize), iPanorama);
    iRasterizer.EndScene();
    EXPECT_EQ(Census()[1], kSize * kSize);  // the front face everywhere
    for (unsigned f = 0; f < 6; ++f)
        EXPECT_EQ(iFaces[f].Flag() & CSurface::locked, 0u);
}

TEST_F(SoftwarePanoramaPipelineTest, ANullFaceDrawsNothingAndTheOthersStill)
{
    iPanorama[CPanorama::front] = nullptr;
    iRasterizer.BeginScene(0);
    iPipeline.Draw(Camera(kSize, CQuaternion(CT3DVector<float>(0, 1, 0), kPi / 4)), iPanorama);
    iRasterizer.EndScene();
    const std::vector<int> census = Census();
    // The left half stays as it was, the right half shows the right face
    // (with the up and down faces in its corners).
    EXPECT_EQ(census[1], 0);
    EXPECT_NEAR(census[0], kSize * kSize / 2, 2 * kSize);
    EXPECT_GT(census[6], kSize * kSize * 4 / 10);
}


// The depth pass over a cube room whose walls stand kWall from its centre:
// every face's depth image holds 2^31 / kWall. Each screen pixel must get
// the depth of the wall along its own ray in the game camera, 2^31 / z in a
// 32-bit z-buffer and 65536 × (Factor1 − Factor2 / z) in a 16-bit one.
class PanoramaDepthPassTest : public ::testing::TestWithParam<CPixelFormat::PixelFormatType> {
protected:
    static constexpr int kSize = 64;
    static constexpr unsigned kFace = 256;
    static constexpr double kWall = 150.0;

    void SetUp() override
    {
        for (unsigned f = 0; f < 6; ++f) {
            iDepth[f].Initialize(kFace, kFace, CPixelFormat(CPixelFormat::z32));
            for (unsigned y = 0; y < kFace; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(iDepth[f].Row(y));
                std::fill(row, row + kFace, static_cast<std::uint32_t>(2147483648.0 / kWall));
            }
            iPanorama[f] = &iDepth[f];
        }
        iZ.Initialize(kSize, kSize, CPixelFormat(GetParam()));
        iRasterizer.RenderBuffer(nullptr);
        iRasterizer.ZBuffer(&iZ);
        iRasterizer.Viewport(CViewport(0, 0, kSize - 1, kSize - 1));
        iPipeline.Rasterizer(&iRasterizer);
        iPipeline.RasterizerConfigurer(&iConfigurer);
    }
    double Written(int x, int y) const
    {
        if (GetParam() == CPixelFormat::z32)
            return reinterpret_cast<const std::uint32_t*>(iZ.Row(y))[x];
        return reinterpret_cast<const std::uint16_t*>(iZ.Row(y))[x];
    }
    // The camera-space depth of the wall seen through the pixel's centre.
    static double WallDepth(const CCamera& camera, int x, int y)
    {
        const CT3DVector<float> ray((x + 0.5f - camera.Center().iC[0]) / camera.Focus().iC[0],
                                    (y + 0.5f - camera.Center().iC[1]) / camera.Focus().iC[1], 1.0f);
        const CT3DVector<float> world = Transform(camera.Frame().Rotation(C3DFrame::World()), ray);
        const double axis = std::max({std::fabs(world.iC[0]), std::fabs(world.iC[1]), std::fabs(world.iC[2])});
        return kWall / axis;
    }

    CSystemMemorySurface iDepth[6];
    CSystemMemorySurface iZ;
    CPanorama iPanorama;
    CPanoramaCamera iFaceCameras{kFace};
    CSoftwarePanoramaRasterizer iRasterizer;
    CSoftwarePanoramaConfigurer iConfigurer;
    CTPanoramaPipeline<CSoftwarePanoramaRasterizer, CSoftwarePanoramaConfigurer> iPipeline;
};

TEST_P(PanoramaDepthPassTest, EveryPixelGetsItsWallsDepth)
{
    const CQuaternion turns[] = {CQuaternion(), CQuaternion(CT3DVector<float>(0, 1, 0), 0.5f),
                                 CQuaternion(CT3DVector<float>(0, 1, 0), 2.4f) * CQuaternion(CT3DVector<float>(1, 0, 0), -0.35f)};
    for (const CQuaternion& q : turns) {
        CCamera camera = Camera(kSize, q.Unit());
        camera.Front(1.0f);
        camera.Back(1000.0f);
        std::memset(iZ.Pointer(), 0, static_cast<std::size_t>(iZ.BytePitch()) * kSize);
        iRasterizer.BeginScene(0);
        iPipeline.DrawZ(camera, iPanorama, iFaceCameras);
        iRasterizer.EndScene();
        int far = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const double z = WallDepth(camera, x, y);
                const bool wide = GetParam() == CPixelFormat::z32;
                const double expected = wide ? 2147483648.0 / z : 65536.0 * (camera.Factor1() - camera.Factor2() / z);
                // Exact every 32 pixels, stepped linearly between; depth
                // texels keep 16 bits.
                const double tolerance = wide ? expected * 0.01 : 4.0;
                far += std::fabs(Written(x, y) - expected) > tolerance;
            }
        EXPECT_LE(far, kSize * kSize / 100) << "turn " << &q - turns;
        for (unsigned f = 0; f < 6; ++f)
            EXPECT_EQ(iDepth[f].Flag() & CSurface::locked, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(ZBuffers, PanoramaDepthPassTest, ::testing::Values(CPixelFormat::z32, CPixelFormat::z16));

} // namespace
