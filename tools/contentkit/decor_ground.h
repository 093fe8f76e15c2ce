// Where people walk in a decor: the ground a character reaches on foot
// from where people start, are sent (waypoints) or arrive (teleport
// doors), found as the game keeps a character on the collision mesh. A
// character walks on what lies under his body, climbs what his body's
// sphere passes over, is stopped by what it meets, and steps off an edge
// onto whatever lies below; off an edge with nothing below he falls for
// ever. A door's volume takes him to another decor and ends his walk here.
#pragma once

#include <string>
#include <vector>

#include "tools/contentkit/decor.h"
#include "tools/contentkit/geometry.h"

namespace contentkit {

// What is wrong with the decor's ground, one line a fault: where walkable
// ground reaches an edge with nothing below and nothing closing it, and
// where a character is placed off the ground (on a bench, under the
// floor). Empty when every place a character can walk to is ground.
std::vector<std::string> GroundFaults(const Decor& decor, const RayCaster& solid);

// A step off an edge down onto ground deeper than a walk takes: the feet
// on the edge, and where they land.
struct GroundDrop {
    V3 edge, landing;
};
// What a character reaches on foot from where people start (as
// GroundFaults walks), taking no step down deeper than `fall`: the places
// he stands on (feet, every 25 units) and the drops he meets, where he
// falls if he walks on.
struct GroundReach {
    std::vector<V3> places;
    std::vector<GroundDrop> drops;
};
GroundReach ReachOnFoot(const Decor& decor, const RayCaster& solid, float fall);

} // namespace contentkit
