// The Pentium II span fillers, used by the Pentium II and the Pentium with
// MMX rows: [Zi32] Texture{8|16} {Linear|FastPerspective} <variant> 1516AsmPII,
// and the depth-only Zi32b15AsmPII. Processor forms live outside the engine
// namespace.
#pragma once

#include <cstdint>

#include "engine/raster/rasterizer_state.h"

// X(variant word) for the thirteen variants of a processor block.
#define MERIDANE_PROCESSOR_VARIANTS(X) \
    X()                                \
    X(Opacity)                         \
    X(Gouraudmono)                     \
    X(OpacityGouraudmono)              \
    X(AddTransparency)                 \
    X(SrcSubDestTransparency)          \
    X(DestSubSrcTransparency)          \
    X(AddVarTransparency)              \
    X(SrcSubDestVarTransparency)       \
    X(DestSubSrcVarTransparency)       \
    X(VarTransparencyGouraudmono)      \
    X(VarTransparencyOpacityGouraudmono) \
    X(AddTransparencyGouraudmono)

#define MERIDANE_PII_SPAN_PARAMETERS std::int32_t xFirst, std::int32_t xEnd, Vezaziz::CRenderEdgeV2* leftEdge

// A filler and the polygon routine of its Pentium II row, which runs the
// filler inline.
#define MERIDANE_DECLARE_PII_SPAN(NAME)          \
    void NAME(MERIDANE_PII_SPAN_PARAMETERS);     \
    void BclNGons_##NAME();

#define MERIDANE_DECLARE_PII_SPANS(V)                                 \
    MERIDANE_DECLARE_PII_SPAN(Texture8Linear##V##1516AsmPII)           \
    MERIDANE_DECLARE_PII_SPAN(Texture8FastPerspective##V##1516AsmPII)  \
    MERIDANE_DECLARE_PII_SPAN(Zi32Texture8Linear##V##1516AsmPII)       \
    MERIDANE_DECLARE_PII_SPAN(Zi32Texture8FastPerspective##V##1516AsmPII) \
    MERIDANE_DECLARE_PII_SPAN(Texture16Linear##V##1516AsmPII)          \
    MERIDANE_DECLARE_PII_SPAN(Texture16FastPerspective##V##1516AsmPII) \
    MERIDANE_DECLARE_PII_SPAN(Zi32Texture16Linear##V##1516AsmPII)      \
    MERIDANE_DECLARE_PII_SPAN(Zi32Texture16FastPerspective##V##1516AsmPII)

#define MERIDANE_PII_SPAN(NAME, TEXEL, ADDRESSING, DEPTH, OP)                                  \
    void NAME(MERIDANE_PII_SPAN_PARAMETERS)                                                  \
    {                                                                                        \
        Vezaziz::pii::Span<Vezaziz::pii::TEXEL, Vezaziz::pii::Addressing::ADDRESSING, DEPTH, OP>(xFirst, xEnd, leftEdge); \
    }                                                                                        \
    void BclNGons_##NAME()                                                                   \
    {                                                                                        \
        Vezaziz::pii::Polygon<Vezaziz::pii::TEXEL, Vezaziz::pii::Addressing::ADDRESSING, DEPTH, OP>(); \
    }

// Defines the eight fillers of one variant over its colour step.
#define MERIDANE_DEFINE_PII_SPANS(V, OP)                                                       \
    MERIDANE_PII_SPAN(Texture8Linear##V##1516AsmPII, Texel8, Linear, false, OP)               \
    MERIDANE_PII_SPAN(Texture8FastPerspective##V##1516AsmPII, Texel8, FastPerspective, false, OP) \
    MERIDANE_PII_SPAN(Zi32Texture8Linear##V##1516AsmPII, Texel8, Linear, true, OP)            \
    MERIDANE_PII_SPAN(Zi32Texture8FastPerspective##V##1516AsmPII, Texel8, FastPerspective, true, OP) \
    MERIDANE_PII_SPAN(Texture16Linear##V##1516AsmPII, Texel16, Linear, false, OP)             \
    MERIDANE_PII_SPAN(Texture16FastPerspective##V##1516AsmPII, Texel16, FastPerspective, false, OP) \
    MERIDANE_PII_SPAN(Zi32Texture16Linear##V##1516AsmPII, Texel16, Linear, true, OP)          \
    MERIDANE_PII_SPAN(Zi32Texture16FastPerspective##V##1516AsmPII, Texel16, FastPerspective, true, OP)

MERIDANE_PROCESSOR_VARIANTS(MERIDANE_DECLARE_PII_SPANS)

void Zi32b15AsmPII(MERIDANE_PII_SPAN_PARAMETERS);
