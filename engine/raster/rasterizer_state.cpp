/*
 * Gives storage to the globals through which a front end hands one polygon to the drawing
 * routines. They have static storage, so all start at zero or null except the vertex queue's end
 * pointer, and a front end must fill its block before a routine reads it. The two namespaces
 * repeat some names, such as rasterizerXb, for separate objects: a write to one leaves the other
 * unchanged.
 */
#include "engine/raster/rasterizer_state.h"

namespace Vezaziz {

std::uint32_t rasterizerFlag1;
std::uint32_t rasterizerFlag2;
RasterizerComputeNgonsFunction rasterizerComputeNgonsFunction;
// Both function pointers inside are null until a table row is selected, and setting one kind
// leaves the other null.
CRasterizerTriangleRoutine rasterizerRenderTriangleFunction;
CRasterizerEdgeRoutine rasterizerRenderEdgeFunction;
const char* renderName;

// Top and bottom + 1 both start at 0, a clip that holds no rows.
std::int32_t rasterizerTopInt;
std::int32_t rasterizerBottomPlus1Int;
float rasterizerLeft;
std::int32_t rasterizerLeftInt;
float rasterizerRightPlus1;
std::int32_t rasterizerRightPlus1Int;
float rasterizerBottomPlus1[2];
float rasterizerLRclip[2];

const CSurface* rasterizerRenderBuffer;
std::uint8_t* rasterizerRenderPointerOrig;
std::int32_t rasterizerRenderBufferPitch;
std::uint8_t* rasterizerRenderPointer;
std::uint8_t* rasterizerZBufferPointerOrig;
std::int32_t rasterizerZBufferPitch;
std::uint8_t* rasterizerZBufferPointer;

const std::uint8_t* rasterizerTexturePointerOrig;
std::int32_t rasterizerTextureBufferPitch;
float rasterizerText_Decal[2];
std::uint32_t rasterizerDouble_MaskU[2];
std::uint32_t rasterizerDouble_MaskV[2];
std::uint32_t rasterizerDouble_32moinsTextHplusTextW[2];
std::int32_t rasterizerTextureWidth;
std::int32_t rasterizerTextureHeight;

const std::uint8_t* rasterizerTextureZPointerOrig;
std::uint32_t rasterizerWarpPmad_uv[2];
std::uint32_t rasterizerWarpPsrdw_uv[2];

// Counted in 16-bit entries, a 512-byte row step is 256. Mono level m lies in row m + 3, so level
// 31 is row 34, 17408 bytes past row 0.
const std::uint16_t* rasterizerRawPalettePointer;
std::int32_t rasterizerPaletteBufferPitch;
const std::uint16_t* rasterizerGouraudPalettePointer;

std::uint32_t rasterizerConstantColor;
std::uint32_t rasterizerChromaKeyColor;

std::uint32_t rasterizerGreenredblueAnd[2];
std::uint32_t rasterizerGreenredblueOr[2];
std::uint32_t rasterizerGreenAnd;
std::uint32_t rasterizerGreenOr;
std::uint32_t rasterizerRedAnd;
std::uint32_t rasterizerRedOr;

std::uint16_t rasterizerGlobalAlphaR;
std::uint16_t rasterizerGlobalAlphaG;
std::uint16_t rasterizerGlobalAlphaB;
std::uint32_t rasterizerGlobalAlphaPMADD_RxB_OrigOrig[2];
std::uint32_t rasterizerGlobalAlphaPMADD_xGx_OrigOrig[2];

float rasterizerDOneOverZOverdX;
std::int32_t rasterizerDOneOverZOverdXInt32;
float rasterizerWOozInterpolStep;
float rasterizerDVUOverZOverdX[2];
float rasterizerVUozInterpolStep[2];
std::int32_t rasterizerDVUOverZOverdXInt32[2];
float rasterizerDBOverZOverdX;
std::int32_t rasterizerDBOverZOverdXInt32;
float rasterizerDROverZOverdX;
float rasterizerDGOverZOverdX;
float rasterizerTextWarp_Decal[2];

std::int32_t rasterizerXb;
std::int32_t rasterizerXe;
CRenderEdgeV2* leftEdge;
CRenderEdgeV2* leftEdge1stHalf;
CRenderEdgeV2* rightEdge1stHalf;
CRenderEdgeV2* leftEdge2ndHalf;
CRenderEdgeV2* rightEdge2ndHalf;

CRasterizerVertexV2 rasterizerVertices[kRasterizerVertexCount];
// Starts at the array's first element, which means an empty queue; a null here would not belong to
// the array.
CRasterizerVertexV2* rasterizerVerticesPointer = rasterizerVertices;

// With a unit size of 3 bits, pixel 20 falls in unit 20 >> 3 = 2, which is bit 61 of its row's
// word.
const std::uint64_t* rasterizerViewportComplex;
std::uint32_t rasterizerCvpHalfMaxXSize;
std::uint32_t rasterizerCvpUnitSizeEnBits;
std::uint32_t rasterizerCvpUnitSizeMask;

CRasterizerGenAYAX rasterizerZAdjustYX;
float rasterizerZAdjustConst;
CRasterizerGenAYAX rasterizerZNAdjustYX;
float rasterizerZNAdjustConst;
std::int32_t rasterizerZNAdjustZ;

} // namespace Vezaziz

namespace dataRASTERIZER {

CRenderEdgeV2 edge1st;
CRenderEdgeV2 edge2nd;
CRenderEdgeV2 edge3rd;
// Distinct from the pointer of the same name in Vezaziz; null at load, so no lower part is
// pending.
CRenderEdgeV2* leftEdge2ndHalf;
CRenderEdgeV2* rightEdge2ndHalf;

std::uint8_t* rasterizerRenderPointer;
std::uint8_t* rasterizerZBufferPointer;
std::int32_t rasterizerXb;
std::int32_t rasterizerXe;
std::int32_t rasterizerXbb;
std::int32_t rasterizerXee;
std::uint64_t savMaskWarpY[2];
std::int32_t rasterizerDOneOverZOverdXInt32;

std::int32_t rasterizerSimple_deltaVU[2];
std::int32_t rasterizerDouble_delta2U[2];
std::int32_t rasterizerDouble_delta2V[2];
std::uint32_t rasterizerSimple_deltaB;
std::uint64_t rasterizerDouble_deltaB;

std::int32_t y1;
std::int32_t y2;
std::int32_t y3;
std::int32_t d;
std::int32_t cpt;

void PreCalcAsm() {}

} // namespace dataRASTERIZER
