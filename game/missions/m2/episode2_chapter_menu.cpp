// Sequence 123 of episode 2, the developers' chapter menu: chapter 1 starts
// the island at its beginning, chapter 2 at the wineskin scene, Koppeas
// seated in "MAK" without his wineskin.
#include <cfloat>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/missions/m2/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission2 {

void Episode2ChapterMenu(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        Vezaziz::console << "choix M1 E2" << std::endl;
        AfficheSujetEvenement(100, 100, 2, 2, true, true, true, true);
        Interf->evenement = 1;
        break;
    case 1:
        if (IsModeSujetOrDialogue())
            return;
        if (IsSujetOff(100, 100, 2, 2, 1)) {
            Vezaziz::console << "sequence 1" << std::endl;
        } else if (IsSujetOff(100, 100, 2, 2, 2)) {
            Interf->etat_kopeas = 4;
            Place("t_makic101", razadori);
            Place("t_koppeas_mak", koppeas);
            GoPersoObjetEtat(koppeas, "stand assis sans outre", true);
            SetCoutPointPassage("pp_02ic2", FLT_MAX);
            Interf->etat_kopeas = 5;
        } else {
            return;
        }
        Interf->sequence = 1;
        Interf->evenement = 0;
        break;
    default:
        break;
    }
}

} // namespace mission2
