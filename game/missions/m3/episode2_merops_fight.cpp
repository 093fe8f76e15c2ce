// Merops' greeting over, Circee strikes him; he takes the blow, draws his
// trident and strikes her down. She lies where she fell, a large body the
// others walk round, and he sets off for the mezzanine while the camera
// goes back to the pig. Each blow waits for the end of the one before.
#include "engine/core/vector.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace m3e2 {

void combat_merops_circee()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_current_dial == 241 && !IsModeDialogue()) {
        I->M3E2_current_dial = 0;
        Envoie(circee, "Attaquer", &I->M3E2_circee_attacked_merops);
    }
    if (I->M3E2_circee_attacked_merops != 0) {
        I->M3E2_circee_attacked_merops = 0;
        Envoie(merops, "Recevoir coup", &I->M3E2_meropsJustBlessed);
    }
    if (I->M3E2_meropsJustBlessed != 0) {
        I->M3E2_meropsJustBlessed = 0;
        I->M3E2_merops_a_sortit_son_trident = 1;
    }
    if (I->M3E2_merops_a_sortit_son_trident != 0) {
        I->M3E2_merops_a_sortit_son_trident = 0;
        MetEnMain(merops, trident, "");
        Envoie(merops, "Attaquer circee", &I->M3E2_circeeJustBlessed);
    }
    if (I->M3E2_circeeJustBlessed != 0) {
        I->M3E2_circeeJustBlessed = 0;
        Envoie(circee, "Blesser par Merops", &I->M3E2_circeeJustFallDown);
    }
    if (I->M3E2_circeeJustFallDown != 0) {
        // Her fall lays her beside where she stood.
        Place(circee, circee, "", Vezaziz::CT3DVector<float>(-70.0f, 0.0f, 0.0f));
        if (CPerso* c = IsPerso(circee))
            c->SetRadius(100.0f);
        StopCollisionMesh(circee);
        StopCollision2D(circee);
        I->M3E2_circeeJustFallDown = 0;
        I->M3E2_circeeATerre = 1;
        I->M3E2_merops_va_mezanine1 =
            VaPretEntite(merops, "pp_63lac", false, "Marcher", -1.0f, -1.0f, "", true, false, false) ? 1 : 0;
        UnLock();
        Track(razadoriCochon);
        // Camera 14 shows the terrace, where the fight was: the pig that
        // brought Merops in is up on the landing, seen by the camera of
        // his own zone, which would otherwise come back only once he left
        // it.
        RefreshCamera();
        StopIa(razadoriCochon);
    }
}

} // namespace m3e2
