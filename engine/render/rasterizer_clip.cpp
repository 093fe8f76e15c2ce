/*
 * Narrows a clip rectangle with inclusive edges to the cells a surface holds, and stores a
 * rectangle in the rasterizers' shared variables. Publishing checks no surface, so the limiting
 * has to come first.
 */
#include "engine/render/rasterizer_clip.h"

#include <algorithm>
#include <cfloat>

#include "engine/raster/rasterizer_state.h"

namespace Vezaziz {

CViewport LimitToSurface(const CViewport& clip, const CSurface* surface, std::uint32_t cellBytes)
{
    if (!surface || !surface->Pointer() || surface->PixelFormat().PixelSize() == 0 || cellBytes == 0)
        return CViewport(0, 0, -1, -1);
    // The width is recounted in whole cells: 641 pixels of 2 bytes in 4-byte cells give 1282 / 4 =
    // 320, so the last column is 319.
    const std::int64_t cells = static_cast<std::int64_t>(surface->Width()) * surface->PixelFormat().PixelSize() / cellBytes;
    CViewport out = clip;
    out.iLeft = std::max(out.iLeft, 0);
    out.iTop = std::max(out.iTop, 0);
    out.iRight = static_cast<int>(std::min<std::int64_t>(out.iRight, cells - 1));
    out.iBottom = static_cast<int>(std::min<std::int64_t>(out.iBottom, static_cast<std::int64_t>(surface->Height()) - 1));
    return out;
}

void PublishRasterizerClip(const CViewport& clip)
{
    // Far beyond any buffer, so that bound + 1 and bound - 1 stay in range.
    constexpr std::int64_t kFar = std::int64_t(1) << 30;
    std::int64_t left = std::max<std::int64_t>(clip.iLeft, -kFar), top = std::max<std::int64_t>(clip.iTop, -kFar);
    std::int64_t right = std::min<std::int64_t>(clip.iRight, kFar), bottom = std::min<std::int64_t>(clip.iBottom, kFar);
    // Each edge was held on one side only: a left beyond 2^30 exceeds the right and ends here as
    // empty, with both exclusive ends 0.
    if (left > right || top > bottom)
        left = top = 0, right = bottom = -1;
    rasterizerTopInt = static_cast<std::int32_t>(top);
    rasterizerBottomPlus1Int = static_cast<std::int32_t>(bottom + 1);
    rasterizerLeft = static_cast<float>(left);
    rasterizerLeftInt = static_cast<std::int32_t>(left);
    rasterizerRightPlus1 = static_cast<float>(right) + 1.0f;
    rasterizerRightPlus1Int = static_cast<std::int32_t>(right + 1);
    rasterizerBottomPlus1[0] = FLT_MAX;
    rasterizerBottomPlus1[1] = static_cast<float>(bottom) + 1.0f;
    rasterizerLRclip[0] = static_cast<float>(right) + 1.0f;
    // Negated, so a left of 8 is stored as -8 beside the exclusive right.
    rasterizerLRclip[1] = -static_cast<float>(left);
}

} // namespace Vezaziz
