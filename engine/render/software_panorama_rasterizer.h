// The front end through which the software panorama pipeline warps the
// cube faces onto the screen (colour pass) and turns their depth images
// into z-buffer values (depth pass). It keeps the buffers, a rectangular
// or a coverage-mask viewport and the processor class, publishes them in
// the shared rasterizer state and picks the three warp routines for the
// buffers present. The pipeline queues each face in rasterizerVertices and
// calls rasterizerComputeNgonsFunction when it is set.
#pragma once

#include <cstdint>

#include "engine/core/system.h"
#include "engine/core/viewport.h"
#include "engine/raster/rasterizer_state.h"
#include "engine/render/panorama_viewport.h"
#include "engine/render/software_data_rasterizer.h"
#include "engine/render/surface.h"

namespace Vezaziz {

// Flags are those of CSoftwareDataRasterizer (the pipeline passes warp).
class CSoftwarePanoramaRasterizer : private CSoftwareDataRasterizer {
public:
    CSoftwarePanoramaRasterizer();

    void ProcessorFeatures(CSystem::FeatureType features);
    // As CSoftwareRasterizer::ProcessorClass; call it before the faces are
    // bound, whose scales depend on the class.
    void ProcessorClass(std::uint32_t processorClass);
    std::uint32_t ProcessorClass() const { return rasterizerDetectionFlag1 & processor; }

    void RenderBuffer(const CSurface* surface);
    const CSurface* RenderBuffer() const { return rasterizerRenderBuffer; }
    void ZBuffer(const CSurface* surface);
    const CSurface* ZBuffer() const { return rasterizerZBuffer; }
    // The face's 16-bit colour image.
    void TextureBuffer(const CSurface* surface);
    const CSurface* TextureBuffer() const { return rasterizerTextureBuffer; }
    // The face's 32-bit depth image.
    void TextureZBuffer(const CSurface* surface);
    const CSurface* TextureZBuffer() const { return rasterizerTextureZBuffer; }

    void Viewport(const CViewport& viewport);
    const CViewport& Viewport() const { return rasterizerViewport; }
    // The depth pass draws only inside the marked units of the mask's rows.
    void Viewport(const CPanoramaViewport& mask);

    // Chooses the warp routines for the buffers present (the pipeline
    // passes warp); with neither exactly the colour nor exactly the depth
    // set, rasterizerComputeNgonsFunction becomes null.
    void RenderType(std::uint32_t flags);

    // Faces are drawn between the two: after EndScene the warp rows write
    // no pixel of them.
    void BeginScene(int);
    void EndScene();

    // Fraction bits of the column coordinate in the warp routines.
    std::uint32_t MappingCoordFracPrecision() const { return mappingCoordFracPrecision; }

    int faceFlags = 0;

private:
    // Binds a face image: its pixels, pitch and the coordinate scales.
    bool BindFace(const CSurface* surface, std::uint32_t bitsPerPixel, const std::uint8_t*& pointer);
    // The clip rectangle, kept inside the buffer the chosen writer writes,
    // with that buffer's pixels.
    void PublishClip();

    std::uint8_t rasterizerSceneFlag = 0;
    const CSurface* rasterizerZBuffer = nullptr;
    const CSurface* rasterizerTextureBuffer = nullptr;
    const CSurface* rasterizerTextureZBuffer = nullptr;
    CViewport rasterizerViewport;
    CPanoramaViewport rasterizerPanoramaViewport;
    std::uint8_t rasterizerPanoramaViewportFlag = 0;
    std::uint32_t rasterizerDetectionFlag2 = 0;
    std::uint32_t rasterizerDetectionFlag1 = 0;
    std::uint32_t mappingCoordFracPrecision = 0;
    // The surfaces whose pixels BeginScene published, until EndScene.
    const CSurface* iSceneTarget = nullptr;
    const CSurface* iSceneDepth = nullptr;
    // What the chosen writer writes: 0 nothing, else its cell size in bytes
    // in the target (colour) or the z-buffer (depth).
    std::uint32_t iColourCell = 0;
    std::uint32_t iDepthCell = 0;
};

} // namespace Vezaziz
