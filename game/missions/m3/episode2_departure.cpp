// The restored hero's departure: free in the house (Circee follows him
// with her eyes, sends his sword back to its sheath, lets him show the
// trident) until he reaches his ship; then the shore "CON" with the
// departure's cinematic, and the entrance of the underworld, which hands
// the story over to mission 4.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_zup.h"

namespace m3e2 {

void vers_la_nef()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_razadoriDoitPartir != 0) {
        if (DansTrigger("t_pres_nef", razadori)) {
            RunIa(razadori);
            I->sequence = 5;
            I->evenement = 0;
        }
        if (Distance(razadori, circee) < 400.0f)
            OrientePersoEntite(circee, razadori, 20, true);
        if (I->GetCommandeR(CInterfaceMoteur::utiliser) && !PossedePersoObjetCommande(razadori) &&
            IsObjetMain(razadori, epee) && IsDevant(razadori, circee, 60.0f, 0.0f)) {
            AfficheDialogueNB(3, 1, 4, 2, 7);
            RangerObjetInventaire(razadori);
            // The press is answered: the sword goes back to its sheath
            // (an animation), and must not also swing at her below while
            // it is still in his hand.
            SetUseRequested(false);
        }
    }
    // As for the sword's kills: the man's only.
    if (I->M3E2_razadori_is_cochon == 0 && IsUseRequested()) {
        if (IsObjetMain(razadori, trident))
            Envoie(razadori, "Montre");
        else if (AObjetMain(razadori) == epee && IsDevant(razadori, circee, 60.0f, 0.0f))
            Envoie(razadori, "Combattre");
    }
}

void sequence5_CON()
{
    CInterfaceMoteur* I = Interf;
    switch (I->evenement) {
    case 0:
        // He leaves once he stands still.
        if (GetPersoAnim(razadori) != "pause")
            return;
        SuprimeRemplacementBruitage("pas", razadori);
        LoadDecor("CON", I);
        ReplaceOrigine(razadori);
        StopIa(razadori);
        TrackDirect(razadori);
        PlayCinematique("depart_cyrcee");
        FadeOut(1);
        I->evenement = 1;
        break;
    case 1:
        if (!DansTrigger("t_entree_enfer", razadori))
            return;
        // Mission 4's set-up knows the story by missionComplete 32.
        I->mission = 4;
        I->episode = 1;
        I->sequence = 0;
        I->evenement = 0;
        I->missionComplete = 32;
        Vezaziz::console << "!!!!!!!!! FIN MISSION 3 EPISODE 2 !!!!!!!!!!" << std::endl;
        break;
    default:
        break;
    }
}

} // namespace m3e2
