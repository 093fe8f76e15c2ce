/*
 * Tests the rasterizer that warps panorama faces to the screen, in a colour pass and a depth pass,
 * across processor classes. The class object binds buffers and publishes its settings in global
 * variables; RenderType then picks the drawing routine from the buffers present. To draw, a test
 * queues four vertices in the global vertex array and calls the chosen routine through its
 * pointer. Since these globals are shared by all rasterizer objects, each test binds what it needs
 * before it looks at them.
 */
#include "engine/render/software_panorama_rasterizer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "engine/raster/warp_spans.h"
#include "engine/render/system_memory_surface.h"

namespace {

using namespace Vezaziz;
using F = CSoftwareDataRasterizer;

const CPixelFormat k565(CPixelFormat::r5g6b5);
const CPixelFormat kZ32(CPixelFormat::z32);
const CPixelFormat kZ16(CPixelFormat::z16);

TEST(PanoramaRasterizer, FaceScalesByClass)
{
    CSystemMemorySurface face(512, 512, k565);
    CSoftwarePanoramaRasterizer r;
    r.ProcessorClass(F::pmmx);
    r.TextureBuffer(&face);
    EXPECT_EQ(r.MappingCoordFracPrecision(), 22u);
    // The face is 512 = 2^9 texels wide, and with 22 fraction bits the scale is 2^9 * 2^22 = 2^31.
    // For p5 further down it is 2^9 * 2^8 = 131072.
    EXPECT_EQ(rasterizerText_Decal[0], 2147483648.0f);
    EXPECT_EQ(rasterizerText_Decal[1], 2147483648.0f);
    // Shifting a 16-bit word right by 7 keeps 9 bits, just enough for texels 0 to 511.
    EXPECT_EQ(rasterizerWarpPsrdw_uv[0], 7u);
    EXPECT_EQ(rasterizerWarpPsrdw_uv[1], 0u);
    // Packs the factors 512 and 1, so that one multiply-add turns row and column into a texel
    // offset: row 2, column 5 gives 2 * 512 + 5 = 1029.
    EXPECT_EQ(rasterizerWarpPmad_uv[0], 0x02000001u);
    EXPECT_EQ(rasterizerWarpPmad_uv[1], 0x02000001u);
    r.ProcessorClass(F::p5);
    r.TextureBuffer(&face);
    EXPECT_EQ(r.MappingCoordFracPrecision(), 8u);
    EXPECT_EQ(rasterizerText_Decal[0], 131072.0f);
    // Null clears only the bit: the published face stays.
    r.TextureBuffer(nullptr);
    EXPECT_EQ(rasterizerTexturePointerOrig, face.Pointer());
    // The pitch counts texels, not bytes; a row of this 16-bit face takes 1024 bytes.
    EXPECT_EQ(rasterizerTextureBufferPitch, 512);
    EXPECT_EQ(rasterizerText_Decal[0], 131072.0f);
    // A depth image must have 32-bit texels.
    CSystemMemorySurface wrong(64, 64, k565);
    r.TextureZBuffer(&wrong);
    EXPECT_EQ(r.TextureZBuffer(), nullptr);
}

TEST(PanoramaRasterizer, MaskViewport)
{
    CPanoramaViewport mask(512, 384);
    CSoftwarePanoramaRasterizer r;
    r.Viewport(mask);
    EXPECT_EQ(rasterizerCvpHalfMaxXSize, 256u);
    // The 512 pixels are divided into units of 8, hence 3 bits and a mask that clears the low
    // three. DepthPassInsideTheMask uses a screen a quarter as wide and gets units of 2.
    EXPECT_EQ(rasterizerCvpUnitSizeEnBits, 3u);
    EXPECT_EQ(rasterizerCvpUnitSizeMask, 0xFFFFFFF8u);
    // Nothing marked: no rows.
    EXPECT_LE(rasterizerBottomPlus1Int, rasterizerTopInt);
}

TEST(PanoramaRasterizer, RoutinesForTheBuffersPresent)
{
    CSystemMemorySurface screen(64, 48, k565), face(64, 64, k565), faceDepth(64, 64, kZ32);
    CSystemMemorySurface z32(64, 48, kZ32), z16(64, 48, kZ16);
    CSoftwarePanoramaRasterizer r;
    struct Case {
        std::uint32_t cls;
        const char* colour;
        const char* depth;
    };
    // The colour and depth routines do not follow the class in step: p5 has its own colour warp
    // but shares the portable depth warp, and k63D uses the pII pair.
    for (const Case& c : {Case{F::c, "warpC", "warpZC"}, Case{F::p5, "warpP5", "warpZC"},
                          Case{F::pmmx, "warpMMX", "warpZMMX"}, Case{F::pII, "warpPII", "warpZPII"},
                          Case{F::k63D, "warpPII", "warpZPII"}}) {
        r.ProcessorClass(c.cls);
        r.RenderBuffer(&screen);
        r.ZBuffer(nullptr);
        r.TextureBuffer(&face);
        r.TextureZBuffer(nullptr);
        r.RenderType(F::warp);
        EXPECT_STREQ(renderName, c.colour);
        EXPECT_NE(rasterizerComputeNgonsFunction, nullptr);
        // A z-buffer left set in the colour pass: nothing drawn.
        r.ZBuffer(&z32);
        r.RenderType(F::warp);
        // An unsuitable set of buffers is not reported: it leaves the function pointer null, so
        // code that calls through it must have bound the right buffers first. RenderType has to be
        // called again after each change for a new choice.
        EXPECT_EQ(rasterizerComputeNgonsFunction, nullptr);
        r.RenderBuffer(nullptr);
        r.TextureBuffer(nullptr);
        r.TextureZBuffer(&faceDepth);
        r.RenderType(F::warp);
        EXPECT_STREQ(renderName, c.depth);
        EXPECT_EQ(rasterizerFlag2, 0x16u);
    }
    // The depth writer follows the z-buffer's cells.
    r.ProcessorClass(F::pII);
    r.ZBuffer(&z16);
    r.RenderType(F::warp);
    // Which member of the edge function holds the routine depends on the class: processor for pII
    // here, portable for c below.
    EXPECT_EQ(rasterizerRenderEdgeFunction.processor, &WarpZNi16PitchAsmPII);
    r.ZBuffer(&z32);
    r.RenderType(F::warp);
    EXPECT_EQ(rasterizerRenderEdgeFunction.processor, &WarpZi32PitchAsmPII);
    r.ProcessorClass(F::c);
    r.ZBuffer(&z16);
    r.RenderType(F::warp);
    EXPECT_EQ(rasterizerRenderEdgeFunction.portable, &WarpZNi16PitchC);
}

// A face queued over the whole screen, one texel per pixel: every class
// shows texel (x, y) at pixel (x, y), reading nothing past the face.
TEST(PanoramaRasterizer, ColourPassShowsTheFace)
{
    constexpr int kSize = 64;
    CSystemMemorySurface screen(kSize, kSize, k565), face(kSize, kSize, k565);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            reinterpret_cast<std::uint16_t*>(face.Row(y))[x] = static_cast<std::uint16_t>(y << 8 | x);
    // The control register holds the rounding mode and exception masks. A routine may change it
    // while drawing, but has to put it back or later float code would round differently.
    const unsigned before = _mm_getcsr();
    for (std::uint32_t cls : {F::c, F::p5, F::pmmx, F::pII}) {
        std::memset(screen.Pointer(), 0xFF, kSize * kSize * 2);
        CSoftwarePanoramaRasterizer r;
        r.ProcessorClass(cls);
        r.RenderBuffer(&screen);
        r.ZBuffer(nullptr);
        r.Viewport(CViewport(0, 0, kSize - 1, kSize - 1));
        r.BeginScene(0);
        r.TextureBuffer(&face);
        r.TextureZBuffer(nullptr);
        r.RenderType(F::warp);
        // Queueing starts by moving the pointer back to the start of the array; each vertex
        // advances it, and the routine finds the end of the face there.
        rasterizerVerticesPointer = rasterizerVertices;
        // The far corners carry uv 1, which is texel 64, one past the last. Pixel 63 must
        // therefore read texel 63 and the edge itself must not be sampled.
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const auto& c : corners) {
            CRasterizerVertexV2& v = *rasterizerVerticesPointer++;
            v.v = CT3DVector<float>(c[0] * kSize, c[1] * kSize, 1.0f);
            v.uv = CT2DVector<float>(c[0], c[1]);
        }
        rasterizerComputeNgonsFunction();
        r.EndScene();
        int wrong = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (reinterpret_cast<const std::uint16_t*>(screen.Row(y))[x] != (y << 8 | x) && ++wrong < 4)
                    std::printf("%d,%d: %x\n", x, y, reinterpret_cast<const std::uint16_t*>(screen.Row(y))[x]);
        EXPECT_EQ(wrong, 0) << renderName;
        EXPECT_EQ(_mm_getcsr(), before) << renderName;
    }
}

