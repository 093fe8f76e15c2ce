/*
 * Implements the Direct3D object: it lists the devices, creates them on memory surfaces, and makes
 * viewports. What it lists and what it agrees to create both depend on SelectedDeviceKind, so at
 * most one real device is on offer at a time. A caller enumerates, picks a GUID, asks for the
 * depth formats with it and then creates the device. EmulationDescription supplies the
 * capabilities reported on the way.
 */
#include "platform/host/direct3d_object.h"

#include "platform/host/d3d_device_base.h"
#include "platform/host/device_backend.h"
#include "platform/host/gl_device.h"
#include "platform/host/recording_device.h"

const GUID IID_IDirect3D3 = {0xBB223240, 0xE72B, 0x11D0, {0xA9, 0xB4, 0x00, 0xAA, 0x00, 0xC0, 0x99, 0x3E}};
const GUID IID_IDirect3DTexture2 = {0x93281502, 0x8CF8, 0x11D0, {0x89, 0xAB, 0x00, 0xA0, 0xC9, 0x05, 0x41, 0x29}};
const GUID IID_IDirect3DHALDevice = {0x4D454203, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0x47, 0x4C}};
const GUID IID_IDirect3DRecordingDevice = {0x4D454203, 0x0001, 0x0001, {0, 0, 0, 0, 0, 0, 0x52, 0x43}};
const GUID IID_IDirect3DNullDevice = {0x8767DF22, 0xBACC, 0x11D1, {0x89, 0x69, 0x00, 0xA0, 0xC9, 0x06, 0x29, 0xA8}};

namespace host {
namespace {

// The depth shares its word with dwRGBBitCount and the mask shares its word with dwGBitMask, so
// DDPF_ZBUFFER must be set for them to be read rightly.
DDPIXELFORMAT ZFormat(DWORD depth, DWORD mask)
{
    DDPIXELFORMAT f{};
    f.dwSize = sizeof f;
    f.dwFlags = DDPF_ZBUFFER;
    f.dwZBufferBitDepth = depth;
    f.dwZBitMask = mask;
    return f;
}

// The gate for CreateDevice and EnumZBufferFormats. The null device's GUID never passes, nor does
// the GUID of the kind that is not selected.
bool Offered(REFCLSID device)
{
    const DeviceKind kind = SelectedDeviceKind();
    return (kind == DeviceKind::gl && device == IID_IDirect3DHALDevice) ||
           (kind == DeviceKind::recording && device == IID_IDirect3DRecordingDevice);
}

class CDirect3D3 final : public CTComObject<IDirect3D3> {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        // The output is cleared even though every request is refused, so the caller is not left
        // with a stale pointer.
        if (object != nullptr)
            *object = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT EnumDevices(LPD3DENUMDEVICESCALLBACK callback, LPVOID context) override
    {
        if (callback == nullptr)
            return DDERR_INVALIDPARAMS;
        // An empty description with only its size set, for the half of the pair that a device does
        // not fill.
        D3DDEVICEDESC none{};
        none.dwSize = sizeof none;
        D3DDEVICEDESC caps = EmulationDescription();
        const DeviceKind kind = SelectedDeviceKind();
        if (kind == DeviceKind::gl) {
            // The callback gets a local copy, so it cannot alter the shared GUID constant.
            GUID guid = IID_IDirect3DHALDevice;
            char description[] = "OpenGL 3.3 core";
            char name[] = "Direct3D HAL";
            // The hardware description comes first and the emulation one second. OpenGL fills the
            // first; the recording device below swaps them and so shows up as emulation.
            if (callback(&guid, description, name, &caps, &none, context) == D3DENUMRET_CANCEL)
                return D3D_OK;
        } else if (kind == DeviceKind::recording) {
            GUID guid = IID_IDirect3DRecordingDevice;
            char description[] = "Recording device";
            char name[] = "Direct3D recording";
            if (callback(&guid, description, name, &none, &caps, context) == D3DENUMRET_CANCEL)
                return D3D_OK;
        }
        // Listed last for every kind, unless the callback cancelled earlier. It can be enumerated
        // but CreateDevice refuses it.
        GUID null = IID_IDirect3DNullDevice;
        char description[] = "Null device";
        char name[] = "Direct3D Null";
        callback(&null, description, name, &none, &none, context);
        return D3D_OK;
    }

