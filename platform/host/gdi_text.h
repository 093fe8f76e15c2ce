// Text metrics and text output on a device context (gdi_dc.h) with its
// selected font (gdi_font.h). Strings are in the font's code page: 1252,
// or double-byte for the East Asian character sets.
#pragma once

#include "platform/host/gdi_types.h"

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size);
BOOL GetCharABCWidthsA(HDC dc, UINT first, UINT last, ABC* widths);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
