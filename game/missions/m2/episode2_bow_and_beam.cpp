// The giant bow of "IC2" and the beam of the beach "IC1" (gestion_poutre):
// the hero takes the beam (or is told by Koppeas to put it back), carries
// it, lays it on the bow, puts the rope on, draws the bow and shoots; the
// arrow kills the first cyclops when it faces the bow. The bow shows as one
// of five objects at "t_place_arg": bare "x_arg", with the rope "x_ar2",
// with the beam "x_ar5", with both "x_ar3" (the one that shoots) and
// "x_ar4" after a shot.
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"

namespace mission2 {

namespace {

bool Devant(const char* ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

bool KoppeasVivant(const CInterfaceMoteur* Interf)
{
    // Both tests count: Koppeas may be out of the scene without being dead, or have the dead state
    // while his object is still active.
    return IsActive(koppeas) && Interf->etat_kopeas != kKoppeasMort;
}

void PrendPoutre()
{
    // "x_poutre" is the beam in the hand, a separate object from "x_pou" and "x_pou02", the ones
    // he takes it from.
    Active("x_poutre");
    Attache("x_poutre", razadori, "mainD", true);
}

void RangePoutre()
{
    Desactive("x_poutre");
    Dettache("x_poutre");
}

} // namespace

void Poutre(CInterfaceMoteur* Interf)
{
    // gestion_poutre is shared with CordeEtArc, and Ile calls this function in "IC1" and the other
    // in "IC2". Here 0 is free, 1 and 2 or 101 and 102 take the beam, 110 and 111 or 120 and 121
    // put it back, 3 carries it. A new state must not reuse a number of either function.
    int32_t& etat = Interf->gestion_poutre;
    if (Interf->GetCommandeR(CInterfaceMoteur::action) && etat == 0) {
        if (Devant("x_pou")) {
            RunIa(razadori);
            RangerObjetInventaire(razadori);
            Marche(razadori, "t_her_prend_poutre", "Marcher", 0.0f, true);
            etat = 1;
        } else if (Devant("x_pou02")) {
            RunIa(razadori);
            RangerObjetInventaire(razadori);
            File(razadori, "Marcher", 1, true);
            etat = 101;
        }
    }
    switch (etat) {
    case 1:
        if (!IsArrive(razadori))
            return;
        OrientePersoEntite(razadori, "t_her_oriente_poutre", 1, false);
        File(razadori, "Prendre poutre", 1, true);
        etat = 2;
        break;
    case 2:
        if (!Anim(razadori, "prendre poutre 2"))
            return;
        PrendPoutre();
        // The beam on the ground is hidden in the same step as the one in the hand is shown, so
        // that it is not seen twice.
        Desactive("x_pou");
        // With Koppeas alive, the line is spoken and 110 puts the beam straight back; the hero
        // stays under the script. Otherwise StopIa ends the scripted part and he leaves with the
        // beam.
        if (KoppeasVivant(Interf)) {
            AfficheDialogueNB(2, 2, 6, 1, 1);
            etat = 110;
        } else {
            StopIa(razadori);
            etat = kPoutrePortee;
        }
        break;
    case 110:
        // Entered after Koppeas' line or from the use key below. Waiting for "pause poutre" lets
        // the taking animation finish before the laying one is queued.
        if (!Anim(razadori, "pause poutre"))
            return;
        OrientePersoEntite(razadori, "t_her_prend_poutre", 1, true);
        File(razadori, "Poser poutre", 1, true);
        etat = 111;
        break;
    case 111:
        if (!Anim(razadori, "pose poutre 2"))
            return;
        RangePoutre();
        Active("x_pou");
        StopIa(razadori);
        etat = 0;
        break;
    case 101:
        if (!FileVide(razadori))
            return;
        OrientePersoEntite(razadori, "pp_01ic1", 1, false);
        File(razadori, "Prendre poutre", 1, true);
        StopIa(razadori);
        etat = 102;
        break;
    case 102:
        if (!Anim(razadori, "prendre poutre 2"))
            return;
        PrendPoutre();
        if (!IsActive(koppeas)) {
            etat = kPoutrePortee;
            StopIa(razadori);
        } else {
            AfficheDialogueNB(2, 2, 6, 1, 1);
            etat = 120;
        }
        break;
    case 120:
        if (!Anim(razadori, "pause poutre"))
            return;
        OrientePersoEntite(razadori, "x_pou02", 1, true);
        File(razadori, "Poser poutre", 1, true);
        etat = 121;
        break;
    case 121:
        if (!Anim(razadori, "pose poutre 2"))
            return;
        // Unlike state 111, nothing is shown again: "x_pou02" was not hidden when the beam was
        // taken from it.
        RangePoutre();
        StopIa(razadori);
        etat = 0;
        break;
    default:
        break;
    }
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser) && etat == kPoutrePortee) {
        // The first place accepts the beam only while "x_pou" is hidden, that is, while its own
        // beam is gone. At 150 from it, facing it within 80, with "x_pou" hidden, the state
        // becomes 110; with "x_pou" still there, only the second place can take the beam.
        if (Distance(razadori, "t_her_prend_poutre") < 200.0f && ISOriente2D(razadori, "t_her_prend_poutre", 80.0f) &&
            !IsActive("x_pou")) {
            RunIa(razadori);
            etat = 110;
        } else if (Distance(razadori, "x_pou02") < 200.0f && ISOriente2D(razadori, "x_pou02", 80.0f)) {
            RunIa(razadori);
            File(razadori, "Marcher", 1, true);
            etat = 120;
        }
    }
}

