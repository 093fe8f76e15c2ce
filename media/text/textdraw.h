// TextDraw: word-wrapped text in a rectangle of a device context, as plain
// functions returning error codes.
#pragma once

#include "platform/host/gdi_types.h"
#include "platform/host/win32_window.h"

inline constexpr int TXT_VERSION = 10;

enum : int {
    TXT_OK = 0,
    TXT_ERR_VERSION = 1,
    TXT_ERR_NOTINIT = 2,
    TXT_ERR_NULLTEXT = 3,
    TXT_ERR_EMPTYTEXT = 4,
    TXT_ERR_NARROW = 5,
    TXT_ERR_NULLDC = 7,
    TXT_ERR_MAPMODE = 8,
    TXT_ERR_MEASURE = 9,
    TXT_ERR_TEXTCOLOR = 10,
    TXT_ERR_BKMODE = 11,
    TXT_ERR_BKCOLOR = 12,
    TXT_ERR_TEXTOUT = 13,
    TXT_ERR_FONT = 14,
    TXT_ERR_UNKNOWN = 15,
    TXT_ERR_NULLBUFFER = 16,
};

// Flags of Txt_Draw.
inline constexpr int TXT_BOTTOM = 0x2;
inline constexpr int TXT_VCENTER = 0x4;
inline constexpr int TXT_VSPREAD = 0x8;
inline constexpr int TXT_RIGHT = 0x10;
inline constexpr int TXT_HCENTER = 0x20;
inline constexpr int TXT_JUSTIFY = 0x40;
inline constexpr int TXT_GETHEIGHT = 0x80;

struct TXT_PARAMS {
    HFONT hFont = nullptr;
    COLORREF crForeColor = RGB(255, 255, 255);
    COLORREF crBackColor = 0;
    int bBackModeTransparent = 1;
    int iTabLength = 0;  // in average character widths, 0 for 4
    int nTabPositions = 0;
    const int* lpnTabStopPositions = nullptr;  // from the start of the line
    int bShowTabs = 0;
    int iLeftMargin = 0;
    int iRightMargin = 0;
    int iTopMargin = 0;
    int iBottomMargin = 0;
    unsigned uiLineHeightPercent = 0;  // 0 for 100
    const char* lp2ndLine = nullptr;   // out: where the second line starts
    const char* lpNextPage = nullptr;  // out: the first character not drawn, null when all were
};

int Txt_Init(int version);
int Txt_GetFontHeight(HDC dc, const TXT_PARAMS* params, int* height);
// The text ends at length when length > 0, else at its zero byte; the
// caller's text is never written to.
int Txt_Draw(HDC dc, const char* text, int length, const RECT* rect, int flags, TXT_PARAMS* params);
int Txt_GetErrorString(int code, char* text);
