/*
 * Keeps one DirectDraw interface for the process, along with the lists that describe what it can
 * do. DriverBegin enumerates the display drivers through DDEnumDriversEx. Driver then takes one
 * entry, tears down the objects of the previous choice, creates the new interface and fills the
 * mode list through DDEnumModes. All of this state is static and is reached through list pointers
 * that are null until a CDirectDrawInitializer exists, so an initialiser must be alive before any
 * list is used.
 */
#include "platform/directdraw.h"

#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/direct3d_viewport.h"
#include "platform/directdraw_pixel_format.h"
#include "platform/directdraw_window.h"
#include "platform/directx_errors.h"

namespace Vezaziz {

IDirectDraw4* CDirectDraw::cDd = nullptr;
CDirectDraw::DriverList* CDirectDraw::cDrivers = nullptr;
CDirectDraw::ModeList* CDirectDraw::cModes = nullptr;
const CDirectDrawDriver* CDirectDraw::cDriver = nullptr;
bool CDirectDraw::cEnumDriverDone = false;
// This and the null pointers above are constant-initialised, so they are in place before the first
// initialiser object in any source file runs. A dynamic initialisation here could wipe lists that
// are already built.
unsigned CDirectDrawInitializer::cCount = 0;

// The GUID is copied because the caller's pointer need not outlive the enumeration callback. Null
// strings become empty ones, since std::string cannot be built from null.
CDirectDrawDriver::CDirectDrawDriver(const GUID* id, const char* driverDescription, const char* driverName)
    : guid(id != nullptr ? std::make_unique<GUID>(*id) : nullptr),
      description(driverDescription != nullptr ? driverDescription : ""),
      name(driverName != nullptr ? driverName : "")
{
}

BOOL DDEnumDriversEx(GUID* guid, LPSTR description, LPSTR name, LPVOID, HMONITOR)
{
    IDirectDraw* first = nullptr;
    // A driver that cannot be created, or that lacks IDirectDraw4 below, is left out of the list;
    // DDENUMRET_OK lets the enumeration go on to the next one.
    if (FAILED(DirectDrawCreate(guid, &first, nullptr)) || first == nullptr)
        return DDENUMRET_OK;
    IDirectDraw4* dd = nullptr;
    if (FAILED(first->QueryInterface(IID_IDirectDraw4, reinterpret_cast<void**>(&dd))) || dd == nullptr) {
        first->Release();
        return DDENUMRET_OK;
    }
    CDirectDrawDriver& driver = CDirectDraw::cDrivers->emplace_back(guid, description, name);
    driver.halCaps.dwSize = sizeof(DDCAPS);
    driver.helCaps.dwSize = sizeof(DDCAPS);
    dd->GetCaps(&driver.halCaps, &driver.helCaps);
    dd->Release();
    first->Release();
    return DDENUMRET_OK;
}

BOOL DDEnumDrivers(GUID* guid, LPSTR description, LPSTR name, LPVOID context)
{
    return DDEnumDriversEx(guid, description, name, context, nullptr);
}

// The refresh rate is not kept, so modes that differ only in that rate become equal entries in the
// list.
HRESULT DDEnumModes(DDSURFACEDESC2* description, LPVOID)
{
    if (description != nullptr)
        CDirectDraw::cModes->push_back(CDirectDrawDisplayMode{description->dwWidth, description->dwHeight,
                                                              PixelFormatFromDDPIXELFORMAT(description->ddpfPixelFormat)});
    return DDENUMRET_OK;
}

CDirectDraw::DriverList::const_iterator CDirectDraw::DriverBegin()
{
    if (!cEnumDriverDone) {
        cDrivers->clear();
        // Set before the enumeration, so an empty result is not enumerated again until the last
        // initialiser resets the flag.
        cEnumDriverDone = true;
        // The stand-in always has the extended enumeration.
        DirectDrawEnumerateExA(DDEnumDriversEx, nullptr,
                               DDENUM_ATTACHEDSECONDARYDEVICES | DDENUM_DETACHEDSECONDARYDEVICES |
                                   DDENUM_NONDISPLAYDEVICES);
    }
    return cDrivers->cbegin();
}

CDirectDraw::DriverList::const_iterator CDirectDraw::DriverEnd() { return cDrivers->cend(); }

CDirectDraw::ModeList::const_iterator CDirectDraw::DisplayModeBegin() { return cModes->cbegin(); }

CDirectDraw::ModeList::const_iterator CDirectDraw::DisplayModeEnd() { return cModes->cend(); }

void CDirectDraw::Driver(const CDirectDrawDriver& driver)
{
    {
        // Release frees the DirectX objects but not the lists, so an entry of cDrivers passed as
        // the argument stays valid.
        const CDirectDrawInitializer lists;
        CDirectDrawInitializer::Release();
    }
    // Only the address is kept: the driver must outlive its selection, as list entries do while
    // the list stands.
    cDriver = &driver;
    IDirectDraw* first = nullptr;
    HRESULT hr = DirectDrawCreate(driver.guid.get(), &first, nullptr);
    if (FAILED(hr))
        ThrowDirectDraw("CDirectDraw::Driver", hr);
    hr = first->QueryInterface(IID_IDirectDraw4, reinterpret_cast<void**>(&cDd));
    // cDd holds its own reference after QueryInterface, so the first interface can go whether or
    // not the query succeeded.
    first->Release();
    if (FAILED(hr)) {
        cDd = nullptr;
        ThrowDirectDraw("CDirectDraw::Driver", hr);
    }
    cModes->clear();
    cDd->EnumDisplayModes(DDEDM_REFRESHRATES | DDEDM_STANDARDVGAMODES, nullptr, nullptr, DDEnumModes);
    CDirect3D::Initialize();
}

void CDirectDraw::Release() { host::SafeRelease(cDd); }

CDirectDrawInitializer::CDirectDrawInitializer()
{
    if (cCount++ == 0) {
        CDirectDraw::cDrivers = new CDirectDraw::DriverList();
        CDirectDraw::cModes = new CDirectDraw::ModeList();
        CDirect3D::cDevices = new CDirect3D::DeviceList();
        CDirect3DDevice::cTextureFormats = new CDirect3DDevice::FormatList();
        CDirect3DDevice::cZFormats = new CDirect3DDevice::FormatList();
    }
}

CDirectDrawInitializer::~CDirectDrawInitializer()
{
    if (--cCount != 0)
        return;
    Release();
    // These two can point into the lists deleted next, so they are cleared with them.
    CDirect3D::cDevice = nullptr;
    CDirectDraw::cDriver = nullptr;
    delete CDirectDraw::cDrivers;
    delete CDirectDraw::cModes;
    delete CDirect3D::cDevices;
    delete CDirect3DDevice::cTextureFormats;
    delete CDirect3DDevice::cZFormats;
    CDirectDraw::cDrivers = nullptr;
    CDirectDraw::cModes = nullptr;
    CDirect3D::cDevices = nullptr;
    CDirect3DDevice::cTextureFormats = nullptr;
    CDirect3DDevice::cZFormats = nullptr;
    CDirectDraw::cEnumDriverDone = false;
}

void CDirectDrawInitializer::Release()
{
    CDirect3DViewport::Release();
    CDirect3DDevice::Release();
    if (CDirectDrawWindow::cDdwindow != nullptr)
        CDirectDrawWindow::cDdwindow->Release();
    CDirect3D::Release();
    CDirectDraw::Release();
}

} // namespace Vezaziz
