// The Direct3D instantiation of the panorama pipeline: each face goes to the
// device as one textured polygon through the Direct3D rasterizer's batch,
// without blending or alpha test and with the z-buffer neither tested nor
// written; the z states are saved around the face and put back after it.
// The rasterizer (the Direct3D draw stage's) is a template argument here,
// so that the render core names nothing above itself.
#pragma once

#include <cstdint>

#include "engine/core/vector.h"
#include "engine/render/panorama_pipeline.h"
#include "engine/render/surface.h"
#include "platform/direct3d_device.h"
#include "platform/directdraw_surface.h"
#include "platform/host/d3d.h"

namespace Vezaziz {

class CDirect3DPanoramaConfigurer {
public:
    template <class R>
    void BeginClass(R& r, CSurface* face, unsigned faceOr)
    {
        SetFaceStates(face);
        r.Begin((faceOr & 0x7F) | 0x0F);
    }
    template <class R>
    void Vertex(R& r, const CT3DVector<float>& projected, const CT2DVector<float>& uv)
    {
        r.Texture(uv);
        r.Vertex(CT4DVector<float>(projected.iC[0], projected.iC[1], 1.0f - projected.iC[2], projected.iC[2]));
    }
    template <class R>
    void EndClass(R& r, CSurface*)
    {
        r.Flush();
        RestoreDepthStates();
    }

    std::uint32_t savRenderStateZtest = 0;
    std::uint32_t savRenderStateZwrite = 0;

private:
    // No alpha test or blending, the z states saved and switched off, the
    // face's texture selected as it is.
    void SetFaceStates(CSurface* face);
    void RestoreDepthStates();
};

} // namespace Vezaziz
