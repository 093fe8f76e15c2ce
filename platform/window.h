// The engine's windows: the abstract root and the Win32 window under them,
// which registers its class, creates the one top-level window, switches it
// between a full-screen pop-up and a framed window of a given client size,
// and owns the window task that dispatches messages and input.
#pragma once

#include "engine/core/pixel_format.h"
#include "platform/host/win32_window.h"
#include "platform/task.h"

namespace Vezaziz {

class CWindow {
public:
    virtual ~CWindow() = 0;
};

class CMSWindowBase : public CWindow {
public:
    enum { none = 0, fullScreen = 1, d3d = 2, nonExclusive = 4, fullScreenEmulation = 32 };
    using WindowProcedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
    using DispatchFunction = void (*)(CTask&);

    CMSWindowBase() = default;
    CMSWindowBase(const CMSWindowBase&) = delete;
    CMSWindowBase& operator=(const CMSWindowBase&) = delete;
    ~CMSWindowBase() override = 0;

    static HINSTANCE Instance();
    HWND Handle() const { return iWindowHandle; }
    const WNDCLASSA& Class() const { return iWindowClass; }
    WindowProcedure Procedure() const { return iWindowClass.lpfnWndProc; }
    bool Active() const { return iActive; }
    bool Minimized() const { return iMinimized; }
    unsigned Flag() const { return iFlag; }
    bool Opened() const { return iOpened; }
    const RECT& WindowRect() const { return iWindowRect; }
    static CTask& Dispatch() { return cDispatch; }

    // Where the window procedure sends what it does not handle, when set.
    static WindowProcedure cDefWndProc;

protected:
    friend LRESULT DXMainWndProc(HWND, UINT, WPARAM, LPARAM);

    // The first call creates the window and starts the window task; later
    // calls re-style and re-size the same window. The format is not used.
    void Open(unsigned width, unsigned height, const CPixelFormat& format, unsigned flags, WindowProcedure procedure,
              DispatchFunction dispatch, char const* name);
    // Destroys the window; the window task stays scheduled.
    void Close();
    // The client area in screen coordinates.
    void UpdateWindowRect();

    char const* iName = nullptr;
    bool iOpened = false;
    bool iMinimized = false;
    bool iActive = false;
    unsigned iFlag = none;
    HWND iWindowHandle = nullptr;
    WNDCLASSA iWindowClass{};
    RECT iWindowRect{0, 0, 0, 0};

    static CTask cDispatch;
};

} // namespace Vezaziz
