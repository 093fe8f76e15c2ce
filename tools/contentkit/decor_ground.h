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

} // namespace contentkit
