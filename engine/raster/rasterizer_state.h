// The state every software rasterizer routine works on. The front ends
// (CSoftwareRasterizer, CSoftwarePanoramaRasterizer, the software draw
// stage) fill the front-end block and queue the vertices of one polygon; a
// row of the routine table draws it through three routines that pass almost
// nothing as parameters: a polygon routine, a triangle walker and a span
// filler. The block `dataRASTERIZER` holds the constants, edge records and
// hand-over values of the processor rows.
//
// All of it is global and unguarded: one polygon at a time, on the thread
// that draws the frame.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/vector.h"

namespace Vezaziz {

class CSurface;

// One queued vertex. v: screen x, y and the reciprocal depth 1/z; uv:
// texture coordinates; rgba: colour, whose z is the mono intensity. The
// polygon routines rewrite the fields in place (shifted, scaled), so a
// queued vertex is drawn once.
struct CRasterizerVertexV2 {
    CT3DVector<float> v;
    CT2DVector<float> uv;
    CT4DVector<float> rgba;
};
static_assert(sizeof(CRasterizerVertexV2) == 36);

// One polygon edge from its upper to its lower end, sampled once per
// scanline: the fields hold the values at the sample of the current row
// (y' = row + 1 in the half-pixel-shifted coordinates). dXOverdY = FLT_MAX
// marks an empty edge.
struct CRenderEdgeV2 {
    std::int32_t yStart;
    std::int32_t yEnd;
    float x;
    float z;
    float dXOverdY;
    float dZOverdY;
    float u;
    float v;
    float dUOverdY;
    float dVOverdY;
    float r;
    float dROverdY;
    float g;
    float dGOverdY;
    float b;
    float dBOverdY;
    float a;
    float dAOverdY;
};
static_assert(sizeof(CRenderEdgeV2) == 72);

// Depth correction plane of the panorama depth pass.
struct CRasterizerGenAYAX {
    float adjustX;
    float adjustY;
};

using RasterizerComputeNgonsFunction = void (*)();
using RasterizerProcessorTriangleFunction = void (*)(CRenderEdgeV2* leftEdge, CRenderEdgeV2* rightEdge,
                                                     std::int32_t firstHalfEnd);
using RasterizerProcessorEdgeFunction = void (*)(std::int32_t xFirst, std::int32_t xEnd, CRenderEdgeV2* leftEdge);

// A triangle walker of either kind: the portable walkers take no
// parameters, the processor walkers take the upper part's edges and its
// end row. A row always pairs a walker with its own polygon routine, which
// knows which kind it calls.
struct CRasterizerTriangleRoutine {
    constexpr CRasterizerTriangleRoutine() = default;
    constexpr CRasterizerTriangleRoutine(void (*routine)()) : portable(routine) {}
    constexpr CRasterizerTriangleRoutine(RasterizerProcessorTriangleFunction routine) : processor(routine) {}

    void (*portable)() = nullptr;
    RasterizerProcessorTriangleFunction processor = nullptr;
};

// A span filler of either kind: the portable fillers take no parameters,
// the processor fillers take the span's first pixel, its end and the left
// edge.
struct CRasterizerEdgeRoutine {
    constexpr CRasterizerEdgeRoutine() = default;
    constexpr CRasterizerEdgeRoutine(void (*routine)()) : portable(routine) {}
    constexpr CRasterizerEdgeRoutine(RasterizerProcessorEdgeFunction routine) : processor(routine) {}

