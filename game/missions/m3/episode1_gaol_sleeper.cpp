// The guard asleep by the drop in the gaol. The weapons' clatter or a
// hero at arm's length wakes him to shoot; the plank's noise brings him
// to keep watch where he sees the hero coming; the drop on the hero's
// head from there brings him over to look, and he goes to sleep again at
// another place, looking round on his way.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

// Runs the guard as a state machine on etat_lestrygon1_geole, which DormeurDeLaGoutte hands by
// reference to three functions in turn. Alertes may break into the current state, Course handles
// 10 and 11, and Ronde the rest, so an alarm raised in Alertes is acted on later in the same call.
// State 0 is asleep; 4 and 12 follow the deadly shot, and nothing here leads out of them. States
// 20 and 30 are entry points that these functions handle but do not set.
const std::string& Dormeur() { return lestrygon1_geole; }

// At rest means neither walking nor holding a queued command: a guard who has stopped but still
// has "Se leve" to play does not count yet.
bool AuRepos(const std::string& garde) { return !IsEnDeplacement(garde) && !PossedePersoObjetCommande(garde); }

// Alarms are heard in state 0 and above 20; from 1 to 20 the call returns, so a reaction under way
// is not started again. With etat 33 and the hero at 120, etat becomes 2 and the way back to sleep
// is cut short; with etat 11 nothing changes. The weapons are tested first and win over closeness.
void Alertes(int32_t& etat)
{
    if (etat != 0 && etat <= 20)
        return;
    if (DansTrigger("t_bruit_armes", razadori)) {
        Vezaziz::console << "Razadori fait du bruit avec les armes" << std::endl;
        JouerBruitage("tapearmesgeoles", razadori, 100, 300.0f, 4000.0f, false);
        etat = 10;
        RunIa(razadori);
    } else if (Distance(razadori, Dormeur()) < 150.0f) {
        etat = 2;
    }
}

void Course(CInterfaceMoteur* Interf, int32_t& etat)
{
    const std::string& garde = Dormeur();
    // The hero's own command must end first; until then etat stays 10 and the next call tests
    // again.
    if (etat == 10 && !PossedePersoObjetCommande(razadori)) {
        Track(garde);
        StopPerso(garde);
        SendPersoObjetCommande(garde, "Se leve", 1, true);
        VaPretEntite(garde, razadori, false, "Courir", 100.0f, 100.0f, razadori, true, false, false);
        etat = 11;
    } else if (etat == 11) {
        if (AuRepos(garde)) {
            TirMortel(Interf, garde);
            etat = 12;
        } else if (Distance(razadori, garde) > 200.0f) {
            OrientePersoEntite(razadori, garde, 1, false);
        }
    }
}

// He is on his feet again, with the hero where he would see him.
void Repere(int32_t& etat)
{
    const std::string& garde = Dormeur();
    if (DansTrigger("t_cachette", razadori) || Distance(razadori, garde) >= 400.0f)
        return;
    Track(garde);
    StopPerso(garde);
    // State 1 waits for AuRepos, so looks still queued from state 32 would hold him back if they
    // were left in the queue.
    VidePersoObjetCommande(garde);
    OrientePersoEntite(garde, razadori, 20, false);
    etat = 1;
}

void Ronde(CInterfaceMoteur* Interf, int32_t& etat)
{
    const std::string& garde = Dormeur();
    // The switch rewrites etat through the reference, so the state on entry is kept for the test
    // at the end.
    const int32_t avant = etat;
    switch (etat) {
    case 1:
        if (AuRepos(garde))
            etat = 2;
        break;
    case 2:
        SendPersoObjetCommande(garde, "Se leve", 1, true);
        etat = 3;
        break;
    case 3:
        if (!PossedePersoObjetCommande(garde)) {
            TirMortel(Interf, garde);
            etat = 4;
        }
        break;
    // The two entries mirror each other: from 20 he runs to pp_43geo and is then placed at
    // pp_11geo, from 30 he runs to pp_11geo and is then placed at pp_43geo.
    case 20:
        if (GetPersoAnim(razadori) == "pause pot") {
            RunIa(razadori);
            Track(garde);
            SendPersoObjetCommande(garde, "Se leve", 1, true);
            SendPersoObjetCommande(garde, "Regard droite", 1, true);
            VaPretEntite(garde, "pp_43geo", false, "Courir", -1.0f, -1.0f, "", true, false, false);
            etat = 21;
        }
        break;
    case 21:
        if (!IsEnDeplacement(garde)) {
            Track(razadori);
            Place("pp_11geo", garde);
            VaPretEntite(garde, "pp_07geo", false, "Marcher", 10.0f, 10.0f, "pp_09geo", true, false, false);
            etat = 22;
            // Ends the RunIa of state 20: the hero was under his AI while the camera followed the
            // guard's run.
            StopIa(razadori);
        }
        break;
    case 22:
        if (!IsEnDeplacement(garde))
            etat = 23;
        break;
    case 23:
        if (Distance(razadori, garde) < 400.0f) {
            Track(garde);
            RunIa(razadori);
            VaPretEntite(garde, razadori, false, "Marcher", 150.0f, 150.0f, razadori, true, false, false);
            etat = 1;
        }
        break;
    case 30:
        if (!PossedePersoObjetCommande(razadori)) {
            RunIa(razadori);
            Track(garde);
            SendPersoObjetCommande(garde, "Se leve", 1, true);
            VaPretEntite(garde, "pp_11geo", false, "Courir", -1.0f, -1.0f, "", true, false, false);
            etat = 31;
        }
        break;
    case 31:
        if (!IsEnDeplacement(garde)) {
            Track(razadori);
            Place("pp_43geo", garde);
            VaPretEntite(garde, "pp_51geo", false, "Courir", 10.0f, 10.0f, "", true, false, false);
            etat = 32;
            StopIa(razadori);
        }
        break;
    case 32:
        if (!IsEnDeplacement(garde)) {
            for (const char* regard : {"Tourner \xe0 gauche", "Regard droite", "Regard gauche"})
                SendPersoObjetCommande(garde, regard, 1, true);
            etat = 33;
        }
        break;
    case 33:
        VaPretEntite(garde, "pp_62geo", false, "Marcher", 10.0f, 10.0f, "pp_47geo", true, true, false);
        etat = 34;
        break;
    case 34:
        if (!IsEnDeplacement(garde)) {
            GoPersoObjetEtat(garde, "dort", true);
            etat = 0;
        }
        break;
    default:
        break;
    }
    // Testing the state on entry makes him look for the hero even in the frame where 34 has just
    // become 0: a hero at 300, outside t_cachette, turns that 0 into 1.
    if (avant == 32 || avant == 34)
        Repere(etat);
}

} // namespace

void DormeurDeLaGoutte(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_lestrygon1_geole;
    Alertes(etat);
    Course(Interf, etat);
    Ronde(Interf, etat);
}

} // namespace mission3
