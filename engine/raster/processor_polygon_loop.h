// The polygon routines and triangle walkers of the processor rows (P5 =
// Pentium with MMX, and Pentium II), for every mode: linear or perspective
// texture, mono shading, 32-bit depth in depth units or in reciprocal
// units, the depth-only Z mode and the panorama warp.
//
// Against the portable loop they differ in the processors' own ways: a
// triangle is classified by the integer rows of its vertices (one case per
// ordering) instead of by a float sort; flat tops and bottoms take left and
// right from the x' of the two vertices that share a row; ties follow each
// class's compare (P5: the floats' bit patterns; PII: float compares); and
// all arithmetic is double precision rounded toward zero, fields rounded
// once when stored.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <emmintrin.h>

#include "engine/raster/raster_math.h"
#include "engine/raster/rounding_scope.h"

namespace Vezaziz::processor {

enum class Class { p5, pII };
enum class Depth { none, units, reciprocal };

struct Mode {
    bool texture;
    bool perspective;
    bool mono;
    Depth depth;
    bool colour;  // a destination row is walked
    bool warp;    // the panorama warp: perspective texture, both rows walked
};

inline constexpr Mode kZ{false, false, false, Depth::units, false, false};
inline constexpr Mode kUV{true, false, false, Depth::none, true, false};
inline constexpr Mode kPUV{true, true, false, Depth::none, true, false};
inline constexpr Mode kUVGm{true, false, true, Depth::none, true, false};
inline constexpr Mode kPUVGm{true, true, true, Depth::none, true, false};
inline constexpr Mode kUVZ{true, false, false, Depth::units, true, false};
inline constexpr Mode kPUVZ{true, true, false, Depth::reciprocal, true, false};
inline constexpr Mode kUVZGm{true, false, true, Depth::units, true, false};
inline constexpr Mode kPUVZGm{true, true, true, Depth::reciprocal, true, false};
inline constexpr Mode kWarp{true, true, false, Depth::none, true, true};

constexpr bool CarriesZ(Mode m) { return m.perspective || m.depth != Depth::none; }
constexpr bool WalksDepthRow(Mode m) { return m.depth != Depth::none || m.warp; }

// P5: the bit patterns compared as integers: the sign of a first, then a
// signed compare (a non-negative) or an unsigned one (a negative). True
// when a's edge is the left one: a below b, -0 below +0; on equal patterns
// a is left when its sign is clear.
inline bool FirstIsLeftP5(float a, float b)
{
    const std::uint32_t ab = raster::FloatBits(a), bb = raster::FloatBits(b);
    if (!(ab & 0x80000000u))
        return static_cast<std::int32_t>(ab) <= static_cast<std::int32_t>(bb);
    return ab > bb;
}

struct Prepared {
    CRasterizerVertexV2* p;
    std::int32_t row;
};

// Where the loops hand on: to the walker and the filler the row published.
// A row whose polygon routine knows its filler when it is compiled hands
// on through Direct (below) instead, and its filler runs inline.
struct Published {
    static void Triangle(CRenderEdgeV2* left, CRenderEdgeV2* right, std::int32_t end)
    {
        if (rasterizerRenderTriangleFunction.processor)
            rasterizerRenderTriangleFunction.processor(left, right, end);
    }
    static void Span(std::int32_t xb, std::int32_t xe, CRenderEdgeV2* left)
    {
        rasterizerRenderEdgeFunction.processor(xb, xe, left);
    }
};

// Two neighbouring floats, to and from the low lanes.
[[gnu::always_inline]] inline __m128 LoadPair(const float* p)
{
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

[[gnu::always_inline]] inline void StorePair(float* p, __m128 v)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(v));
}

