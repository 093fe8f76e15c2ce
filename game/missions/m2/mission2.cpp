#include "game/missions/m2/mission2.h"

#include "game/scenario/dispatch.h"
#include "game/state/interface_moteur.h"

void EntryMission2(CInterfaceMoteur* Interf)
{
    switch (Interf->episode) {
    case 0:
        // The set-up of episode 1 runs in the next frame.
        Interf->episode = 1;
        Interf->sequence = 0;
        break;
    case 1:
        EntryMission2Episode1(Interf);
        break;
    default:
        break;
    }
}

namespace {

// The library is linked whole into the game, so that this binding runs.
const bool lie = EnregistreEntryMission(2, EntryMission2);

} // namespace
