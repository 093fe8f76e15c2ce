// The SDL window backend: one SDL window per Win32 window, pictures shown
// through a streaming texture of the picture's own format (scaled to fit,
// keeping its shape, when the window is larger, as a full-screen window on
// the desktop is), and SDL's events turned into window notifications and
// input records.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/host/gdi_blit.h"
#include "platform/host/gl_context.h"
#include "platform/host/input_queue.h"
#include "platform/host/sdl_message_box.h"
#include "platform/host/sdl_scancodes.h"
#include "platform/host/window_backend.h"

namespace host {
namespace {

// Plain handles without a destructor: copies share the same SDL objects, and Destroy must run once
// for the stored entry. The texture's size and format are kept to tell whether the next picture
// can reuse it.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    Uint32 textureFormat = 0;
    bool fullScreen = false;
};

// Chooses the SDL format by one telling mask: green 0x07E0 means 5-6-5, any other 16-bit picture
// counts as 5-5-5. Other depths give UNKNOWN, which Present refuses to show.
Uint32 SdlFormat(const PresentFrame& f)
{
    if (f.bitCount == 16)
        return f.greenMask == 0x07E0 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB555;
    if (f.bitCount == 32)
        return f.redMask == 0x00FF0000 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGR888;
    return SDL_PIXELFORMAT_UNKNOWN;
}

// Windows are keyed by their Win32 handle, and a call for an unknown handle does nothing. Calls
// from the window layer go down to SDL, while PumpEvents carries SDL's events back up as
// notifications and input. The two directions meet in iScale, which Present sets and mouse motion
// reads.
class SdlWindowBackend final : public WindowBackend {
public:
    ~SdlWindowBackend() override
    {
        for (auto& [handle, w] : iWindows)
            Destroy(w);
    }

    bool IsHeadless() const override { return false; }

    int ScreenWidth() override
    {
        SDL_DisplayMode mode{};
        // Without a desktop mode from SDL, the screen counts as 1024 by 768.
        return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : 1024;
    }

    int ScreenHeight() override
    {
        SDL_DisplayMode mode{};
        return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 768;
    }

    RECT WorkArea() override
    {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(0, &r) != 0)
            return RECT{0, 0, ScreenWidth(), ScreenHeight()};
        // SDL gives a size, RECT wants edges: a usable area at y 28 with height 1052 has its
        // bottom at 1080.
        return RECT{r.x, r.y, r.x + r.w, r.y + r.h};
    }

    bool CreateNative(HWND handle, const WindowPlacement& p) override
    {
        SdlWindow w;
        // Created hidden, so nothing appears before Place has applied the full placement.
        const Uint32 flags = SDL_WINDOW_HIDDEN | (p.popup ? SDL_WINDOW_BORDERLESS : 0);
        w.window = SDL_CreateWindow(p.title.c_str(), p.x, p.y, std::max(p.width, 1), std::max(p.height, 1), flags);
        if (w.window == nullptr) {
            std::fprintf(stderr, "[window] SDL_CreateWindow: %s\n", SDL_GetError());
            return false;
        }
        // Index -1 lets SDL pick a renderer; the software one is tried only if that fails. With
        // neither, the window is destroyed again, so a failed call leaves nothing behind.
        w.renderer = SDL_CreateRenderer(w.window, -1, 0);
        if (w.renderer == nullptr)
            w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
        if (w.renderer == nullptr) {
            std::fprintf(stderr, "[window] SDL_CreateRenderer: %s\n", SDL_GetError());
            SDL_DestroyWindow(w.window);
            return false;
        }
        // Stored before Place runs, because Place records the full-screen state in the entry it is
        // given; changes to the local w would be lost.
        iWindows[handle] = w;
        Place(iWindows[handle], p);
        return true;
    }

    void DestroyNative(HWND handle) override
    {
        auto it = iWindows.find(handle);
        if (it == iWindows.end())
            return;
        // Done before the renderer goes, since SDL may use a GL context of its own while freeing
        // it.
        YieldGlContext();
        Destroy(it->second);
        iWindows.erase(it);
    }

    void PlaceNative(HWND handle, const WindowPlacement& p) override
    {
        auto it = iWindows.find(handle);
        if (it != iWindows.end())
            Place(it->second, p);
    }

    void FocusNative(HWND handle) override
    {
        auto it = iWindows.find(handle);
        // A hidden window is left alone: only a shown one is raised and given the focus.
        if (it != iWindows.end() && (SDL_GetWindowFlags(it->second.window) & SDL_WINDOW_SHOWN) != 0) {
            SDL_RaiseWindow(it->second.window);
            SDL_SetWindowInputFocus(it->second.window);
        }
    }

