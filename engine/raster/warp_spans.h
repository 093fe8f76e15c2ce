// The panorama warp's span writers. The colour writer copies face texels
// into the 16-bit target; the depth writers turn the face's 32-bit depth
// texels into depths of the current camera in a 32-bit or 16-bit z-buffer.
// Texel positions are exact at every 32nd pixel and stepped linearly in
// between; reads never leave the face (a position on its far border takes
// the last column or row).
#pragma once

#include <cstdint>

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz {

void Warp16PitchC();
void WarpZi32PitchC();
void WarpZNi16PitchC();

} // namespace Vezaziz

// Processor forms: the Pentium (8 fraction bits, a carry walk of the texel
// offset) and the Pentium II / MMX ones (16-bit coordinate lanes, texel
// indices by packed multiply-adds, eight pixels a step).
void Warp16PitchAsmP5(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge);
void Warp16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge);
void WarpZi32PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge);
void WarpZNi16PitchAsmPII(std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge);

namespace Vezaziz::processor {

// How the Pentium II / MMX writers look up the texels of eight pixels: by
// 16-bit inserts, which every x86-64 processor runs, or by one AVX2 gather.
// Both give the same cells; the writers above take the faster one on this
// processor. Both builds are here, so that each can be held to the other.
enum class WarpGather { inserts, avx2 };

bool WarpGatherAvailable(WarpGather gather);

template <WarpGather kGather>
void Warp16PitchPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge);
template <WarpGather kGather>
void WarpZi32PitchPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge);
template <WarpGather kGather>
void WarpZNi16PitchPII(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge);

} // namespace Vezaziz::processor
