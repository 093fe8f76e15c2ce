// The menu's zone file reader over arbitrary bytes, then the zone tests on
// what it built, and its list freed.
#include <cstdint>

#include "game/ui/menu_zones.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every zone read is a line of the game log.
    if (size > 1 << 12)
        return 0;
    ST_zone3d* list = UseZ3d_read_zones(data, size);
    for (ST_zone3d* zone = list; zone != nullptr; zone = zone->next_zone) {
        is_vect_in_zone(Vezaziz::CT3DVector<float>(0.0f, 0.0f, 1.0f), zone);
        is_concave(zone);
        UseZ3d_GetCentre(zone);
        UzeZ3d_GetZoneNumber(list, zone->numero);
    }
    if (list != nullptr)
        UseZ3d_DeleteZonesList(list);
    return 0;
}
