/*
 * Checks when the SSE rounding mode is switched to truncation and when the caller's mode returns.
 * Each test installs a distinctive mode through CallerMode, opens CTruncatingRounding scopes alone
 * or within a CTruncatingRun, and reads the control register between steps. Scope order matters,
 * because the destructors do the restoring and CallerMode, declared first, is undone last.
 */
#include "engine/raster/rounding_scope.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

namespace {

using namespace Vezaziz;

// Both rounding control bits of MXCSR; with both set the mode is toward zero, so the mask and the
// expected value coincide.
constexpr unsigned kRounding = 0x6000;
constexpr unsigned kTowardZero = 0x6000;
// The caller's mode: rounding down, with flush-to-zero, which every way
// out must give back whole.
constexpr unsigned kCaller = 0x1F80 | 0x2000 | 0x8000;

// The initializer of saved runs before the constructor body, so it captures the mode in force
// before kCaller is loaded.
struct CallerMode {
    CallerMode() { _mm_setcsr(kCaller); }
    ~CallerMode() { _mm_setcsr(saved); }
    unsigned saved = _mm_getcsr();
};

// Drops the six sticky exception flags, which ordinary arithmetic may raise, so that only control
// bits are compared.
unsigned Controls() { return _mm_getcsr() & ~0x3Fu; }

TEST(TruncatingRounding, APolygonAloneGivesTheModeBackAtItsEnd)
{
    const CallerMode caller;
    {
        const CTruncatingRounding polygon;
        EXPECT_EQ(_mm_getcsr() & kRounding, kTowardZero);
        EXPECT_EQ(_mm_getcsr() & 0x8000u, 0x8000u);
    }
    EXPECT_EQ(Controls(), kCaller);
}

TEST(TruncatingRounding, ARunKeepsTheModeFromItsFirstPolygonToItsEnd)
{
    const CallerMode caller;
    {
        const CTruncatingRun run;
        EXPECT_EQ(Controls(), kCaller) << "a run sets nothing before its first polygon";
        for (int i = 0; i < 3; ++i) {
            const CTruncatingRounding polygon;
            EXPECT_EQ(_mm_getcsr() & kRounding, kTowardZero);
        }
        EXPECT_EQ(_mm_getcsr() & kRounding, kTowardZero) << "between the polygons of a run";
        {
            // Closing this inner run must not restore the mode while the outer one is open.
            const CTruncatingRun inner;
            const CTruncatingRounding polygon;
        }
        EXPECT_EQ(_mm_getcsr() & kRounding, kTowardZero) << "a run inside another is part of it";
        CTruncatingRounding::Release();
        EXPECT_EQ(Controls(), kCaller) << "released inside the run";
        {
            const CTruncatingRounding polygon;
            EXPECT_EQ(_mm_getcsr() & kRounding, kTowardZero) << "set again by the next polygon";
        }
    }
    EXPECT_EQ(Controls(), kCaller);
    {
        const CTruncatingRun empty;
    }
    EXPECT_EQ(Controls(), kCaller);
}

TEST(TruncatingRounding, AnExceptionOutOfARunGivesTheModeBack)
{
    const CallerMode caller;
    try {
        const CTruncatingRun run;
        // Unwinding destroys the polygon before the run, the same order as a normal exit.
        const CTruncatingRounding polygon;
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(Controls(), kCaller);
    const CTruncatingRounding polygon;
    EXPECT_EQ(_mm_getcsr() & kRounding, kTowardZero) << "no run is left open";
}

} // namespace
