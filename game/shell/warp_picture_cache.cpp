#include "game/shell/warp_picture_cache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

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

CWarpPictureCache::Rows CWarpPictureCache::RowsOf(const CSurface& target, const CViewport& viewport)
{
    const CViewport on = ClipToSurface(target, viewport);
    if (!on.IsValid())
        return {};
    const std::int64_t size = target.PixelFormat().PixelSize();
    return {on.iTop, on.iBottom - on.iTop + 1, on.iLeft * size, (on.iRight - on.iLeft + 1) * size};
}

CWarpPictureCache::Picture* CWarpPictureCache::Find(const Key& key)
{
    for (Picture& p : iPictures)
        if (p.key == key)
            return &p;
    return nullptr;
}

void CWarpPictureCache::MakeFirst(Picture& picture)
{
    if (&picture != &iPictures[0])
        std::swap(picture, iPictures[0]);
}

bool CWarpPictureCache::Restore(const Key& key, CSurface& target)
{
    Picture* const picture = Find(key);
    if (picture == nullptr || !picture->kept)
        return false;
    const Rows rows = RowsOf(target, key.viewport);
    const std::uint8_t* from = picture->pixels.data();
    for (std::int64_t y = 0; y < rows.count; ++y, from += rows.bytes)
        std::memcpy(target.Row(rows.first + y) + rows.offset, from, std::size_t(rows.bytes));
    MakeFirst(*picture);
    return true;
}

void CWarpPictureCache::Drawn(const Key& key, const CSurface& target)
{
    // A face missing leaves its part of the view unwritten: nothing to keep.
    const bool complete = std::none_of(key.faces.begin(), key.faces.end(),
                                       [](const SurfaceKey& f) { return f.pixels == nullptr; });
    Picture* picture = Find(key);
    if (picture == nullptr || !complete) {
        // In place of the one drawn or put back longer ago; its buffer is
        // kept for the next picture.
        Picture& oldest = picture != nullptr ? *picture : iPictures.back();
        oldest.key = key;
        oldest.kept = false;
        MakeFirst(oldest);
        return;
    }
    const Rows rows = RowsOf(target, key.viewport);
    picture->pixels.resize(std::size_t(rows.count * rows.bytes));
    std::uint8_t* to = picture->pixels.data();
    for (std::int64_t y = 0; y < rows.count; ++y, to += rows.bytes)
        std::memcpy(to, target.Row(rows.first + y) + rows.offset, std::size_t(rows.bytes));
    picture->kept = true;
    MakeFirst(*picture);
}

void CWarpPictureCache::Forget()
{
    for (Picture& p : iPictures) {
        p.key.reset();
        p.kept = false;
    }
}
