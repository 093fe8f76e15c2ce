// The save page's picture loader over arbitrary bytes: only 188 x 137 true
// colour pictures are taken.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/common/shell_globals.h"
#include "game/ui/menu_saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 18)
        return 0;
    standardTexturePixelFormat = Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g6b5);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (ReadScreenShot(in) && (sScreenShoot.Width() != kShotWidth || sScreenShoot.Height() != kShotHeight))
        std::abort();
    return 0;
}
