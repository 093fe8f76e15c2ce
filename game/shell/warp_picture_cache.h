// The software panorama as the warp last drew it into the frame, kept
// while nothing it is drawn from changes, so that a frame whose camera
// stands still puts the same pixels back instead of warping the faces
// again: the panorama is most of a software frame's time, and the camera
// stands still in many frames (talks, fixed shots).
//
// The picture depends on the camera's rotation, focus and centre (the
// faces lie at infinity: its position does not count), on the viewport,
// on the target, on the six face surfaces and on the processor class whose
// warp draws them. Their pixels change only
// when the panorama is prepared again (RenderInitWarp after refreshWarp),
// which forgets the picture. The six faces tile the whole view, so the
// warp writes every pixel of the viewport and the kept rows stand for all
// it drew.
//
// A picture is kept on the second frame drawn with one key, so a moving
// camera costs only the key's comparisons. The last two keys drawn are
// remembered, each with its picture once kept: a camera that follows a
// character standing still can settle into a swing between two rotations
// one rounding apart, and then both pictures are put back in turn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/pixel_format.h"
#include "engine/core/viewport.h"
#include "engine/render/camera.h"
#include "engine/render/panorama.h"
#include "engine/render/surface.h"

class CWarpPictureCache {
public:
    // A surface as the warp reads or writes it.
    struct SurfaceKey {
        const Vezaziz::CSurface* surface = nullptr;
        const void* pixels = nullptr;
        std::int32_t pitch = 0;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        Vezaziz::CPixelFormat format;
        friend bool operator==(const SurfaceKey&, const SurfaceKey&) = default;
    };
    struct Key {
        // Rotation, focus and centre as bit patterns: equal bits draw equal pixels.
        std::array<std::uint32_t, 8> camera{};
        Vezaziz::CViewport viewport;
        SurfaceKey target;
        std::array<SurfaceKey, 6> faces{};
        std::uint32_t processorClass = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    static Key MakeKey(const Vezaziz::CCamera& camera, const Vezaziz::CPanorama& faces,
                       const Vezaziz::CSurface& target, const Vezaziz::CViewport& viewport,
                       std::uint32_t processorClass);

    // Puts the picture kept for `key` back into `target`, when one is kept.
    bool Restore(const Key& key, Vezaziz::CSurface& target);
    // After the warp drew into `target` with `key`.
    void Drawn(const Key& key, const Vezaziz::CSurface& target);
    // The faces' pixels may have changed.
    void Forget();

private:
    // The part of the viewport on the target, as whole rows of bytes.
    struct Rows {
        std::int64_t first = 0, count = 0, offset = 0, bytes = 0;
    };
    static Rows RowsOf(const Vezaziz::CSurface& target, const Vezaziz::CViewport& viewport);

    // A key drawn, and its picture once kept.
    struct Picture {
        std::optional<Key> key;
        bool kept = false;
        std::vector<std::uint8_t> pixels;
    };
    // The picture of `key`, or null.
    Picture* Find(const Key& key);
    // The most recently drawn or put back first.
    void MakeFirst(Picture& picture);

    std::array<Picture, 2> iPictures;
};
