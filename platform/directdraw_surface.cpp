/*
 * Creates or wraps DirectDraw surfaces and keeps the engine's surface fields in step with them.
 * Creation turns the flags into capability bits, reads back what DirectDraw really made, attaches
 * a palette if the format needs one and tries a lock to learn whether the texture can be edited
 * directly. That result, kept as the staging flag, decides which path VirtualLock and
 * VirtualUnlock take. The ownData flag decides whether Release gives the interfaces back or merely
 * forgets them.
 */
#include "platform/directdraw_surface.h"

#include <cstring>

#include "platform/direct3d.h"
#include "platform/directdraw.h"
#include "platform/directdraw_pixel_format.h"
#include "platform/directx_errors.h"

namespace Vezaziz {
namespace {

constexpr DWORD kDescribe = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PITCH | DDSD_PIXELFORMAT;  // 0x100F

bool IsCompressed(const CPixelFormat& format)
{
    // The loop relies on the compressed types having consecutive values from dxt1 to dxt5.
    for (std::uint32_t type = CPixelFormat::dxt1; type <= CPixelFormat::dxt5; ++type)
        if (format == CPixelFormat(type))
            return true;
    return false;
}

// The surface pitch in pixels from a description: the byte pitch itself for
// linear (compressed) surfaces.
int PixelPitch(const DDSURFACEDESC2& d, std::uint32_t bitsPerPixel)
{
    if ((d.dwFlags & DDSD_LINEARSIZE) != 0)
        return static_cast<int>(d.dwLinearSize);
    // Formats below 8 bits count as one byte per pixel, which also avoids dividing by zero. A
    // 1280-byte pitch at 16 bits gives 1280 / 2 = 640 pixels. The cast to LONG below keeps the
    // division signed.
    const std::uint32_t bytes = bitsPerPixel / 8 != 0 ? bitsPerPixel / 8 : 1;
    return static_cast<int>(d.lPitch / static_cast<LONG>(bytes));
}

DDSURFACEDESC2 Describe(IDirectDrawSurface4* surface, const char* place)
{
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    d.dwFlags = kDescribe;
    const HRESULT hr = surface->GetSurfaceDesc(&d);
    if (FAILED(hr))
        ThrowDirectDraw(place, hr);
    return d;
}

} // namespace

CDirectDrawSurface::~CDirectDrawSurface()
{
    // A destructor is noexcept, so an exception leaving it would end the program, and Release can
    // throw through VirtualUnlock.
    try {
        Release();
    } catch (...) {
        // An unlock that fails while the surface goes changes nothing.
    }
}

void CDirectDrawSurface::Initialize(IDirectDrawSurface4* surface)
{
    Release();
    iSurface = surface;
    if (surface == nullptr)
        return;
    const DDSURFACEDESC2 d = Describe(surface, "CDirectDrawSurface::Initialize");
    const CPixelFormat format = PixelFormatFromDDPIXELFORMAT(d.ddpfPixelFormat);
    // The flags are 0, without ownData, so Release will not release the wrapped interface.
    CSurface::Initialize(d.dwWidth, d.dwHeight, format, PixelPitch(d, format.BitCount()), 0, 1);
}

void CDirectDrawSurface::Initialize(unsigned width, unsigned height, const CPixelFormat& format, unsigned flags)
{
    Release();
    if (!CDirectDraw::IsValid())
        return;
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    d.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT;
    d.dwHeight = height;
    d.dwWidth = width;
    d.dwMipMapCount = 1;
    d.ddpfPixelFormat = DDPIXELFORMATFromPixelFormat(format);
    // Flags of 0x201 give stage 2. The field counts only when DDSD_TEXTURESTAGE is set, which
    // happens for textures below.
    d.dwTextureStage = (flags >> 8) & 7;

    const bool compressed = IsCompressed(format);
    const bool isTexture = (flags & texture) != 0;
    // A compressed format is made as a texture even if the caller did not ask for one.
    const bool asTexture = isTexture || compressed;
    if (!asTexture) {
        d.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    } else {
        d.dwFlags |= DDSD_MIPMAPCOUNT | DDSD_TEXTURESTAGE;
        d.ddsCaps.dwCaps = DDSCAPS_TEXTURE | DDSCAPS_COMPLEX | DDSCAPS_MIPMAP;
        // With this capability the texture gets its memory only when something is loaded into it;
        // see the Load call further down.
        if (!compressed)
            d.ddsCaps.dwCaps |= DDSCAPS_ALLOCONLOAD;
    }
    // Bit 128 is also the opaque-texture hint: it asks for a z-buffer only
    // on a surface that is not a texture.
    if (((flags & zBuffer) != 0 && !asTexture) || (format.Flag() & CPixelFormat::depth) != 0)
        d.ddsCaps.dwCaps |= DDSCAPS_ZBUFFER;

    // The first matching placement wins, so video and AGP memory asked for together give local
    // video memory. A managed texture names no memory type, because Direct3D chooses the place.
    if ((flags & cacheMemory) != 0) {
        d.ddsCaps.dwCaps |= DDSCAPS_TEXTURE;
        d.ddsCaps.dwCaps2 |= DDSCAPS2_TEXTUREMANAGE;
    } else if ((flags & videoMemory) != 0) {
        d.ddsCaps.dwCaps |= DDSCAPS_VIDEOMEMORY | DDSCAPS_LOCALVIDMEM;
    } else if ((flags & agpMemory) != 0) {
        d.ddsCaps.dwCaps |= DDSCAPS_VIDEOMEMORY | DDSCAPS_NONLOCALVIDMEM;
    } else if ((flags & systemMemory) != 0 || !asTexture || CDirect3D::DeviceDriver() == nullptr) {
        // Without a chosen device there is nothing to place a texture for.
        d.ddsCaps.dwCaps |= DDSCAPS_SYSTEMMEMORY;
    } else {
        // With no placement requested, the device decides: AGP memory if it can texture from
        // there, then local video memory, then system memory.
        const DWORD caps = CDirect3D::DeviceDriver()->Description().dwDevCaps;
        if ((caps & D3DDEVCAPS_TEXTURENONLOCALVIDMEM) != 0)
            d.ddsCaps.dwCaps |= DDSCAPS_VIDEOMEMORY | DDSCAPS_NONLOCALVIDMEM;
        else if ((caps & D3DDEVCAPS_TEXTUREVIDEOMEMORY) != 0)
            d.ddsCaps.dwCaps |= DDSCAPS_VIDEOMEMORY | DDSCAPS_LOCALVIDMEM;
        else
            d.ddsCaps.dwCaps |= DDSCAPS_SYSTEMMEMORY;
    }
    if (asTexture) {
        if ((flags & staticTexture) != 0)
            d.ddsCaps.dwCaps2 |= DDSCAPS2_HINTSTATIC;
        if ((flags & dynamicTexture) != 0)
            d.ddsCaps.dwCaps2 |= DDSCAPS2_HINTDYNAMIC;
        if ((flags & opaqueTexture) != 0)
            d.ddsCaps.dwCaps2 |= DDSCAPS2_OPAQUE;
    }

    HRESULT hr = CDirectDraw::cDd->CreateSurface(&d, &iSurface, nullptr);
    if (FAILED(hr)) {
        iSurface = nullptr;
        ThrowDirectDraw("CDirectDrawSurface::Initialize", hr);
    }
    // From here the surface is ours; a failure below leaves it to Release.
    iFlag = ownData;
    iPitch = 1;
    if (asTexture) {
        hr = iSurface->QueryInterface(IID_IDirect3DTexture2, reinterpret_cast<void**>(&iTexture));
        if (FAILED(hr)) {
            iTexture = nullptr;
            ThrowDirectDraw("CDirectDrawSurface::Initialize", hr);
        }
        if (!compressed) {
            // Loading the texture from itself makes DirectDraw allocate the memory that
            // DDSCAPS_ALLOCONLOAD put off, before the surface is described and locked below.
            hr = iTexture->Load(iTexture);
            if (FAILED(hr))
                ThrowDirectDraw("CDirectDrawSurface::Initialize", hr);
        }
    }
    const DDSURFACEDESC2 got = Describe(iSurface, "CDirectDrawSurface::Initialize");
    // Size and format come from the created surface, since DirectDraw may not give exactly what
    // was asked. Of the caller's flags only the user bits are stored, so the placement bits cannot
    // be mistaken for surface state.
    CSurface::Initialize(got.dwWidth, got.dwHeight, PixelFormatFromDDPIXELFORMAT(got.ddpfPixelFormat),
                         PixelPitch(got, format.BitCount()), (flags & user) | ownData, 1);
    if ((iPixelFormat.Flag() & CPixelFormat::paletted) != 0 && iPixelFormat.BitCount() <= 8) {
        // One entry per index value: 4 bits give 16 entries and 8 bits give 256. Without a
        // DirectDraw palette there is nothing to attach.
        iPalette.Initialize(1u << iPixelFormat.BitCount());
        if (iPalette.operator IDirectDrawPalette*() != nullptr)
            iSurface->SetPalette(iPalette);
    }
    if (asTexture) {
        DDSURFACEDESC2 locked{};
        locked.dwSize = 124;
        // A trial lock, undone at once. Only DDERR_UNSUPPORTED selects staging; after any other
        // failure later locks still go to the surface itself.
        hr = iSurface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr);
        if (hr == DDERR_UNSUPPORTED)
            iFlag |= staging;
        else if (SUCCEEDED(hr))
            iSurface->Unlock(nullptr);
    }
}

