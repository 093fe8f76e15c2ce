// Plain textured fillers: the texel is stored as fetched.
#include "engine/raster/portable_spans.h"
#include "engine/raster/textured_span_frame.h"

namespace Vezaziz {

namespace raster {
namespace {

struct PlainC {
    static constexpr bool kKey = false;
    static constexpr bool kMono = false;
    static constexpr bool kWritesDepth = true;
    template <class Texel>
    std::uint16_t Colour(const Texel& texel, std::uint32_t raw, std::uint16_t, std::uint32_t) const
    {
        return texel.Colour(raw);
    }
};

} // namespace
} // namespace raster

MERIDANE_DEFINE_PORTABLE_SPANS(, raster::PlainC)

} // namespace Vezaziz
