// The z-buffer pyramid's processor kernels against its portable routines.
#include "engine/render/hzbuffer_kernels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/pipeline_kernels.h"
#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using Visibility = std::uint8_t (*)(const CHZBuffer&, float, float, float, float, float);
// Both kernels run through the same cases. The five floats are left, top, right, bottom and the w
// of the thing tested; a result of 0 means hidden and 1 visible.
constexpr Visibility kVisibility[] = {ViewportVisibleAsmX86xP6, ViewportVisibleAsmX86iSSE};

// The base level is read as one run of 16-bit values with no gap between rows, so pixel (9, 12) of
// a 128 buffer is index 12 * 128 + 9.
std::uint16_t* Base(CHZBuffer& z) { return static_cast<std::uint16_t*>(z.Surface().Pointer()); }
// The added half puts w in the middle of a depth step, so rounding cannot move it to a
// neighbouring value: W(1000) × 32768 is 1000.5, which truncates to 1000.
float W(unsigned depth) { return (float(depth) + 0.5f) / 32768.0f; }

// Writes the base level and rebuilds the summaries in one go. The visibility test reads the coarse
// levels, so a base filled without UpdateMipMaps would be judged by old summaries.
void Fill(CHZBuffer& z, std::uint16_t value)
{
    std::fill(Base(z), Base(z) + z.Size() * z.Size(), value);
    z.UpdateMipMaps();
}

// A larger stored value is nearer. A rectangle is hidden only when every pixel under it is
// strictly nearer than its w, so equality counts as visible.
TEST(HZBufferKernels, VisibilityCases)
{
    CHZBuffer z(128);
    for (Visibility visible : kVisibility) {
        Fill(z, 0);
        EXPECT_EQ(visible(z, 10, 10, 100, 90, W(1)), 1);  // cleared: nothing hides
        Fill(z, 1000);
        EXPECT_EQ(visible(z, 5, 5, 5, 5, W(1000)), 1);  // one pixel equal to z
        EXPECT_EQ(visible(z, 5, 5, 5, 5, W(999)), 0);   // and one nearer
        EXPECT_EQ(visible(z, -50, -70, 500, 900, W(999)), 0);  // clamped to the buffer
        EXPECT_EQ(visible(z, -50, -70, 500, 900, W(1000)), 1);
        EXPECT_EQ(visible(z, -50, -50, -10, -10, W(0)), 1);  // nothing of the buffer under it
        // A level-3 cell all nearer hides without finer levels; one farther
        // pixel under it makes it visible.
        EXPECT_EQ(visible(z, 8, 8, 15, 15, W(500)), 0);
        // Pixel (9, 12) lies in the level-3 cell that spans 8 to 15 both ways. Its value 10 is
        // farther than 500, which opens that cell, while the neighbour spanning x 16 to 23 still
        // hides.
        Base(z)[12 * 128 + 9] = 10;
        z.UpdateMipMaps();
        EXPECT_EQ(visible(z, 8, 8, 15, 15, W(500)), 1);
        EXPECT_EQ(visible(z, 16, 8, 23, 15, W(500)), 0);
    }
}

// Random rectangles are put to each kernel and to ViewportVisibleC, which serves as the reference.
// The fixed seed makes a failure repeatable.
TEST(HZBufferKernels, VisibilityMatchesThePortableTest)
{
    CHZBuffer z(64);
    // Maps a 320 × 240 screen onto 64 × 64 cells, so one cell is 5 pixels wide and 3.75 high and
    // the scaling of the corners is tested too.
    z.AspectRatio(320, 240);
    std::mt19937 random(9);
    std::uniform_int_distribution<int> depth(3000, 5000);
    for (unsigned i = 0; i < 64 * 64; ++i)
        Base(z)[i] = std::uint16_t(depth(random));
    z.UpdateMipMaps();
    // The ranges overshoot the screen by 20 pixels on each side to exercise clamping, and the
    // depths overshoot the stored 3000 to 5000 so that both answers occur.
    std::uniform_real_distribution<float> x(-20, 340), y(-20, 260), d(2900, 5100);
    for (int round = 0; round < 5000; ++round) {
        float x0 = x(random), x1 = x(random), y0 = y(random), y1 = y(random);
        if (x1 < x0)
            std::swap(x0, x1);
        if (y1 < y0)
            std::swap(y0, y1);
        const float w = d(random) / 32768.0f;
        const bool expected = z.ViewportVisibleC(x0, y0, x1, y1, w);
        for (Visibility visible : kVisibility)
            ASSERT_EQ(visible(z, x0, y0, x1, y1, w) != 0, expected) << x0 << " " << y0 << " " << x1 << " " << y1;
    }
}

