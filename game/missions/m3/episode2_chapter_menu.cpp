// Sequence 123 of episode 2, the developers' chapter menu: the episode
// from its beginning, the hero before Circee, and two starts of the rope
// puzzle with Circee already struck down (Merops gone, or Merops in the
// house). The set-up has made the cast; a chapter puts in place what it
// needs.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"

namespace m3e2 {

namespace {

bool Choix(std::uint8_t n) { return IsSujetOff(100, 100, 3, 1, n); }

void DebutDeSequence(std::uint8_t sequence)
{
    Interf->sequence = sequence;
    Interf->evenement = 0;
}

// Circee lies struck down where Merops leaves her, and the hero is a pig.
void CirceeATerre()
{
    Place("pp_94lac", circee);
    OrientePersoEntite(circee, "pp_98lac", 1, true);
    SendPersoObjetCommande(circee, "Blesser par Merops", 1, false, "", "", "", "", "", "",
                           Bascule(Interf->M3E2_circeeJustFallDown));
    Interf->M3E2_circeeATerre = 1;
    transformation_cochon();
}

void CordesSansMerops()
{
    CirceeATerre();
    for (const char* objet : {"x_rac", "x_fio", "x_fi2", "x_sas"})
        StopCollision(objet);
    GoCamera(8);
    Interf->M3E2_action_camera8 = 1;
    Place("pp_63lac", razadoriCochon);
    DebutDeSequence(3);
}

void CordesAvecMerops()
{
    CirceeATerre();
    apparition_merops();
    Interf->M3E2_circeeJustFallDown = 1;
    Place("pp_74lac", razadoriCochon);
    DebutDeSequence(3);
}

} // namespace

void sequence123_LAC()
{
    switch (Interf->evenement) {
    case 0:
        Vezaziz::console << "choix M3 E2" << std::endl;
        Interf->evenement = 1;
        AfficheSujetEvenement(100, 100, 3, 1, true, true, true, true);
        break;
    case 1:
        if (IsModeSujetOrDialogue())
            return;
        if (Choix(1)) {
            DebutDeSequence(1);
        } else if (Choix(2)) {
            DebutDeSequence(1);
            Place("pp_74lac", razadori);
            OrientePersoEntite(razadori, circee, 20, true);
        } else if (Choix(3)) {
            CordesSansMerops();
        } else if (Choix(4)) {
            CordesAvecMerops();
        }
        bruitages_pas_initiaux();
        break;
    default:
        break;
    }
}

} // namespace m3e2
