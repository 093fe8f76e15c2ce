// A surface kept as a device-independent bitmap for the window blit: its
// rows are padded as a DIB's, its bitmap header and colour masks are ready,
// and 8-bit surfaces carry a 256-entry palette (x8r8g8b8 entries, the
// layout of a DIB colour table).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/surface.h"
#include "engine/render/system_memory_palette.h"
#include "platform/host/gdi_blit.h"

namespace Vezaziz {

struct CDIBSurfaceBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    DWORD bmiColors[3];  // red, green and blue masks
};
static_assert(sizeof(CDIBSurfaceBITMAPINFO) == 52);

class CDIBSurface : public CSurface {
public:
    CDIBSurface() = default;
    // Formats of 8, 16, 24 or 32 bits; others make an empty surface.
    CDIBSurface(unsigned width, unsigned height, const CPixelFormat& format) { Initialize(width, height, format); }
    CDIBSurface(const CDIBSurface&) : CSurface() {}
    ~CDIBSurface() override = default;

    void Initialize(unsigned width, unsigned height, const CPixelFormat& format);
    void Release();

    const CDIBSurfaceBITMAPINFO& Info() const { return iInfo; }
    CSystemMemoryPalette& Palette() { return iPalette; }
    const CSystemMemoryPalette& Palette() const { return iPalette; }

    void VirtualLock(unsigned) override {}
    void VirtualUnlock() override {}

private:
    CSystemMemoryPalette iPalette;
    CDIBSurfaceBITMAPINFO iInfo{};
    std::unique_ptr<std::uint8_t[]> iPixels;
};

// Shows a surface in the window's client area through GDI, at its top-left
// corner; the surface is locked for reading when it is not locked already.
void Blit(HWND window, CSurface& surface);
// The same with the DIB surface's own header and palette.
void Blit(HWND window, CDIBSurface& surface);

} // namespace Vezaziz
