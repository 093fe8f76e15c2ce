/*
 * Builds a window's DirectDraw surfaces and input devices, shows its frames and answers its
 * messages. Open works in dependency order: cooperative level, display mode, primary and back
 * buffer, then for Direct3D the z-buffer, device and viewport. Drawing goes to cBack, and Flip
 * brings it to the screen by flipping or copying. DXDispatch reads the input and then pumps
 * messages, which land in DXMainWndProc; that updates iActive and iMinimized and calls Activated,
 * Deactivated or Flip. These functions share the static surfaces and devices, so null or invalid
 * ones must be expected before Open and after Release.
 */
#include "platform/directdraw_window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/exception.h"
#include "platform/application.h"
#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/direct3d_viewport.h"
#include "platform/directdraw.h"
#include "platform/directdraw_pixel_format.h"
#include "platform/directx_errors.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace Vezaziz {
namespace {

constexpr char kOpen[] = "CDirectDrawWindow::Open";
// A flip that keeps finding its surfaces lost gives up the frame after this
// many restores; the next flip tries again.
constexpr int kFlipAttempts = 4;
// How long activation waits for DirectDraw to give the exclusive mode back.
constexpr int kCooperativeLevelPolls = 200;
// Lost input devices are acquired again at most this often per read.
constexpr int kAcquireAttempts = 4;

// Success codes other than DD_OK pass too. Code after a Check may rely on the call having
// succeeded.
void Check(HRESULT hr, const char* place)
{
    if (FAILED(hr))
        ThrowDirectDraw(place, hr);
}

// The rest of the descriptor is zero. A caller that fills in a size, a format or a back buffer
// count must also pass the matching DDSD_ flag, or DirectDraw ignores the field.
DDSURFACEDESC2 Description(DWORD flags, DWORD caps)
{
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    d.dwFlags = flags;
    d.ddsCaps.dwCaps = caps;
    return d;
}

// A software device renders in system memory, a hardware one in video memory. The primary, back
// and z surfaces of a Direct3D window all ask here, so they end up in the same kind of memory.
// With no device chosen the answer is system memory.
DWORD MemoryKind()
{
    const CDirect3DDeviceDriver* device = CDirect3D::DeviceDriver();
    return device != nullptr && device->HardwareAccelerated() ? DDSCAPS_VIDEOMEMORY : DDSCAPS_SYSTEMMEMORY;
}

const DIDEVICEINSTANCEA& FirstDevice(DWORD type, const char* place)
{
    // The low byte of dwDevType is the type and the bits above it hold a subtype, so 0x0402 & 0xFF
    // gives 2, a mouse. The first match wins.
    for (auto it = CDirectInput::DriverBegin(); it != CDirectInput::DriverEnd(); ++it)
        if ((it->dwDevType & 0xFF) == type)
            return *it;
    ThrowDirectInput(place, DIERR_DEVICENOTREG);
}

// Reads a device until it answers something other than "lost" or "not
// acquired", acquiring it again in between; false when it stays lost.
template <class Read>
bool ReadDevice(CDirectInputDevice& device, Read read, const char* acquirePlace, const char* readPlace)
{
    // One read comes first, then up to four rounds of Acquire and read. If the fifth read still
    // reports the device lost, the result is false and the caller tries again on a later pass.
    HRESULT hr = read();
    for (int attempt = 0; hr == DIERR_INPUTLOST || hr == DIERR_NOTACQUIRED; ++attempt) {
        if (attempt == kAcquireAttempts)
            return false;
        const HRESULT acquired = device->Acquire();
        // S_FALSE means the device was already acquired, which is as good as DI_OK here.
        if (acquired != DI_OK && acquired != S_FALSE)
            ThrowDirectInput(acquirePlace, acquired);
        hr = read();
    }
    // DI_BUFFEROVERFLOW is a success code, so a buffer that has dropped events still counts as
    // read.
    if (FAILED(hr))
        ThrowDirectInput(readPlace, hr);
    return true;
}

} // namespace

