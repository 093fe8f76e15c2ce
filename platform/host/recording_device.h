// The headless 3-D device: it keeps every call made to it, in order, with
// the states, textures and vertex batches, so that tests can read what a
// draw stage asked for. It clears the target in memory but draws nothing.
#pragma once

#include <vector>

#include "platform/host/d3d_device_base.h"

namespace host {

struct DeviceCall {
    enum Kind { beginScene, endScene, renderState, stageState, texture, draw, clear, viewport };
    DeviceCall(Kind k) : kind(k) {}
    Kind kind;
    DWORD stage = 0;
    DWORD state = 0;
    DWORD value = 0;
    // Draw.
    D3DPRIMITIVETYPE primitive = D3DPT_TRIANGLELIST;
    DWORD vertexFormat = 0;
    DWORD flags = 0;
    std::vector<D3DTLVERTEX2> vertices;
    // Texture: the surface bound (null when unbound).
    const CMemorySurface* surface = nullptr;
    // Clear and viewport.
    D3DVIEWPORT2 rectangle{};
    std::vector<D3DRECT> rects;
    D3DCOLOR color = 0;
    D3DVALUE z = 0;
};

class CRecordingDevice final : public CDeviceBase {
public:
    explicit CRecordingDevice(CMemorySurface& target);
    ~CRecordingDevice() override;

    const std::vector<DeviceCall>& Calls() const { return iCalls; }
    void ClearCalls() { iCalls.clear(); }

    HRESULT ClearViewport(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags,
                          D3DCOLOR color, D3DVALUE z) override;
    void ViewportChanged(CViewport3& viewport) override;

protected:
    void SceneBegun() override { iCalls.push_back({DeviceCall::beginScene}); }
    void SceneEnded() override { iCalls.push_back({DeviceCall::endScene}); }
    void RenderStateSet(D3DRENDERSTATETYPE state, DWORD value) override;
    void StageStateSet(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value) override;
    void TextureSet(DWORD stage, CMemoryTexture* texture) override;
    void Draw(D3DPRIMITIVETYPE type, const D3DTLVERTEX2* vertices, DWORD count, DWORD vertexFormat,
              DWORD flags) override;

private:
    std::vector<DeviceCall> iCalls;
};

// The recording device created last and still alive, or null.
CRecordingDevice* CurrentRecordingDevice();

} // namespace host