// Depths of every value, nearer than one unit included, give the portable
// pyramid.
TEST(HZBufferKernels, SummaryMatchesThePortableOne)
{
    // Both buffers get the same random base level. Only the summaries are compared, cell by cell,
    // because the base is input to the kernels.
    for (unsigned size : {16u, 32u, 128u}) {
        CHZBuffer kernel(size), portable(size);
        std::mt19937 random(size);
        std::uniform_int_distribution<int> depth(0, 0xFFFF);
        for (unsigned i = 0; i < size * size; ++i)
            Base(kernel)[i] = Base(portable)[i] = std::uint16_t(depth(random));
        portable.UpdateMipMaps();
        for (auto update : {UpdateMipMapsAsmX86xMMX, UpdateMipMapsAsmX86iMMX}) {
            // The count passed is that of the summary levels, without the base, and the last
            // argument is the base level's size in bytes: for 128 that is 7 levels and 32768
            // bytes.
            update(kernel.Level(0), kernel.Level(1), kernel.LevelCount() - 1, size, size * size * 2);
            for (unsigned level = 1; level < kernel.LevelCount(); ++level) {
                const unsigned n = size >> level;
                for (unsigned y = 0; y < n; ++y)
                    for (unsigned x = 0; x < n; ++x)
                        ASSERT_EQ(kernel.Cell(level, x, y), portable.Cell(level, x, y))
                            << size << " level " << level << " " << x << "," << y;
            }
        }
    }
}

TEST(HZBufferKernels, ClearTouchesTheBaseLevelOnly)
{
    // The cleared range sits between guard bytes of 0xAB, so a kernel that writes before its start
    // or past its end is caught, as is one that stops short.
    for (auto clear : {ClearAsmX86iSSE, ClearAsmX86xMMX}) {
        std::vector<std::uint8_t> block(32768 + 64, 0xAB);
        // Rounds the address up to a multiple of 16. This skips at most 15 of the 64 spare bytes,
        // so at least 49 guard bytes remain behind the cleared range.
        auto* start = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(block.data()) + 15) & ~std::uintptr_t(15));
        const std::size_t offset = std::size_t(start - block.data());
        clear(start, 32768);
        for (std::size_t i = 0; i < block.size(); ++i)
            ASSERT_EQ(block[i], i >= offset && i < offset + 32768 ? 0 : 0xAB) << i;
    }
}

TEST(HZBufferKernels, ReductionTakesTheLeastHighHalf)
{
    // 512 × 512 down to 128 × 128 makes each output pixel the least of a 4 × 4 block. High halves
    // run from 0x1234 to 0x1243 within a block, and the low halves of 0xFFFF show that they are
    // dropped, not rounded up.
    CSystemMemorySurface source(512, 512, CPixelFormat(CPixelFormat::z32));
    auto* s = static_cast<std::uint32_t*>(source.Pointer());
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            s[y * 512 + x] = (0x1234u + std::uint32_t(x % 4 + 4 * (y % 4))) << 16 | 0xFFFFu;
    s[3 * 512 + 5] = 0x9000FFFFu;  // in the block of pixel (1, 0): saturated there, still not the least
    std::vector<std::uint16_t> out(128 * 128);
    for (auto reduce : {BlitHZBAsmX86xMMX, BlitHZBAsmX86iMMX}) {
        std::fill(out.begin(), out.end(), 0);
        reduce(s, out.data(), 512 * 4, 128 * 2, 512 * 4, 128 * 2);
        for (std::uint16_t v : out)
            ASSERT_EQ(v, 0x1234);
    }
    // A block of high halves at 0x9000 and above reduces to 0x7FFF.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            s[y * 512 + x] = 0x9000FFFFu + (std::uint32_t(x) << 16);
    // Only the first block was changed, to high halves 0x9000 to 0x9003, so the second output
    // pixel must still be 0x1234.
    BlitHZBAsmX86xMMX(s, out.data(), 512 * 4, 128 * 2, 512 * 4, 128 * 2);
    EXPECT_EQ(out[0], 0x7FFF);
    EXPECT_EQ(out[1], 0x1234);
}

// The occlusion kernels where their variants part.
struct OcclusionKernels : ::testing::Test {
    // The buffer starts cleared, which hides nothing; each test then raises its own wall with
    // Fill.
    OcclusionKernels() : z(128)
    {
        pipelinetest::SetUpCamera(camera);
        z.AspectRatio(320, 240);
        Fill(z, 0);
    }

