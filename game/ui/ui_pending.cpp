// Bodies of functions the interfaces, the scenario and the shell call that
// are declared but not built yet: no menu is ever due and it draws nothing,
// its texts are empty, and the script functions below say so on the console
// the first time they are reached. Each goes when its owner builds it.
#include <set>
#include <string>

#include "engine/core/console.h"
#include "game/scenario/script_music.h"
#include "game/ui/interface3d.h"

namespace {

void Pending(const char* function)
{
    static auto* reported = new std::set<std::string>;
    if (reported->insert(function).second)
        Vezaziz::console << function << " : fonction de script pas encore disponible" << std::endl;
}

} // namespace

bool Interface3D_IsStartRequested() { return false; }
void Interface3D_Start() {}
void Interface3D_StartRequest(float) {}
void Interface3D_DisableCurrentGame() {}
void Interface3D_DrawInterface(Vezaziz::CSurface&) {}
void Interface3D_KeyDown(const Vezaziz::CKeyboard&) {}

std::string* Interface3D_GetText(long)
{
    static std::string empty;
    empty.clear();
    return &empty;
}

bool I3dText_BeginDraw() { return false; }
void I3dText_EndDraw() {}
void I3dText_SetFont(long) {}
void I3dText_Draw(std::string&, long, long, bool) {}

bool JouerBruitage(std::string, std::string, int, float, float, bool)
{
    Pending("JouerBruitage");
    return false;
}
