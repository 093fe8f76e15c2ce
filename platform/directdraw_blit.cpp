// Fill and blit through DirectDraw; a locked surface goes through the
// software routines of the render core instead.
#include "engine/render/blit.h"
#include "engine/render/clear.h"
#include "platform/directdraw_surface.h"
#include "platform/directx_errors.h"

namespace Vezaziz {
namespace {

// DirectDraw refuses to blit a surface while it is locked, so this test picks the software path in
// the functions below.
bool Locked(const CSurface& s) { return (s.Flag() & CSurface::locked) != 0; }

// Viewport edges are inclusive while RECT excludes its right and bottom edges, hence the added
// one: columns 0 to 639 become left 0 and right 640.
RECT Rect(const CViewport& v) { return RECT{v.iLeft, v.iTop, v.iRight + 1, v.iBottom + 1}; }

} // namespace

void Clear(CDirectDrawSurface& surface, const CRGBAColor& color)
{
    if (Locked(surface)) {
        // The cast selects the CSurface overload; without it the call would resolve to this same
        // function and recurse without end.
        Clear(static_cast<CSurface&>(surface), color);
        return;
    }
    DDBLTFX fx{};
    fx.dwSize = sizeof fx;
    // Blt writes the fill value as a raw pixel, so the colour must first be converted to the
    // surface's own format.
    fx.dwFillColor = Convert(surface.PixelFormat(), color);
    // An empty surface has no interface to call, so it is reported as DDERR_INVALIDOBJECT through
    // the same throw as a failed Blt.
    const HRESULT hr = surface.iSurface != nullptr
                           ? surface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx)
                           : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("Clear", hr);
}

void Clear(CDirectDrawSurface& surface, const CViewport& viewport, const CRGBAColor& color)
{
    if (Locked(surface)) {
        Clear(static_cast<CSurface&>(surface), viewport, color);
        return;
    }
    DDBLTFX fx{};
    fx.dwSize = sizeof fx;
    fx.dwFillColor = Convert(surface.PixelFormat(), color);
    RECT r = Rect(viewport);
    const HRESULT hr = surface.iSurface != nullptr
                           ? surface->Blt(&r, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx)
                           : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("Clear", hr);
}

void Blit(CDirectDrawSurface& destination, CDirectDrawSurface& source, unsigned flags)
{
    // One locked surface is enough to rule out Blt. The software path does not receive the flags.
    if (Locked(destination) || Locked(source)) {
        Blit(static_cast<CSurface&>(destination), static_cast<CSurface&>(source));
        return;
    }
    // The flags go to Blt unchanged, so they are DirectDraw's DDBLT values, and a caller that
    // wants to wait for a busy blitter must include DDBLT_WAIT itself.
    const HRESULT hr = destination.iSurface != nullptr
                           ? destination->Blt(nullptr, source.iSurface, nullptr, flags, nullptr)
                           : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("Blit", hr);
}

void Blit(CDirectDrawSurface& destination, const CViewport& destinationViewport, CDirectDrawSurface& source,
          const CViewport& sourceViewport, unsigned flags)
{
    if (Locked(destination) || Locked(source)) {
        Blit(static_cast<CSurface&>(destination), destinationViewport, static_cast<CSurface&>(source), sourceViewport);
        return;
    }
    // Each rectangle is converted separately; Blt stretches the image when their sizes differ.
    RECT d = Rect(destinationViewport);
    RECT s = Rect(sourceViewport);
    const HRESULT hr = destination.iSurface != nullptr ? destination->Blt(&d, source.iSurface, &s, flags, nullptr)
                                                       : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("Blit", hr);
}

} // namespace Vezaziz
