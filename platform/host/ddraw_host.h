// The DirectDraw stand-in's settings and display. The display is a virtual
// screen of 16-bit pixels (r5g6b5, or x1r5g5b5 with MERIDANE_RGB555=1):
// the desktop size in normal mode, the display mode in exclusive mode,
// shown in the window of the cooperative level. Tests change the settings
// to play drivers that cannot render in a window, flip or lock textures,
// and to lose surfaces.
#pragma once

#include <deque>

#include "platform/host/ddraw.h"

namespace host {

struct DirectDrawSettings {
    bool canRenderWindowed = true;
    // False: flip chains cannot be created (the window falls back to
    // full-screen emulation).
    bool flipChains = true;
    // False: textures outside system memory refuse Lock (DDERR_UNSUPPORTED).
    bool texturesLockable = true;
    bool rgb555 = false;
    // TestCooperativeLevel answers these, oldest first, before DD_OK.
    std::deque<HRESULT> cooperativeLevelResults;
};

DirectDrawSettings& DirectDrawHostSettings();
// Back to the defaults (and the environment's pixel format).
void ResetDirectDrawHost();

struct DisplayState {
    HWND window = nullptr;
    bool exclusive = false;
    DWORD width = 0;  // 0: the desktop
    DWORD height = 0;
    DWORD bitCount = 16;
};

DisplayState& Display();
// The 16-bit format of the desktop and the 16-bit modes.
DDPIXELFORMAT DisplayPixelFormat16();
DDPIXELFORMAT DisplayPixelFormat(DWORD bitCount);
DWORD DisplayWidth();
DWORD DisplayHeight();

// Every live surface reports DDERR_SURFACELOST until restored.
void LoseAllSurfaces();

} // namespace host
