// A hierarchical z-buffer: answers quickly whether anything drawn inside a
// screen rectangle at a given depth can be seen in front of a fixed depth
// image. Depths are reciprocal distances w = 1/z (larger is nearer) stored
// as unsigned 16-bit w × 32768; 0 is infinitely far, so a cleared buffer
// hides nothing. The base level is z16; each summary cell above it holds
// 0xFFFF − (minimum w below it) in its high half and the maximum in its low
// half, so that one unsigned maximum combines both when a level is built.
//
// The operations that touch every pixel or run many times per frame have
// processor variants, installed through CHZBufferKernels and chosen on each
// call from the processor's feature word; the portable routines are the
// reference every variant must reproduce.
#pragma once

#include <cstdint>

#include "engine/core/viewport.h"
#include "engine/render/surface.h"
#include "engine/render/system_memory_surface.h"

namespace Vezaziz {

class CHZBuffer;

// The processor kernels' entry points; an empty slot falls back to the next
// variant and finally to the portable routine.
struct CHZBufferKernels {
    // (buffer, left, top, right, bottom, w) → 1 when possibly visible.
    using VisibilityKernel = std::uint8_t (*)(const CHZBuffer&, float, float, float, float, float);
    // (base pixels, summary pixels, summary level count, size, base bytes).
    using SummaryKernel = void (*)(const void*, void*, unsigned, unsigned, unsigned);
    // (pointer, byte count, a multiple of 16).
    using ClearKernel = void (*)(void*, unsigned);
    // (source, destination, source pitch, destination pitch, source row
    // bytes, destination row bytes), for a z32 source into z16.
    using ReductionKernel = void (*)(const void*, void*, int, int, int, int);

    VisibilityKernel viewportVisibleX86iSSE = nullptr;
    VisibilityKernel viewportVisibleX86i3DNOW = nullptr;
    VisibilityKernel viewportVisibleX86xP6 = nullptr;
    SummaryKernel updateMipMapsX86xMMX = nullptr;
    SummaryKernel updateMipMapsX86iMMX = nullptr;
    ClearKernel clearX86iSSE = nullptr;
    ClearKernel clearX86xMMX = nullptr;
    ReductionKernel blitHZBX86xMMX = nullptr;
    ReductionKernel blitHZBX86iMMX = nullptr;
};

class CHZBuffer {
public:
    static constexpr unsigned kMaxLevels = 16;

    CHZBuffer() = default;
    explicit CHZBuffer(unsigned size) { Initialize(size); }
    CHZBuffer(const CHZBuffer&) = delete;
    CHZBuffer& operator=(const CHZBuffer&) = delete;
    // The level pointers stay valid: the surfaces' blocks move with them.
    CHZBuffer(CHZBuffer&&) noexcept = default;
    CHZBuffer& operator=(CHZBuffer&&) noexcept = default;

    // A power of two from 2 to 32768 (others are rounded down to one and
    // kept in that range).
    void Initialize(unsigned size);
    // The screen size that rectangles are given in.
    void AspectRatio(unsigned width, unsigned height);

    CSystemMemorySurface& Surface() { return iZSurface; }
    const CSystemMemorySurface& Surface() const { return iZSurface; }
    const CViewport& Viewport() const { return iViewport; }
    void Viewport(const CViewport& viewport) { iViewport = viewport; }
    std::uint32_t Flag() const { return iFlag; }
    void Flag(std::uint32_t flag) { iFlag = flag; }

    // Base level to 0: nothing occludes.
    void Clear();
    // Rebuilds the summary levels from the base.
    void Update();
    // False when everything inside the screen rectangle at reciprocal depth
    // w is certainly hidden.
    bool ViewportVisible(float left, float top, float right, float bottom, float w) const;

    // The portable routines.
    void ClearC();
    void UpdateMipMaps();
    bool ViewportVisibleC(float left, float top, float right, float bottom, float w) const;

    unsigned Size() const { return iSize; }
    unsigned LevelCount() const { return iLevels; }  // base level included
    float ScaleX() const { return iScaleX; }
    float ScaleY() const { return iScaleY; }
    float SizeMinus1() const { return iSizeMinus1; }
    float SizeMinus1C() const { return iSizeMinus1C; }
    // Level 0 is the 16-bit base, levels 1 and up the 32-bit summaries.
    void* Level(unsigned level) const { return iPoMix[level]; }
    int LevelPitch(unsigned level) const { return iPitchMix[level]; }
    std::int8_t LevelPitchBit(unsigned level) const { return iPitchMixBit[level]; }
    // A summary cell of a level, or a base pixel for level 0.
    std::uint32_t Cell(unsigned level, unsigned x, unsigned y) const;

    // The processor variants in use.
    static CHZBufferKernels cKernels;

private:
    float iScaleX = 1.0f;
    float iScaleY = 1.0f;
    float iSizeMinus1 = 0.0f;
    float iSizeMinus1C = 0.0f;
    std::uint32_t iSize = 0;
    std::uint32_t iFlag = 0;
    void* iPoMix[kMaxLevels] = {};
    int iPitchMix[kMaxLevels] = {};
    std::int8_t iPitchMixBit[kMaxLevels] = {};
    CViewport iViewport;
    CSystemMemorySurface iZSurface;
    CSystemMemorySurface iZSurfaceMix;
    unsigned iLevels = 0;
};

// Reduces a depth image into a smaller z16 surface, each destination pixel
// the minimum (the farthest) of its block: d32 (float w) and z32 sources.
// Locks what is not locked. Any other pair of formats writes nothing.
void BlitHZB(CSurface& destination, CSurface& source);
void BlitHZBC(CSurface& destination, CSurface& source);

} // namespace Vezaziz
