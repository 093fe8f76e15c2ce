// Sequence 2 of episode 1: the village in its other state, decor "LOI" (its
// frame and the hero's upkeep, the return to "LOR", the free play and the
// chase after Krisis). Not built yet.
#include "game/missions/m2/mission2.h"

void EntryMission2Episode1S2(CInterfaceMoteur*) {}
