/*
 * Tests the generic polygon loop, which splits a queued polygon into a fan of triangles and hands
 * each row's span to a filler, and then the flat and depth fillers themselves. The loop is driven
 * through global raster state: the first fixture sets viewport, buffers and function pointers,
 * queues vertices and calls BclNGons_GenC. In place of a filler it usually installs a recorder, so
 * the expected values are lists of rows and pixel ranges. The second fixture skips the loop and
 * runs a filler on a single span over small arrays. In both, the globals have to be set before the
 * call that reads them.
 */
#include "engine/raster/generic_polygon_loop.h"

#include <cfloat>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/raster/flat_spans.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;

// Pixels first up to but not including end, so end - first is the width and neighbouring spans
// share a number.
struct Span {
    int row, first, end;
    bool operator==(const Span&) const = default;
};

// Lives in the namespace of Span so that GoogleTest finds it by argument-dependent lookup and
// prints readable failures.
std::ostream& operator<<(std::ostream& o, const Span& s)
{
    return o << "row " << s.row << " [" << s.first << ", " << s.end << ")";
}

// The span function takes no arguments, so the recorder reaches its output and the buffer geometry
// through globals.
std::vector<Span> gSpans;
std::uint8_t* gOrigin;
std::int32_t gPitch;

void RecordSpan()
{
    // The row is not passed on; it follows from how many bytes the render pointer lies past the
    // origin, divided by the pitch in bytes.
    const auto row = static_cast<int>((rasterizerRenderPointer - gOrigin) / gPitch);
    gSpans.push_back({row, rasterizerXb, rasterizerXe});
}

class GenericLoop : public ::testing::Test {
protected:
    GenericLoop() : iTarget(640, 480, kGuard16)
    {
        // Viewport bounds are inclusive, so this covers the whole 640 × 480 target.
        SetViewport(0, 0, 639, 479);
        gOrigin = rasterizerRenderPointerOrig = iTarget.Origin();
        gPitch = rasterizerRenderBufferPitch = iTarget.PitchBytes();
        rasterizerZBufferPointerOrig = nullptr;
        rasterizerFlag2 = CSoftwareDataRasterizer_flat;
        rasterizerComputeNgonsFunction = BclNGons_GenC;
        rasterizerRenderTriangleFunction = BclY_GenC;
        rasterizerRenderEdgeFunction = RecordSpan;
        gSpans.clear();
        ResetQueue();
    }

    // Clears spans and queue first, so a test can draw several polygons and see only the latest
    // one's spans. They are returned as a copy and survive the next call.
    std::vector<Span> Draw(std::initializer_list<std::pair<float, float>> points)
    {
        gSpans.clear();
        ResetQueue();
        for (auto [x, y] : points)
            Queue(x, y);
        BclNGons_GenC();
        return gSpans;
    }

    static constexpr std::uint32_t CSoftwareDataRasterizer_flat = 1;
    GuardedBuffer<std::uint16_t> iTarget;
};

TEST_F(GenericLoop, WorkedTriangle)
{
    // Vertices are shifted by half a pixel and row r is sampled at y' = r + 1, its centre. For row
    // 5, y' = 6: the left edge from (10.7, 5.8) to (4.9, 16.3) is at 10.59 and the right edge to
    // (21.2, 12.6) at 11.01, which floor to [10, 11). From row 12 the right side follows the lower
    // edge.
    const std::vector<Span> expected = {{5, 10, 11}, {6, 10, 12}, {7, 9, 14},  {8, 8, 15},  {9, 8, 17}, {10, 7, 18},
                                        {11, 7, 20}, {12, 6, 19}, {13, 6, 15}, {14, 5, 10}, {15, 5, 6}};
    EXPECT_EQ(Draw({{10.2f, 5.3f}, {20.7f, 12.1f}, {4.4f, 15.8f}}), expected);
}

TEST_F(GenericLoop, FlatTopInEitherOrder)
{
    // Row 7 is missing although the triangle reaches it: at y' = 8 the edges are at 5.2 and 5.9,
    // both floor to 5, and an empty span is not passed to the filler.
    const std::vector<Span> expected = {{3, 2, 9}, {4, 3, 8}, {5, 4, 7}, {6, 4, 6}};
    EXPECT_EQ(Draw({{2, 3}, {9, 3}, {5, 8}}), expected);
    EXPECT_EQ(Draw({{9, 3}, {2, 3}, {5, 8}}), expected);
    EXPECT_EQ(Draw({{5, 8}, {2, 3}, {9, 3}}), expected);
}

