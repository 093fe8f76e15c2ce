// Filling a surface, or a rectangle of it, with one colour converted to the
// surface's format (a paletted surface takes the colour value as its index).
// Clear locks the surface for writing when it is not locked already; the
// rectangle is clipped to the surface.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/viewport.h"
#include "engine/render/surface.h"

namespace Vezaziz {

void Clear(CSurface& surface, const CViewport& viewport, const CRGBAColor& color);
// Colour 0 on a surface whose pitch is its width is one byte fill.
void Clear(CSurface& surface, const CRGBAColor& color);

// The 32-bit fill loop; the surface must be addressable.
void ClearT(const CSurface& surface, const CViewport& viewport, std::uint32_t value);

} // namespace Vezaziz
