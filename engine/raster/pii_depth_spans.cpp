// Pentium II depth-only filler: the 16-bit buffer keeps the larger of its
// value and the upper half of the interpolated 32-bit depth.
#include "engine/raster/pii_spans.h"
#include "engine/raster/raster_math.h"

void Zi32b15AsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge)
{
    using namespace Vezaziz;
    const std::int32_t base = ++dataRASTERIZER::rasterizerXb;
    const float dx = static_cast<float>(base) - leftEdge->x;
    std::uint32_t z =
        raster::TruncateToDepth(static_cast<double>(leftEdge->z) + static_cast<double>(dx) * rasterizerDOneOverZOverdX);
    const auto step = static_cast<std::uint32_t>(dataRASTERIZER::rasterizerDOneOverZOverdXInt32);
    auto* row = reinterpret_cast<std::uint16_t*>(dataRASTERIZER::rasterizerZBufferPointer);
    for (std::int32_t x = xFirst; x < xEnd; ++x, z += step) {
        const auto h = static_cast<std::uint16_t>(z >> 16);
        if (h >= row[x])
            row[x] = h;
    }
}