    CCamera camera;
    CHZBuffer z;
};

// For the same box touching the front plane, the xP6 variant answers hidden and both iSSE variants
// answer visible. The test pins this difference, so the variants are not interchangeable here.
TEST_F(OcclusionKernels, BoxCornerOnTheFrontPlane)
{
    // 65000 stands for a w of about 1.98, above the w of 1 that a point at z = 1 has.
    Fill(z, 65000);  // a wall nearer than everything
    // A unit box centred at z = 2: its near corners lie on the front plane.
    const CMesh cube = pipelinetest::Build(pipelinetest::CubeRecord(1));
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), CT3DVector<float>(0, 0, 2));
    // Each variant needs its own sequence of initialize, clip and cull. The cull call is not given
    // the frame, so the box's position reaches it only through what the clip call left behind.
    InitPolygonPipelineAsmX86xP6();
    ClipObjectAsmX86xP6(frame, camera, cube.AsmDataAOSPointer());
    EXPECT_EQ(HZBufferCullObjectAsmX86xP6(camera.Viewport(), camera, z, cube.AsmDataAOSPointer()), 0);
    InitPolygonPipelineAsmX86iSSE();
    ClipObjectAsmAosX86iSSE(frame, camera, cube.AsmDataAOSPointer());
    EXPECT_EQ(HZBufferCullObjectAsmAosX86iSSE(camera.Viewport(), camera, z, cube.AsmDataAOSPointer()), 1);
    InitPolygonPipelineAsmX86iSSE();
    // The Sos kernels take the mesh's SOA data and the others its AOS data; the pointer must match
    // the kernel.
    ClipObjectAsmSosX86iSSE(frame, camera, cube.AsmDataSOAPointer());
    EXPECT_EQ(HZBufferCullObjectAsmSosX86iSSE(camera.Viewport(), camera, z, cube.AsmDataSOAPointer()), 1);
    // Farther away, hidden for all of them.
    frame.Translation(C3DFrame::World(), CT3DVector<float>(0, 0, 20));
    InitPolygonPipelineAsmX86iSSE();
    ClipObjectAsmSosX86iSSE(frame, camera, cube.AsmDataSOAPointer());
    EXPECT_EQ(HZBufferCullObjectAsmSosX86iSSE(camera.Viewport(), camera, z, cube.AsmDataSOAPointer()), 0);
    InitPolygonPipelineAsmX86iSSE();
    ClipObjectAsmAosX86iSSE(frame, camera, cube.AsmDataAOSPointer());
    EXPECT_EQ(HZBufferCullObjectAsmAosX86iSSE(camera.Viewport(), camera, z, cube.AsmDataAOSPointer()), 0);
}

// The face bytes are both input and output: clip flags go in, and culledFace replaces them for a
// face found hidden or outside.
TEST_F(OcclusionKernels, FacesByVariant)
{
    Fill(z, 65000);
    // Face 0 crosses the far plane; face 1 lies wholly left of the
    // viewport; face 2 in the middle.
    const std::uint16_t corners[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // All corners of faces 0 and 2 share one point, so the rectangle tested for each is the single
    // position (100, 100).
    std::vector<CT4DVector<float>> projected(9, CT4DVector<float>(100, 100, 0.5f, 0.1f));
    for (int i = 3; i < 6; ++i)
        projected[i] = CT4DVector<float>(-50.0f - float(i), 100, 0.5f, 0.1f);
    const std::uint8_t initial[3] = {CCamera::back, CCamera::left, 0};
    std::uint8_t faces[3];
    std::memcpy(faces, initial, 3);
    HZBufferCullFacesAsmX86xP6(camera.Viewport(), faces, corners, projected.data(), z, 3);
    EXPECT_EQ(faces[0], CPolygonPipeline::culledFace);  // tested: hidden
    EXPECT_EQ(faces[1], CPolygonPipeline::culledFace);  // outside the viewport
    EXPECT_EQ(faces[2], CPolygonPipeline::culledFace);
    // The first kernel has overwritten the flags, so they are reset before the second. That one
    // passes over faces 0 and 1, whose flags are not zero, and culls only face 2.
    std::memcpy(faces, initial, 3);
    HZBufferCullFacesAsmAosX86iSSE(camera.Viewport(), faces, corners, projected.data(), z, 3);
    EXPECT_EQ(faces[0], CCamera::back);  // skipped
    EXPECT_EQ(faces[1], CCamera::left);  // left alone
    EXPECT_EQ(faces[2], CPolygonPipeline::culledFace);
}

} // namespace
