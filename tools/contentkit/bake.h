// Pictures of a decor through the engine's own software pipeline: the six
// 512 x 512 faces of a panorama with their depth (each drawn finer and
// averaged down, so that far tiled texture does not shimmer), or one view
// of a camera (the frames of a cinematic). Shapes are lit by the decor's lights in the
// pipeline, shadows of the numbered lights are cast afterwards with rays,
// and what no shape covers shows the sky.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/db_records.h"
#include "tools/contentkit/geometry.h"
#include "tools/contentkit/textures.h"

namespace contentkit {

inline constexpr int kFaceSize = 512;

struct Sky {
    Vec3 zenith{70, 110, 180};
    Vec3 horizon{190, 205, 220};
    Vec3 ground{120, 110, 95};
    float clouds = 0.3f;  // 0 none
    bool indoor = false;  // no sky: the background colour
};

struct BakeScene {
    std::vector<Triangle> triangles;       // what is drawn
    std::vector<Picture> textures;         // material i draws with texture i
    std::vector<Vezaziz::CDBLight> lights;  // as the decor's database holds them
    const RayCaster* solid = nullptr;      // for shadows; none without
    Sky sky;
};

// A picture with the depth of each pixel: 1 / (distance along the view
// axis), 0 where nothing is (the sky).
struct View {
    Picture picture;
    std::vector<float> depth;
};

class Baker {
public:
    explicit Baker(const BakeScene& scene);
    ~Baker();

    // The six faces in the order of the cube's enumeration (front, back, up,
    // down, left, right), from a point of the world.
    std::array<View, 6> Panorama(const V3& position);
    // One picture of a camera looking along `forward` with a field of view
    // (radians, across the width).
    View Shot(const V3& position, const V3& forward, float fieldOfView, int width, int height);

private:
    struct State;
    std::unique_ptr<State> iState;
};

// The panorama container of six faces shot from `position`, through the
// world's ZB2 and container writers.
std::vector<std::uint8_t> PanoramaFile(const std::array<View, 6>& faces, const V3& position);

} // namespace contentkit
