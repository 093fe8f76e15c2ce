// The processor rows were written for an x87 unit loaded with rounding
// toward zero at 53-bit precision: every operation, every store to single
// precision and every conversion truncates. Their forms here compute in
// double precision with the SSE rounding mode set to toward-zero for the
// duration of one polygon, and put the caller's MXCSR back afterwards.
// The files that run under it are built with -frounding-math, so the
// compiler neither folds nor moves arithmetic across the mode change.
//
// Each change of the mode waits for the arithmetic in flight, which costs
// about as much as a small polygon's set-up. Polygons drawn one after
// another inside a CTruncatingRun share one change: the first sets the
// mode and the run's end puts the caller's back.
#pragma once

#include <xmmintrin.h>

namespace Vezaziz {

class CTruncatingRounding {
public:
    CTruncatingRounding() : iSets(!tState.truncating)
    {
        if (iSets) {
            tState.saved = _mm_getcsr();
            _mm_setcsr((tState.saved & ~kRoundingBits) | kTowardZero);
            tState.truncating = true;
        }
    }
    ~CTruncatingRounding()
    {
        if (iSets && !tState.inRun)
            Restore();
    }
    CTruncatingRounding(const CTruncatingRounding&) = delete;
    CTruncatingRounding& operator=(const CTruncatingRounding&) = delete;

    // The caller's mode back now, inside a run too: the run's next polygon
    // sets it again. Out of line, for callers built without the dynamic mode.
    static void Release();

private:
    static void Restore()
    {
        if (tState.truncating) {
            _mm_setcsr(tState.saved);
            tState.truncating = false;
        }
    }

    friend class CTruncatingRun;
    static constexpr unsigned kRoundingBits = 0x6000;
    static constexpr unsigned kTowardZero = 0x6000;
    // The mode is a register of each thread, and so is this record of it.
    struct State {
        bool truncating;
        bool inRun;
        unsigned saved;
    };
    static inline thread_local State tState{};
    bool iSets;
};

// Polygons drawn one after another with no floating-point arithmetic of the
// caller between them (only the rasterizer's vertex calls and End), under
// one change of the rounding mode. A run inside another is part of it.
class CTruncatingRun {
public:
    CTruncatingRun() : iOuter(!CTruncatingRounding::tState.inRun) { CTruncatingRounding::tState.inRun = true; }
    // Out of line, in a file built for the dynamic mode.
    ~CTruncatingRun();
    CTruncatingRun(const CTruncatingRun&) = delete;
    CTruncatingRun& operator=(const CTruncatingRun&) = delete;

private:
    bool iOuter;
};

} // namespace Vezaziz