CDirectDrawWindow* CDirectDrawWindow::cDdwindow = nullptr;
// These stay null until created. Flip tests the first two and Clear tests cZ, so a released
// surface must also be set back to null.
IDirectDrawSurface4* CDirectDrawWindow::cPrimary = nullptr;
IDirectDrawSurface4* CDirectDrawWindow::cBack = nullptr;
IDirectDrawSurface4* CDirectDrawWindow::cZ = nullptr;
CDirectDrawSurface& CDirectDrawWindow::cSurface = *new CDirectDrawSurface();
CDirectDrawSurface& CDirectDrawWindow::cZSurface = *new CDirectDrawSurface();
CDirectDrawWindow::Event CDirectDrawWindow::cActivationEvent;
CDirectDrawWindow::Event CDirectDrawWindow::cDisplayChangeEvent;
CDirectInputDevice CDirectDrawWindow::cKeyboard;
CDirectInputDevice CDirectDrawWindow::cMouse;

// The window constructed last is the one DXDispatch serves.
CDirectDrawWindow::CDirectDrawWindow() { cDdwindow = this; }

// The window's slot 4 is emptied first, so a message arriving during teardown finds no
// CDirectDrawWindow to call. The static pointer is cleared only if a later window has not taken it
// over.
CDirectDrawWindow::~CDirectDrawWindow()
{
    if (iWindowHandle != nullptr)
        SetWindowLongPtrA(iWindowHandle, 4, 0);
    CDirectDrawInitializer::Release();
    if (cDdwindow == this)
        cDdwindow = nullptr;
}

