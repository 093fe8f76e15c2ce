// Sequence 123 of episode 5, the developers' chapter menu: the approach
// to Poseidon, or straight to the ending with Poseidon still on the shore.
// The set-up has made the cast and loaded "CON".
#include <ostream>

#include "engine/core/console.h"
#include "game/missions/m4/episode5.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_place.h"

namespace m4e5 {

void sequence123_CON()
{
    CInterfaceMoteur* I = Interf;
    switch (I->evenement) {
    case 0:
        Vezaziz::console << "choix M4" << std::endl;
        I->evenement = 1;
        AfficheSujetEvenement(100, 100, 4, 5, true, true, true, true);
        break;
    case 1:
        if (IsModeSujetOrDialogue())
            return;
        if (IsSujetOff(100, 100, 4, 5, 1)) {
            Vezaziz::console << "sequence 1" << std::endl;
            I->sequence = 1;
            I->evenement = 0;
        } else if (IsSujetOff(100, 100, 4, 5, 2)) {
            Place("t_her", razadori);
            I->sequence = 14;
            I->evenement = 0;
            LoadWarp("wcon05");
        }
        break;
    default:
        break;
    }
}

} // namespace m4e5
