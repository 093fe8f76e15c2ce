// The town's other three guards: the one at the palace door, whom a step
// onto the bridge draws away to it; the one in the palace tower, who comes
// down on a hero at its foot; the one on the tower walk, who looks right
// and left at each end of his round and comes down on a hero he sees.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

using namespace port;

// Time, on the clock of Temps, between a guard leaving his post and his appearing at the foot of
// the tower.
constexpr float kDisparition = 3.0f;

// Sends the guard running to the hero, with the one distance given for both range arguments. By
// default he neither pursues a moving hero nor turns to anyone on arrival; GardeDeLaTour asks for
// both.
bool Court(const std::string& garde, float distance, const std::string& face = "", bool poursuit = false)
{
    return VaPretEntite(garde, razadori, poursuit, "Courir", distance, distance, face, true, false, false);
}

// The end of a charge, from the state `court` he runs in: once he has run
// up, the guard and the hero turn to each other; once he has turned, he
// shoots.
void FinDeLaCharge(CInterfaceMoteur* Interf, const std::string& garde, int32_t& etat, int32_t court)
{
    // The caller's state needs two consecutive numbers from `court`, and the one after them must
    // be left without a case. With court = 2 the state goes 2, 3, 4, and at 4 nothing more is
    // sent, so he shoots once.
    if (etat == court && IsArrive(garde)) {
        OrientePersoEntite(garde, razadori, 20, false);
        OrientePersoEntite(razadori, garde, 20, false);
        ++etat;
    } else if (etat == court + 1 && !PossedePersoObjetCommande(garde)) {
        TirMortel(Interf, garde);
        ++etat;
    }
}

} // namespace

