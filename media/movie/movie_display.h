// The movie display: the surfaces the movie player shows its pictures on.
//
// It adopts what the host hands in (window, front and back surfaces, pixel
// format) or makes memory surfaces itself, and remembers in a second flag
// word what it made, so that Close releases exactly that. Pictures are
// copied into the front surface (windowed) or centred into the back surface
// (full screen) under the display's lock; Flip only marks a frame as ready,
// and the host's thread presents it (PresentPending), so no worker thread
// ever touches the window system.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/pixel_format.h"
#include "engine/render/surface.h"
#include "engine/render/system_memory_surface.h"
#include "platform/host/win32_types.h"

struct VM_RECT {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const VM_RECT&) const = default;
};

// A pixel format described by channel sizes and shifts, with the colour
// conversion into it.
struct SurfaceFormat {
    int Bits = 0, Bytes = 0;
    int RedBits = 0, BlueBits = 0, GreenBits = 0, AlphaBits = 0;
    int RedShifts = 0, BlueShifts = 0, GreenShifts = 0, AlphaShifts = 0;
    unsigned RedMask = 0, BlueMask = 0, GreenMask = 0, AlphaMask = 0;
    bool bPalettized = false;

    bool Set(const Vezaziz::CPixelFormat& format);
    bool Set(int redBits, int greenBits, int blueBits, int redShift, int greenShift, int blueShift);
    bool Fill();
    unsigned PixelRGBA(int r, int g, int b, int a) const;
    void Dump() const {}
};

// The full-screen display mode for a movie size.
struct DisplayMode {
    int width, height;
};
DisplayMode FullscreenMode(int movieWidth, int movieHeight);

class DirectDrawManager {
public:
    // readyflags: what is known; ownflags: what the manager made itself.
    enum : unsigned {
        kDirectDraw = 0x1,
        kInstance = 0x2,
        kWindow = 0x4,
        kWindowClass = 0x8,
        kIcon = 0x10,
        kCursor = 0x20,
        kFront = 0x40,
        kWindowProc = 0x80,
        kDirectDraw2 = 0x100,
        kCooperativeLevel = 0x200,
        kBack = 0x1000,
        kFullscreen = 0x2000,
        kDestinationSize = 0x10000,
        kPixelFormat = 1u << 22,
    };

    void Clear();
    void SetInstance(HINSTANCE h);
    void SetIcon(void* icon);
    void SetCursor(void* cursor);
    int SetWindowClass(const char* name);
    void SetDestinationSize(int width, int height, int depth);
    int SetWindow(HWND window);
    int SetWindowLongA(int index, std::intptr_t value);
    int SetDirectDraw(void* directDraw);
    int SetDirectDraw2(void* directDraw2);
    int SetDirectDrawFrontBack(Vezaziz::CSurface* front, Vezaziz::CSurface* back);
    void SetDirectDrawCooperativeLevelState(int state);
    int SetPixelFormat(const Vezaziz::CPixelFormat* format);

    // A memory surface of that size in the display's pixel format.
    int GetSurface(int width, int height, std::unique_ptr<Vezaziz::CSystemMemorySurface>& out);

    int OpenWindowed();
    int OpenFullscreen();
    int Close();
    void UpdateWindowPosSize(HWND) {}

    int Blit(Vezaziz::CSurface* picture, unsigned flags);
    int Blit(Vezaziz::CSurface* picture, int x, int y, unsigned flags);
    int BlitAndWait(Vezaziz::CSurface* picture, unsigned flags);
    int Flip();
    int FlipAndWait() { return Flip(); }
    int FillRGB(Vezaziz::CSurface* surface, int r, int g, int b);
    int WaitForVBL() { return 0; }

    // Runs the present hook with the front surface when a frame was flipped
    // since the last call (on the host's thread). True when it presented.
    bool PresentPending();
    void SetPresent(std::function<void(Vezaziz::CSurface& front)> present) { iPresent = std::move(present); }
    // Taken around every copy into the front or back surface.
    std::mutex& DisplayLock() { return iLock; }
    unsigned FramesFlipped() const { return iFlipped; }

    int GetWidth() const { return wdisplay; }
    int GetHeight() const { return hdisplay; }
    int GetBPP() const;
    HWND GetHwnd() const { return hwnd; }
    Vezaziz::CSurface* GetFrontSurface() const { return lpfront; }
    Vezaziz::CSurface* GetBackSurface() const { return lpback; }
    VM_RECT GetDestRect() const { return rcDest; }
    unsigned PixelRGBA(int r, int g, int b, int) const { return sf.PixelRGBA(r, g, b, 0); }
    const Vezaziz::CPixelFormat& DisplayFormat() const { return iFormat; }
    std::intptr_t WindowLong() const { return iWindowLong; }

    unsigned readyflags = 0;
    unsigned ownflags = 0;

private:
    int CopyInto(Vezaziz::CSurface& target, Vezaziz::CSurface& picture, int x, int y);

    HINSTANCE hinstance = nullptr;
    HWND hwnd = nullptr;
    Vezaziz::CSurface* lpfront = nullptr;
    Vezaziz::CSurface* lpback = nullptr;
    std::unique_ptr<Vezaziz::CSystemMemorySurface> iOwnFront;
    std::unique_ptr<Vezaziz::CSystemMemorySurface> iOwnBack;
    VM_RECT rcSrc;
    int wmovie = 0, hmovie = 0, bppmovie = 0;
    VM_RECT rcDest;
    int wdisplay = 0, hdisplay = 0;
    Vezaziz::CPixelFormat iFormat;
    SurfaceFormat sf;
    std::intptr_t iWindowLong = 0;

    std::mutex iLock;
    bool iPending = false;
    unsigned iFlipped = 0;
    std::function<void(Vezaziz::CSurface&)> iPresent;
};
