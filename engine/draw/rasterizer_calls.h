// The polygon calls the draw template makes that a rasterizer may lack:
// the template makes them through these, and a rasterizer without one gets
// it here. The software rasterizer keeps no specular colour and no second
// texture pair, a polygon starts from the first record of its queue, and a
// run of polygons shares one change of the rounding mode.
#pragma once

#include "engine/core/vector.h"
#include "engine/raster/rasterizer_state.h"
#include "engine/raster/rounding_scope.h"
#include "engine/render/software_rasterizer.h"

namespace Vezaziz {

template <class R>
inline void RasterizerBegin(R& r, unsigned flag)
{
    r.Begin(flag);
}
template <class R, class Colour>
inline void RasterizerSpecular(R& r, const Colour& colour)
{
    r.Specular(colour);
}
template <class R>
inline void RasterizerTexture2(R& r, const CT2DVector<float>& uv)
{
    r.Texture2(uv);
}
// Polygons drawn one after another through the vertex calls alone, with
// no arithmetic of the caller between them. The software rasterizer's
// processor rows change the rounding mode once for all of them.
template <class R>
struct RasterizerRun {};

// The face's six clip bits for the polygon routine, and an empty queue.
inline void RasterizerBegin(CSoftwareRasterizer& r, unsigned flag)
{
    r.faceFlags = static_cast<int>(flag & 63);
    rasterizerVerticesPointer = rasterizerVertices;
}
template <class Colour>
inline void RasterizerSpecular(CSoftwareRasterizer&, const Colour&)
{
}
inline void RasterizerTexture2(CSoftwareRasterizer&, const CT2DVector<float>&) {}
template <>
struct RasterizerRun<CSoftwareRasterizer> {
    CTruncatingRun run;
};

} // namespace Vezaziz
