// The polygon routines and triangle walkers of the processor rows, for
// the Pentium with MMX (asmP5) and the Pentium II (asmPII), and the warp
// loops of the panorama (also for the Pentium without MMX). Processor
// forms live outside the engine namespace.
#pragma once

#include <cstdint>

#include "engine/raster/rasterizer_state.h"

#define MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS \
    Vezaziz::CRenderEdgeV2 *leftEdge, Vezaziz::CRenderEdgeV2 *rightEdge, std::int32_t firstHalfEnd

#define MERIDANE_DECLARE_PROCESSOR_LOOPS(MODE, SUFFIX)     \
    void BclNGons_##MODE##asm##SUFFIX();                   \
    void BclY_##MODE##asm##SUFFIX(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS);

#define MERIDANE_PROCESSOR_MODES(X, SUFFIX) \
    X(Z, SUFFIX)                            \
    X(UV, SUFFIX)                           \
    X(PUV, SUFFIX)                          \
    X(UVGm, SUFFIX)                         \
    X(PUVGm, SUFFIX)                        \
    X(UVZ, SUFFIX)                          \
    X(PUVZ, SUFFIX)                         \
    X(UVZGm, SUFFIX)                        \
    X(PUVZGm, SUFFIX)

MERIDANE_PROCESSOR_MODES(MERIDANE_DECLARE_PROCESSOR_LOOPS, P5)
MERIDANE_PROCESSOR_MODES(MERIDANE_DECLARE_PROCESSOR_LOOPS, PII)

void BclNGons_WarpAsmP5();
void BclY_WarpAsmP5(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS);
void BclY_WarpZAsmP5(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS);
void BclNGons_WarpAsmPII();
void BclY_WarpAsmPII(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS);
void BclY_WarpZAsmPII(MERIDANE_PROCESSOR_TRIANGLE_PARAMETERS);
