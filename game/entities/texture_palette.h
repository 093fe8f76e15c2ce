// The palettes of colour-mapped textures as the software renderer reads
// them. With R the palette's row in bytes: the 16-bit colours at offset 0,
// their x8r8g8b8 form at R (two rows), and at (3 + s) × R for s = 0 to 31
// the colours shaded to s / 32 in the 16-bit format.
#pragma once

#include "engine/core/pixel_format.h"
#include "engine/render/system_memory_palette.h"

// Rows of a palette in that layout.
inline constexpr unsigned kShadedPaletteRows = 35;

// The 32-bit forms and the shading steps of the palette's colours, given
// in format (r5g5b5 or r5g6b5). A palette of fewer rows is left alone.
void UpdatePalette(Vezaziz::CSystemMemoryPalette& palette, const Vezaziz::CPixelFormat& pf);

// The 32-bit forms of r5g5b5 colours.
void InitReferncePalette(Vezaziz::CSystemMemoryPalette& palette);
