#include "tools/contentkit/decor_cameras.h"

#include <cmath>

namespace contentkit {

namespace {

// What the check asks of a camera, which stands where its panorama was
// shot and turns to follow the hero: his chest, this high above his feet,
// at least this far from the lens, seen no steeper than this from above
// (the tangent of 60 degrees: steeper, the player sees the top of his
// head), with nothing drawn between.
constexpr float kChest = 100.0f;
constexpr float kNearest = 150.0f;
constexpr float kSteepest = 1.7320508f;

// Whether the camera at `at` shows well whoever has his chest at `chest`
// (y grows downward).
bool Shows(const RayCaster& drawn, const V3& at, const V3& chest)
{
    const V3 q = chest - at;
    const float across = std::hypot(q.iC[0], q.iC[2]);
    return q.SquareLength() >= kNearest * kNearest && q.iC[1] <= kSteepest * across && !drawn.Blocked(at, chest);
}

// Feet inside the zone's box, from its floor to its top.
bool Inside(const DecorVolume& zone, const V3& feet)
{
    for (int i = 0; i < 3; ++i) {
        const float lo = std::fmin(zone.lo.iC[i], zone.hi.iC[i]), hi = std::fmax(zone.lo.iC[i], zone.hi.iC[i]);
        // Feet standing on the zone's floor count as inside it.
        const float slack = i == 1 ? 1.0f : 0.0f;
        if (feet.iC[i] < lo - slack || feet.iC[i] > hi + slack)
            return false;
    }
    return true;
}

const DecorCamera* CameraOf(const Decor& decor, const DecorVolume& zone)
{
    for (const DecorCamera& c : decor.cameras)
        if (c.name.size() >= 3 && zone.name.size() >= 3 && c.name.compare(1, 2, zone.name, 1, 2) == 0)
            return &c;
    return nullptr;
}

} // namespace

std::vector<CameraCoverage> CameraCoverageOf(const Decor& decor, const RayCaster& drawn, const GroundReach& reach)
{
    std::vector<CameraCoverage> coverage;
    for (const DecorVolume& zone : decor.zones) {
        const DecorCamera* camera = CameraOf(decor, zone);
        if (camera == nullptr)
            continue;
        CameraCoverage c{zone.name, camera->name};
        for (const V3& feet : reach.places) {
            if (!Inside(zone, feet))
                continue;
            ++c.places;
            if (Shows(drawn, camera->position, feet + V3(0, -kChest, 0)))
                continue;
            if (c.unseen++ == 0)
                c.firstUnseen = feet;
        }
        coverage.push_back(c);
    }
    return coverage;
}

} // namespace contentkit
