/*
 * Wraps the pixels of a locked surface in a memory device context, and undoes both steps in
 * reverse order when the object dies.
 */
#include "media/text/surface_dc.h"

#include "platform/host/gdi_dc.h"

CSurfaceDC::CSurfaceDC(Vezaziz::CSurface& surface) : iSurface(surface)
{
    if ((surface.Flag() & Vezaziz::CSurface::locked) == 0) {
        // Remembered so that the destructor releases only a lock taken here, not one the caller
        // already held.
        surface.Lock(Vezaziz::CSurface::read | Vezaziz::CSurface::write, 0);
        iLocked = true;
    }
    const Vezaziz::CPixelFormat& f = surface.PixelFormat();
    const std::uint32_t bits = f.BitCount();
    if (!surface.Pointer() || (bits != 16 && bits != 24 && bits != 32) || !(f.Flag() & Vezaziz::CPixelFormat::rgb))
        return;
    host::DCTarget target;
    target.pixels = static_cast<std::uint8_t*>(surface.Pointer());
    target.width = static_cast<int>(surface.Width());
    target.height = static_cast<int>(surface.Height());
    target.pitch = static_cast<int>(surface.BytePitch());
    target.bitsPerPixel = static_cast<int>(bits);
    target.redMask = f.RedMask();
    target.greenMask = f.GreenMask();
    target.blueMask = f.BlueMask();
    iDC = host::CreateMemoryDC(target);
}

CSurfaceDC::~CSurfaceDC()
{
    // The context was made over the locked pixel pointer, so it goes before the lock does.
    if (iDC)
        DeleteDC(iDC);
    if (iLocked)
        iSurface.Unlock();
}
