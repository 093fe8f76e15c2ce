// A DirectDraw surface held in memory: the only kind of surface the
// stand-in has. Primary surfaces show what is flipped or blitted onto them;
// a 3-D device that renders into a surface elsewhere (GL) watches it and
// brings its pixels back before anyone else reads or writes them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/ddraw.h"

namespace host {

class CMemorySurface;
class CMemoryPalette;

class SurfaceObserver {
public:
    virtual ~SurfaceObserver() = default;
    // Before the memory is read or written by anyone but the observer.
    virtual void BeforeAccess(CMemorySurface& surface) = 0;
    virtual void SurfaceGone(CMemorySurface& surface) = 0;
};

class CMemorySurface final : public CTComObject<IDirectDrawSurface4> {
public:
    // Validates the description and makes the surface (and, for a flip
    // chain, its back buffers).
    static HRESULT Create(const DDSURFACEDESC2& description, CMemorySurface** surface);
    ~CMemorySurface() override;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    HRESULT AddAttachedSurface(IDirectDrawSurface4* surface) override;
    HRESULT Blt(RECT* destination, IDirectDrawSurface4* source, RECT* sourceRect, DWORD flags,
                DDBLTFX* effects) override;
    HRESULT Flip(IDirectDrawSurface4* target, DWORD flags) override;
    HRESULT GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface4** surface) override;
    HRESULT GetDC(HDC* dc) override;
    HRESULT GetSurfaceDesc(DDSURFACEDESC2* description) override;
    HRESULT IsLost() override { return iLost ? DDERR_SURFACELOST : DD_OK; }
    HRESULT Lock(RECT* rect, DDSURFACEDESC2* description, DWORD flags, HANDLE event) override;
    HRESULT ReleaseDC(HDC dc) override;
    HRESULT Restore() override;
    HRESULT SetClipper(IDirectDrawClipper* clipper) override;
    HRESULT SetPalette(IDirectDrawPalette* palette) override;
    HRESULT Unlock(RECT* rect) override;

    DWORD Width() const { return iWidth; }
    DWORD Height() const { return iHeight; }
    const DDPIXELFORMAT& PixelFormat() const { return iFormat; }
    DWORD Caps() const { return iCaps.dwCaps; }
    DWORD Caps2() const { return iCaps.dwCaps2; }
    DWORD BytesPerPixel() const { return iFormat.dwRGBBitCount / 8; }
    std::uint8_t* Pixels() { return iPixels.data(); }
    const std::uint8_t* Pixels() const { return iPixels.data(); }
    LONG Pitch() const { return iPitch; }
    bool Locked() const { return iLocked; }
    bool Lost() const { return iLost; }
    void Lose() { iLost = true; }
    // Unique in the process: never reused for another surface.
    std::uint64_t Serial() const { return iSerial; }
    // Bumped by every write made outside the observer.
    std::uint64_t Generation() const { return iGeneration; }
    void Written() { ++iGeneration; }
    CMemorySurface* AttachedZBuffer() const { return iZBuffer; }
    CMemoryPalette* Palette() const { return iPalette; }
    bool InDC() const { return iInDC; }

    // One observer at a time; null removes it.
    void Observer(SurfaceObserver* observer) { iObserver = observer; }
    SurfaceObserver* Observer() const { return iObserver; }
    // Lets the observer bring its pixels back.
    void BeforeAccess()
    {
        if (iObserver != nullptr)
            iObserver->BeforeAccess(*this);
    }

    // Copies (and stretches, nearest pixel) between two surfaces of the same
    // pixel size, both rectangles clipped as they lie.
    static void CopyRect(CMemorySurface& destination, const RECT& d, CMemorySurface& source, const RECT& s);

private:
    CMemorySurface(DWORD width, DWORD height, const DDPIXELFORMAT& format, const DDSCAPS2& caps, DWORD stage);
    void Present(CMemorySurface& source, const RECT& sourceRect);
    HRESULT Fill(const RECT& rect, DWORD value);

    DWORD iWidth;
    DWORD iHeight;
    DDPIXELFORMAT iFormat;
    DDSCAPS2 iCaps;
    DWORD iTextureStage;
    LONG iPitch = 0;
    DWORD iLinearSize = 0;
    bool iCompressed = false;
    std::vector<std::uint8_t> iPixels;
    bool iLocked = false;
    bool iLockedReadOnly = false;
    bool iLost = false;
    bool iInDC = false;
    std::uint64_t iGeneration = 0;
    std::uint64_t iSerial;
    SurfaceObserver* iObserver = nullptr;
    // Flip chain: the primary holds its back buffers (one reference each);
    // each back buffer points back at the primary.
    std::vector<CMemorySurface*> iBackBuffers;
    CMemorySurface* iFront = nullptr;
    CMemorySurface* iZBuffer = nullptr;
    CMemoryPalette* iPalette = nullptr;
    IDirectDrawClipper* iClipper = nullptr;
};

class CMemoryPalette final : public CTComObject<IDirectDrawPalette> {
public:
    explicit CMemoryPalette(DWORD count) : iEntries(count, PALETTEENTRY{0, 0, 0, 0}) {}
    HRESULT QueryInterface(REFIID, void** object) override
    {
        if (object != nullptr)
            *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT GetEntries(DWORD flags, DWORD start, DWORD count, PALETTEENTRY* entries) override;
    HRESULT SetEntries(DWORD flags, DWORD start, DWORD count, const PALETTEENTRY* entries) override;
    const std::vector<PALETTEENTRY>& Entries() const { return iEntries; }

private:
    std::vector<PALETTEENTRY> iEntries;
};

class CMemoryClipper final : public CTComObject<IDirectDrawClipper> {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        if (object != nullptr)
            *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT SetHWnd(DWORD, HWND window) override
    {
        iWindow = window;
        return DD_OK;
    }
    HRESULT GetHWnd(HWND* window) override
    {
        if (window == nullptr)
            return DDERR_INVALIDPARAMS;
        *window = iWindow;
        return DD_OK;
    }

private:
    HWND iWindow = nullptr;
};

// The surface a device context of GetDC draws on, or null.
CMemorySurface* SurfaceOfDC(HDC dc);
// Every live surface is no longer lost.
void RestoreAllMemorySurfaces();

} // namespace host
