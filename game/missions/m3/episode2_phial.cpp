// Circee's healing phial. Broken, its pieces take its place, Circee dies
// before camera 16, the pig runs to her and the game is lost (etat_hero 10
// to 14, each step once the one before has played out). Whole, carried in
// the pig's mouth and given to her close before it, it starts sequence 4.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_zup.h"

namespace m3e2 {

void fiole_cassee()
{
    CInterfaceMoteur* I = Interf;
    switch (I->etat_hero) {
    case 10:
        if (PossedePersoObjetCommande(potion_susp_circee))
            return;
        Envoie(circee, "Defaut");
        Active(potion_susp_circee_cassee);
        Place(potion_susp_circee, potion_susp_circee_cassee);
        GoPersoObjetEtat(potion_susp_circee_cassee, GetObjetAnim(potion_susp_circee), false);
        Desactive(potion_susp_circee);
        I->etat_hero = 11;
        break;
    case 11:
        if (PossedePersoObjetCommande(circee))
            return;
        GoCamera(16);
        Lock();
        TrackDirect(circee);
        I->etat_hero = 12;
        Envoie(circee, "Mourir");
        Envoie(circee, "Defaut");
        break;
    case 12:
        if (PossedePersoObjetCommande(circee))
            return;
        GoCamera(8);
        UnLock();
        TrackDirect(razadoriCochon);
        VaPretEntite(razadoriCochon, circee, false, "Courir", 200.0f, 200.0f, circee, true, false, true);
        I->etat_hero = 13;
        break;
    case 13:
        if (IsEnDeplacement(razadoriCochon))
            return;
        I->nomCinematiqueGameOver = "noCine";
        I->GameOver = 1;
        I->etat_hero = 14;
        break;
    default:
        break;
    }
}

void donne_fiole()
{
    CInterfaceMoteur* I = Interf;
    if (!IsUseRequested() || !(Distance(circee, razadoriCochon) < 200.0f) ||
        !ISOriente2D(razadoriCochon, circee, 80.0f) || I->M3E2_ObjEnGueule != potion_susp_circee ||
        I->M3E2_potion1_is_broken != 0)
        return;
    I->M3E2_ObjEnGueule.clear();
    MetEnMain(circee, potion_transform_cochon, "");
    RemoveObjetInventaire(razadoriCochon, potion_susp_circee);
    Envoie(circee, "Prendre potion", &I->M3E2_circeeJustDrunk);
    I->Sequence(4);
    Vezaziz::console << "->passage en sequence 4" << std::endl;
    SetUseRequested(false);
}

} // namespace m3e2
