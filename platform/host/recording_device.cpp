/*
 * Turns each device call into a DeviceCall record and appends it to one list, so the list order is
 * the call order. Each record fills only the fields its kind uses and leaves the others at their
 * defaults. The newest device also registers itself in a file-wide pointer, through which code
 * that did not create it can reach the list.
 */
#include "platform/host/recording_device.h"

namespace host {
namespace {

CRecordingDevice* gCurrent = nullptr;

} // namespace

CRecordingDevice::CRecordingDevice(CMemorySurface& target) : CDeviceBase(target) { gCurrent = this; }

CRecordingDevice::~CRecordingDevice()
{
    // A device that is no longer the newest leaves the pointer alone. When the newest one goes,
    // the pointer becomes null and does not return to an older device.
    if (gCurrent == this)
        gCurrent = nullptr;
}

CRecordingDevice* CurrentRecordingDevice() { return gCurrent; }

HRESULT CRecordingDevice::ClearViewport(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags,
                                        D3DCOLOR color, D3DVALUE z)
{
    DeviceCall call{DeviceCall::clear};
    call.flags = flags;
    call.rectangle = viewport;
    // Copied, since the caller's array need not outlive the call; without an array the list stays
    // empty whatever count says.
    if (rects != nullptr)
        call.rects.assign(rects, rects + count);
    call.color = color;
    call.z = z;
    iCalls.push_back(std::move(call));
    ClearMemory(viewport, count, rects, flags, color, z);
    return D3D_OK;
}

void CRecordingDevice::ViewportChanged(CViewport3& viewport)
{
    DeviceCall call{DeviceCall::viewport};
    call.rectangle = viewport.Description();
    iCalls.push_back(std::move(call));
}

void CRecordingDevice::RenderStateSet(D3DRENDERSTATETYPE state, DWORD value)
{
    DeviceCall call{DeviceCall::renderState};
    call.state = state;
    call.value = value;
    iCalls.push_back(std::move(call));
}

void CRecordingDevice::StageStateSet(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    DeviceCall call{DeviceCall::stageState};
    call.stage = stage;
    call.state = state;
    call.value = value;
    iCalls.push_back(std::move(call));
}

void CRecordingDevice::TextureSet(DWORD stage, CMemoryTexture* texture)
{
    DeviceCall call{DeviceCall::texture};
    call.stage = stage;
    // Only the address is kept, so the surface must still exist when a test follows it.
    call.surface = texture != nullptr ? &texture->Surface() : nullptr;
    iCalls.push_back(std::move(call));
}

void CRecordingDevice::Draw(D3DPRIMITIVETYPE type, const D3DTLVERTEX2* vertices, DWORD count, DWORD vertexFormat,
                            DWORD flags)
{
    DeviceCall call{DeviceCall::draw};
    call.primitive = type;
    call.vertexFormat = vertexFormat;
    call.flags = flags;
    // The batch is copied, so the caller may reuse its vertex buffer for the next draw.
    call.vertices.assign(vertices, vertices + count);
    iCalls.push_back(std::move(call));
}

} // namespace host
