// The Direct3D interface of the chosen DirectDraw driver and its device
// drivers, each with its hardware and software descriptions.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "platform/host/d3d.h"

namespace Vezaziz {

class CDirect3DDeviceDriver {
public:
    CDirect3DDeviceDriver(const GUID& id, const char* deviceDescription, const char* deviceName,
                          const D3DDEVICEDESC& hardware, const D3DDEVICEDESC& software);

    bool HardwareAccelerated() const { return hal.dwFlags != 0; }
    // The description that counts: the hardware one when accelerated.
    const D3DDEVICEDESC& Description() const { return HardwareAccelerated() ? hal : hel; }

    std::unique_ptr<GUID> guid;
    std::string description;
    std::string name;
    D3DDEVICEDESC hal;
    D3DDEVICEDESC hel;
};

class CDirect3D {
public:
    using DeviceList = std::list<CDirect3DDeviceDriver>;

    IDirect3D3* operator->() const { return cD3d; }
    operator IDirect3D3*() const { return cD3d; }
    static bool IsValid() { return cD3d != nullptr; }

    static DeviceList::const_iterator DeviceDriverBegin();
    static DeviceList::const_iterator DeviceDriverEnd();
    // Chooses a device driver and lists its z-buffer formats.
    static void DeviceDriver(const CDirect3DDeviceDriver& driver);
    static const CDirect3DDeviceDriver* DeviceDriver() { return cDevice; }
    static void Release();

    static IDirect3D3* cD3d;
    static const CDirect3DDeviceDriver* cDevice;
    static DeviceList* cDevices;

private:
    friend class CDirectDraw;
    // On choosing a DirectDraw driver: the interface and the device list.
    static void Initialize();
};

HRESULT DDEnumD3DDevices(GUID* guid, LPSTR description, LPSTR name, D3DDEVICEDESC* hardware,
                         D3DDEVICEDESC* software, LPVOID context);

} // namespace Vezaziz
