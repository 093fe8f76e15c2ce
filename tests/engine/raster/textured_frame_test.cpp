// The textured span frame: texel addresses, perspective runs and the depth
// test, in the portable and the Pentium II forms.
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/float_to_int.h"
#include "engine/raster/pii_spans.h"
#include "engine/raster/portable_spans.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;

// A 16 x 16 texture whose texel is row << 8 | column, 5-6-5 target.
class Frame : public ::testing::Test {
protected:
    Frame() : iTexels(16 * 16), iDest(64, 0xFFFF), iDepth(64, 0)
    {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                iTexels[y * 16 + x] = static_cast<std::uint16_t>(y << 8 | x);
        SetTargetFormat(true);
        SetTexture(iTexels.data(), 16, 16);
        iEdge = {};
        iEdge.x = 1.0f;  // pixel 0's centre on the edge
        iEdge.z = 1.0f;
    }

    // Edge values in texels, linear rows.
    void Linear(float u, float v, float du, float dv)
    {
        const float su = rasterizerText_Decal[0] / 16, sv = rasterizerText_Decal[1] / 16;
        iEdge.u = u * su;
        iEdge.v = v * sv;
        rasterizerDVUOverZOverdX[0] = du * su;
        rasterizerDVUOverZOverdX[1] = dv * sv;
        rasterizerDVUOverZOverdXInt32[0] = dataRASTERIZER::rasterizerSimple_deltaVU[0] =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncateToInt32(du * su)) << 6);
        rasterizerDVUOverZOverdXInt32[1] = dataRASTERIZER::rasterizerSimple_deltaVU[1] =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(TruncateToInt32(dv * sv)) << 6);
    }

    // Perspective rows: u/z, v/z and 1/z linear along x.
    void Perspective(float uoz, float voz, float ooz, float duoz, float dvoz, float dooz)
    {
        const float su = rasterizerText_Decal[0] / 16, sv = rasterizerText_Decal[1] / 16;
        iEdge.u = uoz * su;
        iEdge.v = voz * sv;
        iEdge.z = ooz;
        rasterizerDVUOverZOverdX[0] = duoz * su;
        rasterizerDVUOverZOverdX[1] = dvoz * sv;
        rasterizerDOneOverZOverdX = dooz;
        rasterizerVUozInterpolStep[0] = 32 * rasterizerDVUOverZOverdX[0];
        rasterizerVUozInterpolStep[1] = 32 * rasterizerDVUOverZOverdX[1];
        rasterizerWOozInterpolStep = 32 * dooz;
    }

    std::vector<std::uint16_t> Portable(void (*filler)(), int n)
    {
        std::vector<std::uint16_t> out(iDest.begin(), iDest.begin() + n);
        leftEdge = &iEdge;
        rasterizerXb = 0;
        rasterizerXe = n;
        rasterizerRenderPointer = reinterpret_cast<std::uint8_t*>(out.data());
        rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(iDepth.data());
        filler();
        return out;
    }

    std::vector<std::uint16_t> Processor(void (*filler)(std::int32_t, std::int32_t, CRenderEdgeV2*), int n)
    {
        std::vector<std::uint16_t> out(iDest.begin(), iDest.begin() + n);
        CRenderEdgeV2 edge = iEdge;
        dataRASTERIZER::rasterizerXb = 0;
        dataRASTERIZER::rasterizerRenderPointer = reinterpret_cast<std::uint8_t*>(out.data());
        dataRASTERIZER::rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(iDepth.data());
        const CTruncatingRounding rounding;
        filler(0, n, &edge);
        EXPECT_EQ(dataRASTERIZER::rasterizerXb, 1);  // left one higher
        return out;
    }

    std::vector<std::uint16_t> iTexels;
    std::vector<std::uint16_t> iDest;
    std::vector<std::uint32_t> iDepth;
    CRenderEdgeV2 iEdge;
};

TEST(FrameTables, ReciprocalsInSinglePrecision)
{
    EXPECT_EQ(std::bit_cast<std::uint32_t>(dataRASTERIZER::tab_ooReste[3][0]), 0x3EAAAAABu);
    EXPECT_EQ(dataRASTERIZER::tab_ooReste[0][1], 0.0f);
    EXPECT_EQ(dataRASTERIZER::tab_Reste[63][0], 63.0f);
    EXPECT_EQ(dataRASTERIZER::tab_32moinsX[0], 32);
    EXPECT_EQ(dataRASTERIZER::tab_32moinsX[32], 0);
    EXPECT_EQ(dataRASTERIZER::tab_32moinsX[39], 0);
}