template <Mode kMode>
[[gnu::always_inline]] inline Prepared Prepare(CRasterizerVertexV2& p)
{
    p.v.iC[0] += 0.5f;
    p.v.iC[1] += 0.5f;
    if constexpr (kMode.texture) {
        // u and v side by side, each lane rounded as the one value.
        __m128d uv = _mm_mul_pd(_mm_cvtps_pd(LoadPair(p.uv.iC)), _mm_cvtps_pd(LoadPair(rasterizerText_Decal)));
        if constexpr (kMode.perspective)
            uv = _mm_mul_pd(uv, _mm_set1_pd(static_cast<double>(p.v.iC[2])));
        StorePair(p.uv.iC, _mm_cvtpd_ps(uv));
    }
    if constexpr (kMode.depth == Depth::units)
        p.v.iC[2] = raster::BitsFloat(raster::FloatBits(p.v.iC[2]) + dataRASTERIZER::zbufferBiasInt[0]);
    if constexpr (kMode.mono) {
        // Capped at 1 and, as the portable loop here, at 0.
        float b = p.rgba.iC[2];
        if (!(b >= 0.0f))
            b = 0.0f;
        if (b > dataRASTERIZER::floatOne[0])
            b = dataRASTERIZER::floatOne[0];
        p.rgba.iC[2] = b * dataRASTERIZER::GouraudMonoBias[0];
    }
    return {&p, TruncateToInt32(p.v.iC[1])};
}

// One attribute from P to Q: value at the first sample and step per row.
[[gnu::always_inline]] inline void SetUp(float top, float bottom, double k, double pre, float& value, float& step)
{
    const double s = (static_cast<double>(bottom) - top) * k;
    step = static_cast<float>(s);
    value = static_cast<float>(top + s * pre);
}

// SetUp for two attributes side by side, each lane rounded as SetUp
// rounds the one value: their values to value[0, 1], steps to step[0, 1].
[[gnu::always_inline]] inline void SetUpPair(__m128 top, __m128 bottom, double k, double pre, float* value, float* step)
{
    const __m128d t = _mm_cvtps_pd(top);
    const __m128d s = _mm_mul_pd(_mm_sub_pd(_mm_cvtps_pd(bottom), t), _mm_set1_pd(k));
    StorePair(step, _mm_cvtpd_ps(s));
    StorePair(value, _mm_cvtpd_ps(_mm_add_pd(t, _mm_mul_pd(s, _mm_set1_pd(pre)))));
}

// x and z of a vertex in the low lanes.
[[gnu::always_inline]] inline __m128 XZ(const CRasterizerVertexV2& p) { return _mm_set_ps(0.0f, 0.0f, p.v.iC[2], p.v.iC[0]); }

template <Mode kMode>
[[gnu::always_inline]] inline void BuildEdge(CRenderEdgeV2& e, const CRasterizerVertexV2& p, const CRasterizerVertexV2& q,
                                             std::int32_t first, std::int32_t end, bool xOnly)
{
    static_assert(offsetof(CRenderEdgeV2, z) == offsetof(CRenderEdgeV2, x) + 4 &&
                  offsetof(CRenderEdgeV2, dZOverdY) == offsetof(CRenderEdgeV2, dXOverdY) + 4 &&
                  offsetof(CRenderEdgeV2, v) == offsetof(CRenderEdgeV2, u) + 4 &&
                  offsetof(CRenderEdgeV2, dVOverdY) == offsetof(CRenderEdgeV2, dUOverdY) + 4);
    e.yStart = first;
    e.yEnd = end;
    const double k = 1.0 / (static_cast<double>(q.v.iC[1]) - p.v.iC[1]);
    const double pre = static_cast<double>(first + 1) - p.v.iC[1];
    if (!CarriesZ(kMode) || xOnly) {
        SetUp(p.v.iC[0], q.v.iC[0], k, pre, e.x, e.dXOverdY);
        if (xOnly)
            return;
    } else {
        SetUpPair(XZ(p), XZ(q), k, pre, &e.x, &e.dXOverdY);
    }
    if constexpr (kMode.texture)
        SetUpPair(LoadPair(p.uv.iC), LoadPair(q.uv.iC), k, pre, &e.u, &e.dUOverdY);
    if constexpr (kMode.mono)
        SetUp(p.rgba.iC[2], q.rgba.iC[2], k, pre, e.b, e.dBOverdY);
}

