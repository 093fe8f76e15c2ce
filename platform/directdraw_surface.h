// The engine's surface held by DirectDraw: textures for Direct3D (with a
// stage and a memory placement chosen from the flags and the device),
// off-screen images, and wrappers of the window's back buffer and z-buffer.
// Locking exposes the pixels through the surface fields; a texture that
// DirectDraw refuses to lock is edited through a system-memory texture that
// is loaded into it on unlock.
#pragma once

#include "engine/render/surface.h"
#include "platform/directdraw_palette.h"
#include "platform/host/d3d.h"

namespace Vezaziz {

class CDirectDrawSurface : public CSurface {
public:
    enum {
        texture = 1,
        systemMemory = 2,
        videoMemory = 4,
        agpMemory = 8,
        cacheMemory = 16,  // texture managed by Direct3D
        staticTexture = 32,
        dynamicTexture = 64,
        opaqueTexture = 128,
        zBuffer = 128,  // the same bit: the z-buffer for surfaces that are not textures
        stage0 = 0,     // bits 8 to 10: the texture stage
    };
    // Set by Initialize on a texture that cannot be locked directly.
    static constexpr std::uint32_t staging = 0x1000000;

    CDirectDrawSurface() = default;
    explicit CDirectDrawSurface(IDirectDrawSurface4* surface) { Initialize(surface); }
    CDirectDrawSurface(unsigned width, unsigned height, const CPixelFormat& format, unsigned flags)
    {
        Initialize(width, height, format, flags);
    }
    // A copy is empty: no interfaces, an empty palette.
    CDirectDrawSurface(const CDirectDrawSurface&) : CSurface() {}
    ~CDirectDrawSurface() override;

    // A new DirectDraw surface; without a DirectDraw interface the surface
    // stays empty.
    void Initialize(unsigned width, unsigned height, const CPixelFormat& format, unsigned flags);
    // Wraps an existing surface, not owned and without a reference of its own.
    void Initialize(IDirectDrawSurface4* surface);
    void Release();
    // Brings a lost surface back; its pixels must be drawn again.
    void Restore();
    HDC GetDC();
    void ReleaseDC(HDC dc);

    void VirtualLock(unsigned level) override;
    void VirtualUnlock() override;

    IDirectDrawSurface4* operator->() const { return iSurface; }
    operator IDirectDrawSurface4*() const { return iSurface; }
    operator IDirect3DTexture2*() const { return iTexture; }
    CDirectDrawPalette& Palette() { return iPalette; }
    const CDirectDrawPalette& Palette() const { return iPalette; }

    IDirectDrawSurface4* iSurface = nullptr;
    IDirectDrawSurface4* iSurface2 = nullptr;
    CDirectDrawPalette iPalette;
    IDirect3DTexture2* iTexture = nullptr;
};

// Fill and blit through DirectDraw, or through the software routines when a
// surface is locked. Rectangles are inclusive.
void Clear(CDirectDrawSurface& surface, const CRGBAColor& color);
void Clear(CDirectDrawSurface& surface, const CViewport& viewport, const CRGBAColor& color);
void Blit(CDirectDrawSurface& destination, CDirectDrawSurface& source, unsigned flags);
void Blit(CDirectDrawSurface& destination, const CViewport& destinationViewport, CDirectDrawSurface& source,
          const CViewport& sourceViewport, unsigned flags);

} // namespace Vezaziz
