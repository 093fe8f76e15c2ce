#include <cmath>
#include <array>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "engine/raster/processor_loops.h"
#include "engine/raster/processor_polygon_loop.h"
#include "engine/raster/warp_loop.h"
#include "engine/raster/warp_spans.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;

struct MaskRun {
    int first, end;
    bool operator==(const MaskRun&) const = default;
};

std::vector<MaskRun> gRuns;

void RecordRun(std::int32_t xb, std::int32_t xe, CRenderEdgeV2*)
{
    EXPECT_EQ(dataRASTERIZER::rasterizerXb, xb);
    gRuns.push_back({xb, xe});
}

// Masks of 8-pixel units; units listed are marked.
std::uint64_t Units(std::initializer_list<int> units)
{
    std::uint64_t m = 0;
    for (int u : units)
        m |= 1ull << (63 - u);
    return m;
}

class MaskedWalk : public ::testing::Test {
protected:
    MaskedWalk()
    {
        rasterizerCvpUnitSizeEnBits = 3;
        rasterizerCvpUnitSizeMask = ~7u;
        rasterizerCvpHalfMaxXSize = 32 * 8;
        rasterizerRenderEdgeFunction = RecordRun;
    }
    std::vector<MaskRun> Spans(int xb, int xe, std::uint64_t mask)
    {
        gRuns.clear();
        Vezaziz::processor::MaskedSpans(xb, xe, nullptr, mask);
        EXPECT_EQ(dataRASTERIZER::savMaskWarpY[0], 0u);
        EXPECT_EQ(dataRASTERIZER::savMaskWarpY[1], 0u);
        return gRuns;
    }
};

TEST_F(MaskedWalk, RunsOfMarkedUnits)
{
    EXPECT_TRUE(Spans(20, 50, Units({0, 7, 40})).empty());
    EXPECT_EQ(Spans(20, 50, ~0ull), (std::vector<MaskRun>{{20, 50}}));
    EXPECT_EQ(Spans(20, 50, Units({2, 5})), (std::vector<MaskRun>{{20, 24}, {40, 48}}));
    // A run reaching past the span is cut at its end.
    EXPECT_EQ(Spans(20, 45, Units({5, 6, 7})), (std::vector<MaskRun>{{40, 45}}));
    // A span of 40 units marked only from its 33rd unit on.
    EXPECT_EQ(Spans(4, 324, Units({32, 33, 34})), (std::vector<MaskRun>{{256, 280}}));
    EXPECT_EQ(Spans(4, 324, Units({32, 33, 34, 35, 36, 37, 38, 39, 40})), (std::vector<MaskRun>{{256, 324}}));
    // 33 to 63 units, the last pixels in a marked unit: drawn up to xe.
    EXPECT_EQ(Spans(0, 300, Units({1, 37})), (std::vector<MaskRun>{{8, 16}, {296, 300}}));
    // Runs of both windows, left to right.
    EXPECT_EQ(Spans(3, 400, Units({0, 1, 2, 31, 32, 49})),
              (std::vector<MaskRun>{{3, 24}, {248, 256}, {256, 264}, {392, 400}}));
}

// ---- Warp loops ----

struct Recorded {
    int row, first, end;
    bool operator==(const Recorded&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Recorded& s)
{
    return o << "row " << s.row << " [" << s.first << ", " << s.end << ")";
}

// Span ends that differ, when rows agree and no end moves by more than
// one pixel; 1000 otherwise.
int EndDifferences(const std::vector<Recorded>& a, const std::vector<Recorded>& b)
{
    if (a.size() != b.size())
        return 1000;
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].row != b[i].row || std::abs(a[i].first - b[i].first) > 1 || std::abs(a[i].end - b[i].end) > 1)
            return 1000;
        n += (a[i].first != b[i].first) + (a[i].end != b[i].end);
    }
    return n;
}

std::vector<Recorded> gSpans;
std::uint8_t* gOrigin;
std::int32_t gPitch;

void RecordPortable()
{
    gSpans.push_back({static_cast<int>((rasterizerRenderPointer - gOrigin) / gPitch), rasterizerXb, rasterizerXe});
}