template <Mode kMode>
[[gnu::always_inline]] inline void StepEdge(CRenderEdgeV2& e)
{
    e.x += e.dXOverdY;
    if constexpr (kMode.texture) {
        e.u += e.dUOverdY;
        e.v += e.dVOverdY;
    }
    if constexpr (kMode.mono)
        e.b += e.dBOverdY;
    if constexpr (CarriesZ(kMode))
        e.z += e.dZOverdY;
}

template <Mode kMode, class Next>
[[gnu::always_inline]] inline void HandOver(CRenderEdgeV2* left, CRenderEdgeV2* right, std::int32_t end)
{
    if constexpr (kMode.colour)
        dataRASTERIZER::rasterizerRenderPointer =
            raster::RowPointer(rasterizerRenderPointerOrig, left->yStart, rasterizerRenderBufferPitch);
    if constexpr (WalksDepthRow(kMode))
        dataRASTERIZER::rasterizerZBufferPointer =
            raster::RowPointer(rasterizerZBufferPointerOrig, left->yStart, rasterizerZBufferPitch);
    Next::Triangle(left, right, end);
}

// Sets up and hands over one triangle of the fan, classified by rows.
template <Class kClass, Mode kMode, class Next>
[[gnu::always_inline]] inline void Triangle(const Prepared& a, const Prepared& b, const Prepared& c)
{
    using dataRASTERIZER::edge1st;
    using dataRASTERIZER::edge2nd;
    using dataRASTERIZER::edge3rd;
    const std::int32_t top = rasterizerTopInt, bottom = rasterizerBottomPlus1Int;
    if (a.row == b.row && b.row == c.row)
        return;
    auto x = [](const Prepared& v) { return v.p->v.iC[0]; };
    auto firstIsLeft = [](float first, float second) {
        if constexpr (kClass == Class::p5)
            return FirstIsLeftP5(first, second);
        else
            return first <= second;
    };

    const std::int32_t minRow = std::min({a.row, b.row, c.row});
    const std::int32_t maxRow = std::max({a.row, b.row, c.row});
    if (minRow >= bottom || maxRow <= top)
        return;
    const std::int32_t s = std::max(minRow, top);
    const std::int32_t e = std::min(maxRow, bottom);
    const int atTop = (a.row == minRow) + (b.row == minRow) + (c.row == minRow);
    const int atBottom = (a.row == maxRow) + (b.row == maxRow) + (c.row == maxRow);
    dataRASTERIZER::leftEdge2ndHalf = nullptr;

    if (atTop == 2) {
        // Flat top: T1 the earlier of the two top vertices in vertex order.
        const Prepared& bot = a.row == maxRow ? a : b.row == maxRow ? b : c;
        const Prepared& t1 = &bot == &a ? b : a;
        const Prepared& t2 = &bot == &c ? b : c;
        BuildEdge<kMode>(edge1st, *t1.p, *bot.p, s, e, false);
        BuildEdge<kMode>(edge2nd, *t2.p, *bot.p, s, e, false);
        if (firstIsLeft(x(t1), x(t2)))
            HandOver<kMode, Next>(&edge1st, &edge2nd, e);
        else
            HandOver<kMode, Next>(&edge2nd, &edge1st, e);
        return;
    }
    if (atBottom == 2) {
        // Flat bottom: the third vertex is compared first when it lies at
        // the bottom, else the first one.
        const Prepared& t = a.row == minRow ? a : b.row == minRow ? b : c;
        const Prepared& first = &t == &c ? a : c;
        const Prepared& other = &t == &c ? b : (&t == &a ? b : a);
        BuildEdge<kMode>(edge1st, *t.p, *first.p, s, e, false);
        BuildEdge<kMode>(edge2nd, *t.p, *other.p, s, e, false);
        if (firstIsLeft(x(first), x(other)))
            HandOver<kMode, Next>(&edge1st, &edge2nd, e);
        else
            HandOver<kMode, Next>(&edge2nd, &edge1st, e);
        return;
    }

    const Prepared& t = a.row == minRow ? a : b.row == minRow ? b : c;
    const Prepared& bot = a.row == maxRow ? a : b.row == maxRow ? b : c;
    const Prepared& mid = (&t != &a && &bot != &a) ? a : (&t != &b && &bot != &b) ? b : c;
    const std::int32_t m = std::min(mid.row, bottom);
    BuildEdge<kMode>(edge1st, *t.p, *bot.p, s, e, false);
    if (m <= top) {
        // The upper part lies wholly above the clip: one part.
        BuildEdge<kMode>(edge2nd, *mid.p, *bot.p, s, e, false);
        bool longLeft;
        if constexpr (kClass == Class::p5)
            longLeft = FirstIsLeftP5(edge1st.x, edge2nd.x);
        else
            longLeft = edge2nd.dXOverdY <= edge1st.dXOverdY;
        if (longLeft)
            HandOver<kMode, Next>(&edge1st, &edge2nd, e);
        else
            HandOver<kMode, Next>(&edge2nd, &edge1st, e);
        return;
    }
    BuildEdge<kMode>(edge2nd, *t.p, *mid.p, s, m, false);
    bool longLeft;
    if constexpr (kClass == Class::p5)
        longLeft = FirstIsLeftP5(edge1st.dXOverdY, edge2nd.dXOverdY);
    else
        longLeft = edge2nd.dXOverdY > edge1st.dXOverdY;
    if (m < bottom) {
        BuildEdge<kMode>(edge3rd, *mid.p, *bot.p, m, e, longLeft);
        dataRASTERIZER::leftEdge2ndHalf = longLeft ? &edge1st : &edge3rd;
        dataRASTERIZER::rightEdge2ndHalf = longLeft ? &edge3rd : &edge1st;
    }
    if (longLeft)
        HandOver<kMode, Next>(&edge1st, &edge2nd, m);
    else
        HandOver<kMode, Next>(&edge2nd, &edge1st, m);
}

