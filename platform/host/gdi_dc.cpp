#include "platform/host/gdi_dc.h"

#include <map>

#include "platform/host/gdi_font.h"
#include "platform/host/memory_surface.h"

namespace host {
namespace {

std::map<std::uintptr_t, DCState>& OwnContexts()
{
    static std::map<std::uintptr_t, DCState> contexts;
    return contexts;
}

struct SurfaceContext {
    DCState state;
    std::uint64_t generation;
};

std::map<HDC, SurfaceContext>& SurfaceContexts()
{
    static std::map<HDC, SurfaceContext> contexts;
    return contexts;
}

DCTarget TargetOf(CMemorySurface& surface)
{
    const DDPIXELFORMAT& f = surface.PixelFormat();
    DCTarget t;
    t.pixels = surface.Pixels();
    t.width = static_cast<int>(surface.Width());
    t.height = static_cast<int>(surface.Height());
    t.pitch = surface.Pitch();
    t.bitsPerPixel = static_cast<int>(f.dwRGBBitCount);
    t.redMask = f.dwRBitMask;
    t.greenMask = f.dwGBitMask;
    t.blueMask = f.dwBBitMask;
    return t;
}

} // namespace

HDC CreateMemoryDC(const DCTarget& target)
{
    // Odd numbers: never the address of a surface.
    static std::uintptr_t next = 0x1001;
    next += 2;
    DCState state;
    state.target = target;
    OwnContexts()[next] = state;
    return reinterpret_cast<HDC>(next);
}

DCState* StateOf(HDC dc)
{
    if (!dc)
        return nullptr;
    auto own = OwnContexts().find(reinterpret_cast<std::uintptr_t>(dc));
    if (own != OwnContexts().end())
        return &own->second;
    CMemorySurface* surface = SurfaceOfDC(dc);
    if (!surface) {
        SurfaceContexts().erase(dc);
        return nullptr;
    }
    // ReleaseDC counts as a write: a later GetDC starts afresh.
    auto [it, inserted] = SurfaceContexts().try_emplace(dc, SurfaceContext{DCState{}, surface->Generation()});
    if (!inserted && it->second.generation != surface->Generation())
        it->second = SurfaceContext{DCState{}, surface->Generation()};
    it->second.state.target = TargetOf(*surface);
    return &it->second.state;
}

} // namespace host

using host::StateOf;

BOOL DeleteDC(HDC dc) { return host::OwnContexts().erase(reinterpret_cast<std::uintptr_t>(dc)) ? TRUE : FALSE; }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    host::DCState* s = StateOf(dc);
    if (!s || !host::FontOf(object))
        return nullptr;
    HGDIOBJ previous = s->font ? s->font : host::DefaultFont();
    s->font = object;
    return previous;
}

int SetMapMode(HDC dc, int mode)
{
    host::DCState* s = StateOf(dc);
    if (!s || mode < 1 || mode > 8)
        return 0;
    const int previous = s->mapMode;
    s->mapMode = mode;
    return previous;
}

int GetMapMode(HDC dc)
{
    const host::DCState* s = StateOf(dc);
    return s ? s->mapMode : 0;
}

UINT SetTextAlign(HDC dc, UINT align)
{
    host::DCState* s = StateOf(dc);
    if (!s)
        return GDI_ERROR;
    const UINT previous = s->align;
    s->align = align;
    return previous;
}

UINT GetTextAlign(HDC dc)
{
    const host::DCState* s = StateOf(dc);
    return s ? s->align : GDI_ERROR;
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    host::DCState* s = StateOf(dc);
    if (!s)
        return CLR_INVALID;
    const COLORREF previous = s->textColor;
    s->textColor = color & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC dc)
{
    const host::DCState* s = StateOf(dc);
    return s ? s->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    host::DCState* s = StateOf(dc);
    if (!s)
        return CLR_INVALID;
    const COLORREF previous = s->bkColor;
    s->bkColor = color & 0xFFFFFF;
    return previous;
}

COLORREF GetBkColor(HDC dc)
{
    const host::DCState* s = StateOf(dc);
    return s ? s->bkColor : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode)
{
    host::DCState* s = StateOf(dc);
    if (!s || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = s->bkMode;
    s->bkMode = mode;
    return previous;
}

int GetBkMode(HDC dc)
{
    const host::DCState* s = StateOf(dc);
    return s ? s->bkMode : 0;
}

BOOL SetTextJustification(HDC dc, int breakExtra, int breakCount)
{
    host::DCState* s = StateOf(dc);
    if (!s)
        return FALSE;
    s->breakExtra = breakCount > 0 ? breakExtra : 0;
    s->breakCount = breakCount > 0 ? breakCount : 0;
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index)
{
    const host::DCState* s = StateOf(dc);
    if (!s)
        return 0;
    switch (index) {
    case HORZRES: return s->target.width;
    case VERTRES: return s->target.height;
    default: return 0;
    }
}
