#include "tests/tools/route/route_watch.h"

#include <cmath>

namespace route {

std::string Watch::Frame(const Sight& sight)
{
    // A movie, a dialogue or the menu is the story's time, not the
    // player's: what he could not do there says nothing.
    if (!sight.playing) {
        iUnseen = iFalling = iStill = 0;
        return {};
    }
    // While the story leads the hero its camera may well look elsewhere.
    iUnseen = sight.shown || !sight.led ? 0 : iUnseen + 1;
    iFalling = sight.falling ? iFalling + 1 : 0;
    if (iStill == 0 || std::hypot(sight.x - iX, sight.z - iZ) > kReach) {
        iX = sight.x;
        iZ = sight.z;
        iStill = 0;
    }
    ++iStill;
    if (iUnseen >= kUnseen)
        return "is out of the picture for " + std::to_string(iUnseen) + " frames";
    if (iFalling >= kFall)
        return "falls for " + std::to_string(iFalling) + " frames";
    if (iStill >= kStuck)
        return "stays within " + std::to_string(static_cast<int>(kReach)) + " of one place for " +
               std::to_string(iStill) + " frames";
    return {};
}

} // namespace route
