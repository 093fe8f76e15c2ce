/*
 * Carries the batch through a scene: BeginScene rewinds it, Flush sends and empties it, and
 * EndScene flushes what is left.
 */
#include "engine/draw/direct3d_rasterizer.h"

#include "platform/direct3d_viewport.h"

namespace Vezaziz {

CDirect3DRasterizer universalDirect3DRasterizer;

// iP and iPTmp can take their start from iVertices because it is declared, and so initialized,
// before them.
CDirect3DRasterizer::CDirect3DRasterizer()
    : iVertices(new CDirect3DRasterizerVertex[kVertexCapacity + 1]()), iP(iVertices.get()), iPTmp(iVertices.get())
{
}

CViewport CDirect3DRasterizer::Viewport() const { return CDirect3DViewport().Viewport(); }

void CDirect3DRasterizer::Viewport(const CViewport& viewport) { CDirect3DViewport().Viewport(viewport); }

void CDirect3DRasterizer::BeginScene(int)
{
    iFlag = 0;
    if (IDirect3DDevice3* device = iDevice)
        device->BeginScene();
    iP = iVertices.get();
    iPTmp = iP;
}

void CDirect3DRasterizer::EndScene()
{
    // The last batch must be drawn while the device scene is still open.
    Flush();
    if (IDirect3DDevice3* device = iDevice)
        device->EndScene();
}

void CDirect3DRasterizer::Flush()
{
    if (iP != iVertices.get()) {
        if (IDirect3DDevice3* device = iDevice)
            device->DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_TLVERTEX2, iVertices.get(),
                                  static_cast<DWORD>(iP - iVertices.get()),
                                  D3DDP_DONOTUPDATEEXTENTS | D3DDP_DONOTLIGHT);
        iP = iVertices.get();
        iPTmp = iP;
    }
    // Begin adds its polygon's flag only after a possible flush, so this reset does not lose it.
    iFlag = 0;
}

} // namespace Vezaziz
