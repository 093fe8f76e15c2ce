// Draws the six faces of a panorama as the inside of a cube around the game
// camera: only the camera's orientation counts. The corners are turned into
// camera space once per call, each face is skipped when it lies wholly in
// front of the plane z = 2, cut at that plane where it crosses it, projected
// and handed over as one polygon of at most five vertices. What a face's
// polygon becomes is its configurer's: the software warp of the colour or
// depth images, or a textured polygon of the Direct3D device.
//
// The configurer serves the rasterizer type R through:
//   void BeginClass(R&, CSurface* face, unsigned faceOr)
//   void Vertex(R&, const CT3DVector<float>& projected, const CT2DVector<float>& uv)
//   void EndClass(R&, CSurface* face)
// and, for the depth pass,
//   void BeginDepthClass(R&, CSurface* depthFace, unsigned faceOr,
//                        const CCamera& camera, const CCamera& faceCamera)
//   void EndDepthClass(R&, CSurface* depthFace)
// A projected vertex is (screen x, screen y, 1/z).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/rotation.h"
#include "engine/core/vector.h"
#include "engine/render/camera.h"
#include "engine/render/panorama.h"
#include "engine/render/panorama_camera.h"

namespace Vezaziz {

template <class R, class C>
class CTPanoramaPipeline {
public:
    using RasterizerType = R;
    using RasterizerConfigurerType = C;

    // Camera-space depth of the cutting plane.
    static constexpr float kNear = 2.0f;

    CTPanoramaPipeline()
        : iVertices(8), iGlobalVertices(8), iProjectedVertices(8), iVertexFlags(8), iTextureCoordinates(24),
          iFaceVertexIndexes(24)
    {
        Initialize(512);
    }

    // The cube, its faces and their texture coordinates, inset by 1/n.
    void Initialize(int n);

    void Rasterizer(R* rasterizer) { iRasterizer = rasterizer; }
    R* Rasterizer() const { return iRasterizer; }
    void RasterizerConfigurer(C* configurer) { iConfigurer = configurer; }
    C* RasterizerConfigurer() const { return iConfigurer; }

    // The colour faces.
    void Draw(const CCamera& camera, CPanorama& panorama);
    // The depth faces, converted into the camera's depth.
    void DrawZ(const CCamera& camera, CPanorama& depthPanorama, const CPanoramaCamera& faceCameras);

    R* iRasterizer = nullptr;
    C* iConfigurer = nullptr;
    std::vector<CT3DVector<float>> iVertices;
    std::vector<CT3DVector<float>> iGlobalVertices;
    std::vector<CT3DVector<float>> iProjectedVertices;
    std::vector<std::uint32_t> iVertexFlags;
    std::vector<CT2DVector<float>> iTextureCoordinates;
    std::vector<std::uint16_t> iFaceVertexIndexes;

private:
    static constexpr std::uint32_t front = 16;
    static constexpr std::uint32_t projected = 128;

