// GDI as the window blit calls it: a window's device context and
// StretchDIBits of a device-independent bitmap into it. Every window keeps
// the picture drawn into it (x8r8g8b8 pixels, grown to cover what was
// drawn), which headless tests read; the window backend installs a present
// hook to show each picture.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host/win32_types.h"

struct HDC__;
using HDC = HDC__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // negative: rows from the top down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// The header, then the colour table (8 bits) or three colour masks
// (BI_BITFIELDS).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_BITFIELDS = 3;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD SRCCOPY = 0x00CC0020;

// The window's device context (a null window is the screen).
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// Copies a rectangle of a DIB into the device context's window, scaled to
// the destination rectangle; DIB rows are padded to 4 bytes. Returns the
// number of rows drawn, 0 on failure.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

namespace host {

struct CWindowPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // x8r8g8b8, row 0 first

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// What the window shows so far (empty for a window never drawn into).
CWindowPicture WindowPicture(HWND window);
void ForgetWindowPicture(HWND window);

// Called on the drawing thread after every StretchDIBits into a window.
using GdiPresentHook = std::function<void(HWND, const CWindowPicture&)>;
void SetGdiPresentHook(GdiPresentHook hook);

} // namespace host
