// The current decor's shadow map, "MapOmbre\lum_" + decor code + ".tga" in
// the panorama archive; the frame renderer lights entities with it while
// mapOmbre is set.
#pragma once

#include <cstdint>

#include "engine/render/system_memory_surface.h"

extern std::uint8_t mapOmbre;
extern Vezaziz::CSystemMemorySurface mapOmbreSurface;

// A missing file leaves mapOmbre 0; a picture refused (bad or short)
// leaves it 0 after a console line.
void LoadMapOmbre();
