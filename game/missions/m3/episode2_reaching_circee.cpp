// The pig by the fallen Circee: on her stairs or beside her it is walked
// up to her and she speaks, which starts the rope puzzle (sequence 3) once
// her words are over; afterwards an action request before her, while she
// is still, has her say them again.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"

namespace m3e2 {

void cochon_rejoint_circee()
{
    CInterfaceMoteur* I = Interf;
    std::int32_t& etape = I->M3E2_AutoGotoCircee2;
    if (etape == 0 && I->etat_hero == 0 && I->M3E2_circeeATerre != 0 &&
        (DansTrigger("t_escalier_circee", razadoriCochon) || DansTrigger("t_near_circee2", razadoriCochon))) {
        RunIa(razadoriCochon);
        VaPretEntite(razadoriCochon, circee, false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        etape = 1;
    }
    if (etape == 1 && IsArrive(razadoriCochon)) {
        etape = 2;
        StopIa(razadoriCochon);
        AfficheDialogueZUP(3, 2, 2, 5, 1);
    }
    if (etape == 2 && !IsModeDialogue()) {
        etape = 3;
        I->sequence = 3;
        Vezaziz::console << "->passage en sequence 3" << std::endl;
    }
    if (etape == 3 && IsActionRequested() && IsDevant(razadoriCochon, circee, 60.0f, 0.0f) &&
        I->M3E2_circeeATerre != 0 && !PossedePersoObjetCommande(circee)) {
        AfficheDialogueZUP(3, 2, 2, 5, 1);
        etape = 4;
    }
    if (etape == 4 && !IsModeDialogue())
        etape = 3;
}

} // namespace m3e2
