/*
 * Lists the display drivers, then opens the game window on the best path that works: Direct3D
 * hardware first, plain DirectDraw with the software rasterizer otherwise. Enum3DDevices has to
 * run before OpenWindow, since "-d" indexes the list it builds and the driver name it may change
 * is the one normally passed on. The choice is left in shared globals (D3DPresent, showType,
 * fullScreen and the three texture formats), which the surface functions and the rest of the game
 * read. DirectDraw and Direct3D keep a current driver and device, so each must be selected before
 * its modes or formats are listed.
 */
#include "game/common/device_choice.h"

#include <cstdio>
#include <cstdlib>
#include <iomanip>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "platform/application.h"
#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/directx_version.h"
#include "platform/host/message_box.h"

using Vezaziz::CPixelFormat;

// Emptied and refilled by Enum3DDevices. The position of a record is the number that "-d N" takes,
// so the order must stay that of the DirectDraw driver list.
std::vector<Device3D> vectorDevice3D;

namespace {

constexpr const char* kTitle = "Meridane - Vorn";
constexpr DWORD kAlphaCompareCaps = D3DPCMPCAPS_NEVER | D3DPCMPCAPS_LESS | D3DPCMPCAPS_EQUAL;
// Without a usable display the game cannot run: a failure, not a success.
constexpr int kNoDisplayExit = 1;

// The array size is deduced, so snprintf cuts the text to N - 1 characters and still ends it with
// a zero: a name of 50 keeps 49.
template <std::size_t N>
void CopyCut(char (&to)[N], const std::string& from)
{
    std::snprintf(to, N, "%s", from.c_str());
}

// Needs a 16-bit depth buffer and at least one of the three alpha comparisons, not all of them.
// The same test serves the listing and OpenHardware, so a driver listed with caps3D is judged by
// the same rule when it is opened.
bool FitForTheGame(const D3DDEVICEDESC& description)
{
    return (description.dwDeviceZBufferBitDepth & DDBD_16) != 0 &&
           (description.dpcTriCaps.dwAlphaCmpCaps & kAlphaCompareCaps) != 0;
}

// The value of a switch's argument: the next argument as a decimal number,
// 0 when it is missing or not a number.
int SwitchValue(const Vezaziz::CApplication& application, int position)
{
    return std::atoi(application.Argument(position + 1).c_str());
}

void ReadSwitches(std::string& driverName)
{
    const Vezaziz::CApplication application;
    if (const int d = application.ArgumentPosition("-d"); d >= 0) {
        const int n = SwitchValue(application, d);
        const int count = static_cast<int>(vectorDevice3D.size());
        // With an empty list count is 0, so no number is accepted and the log shows a maximum of
        // -1. A refused number leaves driverName as the caller gave it.
        if (count > 0 && n >= 0 && n < count) {
            driverName = vectorDevice3D[static_cast<std::size_t>(n)].name;
            Log("driver forced to %s", driverName.c_str());
        } else {
            Log("Option -d %d invalide (max=%d)", n, count - 1);
        }
    }
    if (application.ArgumentPosition("-f") >= 0)
        fullScreen = true;
    // Read after "-f", so a command line with both switches ends up windowed.
    if (application.ArgumentPosition("-w") >= 0)
        fullScreen = false;
    if (application.ArgumentPosition("-demo") >= 0) {
        Log("PlayCineDemosOnly = true");
        PlayCineDemosOnly = true;
    }
    if (application.ArgumentPosition("-menu") >= 0)
        menuMission = 1;
}

// Takes no driver: the modes come from CDirectDraw itself, which is why both callers select a
// driver just before.
void ListModes()
{
    Vezaziz::console << "Resolutions disponibles : " << std::endl;
    for (auto m = Vezaziz::CDirectDraw::DisplayModeBegin(); m != Vezaziz::CDirectDraw::DisplayModeEnd(); ++m)
        Vezaziz::console << m->width << "x" << m->height << " " << m->pixelFormat.Name() << std::endl;
}

// The DirectX version line; an older DirectX ends the application.
void CheckDirectXVersion()
{
    // std::hex stays set on the stream, so std::dec must follow or every later number on the
    // console would print in hexadecimal. Version 0x600 shows as 600.
    Vezaziz::console << "DirectX Version " << std::hex << Vezaziz::CDirectX::cVersion << std::endl << std::dec;
    if (Vezaziz::CDirectX::cVersion < 0x600) {
        MessageBoxA(nullptr, "Requires Direct X 6.0...", "Error", MB_OK);
        Vezaziz::CApplication().Terminate(kNoDisplayExit);
    }
}

// The name must match exactly. The result points into CDirectDraw's own driver list and is not
// owned by the caller. With listEach, printing stops at the match, so drivers after it do not
// appear.
const Vezaziz::CDirectDrawDriver* FindDriver(const std::string& name, bool listEach)
{
    for (auto d = Vezaziz::CDirectDraw::DriverBegin(); d != Vezaziz::CDirectDraw::DriverEnd(); ++d) {
        if (listEach)
            Vezaziz::console << "Driver Direct Draw : " << d->description << " - " << d->name << std::endl;
        if (d->name == name)
            return &*d;
    }
    return nullptr;
}

// The state the hardware path starts from; start-up sets most of it again.
void SetInitialDeviceStates()
{
    IDirect3DDevice3* device = Vezaziz::CDirect3DDevice::cDevice;
    if (device == nullptr)
        return;
    device->SetRenderState(D3DRENDERSTATE_TEXTUREPERSPECTIVE, TRUE);
    device->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    // SELECTARG1 passes the texture colour through unchanged; the diffuse colour set as second
    // argument counts only once another operation is chosen.
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTFG_LINEAR);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTFN_LINEAR);
    device->SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_MIRROR);
}

