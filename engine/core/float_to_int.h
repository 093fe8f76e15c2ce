// Float-to-integer conversions that may overflow. They answer as the
// processor's conversion instructions do: a value outside the int32 range,
// an infinity or a NaN gives 0x80000000 (INT32_MIN), never undefined
// behaviour. Every such conversion of the tree goes through these.
//
// The range is tested in C++ rather than left to the instruction: compilers
// fold the instruction's intrinsic on constant NaN or out-of-range arguments
// to other values.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vezaziz {

inline constexpr std::int32_t kIntegerIndefinite = std::numeric_limits<std::int32_t>::min();

// Toward zero (cvttss2si / cvttsd2si). On x86-64 the instruction itself,
// which no compiler folds when it is written out: it answers 0x80000000
// for every value outside the range, as the test below does elsewhere.
inline std::int32_t TruncateToInt32(float x)
{
#if defined(__x86_64__) && defined(__GNUC__)
    std::int32_t r;
    asm("cvttss2si %1, %0" : "=r"(r) : "x"(x));
    return r;
#else
    if (!(x >= -2147483648.0f && x < 2147483648.0f))
        return kIntegerIndefinite;
    return static_cast<std::int32_t>(x);
#endif
}

inline std::int32_t TruncateToInt32(double x)
{
#if defined(__x86_64__) && defined(__GNUC__)
    std::int32_t r;
    asm("cvttsd2si %1, %0" : "=r"(r) : "x"(x));
    return r;
#else
    if (!(x > -2147483649.0 && x < 2147483648.0))
        return kIntegerIndefinite;
    return static_cast<std::int32_t>(x);
#endif
}

// In the current rounding mode: nearest-even, as the program never changes
// it (cvtss2si / cvtsd2si).
inline std::int32_t RoundToInt32(float x)
{
    if (!(x >= -2147483648.0f && x < 2147483648.0f))
        return kIntegerIndefinite;
#if defined(__SSE2__)
    return _mm_cvtss_si32(_mm_set_ss(x));
#else
    return static_cast<std::int32_t>(std::nearbyint(x));
#endif
}

inline std::int32_t RoundToInt32(double x)
{
    if (!(x >= -2147483648.5 && x < 2147483647.5))
        return kIntegerIndefinite;
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(x));
#else
    return static_cast<std::int32_t>(std::nearbyint(x));
#endif
}

} // namespace Vezaziz
