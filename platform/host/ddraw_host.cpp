/*
 * Keeps the process-wide DirectDraw settings and display state, and derives the screen's pixel
 * format and size from them. Both live in function-local statics, so they are built on first use
 * and shared by every caller. The size comes from the window backend unless an exclusive mode has
 * set one.
 */
#include "platform/host/ddraw_host.h"

#include <cstdlib>
#include <cstring>

#include "platform/host/window_backend.h"

namespace host {
namespace {

DirectDrawSettings Defaults()
{
    DirectDrawSettings s;
    const char* rgb555 = std::getenv("MERIDANE_RGB555");
    // Unset, empty and exactly "0" mean off; other text, even "00", means on.
    s.rgb555 = rgb555 != nullptr && rgb555[0] != '\0' && std::strcmp(rgb555, "0") != 0;
    return s;
}

} // namespace

DirectDrawSettings& DirectDrawHostSettings()
{
    static DirectDrawSettings settings = Defaults();
    return settings;
}

void ResetDirectDrawHost()
{
    // Assigns in place, so references handed out earlier stay valid.
    DirectDrawHostSettings() = Defaults();
    Display() = DisplayState{};
}

DisplayState& Display()
{
    static DisplayState display;
    return display;
}

DDPIXELFORMAT DisplayPixelFormat(DWORD bitCount)
{
    DDPIXELFORMAT f{};
    f.dwSize = sizeof f;
    f.dwFlags = DDPF_RGB;
    if (bitCount == 32) {
        f.dwRGBBitCount = 32;
        f.dwRBitMask = 0x00FF0000;
        f.dwGBitMask = 0x0000FF00;
        f.dwBBitMask = 0x000000FF;
        return f;
    }
    // Every depth other than 32 ends up here as 16 bits.
    f.dwRGBBitCount = 16;
    if (DirectDrawHostSettings().rgb555) {
        f.dwRBitMask = 0x7C00;
        f.dwGBitMask = 0x03E0;
    } else {
        f.dwRBitMask = 0xF800;
        f.dwGBitMask = 0x07E0;
    }
    f.dwBBitMask = 0x001F;
    return f;
}

DDPIXELFORMAT DisplayPixelFormat16() { return DisplayPixelFormat(16); }

DWORD DisplayWidth()
{
    const DisplayState& d = Display();
    return d.exclusive && d.width != 0 ? d.width : static_cast<DWORD>(Backend().ScreenWidth());
}

DWORD DisplayHeight()
{
    const DisplayState& d = Display();
    return d.exclusive && d.height != 0 ? d.height : static_cast<DWORD>(Backend().ScreenHeight());
}

} // namespace host
