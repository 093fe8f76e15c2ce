// Sequence 20 of episode 1: the developers' chapter menu ("-menu"), seven
// starting points of the episode on the subject list 100.100.2.1. Not built
// yet: the village runs under it (EntryMission2Episode1) and nothing is
// offered.
#include "game/missions/m2/episode1.h"

namespace mission2 {

void Episode1ChapterMenu(CInterfaceMoteur*) {}

} // namespace mission2
