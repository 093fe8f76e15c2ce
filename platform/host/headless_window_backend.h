// The headless window backend: windows are records, nothing is shown. It
// keeps what a test wants to look at: every window's placement, the number
// of pictures presented and a copy of the last one, the cursor and mouse
// modes.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/host/window_backend.h"

namespace host {

class HeadlessWindowBackend final : public WindowBackend {
public:
    explicit HeadlessWindowBackend(bool windowsAllowed = true, int screenWidth = 1280, int screenHeight = 1024)
        : iWindowsAllowed(windowsAllowed), iScreenWidth(screenWidth), iScreenHeight(screenHeight)
    {
    }

    bool IsHeadless() const override { return true; }
    int ScreenWidth() override { return iScreenWidth; }
    int ScreenHeight() override { return iScreenHeight; }
    RECT WorkArea() override { return RECT{0, 0, iScreenWidth, iScreenHeight}; }

    bool CreateNative(HWND window, const WindowPlacement& placement) override;
    void DestroyNative(HWND window) override { iWindows.erase(window); }
    void PlaceNative(HWND window, const WindowPlacement& placement) override { iWindows[window] = placement; }
    void FocusNative(HWND) override {}
    void PumpEvents() override {}
    void Present(HWND window, const PresentFrame& frame) override;
    void ShowSystemCursor(bool show) override { iCursorShown = show; }
    void RelativeMouse(HWND, bool relative) override { iRelativeMouse = relative; }

    // What a test reads.
    const std::map<HWND, WindowPlacement>& Windows() const { return iWindows; }
    int PresentCount() const { return iPresentCount; }
    HWND LastPresentWindow() const { return iLastWindow; }
    // Whether each picture presented is copied for LastFrame (the default);
    // a run that never looks at them saves the copy of every frame. When
    // not kept, LastFrame has the last picture's size and no pixels.
    void KeepPictures(bool keep) { iKeepPictures = keep; }
    // The last picture, rows packed (width × bytes per pixel).
    const PresentFrame& LastFrame() const { return iLastFrame; }
    const std::vector<std::uint8_t>& LastPixels() const { return iLastPixels; }
    bool CursorShown() const { return iCursorShown; }
    bool RelativeMouseMode() const { return iRelativeMouse; }

private:
    bool iWindowsAllowed;
    int iScreenWidth;
    int iScreenHeight;
    std::map<HWND, WindowPlacement> iWindows;
    int iPresentCount = 0;
    HWND iLastWindow = nullptr;
    PresentFrame iLastFrame;
    std::vector<std::uint8_t> iLastPixels;
    bool iKeepPictures = true;
    bool iCursorShown = true;
    bool iRelativeMouse = false;
};

// The current backend when it is the headless one, else null.
HeadlessWindowBackend* HeadlessBackend();

} // namespace host