template <Class kClass, Mode kMode, class Next = Published>
void Polygon()
{
    CRasterizerVertexV2* first = rasterizerVertices;
    CRasterizerVertexV2* end = QueuedVerticesEnd();
    if (end - first < 3)
        return;
    const CTruncatingRounding rounding;
    const Prepared p0 = Prepare<kMode>(first[0]);
    Prepared previous = Prepare<kMode>(first[1]);
    dataRASTERIZER::y1 = p0.row;
    for (CRasterizerVertexV2* p = first + 2; p < end; ++p) {
        const Prepared current = Prepare<kMode>(*p);
        dataRASTERIZER::y2 = previous.row;
        dataRASTERIZER::y3 = current.row;
        Triangle<kClass, kMode, Next>(p0, previous, current);
        previous = current;
    }
}

// The x gradients of the triangle, from the upper part's two edges.
template <Mode kMode>
[[gnu::always_inline]] inline void PublishGradients(const CRenderEdgeV2& l, const CRenderEdgeV2& r)
{
    const double k = 1.0 / (static_cast<double>(r.dXOverdY) - l.dXOverdY);
    auto gradient = [k](float right, float left) { return (static_cast<double>(right) - left) * k; };
    if constexpr (kMode.texture) {
        // u and v side by side, each lane rounded as the one value.
        const __m128d duv = _mm_mul_pd(_mm_sub_pd(_mm_cvtps_pd(LoadPair(&r.dUOverdY)), _mm_cvtps_pd(LoadPair(&l.dUOverdY))),
                                       _mm_set1_pd(k));
        StorePair(rasterizerDVUOverZOverdX, _mm_cvtpd_ps(duv));
        if constexpr (kMode.perspective) {
            StorePair(rasterizerVUozInterpolStep,
                      _mm_cvtpd_ps(_mm_mul_pd(duv, _mm_cvtps_pd(LoadPair(dataRASTERIZER::rasterizerInterpolStepFloat)))));
        } else {
            const __m128i t = _mm_cvttpd_epi32(duv);
            const std::int32_t iu = _mm_cvtsi128_si32(t), iv = _mm_cvtsi128_si32(_mm_srli_si128(t, 4));
            dataRASTERIZER::rasterizerSimple_deltaVU[0] = raster::ShiftLeft(iu, 6);
            dataRASTERIZER::rasterizerSimple_deltaVU[1] = raster::ShiftLeft(iv, 6);
            dataRASTERIZER::rasterizerDouble_delta2U[0] = dataRASTERIZER::rasterizerDouble_delta2U[1] =
                raster::ShiftLeft(iu, 7);
            dataRASTERIZER::rasterizerDouble_delta2V[0] = dataRASTERIZER::rasterizerDouble_delta2V[1] =
                raster::ShiftLeft(iv, 7);
        }
    }
    if constexpr (kMode.mono) {
        const double db = gradient(r.dBOverdY, l.dBOverdY);
        rasterizerDBOverZOverdX = static_cast<float>(db);
        const auto step = static_cast<std::uint32_t>(TruncateToInt32(db));
        dataRASTERIZER::rasterizerSimple_deltaB = step & 0xFFFF;
        const std::uint64_t lane = (2 * step) & 0xFFFF;
        dataRASTERIZER::rasterizerDouble_deltaB = lane * 0x0001000100010001ull;
    }
    if constexpr (CarriesZ(kMode)) {
        const double g = gradient(r.dZOverdY, l.dZOverdY);
        rasterizerDOneOverZOverdX = static_cast<float>(g);
        if constexpr (kMode.depth == Depth::units)
            dataRASTERIZER::rasterizerDOneOverZOverdXInt32 = TruncateToInt32(g);
        if constexpr (kMode.depth == Depth::reciprocal)
            dataRASTERIZER::rasterizerDOneOverZOverdXInt32 = TruncateToInt32(g * dataRASTERIZER::zbufferBiasFloat[0]);
        if constexpr (kMode.perspective)
            rasterizerWOozInterpolStep = static_cast<float>(g * dataRASTERIZER::rasterizerInterpolStepFloat[0]);
    }
}

