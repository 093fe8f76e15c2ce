// The process's DirectDraw interface: the display drivers, enumerated once,
// the one chosen with its display modes, and the counted initialiser that
// owns the lists every DirectX wrapper shares and releases every DirectX
// object at the end, in a fixed order.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/core/pixel_format.h"
#include "platform/host/ddraw.h"

namespace Vezaziz {

class CDirectDrawDriver {
public:
    CDirectDrawDriver() = default;
    CDirectDrawDriver(const GUID* id, const char* driverDescription, const char* driverName);

    std::unique_ptr<GUID> guid;  // null for the primary display driver
    std::string description;
    std::string name;
    DDCAPS halCaps{};
    DDCAPS helCaps{};
};

struct CDirectDrawDisplayMode {
    unsigned width;
    unsigned height;
    CPixelFormat pixelFormat;
};

class CDirectDraw {
public:
    using DriverList = std::list<CDirectDrawDriver>;
    using ModeList = std::list<CDirectDrawDisplayMode>;

    IDirectDraw4* operator->() const { return cDd; }
    operator IDirectDraw4*() const { return cDd; }
    static bool IsValid() { return cDd != nullptr; }

    // The first call fills the list; later calls return the same list.
    static DriverList::const_iterator DriverBegin();
    static DriverList::const_iterator DriverEnd();
    // Releases every DirectX object, then creates the DirectDraw interface on
    // the driver, lists its modes and its Direct3D devices.
    static void Driver(const CDirectDrawDriver& driver);
    static const CDirectDrawDriver* Driver() { return cDriver; }
    static ModeList::const_iterator DisplayModeBegin();
    static ModeList::const_iterator DisplayModeEnd();
    static void Release();

    static IDirectDraw4* cDd;
    static DriverList* cDrivers;
    static ModeList* cModes;
    static const CDirectDrawDriver* cDriver;
    static bool cEnumDriverDone;
};

BOOL DDEnumDriversEx(GUID* guid, LPSTR description, LPSTR name, LPVOID context, HMONITOR monitor);
BOOL DDEnumDrivers(GUID* guid, LPSTR description, LPSTR name, LPVOID context);
HRESULT DDEnumModes(DDSURFACEDESC2* description, LPVOID context);

// Counted: the first builds the shared lists, the last releases every
// DirectX object and frees them.
class CDirectDrawInitializer {
public:
    CDirectDrawInitializer();
    ~CDirectDrawInitializer();
    CDirectDrawInitializer(const CDirectDrawInitializer&) = delete;
    CDirectDrawInitializer& operator=(const CDirectDrawInitializer&) = delete;

    // Viewport, device, the window's surfaces, Direct3D, DirectDraw.
    static void Release();

private:
    static unsigned cCount;
};

static const CDirectDrawInitializer directDrawInitializer;

} // namespace Vezaziz
