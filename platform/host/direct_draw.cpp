// The DirectDraw object of the stand-in: one display driver (the primary,
// with a null GUID), its modes, its capabilities and cooperative levels,
// and the factory of surfaces, palettes and clippers.
#include <cstdio>

#include "platform/host/d3d.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/direct3d_object.h"
#include "platform/host/memory_surface.h"

// Both QueryInterface methods below compare the requested identifier with this value.
const GUID IID_IDirectDraw4 = {0x9C59509A, 0x39BD, 0x11D1, {0x8C, 0x4A, 0x00, 0xC0, 0x4F, 0xD9, 0x30, 0xC5}};

namespace host {
namespace {

constexpr HRESULT DDERR_INVALIDDIRECTDRAWGUID = static_cast<HRESULT>(0x88760231u);

struct Mode {
    DWORD width;
    DWORD height;
};
// EnumDisplayModes pairs each size here with each depth in kDepths, and SetDisplayMode accepts the
// sizes of this same table, so one new entry serves both.
constexpr Mode kModes[] = {{640, 480}, {800, 600}, {1024, 768}};
// SetDisplayMode tests 16 and 32 as literals, so a depth added here must be added there too, or it
// would be listed and then refused.
constexpr DWORD kDepths[] = {16, 32};

// The object has no fields of its own. The window, the exclusive flag and the display size live in
// the shared Display(), so what is set through one instance holds for another.
class CDirectDraw4 final : public CTComObject<IDirectDraw4> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (iid == IID_IDirectDraw4) {
            // This branch hands out the same object again and must count the new reference. The
            // Direct3D branch hands out a new object that already carries its one reference.
            AddRef();
            *object = static_cast<IDirectDraw4*>(this);
            return DD_OK;
        }
        if (iid == IID_IDirect3D3) {
            *object = MakeDirect3D();
            return DD_OK;
        }
        return E_NOINTERFACE;
    }

    HRESULT CreateClipper(DWORD, IDirectDrawClipper** clipper, IUnknown* outer) override
    {
        if (clipper == nullptr || outer != nullptr)
            return DDERR_INVALIDPARAMS;
        *clipper = new CMemoryClipper();
        return DD_OK;
    }

    HRESULT CreatePalette(DWORD flags, PALETTEENTRY* entries, IDirectDrawPalette** palette, IUnknown* outer) override
    {
        if (palette == nullptr || outer != nullptr)
            return DDERR_INVALIDPARAMS;
        *palette = nullptr;
        DWORD count;
        // The tests run from the widest palette down, so the largest count wins when several depth
        // flags are set: 8BIT together with 4BIT gives 256 entries.
        if ((flags & DDPCAPS_8BIT) != 0)
            count = 256;
        else if ((flags & DDPCAPS_4BIT) != 0)
            count = 16;
        else if ((flags & DDPCAPS_2BIT) != 0)
            count = 4;
        else if ((flags & DDPCAPS_1BIT) != 0)
            count = 2;
        else
            return DDERR_INVALIDPARAMS;
        auto* p = new CMemoryPalette(count);
        // A null table is allowed and leaves the palette as its constructor made it. Otherwise the
        // table must hold at least count entries.
        if (entries != nullptr)
            p->SetEntries(0, 0, count, entries);
        *palette = p;
        return DD_OK;
    }

    HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface4** surface, IUnknown* outer) override
    {
        if (description == nullptr || surface == nullptr || outer != nullptr)
            return DDERR_INVALIDPARAMS;
        // Starting from null means that the caller gets a null surface if Create fails without
        // setting one.
        CMemorySurface* s = nullptr;
        const HRESULT hr = CMemorySurface::Create(*description, &s);
        *surface = s;
        return hr;
    }

    HRESULT EnumDisplayModes(DWORD, DDSURFACEDESC2*, LPVOID context, LPDDENUMMODESCALLBACK2 callback) override
    {
        if (callback == nullptr)
            return DDERR_INVALIDPARAMS;
        // The depth is the outer loop, so the three sizes come at 16 bits first and then at 32:
        // six calls, unless the callback cancels.
        for (DWORD depth : kDepths)
            for (const Mode& m : kModes) {
                // Built afresh for each call, so a callback that writes into its description does
                // not change the next one.
                DDSURFACEDESC2 d{};
                d.dwSize = sizeof d;
                d.dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_REFRESHRATE;
                d.dwWidth = m.width;
                d.dwHeight = m.height;
                // Bytes per row without padding: 640 pixels at 16 bits give 640 * 16 / 8 = 1280.
                d.lPitch = static_cast<LONG>(m.width * depth / 8);
                d.dwRefreshRate = 60;
                d.ddpfPixelFormat = DisplayPixelFormat(depth);
                if (callback(&d, context) == DDENUMRET_CANCEL)
                    return DD_OK;
            }
        return DD_OK;
    }

    HRESULT GetCaps(DDCAPS* driver, DDCAPS* emulation) override
    {
        // Driver and emulation report the same capabilities. Either pointer may be null and is
        // then passed over.
        for (DDCAPS* caps : {driver, emulation}) {
            if (caps == nullptr)
                continue;
            // The caller must fill in dwSize beforehand. It is checked before the structure is
            // cleared, and written again because the clearing wipes it.
            if (caps->dwSize != sizeof(DDCAPS))
                return DDERR_INVALIDPARAMS;
            *caps = DDCAPS{};
            caps->dwSize = sizeof(DDCAPS);
            caps->dwCaps = DDCAPS_3D | DDCAPS_BLT | DDCAPS_BLTSTRETCH | DDCAPS_BLTCOLORFILL | DDCAPS_BLTDEPTHFILL;
            caps->dwCaps2 = DirectDrawHostSettings().canRenderWindowed ? DDCAPS2_CANRENDERWINDOWED : 0;
        }
        return DD_OK;
    }

    HRESULT RestoreAllSurfaces() override
    {
        RestoreAllMemorySurfaces();
        return DD_OK;
    }

    HRESULT SetCooperativeLevel(HWND window, DWORD flags) override
    {
        const bool exclusive = (flags & DDSCL_EXCLUSIVE) != 0;
        // Exclusive use needs both the full-screen flag and a window. A normal level may come
        // without a window, but a window that is given must exist.
        if (exclusive && ((flags & DDSCL_FULLSCREEN) == 0 || window == nullptr))
            return DDERR_INVALIDPARAMS;
        if (!exclusive && (flags & DDSCL_NORMAL) == 0)
            return DDERR_INVALIDPARAMS;
        if (window != nullptr && !IsWindow(window))
            return DDERR_INVALIDPARAMS;
        DisplayState& d = Display();
        d.window = window;
        d.exclusive = exclusive;
        // Going back to a normal level drops the mode that SetDisplayMode stored. Taking the
        // exclusive level leaves the size alone until a mode is set.
        if (!exclusive) {
            d.width = 0;
            d.height = 0;
            d.bitCount = 16;
        }
        return DD_OK;
    }

    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD, DWORD) override
    {
        bool known = false;
        for (const Mode& m : kModes)
            known = known || (m.width == width && m.height == height);
        // The mode is judged before the level, so an unknown size gives DDERR_INVALIDMODE even
        // when the application is not exclusive.
        if (!known || (bitsPerPixel != 16 && bitsPerPixel != 32))
            return DDERR_INVALIDMODE;
        DisplayState& d = Display();
        if (!d.exclusive)
            return DDERR_NOEXCLUSIVEMODE;
        d.width = width;
        d.height = height;
        d.bitCount = bitsPerPixel;
        return DD_OK;
    }

    HRESULT TestCooperativeLevel() override
    {
        // A queue of prepared answers: each call uses up one, and an empty queue means DD_OK. The
        // reference matters, since a copy would return the same front entry every time.
        auto& results = DirectDrawHostSettings().cooperativeLevelResults;
        if (results.empty())
            return DD_OK;
        const HRESULT hr = results.front();
        results.pop_front();
        return hr;
    }
};

// The first interface an application gets serves as a step to IDirectDraw4: any other identifier
// is refused, and each successful query makes a new CDirectDraw4.
class CDirectDraw1 final : public CTComObject<IDirectDraw> {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!(iid == IID_IDirectDraw4))
            return E_NOINTERFACE;
        *object = new CDirectDraw4();
        return DD_OK;
    }
};

// Arrays and not string literals, because the enumeration callbacks take pointers to writable
// characters.
char gDescription[] = "Primary Display Driver";
char gName[] = "display";

} // namespace
} // namespace host

HRESULT DirectDrawCreate(GUID* guid, IDirectDraw** directDraw, IUnknown* outer)
{
    if (directDraw == nullptr || outer != nullptr)
        return DDERR_INVALIDPARAMS;
    *directDraw = nullptr;
    if (guid != nullptr)
        return host::DDERR_INVALIDDIRECTDRAWGUID;
    *directDraw = new host::CDirectDraw1();
    return DD_OK;
}

HRESULT DirectDrawEnumerateA(LPDDENUMCALLBACKA callback, LPVOID context)
{
    if (callback == nullptr)
        return DDERR_INVALIDPARAMS;
    // The null GUID is the one value that DirectDrawCreate accepts. With a single driver there is
    // nothing left to stop, so the callback's answer is ignored.
    callback(nullptr, host::gDescription, host::gName, context);
    return DD_OK;
}

HRESULT DirectDrawEnumerateExA(LPDDENUMCALLBACKEXA callback, LPVOID context, DWORD)
{
    if (callback == nullptr)
        return DDERR_INVALIDPARAMS;
    callback(nullptr, host::gDescription, host::gName, context, nullptr);
    return DD_OK;
}
