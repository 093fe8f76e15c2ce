#include "engine/render/software_panorama_pipeline.h"

#include "engine/core/float_to_int.h"
#include "engine/core/rotation.h"
#include "engine/raster/rasterizer_state.h"
#include "engine/render/software_data_rasterizer.h"

namespace Vezaziz {

template class CTPanoramaPipeline<CSoftwarePanoramaRasterizer, CSoftwarePanoramaConfigurer>;

namespace {

void StartPolygon(CSoftwarePanoramaRasterizer& r, unsigned faceOr)
{
    r.faceFlags = static_cast<int>((faceOr & 0x30) | 0x0F);
    rasterizerVerticesPointer = rasterizerVertices;
}

} // namespace

void CSoftwarePanoramaConfigurer::BeginClass(CSoftwarePanoramaRasterizer& r, CSurface* face, unsigned faceOr)
{
    if (face)
        face->Lock(CSurface::write, 0);
    r.TextureBuffer(face);
    r.TextureZBuffer(nullptr);
    r.RenderType(CSoftwareDataRasterizer::warp);
    StartPolygon(r, faceOr);
}

void CSoftwarePanoramaConfigurer::BeginDepthClass(CSoftwarePanoramaRasterizer& r, CSurface* depthFace,
                                                  unsigned faceOr, const CCamera& camera, const CCamera& faceCamera)
{
    if (depthFace)
        depthFace->Lock(CSurface::write, 0);
    r.TextureBuffer(nullptr);
    r.TextureZBuffer(depthFace);
    r.RenderType(CSoftwareDataRasterizer::warp);
    StartPolygon(r, faceOr);
    PublishPanoramaDepthConversion(camera, faceCamera, r.MappingCoordFracPrecision());
}

void CSoftwarePanoramaConfigurer::Vertex(CSoftwarePanoramaRasterizer&, const CT3DVector<float>& projected,
                                         const CT2DVector<float>& uv)
{
    // A face is at most a pentagon: the queue cannot fill.
    if (rasterizerVerticesPointer < rasterizerVertices || rasterizerVerticesPointer >= rasterizerVertices + kRasterizerVertexCount)
        return;
    rasterizerVerticesPointer->v = projected;
    rasterizerVerticesPointer->uv = uv;
    ++rasterizerVerticesPointer;
}

void CSoftwarePanoramaConfigurer::EndClass(CSoftwarePanoramaRasterizer&, CSurface* face)
{
    if (QueuedVerticesEnd() - rasterizerVertices > 2 && rasterizerComputeNgonsFunction)
        rasterizerComputeNgonsFunction();
    if (face)
        face->Unlock();
}

// A face pixel (u, v) lies on a ray whose depth in the game camera is its
// depth in the face camera times m6 (u − cx) ix + m7 (v − cy) iy + m8, the
// last row of the face's rotation relative to the game camera: a linear
// function of the pixel, published as its three coefficients.
void PublishPanoramaDepthConversion(const CCamera& camera, const CCamera& faceCamera, unsigned fractionBits)
{
    const C3DFrame& world = C3DFrame::World();
    const C3DRotation m(camera.Frame().Rotation(world) / faceCamera.Frame().Rotation(world));
    const float m6 = m[2][0], m7 = m[2][1], m8 = m[2][2];
    const float cx = faceCamera.Center().iC[0], cy = faceCamera.Center().iC[1];
    const float ix = faceCamera.InverseFocus().iC[0], iy = faceCamera.InverseFocus().iC[1];
    constexpr float k2m16 = 1.0f / 65536.0f;
    const float texel = 1.0f / static_cast<float>(1u << fractionBits);
    rasterizerZAdjustConst = (m8 - (cy * iy * m7 + cx * ix * m6)) * k2m16;
    rasterizerZAdjustYX.adjustX = texel * ix * m6 * k2m16;
    rasterizerZAdjustYX.adjustY = texel * iy * m7 * k2m16;
    const float n = -1.0f / camera.Factor2();
    rasterizerZNAdjustConst = n * rasterizerZAdjustConst * 0.5f;
    rasterizerZNAdjustYX.adjustX = n * rasterizerZAdjustYX.adjustX * 0.5f;
    rasterizerZNAdjustYX.adjustY = n * rasterizerZAdjustYX.adjustY * 0.5f;
    rasterizerZNAdjustZ = TruncateToInt32(camera.Factor1() * 65536.0f);
}

} // namespace Vezaziz
