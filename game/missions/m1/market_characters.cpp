// The market place's characters, one small scene each: the prostitute, the
// soldier at the fire and his bottle, the thief of the ruins, the
// blacksmith with the trident and the arrival of Mikis.
#include <ostream>

#include "engine/core/console.h"
#include "game/common/shell_globals.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_game.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"

using Vezaziz::console;

namespace mission1 {

namespace {

// ---- The prostitute ----

void ListeProstituee()
{
    // Either kind of object opens subjects 2 and 3; owning neither leaves them out of the list.
    if (NombrePossedeTypeObjet(razadori, "x_ppr") > 0 || !PossedeTypeObjet(razadori, "x_bdm").empty()) {
        for (uint8_t d : {2, 3}) {
            SetSujetOn(1, 1, 3, 1, d);
            AddSujet(1, 1, 3, 1, d);
        }
    }
    // Subject 4 is switched on at every build of the list, while 5, 6 and 7 are added with
    // whatever state they already have.
    SetSujetOn(1, 1, 3, 1, 4);
    for (uint8_t d : {4, 5, 6, 7})
        AddSujet(1, 1, 3, 1, d);
}

void Prostituee(CInterfaceMoteur* Interf)
{
    // A reference, so each assignment is kept in Interf for the next frame. 0 is conversation, 20
    // and 21 the gift of the gem, 1, 2, 666 and 667 the robbery, 5 and 6 her flight; 668 and 7 do
    // nothing further.
    int32_t& etat = Interf->etat_prostituee;
    if (etat == 20) {
        // VaVers was started when subject 3 was chosen; the gem is brought out only after that
        // walk has ended.
        if (!IsEnDeplacement(razadori)) {
            Interf->bon_choix_pute = 1;
            etat = 21;
            const std::string gemme = PossedeTypeObjet(razadori, "x_ppr");
            PrendreObjetInventaire(razadori, gemme);
            // The name of the gem is fetched before it leaves the inventory, because the queued
            // command needs it to remove the right object.
            File(razadori, "Prendre debout", 1, false, "RemoveObjetInventaire", razadori, gemme);
        }
    } else if (etat == 21) {
        // Waits for the queued hand-over to finish. The test for 0 below is a separate if, so
        // conversation resumes in this same frame.
        if (!PossedePersoObjetCommande(razadori)) {
            etat = 0;
            StopIa(razadori);
        }
    }
    if (etat == 0) {
        // A subject that has gone off is the signal that it was picked. Subject 2 leads to the
        // robbery.
        if (IsSujetOff(1, 1, 3, 1, 2)) {
            QuitModeSujet();
            etat = 1;
        }
        if (IsSujetOff(1, 1, 3, 1, 4)) {
            // Switched on again at once; otherwise this branch would fire on every frame and close
            // the subject list each time.
            SetSujetOn(1, 1, 3, 1, 4);
            QuitModeSujet();
        }
        if (IsSujetOff(1, 1, 3, 1, 3)) {
            SetSujetOn(1, 1, 3, 1, 3);
            QuitModeSujet();
            RunIa(razadori);
            // The state changes before the tests below, which check it again so that a press in
            // this frame cannot reopen the list during the walk.
            etat = 20;
            VaVers(razadori, prostituee);
        }
        if (IsDevant(razadori, prostituee, 60, 0)) {
            if (etat == 0 && ActionPressee(Interf)) {
                ClearSujet();
                ListeProstituee();
                AfficheListeSujet(true, false, false, true);
                console << " sujet pute 2, 3, 4  5, 6, 7" << std::endl;
            }
        } else if (GetNumNextDialogue(1, 1, 3, 1) == 1 && Distance(razadori, prostituee) < 400.0f) {
            // She speaks first when he comes within 400 without facing her, and only while
            // dialogue 1 is still the next one.
            OrientePersoEntite(prostituee, razadori, 20, false);
            OrientePersoEntite(razadori, prostituee, 20, false);
            ClearSujet();
            ListeProstituee();
            AfficheDialogueEtListeSujet(1, 1, 3, 1, 1, true, false, false, true);
        }
        // States above 0 are the only ones to reach the switch, so a robbery chosen in this frame
        // begins on the next.
        return;
    }
    switch (etat) {
    case 1:
        RunIa(razadori);
        GoCamera(1);
        Fixe();
        // Both go to the same point, and state 2 waits for both to arrive before the fade begins.
        VaVers(razadori, "pp_09ale");
        VaVers(prostituee, "pp_09ale");
        etat = 2;
        break;
    case 2:
        if (!IsEnDeplacement(razadori) && !IsEnDeplacement(prostituee)) {
            FadeIn(0);
            etat = 666;
        }
        break;
    case 666:
        if (EndFadeIn()) {
            console << "la pute depouille razadori" << std::endl;
            // Moving him, taking his money and removing her all wait for EndFadeIn, so the jump
            // happens behind the completed fade.
            GoPersoObjetEtat(razadori, "pause", true);
            File(razadori, "Marcher", 5, true);
            Place("t_her_volpute", razadori);
            UnLock();
            TrackDirect(razadori);
            SuprimmeArgentRazadori();
            StopIa(razadori);
            UnFixeAll();
            // Counts the thefts, here without looking at whether any money was found.
            ++Interf->vol_prostituee;
            Desactive(prostituee);
            etat = 667;
            FadeOut(0);
        }
        break;
    case 667:
        if (EndFadeOut()) {
            // Her absence is commented on only after the fade-out has finished.
            AfficheDialogueNB(1, 1, 3, 1, 8);
            etat = 668;
        }
        break;
    case 5:
        RunIa(razadori);
        Track(prostituee);
        VaVers(prostituee, "pp_02ale", "Courir");
        // Said once as she starts to run rather than in every frame of her
        // flight.
        console << "distance pute pp02: " << Distance(prostituee, "pp_02ale") << std::endl;
        etat = 6;
        break;
    case 6:
        // She is removed within 600 of her goal, not on arrival, and the camera goes back to the
        // hero at the same moment.
        if (Distance(prostituee, "pp_02ale") < 600.0f) {
            StopIa(razadori);
            TrackDirect(razadori);
            Desactive(prostituee);
            etat = 7;
        }
        break;
    default:
        break;
    }
}

// ---- The soldier at the fire ----

void SoldatFeu(CInterfaceMoteur* Interf)
{
    // 0 means the bottle has not been given, 1 that he is bringing it out, 2 that the soldier is
    // taking and drinking it, 3 that he is finishing, and 4 that normal subjects are open.
    int32_t& etat = Interf->etat_soldat_feu;
    if (FaceAFace(razadori, soldat_feu)) {
        if (ActionPressee(Interf)) {
            // With 1, 2 or 3 neither branch applies, so a press cannot open a dialogue during the
            // hand-over.
            if (etat >= 4) {
                AfficheSujetEvenement(1, 1, 3, 4, true, false, false, true);
                console << " sujet sfc 3, 4  5, 6" << std::endl;
            } else if (etat == 0) {
                if (AObjetMain(razadori) == bouteille) {
                    ClearSujet();
                    SetSujetOn(1, 1, 3, 4, 2);
                    AddSujet(1, 1, 3, 4, 2);
                    AfficheListeSujet(true, false, false, true);
                    console << " sujet sfc 2: bouteille" << std::endl;
                } else {
                    AfficheDialogue(1, 1, 3, 4, 1, true);
                }
            }
        }
        // The next dialogue reaching 3 is the sign that the bottle subject has been used; the test
        // on 0 makes it start the scene once.
        if (GetNumNextDialogue(1, 1, 3, 4) == 3 && etat == 0) {
            etat = 1;
            RunIa(razadori);
            PrendreObjetInventaire(razadori, bouteille);
        }
    }
    // Tested outside the face-to-face block, so the hand-over carries on even if the two stop
    // facing each other.
    if (GetNumNextDialogue(1, 1, 3, 4) == 3) {
        if (etat == 1 && !PossedePersoObjetCommande(razadori)) {
            File(razadori, "Prendre debout", 1, true);
            File(soldat_feu, "Prend bouteille", 1, false);
            // The Place call travels with the drinking command, which ties putting down the bottle
            // to that command and not to this frame.
            File(soldat_feu, "Boit", 1, false, "Place", "t_sfc_pose_bou", bouteille, nullptr, "t_sfc_pose_bou");
            etat = 2;
            for (uint8_t d : {3, 4, 5})
                SetSujetOn(1, 1, 3, 4, d);
            // Subject 6 is offered only if etat_mikis is still below 6 at this moment.
            if (Interf->etat_mikis < 6)
                SetSujetOn(1, 1, 3, 4, 6);
        } else if (etat == 2 && GetPersoAnim(soldat_feu) == "boit pose") {
            MetEnMain(soldat_feu, bouteille, "");
            etat = 3;
        } else if (etat == 3 && GetPersoAnim(soldat_feu) == "pause") {
            // Being back in "pause" shows that the drinking is over; only then does he turn to the
            // hero and the hero's control state return.
            OrientePersoEntite(soldat_feu, razadori, 20, false);
            StopIa(razadori);
            etat = 4;
        }
    }
    if (Interf->GetCommandeR(CInterfaceMoteur::journal))
        console << "Interf->etat_voleur_ruines : " << Interf->etat_voleur_ruines << std::endl;
}

// ---- The thief of the ruins ----

void Voleur(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_voleur_ruines;
    // Chooses the version of the later lines: 6 up to etat_mikis 10, 20 from 11 on. The first
    // line, in state 2, and the closing dialogue use 6 in both cases.
    const uint8_t ev = Interf->etat_mikis > 10 ? 20 : 6;
    // The states run 0, 1, 50, 2, 100, 3, 4, 5, 6, 7, 8, so the numbers do not show the order.
    // Steps follow one another by waiting for a walk, a command, a dialogue, an animation or a
    // fade.
    switch (etat) {
    case 0:
        // Entering the zone is not enough: he must also be turned towards the thief's mark.
        if (DansTrigger("t_zone_voleur", razadori) && ISOriente2D(razadori, "t_agresse_voleur", 100)) {
            RunIa(razadori);
            DesactiveCamera(19);
            Place("t_vra_attaque", voleur_ruines);
            RunCollision(voleur_ruines);
            // The walks are started by the VaVers calls inside these two console lines. Removing
            // the output without keeping the calls would leave both characters where they are.
            console << "razadori: " << VaVers(razadori, "t_agresse_razadori", "Marcher", 10.0f) << std::endl;
            console << "voleur_ruines: " << VaVers(voleur_ruines, "t_agresse_voleur", "Marcher", 10.0f) << std::endl;
            OrientePersoEntite(voleur_ruines, razadori, 1, true);
            etat = 1;
        }
        break;
    case 1:
        // The thief need only come within 120 of his mark; state 50 closes the remaining gap.
        if (!IsEnDeplacement(razadori) && Distance("t_agresse_voleur", voleur_ruines) < 120.0f) {
            console << "dist" << Distance(razadori, "t_agresse_voleur") << std::endl;
            GoCamera(19);
            // Collisions are off for both before they are set on their marks, so that they can
            // stand close together. The hero's is turned on again in state 6.
            StopCollision(voleur_ruines);
            StopPerso(voleur_ruines);
            StopCollision(razadori);
            StopPerso(razadori);
            GoPersoObjetEtat(razadori, "pause", false);
            GoPersoObjetEtat(voleur_ruines, "vol pied gauche", false);
            etat = 50;
        }
        break;
    case 50:
        // Done one frame after the stop and the change of animation, putting both exactly where
        // the shared animation needs them.
        Place("t_agresse_razadori", razadori);
        Place("t_agresse_voleur", voleur_ruines);
        etat = 2;
        break;
    case 2:
        if (!PossedePersoObjetCommande(voleur_ruines)) {
            AfficheReplique(1, 1, 3, 6, 1, 1, false);
            etat = 100;
        }
        break;
    case 100:
        // Without this wait the second line would be started while the first is still being
        // spoken.
        if (SansDialogue(Interf)) {
            AfficheReplique(1, 1, 3, ev, 1, 2, false);
            etat = 3;
        }
        break;
    case 3:
        if (SansDialogue(Interf)) {
            // The result picks the outcome: true means money was taken, which gives dialogue 3 and
            // adds to the count; false gives dialogue 2 and leaves the count alone.
            if (SuprimmeArgentRazadori()) {
                AfficheDialogue(1, 1, 3, ev, 3, false);
                ++Interf->vol_voleur_ruines;
            } else {
                AfficheDialogue(1, 1, 3, ev, 2, false);
            }
            etat = 4;
        }
        break;
    case 4:
        if (SansDialogue(Interf)) {
            // The hero's fall is attached to the thief's command, so the two movements are tied
            // together instead of being started separately.
            File(voleur_ruines, "Coupe gorge", 1, false, "SendPersoObjetCommande", razadori, "Tombe voleur");
            StopIa(razadori);
            etat = 5;
        }
        break;
    case 5:
        // The fade waits for this exact animation name, that is, until the hero is down.
        if (GetPersoAnim(razadori) == "tombe voleur stand") {
            FadeIn(0);
            etat = 6;
        }
        break;
    case 6:
        if (EndFadeIn()) {
            FadeOut(0);
            // Removing the thief and laying the hero out elsewhere in his pose happen once the
            // fade-in has ended.
            Desactive(voleur_ruines);
            RunCollision(razadori);
            GoPersoObjetEtat(razadori, "alonge ecroule", true);
            GoCamera(12);
            UnLock();
            etat = 7;
        }
        break;
    case 7:
        if (EndFadeOut()) {
            File(razadori, "Se Releve", 1, true);
            // Only the first successful theft is followed by this dialogue: a count of 0, when he
            // had nothing, and a count of 2 both skip it.
            if (Interf->vol_voleur_ruines == 1)
                AfficheDialogueNB(1, 1, 3, 6, 4);
            etat = 8;
        }
        break;
    default:
        break;
    }
}

// ---- The blacksmith, Mikis and the trident ----

void Forgeron(CInterfaceMoteur* Interf)
{
    if (DansTrigger("t_zone_for", razadori) && FaceAFace(razadori, forgeron)) {
        // Avoids tracking the smith afresh on every frame and leaves the camera on Mikis when he
        // has just been made its target.
        if (name_entite_tracker != forgeron && name_entite_tracker != mikis)
            Track(forgeron);
        if (GetNumNextDialogue(1, 1, 3, 8) == 1) {
            OrientePersoEntite(razadori, forgeron, 20, false);
            SujetForgeron();
            AfficheDialogueEtListeSujet(1, 1, 3, 8, 1, true, false, false, true);
        }
        // The state test matters because the dialogue number can stay at 3 for many frames, and
        // the trident must be brought out only once.
        if (Interf->etat_forgeron == 0 && GetNumNextDialogue(1, 1, 3, 16) == 3) {
            console << "debut trident" << std::endl;
            Interf->etat_forgeron = 1;
            RunIa(razadori);
            PrendreObjetInventaire(razadori, trident);
        }
        // Subject 4 having gone off summons Mikis. Setting arrive_mikis to 1 prevents a second
        // placing and starts his walk below in the same call.
        if (IsSujetOff(1, 1, 3, 8, 4) && Interf->arrive_mikis == 0) {
            Track(mikis);
            Place("pp_11ale", mikis);
            RunCollision(mikis);
            RunIa(razadori);
            Interf->arrive_mikis = 1;
        }
        if (ActionPressee(Interf)) {
            SujetForgeron();
            // The trident dialogue needs both etat_mikis at 6 or more and its subject 2 already
            // off; otherwise the plain list is shown.
            if (Interf->etat_mikis < 6 || !IsSujetOff(1, 1, 3, 16, 2))
                AfficheListeSujet(true, false, false, true);
            else
                AfficheDialogueEtListeSujet(1, 1, 3, 16, 1, true, false, false, true);
        }
    } else if (name_entite_tracker != razadori) {
        // The camera returns to the hero only in the band between 260 and 350, so a hero far from
        // the forge does not take the camera from another scene.
        const float d = Distance(razadori, forgeron);
        if (d > 260.0f && d < 350.0f)
            Track(razadori);
    }

    // Kept outside the zone test, so Mikis completes his arrival even if the hero walks away. 1 is
    // summoned, 2 walking, 3 arrived.
    if (Interf->arrive_mikis == 1) {
        VaPretEntite(mikis, "t_mikis", false, "Marcher", 50, 50, razadori, true, false, false);
        Interf->arrive_mikis = 2;
    } else if (Interf->arrive_mikis == 2 && !IsEnDeplacement(mikis)) {
        Interf->arrive_mikis = 3;
        // Ends the RunIa made when Mikis was summoned; the hero is held until the walk is over.
        StopIa(razadori);
        Track(razadori);
    }

    int32_t& etat = Interf->etat_forgeron;
    switch (etat) {
    case 1:
        if (GetNumNextReplique(1, 1, 3, 16, 2) == 2) {
            etat = 2;
            File(forgeron, "Prend", 1, true);
        }
        break;
    case 2:
        // Queued one frame after the smith's gesture, so the two movements begin nearly together.
        File(razadori, "Prendre debout", 1, false);
        etat = 3;
        break;
    case 3:
        if (!PossedePersoObjetCommande(razadori)) {
            // The exchange takes place when the hero's move has ended. The smith holds x_trf, a
            // separate object from the hero's trident, and state 6 does the reverse.
            EnleveEnMain(razadori);
            MetEnMain(forgeron, "x_trf", "");
            etat = 4;
        }
        break;
    case 4:
        // The smith keeps the trident until the conversation is over.
        if (SansDialogue(Interf)) {
            File(forgeron, "Rend", 1, true);
            etat = 5;
        }
        break;
    case 5:
        File(razadori, "Prendre debout", 1, false);
        StopIa(razadori);
        etat = 6;
        break;
    case 6:
        if (!PossedePersoObjetCommande(razadori)) {
            EnleveEnMain(forgeron);
            MetEnMain(razadori, trident, "");
            etat = 7;
        }
        break;
    default:
        break;
    }
}

} // namespace

// Runs the scenes on every call. Their progress is kept in separate fields of Interf, so one can
// wait while another advances, but they share the hero, the camera and the dialogue system.
void PersonnagesDuMarche(CInterfaceMoteur* Interf)
{
    Prostituee(Interf);
    SoldatFeu(Interf);
    Voleur(Interf);
    Forgeron(Interf);
}

} // namespace mission1
