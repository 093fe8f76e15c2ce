/*
 * Draws only the marked parts of a pixel span: a 64-bit mask holds one bit per unit of pixels, and
 * each run of set bits becomes one call of the current span writer. MaskedSpans cuts the mask into
 * one or two 32-unit windows, and Runs turns a window into calls. The current run and the marks
 * still to come are kept in the shared dataRASTERIZER fields, so spans must be drawn one at a
 * time. The rest of the code instantiates the polygon and triangle loops under global names, per
 * mode and processor class.
 */
#include "engine/raster/processor_loops.h"
#include "engine/raster/processor_polygon_loop.h"

namespace Vezaziz::processor {

namespace {

// The marked units of a 32-unit window starting at unit `unit` (top bit
// first), `count` units long; units past 63 are unmarked.
std::uint32_t Window(std::uint64_t mask, std::int32_t unit, std::int32_t count)
{
    if (unit >= 64 || count <= 0)
        return 0;
    // Units beyond bit 63 shift in as zeros: unit 40 with count 32 yields 24 real marks and 8
    // clear ones.
    std::uint32_t w = static_cast<std::uint32_t>((mask << unit) >> 32);
    if (count < 32)
        w &= ~0u << (32 - count);
    return w;
}

// Needs a count of at least 1, since a shift by 32 is undefined; FullWindow(3) is 0xE0000000.
std::uint32_t FullWindow(std::int32_t count) { return count >= 32 ? ~0u : ~0u << (32 - count); }

void Write(std::int32_t start, std::int32_t end, CRenderEdgeV2* left)
{
    // Set anew for every call because the warp writers increment rasterizerXb in place.
    dataRASTERIZER::rasterizerXb = start;
    rasterizerRenderEdgeFunction.processor(start, end, left);
}

// One writer call per run of marked units of the window, from p on.
void Runs(std::uint32_t window, std::int64_t p, std::int32_t xe, CRenderEdgeV2* left, std::uint32_t unitBits)
{
    const std::int64_t unitMask = static_cast<std::int32_t>(rasterizerCvpUnitSizeMask);
    while (window) {
        const int o = __builtin_clz(window);
        // A run in the first unit keeps p, which may lie inside that unit; later runs start on a
        // unit border. With 8-pixel units, p = 13 and window 0110..., o is 1, start is 16 and end
        // is 32.
        const std::int64_t start = o == 0 ? p : (p + (std::int64_t(o) << unitBits)) & unitMask;
        window <<= o;
        // __builtin_clz(0) is undefined, so a window of all ones is handled apart, here and in the
        // shift below.
        const int len = ~window ? __builtin_clz(~window) : 32;
        const std::int64_t end = (start & unitMask) + (std::int64_t(len) << unitBits);
        dataRASTERIZER::rasterizerXee = static_cast<std::int32_t>(std::min<std::int64_t>(xe, end));
        // The window includes the unit holding the exclusive end xe, so a run there can be empty:
        // with xe = 16 and 8-pixel units, unit 2 starts at 16 and is dropped.
        if (start < dataRASTERIZER::rasterizerXee)
            Write(static_cast<std::int32_t>(start), dataRASTERIZER::rasterizerXee, left);
        window = len == 32 ? 0 : window << len;
        dataRASTERIZER::savMaskWarpY[0] = window;
        p = dataRASTERIZER::rasterizerXee;
    }
}

} // namespace

void MaskedSpans(std::int32_t xb, std::int32_t xe, CRenderEdgeV2* left, std::uint64_t mask)
{
    // A negative start would give Window a negative shift count.
    xb = std::max(xb, 0);
    if (xb >= xe)
        return;
    const std::uint32_t unitBits = rasterizerCvpUnitSizeEnBits & 31;
    const std::int64_t unitMask = static_cast<std::int32_t>(rasterizerCvpUnitSizeMask);
    const std::int64_t half = rasterizerCvpHalfMaxXSize;
    const std::int32_t ub = xb >> unitBits;
    const std::int32_t n = (xe >> unitBits) - ub;
    if (n < 32) {
        const std::uint32_t w = Window(mask, ub, n + 1);
        if (w == FullWindow(n + 1))
            Write(xb, xe, left);
        else
            Runs(w, xb, xe, left, unitBits);
        return;
    }
    const std::uint32_t first = Window(mask, ub, 32);
    const std::uint32_t second = Window(mask, ub + 32, n - 31);
    if (!second) {
        Runs(first, xb, xe, left, unitBits);
    } else if (!first) {
        // The second window begins at unit ub + 32, so half has to span 32 units; masking moves
        // the start back to the unit's first pixel.
        const std::int64_t s = (xb + half) & unitMask;
        if (second == FullWindow(n - 31)) {
            if (s < xe)
                Write(static_cast<std::int32_t>(s), xe, left);
        } else {
            Runs(second, s, xe, left, unitBits);
        }
    } else {
        dataRASTERIZER::rasterizerXbb = xb;
        dataRASTERIZER::savMaskWarpY[1] = second;
        Runs(first, xb, xe, left, unitBits);
        // Cleared before the second window is walked, as no marks remain after it.
        dataRASTERIZER::savMaskWarpY[1] = 0;
        Runs(second, (dataRASTERIZER::rasterizerXbb + half) & unitMask, xe, left, unitBits);
    }
}

} // namespace Vezaziz::processor