void CDirectDrawSurface::Release()
{
    if (IsValid()) {
        if ((iFlag & locked) != 0) {
            // The flag is cleared before unlocking, so if the unlock throws, a second Release does
            // not try it again.
            iFlag &= ~locked;
            VirtualUnlock();
        }
        if ((iFlag & ownData) != 0) {
            host::SafeRelease(iTexture);
            iPalette.Release();
            host::SafeRelease(iSurface);
        }
    }
    // Outside the ownership test because this surface is always created here; one can remain when
    // locking it failed.
    host::SafeRelease(iSurface2);
    iSurface = nullptr;
    iTexture = nullptr;
    // Comes last because the steps above still read iFlag.
    CSurface::Release();
}

void CDirectDrawSurface::Restore()
{
    // IsLost returns DD_OK for an intact surface, which is then left alone.
    if (iSurface != nullptr && iSurface->IsLost() != DD_OK)
        iSurface->Restore();
}

// The caller must hand the context back through ReleaseDC, as DirectDraw keeps the surface locked
// until then.
HDC CDirectDrawSurface::GetDC()
{
    HDC dc = nullptr;
    const HRESULT hr = iSurface != nullptr ? iSurface->GetDC(&dc) : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("CDirectDrawSurface::GetDC", hr);
    return dc;
}