TEST_F(GenericLoop, SquareCoversEachPixelOnce)
{
    // Both triangles get the same x on the shared diagonal, so one starts where the other ends. In
    // row 3 the diagonal is at x' = 4, which leaves the first triangle nothing there.
    const std::vector<Span> expected = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4},                // triangle 0, 1, 2
                                        {0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}};    // triangle 0, 2, 3
    EXPECT_EQ(Draw({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), expected);
}

TEST_F(GenericLoop, PixelCentresOnEdges)
{
    // A top vertex at y = 9.5 lies on row 9's centre: row 9 is not drawn.
    auto spans = Draw({{0, 9.5f}, {20, 9.5f}, {10, 14}});
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().row, 10);
    // A bottom vertex at y = 9.5: row 9 is drawn, row 10 is not.
    spans = Draw({{10, 4}, {0, 9.5f}, {20, 9.5f}});
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.back().row, 9);
    // Left x' exactly 5.0 starts at pixel 5; right x' exactly 9.0 ends with pixel 8.
    spans = Draw({{4.5f, 0}, {8.5f, 0}, {8.5f, 10}, {4.5f, 10}});
    for (const Span& s : spans) {
        // The quad is drawn as two triangles, so a row can be split at the diagonal: one part has
        // the left limit, the other the right one. Hence either match is accepted.
        if (s.row == 5) {
            EXPECT_TRUE(s.first == 5 || s.end == 9) << s;
        }
    }
}

TEST_F(GenericLoop, DegenerateAndShortQueues)
{
    EXPECT_TRUE(Draw({{0, 5.0f}, {100, 5.2f}, {50, 5.4f}}).empty());  // one row after the shift
    EXPECT_TRUE(Draw({{0, 0}, {10, 10}}).empty());                     // two vertices
    // n vertices, n - 2 triangles.
    const auto spans = Draw({{0, 0}, {40, 0}, {40, 10}, {20, 20}, {0, 10}});
    int triangles = 0;
    // Each triangle is drawn from top to bottom, so a row smaller than the one before marks the
    // start of another triangle. The first has no such drop, hence the + 1.
    for (std::size_t i = 1; i < spans.size(); ++i)
        triangles += spans[i].row < spans[i - 1].row;
    EXPECT_EQ(triangles + 1, 3);
}

TEST_F(GenericLoop, ClipRowsAndPrestep)
{
    SetViewport(0, 0, 639, 9);
    // Shifted y from -3.5 to 2.5 on the left: first row 0, x stepped to y' 1.0.
    CRenderEdgeV2 edge{};
    CRasterizerVertexV2 a{}, b{};
    // The edge function is called directly, so these y values count as already shifted. The slope
    // is 12 / 6 = 2, and from y' = -3.5 to 1.0 x moves 4.5 × 2 = 9.
    a.v = CT3DVector<float>(0.0f, -3.5f, 1.0f);
    b.v = CT3DVector<float>(12.0f, 2.5f, 1.0f);
    InsertGenEdgeC(&a, &b, &edge, true);
    EXPECT_EQ(edge.yStart, 0);
    EXPECT_EQ(edge.yEnd, 2);
    EXPECT_FLOAT_EQ(edge.dXOverdY, 2.0f);
    EXPECT_FLOAT_EQ(edge.x, 9.0f);
    // Same rows: empty.
    b.v.iC[1] = -3.1f;
    InsertGenEdgeC(&a, &b, &edge, false);
    // Both ends lie in one row, so there is no slope to use; FLT_MAX marks the edge as empty.
    EXPECT_EQ(edge.dXOverdY, FLT_MAX);
    // A lower end inside the last clip row stops before it; an upper end
    // inside it still draws it.
    auto spans = Draw({{0, 0}, {20, 0}, {10, 9.2f}});
    ASSERT_FALSE(spans.empty());
    // 9.2 shifts to 9.7, in row 9. As a lower end it is exclusive and leaves row 8 as the last; as
    // an upper end, next, it makes row 9 the first.
    EXPECT_EQ(spans.back().row, 8);
    spans = Draw({{0, 9.2f}, {20, 9.2f}, {10, 30}});
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].row, 9);
    for (const Span& s : Draw({{-50, -50}, {700, -40}, {300, 600}})) {
        EXPECT_GE(s.row, 0);
        EXPECT_LE(s.row, 9);
        EXPECT_GE(s.first, 0);
        // The end is exclusive, so 640 is allowed while the last pixel is 639.
        EXPECT_LE(s.end, 640);
    }
}