// The hardware path; false when it cannot be used.
bool OpenHardware(int displayType, const std::string& driverName)
{
    // Selects driver and device without opening anything, so the refusals that follow, up to
    // window.Open, leave no window behind.
    if (!Vezaziz::InitializeDirectDrawAndDirect3D(driverName, "Direct3D HAL"))
        return false;
    const Vezaziz::CDirect3DDeviceDriver* device = Vezaziz::CDirect3D::DeviceDriver();
    if (device == nullptr || device->hal.dwFlags == 0)
        return false;
    const D3DDEVICEDESC& description = device->hal;
    if (!FitForTheGame(description))
        return false;
    hardPanoramaEnabled = description.dwMaxTextureWidth >= 512;
    // Set before the window opens. If a later step refuses the hardware path, OpenWindow puts
    // showType back to 0.
    showType = displayType;

    const CPixelFormat colour(CPixelFormat::r5g5b5);
    const CPixelFormat depth(CPixelFormat::d16);
    if (fullScreen) {
        Log("OpenWindow(): avant window.Open (xSize=%d, ySize=%d)", static_cast<int>(xSize), static_cast<int>(ySize));
        window.Open(xSize, ySize, colour, Vezaziz::CMSWindowBase::fullScreen | Vezaziz::CMSWindowBase::d3d, depth,
                    kTitle);
        Log("OpenWindow(): apres window.Open ()");
    } else {
        window.Open(xSize, ySize, colour, Vezaziz::CMSWindowBase::d3d, depth, kTitle);
    }
    // A refusal from here on comes after window.Open, so the software path then calls Open a
    // second time on the same window object.
    if (!Vezaziz::CDirect3DDevice::IsValid())
        return false;

    // Compared with the format the primary surface really has, which need not be the r5g5b5 asked
    // for. The device must offer a texture format equal to it, or the hardware path is refused.
    const CPixelFormat& primary = Vezaziz::CDirectDrawWindow::Surface().PixelFormat();
    bool found = false;
    for (auto f = Vezaziz::CDirect3DDevice::TextureFormatBegin(); f != Vezaziz::CDirect3DDevice::TextureFormatEnd();
         ++f) {
        if (*f == primary) {
            standardTexturePixelFormat = *f;
            found = true;
            break;
        }
    }
    if (!found)
        return false;

    // Set only once every test has passed, so that D3DPresent is never true for a path that was
    // given up.
    D3DPresent = true;
    SetInitialDeviceStates();
    Vezaziz::console << "Formats choisis" << std::endl;
    Vezaziz::console << "stdMap : " << standardTexturePixelFormat << std::endl;
    // Unlike the standard format, these two cannot refuse the path: when no texture format fits,
    // the value kept is a format of zeros.
    opacityTexturePixelFormat = OpacityFormat(*Vezaziz::CDirect3DDevice::cTextureFormats);
    Vezaziz::console << "opacityMap : " << opacityTexturePixelFormat << std::endl;
    alphaTexturePixelFormat = AlphaFormat(*Vezaziz::CDirect3DDevice::cTextureFormats);
    Vezaziz::console << "alphaMap : " << alphaTexturePixelFormat << std::endl;
    return true;
}

} // namespace

