// Whether a decor's cameras show the hero wherever he walks: each zone
// hands the view to its camera (Z03 to C03), which turns to follow him
// from where its panorama was shot, and in every place of the zone that a
// character reaches on foot it must see him from far enough, not from
// straight above and not through a wall. A camera that a corridor's walker
// passes under leaves the player steering the top of a head.
#pragma once

#include <string>
#include <vector>

#include "tools/contentkit/decor.h"
#include "tools/contentkit/decor_ground.h"
#include "tools/contentkit/geometry.h"

namespace contentkit {

// One line a fault: the zone, its camera and the first place of it where
// the hero is out of the picture, with how many such places there are.
std::vector<std::string> CameraFaults(const Decor& decor, const RayCaster& solid, const GroundReach& reach);

} // namespace contentkit
