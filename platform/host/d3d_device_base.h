// What every 3-D device of the stand-in shares: the render and texture-stage
// states with their defaults, the textures of the stages, the viewports,
// the scene bracket and the checking and decoding of DrawPrimitive's
// vertices. A device draws into a memory surface (and its attached
// z-buffer); how it draws is the derived device's.
#pragma once

#include <array>
#include <vector>

#include "platform/host/d3d.h"
#include "platform/host/memory_surface.h"
#include "platform/host/memory_texture.h"

namespace host {

class CViewport3;

// A derived device must supply Draw and may override the hooks it needs. The base keeps the stored
// states authoritative, so a derived class can either react in a hook or read them back through
// the accessors while drawing.
class CDeviceBase : public CTComObject<IDirect3DDevice3> {
public:
    ~CDeviceBase() override;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    HRESULT AddViewport(IDirect3DViewport3* viewport) override;
    HRESULT DeleteViewport(IDirect3DViewport3* viewport) override;
    HRESULT SetCurrentViewport(IDirect3DViewport3* viewport) override;
    HRESULT GetCurrentViewport(IDirect3DViewport3** viewport) override;
    HRESULT EnumTextureFormats(LPD3DENUMPIXELFORMATSCALLBACK callback, LPVOID context) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, DWORD vertexFormat, LPVOID vertices, DWORD count,
                          DWORD flags) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD* value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value) override;
    HRESULT GetTexture(DWORD stage, IDirect3DTexture2** texture) override;
    HRESULT SetTexture(DWORD stage, IDirect3DTexture2* texture) override;

    // From the viewports.
    virtual HRESULT ClearViewport(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags,
                                  D3DCOLOR color, D3DVALUE z);
    // For the destructor of CViewport3 only; it forgets the viewport without releasing it.
    void ViewportGone(CViewport3& viewport);
    // Runs when a viewport becomes current and when the current one gets a new rectangle. Removing
    // the current viewport does not trigger it.
    virtual void ViewportChanged(CViewport3&) {}

    // This accessor and those below return borrowed pointers or references; a caller that keeps
    // one must add its own reference.
    CMemorySurface& Target() const { return *iTarget; }
    // Asked of the target on each call, so a z-buffer attached or removed later is noticed. Null
    // when there is none.
    CMemorySurface* ZBuffer() const { return iTarget->AttachedZBuffer(); }
    // An index out of range reads as 0 instead of failing, unlike GetRenderState, which reports an
    // error.
    DWORD RenderState(DWORD state) const { return state < kRenderStateCount ? iRenderStates[state] : 0; }
    DWORD StageState(DWORD stage, DWORD state) const
    {
        return stage < kTextureStageCount && state < kTextureStageStateCount ? iStageStates[stage][state] : 0;
    }
    CMemoryTexture* Texture(DWORD stage) const { return stage < kTextureStageCount ? iTextures[stage] : nullptr; }
    CViewport3* CurrentViewport() const { return iCurrent; }
    bool InScene() const { return iInScene; }

    // The texture formats every device of the stand-in takes.
    static const std::vector<DDPIXELFORMAT>& TextureFormats();

protected:
    explicit CDeviceBase(CMemorySurface& target);

    // Hooks: the states are already stored when they run.
    virtual void SceneBegun() {}
    virtual void SceneEnded() {}
    virtual void RenderStateSet(D3DRENDERSTATETYPE, DWORD) {}
    virtual void StageStateSet(DWORD, D3DTEXTURESTAGESTATETYPE, DWORD) {}
    virtual void TextureSet(DWORD, CMemoryTexture*) {}
    // Receives vertices in the full layout with defaults filled in, while vertexFormat is still
    // the caller's and tells which fields were really supplied. The array belongs to the base and
    // is overwritten by the next DrawPrimitive.
    virtual void Draw(D3DPRIMITIVETYPE type, const D3DTLVERTEX2* vertices, DWORD count, DWORD vertexFormat,
                      DWORD flags) = 0;
    // Fills rectangles of the target (and z-buffer) in memory.
    void ClearMemory(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color,
                     D3DVALUE z);

private:
    // Holds a reference from constructor to destructor and is never null.
    CMemorySurface* iTarget;
    std::array<DWORD, kRenderStateCount> iRenderStates{};
    std::array<std::array<DWORD, kTextureStageStateCount>, kTextureStageCount> iStageStates{};
    // Each non-null entry owns one reference.
    std::array<CMemoryTexture*, kTextureStageCount> iTextures{};
    // One reference per entry, without duplicates; each viewport listed has its device pointer set
    // to this object.
    std::vector<CViewport3*> iViewports;
    // Owns a reference in addition to the one in the list.
    CViewport3* iCurrent = nullptr;
    bool iInScene = false;
    std::vector<D3DTLVERTEX2> iDecoded;
};

// A rectangle of a device's target, with the clears that go through it. It can exist without a
// device, but then it can neither be set nor cleared.
class CViewport3 final : public CTComObject<IDirect3DViewport3> {
public:
    ~CViewport3() override;
    HRESULT QueryInterface(REFIID, void** object) override
    {
        if (object != nullptr)
            *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT SetViewport2(D3DVIEWPORT2* viewport) override;
    HRESULT GetViewport2(D3DVIEWPORT2* viewport) override;
    HRESULT Clear2(DWORD count, D3DRECT* rects, DWORD flags, D3DCOLOR color, D3DVALUE z, DWORD stencil) override;

    const D3DVIEWPORT2& Description() const { return iViewport; }
    // Sets the link only; the device calls it while adding or removing the viewport and keeps its
    // list in step.
    void Device(CDeviceBase* device) { iDevice = device; }
    CDeviceBase* Device() const { return iDevice; }

private:
    // Starts with zero width and height, so a clear through ClearMemory before SetViewport2 clips
    // to nothing.
    D3DVIEWPORT2 iViewport{sizeof(D3DVIEWPORT2), 0, 0, 0, 0, -1.0f, 1.0f, 2.0f, 2.0f, 0.0f, 1.0f};
    bool iSet = false;
    // Not counted: the device already holds a reference to the viewport, and a second one back
    // would keep both alive forever.
    CDeviceBase* iDevice = nullptr;
};

} // namespace host
