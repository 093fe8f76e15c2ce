#include <cmath>
#include <array>
#include <cstring>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "engine/raster/generic_polygon_loop.h"
#include "engine/raster/pii_spans.h"
#include "engine/raster/processor_loops.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;

struct Span {
    int row, first, end;
    float z;
    bool operator==(const Span& o) const { return row == o.row && first == o.first && end == o.end; }
};

std::ostream& operator<<(std::ostream& o, const Span& s)
{
    return o << "row " << s.row << " [" << s.first << ", " << s.end << ")";
}

// Where two span lists part, for the failure message.
std::string Difference(const std::vector<Span>& a, const std::vector<Span>& b)
{
    std::ostringstream o;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || !(a[i] == b[i])) {
            o << "span " << i << ": ";
            if (i < a.size())
                o << a[i];
            o << " vs ";
            if (i < b.size())
                o << b[i];
            o << "; ";
        }
    }
    return o.str();
}

std::vector<Span> gSpans;
std::uint8_t* gOrigin;
std::int32_t gPitch;
bool gDepthRows;

void RecordPortable()
{
    const auto row = static_cast<int>((rasterizerRenderPointer - gOrigin) / gPitch);
    gSpans.push_back({row, rasterizerXb, rasterizerXe, leftEdge->z});
}

void RecordProcessor(std::int32_t xb, std::int32_t xe, CRenderEdgeV2* left)
{
    EXPECT_EQ(dataRASTERIZER::rasterizerXb, xb);
    const std::uint8_t* p = gDepthRows ? dataRASTERIZER::rasterizerZBufferPointer : dataRASTERIZER::rasterizerRenderPointer;
    gSpans.push_back({static_cast<int>((p - gOrigin) / gPitch), xb, xe, left->z});
}

struct Loop {
    const char* name;
    void (*polygon)();
    void (*triangle)(CRenderEdgeV2*, CRenderEdgeV2*, std::int32_t);
};

class ProcessorLoops : public ::testing::Test {
protected:
    ProcessorLoops() : iTarget(640, 480, kGuard16)
    {
        SetViewport(0, 0, 639, 479);
        gOrigin = rasterizerRenderPointerOrig = rasterizerZBufferPointerOrig = iTarget.Origin();
        gPitch = rasterizerRenderBufferPitch = rasterizerZBufferPitch = iTarget.PitchBytes();
        rasterizerText_Decal[0] = rasterizerText_Decal[1] = 1.0f;
        gDepthRows = false;
    }

    using Points = std::vector<std::array<float, 3>>;

    std::vector<Span> Portable(const Points& points, std::uint32_t flags = 8)
    {
        rasterizerFlag2 = flags;
        rasterizerRenderTriangleFunction = BclY_GenC;
        rasterizerRenderEdgeFunction = RecordPortable;
        return Run(points, BclNGons_GenC);
    }

    std::vector<Span> Processor(const Loop& loop, const Points& points)
    {
        rasterizerRenderTriangleFunction = loop.triangle;
        rasterizerRenderEdgeFunction = RecordProcessor;
        return Run(points, loop.polygon);
    }

    std::vector<Span> Run(const Points& points, void (*polygon)())
    {
        gSpans.clear();
        ResetQueue();
        for (auto [x, y, z] : points)
            Queue(x, y, z, 0.25f, 0.5f, 0.5f);
        polygon();
        return gSpans;
    }

    GuardedBuffer<std::uint16_t> iTarget;
};

const Loop kUV[] = {{"UV P5", BclNGons_UVasmP5, BclY_UVasmP5}, {"UV PII", BclNGons_UVasmPII, BclY_UVasmPII}};
const Loop kAllModes[] = {
    {"UV P5", BclNGons_UVasmP5, BclY_UVasmP5},          {"UV PII", BclNGons_UVasmPII, BclY_UVasmPII},
    {"PUV P5", BclNGons_PUVasmP5, BclY_PUVasmP5},       {"PUV PII", BclNGons_PUVasmPII, BclY_PUVasmPII},
    {"UVGm P5", BclNGons_UVGmasmP5, BclY_UVGmasmP5},    {"UVGm PII", BclNGons_UVGmasmPII, BclY_UVGmasmPII},
    {"PUVGm P5", BclNGons_PUVGmasmP5, BclY_PUVGmasmP5}, {"PUVGm PII", BclNGons_PUVGmasmPII, BclY_PUVGmasmPII},
    {"UVZ P5", BclNGons_UVZasmP5, BclY_UVZasmP5},       {"UVZ PII", BclNGons_UVZasmPII, BclY_UVZasmPII},
    {"PUVZ P5", BclNGons_PUVZasmP5, BclY_PUVZasmP5},    {"PUVZ PII", BclNGons_PUVZasmPII, BclY_PUVZasmPII},
    {"UVZGm P5", BclNGons_UVZGmasmP5, BclY_UVZGmasmP5}, {"UVZGm PII", BclNGons_UVZGmasmPII, BclY_UVZGmasmPII},
    {"PUVZGm P5", BclNGons_PUVZGmasmP5, BclY_PUVZGmasmP5}, {"PUVZGm PII", BclNGons_PUVZGmasmPII, BclY_PUVZGmasmPII},
};

