// GDI device contexts for text: a context draws into pixels in memory,
// either those of a memory DC made here over any pixel buffer, or those of
// a DirectDraw memory surface between its GetDC and ReleaseDC (which starts
// with the default settings each time, as a new context does).
#pragma once

#include <cstdint>

#include "platform/host/gdi_types.h"

BOOL DeleteDC(HDC dc);
// The previous object of the same kind, or null for an unknown object.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
// The next TextOutA gives the extra pixels to its break characters.
BOOL SetTextJustification(HDC dc, int breakExtra, int breakCount);
int GetDeviceCaps(HDC dc, int index);

namespace host {

// Pixels a device context draws into: 16, 24 or 32 bits with channel masks.
struct DCTarget {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes per row
    int bitsPerPixel = 16;
    std::uint32_t redMask = 0x7C00;
    std::uint32_t greenMask = 0x3E0;
    std::uint32_t blueMask = 0x1F;
};

struct DCState {
    DCTarget target;
    HFONT font = nullptr;
    int mapMode = MM_TEXT;
    UINT align = TA_LEFT | TA_TOP;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int breakExtra = 0;
    int breakCount = 0;
};

// A device context over the pixels; DeleteDC frees it.
HDC CreateMemoryDC(const DCTarget& target);
// The state of a live device context, or null.
DCState* StateOf(HDC dc);

} // namespace host
