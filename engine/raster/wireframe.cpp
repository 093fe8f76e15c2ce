#include "engine/raster/wireframe.h"

#include "engine/core/float_to_int.h"
#include "engine/raster/rasterizer_state.h"
#include "engine/render/draw2d.h"

namespace Vezaziz {

void RenderWireframe()
{
    if (!rasterizerRenderBuffer || rasterizerBottomPlus1Int <= rasterizerTopInt)
        return;
    // The queued vertices are neither shifted nor prepared here.
    auto point = [](const CRasterizerVertexV2& p) {
        return CT2DVector<int>(TruncateToInt32(p.v.iC[0]), TruncateToInt32(p.v.iC[1]));
    };
    CViewport clip;
    clip.iTop = rasterizerTopInt;
    clip.iBottom = rasterizerBottomPlus1Int - 1;
    clip.iRight = rasterizerRightPlus1Int - 1;
    clip.iLeft = TruncateToInt32(rasterizerLeft);
    const CRGBAColor white(0xFFFFFFFFu);
    const CRasterizerVertexV2* first = rasterizerVertices;
    const CRasterizerVertexV2* end = QueuedVerticesEnd();
    for (const CRasterizerVertexV2* p = first + 2; p < end; ++p) {
        Draw2DLine(*rasterizerRenderBuffer, point(first[0]), point(p[-1]), clip, white);
        Draw2DLine(*rasterizerRenderBuffer, point(p[-1]), point(p[0]), clip, white);
        Draw2DLine(*rasterizerRenderBuffer, point(p[0]), point(first[0]), clip, white);
    }
}

} // namespace Vezaziz