// Span ends that differ between two span lists of the same rows; any
// other difference (rows, or an end more than one pixel away) counts 1000.
int SpanEndDifferences(const std::vector<Span>& a, const std::vector<Span>& b)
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

TEST_F(ProcessorLoops, SameSpansAsThePortableLoop)
{
    // Vertices off the pixel grid, so that no edge passes exactly through a
    // pixel centre. Short edges give the same spans; along an edge of many
    // rows the steps, rounded toward zero in the processor rows, drift by a
    // few units in the last place and may move a span end that lies that
    // close to a pixel centre.
    struct Shape {
        Points points;
        int allowed;
    };
    const Shape shapes[] = {
        {{{10.2f, 5.3f, 1}, {20.7f, 12.1f, 1}, {4.4f, 15.8f, 1}}, 0},
        {{{33.13f, 17.91f, 1}, {140.67f, 60.23f, 1}, {90.31f, 61.77f, 1}, {20.29f, 62.93f, 1}, {10.83f, 30.17f, 1}}, 0},
        {{{2.1f, 3.2f, 1}, {9.3f, 3.2f, 1}, {5.2f, 8.1f, 1}}, 0},
        {{{300.3f, -40.1f, 1}, {700.2f, 230.7f, 1}, {120.9f, 530.2f, 1}, {-60.5f, 200.4f, 1}}, 3},
    };
    for (const Shape& shape : shapes) {
        const auto expected = Portable(shape.points);
        for (const Loop& loop : kAllModes) {
            const auto spans = Processor(loop, shape.points);
            EXPECT_LE(SpanEndDifferences(spans, expected), shape.allowed) << loop.name << ": " << Difference(spans, expected);
        }
    }
}

// The processor rows compute in double precision rounded toward zero. An
// edge through a pixel centre whose slope is no binary fraction (3/5 here)
// then lands just left of the centre: the processor rows draw the pixel on
// the left edge (row 5, pixel 3) that the portable row leaves out. The
// right edge of the neighbouring triangle rounds the same way, so shared
// edges still cover each pixel once.
TEST_F(ProcessorLoops, EdgesThroughPixelCentresRoundTowardZero)
{
    const Points flatTop = {{2, 3, 1}, {9, 3, 1}, {5, 8, 1}};
    const auto portable = Portable(flatTop);
    ASSERT_EQ(portable.size(), 4u);
    EXPECT_EQ(portable[2], (Span{5, 4, 7, 0}));
    for (const Loop& loop : kUV) {
        const auto spans = Processor(loop, flatTop);
        ASSERT_EQ(spans.size(), 4u) << loop.name;
        EXPECT_EQ(spans[2], (Span{5, 3, 7, 0})) << loop.name;
        for (int i : {0, 1, 3})
            EXPECT_EQ(spans[i], portable[i]) << loop.name;
        // A fan with shared edges through pixel centres covers every pixel once.
        std::vector<int> cover(64 * 64, 0);
        for (const Span& s : Processor(loop, {{0, 0, 1}, {40, 0, 1}, {45, 30, 1}, {5, 50, 1}, {-3, 20, 1}}))
            for (int x = s.first; x < s.end; ++x)
                ++cover[s.row * 64 + x];
        for (int c : cover)
            EXPECT_LE(c, 1);
    }
}

TEST_F(ProcessorLoops, RowDecidedTriangles)
{
    for (const Loop& loop : kUV) {
        // Three vertices in one row: nothing, however wide.
        EXPECT_TRUE(Processor(loop, {{0, 5.0f, 1}, {600, 5.3f, 1}, {300, 5.4f, 1}}).empty()) << loop.name;
        // A flat top whose shared-row vertices differ in y: the edge from
        // the smaller x' is taken as left, so the row is reversed and empty;
        // the portable loop draws it.
        const Points sliver = {{-0.5f, 4.5f, 1}, {0.5f, 5.4f, 1}, {99.5f, 6.0f, 1}};
        EXPECT_TRUE(Processor(loop, sliver).empty()) << loop.name;
        EXPECT_EQ(Portable(sliver).size(), 1u);
        // Rejected before any edge: wholly above or below the clip.
        SetViewport(0, 10, 639, 19);
        EXPECT_TRUE(Processor(loop, {{0, 0, 1}, {50, 2, 1}, {20, 9.4f, 1}}).empty());
        EXPECT_TRUE(Processor(loop, {{0, 19.6f, 1}, {50, 25, 1}, {20, 30, 1}}).empty());
        const auto last = Processor(loop, {{0, 19.4f, 1}, {50, 19.4f, 1}, {20, 30, 1}});
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(last[0].row, 19);
        SetViewport(0, 0, 639, 479);
    }
}

