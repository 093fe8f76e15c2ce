// Sequence 5 of episode 1: the gorgon's palace, decor "PAG". Not built yet.
#include "game/missions/m2/mission2.h"

void EntryMission2Episode1S5(CInterfaceMoteur*) {}
