// The hero as a pig: his transformation, and the objects he carries in
// his mouth. Taking and dropping both play the pig's "Prendre"; the end
// of the animation (one flag for each) moves the object. The cushion
// dropped by the kitchen shelf is carried to the spot where the phial
// would fall, so that it can land on it.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/type.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_zup.h"
#include "game/scenario/shared_episode_functions.h"

namespace m3e2 {

namespace {

const std::string kZoneEtagere = "t_zone_etagere";
const std::string kCibleChute = "t_target_chute";

void Prendre(std::uint8_t& fin)
{
    SendPersoObjetCommande(razadoriCochon, "Prendre", 1, false, "", "", "", "", "", "", Bascule(fin));
}

} // namespace

void transformation_cochon()
{
    StopIa(razadori);
    VideInventaire(razadori);
    if (CEffets* lumiere = CEffets::GetEffectName("lum"))
        lumiere->Start(razadori, "ventre", false);
    ReincarnePerso(razadori, razadoriCochon, "por");
    Interf->M3E2_razadoriJustDrunk = 0;
    Interf->sequence = 2;
    Vezaziz::console << "->passage en sequence 2" << std::endl;
    // The pig passes where the man could not.
    Desactive("x_mur_lac");
    Interf->M3E2_razadori_is_cochon = 1;
    Interf->SetCommandeInventaireValide(false);
    if (CPerso* cochon = IsPerso(razadoriCochon))
        cochon->SetRadius(33.0f);
}

void Gestion_PrendreObjEnGueule(const std::string& obj_name)
{
    if (!IsActionRequested() || !IsDevant(razadoriCochon, obj_name, 60.0f, 0.0f) || !Interf->M3E2_ObjEnGueule.empty())
        return;
    Prendre(Interf->M3E2_cochonJustTookObj);
    Interf->M3E2_ObjEnGueule = obj_name;
    SetActionRequested(false);
}

void Gestion_ObjEnGueule()
{
    std::string& objet = Interf->M3E2_ObjEnGueule;
    if (IsUseRequested() && !objet.empty()) {
        if (Interf->etat_hero == 0 && objet == coussin_circee && DansTrigger(kZoneEtagere, razadoriCochon)) {
            const bool va = VaPretEntite(razadoriCochon, kCibleChute, false, "Marcher", -1.0f, -1.0f, kCibleChute, true,
                                         false, false);
            Vezaziz::console << "vers coussin: " << (va ? 1 : 0) << std::endl;
            Vezaziz::console << " VA DANS LA ZONE DU COUSSIN " << std::string(37, '*') << std::endl;
            Interf->etat_hero = 1;
            SetUseRequested(false);
        } else if (IsDevant(razadoriCochon, circee, 60.0f, 0.0f) && objet == potion_susp_circee &&
                   Interf->M3E2_potion1_is_broken == 0) {
            // The whole phial is for Circee: the use request stays for the
            // giving.
        } else {
            Prendre(Interf->M3E2_cochonJustPosedObj);
            SetUseRequested(false);
        }
    }

    if (Interf->etat_hero == 1 && !IsEnDeplacement(razadoriCochon)) {
        Prendre(Interf->M3E2_cochonJustPosedObj);
        SetUseRequested(false);
        Interf->etat_hero = 0;
        StopIa(razadoriCochon);
    }

    if (Interf->M3E2_cochonJustPosedObj != 0) {
        RemoveObjetInventaire(GetPJ(), objet);
        Active(objet);
        Interf->M3E2_cochonJustPosedObj = 0;
        if (objet == coussin_circee && DansTrigger(kZoneEtagere, razadoriCochon))
            Place(kCibleChute, objet);
        PoseAuSolPJ(objet);
        objet.clear();
    }

    if (Interf->M3E2_cochonJustTookObj != 0) {
        CObjet* o = IsObjet(objet);
        if (o != nullptr && o->GetType() != nullptr && o->GetType()->IsScript()) {
            GoPersoObjetEtat(objet, "start", true);
            SetFrameAnim(objet, 0);
        }
        // The pig's model holds in its mouth what the man held in his hand.
        MetEnMain(GetPJ(), objet, "");
        Interf->M3E2_cochonJustTookObj = 0;
    }
}

void poser_et_prendre()
{
    Gestion_ObjEnGueule();
    if (Interf->M3E2_potion1SurCoussin == 0)
        Gestion_PrendreObjEnGueule(coussin_circee);
    if (Interf->M3E2_cordeRacinesCouped == 1)
        Gestion_PrendreObjEnGueule(racines_susp_circee);
    if (Interf->M3E2_cordePotionCouped == 1)
        Gestion_PrendreObjEnGueule(potion_susp_circee);
    if (Interf->M3E2_cordePotion2Couped == 1)
        Gestion_PrendreObjEnGueule(potion_susp_circee_mauvaise);
}

} // namespace m3e2
