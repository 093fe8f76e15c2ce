// The ring of decoded-picture surfaces: each picture is decoded into the
// surface `curtodraw` with the one before it (`prevfilled`) as the previous
// picture; showing or skipping it makes it the previous one.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/system_memory_surface.h"

class DirectDrawManager;

struct DDBUFSTATE {
    std::unique_ptr<Vezaziz::CSystemMemorySurface> lpdds;
    std::uint16_t* pbuf = nullptr; // the pixels while locked

    int InitForDirectDraw(DirectDrawManager& manager, int width, int height, int depth);
    int Lock();
    int Unlock();
    int Blit(DirectDrawManager& manager, unsigned flags);
    void Free();
    int FillRGB(DirectDrawManager& manager, int r, int g, int b);
};

struct DDBUFSTATEARRAY {
    int nbbufs = 0;
    int curtodraw = -1;
    int prevfilled = 0;
    std::unique_ptr<DDBUFSTATE[]> state;

    int SetArraySize(DirectDrawManager& manager, int n, int width, int height, int depth);
    int Free();
    std::uint16_t* CurGetAddress();
    std::uint16_t* PrevGetAddress();
    void CurUnlock() { state[curtodraw].Unlock(); }
    void PrevUnlock() { state[prevfilled].Unlock(); }
    Vezaziz::CSystemMemorySurface* CurGetSurface() const { return state[curtodraw].lpdds.get(); }
    int Blit(DirectDrawManager& manager, unsigned flags);
    void GoNext()
    {
        prevfilled = curtodraw;
        curtodraw = (curtodraw + 1) % nbbufs;
    }
    int CurFillRGB(DirectDrawManager& manager, int r, int g, int b) { return state[curtodraw].FillRGB(manager, r, g, b); }
};
