#include "platform/direct3d_viewport.h"

#include "platform/directx_errors.h"

namespace Vezaziz {

IDirect3DViewport3* CDirect3DViewport::cViewport = nullptr;
D3DVIEWPORT2 CDirect3DViewport::cD3dviewport{};

void CDirect3DViewport::Viewport(const CViewport& v)
{
    D3DVIEWPORT2 d{};
    d.dwSize = sizeof d;
    d.dwX = static_cast<DWORD>(v.iLeft);
    d.dwY = static_cast<DWORD>(v.iTop);
    d.dwWidth = static_cast<DWORD>(v.iRight - v.iLeft + 1);
    d.dwHeight = static_cast<DWORD>(v.iBottom - v.iTop + 1);
    d.dvClipX = -1.0f;
    d.dvClipY = -1.0f;
    d.dvClipWidth = 2.0f;
    d.dvClipHeight = 2.0f;
    d.dvMinZ = 0.0f;
    d.dvMaxZ = 1.0f;
    const HRESULT hr = cViewport != nullptr ? cViewport->SetViewport2(&d) : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("CDirect3DViewport::Viewport", hr);
    cD3dviewport = d;
}

CViewport CDirect3DViewport::Viewport() const
{
    D3DVIEWPORT2 d{};
    d.dwSize = sizeof d;
    const HRESULT hr = cViewport != nullptr ? cViewport->GetViewport2(&d) : DDERR_INVALIDOBJECT;
    if (FAILED(hr))
        ThrowDirectDraw("CDirect3DViewport::Viewport", hr);
    const int x = static_cast<int>(d.dwX);
    const int y = static_cast<int>(d.dwY);
    return CViewport(x, y, x + static_cast<int>(d.dwWidth) - 1, y + static_cast<int>(d.dwHeight) - 1);
}

void CDirect3DViewport::Release() { host::SafeRelease(cViewport); }

} // namespace Vezaziz