// x beyond the 32-bit range converts to 0x80000000: a left edge out there
// on the right must not start a span left of the clip.
TEST_F(ProcessorLoops, CoordinatesBeyondTheIntegerRange)
{
    const Points far = {{3.0e9f, 10, 1}, {3.5e9f, 10, 1}, {3.2e9f, 40, 1}};
    EXPECT_TRUE(Portable(far).empty());
    for (const Loop& loop : kAllModes)
        EXPECT_TRUE(Processor(loop, far).empty()) << loop.name;
    const Points wide = {{-3.0e9f, 10, 1}, {3.0e9f, 10, 1}, {20, 40, 1}};
    for (const Loop& loop : kAllModes)
        for (const Span& s : Processor(loop, wide)) {
            EXPECT_GE(s.first, 0) << loop.name;
            EXPECT_LE(s.end, 640) << loop.name;
        }
}

TEST_F(ProcessorLoops, DepthUnitsAndReciprocalUnits)
{
    GuardedBuffer<std::uint32_t> depth(64, 32, kGuard32);
    GuardedBuffer<std::uint16_t> colour(64, 32, kGuard16);
    GuardedBuffer<std::uint16_t> depth16(64, 32, kGuard16);
    SetViewport(0, 0, 63, 31);
    SetTargetFormat(true);
    const std::uint16_t texels[4] = {0x1111, 0x2222, 0x3333, 0x4444};
    SetTexture(texels, 2, 2);
    rasterizerRenderPointerOrig = colour.Origin();
    rasterizerRenderBufferPitch = colour.PitchBytes();
    struct Row {
        void (*polygon)();
        void (*triangle)(CRenderEdgeV2*, CRenderEdgeV2*, std::int32_t);
        void (*span)(std::int32_t, std::int32_t, CRenderEdgeV2*);
    };
    const Row rows[] = {{BclNGons_UVZasmPII, BclY_UVZasmPII, Zi32Texture16Linear1516AsmPII},
                        {BclNGons_PUVZasmPII, BclY_PUVZasmPII, Zi32Texture16FastPerspective1516AsmPII},
                        {BclNGons_UVZasmP5, BclY_UVZasmP5, Zi32Texture16Linear1516AsmPII},
                        {BclNGons_PUVZasmP5, BclY_PUVZasmP5, Zi32Texture16FastPerspective1516AsmPII}};
    for (const Row& r : rows) {
        depth.Fill(0);
        rasterizerZBufferPointerOrig = depth.Origin();
        rasterizerZBufferPitch = depth.PitchBytes();
        rasterizerRenderTriangleFunction = r.triangle;
        rasterizerRenderEdgeFunction = r.span;
        ResetQueue();
        Queue(-5, -5, 0.5f, 0, 0);
        Queue(80, 3, 0.5f, 1, 0);
        Queue(20, 50, 0.5f, 0, 1);
        r.polygon();
        EXPECT_EQ(dataRASTERIZER::rasterizerDOneOverZOverdXInt32, 0);
        EXPECT_EQ(depth.At(10, 10), 0x40000000u);
        EXPECT_EQ(depth.At(30, 5), 0x40000000u);
        EXPECT_TRUE(depth.GuardsIntact());
        EXPECT_TRUE(colour.GuardsIntact());
    }
    // The Z rows keep the larger of the cell and the upper half.
    depth16.Fill(0x5000);
    depth16.At(10, 10) = 0x1000;
    rasterizerZBufferPointerOrig = depth16.Origin();
    rasterizerZBufferPitch = depth16.PitchBytes();
    colour.Fill(0x7777);
    for (auto [polygon, triangle] : {std::pair{&BclNGons_ZasmP5, &BclY_ZasmP5}, std::pair{&BclNGons_ZasmPII, &BclY_ZasmPII}}) {
        rasterizerRenderTriangleFunction = triangle;
        rasterizerRenderEdgeFunction = Zi32b15AsmPII;
        ResetQueue();
        Queue(-5, -5, 0.5f);
        Queue(80, 3, 0.5f);
        Queue(20, 50, 0.5f);
        polygon();
    }
    EXPECT_EQ(depth16.At(10, 10), 0x4000);
    EXPECT_EQ(depth16.At(30, 5), 0x5000);
    EXPECT_EQ(colour.At(10, 10), 0x7777);
    EXPECT_TRUE(depth16.GuardsIntact());
}