    void PumpEvents() override
    {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0)
            Handle(e);
    }

    void Present(HWND handle, const PresentFrame& frame) override
    {
        auto it = iWindows.find(handle);
        const Uint32 format = SdlFormat(frame);
        // Refusing empty pictures here also keeps the divisions by the frame's width and height
        // below valid.
        if (it == iWindows.end() || format == SDL_PIXELFORMAT_UNKNOWN || frame.width <= 0 || frame.height <= 0)
            return;
        SdlWindow& w = it->second;
        // SDL may draw with a GL context of its own.
        YieldGlContext();
        // The texture is kept from picture to picture and made anew only when the size or format
        // changes.
        if (w.texture == nullptr || w.textureWidth != frame.width || w.textureHeight != frame.height ||
            w.textureFormat != format) {
            if (w.texture != nullptr)
                SDL_DestroyTexture(w.texture);
            w.texture = SDL_CreateTexture(w.renderer, format, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
            // Set even when creation failed; the null texture alone makes the next call try again.
            w.textureWidth = frame.width;
            w.textureHeight = frame.height;
            w.textureFormat = format;
            if (w.texture == nullptr)
                return;
        }
        SDL_UpdateTexture(w.texture, nullptr, frame.pixels, static_cast<int>(frame.pitchBytes));
        int outW = 0;
        int outH = 0;
        SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
        SDL_Rect target{0, 0, frame.width, frame.height};
        // A 640 by 480 picture in a 1920 by 1080 window has the scale min(3, 2.25) = 2.25, so it
        // is shown at 1440 by 1080, starting at x 240. The lower limit of 1 keeps the width usable
        // as a divisor below.
        if (outW != frame.width || outH != frame.height) {
            // Scaled to fit, keeping the picture's shape.
            const double scale = std::min(static_cast<double>(outW) / frame.width, static_cast<double>(outH) / frame.height);
            target.w = std::max(1, static_cast<int>(frame.width * scale));
            target.h = std::max(1, static_cast<int>(frame.height * scale));
            target.x = (outW - target.w) / 2;
            target.y = (outH - target.h) / 2;
        }
        // The width is enough, as both directions share one scale: 640 / 1440 is about 0.44
        // picture pixels per window pixel. All windows share this value, so the last one presented
        // sets it.
        iScale = static_cast<double>(frame.width) / target.w;
        // Clearing to black paints the bars beside or above a picture that does not fill the
        // window.
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
        SDL_RenderCopy(w.renderer, w.texture, nullptr, &target);
        SDL_RenderPresent(w.renderer);
    }

    void ShowSystemCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

    void RelativeMouse(HWND, bool relative) override { SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE); }

