// The one Direct3D viewport of the device and its description.
#pragma once

#include "engine/core/viewport.h"
#include "platform/host/d3d.h"

namespace Vezaziz {

class CDirect3DViewport {
public:
    IDirect3DViewport3* operator->() const { return cViewport; }
    operator IDirect3DViewport3*() const { return cViewport; }
    static bool IsValid() { return cViewport != nullptr; }

    // The rectangle as the device has it (inclusive edges).
    CViewport Viewport() const;
    // Makes the rectangle the device's viewport, depth 0 to 1.
    void Viewport(const CViewport& viewport);
    static void Release();

    static IDirect3DViewport3* cViewport;
    static D3DVIEWPORT2 cD3dviewport;
};

} // namespace Vezaziz
