// Episode 2, sequence 1: Koppeas walks the hero up to "pp_02mon" under a
// locked camera, then both go back to their places and Koppeas speaks (or,
// after a chapter menu's jump, the episode's own menu opens), and he walks
// off to "t_sortie".
#include <ostream>

#include "engine/core/console.h"
#include "game/common/shell_globals.h"
#include "game/entities/script_actions.h"
#include "game/missions/m1/episode2.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

using Vezaziz::console;

namespace mission1 {

namespace {

void Depart(CInterfaceMoteur* Interf)
{
    JouerMusique(31, 1, 1, 100, false, false);
    RunIa(razadori);
    FadeOut(0);
    GoCamera(2);
    TrackDirect("t_track_mon");
    Place("t_her_mon", razadori);
    Place("t_kop_mon", koppeas);
    VaVers(koppeas, "pp_02mon");
    VaVers(razadori, "pp_02mon");
    Lock();
    Interf->evenement = 1;
}

void Arrivee(CInterfaceMoteur* Interf)
{
    // Only Koppeas's walk is waited for.
    if (IsEnDeplacement(koppeas))
        return;
    // The menu is the "-menu" option's: a saved game that says a chapter
    // menu's jump brought the hero here does not open it.
    if (Interf->missionComplete == 1) {
        Interf->missionComplete = 11;
        if (menuMission != 0) {
            Interf->sequence = 123;
            Interf->evenement = 0;
            return;
        }
    }
    Interf->sequence = 1;
    Interf->evenement = 2;
}

void Discours(CInterfaceMoteur* Interf)
{
    GoCamera(1);
    GoPersoObjetEtat(razadori, "pause", true);
    StopPerso(koppeas);
    StopPerso(razadori);
    ReplaceOrigine(razadori);
    ReplaceOrigine(koppeas);
    UnLock();
    TrackDirect(razadori);
    // Numbered with episode 1, whose last sequence leads here.
    AfficheDialogue(1, 1, 7, 3, 1, true);
    StopIa(razadori);
    console << "fadeout" << std::endl;
    Interf->evenement = 3;
}

void Sortie(CInterfaceMoteur* Interf)
{
    if (IsModeDialogue())
        return;
    StopCollision(koppeas);
    VaVers(koppeas, "t_sortie");
    Interf->sequence = 2;
    Interf->evenement = 0;
}

} // namespace

void Episode2Arrival(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        Depart(Interf);
        break;
    case 1:
        Arrivee(Interf);
        break;
    case 2:
        Discours(Interf);
        break;
    case 3:
        Sortie(Interf);
        break;
    default:
        break;
    }
}

} // namespace mission1
