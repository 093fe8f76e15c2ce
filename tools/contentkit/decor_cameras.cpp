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
// The game's picture: 76 degrees across, 4 by 3 (the tangents of half its
// width and half its height).
constexpr float kHalfWidth = 0.7812856f;
constexpr float kHalfHeight = 0.75f * kHalfWidth;

// Whether the camera at `at` shows well whoever has his chest at `chest`
// (y grows downward).
bool Shows(const RayCaster& drawn, const V3& at, const V3& chest)
{
    const V3 q = chest - at;
    const float across = std::hypot(q.iC[0], q.iC[2]);
    return q.SquareLength() >= kNearest * kNearest && q.iC[1] <= kSteepest * across && !drawn.Blocked(at, chest);
}

// Whether `chest` is in the picture of the camera at `at` looking along
// `forward` (a unit vector) and held upright.
bool InPicture(const V3& at, const V3& forward, const V3& chest)
{
    const V3 right = CrossProduct(V3(0, -1, 0), forward);
    if (right.SquareLength() == 0.0f)
        return false;
    const V3 across = right.Unit(), up = CrossProduct(forward, across);
    const V3 q = chest - at;
    const float depth = DotProduct(q, forward);
    return depth > 0.0f && std::fabs(DotProduct(q, across)) <= depth * kHalfWidth &&
           std::fabs(DotProduct(q, up)) <= depth * kHalfHeight;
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
        CameraCoverage c{zone.name, camera->name, 0, 0, {}};
        for (const V3& feet : reach.places) {
            if (!Inside(zone, feet))
                continue;
            ++c.places;
            if (CameraShows(drawn, camera->position, feet))
                continue;
            if (c.unseen++ == 0)
                c.firstUnseen = feet;
        }
        coverage.push_back(c);
    }
    return coverage;
}

bool CameraShows(const RayCaster& drawn, const V3& camera, const V3& feet)
{
    return Shows(drawn, camera, feet + V3(0, -kChest, 0));
}

bool CameraFramesBoth(const RayCaster& drawn, const V3& camera, const V3& feetA, const V3& feetB)
{
    const V3 a = feetA + V3(0, -kChest, 0), b = feetB + V3(0, -kChest, 0);
    const V3 towards = (a + b) * 0.5f - camera;
    if (towards.SquareLength() == 0.0f)
        return false;
    const V3 forward = towards.Unit();
    return Shows(drawn, camera, a) && Shows(drawn, camera, b) && InPicture(camera, forward, a) &&
           InPicture(camera, forward, b);
}

} // namespace contentkit
