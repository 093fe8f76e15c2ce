// The software instantiation of the panorama pipeline: each face's colour
// image is warped into the render buffer, or its depth image, converted into
// the game camera's depth, into the z-buffer.
#pragma once

#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "engine/render/panorama_pipeline.h"
#include "engine/render/software_panorama_rasterizer.h"
#include "engine/render/surface.h"

namespace Vezaziz {

class CSoftwarePanoramaConfigurer {
public:
    void BeginClass(CSoftwarePanoramaRasterizer& r, CSurface* face, unsigned faceOr);
    void EndClass(CSoftwarePanoramaRasterizer& r, CSurface* face);
    void BeginDepthClass(CSoftwarePanoramaRasterizer& r, CSurface* depthFace, unsigned faceOr, const CCamera& camera,
                         const CCamera& faceCamera);
    void EndDepthClass(CSoftwarePanoramaRasterizer& r, CSurface* depthFace) { EndClass(r, depthFace); }
    // Queues one vertex of the face's polygon.
    void Vertex(CSoftwarePanoramaRasterizer& r, const CT3DVector<float>& projected, const CT2DVector<float>& uv);
};

// Publishes the linear depth conversion from a face camera's depth image to
// the game camera's depth, for texel positions with fractionBits fraction
// bits.
void PublishPanoramaDepthConversion(const CCamera& camera, const CCamera& faceCamera, unsigned fractionBits);

extern template class CTPanoramaPipeline<CSoftwarePanoramaRasterizer, CSoftwarePanoramaConfigurer>;

} // namespace Vezaziz
