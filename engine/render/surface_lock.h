// The lock rule of the blits, clears and reductions: a surface that carries
// none of the lock and debug bits is locked here for the given use and
// unlocked again afterwards; a surface already locked, or marked debug, is
// used as it stands and left so.
#pragma once

#include "engine/render/surface.h"

namespace Vezaziz {

class CSurfaceLockScope {
public:
    CSurfaceLockScope(CSurface& surface, std::uint32_t lockType) : iSurface(surface)
    {
        if ((surface.Flag() & CSurface::locked) == 0) {
            surface.Lock(lockType, 0);
            iLocked = true;
        }
    }
    CSurfaceLockScope(const CSurfaceLockScope&) = delete;
    CSurfaceLockScope& operator=(const CSurfaceLockScope&) = delete;
    // On the normal path callers unlock explicitly, so that an unlock that
    // throws reaches them; the destructor only covers an exception.
    ~CSurfaceLockScope()
    {
        try {
            Unlock();
        } catch (...) {
        }
    }

    void Unlock()
    {
        if (iLocked) {
            iLocked = false;
            iSurface.Unlock();
        }
    }

private:
    CSurface& iSurface;
    bool iLocked = false;
};

} // namespace Vezaziz
