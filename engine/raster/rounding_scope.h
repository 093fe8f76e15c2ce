// The processor rows were written for an x87 unit loaded with rounding
// toward zero at 53-bit precision: every operation, every store to single
// precision and every conversion truncates. Their forms here compute in
// double precision with the SSE rounding mode set to toward-zero for the
// duration of one polygon, and put the caller's MXCSR back afterwards.
// The files that run under it are built with -frounding-math, so the
// compiler neither folds nor moves arithmetic across the mode change.
#pragma once

#include <xmmintrin.h>

namespace Vezaziz {

class CTruncatingRounding {
public:
    CTruncatingRounding() : iSaved(_mm_getcsr()) { _mm_setcsr((iSaved & ~kRoundingBits) | kTowardZero); }
    ~CTruncatingRounding() { _mm_setcsr(iSaved); }
    CTruncatingRounding(const CTruncatingRounding&) = delete;
    CTruncatingRounding& operator=(const CTruncatingRounding&) = delete;

private:
    static constexpr unsigned kRoundingBits = 0x6000;
    static constexpr unsigned kTowardZero = 0x6000;
    unsigned iSaved;
};

} // namespace Vezaziz