using Vezaziz::processor::Class;

#define MERIDANE_DEFINE_PROCESSOR_LOOPS(MODE, CLASS, SUFFIX)                                    \
    void BclNGons_##MODE##asm##SUFFIX() { Vezaziz::processor::Polygon<Class::CLASS, Vezaziz::processor::k##MODE>(); } \
    void BclY_##MODE##asm##SUFFIX(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS)                       \
    {                                                                                          \
        Vezaziz::processor::Walk<Class::CLASS, Vezaziz::processor::k##MODE>(leftEdge, rightEdge, firstHalfEnd); \
    }

// The mode list hands each macro a second argument, which is ignored here.
#define MERIDANE_P5_LOOPS(MODE, unused) MERIDANE_DEFINE_PROCESSOR_LOOPS(MODE, p5, P5)
#define MERIDANE_PII_LOOPS(MODE, unused) MERIDANE_DEFINE_PROCESSOR_LOOPS(MODE, pII, PII)
MERIDANE_PROCESSOR_MODES(MERIDANE_P5_LOOPS, )
MERIDANE_PROCESSOR_MODES(MERIDANE_PII_LOOPS, )

void BclNGons_WarpAsmP5() { Vezaziz::processor::Polygon<Class::p5, Vezaziz::processor::kWarp>(); }
// Written out because the macro spells "asm" in lower case, and the Z form below needs a third
// template argument.
void BclY_WarpAsmP5(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS)
{
    Vezaziz::processor::Walk<Class::p5, Vezaziz::processor::kWarp>(leftEdge, rightEdge, firstHalfEnd);
}
void BclY_WarpZAsmP5(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS)
{
    Vezaziz::processor::Walk<Class::p5, Vezaziz::processor::kWarp, true>(leftEdge, rightEdge, firstHalfEnd);
}
void BclNGons_WarpAsmPII() { Vezaziz::processor::Polygon<Class::pII, Vezaziz::processor::kWarp>(); }
void BclY_WarpAsmPII(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS)
{
    Vezaziz::processor::Walk<Class::pII, Vezaziz::processor::kWarp>(leftEdge, rightEdge, firstHalfEnd);
}
void BclY_WarpZAsmPII(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS)
{
    Vezaziz::processor::Walk<Class::pII, Vezaziz::processor::kWarp, true>(leftEdge, rightEdge, firstHalfEnd);
}
