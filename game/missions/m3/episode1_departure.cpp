// Sequence 5, the departure from the Lestrygons' port. Boros waits on the
// quay: he tells the hero where his clothes are, and once the hero wears
// them again he may send Boros away or kill him. The roof guard may be
// spoken to, and the horn on the roof crushed underfoot. When the hero, in
// his own clothes, steps onto the ship, the roof guard goes for the horn:
// blown, it calls the giants down and the game is lost; crushed, the ship
// sails on to the second episode.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m3/mission3.h"
#include "game/missions/m3/port_shorthands.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"

namespace mission3 {

namespace {

const std::string kEtui = "x_epe_etui";

bool Devant(const std::string& ent) { return IsDevant(razadori, ent, 60.0f, 0.0f); }

// Whether the hero wears his own model again.
bool EnHabits()
{
    // With no hero entity the answer is no, so the subjects that need his clothes and the boarding
    // both stay shut.
    const CPerso* p = IsPerso(razadori);
    return p != nullptr && std::string(p->GetTypeName()) == "hex";
}

// etat_boros drives the talk: 20 waits for the hero to come within 350, 21 for the opening
// dialogue to end, and 22 answers action presses from then on. Boros' leaving and his death move
// the state past 22, which ends these talks.
void PremiereRencontre(CInterfaceMoteur* Interf, bool action)
{
    int32_t& etat = Interf->etat_boros;
    if (etat == 20) {
        if (Distance(razadori, boros) < 350.0f) {
            Track(boros);
            etat = 21;
            ClearSujet();
            AddSujet(3, 1, 5, 1, 2);
            AfficheDialogueEtListeSujet(3, 1, 5, 1, 1, true, false, false, true);
        }
    } else if (etat == 21) {
        if (!IsModeDialogue()) {
            Track(razadori);
            etat = 22;
        }
    } else if (etat == 22 && action && Devant(boros)) {
        ClearSujet();
        // Subject 2 is offered alone until it is used up; Habits takes its being off as leave to
        // pick up the clothes.
        if (IsSujetOn(3, 1, 5, 1, 2)) {
            AddSujet(3, 1, 5, 1, 2);
            AfficheListeSujet(true, false, false, true);
        } else {
            // Subjects 3 and 4 lead to BorosSEnVa and BorosMenace, so neither outcome can be
            // chosen before the model is "hex".
            if (EnHabits()) {
                AddSujet(3, 1, 5, 1, 3);
                AddSujet(3, 1, 5, 1, 4);
            }
            AfficheListeSujet(true, false, true, true);
        }
    }
}

// The change of clothes borrows etat_boros: 100 while the pick-up runs, 101 during the fade, then
// back to 22. Values from 100 up match no branch of the other Boros methods, so he does nothing
// meanwhile.
void Habits(CInterfaceMoteur* Interf, bool action)
{
    int32_t& etat = Interf->etat_boros;
    if (IsSujetOff(3, 1, 5, 1, 2) && etat < 100) {
        if (action && Devant(habits_razadori) && PrendreDebout(razadori, habits_razadori, "")) {
            RunIa(razadori);
            // The queue keeps one pick-up: the same action queued again
            // without cumul is not added.
            PrendreDebout(razadori, habits_razadori, "");
            etat = 100;
        }
        return;
    }
    if (etat == 100) {
        // The fade waits for the hero's commands to run out, so the pick-up gesture is finished
        // first.
        if (!PossedePersoObjetCommande(razadori)) {
            FadeIn(0);
            etat = 101;
        }
    } else if (etat == 101) {
        // A fade that a saved game did not keep running counts as over.
        if (port::FinFonduEntree()) {
            StopIa(razadori);
            FadeOut(0);
            RemoveObjetInventaire(razadori, habits_razadori);
            // This is the model EnHabits looks for; from here on the hero can board and choose
            // Boros' fate.
            ReincarnePerso(razadori, razadori, "hex");
            AddObjetInventaire(razadori, epee, "");
            Active(kEtui);
            StopCollision(kEtui);
            Attache(kEtui, razadori, "etui", true);
            // Back at 22, the next talk finds subject 2 off and the hero dressed, and so offers
            // subjects 3 and 4.
            etat = 22;
            StopIa(razadori);
        }
    }
}

void BorosSEnVa(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_boros;
    // The bound lets the order through once: at 22 it passes and sets 50, and on the next frame 50
    // fails it and only the end of the walk is awaited.
    if (IsSujetOff(3, 1, 5, 1, 3) && etat < 50) {
        RunIa(razadori);
        Track(boros);
        SendPersoObjetCommande(razadori, "Reculer", 2, true);
        port::Marche(boros, "pp_09por", true);
        etat = 50;
    } else if (etat == 50 && !IsEnDeplacement(boros)) {
        // The camera returns to the hero before Boros, whom it was following, is deactivated.
        TrackDirect(razadori);
        Desactive(boros);
        etat = 51;
        StopIa(razadori);
    }
}

// The killing starts during the talk, on a reply of subject 4, and ends only when that subject is
// off and Boros has no command left.
void BorosMenace(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_boros;
    if (IsRepliquePlay(3, 1, 5, 1, 4, 2) && etat < 60) {
        // A sword already in hand is not drawn a second time.
        if (AObjetMain(razadori) != epee)
            SendPersoObjetCommande(razadori, "Sortir epee", 1, false, "MetEnMain", razadori, epee);
        SendPersoObjetCommande(boros, "Assis", 1, false, "", "", "", "", "", "", nullptr, razadori);
        etat = 61;
    } else if (etat == 61 && IsSujetOff(3, 1, 5, 1, 4) && !PossedePersoObjetCommande(boros)) {
        // No branch matches 62, so the death is ordered once and Boros can't be spoken to again.
        etat = 62;
        SendPersoObjetCommande(boros, "Mort", 1, false, "", "", "", "", "", "", nullptr, razadori);
        SendPersoObjetCommande(razadori, "Combattre", 1, false, "", "", "", "", "", "", nullptr, boros);
    }
}

void Embarquement(CInterfaceMoteur* Interf)
{
    // Only state 0 lets the boarding start, so standing on in the trigger doesn't restart it.
    if (!EnHabits() || !DansTrigger("t_nef", razadori) || Interf->etat_hero != 0)
        return;
    Vezaziz::console << "razadori repart avec la nef" << std::endl;
    RunIa(razadori);
    GoCamera(10);
    TrackDirect("t_nef");
    OrientePersoEntite(garde_toit_port, corne, 1, false);
    Interf->etat_hero = 1;
}

// etat_hero steps through the guard's part, at most one state a frame: 1 turning to the horn, 2
// walking, 3 going to the horn, 4 blowing it, 5 finished.
void LaCorne(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_hero;
    switch (etat) {
    case 1:
        if (!PossedePersoObjetCommande(garde_toit_port)) {
            Track(garde_toit_port);
            UnLock();
            SendPersoObjetCommande(garde_toit_port, "Marcher", 2, false, "OrientePersoEntite", garde_toit_port, razadori);
            etat = 2;
        }
        break;
    case 2:
        if (PossedePersoObjetCommande(garde_toit_port))
            break;
        // The horn is checked here, once the guard's steps are done, and not at the moment of
        // boarding.
        if (IsActive(corne)) {
            port::Marche(garde_toit_port, corne, true);
            etat = 3;
        } else {
            Interf->mission = 3;
            Interf->episode = 2;
            Interf->sequence = 0;
            Interf->evenement = 0;
            StopIa(razadori);
            // The shared field goes back to 0 along with the new episode's counters, so no
            // departure state is carried over.
            etat = 0;
        }
        break;
    case 3:
        if (!IsEnDeplacement(garde_toit_port)) {
            OrientePersoEntite(garde_toit_port, corne, 20, false);
            SendPersoObjetCommande(garde_toit_port, "Souffle corne", 1, false, "MetEnMain", garde_toit_port, corne);
            etat = 4;
        }
        break;
    case 4:
        if (GetPersoAnim(garde_toit_port) == "pause" && !PossedePersoObjetCommande(garde_toit_port)) {
            PlayCinematique("nef_0");
            EndOfPartie(-1.0f);
            // State 5 falls to the default case, so the cinematic and the end of the game are
            // called once.
            etat = 5;
        }
        break;
    default:
        break;
    }
}

void EcraseLaCorne(bool action)
{
    // Once the horn is inactive, further presses on the spot do nothing.
    if (!action || !IsActive(corne) || !Devant(corne))
        return;
    // The broken horn is put where the whole one lies before the stamping command, which carries
    // the swap of the two as its callback.
    Place(corne, corne_casse);
    SendPersoObjetCommande(razadori, "Ecrase avec pied", 1, false, "ActiveDesactive", corne_casse, corne);
}

} // namespace

} // namespace mission3

void Mission3Episode1Sequence5(CInterfaceMoteur* Interf)
{
    using namespace mission3;
    // The press is read once and shared, so every block whose conditions hold answers the same
    // one.
    const bool action = Interf->GetCommandeR(CInterfaceMoteur::action);
    if (Interf->etat_boros >= 20)
        PremiereRencontre(Interf, action);
    Habits(Interf, action);
    BorosSEnVa(Interf);
    BorosMenace(Interf);
    if (action && Devant(garde_toit_port))
        AfficheSujetEvenement(3, 1, 5, 4, true, false, false, true);
    // Boarding runs before LaCorne, which therefore sees state 1 in the same frame. The crushing
    // comes last, so LaCorne can notice its effect on a later frame at the earliest.
    Embarquement(Interf);
    LaCorne(Interf);
    EcraseLaCorne(action);
}
