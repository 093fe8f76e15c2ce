#include "engine/core/sqrt_tables.h"

#include <cmath>

namespace Vezaziz {

std::uint16_t gSquareRootApproximationTable[4096];
std::uint16_t gInverseSquareRootApproximationTable[4096];

int CMathTableInitializer::cCount = 0;

namespace {

std::uint16_t HighMantissa(float value) { return static_cast<std::uint16_t>(std::bit_cast<std::uint32_t>(value) >> 7); }

void BuildTables()
{
    for (int i = 0; i < 2048; ++i) {
        const float odd = 2.0f * (1.0f + static_cast<float>(i) / 2048.0f);
        const float even = 1.0f + static_cast<float>(i) / 2048.0f;
        gSquareRootApproximationTable[i] = HighMantissa(std::sqrt(odd));
        gSquareRootApproximationTable[2048 + i] = HighMantissa(std::sqrt(even));
        gInverseSquareRootApproximationTable[i] = HighMantissa(1.0f / std::sqrt(odd));
        gInverseSquareRootApproximationTable[2048 + i] = HighMantissa(1.0f / std::sqrt(even));
    }
    // 1/√1 has an all-zero mantissa one exponent step up; under the fixed
    // exponent of the inverse it must read as just below 1.
    gInverseSquareRootApproximationTable[2048] = 0xFFFF;
}

} // namespace

CMathTableInitializer::CMathTableInitializer()
{
    if (cCount++ == 0)
        BuildTables();
}

CMathTableInitializer::~CMathTableInitializer() { --cCount; }

} // namespace Vezaziz
