// Whether a decor's cameras show the hero wherever he walks: each zone
// hands the view to its camera (Z03 to C03), which turns to follow him
// from where its panorama was shot, and in every place of the zone that a
// character reaches on foot it should see him from far enough, not from
// straight above and not through a wall, a column or a hut. A camera that
// a corridor's walker passes under leaves the player steering the top of a
// head; one with a column between it and a way through the zone, steering
// a hero he cannot see.
#pragma once

#include <string>
#include <vector>

#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/geometry.h"

namespace contentkit {

struct CameraCoverage {
    std::string zone, camera;
    int places = 0;  // the places of the zone reached on foot
    int unseen = 0;  // those where the camera does not show the hero
    V3 firstUnseen;
};

// Each zone with a camera, over the places of `reach`; `drawn` holds what
// the cameras see (the solid shapes that are drawn).
std::vector<CameraCoverage> CameraCoverageOf(const Decor& decor, const RayCaster& drawn, const GroundReach& reach);

// Whether the camera at `camera` shows whoever has his feet at `feet`.
bool CameraShows(const RayCaster& drawn, const V3& camera, const V3& feet);

// Whether a camera that looks midway between two characters, as a fight's
// camera follows the hero and his foe, shows both and has both in its
// picture. A camera that sees them from either side of itself frames only
// the floor between them.
bool CameraFramesBoth(const RayCaster& drawn, const V3& camera, const V3& feetA, const V3& feetB);

} // namespace contentkit
