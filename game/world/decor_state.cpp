// The current decor's state, and the naming rules decor loading shares.
#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/world/decor.h"
#include "game/world/decor_scene.h"

// Starts as an empty string, with no decor current.
char prefixeDecor[kDecorCodeSize] = {};
bool decorLoaded = false;
std::vector<std::string> liste_decor;

// The array also holds the terminating zero, so a code of 15 characters passes and one of 16 is
// refused.
bool DecorCodeFits(const std::string& code, const char* caller)
{
    if (code.size() < kDecorCodeSize)
        return true;
    Vezaziz::console << caller << "(" << code << "): code de d\xe9" "cor trop long (15 caract\xe8res au plus)" << std::endl;
    return false;
}

// Compares case and all.
bool DecorActif(const std::string& decor)
{
    for (const std::string& code : liste_decor)
        if (code == decor)
            return true;
    return false;
}

// The code "AB01" with the prefix "Col_" gives Path_Mesh followed by "Col_AB01.db".
std::string SceneDatabaseName(const std::string& code, const char* prefix)
{
    return std::string(Path_Mesh) + prefix + code + ".db";
}