void CDirectDrawSurface::ReleaseDC(HDC dc)
{
    const HRESULT hr = iSurface != nullptr ? iSurface->ReleaseDC(dc) : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("CDirectDrawSurface::ReleaseDC", hr);
}

// The level argument is ignored. On return iPointer and iPitch describe memory that is valid only
// until the unlock.
void CDirectDrawSurface::VirtualLock(unsigned)
{
    if (iSurface == nullptr)
        ThrowDirectDraw("CDirectDrawSurface::Lock", DDERR_INVALIDOBJECT);
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    HRESULT hr;
    if ((iFlag & staging) == 0) {
        hr = iSurface->Lock(nullptr, &d, DDLOCK_WAIT, nullptr);
    } else {
        DDSURFACEDESC2 s{};
        s.dwSize = 124;
        s.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT;
        s.dwWidth = iWidth;
        s.dwHeight = iHeight;
        s.ddpfPixelFormat = DDPIXELFORMATFromPixelFormat(iPixelFormat);
        s.ddsCaps.dwCaps = DDSCAPS_SYSTEMMEMORY | DDSCAPS_TEXTURE;
        hr = CDirectDraw::IsValid() ? CDirectDraw::cDd->CreateSurface(&s, &iSurface2, nullptr) : DDERR_INVALIDOBJECT;
        if (FAILED(hr)) {
            iSurface2 = nullptr;
            ThrowDirectDraw("CDirectDrawSurface::Lock", hr);
        }
        hr = iSurface2->Lock(nullptr, &d, DDLOCK_WAIT, nullptr);
    }
    if (FAILED(hr))
        ThrowDirectDraw("CDirectDrawSurface::Lock", hr);
    iPointer = d.lpSurface;
    // Read again from the lock, as the pitch of the locked memory can differ from the one stored
    // earlier, above all for a staging texture.
    iPitch = PixelPitch(d, iPixelFormat.BitCount());
}

void CDirectDrawSurface::VirtualUnlock()
{
    if ((iFlag & staging) == 0) {
        const HRESULT hr = iSurface != nullptr ? iSurface->Unlock(nullptr) : DDERR_INVALIDOBJECT;
        if (FAILED(hr))
            ThrowDirectDraw("CDirectDrawSurface::Unlock", hr);
        return;
    }
    if (iSurface2 == nullptr)
        ThrowDirectDraw("CDirectDrawSurface::Unlock", DDERR_NOTLOCKED);
    HRESULT hr = iSurface2->Unlock(nullptr);
    if (FAILED(hr)) {
        // Dropped before the throw, so the next lock starts without a leftover staging surface.
        host::SafeRelease(iSurface2);
        ThrowDirectDraw("CDirectDrawSurface::Unlock", hr);
    }
    IDirect3DTexture2* staged = nullptr;
    // Load takes a texture interface, so the staging surface is queried for one. That adds a
    // reference, which is released before the surface itself.
    hr = iSurface2->QueryInterface(IID_IDirect3DTexture2, reinterpret_cast<void**>(&staged));
    if (SUCCEEDED(hr) && iTexture != nullptr)
        iTexture->Load(staged);
    host::SafeRelease(staged);
    host::SafeRelease(iSurface2);
}

} // namespace Vezaziz
