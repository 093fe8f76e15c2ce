/*
 * Keeps the surfaces that pictures are decoded into and steps through them in a circle.
 * SetArraySize must succeed before the other array methods are used, since they index the surfaces
 * without a check. The address getters lock a surface and its pixels stay valid until the matching
 * unlock; Blit shows the current one and moves on.
 */
#include "media/movie/picture_ring.h"

#include <new>

#include "media/movie/movie_codes.h"
#include "media/movie/movie_display.h"

using Vezaziz::CSurface;

int DDBUFSTATE::InitForDirectDraw(DirectDrawManager& manager, int width, int height, int)
{
    Free();
    return manager.GetSurface(width, height, lpdds);
}

int DDBUFSTATE::Lock()
{
    if (!lpdds)
        return VM_ERR_DISPLAY;
    // A surface that is already locked is not locked again, so the address can be asked for more
    // than once.
    if (!(lpdds->Flag() & CSurface::locked))
        lpdds->Lock(CSurface::read | CSurface::write, 0);
    pbuf = static_cast<std::uint16_t*>(lpdds->Pointer());
    return pbuf ? VM_OK : VM_ERR_DISPLAY;
}

int DDBUFSTATE::Unlock()
{
    if (lpdds && (lpdds->Flag() & CSurface::locked))
        lpdds->Unlock();
    pbuf = nullptr;
    return VM_OK;
}

int DDBUFSTATE::Blit(DirectDrawManager& manager, unsigned flags) { return manager.Blit(lpdds.get(), flags); }

void DDBUFSTATE::Free()
{
    Unlock();
    lpdds.reset();
}

int DDBUFSTATE::FillRGB(DirectDrawManager& manager, int r, int g, int b) { return manager.FillRGB(lpdds.get(), r, g, b); }

int DDBUFSTATEARRAY::SetArraySize(DirectDrawManager& manager, int n, int width, int height, int depth)
{
    Free();
    if (n < 1)
        return VM_ERR_MEMORY;
    state.reset(new (std::nothrow) DDBUFSTATE[static_cast<std::size_t>(n)]);
    if (!state)
        return VM_ERR_MEMORY;
    nbbufs = n;
    for (int i = 0; i < n; ++i)
        if (const int result = state[i].InitForDirectDraw(manager, width, height, depth); result != VM_OK) {
            // One failed surface gives up the whole ring; no partly built array is left.
            Free();
            return result;
        }
    prevfilled = 0;
    // With n = 1 the remainder is 0, so current and previous are the same surface.
    curtodraw = 1 % n;
    return VM_OK;
}

int DDBUFSTATEARRAY::Free()
{
    state.reset();
    nbbufs = 0;
    curtodraw = -1;
    prevfilled = 0;
    return VM_OK;
}

std::uint16_t* DDBUFSTATEARRAY::CurGetAddress() { return state[curtodraw].Lock() == VM_OK ? state[curtodraw].pbuf : nullptr; }

std::uint16_t* DDBUFSTATEARRAY::PrevGetAddress() { return state[prevfilled].Lock() == VM_OK ? state[prevfilled].pbuf : nullptr; }

int DDBUFSTATEARRAY::Blit(DirectDrawManager& manager, unsigned flags)
{
    const int result = state[curtodraw].Blit(manager, flags);
    // The ring moves on even when the blit failed, so the decoded picture still becomes the
    // previous one.
    GoNext();
    return result;
}
