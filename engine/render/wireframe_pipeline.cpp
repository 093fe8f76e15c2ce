/*
 * Draws meshes as wireframes through one shared pipeline and one shared rasterizer. Each draw
 * points the rasterizer at its surface, viewport and colour, has the pipeline cull, transform and
 * project the mesh, draws the kept triangles unless the whole object was culled, and then cleans
 * up. Because that state is shared, one draw must finish before the next begins.
 */
#include "engine/render/wireframe_pipeline.h"

#include "engine/render/debug3d.h"
#include "engine/render/draw2d.h"

namespace Vezaziz {

void CWireframeRasterizer::End()
{
    // A face cut away entirely by the front or back plane leaves no points and so draws nothing.
    if (iEnd < 3 || iSurface == nullptr)
        return;
    Draw2DLine(*iSurface, iPoints[0], iPoints[iEnd - 1], iViewport, iColor);
    for (int i = 1; i < iEnd; ++i)
        Draw2DLine(*iSurface, iPoints[i], iPoints[i - 1], iViewport, iColor);
}

CWireframeRasterizer& WireframeRasterizer()
{
    static CWireframeRasterizer rasterizer;
    return rasterizer;
}

CWireframePipeline& WireframePipeline()
{
    static CWireframePipeline pipeline(2048, 2048);
    return pipeline;
}

namespace {

// Holds no data; it only gives the pipeline a configurer to point at.
CConfigurer gWireframeConfigurer;

// The pipeline's camera kind for a camera: orthographic and projective as
// they are, every other kind drawn as perspective.
unsigned KindFlags(const CCamera& camera) { return (camera.Flag() & 6) * 256; }

void Prepare(const CSurface& surface, const CViewport& viewport, const CRGBAColor& color)
{
    CWireframeRasterizer& rasterizer = WireframeRasterizer();
    // The rasterizer keeps this pointer, so the surface must live until the draw is over.
    rasterizer.Target(&surface, viewport);
    rasterizer.ConstantColor(color);
    WireframePipeline().Rasterizers(&rasterizer, &gWireframeConfigurer);
}

} // namespace

void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                const CViewport& viewport, const CRGBAColor& color)
{
    Prepare(surface, viewport, color);
    CWireframePipeline& pipeline = WireframePipeline();
    unsigned flags = CPolygonPipeline::hzCullObject | CPolygonPipeline::hzCullFaces | CPolygonPipeline::clip |
                     KindFlags(camera);
    if (mesh.Flag() & CMesh::soft)
        flags |= CPolygonPipeline::normalize | CPolygonPipeline::soft;
    // Must precede DrawTriangles, which reads the face flags and projected vertices it leaves
    // behind. Both get the same flags, so that projection and plane cuts use the same camera kind.
    pipeline.CullTransformAndProject(camera, frame, mesh, flags);
    if (!pipeline.ObjectCulled()) {
        pipeline.drawClock.Start();
        pipeline.DrawTriangles(camera, mesh, flags);
        pipeline.drawClock.Stop();
    }
    // Runs for culled objects too.
    pipeline.CleanUp();
}

void Draw3DMesh(const CSurface& surface, const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                const CRGBAColor& color)
{
    Draw3DMesh(surface, camera, frame, mesh, surface.Viewport(), color);
}

void Draw3DMesh(const CSurface& surface, const CCamera& camera, const CTElementSet<CTElement<CMesh>>& skeleton,
                const CMesh& mesh, const CViewport& viewport, const CRGBAColor& color)
{
    Prepare(surface, viewport, color);
    CWireframePipeline& pipeline = WireframePipeline();
    const unsigned flags = CPolygonPipeline::hzCullObject | CPolygonPipeline::hzCullFaces |
                           CPolygonPipeline::normalize | CPolygonPipeline::clip | KindFlags(camera);
    pipeline.CullTransformAndProject(camera, skeleton, mesh, flags);
    if (!pipeline.ObjectCulled())
        pipeline.DrawTriangles(camera, mesh, flags);
    pipeline.CleanUp();
}

void Draw3DMesh(const CSurface& surface, const CCamera& camera, const CTElementSet<CTElement<CMesh>>& skeleton,
                const CMesh& mesh, const CRGBAColor& color)
{
    Draw3DMesh(surface, camera, skeleton, mesh, surface.Viewport(), color);
}

} // namespace Vezaziz
