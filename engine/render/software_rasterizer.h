// The front end through which the software draw stage and the interface
// overlays draw polygons without the 3-D device. It keeps the target,
// depth buffer, texture, palette, viewport and colours, publishes them
// into the shared rasterizer state, and picks for each requested feature
// combination the row of the routine table that draws it. Vertices are
// queued with Texture / Gouraud / Vertex and drawn by End.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/pixel_format.h"
#include "engine/core/system.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "engine/raster/rasterizer_state.h"
#include "engine/render/rasterizer_table.h"
#include "engine/render/software_data_rasterizer.h"
#include "engine/render/surface.h"

namespace Vezaziz {

class CSoftwareRasterizer : public CSoftwareDataRasterizer {
public:
    // The buffers whose absence a request can meet: palette, texture and
    // the depth buffer.
    enum : std::uint32_t { detectable = 0x800C };

    CSoftwareRasterizer();

    void RenderBuffer(const CSurface* surface);
    const CSurface* RenderBuffer() const { return rasterizerRenderBuffer; }
    void ZBuffer(const CSurface* surface);
    const CSurface* ZBuffer() const { return rasterizerZBuffer; }
    // Textures must have power-of-two sides (1 + log2 w + log2 h from 1 to
    // 26) and rows as long as they are wide; others are refused, as null.
    void TextureBuffer(const CSurface* surface);
    const CSurface* TextureBuffer() const { return rasterizerTextureBuffer; }
    // The palette block of an 8-bit texture: 35 rows of 256 16-bit colours.
    void PaletteBuffer(const CSurface* surface);
    const CSurface* PaletteBuffer() const { return rasterizerPaletteBuffer; }
    void Viewport(const CViewport& viewport);
    const CViewport& Viewport() const { return rasterizerViewport; }

    void ConstantColor(CRGBAColor color);
    CRGBAColor ConstantColor() const { return rasterizerConstantRGBAColor; }
    void ChromaKey(CRGBAColor color);
    // The key of 8-bit textures: a palette index.
    void ChromaKey(unsigned char index);
    CRGBAColor ChromaKey() const { return rasterizerChromaKeyRGBAColor; }
    void GlobalAlpha(const CT4DVector<float>& alpha);
    CT4DVector<float> GlobalAlpha() const;

    void ProcessorFeatures(CSystem::FeatureType features);
    // The class the rows are chosen for: c, p5, pmmx or pII (k63D draws
    // with the Pentium II rows). Set from the processor at construction,
    // or from MERIDANE_RASTER_CLASS (c, p5, pmmx, pii) when that is set.
    void ProcessorClass(std::uint32_t processorClass);
    std::uint32_t ProcessorClass() const { return rasterizerDetectionFlag1 & processor; }

    std::uint32_t ZBufferDefaultType() const { return rasterizerDefaultZbufferType; }
    void ZBufferDefaultType(std::uint32_t type) { rasterizerDefaultZbufferType = type; }
    CPixelFormat ZBufferDefaultTypePixelFormat() const;

    // Selects the row for the render flags (and a processor class and
    // target format; by default the detected ones).
    void RenderType(std::uint32_t flags);
    void RenderType(std::uint32_t flags, std::uint32_t processorAndFormat);
    const CRenderTypeV2* RenderIndex() const { return rasterizerRenderIndexPtr; }

    // Publishes the locked buffers' pixels and pitches. Polygons are drawn
    // between the two: after EndScene the rows write no pixel of them.
    void BeginScene(int);
    void EndScene();

    // Vertex protocol: from the first record, Texture and Gouraud fill the
    // current record, Vertex completes it (screen x, y and 1/z in w).
    void Texture(const CT2DVector<float>& uv)
    {
        if (rasterizerVerticesPointer < rasterizerVertices + kRasterizerVertexCount)
            rasterizerVerticesPointer->uv = uv;
    }
    void Gouraud(const CT4DVector<float>& colour)
    {
        if (rasterizerVerticesPointer < rasterizerVertices + kRasterizerVertexCount)
            for (int i = 0; i < 3; ++i)
                rasterizerVerticesPointer->rgba.iC[i] = colour.iC[i];
    }
    void Vertex(const CT4DVector<float>& position)
    {
        // The queue holds 64 vertices; further ones are dropped.
        if (rasterizerVerticesPointer >= rasterizerVertices + kRasterizerVertexCount ||
            rasterizerVerticesPointer < rasterizerVertices) {
            QueueFull();
            return;
        }
        rasterizerVerticesPointer->v = CT3DVector<float>(position.iC[0], position.iC[1], position.iC[3]);
        ++rasterizerVerticesPointer;
    }
    // Draws the queued polygon when it has three vertices or more.
    void End();
    // Small polygons of a declinable row are drawn with its linear twin.
    void RasterizerDeclineRender();

    int faceFlags = 0;

private:
    static void QueueFull();
    void Choose(std::uint32_t flags, std::uint32_t processorAndFormat);
    bool Selected() const;
    // Chooses again for the last request when a buffer it depends on changed.
    void Reselect();
    // The bound texture and palette into the shared state, which the
    // panorama front end shares.
    void PublishTexture() const;
    void Select(const CRenderTypeV2* row, std::uint32_t flags, std::uint32_t processorAndFormat);
    const CRenderTypeV2* Find(std::uint32_t flags, std::uint32_t processorAndFormat) const;
    const CRenderTypeV2* Fallback(std::uint32_t flags, std::uint32_t& processorAndFormat) const;
    void PublishRow(const CRenderTypeV2* row, std::uint32_t flag2, std::uint32_t flag1);
    // The clip rectangle, kept inside the buffers the current row writes,
    // with those buffers' pixels (another front end may have published its
    // own since BeginScene).
    void PublishClip();

    const CRenderTypeV2* rasterizerRenderIndexPtr = nullptr;
    std::uint8_t rasterizerSceneFlag = 0;
    const CSurface* rasterizerZBuffer = nullptr;
    const CSurface* rasterizerTextureBuffer = nullptr;
    const CSurface* rasterizerPaletteBuffer = nullptr;
    CViewport rasterizerViewport;
    std::uint32_t rasterizerDetectionFlag2 = 0;
    std::uint32_t rasterizerDetectionFlag1 = 0;
    std::uint32_t rasterizerDefaultZbufferType = zi32b32;
    CRGBAColor rasterizerConstantRGBAColor;
    CRGBAColor rasterizerChromaKeyRGBAColor;
    // The surfaces whose pixels BeginScene published, until EndScene.
    const CSurface* iSceneTarget = nullptr;
    const CSurface* iSceneDepth = nullptr;
    // The last request, and whether it used the detected class and target.
    std::uint32_t iRequest = wireframe;
    std::uint32_t iRequestClassAndFormat = render15 | c;
    bool iRequestDetected = false;
    bool iChosen = false;
};

// The rasterizer class of a feature word: k63D with 3DNow!, pII with MMX
// and conditional moves, pmmx with MMX, p5 with an FPU, else c.
std::uint32_t RasterizerClassOf(CSystem::FeatureType features);
// MERIDANE_RASTER_CLASS (c, p5, pmmx, pii, k63d; any case) or 0.
std::uint32_t ForcedRasterizerClass();
// c, p5, pmmx, pii or k63d as a class; 0 for anything else.
std::uint32_t RasterizerClassNamed(const char* name);

} // namespace Vezaziz
