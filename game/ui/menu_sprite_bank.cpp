#include "game/ui/menu_sprite_bank.h"

#include <string>

#include "game/common/archives.h"
#include "game/common/log.h"
#include "media/bigfile/bf_stream.h"
#include "media/sprites/spr_library.h"

namespace {

// The largest bank of the game is a few megabytes.
constexpr std::streamoff kMaxBankSize = 64 * 1024 * 1024;

} // namespace

bool Interface3D_LoadSprBank(const char* name, SpriteBank& bank)
{
    const std::string path = std::string(Path_BanquesSpr) + name;
    basic_bfifstream file(&bfDivers, path.c_str());
    if (file.is_open()) {
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        file.close();
        if (size > 0 && size <= kMaxBankSize)
            bank.assign(static_cast<std::size_t>(size), 0);
    } else {
        Log("Interface3D_LoadSprBank(%s) : FILE NOT FOUND !", name);
    }
    if (bank.empty())
        return false;
    // A bank the library refuses is never drawn.
    if (Spr_Load(path.c_str(), bank.data(), bank.size()) != 0) {
        bank.clear();
        return false;
    }
    return true;
}
