/*
 * Turns depth testing and writing off for a panorama face and keeps the old values in two members,
 * so SetFaceStates has to run before RestoreDepthStates.
 */
#include "engine/render/direct3d_panorama_pipeline.h"

namespace Vezaziz {

void CDirect3DPanoramaConfigurer::SetFaceStates(CSurface* face)
{
    IDirect3DDevice3* d = CDirect3DDevice::cDevice;
    if (d == nullptr)
        return;
    d->SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
    d->SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, FALSE);
    DWORD zwrite = 0, ztest = 0;
    d->GetRenderState(D3DRENDERSTATE_ZWRITEENABLE, &zwrite);
    d->GetRenderState(D3DRENDERSTATE_ZENABLE, &ztest);
    savRenderStateZwrite = zwrite;
    savRenderStateZtest = ztest;
    d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, FALSE);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, D3DZB_FALSE);
    d->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    // A null face, or one of another surface class, fails the cast and selects no texture.
    const auto* surface = dynamic_cast<const CDirectDrawSurface*>(face);
    d->SetTexture(0, surface != nullptr ? surface->iTexture : nullptr);
}

void CDirect3DPanoramaConfigurer::RestoreDepthStates()
{
    IDirect3DDevice3* d = CDirect3DDevice::cDevice;
    if (d == nullptr)
        return;
    // Only the two depth states are put back; alpha test, blending, colour operation and texture
    // stay as SetFaceStates left them.
    d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, savRenderStateZwrite);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, savRenderStateZtest);
}

} // namespace Vezaziz
