// Additive and subtractive transparency without weights: every channel
// saturates at its maximum and clamps at zero.
#include "engine/raster/blend_ops.h"
#include "engine/raster/portable_spans.h"
#include "engine/raster/textured_span_frame.h"

namespace Vezaziz {

namespace raster {
namespace {

enum class Rule { add, srcSubDest, destSubSrc };

template <Rule kRule>
struct FixedTransparencyC {
    // Neither a chroma key nor an intensity takes part, so the last argument of Colour stays
    // unused, and a drawn pixel leaves the stored depth as it was.
    static constexpr bool kKey = false;
    static constexpr bool kMono = false;
    static constexpr bool kWritesDepth = false;
    template <class Texel>
    std::uint16_t Colour(const Texel& texel, std::uint32_t raw, std::uint16_t dest, std::uint32_t) const
    {
        const std::uint32_t t = texel.Colour(raw);
        const std::uint32_t d = dest;
        return channels.Apply([t, d](Channel c, std::uint32_t) -> std::uint32_t {
            // Addition ORs the texel with fill instead of masking it, so the final mask has to
            // drop whatever lies outside the field. The subtractions mask both operands first, so
            // a positive difference already stays inside the field: blue 7 - 3 gives 4. With 3 - 7
            // the unsigned difference wraps, the case ClampDown handles.
            if constexpr (kRule == Rule::add)
                return SaturateUp((d & c.mask) + (t | c.fill)) & c.mask;
            else if constexpr (kRule == Rule::srcSubDest)
                return ClampDown((t & c.mask) - (d & c.mask)) & 0xFFFFu;
            else
                return ClampDown((d & c.mask) - (t & c.mask)) & 0xFFFFu;
        });
    }
    Channels channels;
};

} // namespace
} // namespace raster

MERIDANE_DEFINE_PORTABLE_SPANS(AddTransparency, raster::FixedTransparencyC<raster::Rule::add>)
MERIDANE_DEFINE_PORTABLE_SPANS(SrcSubDestTransparency, raster::FixedTransparencyC<raster::Rule::srcSubDest>)
MERIDANE_DEFINE_PORTABLE_SPANS(DestSubSrcTransparency, raster::FixedTransparencyC<raster::Rule::destSubSrc>)

} // namespace Vezaziz
