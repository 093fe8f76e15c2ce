// The clip rectangle of the software rasterizers, as the loops read it,
// kept inside the buffers a row writes.
#pragma once

#include <cstdint>

#include "engine/core/viewport.h"
#include "engine/render/surface.h"

namespace Vezaziz {

// The part of a clip rectangle whose cells of cellBytes bytes lie inside
// the surface; empty (right < left) for no surface or no pixels.
CViewport LimitToSurface(const CViewport& clip, const CSurface* surface, std::uint32_t cellBytes);

// Publishes the rectangle's integer and float forms; an empty rectangle
// publishes no rows and no columns, and bounds are held within 2^30.
void PublishRasterizerClip(const CViewport& clip);

} // namespace Vezaziz
