// Sequence 3 of episode 2, the rope puzzle (its rope handling works in
// sequence 2 already, the frame running both): the pig pushes the upstairs
// door, cuts the four ropes over Circee's kitchen shelf one action request
// at a time, and watches each fall from camera 9; the landings, the broken
// phial and the phial given to Circee follow.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_zup.h"
#include "game/scenario/shared_episode_functions.h"

namespace m3e2 {

namespace {

using Drapeau = std::uint8_t CInterfaceMoteur::*;

struct Corde {
    const std::string* corde;
    Drapeau coupee;       // stays set: a rope is cut once
    Drapeau justeCoupee;  // the pig's cut is over
};

// The order one request tries them in.
const Corde kCordes[] = {
    {&corde_sac, &CInterfaceMoteur::M3E2_cordeSacCouped, &CInterfaceMoteur::M3E2_cordeSacJustCouped},
    {&corde_racine, &CInterfaceMoteur::M3E2_cordeRacinesCouped, &CInterfaceMoteur::M3E2_cordeRacinesJustCouped},
    {&corde_fiole1, &CInterfaceMoteur::M3E2_cordePotionCouped, &CInterfaceMoteur::M3E2_cordePotionJustCouped},
    {&corde_fiole2, &CInterfaceMoteur::M3E2_cordePotion2Couped, &CInterfaceMoteur::M3E2_cordePotion2JustCouped},
};

// On the standing shelf, or once it lies, to the floor.
const char* Chute(CInterfaceMoteur* I) { return I->M3E2_etagere_tombed != 0 ? "Tomber_sol" : "Tomber_etagere"; }

// The cut rope swings, and camera 9 watches what falls.
void ApresLaCoupe(const std::string& corde, std::uint8_t& justeCoupee)
{
    Envoie(corde, "Bouger");
    met_camera_chute_objet();
    justeCoupee = 0;
}

} // namespace

void remet_camera_cordes()
{
    UnLock();
    TrackDirect(razadoriCochon);
    RefreshCamera();
    GoCamera(8);
    UnLock();
}

void met_camera_chute_objet()
{
    GoCamera(9);
    TrackDirect("t_target_chute");
}

void coupe_cordes()
{
    CInterfaceMoteur* I = Interf;
    for (const Corde& c : kCordes) {
        if (!IsActionRequested())
            break;
        if (!IsDevant(razadoriCochon, *c.corde, 30.0f, 100.0f) || I->*c.coupee != 0)
            continue;
        I->*c.coupee = 1;
        OrientePersoEntite(razadoriCochon, *c.corde, 1, false);
        Envoie(razadoriCochon, "Couper Corde", &(I->*c.justeCoupee));
        SetActionRequested(false);
    }

    if (I->M3E2_cordeSacJustCouped != 0) {
        Envoie(sac_susp_circee, "Tomber", &I->M3E2_sacJustTombed);
        ApresLaCoupe(corde_sac, I->M3E2_cordeSacJustCouped);
    }
    if (I->M3E2_cordeRacinesJustCouped != 0) {
        Envoie(racines_susp_circee, Chute(I), &I->M3E2_RacinesJustTombed);
        ApresLaCoupe(corde_racine, I->M3E2_cordeRacinesJustCouped);
    }
    if (I->M3E2_cordePotionJustCouped != 0) {
        Envoie(potion_susp_circee, Chute(I), &I->M3E2_Potion1JustTombed);
        // Its sound is chosen as it falls; whether it survives, when it
        // lands (the cushion may have been moved meanwhile).
        if (I->M3E2_etagere_tombed != 0 && DansTrigger("t_sous_etagere", coussin_circee)) {
            RemplaceBruitage("M32_break_fiole", "M32_chute_sur_coussin", potion_susp_circee);
            Vezaziz::console << "potion_susp_circee: fiole non cass\xe9" "e sur coussin !!!" << std::endl;
        }
        ApresLaCoupe(corde_fiole1, I->M3E2_cordePotionJustCouped);
    }
    if (I->M3E2_cordePotion2JustCouped != 0) {
        Envoie(potion_susp_circee_mauvaise, Chute(I), &I->M3E2_Potion2JustTombed);
        ApresLaCoupe(corde_fiole2, I->M3E2_cordePotion2JustCouped);
    }
}

void sequence3_LAC()
{
    rayon_du_cochon();
    porte_etage_cochon();
    coupe_cordes();
    sac_a_terre();
    fiole_cassee();
    objets_a_terre();
    donne_fiole();
}

} // namespace m3e2