void RecordProcessor(std::int32_t xb, std::int32_t xe, CRenderEdgeV2*)
{
    gSpans.push_back(
        {static_cast<int>((dataRASTERIZER::rasterizerRenderPointer - gOrigin) / gPitch), xb, xe});
}

using Face = std::vector<std::array<float, 5>>;

class WarpLoops : public ::testing::Test {
protected:
    WarpLoops() : iTarget(320, 240, kGuard16)
    {
        SetViewport(0, 0, 319, 239);
        gOrigin = rasterizerRenderPointerOrig = rasterizerZBufferPointerOrig = iTarget.Origin();
        gPitch = rasterizerRenderBufferPitch = rasterizerZBufferPitch = iTarget.PitchBytes();
        rasterizerText_Decal[0] = rasterizerText_Decal[1] = 65536.0f;
        rasterizerFlag2 = 0x28;
    }
    void QueueFace(const Face& points)
    {
        ResetQueue();
        for (auto [x, y, z, u, v] : points)
            Queue(x, y, z, u, v);
    }
    std::vector<Recorded> Portable(const Face& points)
    {
        gSpans.clear();
        QueueFace(points);
        rasterizerRenderTriangleFunction = BclY_WarpC;
        rasterizerRenderEdgeFunction = RecordPortable;
        BclNGons_WarpC();
        return gSpans;
    }
    std::vector<Recorded> Processor(void (*polygon)(), void (*walker)(CRenderEdgeV2*, CRenderEdgeV2*, std::int32_t),
                                    const Face& points)
    {
        gSpans.clear();
        QueueFace(points);
        rasterizerRenderTriangleFunction = walker;
        rasterizerRenderEdgeFunction = RecordProcessor;
        polygon();
        return gSpans;
    }
    GuardedBuffer<std::uint16_t> iTarget;
};

TEST_F(WarpLoops, PreparesVerticesAndFansFromTheFirst)
{
    const Face face = {{10.3f, 10.2f, 0.5f, 0, 0}, {200.7f, 12.1f, 0.25f, 1, 0}, {190.2f, 150.6f, 0.25f, 1, 1},
                       {20.1f, 140.3f, 0.5f, 0, 1}};
    const auto spans = Portable(face);
    EXPECT_FLOAT_EQ(rasterizerVertices[1].v.iC[0], 201.2f);
    EXPECT_FLOAT_EQ(rasterizerVertices[1].v.iC[1], 12.6f);
    EXPECT_FLOAT_EQ(rasterizerVertices[1].v.iC[2], 0.25f);
    EXPECT_FLOAT_EQ(rasterizerVertices[2].uv.iC[0], 16384.0f);
    EXPECT_FLOAT_EQ(rasterizerVertices[2].uv.iC[1], 16384.0f);
    // Each pixel of the face once: the diagonal belongs to one triangle.
    std::vector<int> cover(320 * 240, 0);
    for (const Recorded& s : spans)
        for (int x = s.first; x < s.end; ++x)
            ++cover[s.row * 320 + x];
    for (int c : cover)
        EXPECT_LE(c, 1);
    EXPECT_GT(spans.size(), 130u);
    // The processor loops draw the same spans but for an end or two that
    // their steps, rounded toward zero, move across a pixel centre.
    EXPECT_LE(EndDifferences(Processor(BclNGons_WarpAsmP5, BclY_WarpAsmP5, face), spans), 2);
    EXPECT_LE(EndDifferences(Processor(BclNGons_WarpAsmPII, BclY_WarpAsmPII, face), spans), 2);

}

