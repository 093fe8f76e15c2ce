// Panorama containers of any bytes, read into six 16 x 16 faces of each
// kind as the game's loader reads its 512 x 512 ones.
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/console.h"
#include "engine/render/system_memory_surface.h"
#include "game/world/panorama_container.h"
#include "media/kvf6/kvf6.h"

using namespace Vezaziz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Refusals write console lines; the run only looks for faults.
    static const bool quiet = (ConsoleCallbackFunction([](const char*) {}), true);
    static const bool ready = KVF6_Init_All_16(16, 16) == 16;
    (void)quiet;
    if (!ready || size > 1 << 20)
        return 0;
    CSystemMemorySurface pictures[6];
    CSystemMemorySurface depths[6];
    CHZBuffer hz[6];
    SPanoramaTargets targets;
    targets.hardware = size % 2 == 0;
    for (unsigned f = 0; f < 6; ++f) {
        pictures[f].Initialize(16, 16, CPixelFormat(f % 2 ? CPixelFormat::r5g6b5 : CPixelFormat::x8r8g8b8));
        depths[f].Initialize(16, 16, CPixelFormat(CPixelFormat::z32));
        hz[f].Initialize(8);
        targets.pictures[f] = &pictures[f];
        targets.depths[f] = &depths[f];
    }
    targets.hzBuffers = hz;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ReadPanoramaContainer(in, "wFUZ01", targets);
    return 0;
}
