// Mono-shaded texels mixed with the destination: the shaded texel weighs
// factor / 32 and the destination (32 - factor) / 32, per channel.
#include <type_traits>

#include "engine/raster/blend_ops.h"
#include "engine/raster/portable_spans.h"
#include "engine/raster/textured_span_frame.h"

namespace Vezaziz {

namespace raster {
namespace {

template <bool kOpacity>
struct VarBlendC {
    static constexpr bool kKey = kOpacity;
    static constexpr bool kMono = true;
    static constexpr bool kWritesDepth = false;
    template <class Texel>
    std::uint16_t Colour(const Texel& texel, std::uint32_t raw, std::uint16_t dest, std::uint32_t b) const
    {
        const std::uint32_t s = b >> 10;
        std::uint32_t shaded;
        if constexpr (std::is_same_v<Texel, Texel8>) {
            shaded = texel.Shaded(raw, s);
        } else {
            shaded = channels.Apply([raw, s](Channel c, std::uint32_t) { return (((raw & c.mask) * s) >> 5) & c.mask; });
        }
        const std::uint32_t d = dest;
        return channels.Apply([shaded, d](Channel c, std::uint32_t f) -> std::uint32_t {
            const auto tc = static_cast<std::int32_t>(shaded & c.mask);
            const auto dc = static_cast<std::int32_t>(d & c.mask);
            // Factors above 32 (alpha components above 1) wrap in 32 bits
            // rather than overflow.
            const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(tc - dc) * f);
            return static_cast<std::uint32_t>((product >> 5) + dc) & c.mask;
        });
    }
    Channels channels;
};

} // namespace
} // namespace raster

MERIDANE_DEFINE_PORTABLE_SPANS(VarTransparencyGouraudmono, raster::VarBlendC<false>)
MERIDANE_DEFINE_PORTABLE_SPANS(VarTransparencyOpacityGouraudmono, raster::VarBlendC<true>)

} // namespace Vezaziz
