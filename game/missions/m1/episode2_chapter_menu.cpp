// Episode 2, sequence 123: the developers' chapter menu of the episode, one
// list of three subjects at 100.100.1.2: Koppeas's words, the door of the
// winds with its six right pieces, or the table of the winds with the six
// statuettes.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "engine/core/vector.h"
#include "game/entities/script_existence.h"
#include "game/missions/m1/episode2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

using Vezaziz::console;

namespace mission1 {

namespace {

bool Choisi(uint8_t sujet) { return IsSujetOff(100, 100, 1, 2, sujet); }

// Straight into free play, Koppeas gone, with these in the bag and the
// hero at that place.
void EnJeu(CInterfaceMoteur* Interf, std::initializer_list<const char*> objets, const char* lieu,
           const Vezaziz::CT3DVector<float>& decalage)
{
    Interf->sequence = 2;
    Interf->evenement = 0;
    Desactive(koppeas);
    for (const char* objet : objets)
        AddObjetInventaire(razadori, objet, "");
    Place(lieu, razadori, "", decalage);
    UnLock();
    TrackDirect(razadori);
    StopPerso(razadori);
    StopIa(razadori);
}

void Choix(CInterfaceMoteur* Interf)
{
    if (IsModeSujetOrDialogue())
        return;
    if (Choisi(1)) {
        console << "sequence 1" << std::endl;
        Interf->sequence = 1;
        Interf->evenement = 2;
    } else if (Choisi(2)) {
        EnJeu(Interf, {"x_mo1", "x_mo4", "x_mo5", "x_mo7", "x_mo9", "x_mo11", "x_dia"}, "t_porte_vents_milieu",
              Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
    } else if (Choisi(3)) {
        EnJeu(Interf, {"x_sv1", "x_sv2", "x_sv3", "x_sv4", "x_sv5", "x_sv6", "x_dia"}, "t_placement_tablevent",
              Vezaziz::CT3DVector<float>(150.0f, 0.0f, 0.0f));
    }
}

} // namespace

void Episode2ChapterMenu(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        console << "choix M1 E2" << std::endl;
        Interf->evenement = 1;
        AfficheSujetEvenement(100, 100, 1, 2, true, true, true, true);
        break;
    case 1:
        Choix(Interf);
        break;
    default:
        break;
    }
}

} // namespace mission1