    HRESULT CreateDevice(REFCLSID device, IDirectDrawSurface4* target, IDirect3DDevice3** result,
                         IUnknown* outer) override
    {
        if (result == nullptr || outer != nullptr)
            return DDERR_INVALIDPARAMS;
        *result = nullptr;
        // The cast gives null for a null target as well as for a surface of another class, so one
        // test covers both. From here on every failure leaves the result null.
        auto* surface = dynamic_cast<CMemorySurface*>(target);
        if (surface == nullptr || !Offered(device))
            return DDERR_INVALIDPARAMS;
        if ((surface->Caps() & DDSCAPS_3DDEVICE) == 0)
            return DDERR_INVALIDCAPS;
        // Offered has let only two GUIDs through, so whatever is not the OpenGL device is the
        // recording one.
        CDeviceBase* created = device == IID_IDirect3DHALDevice ? CreateGlDevice(*surface)
                                                                 : new CRecordingDevice(*surface);
        // Creating the OpenGL device can fail even though it was on offer.
        if (created == nullptr)
            return DDERR_GENERIC;
        *result = created;
        return D3D_OK;
    }

    HRESULT CreateViewport(IDirect3DViewport3** viewport, IUnknown* outer) override
    {
        if (viewport == nullptr || outer != nullptr)
            return DDERR_INVALIDPARAMS;
        *viewport = new CViewport3();
        return D3D_OK;
    }

    HRESULT EnumZBufferFormats(REFCLSID device, LPD3DENUMPIXELFORMATSCALLBACK callback, LPVOID context) override
    {
        if (callback == nullptr || !Offered(device))
            return DDERR_INVALIDPARAMS;
        // The second format is 32 bits wide but its mask covers only the upper 24, so the low 8
        // bits hold no depth.
        for (DDPIXELFORMAT f : {ZFormat(16, 0x0000FFFF), ZFormat(32, 0xFFFFFF00)})
            if (callback(&f, context) == D3DENUMRET_CANCEL)
                break;
        return D3D_OK;
    }
};

} // namespace

IDirect3D3* MakeDirect3D() { return new CDirect3D3(); }

D3DDEVICEDESC EmulationDescription()
{
    D3DDEVICEDESC d{};
    d.dwSize = sizeof d;
    d.dwFlags = D3DDD_COLORMODEL | D3DDD_DEVCAPS | D3DDD_TRICAPS | D3DDD_DEVICERENDERBITDEPTH |
                D3DDD_DEVICEZBUFFERBITDEPTH;
    d.dcmColorModel = D3DCOLOR_RGB;
    d.dwDevCaps = D3DDEVCAPS_FLOATTLVERTEX | D3DDEVCAPS_TLVERTEXSYSTEMMEMORY | D3DDEVCAPS_TEXTURESYSTEMMEMORY |
                  D3DDEVCAPS_TEXTUREVIDEOMEMORY | D3DDEVCAPS_DRAWPRIMTLVERTEX | D3DDEVCAPS_HWRASTERIZATION;
    // A reference into d, so the writes below fill the result directly.
    D3DPRIMCAPS& t = d.dpcTriCaps;
    t.dwSize = sizeof t;
    t.dwRasterCaps = D3DPRASTERCAPS_ZTEST;
    t.dwZCmpCaps = 0xFF;
    t.dwSrcBlendCaps = 0x1FFF;
    t.dwDestBlendCaps = 0x1FFF;
    t.dwAlphaCmpCaps = 0xFF;
    t.dwShadeCaps = D3DPSHADECAPS_COLORGOURAUDRGB;
    t.dwTextureCaps = D3DPTEXTURECAPS_PERSPECTIVE | D3DPTEXTURECAPS_ALPHA;
    t.dwTextureFilterCaps = D3DPTFILTERCAPS_NEAREST;
    t.dwTextureBlendCaps = D3DPTBLENDCAPS_MODULATE;
    t.dwTextureAddressCaps = D3DPTADDRESSCAPS_WRAP | D3DPTADDRESSCAPS_MIRROR | D3DPTADDRESSCAPS_CLAMP;
    // Copied once the triangle block is complete; a capability set on t after this line would be
    // missing for lines.
    d.dpcLineCaps = t;
    d.dwDeviceRenderBitDepth = DDBD_16 | DDBD_32;
    d.dwDeviceZBufferBitDepth = DDBD_16 | DDBD_32;
    d.dwMaxVertexCount = D3DMAXNUMVERTICES;
    d.dwMinTextureWidth = 1;
    d.dwMinTextureHeight = 1;
    d.dwMaxTextureWidth = 2048;
    d.dwMaxTextureHeight = 2048;
    d.dwFVFCaps = 2;
    d.dwTextureOpCaps = D3DTEXOPCAPS_DISABLE | D3DTEXOPCAPS_SELECTARG1 | D3DTEXOPCAPS_SELECTARG2 |
                        D3DTEXOPCAPS_MODULATE | D3DTEXOPCAPS_MODULATE2X | D3DTEXOPCAPS_MODULATE4X | D3DTEXOPCAPS_ADD;
    // One texture and one blend stage, so multitexturing has to be done in several passes.
    d.wMaxTextureBlendStages = 1;
    d.wMaxSimultaneousTextures = 1;
    return d;
}

} // namespace host
