// Table-driven square root and inverse square root for the polygon
// pipeline's per-vertex normalisation: one table read and a few integer
// operations on the float's bits, with 11 mantissa bits of argument and 16
// of result. For non-negative finite arguments only.
#pragma once

#include <bit>
#include <cstdint>

namespace Vezaziz {

// Entries 0..2047 serve arguments with an odd exponent (2·(1 + i/2048)),
// entries 2048..4095 those with an even one (1 + i/2048): the 16 high
// mantissa bits of the root.
extern std::uint16_t gSquareRootApproximationTable[4096];
extern std::uint16_t gInverseSquareRootApproximationTable[4096];

// Fills the tables before any static initialiser of a module that includes
// this header runs; counted, so the first instance does the work.
struct CMathTableInitializer {
    CMathTableInitializer();
    ~CMathTableInitializer();
    CMathTableInitializer(const CMathTableInitializer&) = delete;
    CMathTableInitializer& operator=(const CMathTableInitializer&) = delete;
    static int cCount;
};

static CMathTableInitializer sMathTableInitializer;

inline float SquareRootApproximation(float x)
{
    if (x == 0.0f)
        return 0.0f;
    const std::uint32_t b = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t r = (static_cast<std::uint32_t>(gSquareRootApproximationTable[(b >> 12) & 0xFFF]) << 7) |
                            (((b + 0x3F800000u) >> 1) & 0x7F800000u);
    return std::bit_cast<float>(r);
}

inline float InverseSquareRootApproximation(float x)
{
    if (x == 0.0f)
        return 0.0f;
    const std::uint32_t b = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t r = ((0x5F000000u - ((b >> 23) << 22)) & 0xFF800000u) |
                            (static_cast<std::uint32_t>(gInverseSquareRootApproximationTable[(b >> 12) & 0xFFF]) << 7);
    return std::bit_cast<float>(r);
}

} // namespace Vezaziz