TEST_F(Frame, TexturesRepeatBothWays)
{
    // 1.25 and 0.25 of the texture, and -0.75, address the same column.
    for (float u : {4.5f, 20.5f, -11.5f}) {
        Linear(u, 3.5f, 1.0f, 0.0f);
        EXPECT_EQ(Portable(Texture1516Linear1516C, 1)[0], 0x0304) << u;
        EXPECT_EQ(Processor(Texture16Linear1516AsmPII, 1)[0], 0x0304) << u;
    }
    // A span walks off the texture's right side into its left.
    Linear(14.5f, 0.5f, 1.0f, 0.0f);
    const std::vector<std::uint16_t> expected = {14, 15, 0, 1, 2};
    EXPECT_EQ(Portable(Texture1516Linear1516C, 5), expected);
    EXPECT_EQ(Processor(Texture16Linear1516AsmPII, 5), expected);
}

TEST_F(Frame, NegativeValuesTruncateTowardZero)
{
    // Scaled values -0.5 and -1.5: accumulators 0 and -64, the column of
    // the latter the last one (the fraction wraps).
    iEdge.u = -0.5f;
    iEdge.v = 0.0f;
    rasterizerDVUOverZOverdX[0] = rasterizerDVUOverZOverdX[1] = 0.0f;
    rasterizerDVUOverZOverdXInt32[0] = rasterizerDVUOverZOverdXInt32[1] = 0;
    EXPECT_EQ(Portable(Texture1516Linear1516C, 1)[0], 0x0000);
    iEdge.u = -1.5f;
    EXPECT_EQ(Portable(Texture1516Linear1516C, 1)[0], 0x000F);
}

TEST_F(Frame, PerspectiveRuns)
{
    // A steep perspective: the portable form interpolates each run towards
    // the exact value one pixel past it, the Pentium II form ends its last
    // run on the span's last pixel.
    Perspective(0.5f, 0.5f, 1.0f, 0.9f, 0.0f, 0.05f);
    auto exact = [](int k) { return static_cast<int>((0.5f + 0.9f * k) / (1.0f + 0.05f * k)) & 15; };
    const auto portable32 = Portable(Texture1516FastPerspective1516C, 32);
    const auto processor32 = Processor(Texture16FastPerspective1516AsmPII, 32);
    EXPECT_EQ(portable32[0], exact(0));
    EXPECT_EQ(processor32[0], exact(0));
    EXPECT_EQ(processor32[31], exact(31));
    EXPECT_NE(portable32[31], exact(31));
    // 33 pixels: one run, then a one-pixel rest at the exact run end.
    EXPECT_EQ(Portable(Texture1516FastPerspective1516C, 33)[32], exact(32));
    EXPECT_EQ(Processor(Texture16FastPerspective1516AsmPII, 33)[32], exact(32));
    // A one-pixel span shows its own texel.
    EXPECT_EQ(Portable(Texture1516FastPerspective1516C, 1)[0], exact(0));
    EXPECT_EQ(Processor(Texture16FastPerspective1516AsmPII, 1)[0], exact(0));
}

TEST_F(Frame, DepthTestPassesOnEqual)
{
    Linear(0.5f, 0.5f, 1.0f, 0.0f);
    iEdge.z = 1000.0f;  // linear rows carry depth in the 2^31 scale
    rasterizerDOneOverZOverdX = 100.0f;
    rasterizerDOneOverZOverdXInt32 = dataRASTERIZER::rasterizerDOneOverZOverdXInt32 = 100;
    for (auto filler : {0, 1}) {
        iDepth.assign(64, 0);
        iDepth[0] = 1000;  // equal: drawn, rewritten
        iDepth[1] = 1101;  // nearer: left alone, the steps go on
        iDepth[2] = 1199;
        const auto out = filler == 0 ? Portable(Zi32Texture1516Linear1516C, 3) : Processor(Zi32Texture16Linear1516AsmPII, 3);
        EXPECT_EQ(out, (std::vector<std::uint16_t>{0x0000, 0xFFFF, 0x0002})) << filler;
        EXPECT_EQ(iDepth[0], 1000u);
        EXPECT_EQ(iDepth[1], 1101u);
        EXPECT_EQ(iDepth[2], 1200u);
    }
    // The perspective processor rows start from ooz in single precision with
    // 31 added to its exponent.
    Perspective(0.5f, 0.5f, 0.375f, 0.0f, 0.0f, 0.0f);
    rasterizerDOneOverZOverdXInt32 = dataRASTERIZER::rasterizerDOneOverZOverdXInt32 = 0;
    iDepth.assign(64, 0);
    Processor(Zi32Texture16FastPerspective1516AsmPII, 2);
    EXPECT_EQ(iDepth[0], 0x30000000u);
    EXPECT_EQ(iDepth[1], 0x30000000u);
}

} // namespace
