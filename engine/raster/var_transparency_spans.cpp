// Additive and subtractive transparency with the texel weighted per channel
// by factor / 16. The names carry Gouraudmono, but no intensity is read.
#include "engine/raster/blend_ops.h"
#include "engine/raster/portable_spans.h"
#include "engine/raster/textured_span_frame.h"

namespace Vezaziz {

namespace raster {
namespace {

enum class Rule { add, srcSubDest, destSubSrc };

template <Rule kRule>
struct VarTransparencyC {
    static constexpr bool kKey = false;
    static constexpr bool kMono = false;
    // A depth-tested span is still compared with the z-buffer but leaves it unchanged, so a later
    // surface behind this one can still pass the test.
    static constexpr bool kWritesDepth = false;
    template <class Texel>
    std::uint16_t Colour(const Texel& texel, std::uint32_t raw, std::uint16_t dest, std::uint32_t) const
    {
        const std::uint32_t t = texel.Colour(raw);
        const std::uint32_t d = dest;
        return channels.Apply([t, d](Channel c, std::uint32_t a) -> std::uint32_t {
            // The channel stays at its own bit position, so the shift can leave fraction bits
            // below the mask: 0x0020 under mask 0x07E0 at weight 8 gives 0x0010. destSubSrc
            // subtracts those bits too, so 0x0040 - 0x0010 = 0x0030 is masked to 0x0020, a whole
            // level less.
            const std::uint32_t w = ((t & c.mask) * a) >> 4;
            if constexpr (kRule == Rule::add)
                return SaturateUp(w + ((d & c.mask) | c.fill)) & c.mask;
            else if constexpr (kRule == Rule::srcSubDest)
                return ClampDown((SaturateUp(w + c.fill) & c.mask) - (d & c.mask)) & c.mask;
            else
                return ClampDown((d & c.mask) - w) & c.mask;
        });
    }
    // Made with the colour step, once per span, so the pixels of a span share one set.
    Channels channels;
};

} // namespace
} // namespace raster

MERIDANE_DEFINE_PORTABLE_SPANS(AddVarTransparencyGouraudmono, raster::VarTransparencyC<raster::Rule::add>)
MERIDANE_DEFINE_PORTABLE_SPANS(SrcSubDestVarTransparencyGouraudmono, raster::VarTransparencyC<raster::Rule::srcSubDest>)
MERIDANE_DEFINE_PORTABLE_SPANS(DestSubSrcVarTransparencyGouraudmono, raster::VarTransparencyC<raster::Rule::destSubSrc>)

} // namespace Vezaziz