void CDirectDrawWindow::Open(unsigned width, unsigned height, const CPixelFormat& format, unsigned flags,
                             const CPixelFormat& zFormat, char const* name)
{
    // While this is set, WM_ACTIVATEAPP merely records iActive and DXDispatch reads no input,
    // because the devices and surfaces they would touch are not complete.
    iBuilding = true;
    if (!CDirectDraw::IsValid() || CDirectDraw::Driver() == nullptr)
        throw CException("CDirectDrawWindow::Open, no DirectDraw driver chosen");
    // A driver that cannot render in a window forces full screen, whatever the caller asked for.
    if ((CDirectDraw::Driver()->halCaps.dwCaps2 & DDCAPS2_CANRENDERWINDOWED) == 0)
        flags |= fullScreen;
    // Without a Direct3D device the window falls back to plain surfaces, with no z-buffer, device
    // or viewport.
    if (CDirect3D::DeviceDriver() == nullptr)
        flags &= ~static_cast<unsigned>(d3d);

    CMSWindowBase::Open(width, height, format, flags, DXMainWndProc, DXDispatch, name);
    // Until this line DXMainWndProc reads a null CDirectDrawWindow, so messages sent while the
    // window is being created cannot reach Flip or Activated.
    SetWindowLongPtrA(iWindowHandle, 4, reinterpret_cast<LONG_PTR>(this));

    CreateKeyboard(flags);
    CreateMouse(flags);
    CMouse::Viewport(CViewport(0, 0, static_cast<int>(width) - 1, static_cast<int>(height) - 1));
    // The cursor starts inside the new screen, not where a larger one left it.
    CT2DVector<int> p = CMouse::Position();
    // The last valid column is width - 1: at width 640, an old x of 1023 becomes 639.
    p.iC[0] = std::clamp(p.iC[0], 0, static_cast<int>(width) - 1);
    p.iC[1] = std::clamp(p.iC[1], 0, static_cast<int>(height) - 1);
    CMouse::Position(p);

    IDirectDraw4* dd = CDirectDraw::cDd;
    const bool withD3D = (flags & d3d) != 0;
    if ((flags & fullScreen) != 0) {
        // The exclusive level has to come before the mode change and the flip chain, as DirectDraw
        // refuses a flipping primary without it. DDSCL_ALLOWREBOOT keeps Ctrl+Alt+Del working.
        Check(dd->SetCooperativeLevel(iWindowHandle, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT), kOpen);
        // The primary takes its size and pixel format from the display mode, which is why the flip
        // chain descriptors below carry neither.
        Check(dd->SetDisplayMode(width, height, format.BitCount(), 0, 0), kOpen);
        DDSCAPS2 backCaps{DDSCAPS_BACKBUFFER, 0, 0, 0};
        if (withD3D) {
            DDSURFACEDESC2 d = Description(DDSD_CAPS | DDSD_BACKBUFFERCOUNT,
                                           MemoryKind() | DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX |
                                               DDSCAPS_3DDEVICE);
            d.dwBackBufferCount = 1;
            Check(dd->CreateSurface(&d, &cPrimary, nullptr), kOpen);
            Check(cPrimary->GetAttachedSurface(&backCaps, &cBack), kOpen);
            cSurface.Initialize(cBack);
            // The z-buffer must be attached to the back buffer before the device is created on it,
            // or the device would not pick it up.
            CreateZBuffer(static_cast<int>(width), static_cast<int>(height), zFormat);
            CreateD3DDevice();
            CreateViewport(static_cast<int>(width), static_cast<int>(height));
        } else {
            // Two back buffers are tried first, then one, which needs less memory.
            for (DWORD backBuffers : {2u, 1u}) {
                DDSURFACEDESC2 d = Description(DDSD_CAPS | DDSD_BACKBUFFERCOUNT,
                                               DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX);
                d.dwBackBufferCount = backBuffers;
                if (SUCCEEDED(dd->CreateSurface(&d, &cPrimary, nullptr)))
                    break;
                // A failed attempt must leave null behind, since the test after the loop reads it
                // as no flip chain.
                cPrimary = nullptr;
            }
            if (cPrimary == nullptr) {
                // With no flip chain to be had, a plain primary and an off-screen back buffer
                // stand in for it. The mark goes into iFlag because Flip and Release look there to
                // choose copying and to release cBack.
                iFlag |= fullScreenEmulation;
                DDSURFACEDESC2 d = Description(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
                Check(dd->CreateSurface(&d, &cPrimary, nullptr), kOpen);
            }
            if ((iFlag & fullScreenEmulation) != 0) {
                DDSURFACEDESC2 d = Description(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH, DDSCAPS_OFFSCREENPLAIN);
                d.dwWidth = width;
                d.dwHeight = height;
                Check(dd->CreateSurface(&d, &cBack, nullptr), kOpen);
            } else {
                Check(cPrimary->GetAttachedSurface(&backCaps, &cBack), kOpen);
            }
            cSurface.Initialize(cBack);
        }
    } else {
        // At the normal level the desktop keeps its mode and the primary is the whole screen, so
        // no flipping is possible and Flip copies into the window's rectangle.
        Check(dd->SetCooperativeLevel(iWindowHandle, DDSCL_NORMAL), kOpen);
        const DWORD memory = withD3D ? MemoryKind() : 0;
        DDSURFACEDESC2 primary = Description(DDSD_CAPS, memory | DDSCAPS_PRIMARYSURFACE | (withD3D ? DDSCAPS_3DDEVICE : 0));
        Check(dd->CreateSurface(&primary, &cPrimary, nullptr), kOpen);
        // No pixel format is given, so the back buffer gets that of the primary.
        DDSURFACEDESC2 back = Description(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH,
                                          memory | DDSCAPS_OFFSCREENPLAIN | (withD3D ? DDSCAPS_3DDEVICE : 0));
        back.dwWidth = width;
        back.dwHeight = height;
        Check(dd->CreateSurface(&back, &cBack, nullptr), kOpen);
        cSurface.Initialize(cBack);
        if (withD3D) {
            CreateZBuffer(static_cast<int>(width), static_cast<int>(height), zFormat);
            CreateD3DDevice();
            CreateViewport(static_cast<int>(width), static_cast<int>(height));
        }
        CreateClipper();
    }
    iBuilding = false;
    // New surfaces hold undefined pixels.
    Clear(CRGBAColor(), 0);
}

void CDirectDrawWindow::CreateKeyboard(unsigned)
{
    // An existing device keeps its data format and cooperative level.
    if (cKeyboard.IsValid())
        return;
    cKeyboard.Driver(FirstDevice(DIDEVTYPE_KEYBOARD, "CDirectDrawWindow::Open, no keyboard"));
    // The data format has to be set before Acquire, and DirectInput takes the cooperative level
    // and buffer size only while the device is not acquired.
    cKeyboard->SetDataFormat(&c_dfDIKeyboard);
    cKeyboard->SetCooperativeLevel(iWindowHandle, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
    DIPROPDWORD buffer{};
    buffer.diph.dwSize = sizeof(DIPROPDWORD);
    buffer.diph.dwHeaderSize = sizeof(DIPROPHEADER);
    buffer.diph.dwObj = 0;
    buffer.diph.dwHow = DIPH_DEVICE;
    // Without a buffer size GetDeviceData fails. The 256 events match the array in DXDispatch, so
    // one read can empty a full buffer.
    buffer.dwData = 256;
    cKeyboard->SetProperty(DIPROP_BUFFERSIZE, &buffer.diph);
    // A window that is not in front yet gets its keyboard on activation.
    cKeyboard->Acquire();
    CKeyboard::Configuration(CKeyboard::directInput);
}

// The mouse gets no event buffer, since DXDispatch reads its current state instead. Exclusive
// access hides the system cursor while the device is acquired; nonExclusive leaves it to Windows.
void CDirectDrawWindow::CreateMouse(unsigned flags)
{
    if (cMouse.IsValid())
        return;
    cMouse.Driver(FirstDevice(DIDEVTYPE_MOUSE, "CDirectDrawWindow::Open, no mouse"));
    cMouse->SetDataFormat(&c_dfDIMouse);
    cMouse->SetCooperativeLevel(iWindowHandle, (flags & nonExclusive) != 0 ? DISCL_NONEXCLUSIVE | DISCL_FOREGROUND
                                                                          : DISCL_EXCLUSIVE | DISCL_FOREGROUND);
    cMouse->Acquire();
}

// The clipper keeps copies to the primary inside the visible part of the window, so they don't
// paint over windows lying in front. It needs cPrimary to exist.
void CDirectDrawWindow::CreateClipper()
{
    IDirectDrawClipper* clipper = nullptr;
    Check(CDirectDraw::cDd->CreateClipper(0, &clipper, nullptr), kOpen);
    HRESULT hr = clipper->SetHWnd(0, iWindowHandle);
    if (SUCCEEDED(hr))
        hr = cPrimary->SetClipper(clipper);
    // The primary holds its own reference once SetClipper succeeds. Releasing before the Check
    // frees the local one on failure as well.
    clipper->Release();
    Check(hr, kOpen);
}

void CDirectDrawWindow::CreateZBuffer(int width, int height, const CPixelFormat& zFormat)
{
    const CDirect3DDeviceDriver* device = CDirect3D::DeviceDriver();
    // No z-buffer is made without a device, for a format with neither depth nor stencil, or for a
    // device that removes hidden surfaces without one. cZ then stays null, and Clear leaves the
    // depth flag out.
    if (device == nullptr || (zFormat.Flag() & (CPixelFormat::depth | CPixelFormat::stencil)) == 0 ||
        (device->Description().dpcTriCaps.dwRasterCaps & D3DPRASTERCAPS_ZBUFFERLESSHSR) != 0)
        return;
    DDSURFACEDESC2 d = Description(DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT, DDSCAPS_ZBUFFER | MemoryKind());
    // The size has to equal that of the back buffer it is attached to.
    d.dwWidth = static_cast<DWORD>(width);
    d.dwHeight = static_cast<DWORD>(height);
    d.ddpfPixelFormat = DDPIXELFORMATFromPixelFormat(zFormat);
    Check(CDirectDraw::cDd->CreateSurface(&d, &cZ, nullptr), "CDirectDrawWindow::CreateZBuffer");
    Check(cBack->AddAttachedSurface(cZ), "CDirectDrawWindow::CreateZBuffer");
    cZSurface.Initialize(cZ);
}

void CDirectDrawWindow::CreateD3DDevice()
{
    const HRESULT hr = CDirect3D::cD3d->CreateDevice(*CDirect3D::DeviceDriver()->guid, cBack,
                                                     &CDirect3DDevice::cDevice, nullptr);
    if (FAILED(hr)) {
        // Other code must not find a stale or undefined pointer after a failed creation.
        CDirect3DDevice::cDevice = nullptr;
        ThrowDirectDraw("CDirectDrawWindow::CreateD3DDevice", hr);
    }
    // The list describes the current device, so entries from an earlier one are dropped before
    // enumerating.
    CDirect3DDevice::cTextureFormats->clear();
    CDirect3DDevice::cDevice->EnumTextureFormats(DDEnumD3DDeviceTextureFormat, nullptr);
}

void CDirectDrawWindow::CreateViewport(int width, int height)
{
    constexpr char place[] = "CDirectDrawWindow::CreateViewport";
    D3DVIEWPORT2 v{};
    v.dwSize = sizeof v;
    v.dwWidth = static_cast<DWORD>(width);
    v.dwHeight = static_cast<DWORD>(height);
    // The clip rectangle is given in pixels with its origin at 0,0, and depth runs from 0 to 1.
    v.dvClipWidth = static_cast<float>(width);
    v.dvClipHeight = static_cast<float>(height);
    v.dvMaxZ = 1.0f;
    HRESULT hr = CDirect3D::cD3d->CreateViewport(&CDirect3DViewport::cViewport, nullptr);
    if (FAILED(hr)) {
        CDirect3DViewport::cViewport = nullptr;
        ThrowDirectDraw(place, hr);
    }
    // The order is fixed: a viewport must belong to the device before it can become current, and
    // SetViewport2 fails on one that has no device.
    Check(CDirect3DDevice::cDevice->AddViewport(CDirect3DViewport::cViewport), place);
    Check(CDirect3DDevice::cDevice->SetCurrentViewport(CDirect3DViewport::cViewport), place);
    Check(CDirect3DViewport::cViewport->SetViewport2(&v), place);
    // Clear takes its rectangle from this copy, which is stored once the device has accepted the
    // values.
    CDirect3DViewport::cD3dviewport = v;
}

void CDirectDrawWindow::Release()
{
    // The wrappers let go before the surfaces they were initialized with.
    cSurface.Release();
    cZSurface.Release();
    // In a flip chain the back buffer belongs to the primary.
    if ((iFlag & fullScreen) == 0 || (iFlag & fullScreenEmulation) != 0)
        host::SafeRelease(cBack);
    // Needed for a flip chain too, where cBack was not released above: a pointer left here would
    // outlive the primary.
    cBack = nullptr;
    host::SafeRelease(cZ);
    host::SafeRelease(cPrimary);
}

void CDirectDrawWindow::Close()
{
    // The surfaces go while the window still exists, because the primary's clipper refers to its
    // handle.
    Release();
    CMSWindowBase::Close();
}

void CDirectDrawWindow::Flip()
{
    if (iMinimized || cPrimary == nullptr || cBack == nullptr)
        return;
    for (int attempt = 0; attempt < kFlipAttempts; ++attempt) {
        HRESULT hr;
        if ((iFlag & fullScreen) != 0 && (iFlag & fullScreenEmulation) != 0) {
            hr = cPrimary->Blt(nullptr, cBack, nullptr, DDBLT_WAIT, nullptr);
        } else if ((iFlag & fullScreen) != 0) {
            // Flipping exchanges the memory behind the surfaces, not the surface objects, so cBack
            // remains the one to draw into.
            hr = cPrimary->Flip(nullptr, DDFLIP_WAIT);
        } else {
            // The primary spans the desktop, so the target is in screen coordinates, refreshed by
            // UpdateWindowRect on each move or resize.
            RECT r = iWindowRect;
            hr = cPrimary->Blt(&r, cBack, nullptr, DDBLT_WAIT, nullptr);
        }
        // A lost surface is the one failure that is retried; any other throws.
        if (hr != DDERR_SURFACELOST) {
            Check(hr, "CDirectDrawWindow::Flip");
            return;
        }
        Restore();
    }
}

// With a viewport, a nonzero zOnly leaves the colours alone, and does nothing when there is no
// z-buffer. Depth is cleared to 1.0, the far end of the viewport's range.
void CDirectDrawWindow::Clear(CRGBAColor color, int zOnly)
{
    if (CDirect3DViewport::IsValid()) {
        // A 640 by 480 viewport at 0,0 gives the rectangle 0,0,640,480, which still covers column
        // 639.
        const D3DVIEWPORT2& v = CDirect3DViewport::cD3dviewport;
        // The viewport itself, edges exclusive.
        D3DRECT r{static_cast<LONG>(v.dwX), static_cast<LONG>(v.dwY), static_cast<LONG>(v.dwX + v.dwWidth),
                  static_cast<LONG>(v.dwY + v.dwHeight)};
        HRESULT hr = DD_OK;
        // The depth flag is passed only with a z-buffer present, as Clear2 fails without one.
        if (zOnly == 0)
            hr = CDirect3DViewport::cViewport->Clear2(1, &r, D3DCLEAR_TARGET | (cZ != nullptr ? D3DCLEAR_ZBUFFER : 0),
                                                      color.iColor, 1.0f, 0);
        else if (cZ != nullptr)
            hr = CDirect3DViewport::cViewport->Clear2(1, &r, D3DCLEAR_ZBUFFER, color.iColor, 1.0f, 0);
        Check(hr, "CDirectDrawWindow::Clear");
        return;
    }
    // Without Direct3D the back buffer is filled directly and zOnly plays no part. The namespace
    // is spelled out because the member hides the free function.
    if (cSurface.IsValid())
        Vezaziz::Clear(cSurface, color);
}

void CDirectDrawWindow::Restore() const
{
    // The result is not checked; a surface that is still lost shows up in the next call that uses
    // it.
    if (CDirectDraw::IsValid())
        CDirectDraw::cDd->RestoreAllSurfaces();
}

bool CDirectDrawWindow::Active() const
{
    return iActive && CDirectDraw::IsValid() && CDirectDraw::cDd->TestCooperativeLevel() == DD_OK;
}

void CDirectDrawWindow::Activated()
{
    // The results are ignored because ReadDevice acquires again when a read finds the device lost.
    if (cKeyboard.IsValid())
        cKeyboard->Acquire();
    if (cMouse.IsValid())
        cMouse->Acquire();
    if (!CDirectDraw::IsValid())
        return;
    // A full-screen window waits to get its exclusive mode back, a windowed one for another
    // program to give its own up.
    const HRESULT waiting = (iFlag & fullScreen) != 0 ? DDERR_NOEXCLUSIVEMODE : DDERR_EXCLUSIVEMODEALREADYSET;
    HRESULT hr = CDirectDraw::cDd->TestCooperativeLevel();
    // 200 polls of 5 ms block the thread for about a second at most, apart from timer inaccuracy.
    for (int poll = 0; hr == waiting && poll < kCooperativeLevelPolls; ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        hr = CDirectDraw::cDd->TestCooperativeLevel();
    }
    if (hr != DD_OK)
        return;
    // Restoring returns the surfaces' memory but not their pixels, so the event comes after it and
    // its handler can load them again.
    Restore();
    cActivationEvent(*this);
    if ((iFlag & fullScreen) != 0)
        Clear(CRGBAColor(), 0);
}

void CDirectDrawWindow::Deactivated()
{
    if (cKeyboard.IsValid())
        cKeyboard->Unacquire();
    if (cMouse.IsValid())
        cMouse->Unacquire();
    // The same event reports both changes. iActive was updated before this call, so a handler that
    // asks Active() here gets false.
    cActivationEvent(*this);
}

LRESULT DXMainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Slot 0 holds the base object and slot 4 the DirectDraw window. Either may be null during
    // creation or teardown, hence the tests below.
    auto* w = reinterpret_cast<CMSWindowBase*>(GetWindowLongPtrA(window, 0));
    auto* d = reinterpret_cast<CDirectDrawWindow*>(GetWindowLongPtrA(window, 4));
    switch (message) {
    case WM_DESTROY:
        // A window being closed by its owner has cleared its pointer first;
        // only a window destroyed from outside ends the program.
        if (w != nullptr)
            PostQuitMessage(0);
        return 0;
    case WM_MOVE:
    case WM_SIZE:
        if (w == nullptr)
            return 0;
        if (message == WM_SIZE) {
            // Other WM_SIZE reasons concern other windows and leave iMinimized as it is.
            if (wParam == SIZE_MINIMIZED)
                w->iMinimized = true;
            else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
                w->iMinimized = false;
        }
        w->UpdateWindowRect();
        return 0;
    case WM_ACTIVATE:
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        return 0;
    // Reporting the background as erased stops Windows from painting over the picture between
    // frames.
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        return 0;
    case WM_PAINT:
        // A windowed frame is shown again from cBack. DefWindowProcA must still run: it validates
        // the window, and without that WM_PAINT would keep coming and the pump in DXDispatch would
        // not drain.
        if (d != nullptr && (d->iFlag & CMSWindowBase::fullScreen) == 0)
            d->Flip();
        DefWindowProcA(window, message, wParam, lParam);
        return 0;
    case WM_ACTIVATEAPP: {
        if (w == nullptr)
            return 0;
        const bool active = wParam != 0;
        // A repeated message changes nothing, so Activated and Deactivated alternate.
        if (w->iActive == active)
            return 0;
        w->iActive = active;
        if (d != nullptr && !d->iBuilding) {
            if (active)
                d->Activated();
            else
                d->Deactivated();
        }
        return 0;
    }
    case WM_GETMINMAXINFO:
        // Equal minimum and maximum sizes pin the window to its current size. A minimized window
        // is left out, since its rectangle is not the real one.
        if (w != nullptr && !w->iMinimized && lParam != 0) {
            RECT r{};
            GetWindowRect(window, &r);
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            const POINT size{r.right - r.left, r.bottom - r.top};
            info->ptMaxSize = size;
            info->ptMinTrackSize = size;
            info->ptMaxTrackSize = size;
            return 0;
        }
        break;
    case WM_DISPLAYCHANGE:
        if (d != nullptr && (d->iFlag & CMSWindowBase::fullScreen) == 0 && CDirectDraw::IsValid() &&
            CDirectDraw::cDd->TestCooperativeLevel() == DDERR_WRONGMODE) {
            // DDERR_WRONGMODE means the surfaces were made for another display mode. The handler
            // runs before Flip uses them.
            CDirectDrawWindow::cDisplayChangeEvent(*d);
            d->Flip();
        }
        return 0;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits itself, so they are masked off: 0xF142 becomes 0xF140,
        // SC_SCREENSAVE. Returning 0 keeps the screen saver and monitor power-down away.
        if ((wParam & 0xFFF0) == SC_SCREENSAVE || (wParam & 0xFFF0) == SC_MONITORPOWER)
            return 0;
        break;
    default:
        break;
    }
    if (CMSWindowBase::cDefWndProc != nullptr)
        return CMSWindowBase::cDefWndProc(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

void DXDispatch(CTask&)
{
    CDirectDrawWindow* window = CDirectDrawWindow::cDdwindow;
    // Input is skipped while the window is inactive, but the messages below are pumped regardless,
    // because activation itself arrives as a message.
    if (window != nullptr && !window->iBuilding && window->Active()) {
        CDirectInputDevice& keyboard = CDirectDrawWindow::cKeyboard;
        if (keyboard.IsValid()) {
            CKeyboard::BeginRead();
            DIDEVICEOBJECTDATA records[256];
            DWORD count = 0;
            do {
                const auto read = [&] {
                    // GetDeviceData overwrites count with the number of events read, so the
                    // capacity is set again before each call, retries included.
                    count = 256;
                    return keyboard->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), records, &count, 0);
                };
                if (!ReadDevice(keyboard, read, "DXDispatch, cannot acquire keyboard", "DXDispatch, keyboard handling"))
                    break;
                // A full batch of 256 may have more behind it and is followed by another read; a
                // batch of 40 ends the loop.
                for (DWORD i = 0; i < count; ++i)
                    CKeyboard::Update(records[i]);
            } while (count == 256);
        }
        CDirectInputDevice& mouse = CDirectDrawWindow::cMouse;
        if (mouse.IsValid()) {
            DIMOUSESTATE state{};
            const auto read = [&] { return mouse->GetDeviceState(sizeof state, &state); };
            if (ReadDevice(mouse, read, "DXDispatch, cannot acquire mouse", "DXDispatch, mouse handling"))
                CMouse::Update(state);
        }
    }
    MSG message{};
    // Peeking first keeps GetMessageA from blocking when the queue is empty.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == -1)
            break;
        if (got == 0 || message.message == WM_QUIT)
            CApplication().Terminate(0);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

} // namespace Vezaziz