    void (*portable)() = nullptr;
    RasterizerProcessorEdgeFunction processor = nullptr;
};

inline constexpr int kRasterizerVertexCount = 64;

// ---- Front-end block (zero at load) ----

// Processor class and target formats of the selected row.
extern std::uint32_t rasterizerFlag1;
// Render flags in force; the portable routines read their mode from it.
extern std::uint32_t rasterizerFlag2;
extern RasterizerComputeNgonsFunction rasterizerComputeNgonsFunction;
extern CRasterizerTriangleRoutine rasterizerRenderTriangleFunction;
extern CRasterizerEdgeRoutine rasterizerRenderEdgeFunction;
extern const char* renderName;

// Clip rectangle: rows rasterizerTopInt .. rasterizerBottomPlus1Int - 1,
// columns rasterizerLeftInt .. rasterizerRightPlus1Int - 1.
extern std::int32_t rasterizerTopInt;
extern std::int32_t rasterizerBottomPlus1Int;
extern float rasterizerLeft;
extern std::int32_t rasterizerLeftInt;
extern float rasterizerRightPlus1;
extern std::int32_t rasterizerRightPlus1Int;
extern float rasterizerBottomPlus1[2];  // {FLT_MAX, bottom + 1}
extern float rasterizerLRclip[2];       // {right + 1, -left}

extern const CSurface* rasterizerRenderBuffer;
extern std::uint8_t* rasterizerRenderPointerOrig;
extern std::int32_t rasterizerRenderBufferPitch;  // bytes per row
extern std::uint8_t* rasterizerRenderPointer;     // current row, portable rows
extern std::uint8_t* rasterizerZBufferPointerOrig;
extern std::int32_t rasterizerZBufferPitch;       // bytes per row
extern std::uint8_t* rasterizerZBufferPointer;    // current row, portable rows

// Texture, in the texel-address format: a texel index is
// ((V & MaskV) | (U & MaskU)) >> (32 - H - W).
extern const std::uint8_t* rasterizerTexturePointerOrig;
extern std::int32_t rasterizerTextureBufferPitch;  // texels
extern float rasterizerText_Decal[2];
extern std::uint32_t rasterizerDouble_MaskU[2];
extern std::uint32_t rasterizerDouble_MaskV[2];
extern std::uint32_t rasterizerDouble_32moinsTextHplusTextW[2];
// Size of the bound texture or panorama face, so that the warp never reads
// outside it.
extern std::int32_t rasterizerTextureWidth;
extern std::int32_t rasterizerTextureHeight;

// Panorama face depth image and the warp's texel-address factors.
extern const std::uint8_t* rasterizerTextureZPointerOrig;
extern std::uint32_t rasterizerWarpPmad_uv[2];
extern std::uint32_t rasterizerWarpPsrdw_uv[2];

// 8-bit textures: palette row 0 (16-bit destination colours); rows 3 to 34
// follow at 512-byte steps with the colours at mono levels 0 to 31.
extern const std::uint16_t* rasterizerRawPalettePointer;
extern std::int32_t rasterizerPaletteBufferPitch;
extern const std::uint16_t* rasterizerGouraudPalettePointer;

extern std::uint32_t rasterizerConstantColor;
extern std::uint32_t rasterizerChromaKeyColor;

// Channel masks of the 16-bit target (5-6-5 or 5-5-5).
extern std::uint32_t rasterizerGreenredblueAnd[2];
extern std::uint32_t rasterizerGreenredblueOr[2];
extern std::uint32_t rasterizerGreenAnd;
extern std::uint32_t rasterizerGreenOr;
extern std::uint32_t rasterizerRedAnd;
extern std::uint32_t rasterizerRedOr;

// Global alpha factors, 0 to 32, and their packed forms.
extern std::uint16_t rasterizerGlobalAlphaR;
extern std::uint16_t rasterizerGlobalAlphaG;
extern std::uint16_t rasterizerGlobalAlphaB;
extern std::uint32_t rasterizerGlobalAlphaPMADD_RxB_OrigOrig[2];
extern std::uint32_t rasterizerGlobalAlphaPMADD_xGx_OrigOrig[2];

// Gradients along x of the current triangle.
extern float rasterizerDOneOverZOverdX;
extern std::int32_t rasterizerDOneOverZOverdXInt32;
extern float rasterizerWOozInterpolStep;
extern float rasterizerDVUOverZOverdX[2];
extern float rasterizerVUozInterpolStep[2];
extern std::int32_t rasterizerDVUOverZOverdXInt32[2];
extern float rasterizerDBOverZOverdX;
extern std::int32_t rasterizerDBOverZOverdXInt32;
extern float rasterizerDROverZOverdX;
extern float rasterizerDGOverZOverdX;
extern float rasterizerTextWarp_Decal[2];

// The current span of the portable rows.
extern std::int32_t rasterizerXb;
extern std::int32_t rasterizerXe;
extern CRenderEdgeV2* leftEdge;
extern CRenderEdgeV2* leftEdge1stHalf;
extern CRenderEdgeV2* rightEdge1stHalf;
extern CRenderEdgeV2* leftEdge2ndHalf;
extern CRenderEdgeV2* rightEdge2ndHalf;

extern CRasterizerVertexV2 rasterizerVertices[kRasterizerVertexCount];
// One past the last queued vertex.
extern CRasterizerVertexV2* rasterizerVerticesPointer;

// Coverage masks of the panorama viewport: one 64-bit word per screen row,
// bit 63 for unit 0, a unit being 2^rasterizerCvpUnitSizeEnBits pixels.
extern const std::uint64_t* rasterizerViewportComplex;
extern std::uint32_t rasterizerCvpHalfMaxXSize;
extern std::uint32_t rasterizerCvpUnitSizeEnBits;
extern std::uint32_t rasterizerCvpUnitSizeMask;

// Depth conversion of the panorama depth pass.
extern CRasterizerGenAYAX rasterizerZAdjustYX;
extern float rasterizerZAdjustConst;
extern CRasterizerGenAYAX rasterizerZNAdjustYX;
extern float rasterizerZNAdjustConst;
extern std::int32_t rasterizerZNAdjustZ;

// The queued vertices, [first, last), never more than the queue holds.
inline CRasterizerVertexV2* QueuedVerticesEnd()
{
    CRasterizerVertexV2* end = rasterizerVerticesPointer;
    if (end < rasterizerVertices)
        return rasterizerVertices;
    if (end > rasterizerVertices + kRasterizerVertexCount)
        return rasterizerVertices + kRasterizerVertexCount;
    return end;
}

} // namespace Vezaziz

