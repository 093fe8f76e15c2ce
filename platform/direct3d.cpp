#include "platform/direct3d.h"

#include "platform/direct3d_device.h"
#include "platform/directdraw.h"
#include "platform/directx_errors.h"

namespace Vezaziz {

IDirect3D3* CDirect3D::cD3d = nullptr;
const CDirect3DDeviceDriver* CDirect3D::cDevice = nullptr;
CDirect3D::DeviceList* CDirect3D::cDevices = nullptr;

CDirect3DDeviceDriver::CDirect3DDeviceDriver(const GUID& id, const char* deviceDescription, const char* deviceName,
                                             const D3DDEVICEDESC& hardware, const D3DDEVICEDESC& software)
    : guid(std::make_unique<GUID>(id)),
      description(deviceDescription != nullptr ? deviceDescription : ""),
      name(deviceName != nullptr ? deviceName : ""),
      hal(hardware),
      hel(software)
{
}

HRESULT DDEnumD3DDevices(GUID* guid, LPSTR description, LPSTR name, D3DDEVICEDESC* hardware,
                         D3DDEVICEDESC* software, LPVOID)
{
    if (guid == nullptr || hardware == nullptr || software == nullptr || *guid == IID_IDirect3DNullDevice)
        return D3DENUMRET_CANCEL;
    CDirect3D::cDevices->emplace_back(*guid, description, name, *hardware, *software);
    return D3DENUMRET_OK;
}

void CDirect3D::Initialize()
{
    cDevice = nullptr;
    const HRESULT hr = CDirectDraw::cDd->QueryInterface(IID_IDirect3D3, reinterpret_cast<void**>(&cD3d));
    if (FAILED(hr)) {
        cD3d = nullptr;
        ThrowDirectDraw("CDirect3D::Initialize", hr);
    }
    cDevices->clear();
    cD3d->EnumDevices(DDEnumD3DDevices, nullptr);
}

CDirect3D::DeviceList::const_iterator CDirect3D::DeviceDriverBegin() { return cDevices->cbegin(); }

CDirect3D::DeviceList::const_iterator CDirect3D::DeviceDriverEnd() { return cDevices->cend(); }

void CDirect3D::DeviceDriver(const CDirect3DDeviceDriver& driver)
{
    cDevice = &driver;
    CDirect3DDevice::Initialize();
}

void CDirect3D::Release()
{
    host::SafeRelease(cD3d);
    cDevice = nullptr;
}

} // namespace Vezaziz