TEST_F(WarpLoops, RowsOutsideTheClipAreNotWalked)
{
    SetViewport(0, 50, 319, 99);
    EXPECT_TRUE(Portable(Face{{0, 0, 1, 0, 0}, {100, 10, 1, 0, 0}, {50, 49.4f, 1, 0, 0}}).empty());
    EXPECT_TRUE(Portable(Face{{0, 99.6f, 1, 0, 0}, {100, 120, 1, 0, 0}, {50, 140, 1, 0, 0}}).empty());
    const auto spans = Portable(Face{{0, 20, 1, 0, 0}, {300, 30, 1, 0, 0}, {50, 200, 1, 0, 0}});
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().row, 50);
    EXPECT_EQ(spans.back().row, 99);
    // The masked walker visits only the runs of its row's mask.
    std::vector<std::uint64_t> masks(240, 0);
    masks[60] = Units({2, 5});
    rasterizerViewportComplex = masks.data();
    rasterizerCvpUnitSizeEnBits = 3;
    rasterizerCvpUnitSizeMask = ~7u;
    rasterizerCvpHalfMaxXSize = 256;
    const auto masked = Processor(BclNGons_WarpAsmPII, BclY_WarpZAsmPII, Face{{0, 20, 1, 0, 0}, {300, 30, 1, 0, 0}, {50, 200, 1, 0, 0}});
    EXPECT_EQ(masked, (std::vector<Recorded>{{60, 16, 24}, {60, 40, 48}}));
}

// ---- Warp writers ----

// A 256 x 256 face whose colour texel is row << 8 | column, and a depth
// face of the same size.
class WarpWriters : public ::testing::Test {
public:
    // A span from xb with texel coordinates (u(c), v(c)) = (uoz, voz) / ooz,
    // all linear in c, in units of 2^bits per texel.
    struct Perspective {
        double u0, du, v0, dv, z0, dz;
        double U(int c) const { return (u0 + c * du) / (z0 + c * dz); }
        double V(int c) const { return (v0 + c * dv) / (z0 + c * dz); }
    };

protected:
    static constexpr int kSize = 256;
    WarpWriters() : iFace(kSize * kSize), iDepthFace(kSize * kSize, 0x40000000u), iRow(kGuard + 128 + kGuard, kGuard16)
    {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                iFace[y * kSize + x] = static_cast<std::uint16_t>(y << 8 | x);
        rasterizerTexturePointerOrig = reinterpret_cast<const std::uint8_t*>(iFace.data());
        rasterizerTextureZPointerOrig = reinterpret_cast<const std::uint8_t*>(iDepthFace.data());
        rasterizerTextureWidth = rasterizerTextureHeight = kSize;
        rasterizerWarpPmad_uv[0] = rasterizerWarpPmad_uv[1] = kSize << 16 | 1;
        rasterizerWarpPsrdw_uv[0] = 16 - 8;
        rasterizerWarpPsrdw_uv[1] = 0;
    }

    void SetSpan(const Perspective& p, int bits)
    {
        const double scale = std::ldexp(1.0, bits);
        iEdge = {};
        iEdge.x = 1.0f;  // pixel 0's centre lies on the edge
        iEdge.z = static_cast<float>(p.z0);
        iEdge.u = static_cast<float>(p.u0 * scale);
        iEdge.v = static_cast<float>(p.v0 * scale);
        rasterizerDOneOverZOverdX = static_cast<float>(p.dz);
        rasterizerDVUOverZOverdX[0] = static_cast<float>(p.du * scale);
        rasterizerDVUOverZOverdX[1] = static_cast<float>(p.dv * scale);
        rasterizerWOozInterpolStep = 32.0f * rasterizerDOneOverZOverdX;
        rasterizerVUozInterpolStep[0] = 32.0f * rasterizerDVUOverZOverdX[0];
        rasterizerVUozInterpolStep[1] = 32.0f * rasterizerDVUOverZOverdX[1];
    }

    std::uint16_t* Dest() { return iRow.data() + kGuard; }

    void Portable(void (*writer)(), int n)
    {
        leftEdge = &iEdge;
        rasterizerXb = 0;
        rasterizerXe = n;
        rasterizerRenderPointer = rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(Dest());
        writer();
    }

    void Processor(void (*writer)(std::int32_t, std::int32_t, CRenderEdgeV2*), int n, std::uint8_t* row = nullptr)
    {
        dataRASTERIZER::rasterizerXb = 0;
        dataRASTERIZER::rasterizerRenderPointer = dataRASTERIZER::rasterizerZBufferPointer =
            row ? row : reinterpret_cast<std::uint8_t*>(Dest());
        const CTruncatingRounding rounding;
        writer(0, n, &iEdge);
    }