// The depth pass writes the face's depth as the current camera's; the
// processor rows only inside the mask's marked units.
TEST(PanoramaRasterizer, DepthPassInsideTheMask)
{
    constexpr int kW = 128, kH = 64;
    CSystemMemorySurface zbuffer(kW, kH, kZ32), faceDepth(64, 64, kZ32);
    std::vector<std::uint32_t> texels(64 * 64, 0x40000000u);
    std::memcpy(faceDepth.Pointer(), texels.data(), texels.size() * 4);
    CPanoramaViewport mask(kW, kH);
    // The rectangle's borders fall on unit borders (16 / 2 = 8 and 32 / 2 = 16 across, 4 and 12
    // down), so exactly 16 x 16 pixels are marked. It is also its own bounding rectangle, which
    // lets the portable routine meet the same expectation as the masked ones.
    mask.DrawViewport(CViewport(16, 8, 31, 23));  // units of 2 pixels
    // Without slope terms and with a constant depth image, every written cell must equal the texel
    // 0x40000000, so the check can be exact.
    rasterizerZAdjustYX = {0.0f, 0.0f};
    rasterizerZAdjustConst = 1.0f / 65536.0f;  // depth factor 65536
    for (std::uint32_t cls : {F::c, F::pII, F::pmmx}) {
        std::memset(zbuffer.Pointer(), 0, kW * kH * 4);
        CSoftwarePanoramaRasterizer r;
        r.ProcessorClass(cls);
        r.Viewport(mask);
        r.RenderBuffer(nullptr);
        r.ZBuffer(&zbuffer);
        r.BeginScene(0);
        r.TextureBuffer(nullptr);
        r.TextureZBuffer(&faceDepth);
        r.RenderType(F::warp);
        rasterizerVerticesPointer = rasterizerVertices;
        const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const auto& c : corners) {
            CRasterizerVertexV2& v = *rasterizerVerticesPointer++;
            v.v = CT3DVector<float>(c[0] * kW, c[1] * kH, 1.0f);
            v.uv = CT2DVector<float>(c[0], c[1]);
        }
        rasterizerComputeNgonsFunction();
        int inside = 0, outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const std::uint32_t cell = reinterpret_cast<const std::uint32_t*>(zbuffer.Row(y))[x];
                const bool marked = x >= 16 && x <= 31 && y >= 8 && y <= 23;
                if (marked)
                    inside += cell == 0x40000000u;
                else
                    outside += cell != 0;
            }
        EXPECT_EQ(inside, 16 * 16) << renderName;
        // The portable depth warp has no masked walk: it fills the mask's
        // bounding rectangle.
        EXPECT_EQ(outside, 0) << renderName;
    }
}