// ---- Processor-row block ----
namespace dataRASTERIZER {

using Vezaziz::CRenderEdgeV2;

inline constexpr float floatHalf[2] = {0.5f, 0.5f};
inline constexpr float floatOne[2] = {1.0f, 1.0f};
inline constexpr float GouraudMonoBias[2] = {32767.0f, 32767.0f};
inline constexpr std::uint32_t zbufferBiasInt[2] = {0x0F800000u, 0x0F800000u};
inline constexpr float zbufferBiasFloat[2] = {2147483648.0f, 0.0f};
inline constexpr float rasterizerInterpolStepFloat[2] = {32.0f, 32.0f};
inline constexpr std::uint64_t mask_FFFF0000 = 0xFFFFFFFF00000000ull;
inline constexpr std::uint64_t mask_0000FFFF = 0x00000000FFFFFFFFull;
inline constexpr std::uint64_t mask_FF000000 = 0xFFFF000000000000ull;
inline constexpr std::uint64_t mask_00FF0000 = 0x0000FFFF00000000ull;
inline constexpr std::uint64_t mask_FF00FF00 = 0xFFFF0000FFFF0000ull;
inline constexpr std::uint64_t mask_000000FF = 0x000000000000FFFFull;
inline constexpr std::uint64_t mask_80000000 = 0x8000000000000000ull;
// x87 control word of the processor rows: exceptions masked, 53-bit
// precision, rounding toward zero. Here the rows run their arithmetic in
// double precision under the same rounding (see rounding_scope.h).
inline constexpr std::uint16_t rast_cw = 0x0E7F;

// Entry i of tab_Reste is i; of tab_ooReste 1/i rounded to single
// precision (0 for i = 0), each as a pair: the remaining pixels of a
// partial perspective run and their reciprocal.
inline constexpr std::array<std::array<float, 2>, 64> tab_Reste = [] {
    std::array<std::array<float, 2>, 64> t{};
    for (int i = 0; i < 64; ++i)
        t[i] = {float(i), float(i)};
    return t;
}();
inline constexpr std::array<std::array<float, 2>, 64> tab_ooReste = [] {
    std::array<std::array<float, 2>, 64> t{};
    for (int i = 1; i < 64; ++i)
        t[i] = {1.0f / float(i), 1.0f / float(i)};
    return t;
}();
// 32 - i for i = 0 to 32, then seven zeros.
inline constexpr std::array<std::int32_t, 40> tab_32moinsX = [] {
    std::array<std::int32_t, 40> t{};
    for (int i = 0; i <= 32; ++i)
        t[i] = 32 - i;
    return t;
}();

// The three edges of the current triangle, and the lower part's pair
// (leftEdge2ndHalf null when there is none).
extern CRenderEdgeV2 edge1st;
extern CRenderEdgeV2 edge2nd;
extern CRenderEdgeV2 edge3rd;
extern CRenderEdgeV2* leftEdge2ndHalf;
extern CRenderEdgeV2* rightEdge2ndHalf;

extern std::uint8_t* rasterizerRenderPointer;
extern std::uint8_t* rasterizerZBufferPointer;
extern std::int32_t rasterizerXb;
extern std::int32_t rasterizerXe;
extern std::int32_t rasterizerXbb;
extern std::int32_t rasterizerXee;
extern std::uint64_t savMaskWarpY[2];
extern std::int32_t rasterizerDOneOverZOverdXInt32;

// Linear steps in the texel-address format: {du, dv} per pixel and the
// two-pixel steps, both halves.
extern std::int32_t rasterizerSimple_deltaVU[2];
extern std::int32_t rasterizerDouble_delta2U[2];
extern std::int32_t rasterizerDouble_delta2V[2];
// Mono intensity step as a 16-bit lane, and the two-pixel step in four lanes.
extern std::uint32_t rasterizerSimple_deltaB;
extern std::uint64_t rasterizerDouble_deltaB;

// Rows of the triangle's vertices, the upper part's end row and the rows
// left in the current part.
extern std::int32_t y1;
extern std::int32_t y2;
extern std::int32_t y3;
extern std::int32_t d;
extern std::int32_t cpt;

// Does nothing; kept as the block's entry.
void PreCalcAsm();

} // namespace dataRASTERIZER