    bool RowGuardsIntact(int n) const
    {
        for (int i = 0; i < kGuard; ++i)
            if (iRow[i] != kGuard16)
                return false;
        for (std::size_t i = kGuard + n; i < iRow.size(); ++i)
            if (iRow[i] != kGuard16)
                return false;
        return true;
    }

    std::vector<std::uint16_t> iFace;
    std::vector<std::uint32_t> iDepthFace;
    std::vector<std::uint16_t> iRow;
    CRenderEdgeV2 iEdge{};
};

const WarpWriters::Perspective kSteep{10.3, 4.1, 20.6, 1.9, 1.0, 0.02};

TEST_F(WarpWriters, ExactAtEveryThirtySecondPixel)
{
    auto check = [&](const char* name, auto draw, int bits) {
        SetSpan(kSteep, bits);
        std::fill(iRow.begin(), iRow.end(), kGuard16);
        draw(100);
        for (int c : {0, 32, 64, 96}) {
            const std::uint16_t t = Dest()[c];
            EXPECT_EQ(t & 0xFF, static_cast<int>(kSteep.U(c))) << name << " pixel " << c;
            EXPECT_EQ(t >> 8, static_cast<int>(kSteep.V(c))) << name << " pixel " << c;
        }
        // In between the texels are stepped linearly from one exact sample
        // to the next.
        for (int c = 0; c < 96; ++c) {
            const int column = Dest()[c] & 0xFF;
            EXPECT_GE(column, static_cast<int>(kSteep.U(c & ~31)) - 1) << name << " pixel " << c;
            EXPECT_LE(column, static_cast<int>(kSteep.U((c & ~31) + 32)) + 1) << name << " pixel " << c;
        }
        EXPECT_TRUE(RowGuardsIntact(100)) << name;
    };
    check("Warp16PitchC", [&](int n) { Portable(Warp16PitchC, n); }, 8);
    check("Warp16PitchAsmP5", [&](int n) { Processor(Warp16PitchAsmP5, n); }, 8);
    check("Warp16PitchAsmPII", [&](int n) { Processor(Warp16PitchAsmPII, n); }, 23);
}

TEST_F(WarpWriters, BlockAndRestSplit)
{
    // 32 pixels: the portable writer interpolates towards the exact value
    // one pixel past the span; the processor writers end on the span's
    // last pixel.
    SetSpan(kSteep, 8);
    Portable(Warp16PitchC, 32);
    const double u0 = std::trunc(kSteep.U(0) * 256), u32 = std::trunc(kSteep.U(32) * 256);
    const double stepped = u0 + 31 * std::floor((u32 - u0) / 32);
    EXPECT_EQ(Dest()[31] & 0xFF, static_cast<int>(stepped / 256));
    EXPECT_NE(Dest()[31] & 0xFF, static_cast<int>(kSteep.U(31)));
    Processor(Warp16PitchAsmP5, 32);
    EXPECT_EQ(Dest()[31] & 0xFF, static_cast<int>(kSteep.U(31)));
    SetSpan(kSteep, 23);
    Processor(Warp16PitchAsmPII, 32);
    EXPECT_EQ(Dest()[31] & 0xFF, static_cast<int>(kSteep.U(31)));
    // 64 pixels on the Pentium II: one block, then a rest of 32 ending on
    // pixel 63.
    Processor(Warp16PitchAsmPII, 64);
    EXPECT_EQ(Dest()[63] & 0xFF, static_cast<int>(kSteep.U(63)));
    // 33 pixels: one block and a one-pixel rest at the exact block end.
    for (int bits : {8, 23}) {
        SetSpan(kSteep, bits);
        if (bits == 8)
            Portable(Warp16PitchC, 33);
        else
            Processor(Warp16PitchAsmPII, 33);
        EXPECT_EQ(Dest()[32] & 0xFF, static_cast<int>(kSteep.U(32)));
        EXPECT_TRUE(RowGuardsIntact(64));
    }
}