// Queues the screen-filling face [0, size] x [0, size] with uv 0 to 1.
void QueueFace(float width, float height)
{
    // Starts from the beginning of the array, replacing whatever was queued before. Nothing is
    // drawn until the caller invokes the compute function.
    rasterizerVerticesPointer = rasterizerVertices;
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& c : corners) {
        CRasterizerVertexV2& v = *rasterizerVerticesPointer++;
        v.v = CT3DVector<float>(c[0] * width, c[1] * height, 1.0f);
        v.uv = CT2DVector<float>(c[0], c[1]);
    }
}

// A larger depth image bound after the colour face and let go again: the
// colour pass reads the colour face by its own size and scales, not by
// the last face bound (the address sanitizer watches the reads).
TEST(PanoramaRasterizer, EachPassReadsItsOwnFace)
{
    constexpr int kScreen = 64;
    // The two faces differ sixteenfold in size on purpose: coordinates scaled for 128 texels would
    // run far outside an 8 x 8 face.
    CSystemMemorySurface screen(kScreen, kScreen, k565), face(8, 8, k565), faceDepth(128, 128, kZ32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            reinterpret_cast<std::uint16_t*>(face.Row(y))[x] = static_cast<std::uint16_t>(0x100 + y * 8 + x);
    for (std::uint32_t cls : {F::c, F::p5, F::pmmx, F::pII}) {
        auto draw = [&](bool otherFace) {
            std::memset(screen.Pointer(), 0, kScreen * kScreen * 2);
            CSoftwarePanoramaRasterizer r;
            r.ProcessorClass(cls);
            r.RenderBuffer(&screen);
            r.ZBuffer(nullptr);
            r.Viewport(CViewport(0, 0, kScreen - 1, kScreen - 1));
            r.BeginScene(0);
            r.TextureBuffer(&face);
            if (otherFace) {
                r.TextureZBuffer(&faceDepth);
                // Letting go of the depth image does not undo what binding it published, so the
                // colour pass can only be right if it goes back to the colour face's own settings.
                r.TextureZBuffer(nullptr);
            }
            r.RenderType(F::warp);
            QueueFace(kScreen, kScreen);
            rasterizerComputeNgonsFunction();
            r.EndScene();
            const auto* p = static_cast<const std::uint16_t*>(screen.Pointer());
            return std::vector<std::uint16_t>(p, p + kScreen * kScreen);
        };
        // The picture drawn without the depth image is the reference. Comparing whole pictures
        // catches a wrong scale even when it still lands on valid texels.
        const auto alone = draw(false);
        EXPECT_EQ(draw(true), alone) << renderName;
        // Every pixel shows a texel of the face.
        EXPECT_EQ(std::count_if(alone.begin(), alone.end(), [](std::uint16_t p) { return p < 0x100 || p >= 0x140; }), 0)
            << renderName;
    }
}

// Faces are drawn between BeginScene and EndScene only.
TEST(PanoramaRasterizer, NothingIsDrawnAfterTheScene)
{
    CSystemMemorySurface screen(32, 32, k565), face(32, 32, k565);
    // Any pixel drawn would read 0x5A5A, clearly apart from the cleared screen.
    std::memset(face.Pointer(), 0x5A, 32 * 32 * 2);
    for (std::uint32_t cls : {F::c, F::pII}) {
        std::memset(screen.Pointer(), 0, 32 * 32 * 2);
        CSoftwarePanoramaRasterizer r;
        r.ProcessorClass(cls);
        r.RenderBuffer(&screen);
        r.ZBuffer(nullptr);
        r.Viewport(CViewport(0, 0, 31, 31));
        r.BeginScene(0);
        r.TextureBuffer(&face);
        r.TextureZBuffer(nullptr);
        r.RenderType(F::warp);
        r.EndScene();
        QueueFace(32, 32);
        // The routine is called through the pointer without a check, so after EndScene it must
        // still point at something callable that draws nothing.
        rasterizerComputeNgonsFunction();
        // One pixel is enough, because the queued face covers the whole screen.
        EXPECT_EQ(reinterpret_cast<const std::uint16_t*>(screen.Row(10))[10], 0) << renderName;
    }
}

} // namespace
