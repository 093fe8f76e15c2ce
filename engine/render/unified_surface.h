// One image kept in both forms: a DirectDraw surface for the device and a
// system-memory surface for the software code. A copy is two empty
// surfaces: nothing of the source is taken.
#pragma once

#include "engine/render/system_memory_surface.h"
#include "platform/directdraw_surface.h"

namespace Vezaziz {

class CUnifiedSurface {
public:
    CUnifiedSurface() = default;
    CUnifiedSurface(const CUnifiedSurface&) {}
    CUnifiedSurface& operator=(const CUnifiedSurface&) = delete;

    CDirectDrawSurface& DirectDrawSurface() { return directDrawSurface; }
    const CDirectDrawSurface& DirectDrawSurface() const { return directDrawSurface; }
    CSystemMemorySurface& SystemMemorySurface() { return systemMemorySurface; }
    const CSystemMemorySurface& SystemMemorySurface() const { return systemMemorySurface; }

    // Declared in this order, so that the system-memory surface goes first.
    CDirectDrawSurface directDrawSurface;
    CSystemMemorySurface systemMemorySurface;
};

} // namespace Vezaziz