private:
    static void Destroy(SdlWindow& w)
    {
        // The order matters: destroying a renderer also frees its textures, so the texture must go
        // before it, and the window that both draw to goes last.
        if (w.texture != nullptr)
            SDL_DestroyTexture(w.texture);
        if (w.renderer != nullptr)
            SDL_DestroyRenderer(w.renderer);
        if (w.window != nullptr)
            SDL_DestroyWindow(w.window);
        // Emptied so that a second call finds nothing to free.
        w = SdlWindow{};
    }

    void Place(SdlWindow& w, const WindowPlacement& p)
    {
        SDL_SetWindowTitle(w.window, p.title.c_str());
        // A frameless window over the whole screen is the full-screen mode:
        // a window the size of the desktop.
        const bool fullScreen = p.popup && p.x <= 0 && p.y <= 0 && p.width >= ScreenWidth() && p.height >= ScreenHeight();
        // The mode is switched only when it changes, so placing a full-screen window again does
        // not disturb it.
        if (fullScreen != w.fullScreen) {
            SDL_SetWindowFullscreen(w.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            w.fullScreen = fullScreen;
        }
        // In full-screen mode SDL decides size and position. On the way back to a normal window,
        // the switch above comes first, so that these calls act on the normal window.
        if (!fullScreen) {
            SDL_SetWindowBordered(w.window, p.popup ? SDL_FALSE : SDL_TRUE);
            SDL_SetWindowSize(w.window, std::max(p.width, 1), std::max(p.height, 1));
            SDL_SetWindowPosition(w.window, p.x, p.y);
        }
        // Visibility comes last, so a window first appears with its title, border and size in
        // place.
        if (p.visible)
            SDL_ShowWindow(w.window);
        else
            SDL_HideWindow(w.window);
    }

    // A linear search over the open windows; null when the ID belongs to none of them.
    HWND Find(Uint32 windowId) const
    {
        for (const auto& [handle, w] : iWindows)
            if (SDL_GetWindowID(w.window) == windowId)
                return handle;
        return nullptr;
    }

    void Handle(const SDL_Event& e)
    {
        switch (e.type) {
        case SDL_QUIT:
            // Also what an interrupt or termination signal becomes.
            if (HWND main = MainWindow())
                NotifyCloseRequest(main);
            break;
        case SDL_WINDOWEVENT: {
            // Events can still be queued for a window already destroyed; they are dropped here.
            // The check also means that the iWindows[handle] lookup below finds an existing entry
            // and cannot insert an empty one.
            HWND handle = Find(e.window.windowID);
            if (handle == nullptr)
                break;
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                NotifyCloseRequest(handle);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                NotifyActivation(handle, true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                NotifyActivation(handle, false);
                break;
            case SDL_WINDOWEVENT_MOVED:
                // A full-screen window's position comes from the mode and not from a move, so it
                // is not reported.
                if (!iWindows[handle].fullScreen)
                    NotifyMoved(handle, e.window.data1, e.window.data2);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                NotifyMinimized(handle, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                NotifyMinimized(handle, false);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                NotifyExposed(handle);
                break;
            default:
                break;
            }
            break;
        }
        // Repeats made by holding a key are dropped, so one press gives one key-down and one
        // key-up. Keys without a PC scan code are dropped too.
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0)
                if (const BYTE code = ScanCodeFromSdl(e.key.keysym.scancode); code != 0)
                    InjectKey(code, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: {
            // Motion in picture pixels: a scaled picture moves the cursor
            // with the pointer.
            const double scale = SDL_GetRelativeMouseMode() ? 1.0 : iScale;
            // Only whole pixels are passed on, and the fraction waits for the next event; without
            // that, slow motion on an enlarged picture would be lost. At a scale of 0.44, three
            // steps of 1 add up to 0.44, 0.88 and 1.32: the third moves the cursor by 1 and leaves
            // 0.32. The cast cuts towards zero, so leftward and upward motion behaves the same
            // way.
            iMotionX += e.motion.xrel * scale;
            iMotionY += e.motion.yrel * scale;
            const LONG dx = static_cast<LONG>(iMotionX);
            const LONG dy = static_cast<LONG>(iMotionY);
            iMotionX -= dx;
            iMotionY -= dy;
            InjectMouseMotion(dx, dy);
            break;
        }
        case SDL_MOUSEWHEEL:
            // One notch is 120 units, as DirectInput counts them.
            InjectMouseMotion(0, 0, e.wheel.y * 120);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Translated because the orders differ: SDL numbers the middle button before the right
            // one, while here right is 1 and middle is 2.
            int button = -1;
            switch (e.button.button) {
            case SDL_BUTTON_LEFT:
                button = 0;
                break;
            case SDL_BUTTON_RIGHT:
                button = 1;
                break;
            case SDL_BUTTON_MIDDLE:
                button = 2;
                break;
            case SDL_BUTTON_X1:
                button = 3;
                break;
            default:
                break;
            }
            InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        default:
            break;
        }
    }

    std::map<HWND, SdlWindow> iWindows;
    double iScale = 1.0;  // picture pixels per window pixel, as last presented
    // Motion not yet passed on, in picture pixels, with its sign; less than one pixel each way
    // between events.
    double iMotionX = 0.0;
    double iMotionY = 0.0;
};

} // namespace

// Starts SDL's video part, checks that it has a real display, and connects message boxes and GDI
// drawing to SDL before handing out the backend. Null means that no window can be shown; the
// reason has then gone to stderr, and neither hook has been installed.
std::unique_ptr<WindowBackend> MakeSdlWindowBackend()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "[window] SDL_Init: %s\n", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL settles on a driver that shows nothing, and the
    // game would play where no one sees it, waiting on its first message
    // box for ever: such a driver is taken only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver's name may stand anywhere in the variable, so a list such as "x11,dummy" also
    // counts as asking for it.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(asked && SDL_strstr(asked, driver))) {
        std::fprintf(stderr, "[window] no display (set DISPLAY or WAYLAND_DISPLAY)\n");
        // Balances the SDL_InitSubSystem call above, since no backend will use it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    InstallSdlMessageBoxPresenter();
    // What the window blit draws through GDI is shown as it is drawn.
    SetGdiPresentHook([](HWND window, const CWindowPicture& picture) {
        // The frame only points at the picture's pixels, which must stay valid until Present
        // returns. Rows are packed at four bytes per pixel, so 640 pixels give a pitch of 2560.
        PresentFrame frame;
        frame.pixels = picture.pixels.data();
        frame.width = picture.width;
        frame.height = picture.height;
        frame.pitchBytes = static_cast<std::int64_t>(picture.width) * 4;
        frame.bitCount = 32;
        frame.redMask = 0x00FF0000;
        frame.greenMask = 0x0000FF00;
        frame.blueMask = 0x000000FF;
        // The backend is looked up on each call, since the one being made here does not exist yet
        // when the hook is set.
        Backend().Present(window, frame);
    });
    return std::make_unique<SdlWindowBackend>();
}

} // namespace host
