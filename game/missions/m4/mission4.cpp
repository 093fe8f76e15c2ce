#include "game/missions/m4/mission4.h"

#include "game/scenario/dispatch.h"
#include "game/state/interface_moteur.h"

void EntryMission4(CInterfaceMoteur* Interf)
{
    switch (Interf->episode) {
    case 0:
        // A position with no episode starts the fourth, whose set-up runs
        // in the next frame.
        Interf->episode = 4;
        Interf->sequence = 0;
        break;
    case 1:
        EntryMission4Episode1(Interf);
        break;
    case 2:
        EntryMission4Episode2(Interf);
        break;
    case 3:
        EntryMission4Episode3(Interf);
        break;
    case 4:
        EntryMission4Episode4(Interf);
        break;
    case 5:
        EntryMission4Episode5(Interf);
        break;
    default:
        break;
    }
}

namespace {

// The library is linked whole into the game, so that these bindings run.
const bool lie = EnregistreEntryMission(4, EntryMission4);
const bool plageLiee = EnregistreFonctionPlages(4, 1, 1, 4, 5, 1, fonctionPlages_M4E1S1_M4E5S1);

} // namespace
