/*
 * Fills one span, from rasterizerXb up to but excluding rasterizerXe, taking row pointers, colour
 * and depth gradient from the shared rasterizer state. The caller must have published the span and
 * leftEdge first; an empty span writes nothing.
 */
#include "engine/raster/flat_spans.h"

#include "engine/raster/raster_math.h"

namespace Vezaziz {

namespace {

// Depth of the first pixel's centre, already in the 2^31 scale.
std::uint32_t StartDepth()
{
    const CRenderEdgeV2& e = *leftEdge;
    // The polygon loop adds 0.5 to each vertex, so the centre of pixel x lies at x + 1: with
    // rasterizerXb 10 and e.x 10.25, dx is 0.75.
    const float dx = static_cast<float>(rasterizerXb + 1) - e.x;
    return raster::TruncateToDepth(static_cast<double>(e.z) + static_cast<double>(dx) * rasterizerDOneOverZOverdX);
}

} // namespace

void FlatC()
{
    auto* row = reinterpret_cast<std::uint16_t*>(rasterizerRenderPointer);
    const auto colour = static_cast<std::uint16_t>(rasterizerConstantColor);
    for (std::int32_t x = rasterizerXb; x < rasterizerXe; ++x)
        row[x] = colour;
}

void Zi32FlatC()
{
    auto* row = reinterpret_cast<std::uint16_t*>(rasterizerRenderPointer);
    auto* depth = reinterpret_cast<std::uint32_t*>(rasterizerZBufferPointer);
    const auto colour = static_cast<std::uint16_t>(rasterizerConstantColor);
    // A negative gradient becomes a large unsigned step, and the wrapping addition then subtracts.
    const auto step = static_cast<std::uint32_t>(rasterizerDOneOverZOverdXInt32);
    std::uint32_t z = StartDepth();
    for (std::int32_t x = rasterizerXb; x < rasterizerXe; ++x, z += step) {
        // Larger means nearer; at equal depth the earlier pixel stays.
        if (z > depth[x]) {
            row[x] = colour;
            depth[x] = z;
        }
    }
}

void Zi32b15C()
{
    auto* depth = reinterpret_cast<std::uint16_t*>(rasterizerZBufferPointer);
    const auto step = static_cast<std::uint32_t>(rasterizerDOneOverZOverdXInt32);
    std::uint32_t z = StartDepth();
    for (std::int32_t x = rasterizerXb; x < rasterizerXe; ++x, z += step) {
        const auto h = static_cast<std::uint16_t>(z >> 16);
        if (h > depth[x])
            depth[x] = h;
    }
}

} // namespace Vezaziz
