/*
 * Finds the shadow map texel under a world point and reads whether it is light. The constructor
 * takes the lock, the decor's frame and the scales in texels per unit once, so that each Lit call
 * only has to convert the point, check its range and read one texel.
 */
#include "game/shell/shadow_map_test.h"

#include <cmath>

#include "game/world/collision.h"
#include "game/world/decor.h"
#include "game/world/map_ombre.h"

using namespace Vezaziz;

CShadowMapTest::CShadowMapTest()
{
    if (mapOmbre == 0)
        return;
    iActive = true;
    iLock.emplace(mapOmbreSurface, CSurface::read);
    const CCollisionElementSet& elements = DecorCollisions(prefixeDecor);
    if (!elements.IsEmpty())
        iFrame = &elements.Front().Frame();
    iSx = static_cast<float>(mapOmbreSurface.Width()) / (ColAABBox.Maximum()[0] - ColAABBox.Minimum()[0]);
    iSy = static_cast<float>(mapOmbreSurface.Height()) / (ColAABBox.Maximum()[1] - ColAABBox.Minimum()[1]);
}

bool CShadowMapTest::Lit(const CT3DVector<float>& point) const
{
    if (!iActive || iFrame == nullptr)
        return false;
    const CT3DVector<float> local = Convert(*iFrame, C3DFrame::World(), point);
    const auto width = static_cast<int>(mapOmbreSurface.Width());
    const auto height = static_cast<int>(mapOmbreSurface.Height());
    const float u = local[0] * iSx + static_cast<float>(width / 2);
    // The frame's origin falls on the middle of the map, and rows run against y. With a 256 × 256
    // map and scales of 0.5, the local point (64, 64) gives u = 32 + 128 = 160 and v = 256 - 160 =
    // 96.
    const float v = static_cast<float>(height) - (local[1] * iSy + static_cast<float>(height / 2));
    // Written so that a degenerate box (an infinite or undefined scale)
    // lights nothing.
    if (!(u >= 0.0f && v >= 0.0f && u < static_cast<float>(width) && v < static_cast<float>(height)))
        return false;
    const std::uint8_t* row = mapOmbreSurface.Row(static_cast<std::int64_t>(v));
    return row[static_cast<std::size_t>(u) * mapOmbreSurface.PixelFormat().PixelSize()] != 0;
}
