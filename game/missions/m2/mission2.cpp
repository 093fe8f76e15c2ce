#include "game/missions/m2/mission2.h"

#include "game/missions/m2/episode3.h"

#include "engine/core/console.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/script_cameras.h"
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
    case 3:
        EntryMission2Episode3(Interf);
        break;
    default:
        // Episodes 2 and 3 are not built yet: the story ends here, as it does
        // at a mission the program does not have, instead of leaving the
        // player in the dark after the palace's fade with nothing to do.
        Vezaziz::console << "L'\xe9pisode " << int(Interf->episode)
                         << " de la mission 2 n'est pas disponible : fin de la partie" << std::endl;
        EndOfPartie(-1.0f);
        break;
    }
}

namespace {

// The library is linked whole into the game, so that this binding runs.
const bool lie = EnregistreEntryMission(2, EntryMission2);

} // namespace
