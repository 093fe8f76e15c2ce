// The Direct3D texture interface of a memory surface: loading copies pixels
// between two textures of one size and format. The 3-D device reads the
// surface behind it.
#pragma once

#include "platform/host/d3d.h"
#include "platform/host/memory_surface.h"

namespace host {

class CMemoryTexture final : public CTComObject<IDirect3DTexture2> {
public:
    explicit CMemoryTexture(CMemorySurface& surface) : iSurface(&surface) { surface.AddRef(); }
    ~CMemoryTexture() override { iSurface->Release(); }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    HRESULT Load(IDirect3DTexture2* source) override;

    CMemorySurface& Surface() const { return *iSurface; }

private:
    CMemorySurface* iSurface;
};

// A new texture interface (one reference) on the surface.
IDirect3DTexture2* MakeTextureInterface(CMemorySurface& surface);

} // namespace host