TEST_F(GenericLoop, VerticesArePreparedInPlace)
{
    // Texture scales: u = 0.25 × 4 = 1 and v = 0.5 × 8 = 4 in the first draw. With perspective, u
    // is also multiplied by z: 1 × 0.5 = 0.5.
    rasterizerText_Decal[0] = 4.0f;
    rasterizerText_Decal[1] = 8.0f;
    rasterizerFlag2 = 0x10e;  // texture, zi32b32: z scaled by 2^31
    ResetQueue();
    Queue(1.0f, 2.0f, 0.5f, 0.25f, 0.5f);
    Queue(30.0f, 2.0f, 0.5f);
    Queue(10.0f, 20.0f, 0.5f);
    BclNGons_GenC();
    EXPECT_FLOAT_EQ(rasterizerVertices[0].v.iC[0], 1.5f);
    EXPECT_FLOAT_EQ(rasterizerVertices[0].v.iC[1], 2.5f);
    EXPECT_FLOAT_EQ(rasterizerVertices[0].v.iC[2], 1073741824.0f);
    EXPECT_FLOAT_EQ(rasterizerVertices[0].uv.iC[0], 1.0f);
    EXPECT_FLOAT_EQ(rasterizerVertices[0].uv.iC[1], 4.0f);
    // Perspective rows multiply u and v by z and leave z.
    rasterizerFlag2 = 0x20000a;
    // The loop overwrites the queued vertices, so they are queued afresh for each draw; otherwise
    // the shift and scales would be applied twice.
    ResetQueue();
    Queue(1.0f, 2.0f, 0.5f, 0.25f, 0.5f);
    Queue(30.0f, 2.0f, 0.5f);
    Queue(10.0f, 20.0f, 0.5f);
    BclNGons_GenC();
    EXPECT_FLOAT_EQ(rasterizerVertices[0].v.iC[2], 0.5f);
    EXPECT_FLOAT_EQ(rasterizerVertices[0].uv.iC[0], 0.5f);
    // Mono intensity: capped at 1, and at 0 too.
    rasterizerFlag2 = 0x100008;
    ResetQueue();
    Queue(1.0f, 2.0f, 1.0f, 0, 0, 2.5f);
    Queue(30.0f, 2.0f, 1.0f, 0, 0, -0.5f);
    Queue(10.0f, 20.0f, 1.0f, 0, 0, 0.5f);
    BclNGons_GenC();
    // Intensity is limited to 0 .. 1 and then scaled by 32767, so 2.5 ends at the maximum and 0.5
    // at 16383.5.
    EXPECT_FLOAT_EQ(rasterizerVertices[0].rgba.iC[2], 32767.0f);
    EXPECT_FLOAT_EQ(rasterizerVertices[1].rgba.iC[2], 0.0f);
    EXPECT_FLOAT_EQ(rasterizerVertices[2].rgba.iC[2], 16383.5f);
}

// A flat triangle through the real fillers stays inside the clip rectangle.
TEST_F(GenericLoop, FlatFillersStayInsideTheClip)
{
    GuardedBuffer<std::uint16_t> colour(64, 48, kGuard16);
    GuardedBuffer<std::uint32_t> depth(64, 48, kGuard32);
    GuardedBuffer<std::uint16_t> depth16(64, 48, kGuard16);
    SetViewport(4, 3, 59, 43);
    rasterizerRenderPointerOrig = colour.Origin();
    rasterizerRenderBufferPitch = colour.PitchBytes();
    rasterizerConstantColor = 0x1234;
    for (auto [flags, filler] : {std::pair{1u, &FlatC}, std::pair{0x107u, &Zi32FlatC}, std::pair{0x806u, &Zi32b15C}}) {
        // The 0x806 filler writes 16-bit depths, so both depth pointer and pitch have to switch
        // with it.
        rasterizerZBufferPointerOrig = flags == 0x806u ? depth16.Origin() : depth.Origin();
        rasterizerZBufferPitch = flags == 0x806u ? depth16.PitchBytes() : depth.PitchBytes();
        rasterizerFlag2 = flags;
        rasterizerRenderEdgeFunction = filler;
        ResetQueue();
        // All corners lie outside the clip rectangle and share z = 0.5, so clipping acts on every
        // side and the depth is the same everywhere: 0.5 × 2^31 = 0x40000000, with upper half
        // 0x4000.
        Queue(-30, -20, 0.5f);
        Queue(100, 10, 0.5f);
        Queue(20, 90, 0.5f);
        BclNGons_GenC();
    }
    EXPECT_TRUE(colour.GuardsIntact());
    EXPECT_TRUE(depth.GuardsIntact());
    EXPECT_TRUE(depth16.GuardsIntact());
    EXPECT_EQ(colour.At(4, 3), 0x1234);
    EXPECT_EQ(colour.At(3, 3), 0);
    EXPECT_EQ(depth.At(20, 20), 0x40000000u);
    EXPECT_EQ(depth16.At(20, 20), 0x4000);
}

} // namespace

