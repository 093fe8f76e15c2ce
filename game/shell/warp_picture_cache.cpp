#include "game/shell/warp_picture_cache.h"

#include <algorithm>
#include <bit>
#include <cstring>

using namespace Vezaziz;

namespace {

CWarpPictureCache::SurfaceKey SurfaceKeyOf(const CSurface* s)
{
    if (s == nullptr)
        return {};
    return {s, s->Pointer(), s->Pitch(), s->Width(), s->Height(), s->PixelFormat()};
}

} // namespace

CWarpPictureCache::Key CWarpPictureCache::MakeKey(const CCamera& camera, const CPanorama& faces,
                                                  const CSurface& target, const CViewport& viewport,
                                                  std::uint32_t processorClass)
{
    Key key;
    const CQuaternion rotation = camera.Frame().Rotation(C3DFrame::World());
    const float values[8] = {rotation.iC[0],       rotation.iC[1],       rotation.iC[2],        rotation.iC[3],
                             camera.Focus().iC[0], camera.Focus().iC[1], camera.Center().iC[0], camera.Center().iC[1]};
    std::transform(values, values + 8, key.camera.begin(), [](float v) { return std::bit_cast<std::uint32_t>(v); });
    key.viewport = viewport;
    key.target = SurfaceKeyOf(&target);
    for (unsigned f = 0; f < 6; ++f)
        key.faces[f] = SurfaceKeyOf(faces[f]);
    key.processorClass = processorClass;
    return key;
}

CWarpPictureCache::Rows CWarpPictureCache::RowsOf(const Key& key)
{
    const SurfaceKey& t = key.target;
    const std::int64_t left = std::max(key.viewport.iLeft, 0);
    const std::int64_t top = std::max(key.viewport.iTop, 0);
    const std::int64_t right = std::min<std::int64_t>(key.viewport.iRight, std::int64_t(t.width) - 1);
    const std::int64_t bottom = std::min<std::int64_t>(key.viewport.iBottom, std::int64_t(t.height) - 1);
    if (t.pixels == nullptr || left > right || top > bottom)
        return {};
    const std::int64_t size = t.format.PixelSize();
    return {top, bottom - top + 1, left * size, (right - left + 1) * size};
}

bool CWarpPictureCache::Restore(const Key& key, CSurface& target) const
{
    if (!iKept || key != iLast)
        return false;
    const Rows rows = RowsOf(key);
    const std::uint8_t* from = iPixels.data();
    for (std::int64_t y = 0; y < rows.count; ++y, from += rows.bytes)
        std::memcpy(target.Row(rows.first + y) + rows.offset, from, std::size_t(rows.bytes));
    return true;
}

void CWarpPictureCache::Drawn(const Key& key, const CSurface& target)
{
    // A face missing leaves its part of the view unwritten: nothing to keep.
    const bool complete = std::none_of(key.faces.begin(), key.faces.end(),
                                       [](const SurfaceKey& f) { return f.pixels == nullptr; });
    if (!iHasLast || key != iLast || !complete) {
        iLast = key;
        iHasLast = true;
        iKept = false;
        return;
    }
    const Rows rows = RowsOf(key);
    iPixels.resize(std::size_t(rows.count * rows.bytes));
    std::uint8_t* to = iPixels.data();
    for (std::int64_t y = 0; y < rows.count; ++y, to += rows.bytes)
        std::memcpy(to, target.Row(rows.first + y) + rows.offset, std::size_t(rows.bytes));
    iKept = true;
}

void CWarpPictureCache::Forget()
{
    iHasLast = false;
    iKept = false;
}
