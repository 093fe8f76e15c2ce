// Athena's gift in the clearing "FOC": the hero walks up to where she will
// stand, she comes in a light, he turns to her, she hands him the shield
// (the shield passes from her hand "x_boa" to his "x_bc1", onto his left
// hand "x_bgp" and at last into his hand as "x_bca") and she goes. Every
// step waits for the animation that shows it.
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"

namespace mission2 {

// Plays the gift one step at a time through athena_apparait. A call either finds its condition
// unmet and returns, or does the work of one state and sets the next, so the scene needs repeated
// calls. The values do not run in order: 0, 1, 11, then 2 to 10. Control is taken from the player
// twice, for the approach and for the gift itself, each stretch opened by RunIa and closed by
// StopIa.
void DonDAthena(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->athena_apparait;
    // Only state 0 looks at the trigger, so walking through it again later does not restart the
    // scene.
    if (etat == 0) {
        if (!DansTrigger("t_declanche_ath", razadori))
            return;
        RunIa(razadori);
        StopCollisionMesh(razadori);
        SendPersoObjetCommande(razadori, "Marcher", 5, false, "", "", "", "", "", "", nullptr, "t_ath_foc");
        etat = 1;
        return;
    }
    switch (etat) {
    case 1:
        // The queue can be empty before the pose has settled, so both are tested.
        if (!FileVide(razadori) || AnimHeros() != "pause")
            return;
        LanceEffet("eva", "t_ath_foc");
        LanceEffet("eva", "t_eva_foc");
        // Of the effects started here, only this one has its result kept.
        Interf->num_anc = LanceEffet("eva", "t_eva2_foc");
        // Start of the delay that state 11 measures.
        Interf->time_anc = Maintenant(Interf);
        Active(athena);
        LanceEffet("tlp2", athena);
        JouerBruitage("jing2", athena, 100, 300.0f, 4000.0f, false);
        etat = 11;
        return;
    case 11:
        if (!PlusDUneSeconde(Interf))
            return;
        Interf->time_anc = 0.0f;
        etat = 2;
        return;
    case 2:
        if (!FileVide(razadori))
            return;
        // Undoes the preparations of state 0: collisions return and the player can move again,
        // which he must do to reach the next step.
        UnLock();
        RunCollisionMesh(razadori);
        StopIa(razadori);
        File(athena, "Dialoguer");
        etat = 3;
        return;
    case 3:
        // Nothing happens until the player himself turns the hero toward Athena from close by.
        if (!IsDevant(razadori, athena, 60.0f, 0.0f))
            return;
        JouerBruitage("athena", athena, 100, 300.0f, 4000.0f, false);
        RunIa(razadori);
        // Empties what is left of "Dialoguer", so that the gift does not have to wait behind it.
        VidePersoObjetCommande(athena);
        File(athena, "Donne bouclier");
        etat = 4;
        return;
    case 4:
        if (GetPersoAnim(athena) != "donne bouclier")
            return;
        MetEnMain(athena, "x_boa", "");
        etat = 5;
        return;
    case 5:
        if (GetPersoAnim(athena) != "pause bouclier")
            return;
        File(razadori, "Prend bca ath", 1, true);
        etat = 6;
        return;
    case 6:
        if (AnimHeros() != "prend bca ath")
            return;
        // One shield is removed and the next one given in the same call, so the scene shows
        // neither two nor none.
        RemoveObjetInventaire(athena, "x_boa");
        MetEnMain(razadori, "x_bc1", "");
        File(razadori, "Prendre", 1, true);
        // Her return to "Dialoguer" is attached to this command and needs no state of its own.
        SendPersoObjetCommande(athena, "Donne bouclier", 1, false, "SendPersoObjetCommande", "p_ath", "Dialoguer");
        etat = 7;
        return;
    case 7:
        if (AnimHeros() != "prend bca ath2")
            return;
        RemoveObjetInventaire(razadori, "x_bc1");
        // For this stretch the shield is an object attached to the left hand instead of one held
        // from the inventory; state 8 detaches it again.
        Attache("x_bgp", razadori, "mainG", true);
        Active("x_bgp");
        etat = 8;
        return;
    case 8:
        if (AnimHeros() != "prend bca ath3")
            return;
        // Switches the inventory command off; no later step of this scene switches it back on.
        Interf->SetCommandeInventaireValide(false);
        Desactive("x_bgp");
        Dettache("x_bgp");
        MetEnMain(razadori, "x_bca", "");
        File(athena, "Dialoguer", 1, true);
        etat = 9;
        return;
    case 9:
        if (GetPersoAnim(athena) != "pause")
            return;
        Interf->etat_paranoiac = true;
        StopIa(razadori);
        // Her disappearance is attached to this last command, so she stays visible while it plays.
        SendPersoObjetCommande(athena, "Dialoguer", 4, true, "Desactive", "p_ath");
        // No case handles 10, which makes it the end: further calls fall to the default and
        // return.
        etat = 10;
        return;
    default:
        return;
    }
}

} // namespace mission2