TEST_F(ProcessorLoops, VertexPreparationScalesDepthOnce)
{
    const float zs[5] = {0.5f, 0.25f, 0.125f, 3.0f, 0.0f};
    auto queueFan = [&] {
        ResetQueue();
        // The first triangle lies above the clip: rejected, its vertices
        // scaled all the same.
        const float pts[5][2] = {{10, -100}, {40, -95}, {30, -90}, {20, 50}, {5, 60}};
        for (int i = 0; i < 5; ++i)
            Queue(pts[i][0], pts[i][1], zs[i]);
    };
    gDepthRows = true;
    for (const Loop& loop : {Loop{"UVZ", BclNGons_UVZasmPII, BclY_UVZasmPII}, Loop{"UVZGm", BclNGons_UVZGmasmP5, BclY_UVZGmasmP5},
                             Loop{"Z", BclNGons_ZasmPII, BclY_ZasmPII}}) {
        queueFan();
        rasterizerRenderTriangleFunction = loop.triangle;
        rasterizerRenderEdgeFunction = RecordProcessor;
        loop.polygon();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(rasterizerVertices[i].v.iC[2], zs[i] * 2147483648.0f) << loop.name << " vertex " << i;
        // +0 gets 31 added to its exponent: 2^-96, which is depth 0.
        EXPECT_EQ(rasterizerVertices[4].v.iC[2], std::ldexp(1.0f, -96)) << loop.name;
    }
    queueFan();
    rasterizerRenderTriangleFunction = BclY_PUVZasmP5;
    BclNGons_PUVZasmP5();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rasterizerVertices[i].v.iC[2], zs[i]);
}

TEST_F(ProcessorLoops, DepthRunsOnAcrossTheMiddleVertex)
{
    gDepthRows = true;
    rasterizerRenderTriangleFunction = BclY_UVZasmPII;
    rasterizerRenderEdgeFunction = RecordProcessor;
    // Long edge on the left (middle vertex on the right), depth varying.
    const auto spans = Run({{10, 2, 0.25f}, {60, 20, 0.5f}, {14, 40, 0.75f}}, BclNGons_UVZasmPII);
    ASSERT_GT(spans.size(), 30u);
    const float step = dataRASTERIZER::edge1st.dZOverdY;
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_FLOAT_EQ(spans[i].z, spans[i - 1].z + step) << "row " << spans[i].row;
    // A triangle whose top lies above the clip starts at the clip row with
    // the left edge's depth at that row.
    SetViewport(0, 10, 639, 479);
    const auto clipped = Run({{10, 2, 0.25f}, {60, 20, 0.5f}, {14, 40, 0.75f}}, BclNGons_UVZasmPII);
    ASSERT_FALSE(clipped.empty());
    EXPECT_EQ(clipped.front().row, 10);
    EXPECT_NEAR(clipped.front().z, spans[8].z, spans[8].z * 1e-6);  // direct against stepped
}

TEST_F(ProcessorLoops, MonoIntensityPreparation)
{
    rasterizerRenderTriangleFunction = BclY_UVGmasmPII;
    rasterizerRenderEdgeFunction = RecordProcessor;
    ResetQueue();
    Queue(0, 0, 1, 0, 0, 3.0f);
    Queue(100, 0, 1, 0, 0, -1.0f);
    Queue(0, 100, 1, 0, 0, 0.5f);
    BclNGons_UVGmasmPII();
    EXPECT_EQ(rasterizerVertices[0].rgba.iC[2], 32767.0f);
    EXPECT_EQ(rasterizerVertices[1].rgba.iC[2], 0.0f);
    const std::uint64_t lanes = dataRASTERIZER::rasterizerDouble_deltaB;
    EXPECT_EQ(lanes, (lanes & 0xFFFF) * 0x0001000100010001ull);
    EXPECT_EQ(lanes & 0xFFFF, (2 * dataRASTERIZER::rasterizerSimple_deltaB) & 0xFFFF);
}

TEST_F(ProcessorLoops, RoundingModeIsPutBack)
{
    const unsigned before = _mm_getcsr();
    for (const Loop& loop : kAllModes)
        Processor(loop, {{10.2f, 5.3f, 1}, {20.7f, 12.1f, 1}, {4.4f, 15.8f, 1}});
    EXPECT_EQ(_mm_getcsr(), before);
}

} // namespace
