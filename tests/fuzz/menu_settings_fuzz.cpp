// The settings file reader over arbitrary bytes: every value ends in its
// range, and the text written back reads as the same settings.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/common/shell_globals.h"
#include "game/ui/menu_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    Interface3D_ReadConfigText(reinterpret_cast<const char*>(data), size);
    const bool inRange = (xSize == 640 || xSize == 800 || xSize == 1024) && ySize * 4 == xSize * 3 &&
                         (showType == 0 || showType == 1) && ClampVolume(ITFVolumeMusic) == ITFVolumeMusic &&
                         ClampVolume(ITFVolumeSound) == ITFVolumeSound &&
                         ClampVolume(ITFVolumeDialogue) == ITFVolumeDialogue && LanguageIndex >= 0 &&
                         InstallLanguageIndex >= 0 && bSousTitres <= 1;
    if (!inRange)
        std::abort();
    const std::string written = Interface3D_ConfigText();
    Interface3D_ReadConfigText(written.data(), written.size());
    if (Interface3D_ConfigText() != written)
        std::abort();
    return 0;
}