void ReadScreenSizeSwitches(const Vezaziz::CApplication& application)
{
    // A size of 0 (or no number) would divide by zero later: ignored.
    if (const int x = application.ArgumentPosition("-x"); x >= 0 && SwitchValue(application, x) > 0)
        xSize = static_cast<std::uint32_t>(SwitchValue(application, x));
    // The two switches are independent: "-x 800" alone changes the width and keeps the height of
    // the settings.
    if (const int y = application.ArgumentPosition("-y"); y >= 0 && SwitchValue(application, y) > 0)
        ySize = static_cast<std::uint32_t>(SwitchValue(application, y));
    // Read last, so it wins over "-x" and "-y".
    if (application.ArgumentPosition("-demo") >= 0) {
        xSize = 640;
        ySize = 480;
    }
}

bool UsableMode(const Vezaziz::CDirectDrawDisplayMode& mode, unsigned lastWidth, unsigned lastHeight)
{
    // The ratio test is exact: 1024 x 768 gives 3072 / 768 = 4.0 and passes, 1280 x 1024 gives
    // 3.75 and fails. Comparing with the last accepted mode drops neighbours that repeat a size,
    // as when a driver lists it once per refresh rate; the same size further down the list would
    // be accepted again.
    return mode.width >= 640 && mode.width != lastWidth && mode.height != lastHeight && mode.height != 0 &&
           static_cast<double>(mode.width) * 3.0 / static_cast<double>(mode.height) == 4.0 &&
           mode.pixelFormat.BitCount() == 16;
}

CPixelFormat OpacityFormat(const std::list<CPixelFormat>& formats)
{
    CPixelFormat chosen;
    for (const CPixelFormat& f : formats) {
        if (f.BitCount() != 16)
            continue;
        // Returns at once, so a 1-bit alpha wins even when a 4-bit one came earlier in the list;
        // the 4-bit choice is only remembered until the list ends.
        if (f.AlphaBitCount() == 1)
            return f;
        if (f.AlphaBitCount() == 4)
            chosen = f;
    }
    return chosen;
}

CPixelFormat AlphaFormat(const std::list<CPixelFormat>& formats)
{
    CPixelFormat chosen;
    // Starting at 1 keeps out formats without alpha, and >= lets a later equal replace an earlier
    // one. With red:alpha bits of 5:1, 4:4 and 3:8 the result is 4:4, because 8 alpha bits exceed
    // 3 red bits.
    int best = 1;
    for (const CPixelFormat& f : formats) {
        const int alpha = f.AlphaBitCount();
        if (alpha >= best && alpha <= f.RedBitCount()) {
            chosen = f;
            best = alpha;
        }
    }
    return chosen;
}

void Enum3DDevices()
{
    Log("====================");
    Log("Device Enumeration :");
    // A new listing replaces the last: its records point into a driver list
    // the platform may have rebuilt since.
    vectorDevice3D.clear();
    bool primaryWithout3D = false;
    int counter = 0;
    for (auto d = Vezaziz::CDirectDraw::DriverBegin(); d != Vezaziz::CDirectDraw::DriverEnd(); ++d, ++counter) {
        Device3D record;
        CopyCut(record.description, d->description);
        CopyCut(record.name, d->name);
        record.driver = d;
        // Selecting the driver comes first because the display modes and Direct3D devices listed
        // below are those of the current driver. The loop leaves the last driver selected;
        // OpenWindow selects its own again.
        Vezaziz::CDirectDraw::Driver(*d);
        Log("---");
        // counter equals the record's index in vectorDevice3D, so the number in the log is the one
        // to give to "-d".
        Log("Device %d = %s, %s", counter, record.description, record.name);

        // Reset for each driver, so that its first 4:3 mode is not dropped for matching the
        // previous driver's last one.
        unsigned lastWidth = 0;
        unsigned lastHeight = 0;
        for (auto m = Vezaziz::CDirectDraw::DisplayModeBegin(); m != Vezaziz::CDirectDraw::DisplayModeEnd(); ++m) {
            if (!UsableMode(*m, lastWidth, lastHeight))
                continue;
            lastWidth = m->width;
            lastHeight = m->height;
            Log("  xy:%d, %d", static_cast<int>(m->width), static_cast<int>(m->height));
            record.resolutionsDisponibles.push_back(res{m->width, m->height});
        }

        if ((d->halCaps.dwCaps & DDCAPS_3D) != 0) {
            for (auto v = Vezaziz::CDirect3D::DeviceDriverBegin(); v != Vezaziz::CDirect3D::DeviceDriverEnd(); ++v)
                if (v->hal.dwFlags != 0 && FitForTheGame(v->hal))
                    record.caps3D = true;
            Log("%s", record.caps3D ? "  caps3D = true" : "  caps3D = false");
            if (!record.caps3D && d->name == "display")
                primaryWithout3D = true;
        }
        // Stored as a copy, so the record must be complete by this point.
        vectorDevice3D.push_back(record);
    }

    if (primaryWithout3D) {
        Log("default_driver_has_no_hard3D");
        // The first record with caps3D wins. When there is none, display_driver keeps its value.
        for (const Device3D& record : vectorDevice3D) {
            if (record.caps3D) {
                display_driver = record.name;
                Log("3D accelerated device found : %s", record.name);
                break;
            }
        }
    }
    Log("====================");
    Log("%s", "");
}

