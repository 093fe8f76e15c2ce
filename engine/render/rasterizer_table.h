// The routine table of the software rasterizer: one row per render-flag
// combination and processor class, naming the polygon routine, triangle
// walker and span filler that draw with it. Rows 0 to 99 are the portable
// block (row 0 outlines the polygon), then the Pentium II block and the
// Pentium with MMX block, 105 rows each, whose perspective rows follow
// their linear twins. There is no K6-3D block: its
// 3DNow! routines cannot run on current processors, and that class draws
// with the Pentium II rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz {

struct CRenderTypeV2 {
    std::uint32_t flag1;  // processor class and target formats served
    std::uint32_t flag2;  // render flags
    RasterizerComputeNgonsFunction computeNgons;
    CRasterizerTriangleRoutine renderTriangle;
    CRasterizerEdgeRoutine renderEdge;
    const char* renderName;
};

extern const CRenderTypeV2 rasterizerRenderTable[];
extern const std::size_t rasterizerRenderTableSize;

inline const CRenderTypeV2* RasterizerRenderTableEnd() { return rasterizerRenderTable + rasterizerRenderTableSize; }

// The first row of each processor class (the low byte of a row's flag1),
// the table's end for classes without rows.
const CRenderTypeV2* const* RasterizerProcessorTable();

// The row whose label is `name`, or null.
const CRenderTypeV2* FindRasterizerRow(const char* name);

} // namespace Vezaziz