void CordeEtArc(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->gestion_poutre;
    // Both keys are read once for the whole call, since several blocks below test the same press.
    const bool action = Interf->GetCommandeR(CInterfaceMoteur::action);
    const bool utiliser = Interf->GetCommandeR(CInterfaceMoteur::utiliser);
    if (action && IsActive("x_co3"))
        PriseObjetSol(razadori, "x_co3", "affiche");
    if (utiliser && IsObjetMain(razadori, "x_co3")) {
        // Two flags with different lives: bool_corde_posee is set at once and stays, while
        // bool_pose_corde comes at the end of the action, triggers the change of bow once and is
        // cleared.
        File(razadori, "Prendre debout", 1, false, "RemoveObjetInventaire", razadori, "x_co3",
             BasculeNeuve(Interf->bool_pose_corde));
        Interf->bool_corde_posee = 1;
    }
    if (Interf->bool_pose_corde) {
        if (Interf->bool_poutre_posee) {
            Desactive("x_ar5");
            Active("x_ar3");
        } else {
            Desactive("x_arg");
            Active("x_ar2");
        }
        Interf->bool_pose_corde = 0;
    }
    // These three are the bows without a beam: bare, with the rope, and after a shot. "x_ar5" and
    // "x_ar3" already have one and are left out.
    if (utiliser && etat == kPoutrePortee && (Devant("x_arg") || Devant("x_ar2") || Devant("x_ar4"))) {
        File(razadori, "Poser poutre", 1, true);
        etat = 5;
    }
    // FileVide holds the shot back until the drawing action queued in state 8 has left the hero's
    // queue.
    if (utiliser && etat == 9 && FileVide(razadori)) {
        File(razadori, "Explose moi la tronche de ce p... de cyclope", 1, true);
        File("x_ar3", "Lancer", 1, true);
        // A hit needs the first cyclops in state 0 or 1 and turned to within 20 of the bow's
        // place. Otherwise the state is 20, a miss, and the beam has to be fetched again.
        if ((Interf->etat_cyclope1 == 0 || Interf->etat_cyclope1 == 1) && ISOriente2D(cyclope, "t_place_arg", 20.0f)) {
            StopPerso(cyclope);
            VidePersoObjetCommande(cyclope);
            RunCollision(razadori);
            etat = 10;
        } else {
            RunCollision(razadori);
            etat = 20;
        }
    }
    switch (etat) {
    case 10:
        // The bow changes to its shot form only once the animation has passed frame 15. States
        // here leave with break, not return, because more blocks follow the switch.
        if (GetFrameAnim("x_ar3") <= 15)
            break;
        Desactive("x_ar3");
        Active("x_ar4");
        GoPersoObjetEtat(cyclope, "pause", true);
        OrientePersoEntite(cyclope, "t_oriente_cyclope", 1, true);
        VidePersoObjetCommande(cyclope);
        SendPersoObjetCommande(cyclope, "Mourir", 1, false, "", "", "", "", "", "", BasculeNeuve(Interf->bool_porteur));
        JouerBruitage("cyclopetombe", razadori, 100, 300.0f, 4000.0f, false);
        Desactive(kCyclopeForet);
        // Set as soon as the death starts, not when it ends: FinDeLIle, called later in the same
        // frame, can already see it.
        Interf->bool_cyclope1_mort = 1;
        etat = 11;
        break;
    case 11:
        if (!Interf->bool_porteur)
            break;
        Desactive(cyclope);
        Desactive("x_mcy");
        TrackM2E2(razadori);
        UnLock();
        Interf->bool_porteur = 0;
        // Final state: since it is not 0, Poutre no longer lets the hero take a beam.
        etat = 12;
        break;
    case 20:
        if (PossedePersoObjetCommande("x_ar3"))
            break;
        Desactive("x_ar3");
        Active("x_ar4");
        TrackM2E2(razadori);
        UnLock();
        // Back to 0, the hero can take a beam again. Laid on "x_ar4", it goes through state 5,
        // which brings "x_ar3" back for another shot.
        etat = 0;
        break;
    default:
        break;
    }
    // Without the rope the state waits at 6. Once the rope is on, "x_ar5" has become "x_ar3" and
    // the bow can be drawn.
    if (action && etat == 6 && Interf->bool_corde_posee && Devant("x_ar3")) {
        RunIa(razadori);
        Marche(razadori, "t_her_depose_poutre", "Marcher", 0.0f, true);
        etat = 7;
    }
    switch (etat) {
    case 5:
        if (!Anim(razadori, "pose poutre 2"))
            break;
        Dettache("x_poutre");
        Desactive("x_poutre");
        if (Interf->bool_corde_posee) {
            if (IsActive("x_ar4")) {
                Desactive("x_ar4");
                Active("x_ar3");
                // This bow has already played its shot, so it is put back to its "start" state
                // before being used again.
                GoPersoObjetEtat("x_ar3", "start", true);
            } else {
                Desactive("x_ar2");
                Active("x_ar3");
            }
        } else {
            Desactive("x_arg");
            Active("x_ar5");
        }
        Interf->bool_poutre_posee = 1;
        etat = 6;
        break;
    case 7:
        if (!IsArrive(razadori))
            break;
        // Collision stays off while he stands at the bow; both outcomes of the shot turn it on
        // again.
        StopCollision(razadori);
        OrientePersoEntite(razadori, "t_her_oriente_arc", 1, false);
        etat = 8;
        break;
    case 8:
        if (!ISOriente2D(razadori, "t_her_oriente_arc", 5.0f))
            break;
        // The bow's own "Armer" is the callback of the hero's action. The literal is cut in two
        // because "c" is a hexadecimal digit and would otherwise be read as part of the \xea
        // escape.
        File(razadori, "Armer fl\xea" "che", 1, false, "SendPersoObjetCommande", "x_ar3", "Armer");
        StopIa(razadori);
        Lock();
        TrackM2E2("t_tir_fleche");
        etat = 9;
        break;
    default:
        break;
    }
}

} // namespace mission2