// Cuts the span [xb, xe) of one row by the row's coverage mask and calls
// the writer once per run of marked units.
void MaskedSpans(std::int32_t xb, std::int32_t xe, CRenderEdgeV2* left, std::uint64_t mask);

template <Class kClass, Mode kMode, bool kMasked = false, class Next = Published>
void Walk(CRenderEdgeV2* l, CRenderEdgeV2* r, std::int32_t firstHalfEnd)
{
    PublishGradients<kMode>(*l, *r);
    const std::uint64_t* maskRow = nullptr;
    if constexpr (kMasked)
        maskRow = rasterizerViewportComplex ? rasterizerViewportComplex + l->yStart : nullptr;
    dataRASTERIZER::d = firstHalfEnd;
    dataRASTERIZER::cpt = firstHalfEnd - l->yStart;
    for (;;) {
        for (;;) {
            // P5 clamps the truncated left x, PII the float before truncating:
            // the same columns.
            const std::int32_t xb = raster::SpanStart(l->x, rasterizerLeftInt);
            const std::int32_t right = TruncateToInt32(r->x);
            const std::int32_t xe = std::min(right, rasterizerRightPlus1Int);
            dataRASTERIZER::rasterizerXe = kClass == Class::p5 ? xe : right;
            if constexpr (kMasked) {
                if (xb < xe && maskRow)
                    MaskedSpans(xb, xe, l, *maskRow);
                if (maskRow)
                    ++maskRow;
            } else {
                dataRASTERIZER::rasterizerXb = xb;
                if (xb < xe)
                    Next::Span(xb, xe, l);
            }
            if constexpr (kMode.colour)
                dataRASTERIZER::rasterizerRenderPointer =
                    raster::NextRow(dataRASTERIZER::rasterizerRenderPointer, rasterizerRenderBufferPitch);
            if constexpr (WalksDepthRow(kMode))
                dataRASTERIZER::rasterizerZBufferPointer =
                    raster::NextRow(dataRASTERIZER::rasterizerZBufferPointer, rasterizerZBufferPitch);
            if (--dataRASTERIZER::cpt <= 0)
                break;
            r->x += r->dXOverdY;
            StepEdge<kMode>(*l);
        }
        r->x += r->dXOverdY;
        CRenderEdgeV2* lower = dataRASTERIZER::leftEdge2ndHalf;
        if (!lower)
            return;
        if (lower == l)
            StepEdge<kMode>(*l);
        l = lower;
        r = dataRASTERIZER::rightEdge2ndHalf;
        dataRASTERIZER::leftEdge2ndHalf = nullptr;
        dataRASTERIZER::cpt = r->yEnd - dataRASTERIZER::d;
    }
}

