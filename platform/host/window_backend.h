// What stands behind the Win32 windows: a backend that owns the real window
// (SDL), or none (headless). Chosen once, at first use: headless when
// host::IsHeadless() (MERIDANE_HEADLESS=1), else SDL. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/host/win32_window.h"

namespace host {

struct WindowPlacement {
    std::string title;
    int x = 0;  // client area, screen coordinates
    int y = 0;
    int width = 0;
    int height = 0;
    bool popup = false;  // no caption or frame
    bool visible = false;
};

// One picture for a window: 16 or 32 bits per pixel, the channel masks
// saying which. Rows are pitchBytes apart.
struct PresentFrame {
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::int64_t pitchBytes = 0;
    DWORD bitCount = 0;
    DWORD redMask = 0;
    DWORD greenMask = 0;
    DWORD blueMask = 0;
};

class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    virtual bool IsHeadless() const = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    virtual RECT WorkArea() = 0;

    // False when no real window can be made.
    virtual bool CreateNative(HWND window, const WindowPlacement& placement) = 0;
    virtual void DestroyNative(HWND window) = 0;
    virtual void PlaceNative(HWND window, const WindowPlacement& placement) = 0;
    virtual void FocusNative(HWND window) = 0;

    // Reads what the window system has for us and reports it through the
    // Notify functions of win32_window.h and the input queue.
    virtual void PumpEvents() = 0;

    // Shows the picture in the window: at its size in a framed window,
    // scaled to fit (keeping its shape) when it differs from the window's.
    virtual void Present(HWND window, const PresentFrame& frame) = 0;

    virtual void ShowSystemCursor(bool show) = 0;
    // Relative mode: the cursor is hidden and held, motion is unbounded.
    virtual void RelativeMouse(HWND window, bool relative) = 0;
};

WindowBackend& Backend();
// Replaces the backend (tests); null goes back to the start-up choice.
void SetBackend(std::unique_ptr<WindowBackend> backend);

// windowsAllowed false: a stand-in for a display that is not there, on
// which no window can be created.
std::unique_ptr<WindowBackend> MakeHeadlessWindowBackend(bool windowsAllowed = true);
// Null when SDL's video cannot start, or when it could only start on a
// driver that shows nothing ("offscreen", "dummy") that SDL_VIDEODRIVER
// does not name.
std::unique_ptr<WindowBackend> MakeSdlWindowBackend();

} // namespace host
