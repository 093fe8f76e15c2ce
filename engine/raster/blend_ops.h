// Channel arithmetic of the portable transparency fillers. Each channel
// works on 32-bit values: a field mask M and a fill O (every bit above the
// field) make overflow and underflow show in the high half.
#pragma once

#include <cstdint>

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz::raster {

inline constexpr std::uint32_t kBlueAnd = 0x1f;
inline constexpr std::uint32_t kBlueOr = 0xffffffe0;

// Low half OR NOT high half: an overflow (high half 0 or 1) fills the field.
inline std::uint32_t SaturateUp(std::uint32_t x)
{
    return (x & 0xFFFF0000u) | ((x | ~(x >> 16)) & 0xFFFFu);
}

// Low half AND NOT high half: an underflow (high half 0xffff or 0xfffe)
// empties the field.
inline std::uint32_t ClampDown(std::uint32_t x)
{
    return (x & 0xFFFF0000u) | (x & ~(x >> 16) & 0xFFFFu);
}

struct Channel {
    std::uint32_t mask;
    std::uint32_t fill;
};

// The target's channels and the global alpha factors, read once per span.
struct Channels {
    // Applies a per-channel rule f(channel, factor) and merges the channels.
    template <class F>
    std::uint16_t Apply(F f) const
    {
        return static_cast<std::uint16_t>(f(red, alphaR) | f(green, alphaG) | f(blue, alphaB));
    }
    Channel red{rasterizerRedAnd, rasterizerRedOr};
    Channel green{rasterizerGreenAnd, rasterizerGreenOr};
    Channel blue{kBlueAnd, kBlueOr};
    std::uint32_t alphaR = rasterizerGlobalAlphaR;
    std::uint32_t alphaG = rasterizerGlobalAlphaG;
    std::uint32_t alphaB = rasterizerGlobalAlphaB;
};

} // namespace Vezaziz::raster