    void SetUpCorners(const CCamera& camera);
    const CT3DVector<float>& Projected(unsigned k, const CCamera& camera);
    // OR of the face's corner flags, and their AND in andFlags.
    std::uint32_t FaceFlags(unsigned f, std::uint32_t& andFlags) const;
    // The face's polygon, cut at z = 2 where needed, to the configurer.
    void EmitFace(unsigned f, std::uint32_t orFlags, const CCamera& camera);
};

template <class R, class C>
void CTPanoramaPipeline<R, C>::Initialize(int n)
{
    static const float corners[8][3] = {{-10, 10, 10},  {10, 10, 10},  {10, -10, 10},  {-10, -10, 10},
                                        {-10, 10, -10}, {10, 10, -10}, {10, -10, -10}, {-10, -10, -10}};
    static const std::uint16_t faces[24] = {0, 1, 2, 3, 7, 6, 5, 4, 3, 2, 6, 7, 4, 5, 1, 0, 3, 7, 4, 0, 6, 2, 1, 5};
    for (unsigned k = 0; k < 8; ++k)
        iVertices[k] = CT3DVector<float>(corners[k][0], corners[k][1], corners[k][2]);
    for (unsigned i = 0; i < 24; ++i)
        iFaceVertexIndexes[i] = faces[i];
    const float a = 1.0f / static_cast<float>(n);
    const float b = 1.0f - a;
    // Front, up and down share one order of coordinates; back, left and
    // right the other.
    const CT2DVector<float> first[4] = {{a, b}, {b, b}, {b, a}, {a, a}};
    const CT2DVector<float> second[4] = {{b, a}, {a, a}, {a, b}, {b, b}};
    for (unsigned f = 0; f < 6; ++f) {
        const bool firstOrder = f == CPanorama::front || f == CPanorama::up || f == CPanorama::down;
        for (unsigned k = 0; k < 4; ++k)
            iTextureCoordinates[4 * f + k] = firstOrder ? first[k] : second[k];
    }
}

template <class R, class C>
void CTPanoramaPipeline<R, C>::SetUpCorners(const CCamera& camera)
{
    const C3DRotation rotation(camera.Frame().Rotation(C3DFrame::World()));
    for (unsigned k = 0; k < 8; ++k) {
        iGlobalVertices[k] = rotation / iVertices[k];
        iVertexFlags[k] = iGlobalVertices[k].iC[2] < kNear ? front : 0;
    }
}

template <class R, class C>
const CT3DVector<float>& CTPanoramaPipeline<R, C>::Projected(unsigned k, const CCamera& camera)
{
    if (!(iVertexFlags[k] & projected)) {
        const CT3DVector<float>& p = iGlobalVertices[k];
        const float w = 1.0f / p.iC[2];
        iProjectedVertices[k] = CT3DVector<float>(p.iC[0] * camera.Focus().iC[0] * w + camera.Center().iC[0],
                                                  p.iC[1] * camera.Focus().iC[1] * w + camera.Center().iC[1], w);
        iVertexFlags[k] |= projected;
    }
    return iProjectedVertices[k];
}

template <class R, class C>
std::uint32_t CTPanoramaPipeline<R, C>::FaceFlags(unsigned f, std::uint32_t& andFlags) const
{
    std::uint32_t orFlags = 0;
    andFlags = 0xFFFFFFFFu;
    for (unsigned k = 0; k < 4; ++k) {
        orFlags |= iVertexFlags[iFaceVertexIndexes[4 * f + k]];
        andFlags &= iVertexFlags[iFaceVertexIndexes[4 * f + k]];
    }
    return orFlags;
}

template <class R, class C>
void CTPanoramaPipeline<R, C>::EmitFace(unsigned f, std::uint32_t orFlags, const CCamera& camera)
{
    const std::uint16_t* corner = &iFaceVertexIndexes[4 * f];
    const CT2DVector<float>* uv = &iTextureCoordinates[4 * f];
    if (!(orFlags & front)) {
        for (unsigned k = 0; k < 4; ++k)
            iConfigurer->Vertex(*iRasterizer, Projected(corner[k], camera), uv[k]);
        return;
    }
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    // The cut of the edge from the kept corner p to the cut corner q.
    auto cut = [&](unsigned p, unsigned q) {
        const CT3DVector<float>& P = iGlobalVertices[corner[p]];
        const CT3DVector<float>& Q = iGlobalVertices[corner[q]];
        const float t = (kNear - P.iC[2]) / (Q.iC[2] - P.iC[2]);
        const float x = P.iC[0] + t * (Q.iC[0] - P.iC[0]);
        const float y = P.iC[1] + t * (Q.iC[1] - P.iC[1]);
        iConfigurer->Vertex(*iRasterizer, CT3DVector<float>(x * fx * 0.5f + cx, fy * y * 0.5f + cy, 0.5f),
                            uv[p] + (uv[q] - uv[p]) * t);
    };
    for (unsigned cur = 0, prev = 3; cur < 4; prev = cur++) {
        const bool prevKept = !(iVertexFlags[corner[prev]] & front);
        const bool curKept = !(iVertexFlags[corner[cur]] & front);
        if (prevKept && curKept) {
            iConfigurer->Vertex(*iRasterizer, Projected(corner[cur], camera), uv[cur]);
        } else if (prevKept) {
            cut(prev, cur);
        } else if (curKept) {
            cut(cur, prev);
            iConfigurer->Vertex(*iRasterizer, Projected(corner[cur], camera), uv[cur]);
        }
    }
}

template <class R, class C>
void CTPanoramaPipeline<R, C>::Draw(const CCamera& camera, CPanorama& panorama)
{
    SetUpCorners(camera);
    for (unsigned f = 0; f < 6; ++f) {
        std::uint32_t andFlags;
        const std::uint32_t orFlags = FaceFlags(f, andFlags);
        if (andFlags & 63)
            continue;
        CSurface* face = panorama[f];
        iConfigurer->BeginClass(*iRasterizer, face, orFlags);
        EmitFace(f, orFlags, camera);
        iConfigurer->EndClass(*iRasterizer, face);
    }
}

template <class R, class C>
void CTPanoramaPipeline<R, C>::DrawZ(const CCamera& camera, CPanorama& depthPanorama,
                                     const CPanoramaCamera& faceCameras)
{
    SetUpCorners(camera);
    for (unsigned f = 0; f < 6; ++f) {
        std::uint32_t andFlags;
        const std::uint32_t orFlags = FaceFlags(f, andFlags);
        if (andFlags & 63)
            continue;
        CSurface* face = depthPanorama[f];
        iConfigurer->BeginDepthClass(*iRasterizer, face, orFlags, camera, faceCameras[f]);
        EmitFace(f, orFlags, camera);
        iConfigurer->EndDepthClass(*iRasterizer, face);
    }
}

} // namespace Vezaziz
