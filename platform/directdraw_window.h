// The game's one window: a Win32 window that presents through DirectDraw,
// optionally renders through Direct3D, and reads the keyboard and mouse
// through DirectInput. Its window procedure keeps the window's state and
// recovers the devices and surfaces on activation; its window task reads the
// input into the keyboard and mouse state and pumps the messages, ending the
// program on quit. Its DirectX objects are statics: one window per process.
#pragma once

#include "engine/core/color.h"
#include "platform/direct_input.h"
#include "platform/directdraw_surface.h"
#include "platform/event.h"
#include "platform/window.h"

namespace Vezaziz {

class CDirectDrawWindow : public CMSWindowBase {
public:
    using Event = CTEvent<CDirectDrawWindow const&>;

    CDirectDrawWindow();
    ~CDirectDrawWindow() override;

    // Window, input devices, primary and back surfaces (a flip chain in full
    // screen, an off-screen back buffer in a window) and, with Direct3D, the
    // z-buffer, the device and the viewport.
    void Open(unsigned width, unsigned height, const CPixelFormat& format, unsigned flags, const CPixelFormat& zFormat,
              char const* name);
    // The surfaces of this window.
    void Release();
    void Close();
    void Flip();
    void Clear(CRGBAColor color = CRGBAColor(), int zOnly = 0);
    void Restore() const;
    // The application is active and DirectDraw has its cooperative level.
    bool Active() const;
    bool Building() const { return iBuilding; }

    static IDirectDrawSurface4* GetPrimarySurface() { return cPrimary; }
    static IDirectDrawSurface4* GetBackSurface() { return cBack; }
    static CDirectDrawSurface& Surface() { return cSurface; }
    static CDirectDrawSurface& ZBufferSurface() { return cZSurface; }
    static const Event& ActivationEvent() { return cActivationEvent; }
    static void ActivationEvent(const Event& e) { cActivationEvent = e; }
    static const Event& DisplayChangeEvent() { return cDisplayChangeEvent; }
    static void DisplayChangeEvent(const Event& e) { cDisplayChangeEvent = e; }

    static CDirectDrawWindow* cDdwindow;
    static IDirectDrawSurface4* cPrimary;
    static IDirectDrawSurface4* cBack;
    static IDirectDrawSurface4* cZ;
    // Never destroyed: a window that is itself a static object releases them
    // whatever the order of static destruction.
    static CDirectDrawSurface& cSurface;
    static CDirectDrawSurface& cZSurface;
    static Event cActivationEvent;
    static Event cDisplayChangeEvent;
    static CDirectInputDevice cKeyboard;
    static CDirectInputDevice cMouse;

protected:
    friend LRESULT DXMainWndProc(HWND, UINT, WPARAM, LPARAM);
    friend void DXDispatch(CTask&);

    void CreateClipper();
    void CreateViewport(int width, int height);
    void CreateD3DDevice();
    void CreateZBuffer(int width, int height, const CPixelFormat& zFormat);
    void CreateKeyboard(unsigned flags);
    void CreateMouse(unsigned flags);

    // On activation: the input devices back, the exclusive mode back, the
    // surfaces restored.
    void Activated();
    void Deactivated();

    bool iBuilding = false;
};

LRESULT DXMainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void DXDispatch(CTask& task);

} // namespace Vezaziz