namespace {

using namespace rastertest;

// The depth fillers on one span: pixel x's depth is 1000 + (x + 1 - 1) x
// 65536, sampled at its centre.
class FlatSpan : public ::testing::Test {
protected:
    FlatSpan() : iColour(8, 0x1111), iDepth(8, 0), iDepth16(8, 0)
    {
        // Shifted coordinates again: x' = 1 is the centre of pixel 0, so the edge's z is exactly
        // that pixel's depth.
        iEdge.x = 1.0f;  // pixel 0's centre on the edge
        iEdge.z = 1000.0f;
        leftEdge = &iEdge;
        rasterizerDOneOverZOverdX = 65536.0f;
        // The step is kept as a float and as an integer, and the two have to agree.
        rasterizerDOneOverZOverdXInt32 = 65536;
        rasterizerConstantColor = 0xABCD;
        rasterizerRenderPointer = reinterpret_cast<std::uint8_t*>(iColour.data());
    }
    // The buffer pointers stay at the start of the row; first and end alone select the pixels, end
    // excluded.
    void Span(void (*filler)(), int first, int end)
    {
        rasterizerXb = first;
        rasterizerXe = end;
        filler();
    }
    static std::uint32_t Depth(int x) { return 1000u + 65536u * static_cast<std::uint32_t>(x); }

    std::vector<std::uint16_t> iColour;
    std::vector<std::uint32_t> iDepth;
    std::vector<std::uint16_t> iDepth16;
    CRenderEdgeV2 iEdge{};
};

TEST_F(FlatSpan, DepthTestedColourNeedsANearerDepth)
{
    rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(iDepth.data());
    // Larger values are nearer and the cleared depth 0 is farthest, so pixels 3 and 5 are drawn.
    // Pixel 2 expects 1000 + 2 × 65536 = 132072.
    iDepth[2] = Depth(2);      // equal: left as it is
    iDepth[4] = Depth(4) + 1;  // nearer: left as it is
    Span(Zi32FlatC, 2, 6);
    const std::vector<std::uint16_t> colour = {0x1111, 0x1111, 0x1111, 0xABCD, 0x1111, 0xABCD, 0x1111, 0x1111};
    EXPECT_EQ(iColour, colour);
    EXPECT_EQ(iDepth[2], Depth(2));
    EXPECT_EQ(iDepth[3], Depth(3));
    EXPECT_EQ(iDepth[4], Depth(4) + 1);
    EXPECT_EQ(iDepth[5], Depth(5));
    EXPECT_EQ(iDepth[6], 0u);
    // A one-pixel span writes its pixel with the depth at its centre.
    Span(Zi32FlatC, 7, 8);
    EXPECT_EQ(iColour[7], 0xABCD);
    EXPECT_EQ(iDepth[7], Depth(7));
    EXPECT_EQ(iColour[6], 0x1111);
}

TEST_F(FlatSpan, DepthOnlyKeepsTheLargerUpperHalf)
{
    // Only the upper 16 bits are stored: pixel 1 has 0x12350000 and keeps 0x1235. Pixel 3 would
    // get 0x1237 but already holds a larger value.
    iEdge.z = 0x12340000;
    rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(iDepth16.data());
    iDepth16[3] = 0xFFFF;
    Span(Zi32b15C, 1, 7);
    const std::vector<std::uint16_t> once = {0, 0x1235, 0x1236, 0xFFFF, 0x1238, 0x1239, 0x123A, 0};
    EXPECT_EQ(iDepth16, once);
    // A second pass meets equal depths and has to leave the buffer as it was.
    Span(Zi32b15C, 1, 7);
    EXPECT_EQ(iDepth16, once);
    EXPECT_EQ(iColour, std::vector<std::uint16_t>(8, 0x1111));
}

} // namespace
