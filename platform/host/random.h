// The game's pseudo-random numbers: one 15-bit linear congruential
// generator, x = x * 214013 + 2531011, result (x >> 16) & 0x7FFF. It serves
// every rand and srand of the game so that sequences do not depend on the
// C library. glibc's rand is never used.
#pragma once

#include <cstdint>

namespace host {

inline constexpr int kRandMax = 0x7FFF;

class CRandom15 {
public:
    explicit constexpr CRandom15(std::uint32_t seed = 1) : iState(seed) {}

    constexpr void Seed(std::uint32_t seed) { iState = seed; }

    constexpr int Next()
    {
        iState = iState * 214013u + 2531011u;
        return static_cast<int>((iState >> 16) & 0x7FFF);
    }

private:
    std::uint32_t iState;
};

// The process-wide generator (one per thread, as the original run-time
// library kept it), seeded with 1 until Srand is called.
int Rand();
void Srand(std::uint32_t seed);

} // namespace host
