// The menu's click zones file ("DivHD\in0001.zon"): zone records one after
// the other to the end of the file, no header and no count. A record is a
// type and a number (i32 each), the corners as three f32 each (directions
// from the menu camera in world axes), and the f32 980924.125 (bit pattern
// 0x496F7BC2) where the next corner's x would be.
//
// The menu's hit test takes a direction as inside when it lies on the
// non-negative side of the plane through the camera and each edge, edges
// taken from corner to corner in order: the writer orders the corners of
// each zone round it that way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace contentkit {

inline constexpr std::uint32_t kZoneEndMarker = 0x496F7BC2u;

struct ClickZone {
    std::int32_t type = 0;
    std::int32_t number = 0;
    std::vector<Vezaziz::CT3DVector<float>> corners;  // a convex outline, either way round
};

// True when direction v is inside the zone, as the menu tests it.
bool ZoneHolds(const std::vector<Vezaziz::CT3DVector<float>>& corners, const Vezaziz::CT3DVector<float>& v);
// The file; throws when a zone has fewer than three corners or is not convex.
std::string WriteZoneFile(std::vector<ClickZone> zones);

} // namespace contentkit
