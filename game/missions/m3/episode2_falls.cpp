// What the cut ropes let fall, once it has landed. The sack knocks the
// kitchen shelf over, and whatever lay on it bounces off: the roots, the
// bad phial (which breaks) and the good phial, which breaks too and loses
// the game. Fallen on the floor, the good phial survives only on Circee's
// cushion. After each fall the camera comes back to the pig.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "engine/core/vector.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_place.h"

namespace m3e2 {

namespace {

// Still hanging from its rope.
bool Suspendu(const std::string& objet) { return GetObjetAnim(objet) == "start"; }

} // namespace

void sac_a_terre()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_sacJustTombed == 0)
        return;
    Envoie(sac_susp_circee, "Tomber2", &I->M3E2_sacJustTombedSol);
    Envoie(etagere_cuisine_circee, "Tomber");
    I->M3E2_etagere_tombed = 1;
    I->M3E2_sacJustTombed = 0;
    if (!Suspendu(racines_susp_circee))
        Envoie(racines_susp_circee, "Rebondir");
    if (!Suspendu(potion_susp_circee)) {
        Vezaziz::console << "potion_susp_circee: fiole cass\xe9" "e elle tombe de l'etag\xe8re!!!" << std::endl;
        Envoie(potion_susp_circee, "Rebondir");
        I->etat_hero = 10;
    }
    if (!Suspendu(potion_susp_circee_mauvaise))
        Envoie(potion_susp_circee_mauvaise, "Rebondir", &I->M3E2_Potion2JustTombedSol);
}

void objets_a_terre()
{
    CInterfaceMoteur* I = Interf;
    if (I->M3E2_sacJustTombedSol != 0) {
        remet_camera_cordes();
        I->M3E2_sacJustTombedSol = 0;
    }
    if (I->M3E2_RacinesJustTombed != 0) {
        remet_camera_cordes();
        I->M3E2_RacinesJustTombed = 0;
    }

    if (I->M3E2_Potion1JustTombed != 0) {
        if (I->M3E2_etagere_tombed == 0)
            remet_camera_cordes();
        else
            I->M3E2_Potion1JustTombedSol = 1;
        I->M3E2_Potion1JustTombed = 0;
    }
    if (I->M3E2_Potion1JustTombedSol != 0) {
        if (DansTrigger("t_sous_etagere", coussin_circee)) {
            I->M3E2_potion1SurCoussin = 1;
        } else {
            I->M3E2_potion1_is_broken = 1;
            Vezaziz::console << "GAME OVER fiole cass\xe9" "e" << std::endl;
            I->etat_hero = 10;
        }
        remet_camera_cordes();
        I->M3E2_Potion1JustTombedSol = 0;
    }

    if (I->M3E2_Potion2JustTombed != 0) {
        I->M3E2_Potion2JustTombed = 0;
        remet_camera_cordes();
    }
    if (I->M3E2_Potion2JustTombedSol != 0) {
        // Broken: its pieces take its place, as it lies.
        Active(potion_susp_circee_mauvaise_cassee);
        Place(potion_susp_circee_mauvaise, potion_susp_circee_mauvaise_cassee, "",
              Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
        GoPersoObjetEtat(potion_susp_circee_mauvaise_cassee, GetObjetAnim(potion_susp_circee_mauvaise), false);
        Desactive(potion_susp_circee_mauvaise);
        remet_camera_cordes();
        I->M3E2_Potion2JustTombedSol = 0;
    }
}

} // namespace m3e2
