// The polygon loop of every portable row: prepares the queued vertices in
// place, fans the polygon from its first vertex, sets up three edges per
// triangle and walks the triangle scanline by scanline, calling the row's
// span filler for every non-empty span. The mode comes from rasterizerFlag2.
#pragma once

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz {

void BclNGons_GenC();
// Fills edge for the segment a-b (either order); xOnly fills yStart, yEnd,
// x and dXOverdY alone.
void InsertGenEdgeC(const CRasterizerVertexV2* a, const CRasterizerVertexV2* b, CRenderEdgeV2* edge, bool xOnly);
void BclY_GenC();

} // namespace Vezaziz
