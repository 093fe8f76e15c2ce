// Processor kernels of the hierarchical z-buffer, installed into
// CHZBuffer::cKernels: the visibility test (P6: portable C++ following the
// x87 rules; SSE), the summary rebuild and the reduction of a z32 image
// (the MMX and extended-MMX forms, written with SSE2), and the clear with
// 8- and 16-byte streaming stores. There are no 3DNow! forms.
//
// The summary kernels compare depths unsigned, so their pyramid equals the
// portable one for every depth; the reduction kernels saturate each depth
// at 0x7FFF as the MMX packing did (farther, so never hiding more).
#pragma once

#include <cstdint>

#include "engine/render/hzbuffer.h"

namespace Vezaziz {

// Fills CHZBuffer::cKernels; the polygon pipeline's constructor calls it.
void InstallHZBufferKernels();

// The descent both visibility kernels share, over a rectangle of base
// cells already clamped to the buffer (x0 > x1 or y0 > y1: nothing under
// it, visible) at the 16-bit depth z.
std::uint8_t VisibleInCells(const CHZBuffer& buffer, int x0, int y0, int x1, int y1, std::uint32_t z);

std::uint8_t ViewportVisibleAsmX86xP6(const CHZBuffer& buffer, float left, float top, float right, float bottom,
                                      float w);
std::uint8_t ViewportVisibleAsmX86iSSE(const CHZBuffer& buffer, float left, float top, float right, float bottom,
                                       float w);
// (base pixels, summary pixels, summary level count, size, base bytes).
void UpdateMipMapsAsmX86iMMX(const void* base, void* summary, unsigned levels, unsigned size, unsigned baseBytes);
void UpdateMipMapsAsmX86xMMX(const void* base, void* summary, unsigned levels, unsigned size, unsigned baseBytes);
// (pointer, byte count, a multiple of 16).
void ClearAsmX86xMMX(void* pointer, unsigned bytes);
void ClearAsmX86iSSE(void* pointer, unsigned bytes);
// (source, destination, source pitch, destination pitch, source row bytes,
// destination row bytes): 4 × 4 blocks of a z32 source into a square z16
// destination.
void BlitHZBAsmX86iMMX(const void* source, void* destination, int sourcePitch, int destinationPitch,
                       int sourceRowBytes, int destinationRowBytes);
void BlitHZBAsmX86xMMX(const void* source, void* destination, int sourcePitch, int destinationPitch,
                       int sourceRowBytes, int destinationRowBytes);

} // namespace Vezaziz
