/*
 * Finds the drawing state behind a device context handle and lets the GDI setters and getters work
 * on it. StateOf is the common way in: it looks first among the contexts made by CreateMemoryDC,
 * then asks for a memory surface behind the handle. The setters change the DCState it returns, and
 * text drawing later reads the same state. Contexts of the two kinds sit in separate tables, and
 * only the first kind is freed by DeleteDC.
 */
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

// Settings of a surface's context, with the surface generation they were started under; StateOf
// compares the two to spot stale settings.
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
    // Stepping by two keeps the number odd; the first handle is 0x1003. Only the description is
    // copied, so the pixels must outlive the context.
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
        // No surface answers to the handle any more, so its old settings must not linger for a
        // later one.
        SurfaceContexts().erase(dc);
        return nullptr;
    }
    // ReleaseDC counts as a write: a later GetDC starts afresh.
    auto [it, inserted] = SurfaceContexts().try_emplace(dc, SurfaceContext{DCState{}, surface->Generation()});
    if (!inserted && it->second.generation != surface->Generation())
        it->second = SurfaceContext{DCState{}, surface->Generation()};
    // Read again on each call, so a change in the surface's pixels, size or format is picked up
    // while the settings stay. The pointer returned lasts until the entry is erased, since map
    // entries do not move.
    it->second.state.target = TargetOf(*surface);
    return &it->second.state;
}

} // namespace host

using host::StateOf;

BOOL DeleteDC(HDC dc) { return host::OwnContexts().erase(reinterpret_cast<std::uintptr_t>(dc)) ? TRUE : FALSE; }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    host::DCState* s = StateOf(dc);
    // Only fonts can be selected; any other object leaves the context unchanged.
    if (!s || !host::FontOf(object))
        return nullptr;
    // A context with no font yet reports the default one, so callers can select the result back
    // later.
    HGDIOBJ previous = s->font ? s->font : host::DefaultFont();
    s->font = object;
    return previous;
}

namespace {

// The setting of a context, or the failure value without one.
template <typename T>
T Read(HDC dc, T host::DCState::*field, T failure)
{
    const host::DCState* s = StateOf(dc);
    return s ? s->*field : failure;
}

// Sets it and gives the previous value.
template <typename T>
T Exchange(HDC dc, T host::DCState::*field, T value, T failure)
{
    host::DCState* s = StateOf(dc);
    if (!s)
        return failure;
    const T previous = s->*field;
    s->*field = value;
    return previous;
}

} // namespace

// Zero is the failure value, which no accepted mode can equal.
int SetMapMode(HDC dc, int mode) { return mode < 1 || mode > 8 ? 0 : Exchange(dc, &host::DCState::mapMode, mode, 0); }
int GetMapMode(HDC dc) { return Read(dc, &host::DCState::mapMode, 0); }
UINT SetTextAlign(HDC dc, UINT align) { return Exchange(dc, &host::DCState::align, align, GDI_ERROR); }
UINT GetTextAlign(HDC dc) { return Read(dc, &host::DCState::align, GDI_ERROR); }

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    // Dropping the top byte keeps a stored colour from ever equalling CLR_INVALID.
    return Exchange(dc, &host::DCState::textColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc) { return Read(dc, &host::DCState::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return Exchange(dc, &host::DCState::bkColor, color & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &host::DCState::bkColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    return mode != TRANSPARENT && mode != OPAQUE ? 0 : Exchange(dc, &host::DCState::bkMode, mode, 0);
}

int GetBkMode(HDC dc) { return Read(dc, &host::DCState::bkMode, 0); }

BOOL SetTextJustification(HDC dc, int breakExtra, int breakCount)
{
    host::DCState* s = StateOf(dc);
    if (!s)
        return FALSE;
    // A count of zero or less clears both values, so TextOutA divides by the count only when it is
    // positive.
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
