// Sequence 3 of episode 1: the conversation with Krisis, which leaves for
// the forest or back to "LOI". Not built yet.
#include "game/missions/m2/mission2.h"

void EntryMission2Episode1S3(CInterfaceMoteur*) {}