TEST_F(WarpWriters, DepthCells)
{
    // K = 1 / (1 / 65536) = 65536: the depth texel's upper half times 65536.
    rasterizerZAdjustYX = {0.0f, 0.0f};
    rasterizerZAdjustConst = 1.0f / 65536.0f;
    rasterizerZNAdjustYX = {0.0f, 0.0f};
    rasterizerZNAdjustConst = 1.0f / 65536.0f;
    rasterizerZNAdjustZ = 0x12345;
    std::vector<std::uint32_t> cells32(40);
    std::vector<std::uint16_t> cells16(40);
    SetSpan(kSteep, 8);
    for (auto face : {0x40000000u, 0u}) {
        std::fill(iDepthFace.begin(), iDepthFace.end(), face);
        leftEdge = &iEdge;
        rasterizerXb = 0;
        rasterizerXe = 40;
        rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(cells32.data());
        WarpZi32PitchC();
        rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(cells16.data());
        WarpZNi16PitchC();
        for (int c = 0; c < 40; ++c) {
            EXPECT_EQ(cells32[c], face) << c;  // 16384 x 65536 = 2^30, or 0
            EXPECT_EQ(cells16[c], static_cast<std::uint16_t>((face >> 16) + 0x2345)) << c;
        }
    }
    // The processor writers read the upper half unsigned; the portable
    // 32-bit writer reads it signed.
    std::fill(iDepthFace.begin(), iDepthFace.end(), 0x80000000u);
    rasterizerZAdjustConst = 0.5f;  // K = 2
    rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(cells32.data());
    WarpZi32PitchC();
    EXPECT_EQ(cells32[5], 0xFFFF0000u);
    SetSpan(kSteep, 23);
    Processor(WarpZi32PitchAsmPII, 40, reinterpret_cast<std::uint8_t*>(cells32.data()));
    EXPECT_EQ(cells32[5], 0x00010000u);
    rasterizerZNAdjustConst = 0.5f;
    Processor(WarpZNi16PitchAsmPII, 40, reinterpret_cast<std::uint8_t*>(cells16.data()));
    EXPECT_EQ(cells16[5], static_cast<std::uint16_t>(1 + 0x2345));
}

// A position on the face's far border (u = 1 at a pixel centre) addresses
// one past the last column; no writer reads outside the face.
TEST_F(WarpWriters, ReadsStayInsideTheFace)
{
    // A face exactly as large as its texels: any read past it is caught by
    // the address sanitizer.
    std::vector<std::uint16_t> tight(iFace);
    rasterizerTexturePointerOrig = reinterpret_cast<const std::uint8_t*>(tight.data());
    const Perspective border{256.0, 0.5, 256.0, 0.25, 1.0, 0.0};
    SetSpan(border, 8);
    Portable(Warp16PitchC, 40);
    EXPECT_EQ(Dest()[0], 0xFFFF);  // last row, last column
    Processor(Warp16PitchAsmP5, 40);
    EXPECT_EQ(Dest()[0], 0xFFFF);
    SetSpan(border, 23);
    Processor(Warp16PitchAsmPII, 40);
    EXPECT_EQ(Dest()[0], 0x0000);  // wrapped to the first row and column
    // A face whose height needs fewer bits than its width: rows stay inside.
    rasterizerTextureHeight = 16;
    const Perspective low{10.0, 1.0, 200.0, 0.0, 1.0, 0.0};
    SetSpan(low, 23);
    Processor(Warp16PitchAsmPII, 40);
    for (int c = 0; c < 40; ++c)
        EXPECT_LE(Dest()[c] >> 8, 15);
}

TEST_F(WarpWriters, RoundingModeIsPutBack)
{
    const unsigned before = _mm_getcsr();
    SetSpan(kSteep, 23);
    Processor(Warp16PitchAsmPII, 100);
    Processor(WarpZi32PitchAsmPII, 30, reinterpret_cast<std::uint8_t*>(std::vector<std::uint32_t>(30).data()));
    EXPECT_EQ(_mm_getcsr(), before);
}

} // namespace
