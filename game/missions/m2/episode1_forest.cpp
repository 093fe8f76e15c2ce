// Sequence 4 of episode 1: the forest, decors "FO2" to "FO9" and "FOC", its
// apparitions and Athena's gift. Not built yet.
#include "game/missions/m2/mission2.h"

void EntryMission2Episode1S4(CInterfaceMoteur*) {}
