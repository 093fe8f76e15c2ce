// Bodies of functions the 3-D menu calls whose owners are still building
// them: a save and a load fail (the menu then says so and stays open), the
// frame's player keys and object updates do nothing. Each goes when its
// owner's body lands.
#include <string>

#include "game/shell/frame_loop.h"
#include "game/ui/saved_game.h"

bool savegame(const char*) { return false; }
bool loadgame(const char*) { return false; }
std::string SaveGameTempFileName() { return "Save\\SaveGameTemp.sav"; }
void GereTouche() {}
void GereObjet() {}
