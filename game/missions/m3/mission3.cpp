#include "game/missions/m3/mission3.h"

#include "game/scenario/dispatch.h"
#include "game/state/interface_moteur.h"

void EntryMission3(CInterfaceMoteur* Interf)
{
    switch (Interf->episode) {
    case 0:
        // A position with no episode starts the second one, whose set-up
        // runs in the next frame.
        Interf->episode = 2;
        Interf->sequence = 0;
        break;
    case 1:
        EntryMission3Episode1(Interf);
        break;
    case 2:
        EntryMission3Episode2(Interf);
        break;
    default:
        break;
    }
}

namespace {

// The library is linked whole into the game, so that this binding runs.
const bool lie = EnregistreEntryMission(3, EntryMission3);

} // namespace
