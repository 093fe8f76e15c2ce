// The polygon calls the draw template makes that a rasterizer may lack:
// the template makes them through these, and a rasterizer without one gets
// it here. The software rasterizer keeps no specular colour and no second
// texture pair, and a polygon starts from the first record of its queue.
#pragma once

#include "engine/core/vector.h"
#include "engine/raster/rasterizer_state.h"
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

} // namespace Vezaziz
