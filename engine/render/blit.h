// The one way pixels move between surfaces of any formats. A blit copies the
// overlapping rectangle of two surfaces (top-left corners aligned), turning
// each pixel from the source's format into the destination's channel by
// channel: the top bits of each channel are aligned, narrower channels are
// truncated and wider ones get zeros below. It also expands 8-bit indexed
// images through a palette, turns a colour key into alpha, converts float
// depth into integer or packed depth, and copies clipped rectangles between
// equal formats. Nothing is stretched or filtered; unsupported combinations
// leave the destination untouched.
//
// The forms that lock do so only for surfaces that carry none of the lock
// and debug bits, and unlock those afterwards (destination, then source,
// then palette).
#pragma once

#include <cstdint>

#include "engine/core/viewport.h"
#include "engine/render/surface.h"

namespace Vezaziz {

// value >> shift for shift > 0, value << -shift for shift < 0 (logical); a
// shift of 32 or more either way gives 0.
std::uint32_t ShiftRight(std::uint32_t value, int shift);

// The converter: locks nothing.
void Blit(CSurface& destination, CSurface& source, CSurface* palette, bool colorKey, std::uint32_t keyValue);

void Blit(CSurface& destination, CSurface& source, bool colorKey, std::uint32_t keyValue);
void Blit(CSurface& destination, CSurface& source);
// With the colour key on.
void Blit(CSurface& destination, CSurface& source, std::uint32_t keyValue);
void Blit(CSurface& destination, CSurface& source, CSurface& palette, bool colorKey, std::uint32_t keyValue);
void Blit(CSurface& destination, CSurface& source, CSurface& palette, std::uint32_t keyValue);
void Blit(CSurface& destination, CSurface& source, CSurface& palette);

// The clipped copy between equal formats, locking both.
void Blit(CSurface& destination, const CViewport& destinationViewport, CSurface& source,
          const CViewport& sourceViewport);
// Each rectangle is clipped to its surface; the part both can hold is copied
// from corner to corner. Different formats copy nothing. Locks nothing.
void Blit2(CSurface& destination, const CViewport& destinationViewport, CSurface& source,
           const CViewport& sourceViewport, CSurface* palette);

// 32-bit float depth into integer depth (z16, z32) or into the 16-bit
// floating code of a 16-bit non-integer depth format. Locks nothing.
void BlitZ(CSurface& destination, CSurface& source);

} // namespace Vezaziz
