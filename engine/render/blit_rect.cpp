// The clipped rectangle copy between surfaces of one format.
#include <algorithm>
#include <cstring>

#include "engine/render/blit.h"
#include "engine/render/surface_lock.h"

namespace Vezaziz {

// The palette argument is ignored. Clipping one rectangle does not move the other's corner: a
// destination starting at -10 is cut to 0, while the source still starts at its own left edge.
void Blit2(CSurface& destination, const CViewport& destinationViewport, CSurface& source,
           const CViewport& sourceViewport, CSurface*)
{
    const CViewport d = ClipToSurface(destination, destinationViewport);
    const CViewport s = ClipToSurface(source, sourceViewport);
    if (!d.IsValid() || !s.IsValid())
        return;
    if (!(destination.PixelFormat() == source.PixelFormat()))
        return;
    const int rows = std::min(d.Height(), s.Height());
    // The formats are equal here, so one pixel size serves both offsets and the row length.
    const std::size_t b = source.PixelFormat().PixelSize();
    const std::size_t bytes = b * std::size_t(std::min(d.Width(), s.Width()));
    for (int k = 0; k < rows; ++k)
        std::memmove(destination.Row(d.iTop + k) + std::size_t(d.iLeft) * b,
                     source.Row(s.iTop + k) + std::size_t(s.iLeft) * b, bytes);
}

void Blit(CSurface& destination, const CViewport& destinationViewport, CSurface& source,
          const CViewport& sourceViewport)
{
    // Blit2 reads and writes pixel memory without locking, so both locks must be held across the
    // call.
    CSurfaceLockScope d(destination, CSurface::write);
    CSurfaceLockScope s(source, CSurface::read);
    Blit2(destination, destinationViewport, source, sourceViewport, nullptr);
    d.Unlock();
    s.Unlock();
}

} // namespace Vezaziz
