#include "platform/direct3d_device.h"

#include "platform/direct3d.h"
#include "platform/directdraw_pixel_format.h"

namespace Vezaziz {

IDirect3DDevice3* CDirect3DDevice::cDevice = nullptr;
CDirect3DDevice::FormatList* CDirect3DDevice::cTextureFormats = nullptr;
CDirect3DDevice::FormatList* CDirect3DDevice::cZFormats = nullptr;

HRESULT DDEnumD3DDeviceTextureFormat(DDPIXELFORMAT* format, LPVOID)
{
    if (format != nullptr)
        CDirect3DDevice::cTextureFormats->push_back(PixelFormatFromDDPIXELFORMAT(*format));
    return D3DENUMRET_OK;
}

HRESULT DDEnumD3DDeviceZBufferFormats(DDPIXELFORMAT* format, LPVOID)
{
    if (format != nullptr)
        CDirect3DDevice::cZFormats->push_back(PixelFormatFromDDPIXELFORMAT(*format));
    return D3DENUMRET_OK;
}

void CDirect3DDevice::Initialize()
{
    cZFormats->clear();
    if (CDirect3D::cD3d != nullptr && CDirect3D::cDevice != nullptr)
        CDirect3D::cD3d->EnumZBufferFormats(*CDirect3D::cDevice->guid, DDEnumD3DDeviceZBufferFormats, nullptr);
}

void CDirect3DDevice::Release() { host::SafeRelease(cDevice); }

} // namespace Vezaziz
