// The debug drawing's own draw stage: a polygon pipeline whose triangle
// routines cut each visible face at the camera's front and back planes
// and hand the outline to a rasterizer that draws it with 2-D lines.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/float_to_int.h"
#include "engine/core/mesh.h"
#include "engine/core/vector.h"
#include "engine/core/viewport.h"
#include "engine/render/camera.h"
#include "engine/render/polygon_pipeline.h"
#include "engine/render/surface.h"

namespace Vezaziz {

// Collects the screen points of one polygon and draws its closed outline.
class CWireframeRasterizer {
public:
    static constexpr int kPointCapacity = 64;

    void Target(const CSurface* surface, const CViewport& viewport)
    {
        iSurface = surface;
        iViewport = viewport;
    }
    void ConstantColor(CRGBAColor color) { iColor = color; }
    CRGBAColor ConstantColor() const { return iColor; }
    const CSurface* Surface() const { return iSurface; }
    const CViewport& Viewport() const { return iViewport; }

    // A new polygon, with the flag of its face.
    void Begin(std::uint8_t faceFlag)
    {
        iEnd = 0;
        iFaceFlag = faceFlag;
    }
    // Points past the capacity are dropped.
    void Point(const CT2DVector<int>& p)
    {
        if (iEnd < kPointCapacity)
            iPoints[iEnd++] = p;
    }
    // The outline of three points or more: p0 to the last, then each point
    // to the one before it.
    void End();

    int PointCount() const { return iEnd; }
    const CT2DVector<int>& PointAt(int i) const { return iPoints[i]; }
    std::uint8_t FaceFlag() const { return iFaceFlag; }

private:
    CT2DVector<int> iPoints[kPointCapacity];
    int iEnd = 0;
    std::uint8_t iFaceFlag = 0;
    const CSurface* iSurface = nullptr;
    CViewport iViewport;
    CRGBAColor iColor;
};

// The configurer of a stage that needs none.
class CConfigurer {};

template <class Rasterizer, class Configurer>
class CTGenericPolygonPipeline : public CPolygonPipeline {
public:
    CTGenericPolygonPipeline(unsigned vertices, unsigned faces) : CPolygonPipeline(vertices, faces, 0) {}

    void Rasterizers(Rasterizer* rasterizer, Configurer* configurer)
    {
        iRasterizer = rasterizer;
        iConfigurer = configurer;
    }
    Rasterizer* RasterizerPointer() const { return iRasterizer; }
    Configurer* ConfigurerPointer() const { return iConfigurer; }

    // The triangle routine of the flags' camera kind, over the faces the
    // last CullTransformAndProject kept.
    void DrawTriangles(const CCamera& camera, const CMesh& mesh, unsigned flags)
    {
        switch (flags & cameraMask) {
        case orthographic: TriangleOrthographic(camera, mesh); break;
        case projective: TriangleProjective(camera, mesh); break;
        default: TrianglePerspective(camera, mesh); break;
        }
    }

private:
    void TrianglePerspective(const CCamera& camera, const CMesh& mesh)
    {
        const CT2DVector<float> f = camera.Focus(), c = camera.Center();
        Triangles(camera, mesh, [=](const CT3DVector<float>& p, float z) {
            return CT2DVector<float>(c.iC[0] + f.iC[0] * p.iC[0] / z, c.iC[1] + f.iC[1] * p.iC[1] / z);
        });
    }
    void TriangleOrthographic(const CCamera& camera, const CMesh& mesh)
    {
        const CT2DVector<float> f = camera.Focus(), c = camera.Center();
        Triangles(camera, mesh, [=](const CT3DVector<float>& p, float) {
            return CT2DVector<float>(c.iC[0] + f.iC[0] * p.iC[0], c.iC[1] + f.iC[1] * p.iC[1]);
        });
    }
    void TriangleProjective(const CCamera& camera, const CMesh& mesh)
    {
        const CT2DVector<float> f = camera.Focus(), c = camera.Center();
        const CT3DVector<float> q = camera.Projector();
        Triangles(camera, mesh, [=](const CT3DVector<float>& p, float z) {
            const float s = z / (z - q.iC[2]);
            return CT2DVector<float>(c.iC[0] + f.iC[0] * ((1.0f - s) * p.iC[0] + s * q.iC[0]),
                                     c.iC[1] + f.iC[1] * ((1.0f - s) * p.iC[1] + s * q.iC[1]));
        });
    }

    // Each kept face as a polygon: its projected corners, or, when it
    // crosses the front or back plane, the outline cut at them.
    template <class Projection>
    void Triangles(const CCamera& camera, const CMesh& mesh, Projection project)
    {
        const float front = camera.Front(), back = camera.Back();
        auto screen = [](const CT2DVector<float>& s) {
            return CT2DVector<int>(TruncateToInt32(s.iC[0]), TruncateToInt32(s.iC[1]));
        };
        auto projected = [this, &screen](unsigned v) {
            const CT4DVector<float>& p = iProjectedVertices[v];
            return screen(CT2DVector<float>(p.iC[0], p.iC[1]));
        };
        for (unsigned f = 0; f < mesh.FaceNumber(); ++f) {
            ++faceCount;
            const std::uint8_t flag = iFaceFlagSource[f];
            if (flag & culledFace)
                continue;
            ++drawnFaceCount;
            iRasterizer->Begin(flag);
            const unsigned corner[3] = {mesh.FaceVertexIndex(f, 0), mesh.FaceVertexIndex(f, 1),
                                        mesh.FaceVertexIndex(f, 2)};
            if (!(flag & (CCamera::front | CCamera::back))) {
                for (unsigned v : corner)
                    iRasterizer->Point(projected(v));
            } else {
                // Third to first, first to second, second to third.
                for (int k = 0; k < 3; ++k) {
                    const unsigned prev = corner[(k + 2) % 3], cur = corner[k];
                    const std::uint8_t a = iVertexFlags[prev], b = iVertexFlags[cur];
                    const CT3DVector<float>&p = iGlobalVertices[prev].v, &q = iGlobalVertices[cur].v;
                    auto crossing = [&](float z) {
                        const float t = (z - p.iC[2]) / (q.iC[2] - p.iC[2]);
                        iRasterizer->Point(screen(project(p + (q - p) * t, z)));
                    };
                    const bool prevFront = a & CCamera::front, prevBack = a & CCamera::back;
                    if (b & CCamera::front) {
                        if (prevBack) {
                            crossing(back);
                            crossing(front);
                        } else if (!prevFront) {
                            crossing(front);
                        }
                    } else if (b & CCamera::back) {
                        if (prevFront) {
                            crossing(front);
                            crossing(back);
                        } else if (!prevBack) {
                            crossing(back);
                        }
                    } else {
                        if (prevFront)
                            crossing(front);
                        else if (prevBack)
                            crossing(back);
                        iRasterizer->Point(projected(cur));
                    }
                }
            }
            iRasterizer->End();
        }
    }

    Rasterizer* iRasterizer = nullptr;
    Configurer* iConfigurer = nullptr;
};

using CWireframePipeline = CTGenericPolygonPipeline<CWireframeRasterizer, CConfigurer>;

// The debug drawing's one rasterizer and pipeline (2048 vertices, 2048
// faces, no lights), built on first use and kept until the program ends.
CWireframeRasterizer& WireframeRasterizer();
CWireframePipeline& WireframePipeline();

} // namespace Vezaziz