void OpenWindow(int displayType, std::string driverName)
{
    ReadSwitches(driverName);
    D3DPresent = false;
    if (OpenHardware(displayType, driverName))
        return;
    D3DPresent = false;
    // Uses the same driver name as the hardware attempt, including one forced by "-d"; if
    // DirectDraw has no such driver, there is nothing left to fall back on.
    if (!Vezaziz::InitializeDirectDraw(driverName))
        Vezaziz::CApplication().Terminate(kNoDisplayExit);
    showType = 0;
    window.Open(xSize, ySize, CPixelFormat(CPixelFormat::r5g5b5),
                fullScreen ? Vezaziz::CMSWindowBase::fullScreen : Vezaziz::CMSWindowBase::none, CPixelFormat(), kTitle);
    // There are no device texture formats on this path, so the format of the primary surface is
    // taken, and frameSurface gets the same one.
    standardTexturePixelFormat = Vezaziz::CDirectDrawWindow::Surface().PixelFormat();
}

void InitializeZbufferSurface() { zbufferSurface.Initialize(xSize, ySize, CPixelFormat(CPixelFormat::z32), 0, 1); }

// Needs standardTexturePixelFormat, which OpenWindow sets, so it must run after it. The surface
// lives in system memory, where the software rasterizer draws.
void InitializeFrameSurface()
{
    frameSurface.Initialize(xSize, ySize, standardTexturePixelFormat, Vezaziz::CDirectDrawSurface::systemMemory);
}

namespace Vezaziz {

// Selects the driver, then searches the Direct3D devices it offers. When no device bears the name,
// the result is false but the driver stays selected, which does no harm because
// InitializeDirectDraw selects again.
bool InitializeDirectDrawAndDirect3D(const std::string& driverName, const std::string& deviceName)
{
    CheckDirectXVersion();
    const CDirectDrawDriver* driver = FindDriver(driverName, true);
    if (driver == nullptr)
        return false;
    CDirectDraw::Driver(*driver);
    ListModes();
    for (auto d = CDirect3D::DeviceDriverBegin(); d != CDirect3D::DeviceDriverEnd(); ++d) {
        console << "Device Direct 3D : " << d->description << " - " << d->name << std::endl;
        if (d->name != deviceName)
            continue;
        console << "Device Direct 3D : " << d->description << " - " << d->name << std::endl;
        // The depth formats listed next belong to the selected device, so the selection has to
        // come first.
        CDirect3D::DeviceDriver(*d);
        console << "Formats disponibles pour le ZBuffer : " << std::endl;
        for (auto z = CDirect3DDevice::ZBufferFormatBegin(); z != CDirect3DDevice::ZBufferFormatEnd(); ++z)
            console << z->Name() << std::endl;
        return true;
    }
    return false;
}

bool InitializeDirectDraw(const std::string& driverName)
{
    CheckDirectXVersion();
    const CDirectDrawDriver* driver = FindDriver(driverName, false);
    if (driver == nullptr)
        return false;
    console << "Driver Direct Draw : " << driver->description << " - " << driver->name << std::endl;
    CDirectDraw::Driver(*driver);
    ListModes();
    return true;
}

} // namespace Vezaziz
