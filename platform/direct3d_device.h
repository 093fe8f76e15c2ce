// The one Direct3D device, rendering into the window's back buffer, with
// the texture formats it takes and the z-buffer formats of the chosen
// device driver.
#pragma once

#include <list>

#include "engine/core/pixel_format.h"
#include "platform/host/d3d.h"

namespace Vezaziz {

class CDirect3DDevice {
public:
    using FormatList = std::list<CPixelFormat>;

    IDirect3DDevice3* operator->() const { return cDevice; }
    operator IDirect3DDevice3*() const { return cDevice; }
    static bool IsValid() { return cDevice != nullptr; }

    static FormatList::const_iterator TextureFormatBegin() { return cTextureFormats->cbegin(); }
    static FormatList::const_iterator TextureFormatEnd() { return cTextureFormats->cend(); }
    static FormatList::const_iterator ZBufferFormatBegin() { return cZFormats->cbegin(); }
    static FormatList::const_iterator ZBufferFormatEnd() { return cZFormats->cend(); }
    static void Release();

    static IDirect3DDevice3* cDevice;
    static FormatList* cTextureFormats;
    static FormatList* cZFormats;

private:
    friend class CDirect3D;
    // On choosing a device driver: its z-buffer formats.
    static void Initialize();
};

HRESULT DDEnumD3DDeviceTextureFormat(DDPIXELFORMAT* format, LPVOID context);
HRESULT DDEnumD3DDeviceZBufferFormats(DDPIXELFORMAT* format, LPVOID context);

} // namespace Vezaziz
