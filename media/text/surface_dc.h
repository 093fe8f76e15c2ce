// A device context over a surface of the render core, for drawing text on
// it: the surface is locked (unless it already is) while the context
// lives.
#pragma once

#include "engine/render/surface.h"
#include "platform/host/gdi_types.h"

class CSurfaceDC {
public:
    explicit CSurfaceDC(Vezaziz::CSurface& surface);
    ~CSurfaceDC();
    CSurfaceDC(const CSurfaceDC&) = delete;
    CSurfaceDC& operator=(const CSurfaceDC&) = delete;

    // Null when the surface has no pixels or is not 16, 24 or 32 bits.
    HDC Get() const { return iDC; }

private:
    Vezaziz::CSurface& iSurface;
    bool iLocked = false;
    HDC iDC = nullptr;
};
