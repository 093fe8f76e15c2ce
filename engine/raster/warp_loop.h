// The portable panorama warp loop: the visible part of a cube face, queued
// as a convex polygon, fanned from its first vertex, with texture
// coordinates and 1/Z interpolated in perspective.
#pragma once

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz {

void BclNGons_WarpC();
void InsertWarpEdgeC(const CRasterizerVertexV2* a, const CRasterizerVertexV2* b, CRenderEdgeV2* edge, bool xOnly);
void BclY_WarpC();

} // namespace Vezaziz