// The walker of a row whose filler is known: Walk's rows with the edges,
// row pointers and counters in locals and the filler inline, handed its
// rows and pre-step base instead of reading them from the shared block.
// It leaves the block's edges and row pointers where the triangle's set-up
// put them.
template <Class kClass, Mode kMode, class Filler>
void WalkDirect(CRenderEdgeV2* leftEdge, CRenderEdgeV2* rightEdge, std::int32_t firstHalfEnd)
{
    static_assert(!kMode.warp);
    PublishGradients<kMode>(*leftEdge, *rightEdge);
    const typename Filler::SetUp setUp;
    CRenderEdgeV2 l = *leftEdge, r = *rightEdge;
    std::uint8_t* colourRow = kMode.colour ? dataRASTERIZER::rasterizerRenderPointer : nullptr;
    std::uint8_t* depthRow = WalksDepthRow(kMode) ? dataRASTERIZER::rasterizerZBufferPointer : nullptr;
    // A row pointer without a buffer stays null.
    const std::ptrdiff_t colourPitch = colourRow ? rasterizerRenderBufferPitch : 0;
    const std::ptrdiff_t depthPitch = depthRow ? rasterizerZBufferPitch : 0;
    const std::int32_t clipLeft = rasterizerLeftInt, clipRight = rasterizerRightPlus1Int;
    std::int32_t rows = firstHalfEnd - l.yStart;
    for (;;) {
        for (;;) {
            const std::int32_t xb = raster::SpanStart(l.x, clipLeft);
            const std::int32_t xe = std::min(TruncateToInt32(r.x), clipRight);
            if (xb < xe)
                Filler::Span(setUp, xb + 1, xb, xe, l, colourRow, depthRow);
            if constexpr (kMode.colour)
                colourRow += colourPitch;
            if constexpr (WalksDepthRow(kMode))
                depthRow += depthPitch;
            if (--rows <= 0)
                break;
            r.x += r.dXOverdY;
            StepEdge<kMode>(l);
        }
        r.x += r.dXOverdY;
        CRenderEdgeV2* lower = dataRASTERIZER::leftEdge2ndHalf;
        if (!lower)
            return;
        if (lower == leftEdge)
            StepEdge<kMode>(l);
        else
            l = *lower;
        if (dataRASTERIZER::rightEdge2ndHalf != rightEdge)
            r = *dataRASTERIZER::rightEdge2ndHalf;
        leftEdge = lower;
        rightEdge = dataRASTERIZER::rightEdge2ndHalf;
        dataRASTERIZER::leftEdge2ndHalf = nullptr;
        rows = r.yEnd - firstHalfEnd;
    }
}

// The hand-over of a row whose filler is known.
template <Class kClass, Mode kMode, class Filler>
struct Direct {
    static void Triangle(CRenderEdgeV2* left, CRenderEdgeV2* right, std::int32_t end)
    {
        WalkDirect<kClass, kMode, Filler>(left, right, end);
    }
};

} // namespace Vezaziz::processor
