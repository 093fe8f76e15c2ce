// Sisyphus and his rock: the push cycle up the slope (etat_sisiphe 0, its
// steps in nb_pas_pousse_sisiphe), the rock lost and Sisyphus walking
// down, the rock coming back out of sight of camera 2 and the new cycle
// once the hero watches again (30 to 33); the hero stopping him to talk
// (20, 21), and his offer, which a hero who accepts pays with the game (1
// to 5).
#include <cstdint>
#include <string>

#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

namespace {

const std::string kRocher = "x_rcs";
// Talking stops him only before the rock escapes him.
constexpr int kPasAvantEchappee = 7;
// The gap between the two distances keeps him from wavering: he is first stopped under 400 and let
// go beyond 500, so a hero standing at 450 neither starts the first talk nor sends him back to
// work.
constexpr float kApproche = 400.0f;
constexpr float kEloigne = 500.0f;
constexpr int kCameraDeLaPente = 2;

// An off subject is read as one the hero has chosen, which is why the code opens subjects with
// SetSujetOn before it waits for them here.
bool Sujet(std::uint8_t d) { return IsSujetOff(4, 3, 1, 6, d); }

// Only asks for the stop; Arret carries it out when the push allows it. A Sisyphus already at 21
// is left there, or the stop would be played a second time.
void ArreteSisyphe()
{
    if (Interf->etat_sisiphe != 20 && Interf->etat_sisiphe != 21)
        Interf->etat_sisiphe = 20;
}

// The stages follow each other through PremDialSisDone, SisSuj2a5 and SisAskYesNo: the first talk
// when the hero comes near, subjects 2 to 5, then the offer with its yes and no. A talk can open
// only while he is stopped or in the first steps of a push.
void Conversation()
{
    CInterfaceMoteur* I = Interf;
    if (I->etat_sisiphe == 0 && !I->PremDialSisDone && Distance(razadori, siphise) < kApproche &&
        I->nb_pas_pousse_sisiphe < kPasAvantEchappee) {
        AfficheDialogueZUP(4, 3, 1, 6, 1);
        I->current_dial_nb = 43361;
        RunIaZUP(razadori);
        VaPretEntite(razadori, siphise, false, "Marcher", 150.0f, -1.0f, "", true, false, false);
        I->PremDialSisDone = 1;
        ArreteSisyphe();
    }
    // The list waits for both the end of the speech and the hero's arrival, since he was sent
    // walking while it played.
    if (I->current_dial_nb == 43361 && !IsModeSujetOrDialogue() && IsArrive(razadori)) {
        StopIaZUP(razadori);
        for (std::uint8_t d = 2; d <= 5; ++d)
            SetSujetOn(4, 3, 1, 6, d);
        AfficheSujetEvenement(4, 3, 1, 6, true, false, false, true);
        I->SisSuj2a5 = 1;
        I->current_dial_nb = 0;
    }
    if (IsActionRequested() && IsDevant(razadori, siphise, 60.0f, 0.0f) && I->PremDialSisDone &&
        !IsModeSujetOrDialogue() && I->SisSuj2a5 &&
        ((I->etat_sisiphe == 0 && I->nb_pas_pousse_sisiphe < kPasAvantEchappee) || I->etat_sisiphe == 20 ||
         I->etat_sisiphe == 21)) {
        AfficheSujetEvenement(4, 3, 1, 6, true, false, false, true);
        ArreteSisyphe();
    }
    // Subject 5 leads to the offer. The other subjects are closed whether heard or not, so that
    // the list holds just 6 and 7, and with SisSuj2a5 at 0 the action command no longer opens the
    // old list.
    if (I->SisSuj2a5 && Sujet(5)) {
        I->SisSuj2a5 = 0;
        for (std::uint8_t d = 2; d <= 5; ++d)
            SetSujetOff(4, 3, 1, 6, d);
        SetSujetOn(4, 3, 1, 6, 6);
        SetSujetOn(4, 3, 1, 6, 7);
        I->SisAskYesNo = 1;
        QuitModeDialogue();
        QuitModeSujet();
        AfficheSujetEvenement(4, 3, 1, 6, true, true, false, true);
        ArreteSisyphe();
    }
    // Subject 6 accepts and starts the hero's own push at state 1. Subject 7 leaves the state as
    // it is, so a stopped Sisyphus goes back to his rock when the hero walks away.
    if (I->SisAskYesNo) {
        if (Sujet(6)) {
            I->SisAskYesNo = 0;
            I->etat_sisiphe = 1;
            QuitModeDialogue();
            QuitModeSujet();
        } else if (Sujet(7)) {
            I->SisAskYesNo = 0;
            QuitModeDialogue();
            QuitModeSujet();
        }
    }
}

// One step is sent at a time, when the former command is over: step 0 starts the push and the
// rock, steps 1 to 6 each add a "Marcher", step 7 the escape, step 8 waits for the way down. The
// counter is not touched by a stop, so a push halted at 4 goes on from 4.
void CycleDePoussee()
{
    CInterfaceMoteur* I = Interf;
    if (I->etat_sisiphe != 0)
        return;
    const int pas = I->nb_pas_pousse_sisiphe;
    if (pas == 0) {
        if (PossedePersoObjetCommande(siphise))
            return;
        // Already in "pause rocher", he needs no new push and the rock is rolled at once.
        if (GetPersoAnim(siphise) != "pause rocher")
            // The rock rolls when his push ends.
            Envoie(siphise, "Pousse", 1, false, nullptr, "SendPersoObjetCommande", kRocher, "Roule");
        else
            Envoie(kRocher, "Roule", 1, true);
        Envoie(siphise, "Marcher");
        I->nb_pas_pousse_sisiphe = 1;
    } else if (pas >= 1 && pas <= 6) {
        if (PossedePersoObjetCommande(siphise))
            return;
        Envoie(siphise, "Marcher");
        ++I->nb_pas_pousse_sisiphe;
    } else if (pas == kPasAvantEchappee) {
        // Unlike the steps before, this one does not wait for an empty queue: the last walk, the
        // escape and the way down are sent together.
        Envoie(siphise, "Marcher");
        Envoie(siphise, "Echape");
        VaPretEntite(siphise, "pp_22tar", false, "Marcher", -1.0f, -1.0f, "", true, false, false);
        I->nb_pas_pousse_sisiphe = 8;
    } else if (pas == 8) {
        if (!PossedePersoObjetCommande(siphise) && !IsEnDeplacement(siphise)) {
            // The counter goes back to 0 here because state 0 will start the next cycle from it.
            I->nb_pas_pousse_sisiphe = 0;
            I->etat_sisiphe = 30;
        }
    }
}

void Arret()
{
    CInterfaceMoteur* I = Interf;
    if (I->etat_sisiphe == 20) {
        // He can be halted only in the pause of his push. Until then state 20 stays and the call
        // does nothing. The rock's animation is paused with him, and leaving state 21 has to
        // release it.
        if (GetPersoAnim(siphise) == "pause rocher") {
            VidePersoObjetCommande(siphise);
            PauseAnim(kRocher);
            Envoie(siphise, "Dialoguer");
            I->etat_sisiphe = 21;
        }
    } else if (I->etat_sisiphe == 21) {
        if (Distance(razadori, siphise) > kEloigne && !PossedePersoObjetCommande(siphise)) {
            I->etat_sisiphe = 0;
            EnlevePauseAnim(kRocher);
            VidePersoObjetCommande(siphise);
        }
    }
}

// State 1 sends both men to their places, 2 waits until both have stopped and starts the hero's
// push, 3 and 4 wait for it to end, and 4 ends the game. State 5 has no case, so the end is asked
// for once.
void LeHerosPousse()
{
    CInterfaceMoteur* I = Interf;
    switch (I->etat_sisiphe) {
    case 1:
        Envoie(siphise, "Lache");
        Envoie(razadori, "Defaut");
        VaPretEntite(razadori, siphise, false, "Marcher", 1.0f, 1.0f, "", true, true, false);
        VaPretEntite(siphise, "pp_13tar", false, "Marcher", 1.0f, 1.0f, "", true, true, false);
        GoPersoObjetEtat(siphise, "pause", true);
        I->etat_sisiphe = 2;
        break;
    case 2:
        if (!IsEnDeplacement(razadori) && !IsEnDeplacement(siphise)) {
            OrientePersoEntite(razadori, kRocher, 20, false);
            Envoie(razadori, "Pousse");
            I->etat_sisiphe = 3;
        }
        break;
    case 3:
        if (!PossedePersoObjetCommande(razadori))
            I->etat_sisiphe = 4;
        break;
    case 4:
        if (!PossedePersoObjetCommande(razadori)) {
            I->nomCinematiqueGameOver = "noCine";
            I->GameOver = 1;
            I->etat_sisiphe = 5;
        }
        break;
    default:
        break;
    }
}

// False when the step ends the call.
bool RetourDuRocher()
{
    CInterfaceMoteur* I = Interf;
    // The rock is moved only while camera 2 is not the one in use, so the player does not see it
    // jump. Until then the state stays at 30.
    if (!DansCamera(kCameraDeLaPente) && I->etat_sisiphe == 30) {
        I->etat_sisiphe = 31;
        GoPersoObjetEtat(kRocher, "start", true);
        Envoie(kRocher, "Revient");
        Place("t_rcs_revient", kRocher);
        return false;
    }
    switch (I->etat_sisiphe) {
    case 31:
        if (!PossedePersoObjetCommande(kRocher)) {
            VaPretEntite(siphise, "t_sis", false, "Marcher", 1.0f, 1.0f, "", true, true, false);
            I->etat_sisiphe = 32;
            return false;
        }
        break;
    case 32:
        // He has to be standing at "t_sis" before he is turned to the rock; the rock is put back
        // at its origin and start state just before the new push.
        if (!IsEnDeplacement(siphise)) {
            OrientePersoEntite(siphise, kRocher, 1, false);
            ReplaceOrigine(kRocher);
            GoPersoObjetEtat(kRocher, "start", true);
            Envoie(siphise, "Pousse", 1, true);
            I->etat_sisiphe = 33;
            return false;
        }
        break;
    case 33:
        // The cycle waits for the hero to be both in camera 2 and within 500, so the rock does not
        // escape again with nobody watching. CycleDePoussee has run by now and takes over at the
        // next call.
        if (DansCamera(kCameraDeLaPente) && Distance(razadori, siphise) < kEloigne)
            I->etat_sisiphe = 0;
        break;
    default:
        break;
    }
    return true;
}

} // namespace

// The conversation runs first because it changes the state the others read: a yes sets state 1,
// and LeHerosPousse acts on it in this same call.
void rencontre_sisiphe()
{
    Conversation();
    // Read so that a press of the journal key does nothing here.
    Interf->GetCommandeR(CInterfaceMoteur::journal);
    CycleDePoussee();
    Arret();
    LeHerosPousse();
    RetourDuRocher();
}

} // namespace m4e3