// Two ways lead to the charge in state 1. From 0 the hero comes within 500 of the guard; from 10,
// set by BruitDesPas, the guard first walks to the bridge and then waits in 12 for the hero to
// come within 400. The charge itself runs 1, 2, 3 and rests at 4.
void GardeDeLaPorte(CInterfaceMoteur* Interf)
{
    const std::string& garde = lestrygon3_pont;
    int32_t& etat = Interf->etat_lestrygon3_pont;
    switch (etat) {
    case 0:
        if (Distance(garde, razadori) < 500.0f)
            etat = 1;
        break;
    case 1:
        // His current walk is stopped before the run to the hero is ordered.
        StopPerso(garde);
        RunIa(razadori);
        Court(garde, 200.0f);
        etat = 2;
        break;
    case 2:
    case 3:
        FinDeLaCharge(Interf, garde, etat, 2);
        break;
    case 10: {
        Track(garde);
        RunIa(razadori);
        SendPersoObjetCommande(razadori, "Marcher", 2, true);
        const bool va = VaPretEntite(garde, "pp_36les", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        Vezaziz::console << " VaPretEntite(lestrygon3_pont, string(pp_36les)) = " << va << std::endl;
        etat = 11;
        break;
    }
    case 11:
        // The camera and the hero are given back only when the guard stands still again; RunIa in
        // state 10 had taken the hero from the player.
        if (!IsEnDeplacement(garde)) {
            TrackDirect(razadori);
            StopIa(razadori);
            etat = 12;
        }
        break;
    case 12:
        if (Distance(garde, razadori) < 400.0f)
            etat = 1;
        break;
    default:
        break;
    }
}

void GardeDeLaTourDuPalais(CInterfaceMoteur* Interf)
{
    // Tested before the state is looked at, so the steps below advance only while the hero is
    // inside the trigger.
    if (!DansTrigger("t_tour_palais", razadori))
        return;
    const std::string& garde = lestrygon_palais;
    int32_t& etat = Interf->etat_lestrygon_palais;
    switch (etat) {
    case 0:
        // An alarm already raised by the first bridge guard, state 10 or more, keeps this one at
        // his post.
        if (Interf->etat_lestrygon1_pont < 10) {
            Vezaziz::console << "razadori rep\xe9r\xe9 par la tour du palais" << std::endl;
            RunIa(razadori);
            Track(garde);
            Interf->time_razadori = Temps(Interf);
            OrientePersoEntite(garde, razadori, 20, false);
            SendPersoObjetCommande(garde, "Marcher", 2, true);
            etat = 1;
        }
        break;
    case 1:
        if (!PossedePersoObjetCommande(garde)) {
            // The wait is counted from the end of his gestures. If they end at 62.0, he appears in
            // the first call after 65.0. GardeDeLaTour keeps its own wait in the same field.
            Interf->time_razadori = Temps(Interf);
            Track("t_sortie_tour_palais");
            etat = 2;
        }
        break;
    case 2:
        if (Temps(Interf) - Interf->time_razadori > kDisparition) {
            Track(garde);
            // He is moved to the exit first, so that the run starts from there and not from up in
            // the tower.
            Place("t_sortie_tour_palais", garde);
            Court(garde, 150.0f);
            etat = 3;
        }
        break;
    case 3:
    case 4:
        FinDeLaCharge(Interf, garde, etat, 3);
        break;
    default:
        break;
    }
}

// States 0 to 2 are the round and index kEtapes; 10 to 13 are the charge. Since the charge lies
// outside 0 to 2, a guard who has seen the hero does not take up his round again here.
void GardeDeLaTour(CInterfaceMoteur* Interf)
{
    const std::string& garde = lestrygon_tour;
    int32_t& etat = Interf->etat_lestrygon_tour;
    static const char* const kEtapes[] = {"pp_15les", "pp_14les", "pp_17les"};
    if (etat >= 0 && etat <= 2) {
        // The next leg is ordered only when the last is over: from 0 to pp_15les, from 1 to
        // pp_14les, from 2 to pp_17les, then 0 again. An alarm at the bridge holds him at state 0
        // only, so a round already begun is finished first.
        if (!IsEnDeplacement(garde) && (etat != 0 || Interf->etat_lestrygon1_pont < 10)) {
            SendPersoObjetCommande(garde, "Regard droite", 1, true);
            SendPersoObjetCommande(garde, "Regard gauche", 1, true);
            VaPretEntite(garde, kEtapes[etat], false, "Marcher", 1.0f, 1.0f, "", true, false, false);
            etat = (etat + 1) % 3;
        }
        const std::string anim = GetPersoAnim(garde);
        // He sees the hero only during a glance, in one of the two zones and within the 120 degree
        // test. The animation names are compared in lower case, unlike the command names sent
        // above.
        if ((anim == "regard droite" || anim == "regard gauche") &&
            (DansTrigger("t_zone1_tour", razadori) || DansTrigger("t_zone2_tour", razadori)) &&
            ISOriente2D(garde, razadori, 120.0f)) {
            GoCamera(8);
            Vezaziz::console << "razadori rep\xe9r\xe9 par la tour" << std::endl;
            RunIa(razadori);
            Track(garde);
            // Drops the rest of the round before the turn and the gesture are queued, as state 10
            // waits for his commands to run out.
            StopPerso(garde);
            OrientePersoEntite(garde, razadori, 20, false);
            SendPersoObjetCommande(garde, "Marcher", 1, true);
            etat = 10;
        }
        return;
    }
    switch (etat) {
    case 10:
        if (!PossedePersoObjetCommande(garde)) {
            Interf->time_razadori = Temps(Interf);
            Track("t_sortie_tour");
            etat = 11;
        }
        break;
    case 11:
        if (Temps(Interf) - Interf->time_razadori > kDisparition) {
            Track(garde);
            RunCollision(garde);
            Place("t_sortie_tour", garde);
            Court(garde, 100.0f, razadori, true);
            etat = 12;
        }
        break;
    case 12:
        // No separate turn as in FinDeLaCharge: the run was already told to face the hero on
        // arrival.
        if (IsArrive(garde)) {
            TirMortel(Interf, garde);
            UnLock();
            etat = 13;
        }
        break;
    default:
        break;
    }
}

} // namespace mission3
