// The display drivers with their usable screen sizes and 3-D hardware, the
// choice between the hardware path (DirectDraw with the Direct3D HAL device
// and the game's texture formats) and the software path (DirectDraw, the
// software rasterizer drawing into frameSurface), and the game window.
#pragma once

#include <cstdint>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/pixel_format.h"
#include "platform/application.h"
#include "platform/directdraw.h"

struct res {
    std::uint32_t x;
    std::uint32_t y;
};

// One display driver as listed at start-up.
struct Device3D {
    char name[50] = {};         // cut to fit
    char description[70] = {};  // cut to fit
    bool caps3D = false;        // 3-D hardware fit for the game
    Vezaziz::CDirectDraw::DriverList::const_iterator driver{};
    std::vector<res> resolutionsDisponibles;
};

extern std::vector<Device3D> vectorDevice3D;

// Lists every driver into vectorDevice3D, with its lines in the log; when
// the primary driver has no 3-D hardware, display_driver becomes the first
// one that has.
void Enum3DDevices();

// The screen size of the command line ("-x N", "-y N"; "-demo" plays at
// 640 by 480) over the settings' size. Read once, right after the settings:
// the viewports, cameras, fonts and surfaces are all made from the size it
// leaves, and a size the player picks later on the options page stays.
void ReadScreenSizeSwitches(const Vezaziz::CApplication& application);

// Reads the other display switches of the command line ("-d N", "-f", "-w",
// "-demo", "-menu"), chooses the display path and opens the window at
// xSize by ySize with its primary surface and the three texture formats.
// displayType is showType, driverName a copy of display_driver ("-d"
// replaces the copy). Without a usable driver the application ends.
void OpenWindow(int displayType, std::string driverName);

// A display mode fit for the game: 4:3, 16 bits, at least 640 wide, and
// neither as wide nor as high as the mode accepted before it.
bool UsableMode(const Vezaziz::CDirectDrawDisplayMode& mode, unsigned lastWidth, unsigned lastHeight);
// From the device's texture formats: the opacity format, a 16-bit one with
// a 1-bit alpha (the first) or else a 4-bit alpha (the last); the alpha
// format, the widest alpha not wider than its red (the last among equals).
// A format of zeros when none fits.
Vezaziz::CPixelFormat OpacityFormat(const std::list<Vezaziz::CPixelFormat>& formats);
Vezaziz::CPixelFormat AlphaFormat(const std::list<Vezaziz::CPixelFormat>& formats);

// (Re)create the scene depth surface and the software frame surface for
// the current screen size.
void InitializeZbufferSurface();
void InitializeFrameSurface();

namespace Vezaziz {

// Selects the DirectDraw driver of that name, listing its modes on the
// console; false when there is none.
bool InitializeDirectDraw(const std::string& driverName);
// The same, then the Direct3D device of that name with its depth formats;
// false when either is missing.
bool InitializeDirectDrawAndDirect3D(const std::string& driverName, const std::string& deviceName);

} // namespace Vezaziz
