// Sequence 6 of episode 1: the prison "PDC" and the escape, the camp "CM2"
// (the stone from the roof, the way out with Koppeas, or the capture) and
// the helmet of the headquarters "QGN"; the way out hands over to episode 2.
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/entities/script_turning.h"
#include "game/missions/m1/mission1.h"
#include "game/missions/m1/mission1_common.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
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
using namespace mission1;

namespace {

// Runs the prison, the camp and the headquarters as state machines kept in the game interface, so
// progress survives from one call to the next. Sequence6et7 picks the decor; a step gives its
// orders, moves its state on, and later calls wait for an animation, an empty queue, a dialogue or
// a fade. The machines feed each other: Evasion puts etat_kopeas at 10, which Capture reads, and
// Capture loads the prison with etat_garde_ne at 24, which Prison turns into the game over. The
// disguise put on in the headquarters decides between Sortie and Capture.
double Horloge(const CInterfaceMoteur* Interf) { return Interf->time_game.Time(); }

// ---- The prison ----

void Evasion(CInterfaceMoteur* Interf)
{
    // States 0 and 10 are resting points without a case here. Prison moves them to 1 and 11 when
    // the action key is pressed at the hook, so the bucket comes first and the cutting of the
    // bonds second.
    int32_t& etat = Interf->etat_hero;
    switch (etat) {
    case 1:
        StopCollision(seau);
        Place("t_her_seau", razadori);
        OrientePersoEntite(razadori, "t_pdccm201", 1, true);
        File(razadori, "Prend Seau", 1, false, "MetEnMain", razadori, seau);
        etat = 2;
        break;
    case 2:
        // The bucket leaves his hand and appears in the scene in the same call, at the moment the
        // throw shows, so it is neither doubled nor missing.
        if (GetPersoAnim(razadori) == "jette seau") {
            RemoveObjetInventaire(razadori, seau);
            Active(seau);
            File(seau, "Tombe", 1, false);
            MetEnMain(razadori, "x_men", "");
            StopIa(razadori);
            // Gives the hero back to the player, who has to return to the hook for the second
            // half.
            etat = 10;
        }
        break;
    case 11:
        GoCamera(2);
        Place("t_her_seau", razadori);
        OrientePersoEntite(razadori, "t_pdccm201", 1, true);
        // Prison acts on a landing only while porte_sac is set. Clearing it keeps later falls from
        // putting him back into "pause menottes".
        Interf->porte_sac = 0;
        // The removal of "x_men" is attached to the command, so the object goes with the cutting
        // and not before it.
        File(razadori, "Coupe menottes", 1, false, "RemoveObjetInventaire", razadori, "x_men");
        VaPretEntite(razadori, "pp_04pdc", false, "Marcher", 1, 1, "t_crochet", true, false, false);
        Interf->SetCommandeInventaireValide(true);
        etat = 12;
        break;
    case 12:
        if (!IsEnDeplacement(razadori)) {
            Track(koppeas);
            File(koppeas, "Se lever", 1, false);
            etat = 13;
        }
        break;
    case 13:
        if (!PossedePersoObjetCommande(koppeas)) {
            VaVers(koppeas, "t_her_seau", "Marcher", 1.0f, "", true);
            etat = 14;
        }
        break;
    case 14:
        // Distance alone would not do: he must also have stopped in the bound pose before his own
        // cutting can start.
        if (GetPersoAnim(koppeas) == "pause menottes" && Distance("t_her_seau", koppeas) < 150.0f) {
            AfficheDialogueNB(1, 1, 6, 1, 6);
            File(koppeas, "Coupe menottes", 1, false, "RemoveObjetInventaire", koppeas, "x_mek");
            console << "koppeas arrive" << std::endl;
            GoCamera(1);
            UnLock();
            etat = 15;
        }
        break;
    case 15:
        if (SansDialogue(Interf)) {
            // Start of the short look at "t_pdccm202". State 16 needs strictly more than 1.0 on
            // the game clock: begun at 12.0, it is still waiting at 13.0.
            Interf->time_razadori = static_cast<float>(Horloge(Interf));
            etat = 16;
            Track("t_pdccm202");
        }
        break;
    case 16:
        if (Horloge(Interf) - Interf->time_razadori > 1.0) {
            StopIa(razadori);
            etat = 20;
            Track(razadori);
        }
        break;
    case 20:
        // The fifth talk must have been played already. Prison plays at most one for each press
        // before Koppeas, so the player has to hear him out before the hole in the roof works.
        if (ActionPressee(Interf) && IsDialoguePlay(1, 1, 6, 1, 5) && DansTrigger("t_trou_toit", razadori)) {
            etat = 21;
            // In state 10 Capture seizes the hero near the guard even when he is disguised.
            Interf->etat_kopeas = 10;
            OrientePersoEntite(razadori, koppeas, 20, false);
            VaVers(koppeas, razadori);
        }
        break;
    case 21:
        if (!IsEnDeplacement(koppeas)) {
            Place("t_cm2pdc02", razadori);
            Track("t_toit_prison");
            PlayCinematique("esc_prison_0");
            // No case handles 22, so this machine rests; the next value given to etat_hero is 31,
            // in PierreDuToit.
            etat = 22;
        }
        break;
    default:
        break;
    }
}

void Prison(CInterfaceMoteur* Interf)
{
    // Capture leaves 24 behind when it loads this decor and starts the fade. The game over waits
    // for that fade to end, and 25 keeps it from being set twice.
    if (Interf->etat_garde_ne == 24 && EndFadeOut()) {
        Interf->nomCinematiqueGameOver = "noCine";
        Interf->GameOver = 1;
        Interf->etat_garde_ne = 25;
    }
    // Landing is handled in two steps: "reception" arms chute_objet, then the first "pause" after
    // it is replaced by the bound pose and the marker is cleared. Testing "pause" alone would also
    // catch poses that follow no fall.
    if (Interf->porte_sac && Interf->chute_objet == 0 && GetPersoAnim(razadori) == "reception") {
        Interf->chute_objet = 1;
    } else if (Interf->chute_objet == 1 && GetPersoAnim(razadori) == "pause") {
        GoPersoObjetEtat(razadori, "pause menottes", true);
        Interf->chute_objet = 0;
    }
    if (ActionPressee(Interf) && GetPersoAnim(razadori) == "pause menottes" && DansTrigger("t_crochet", razadori) &&
        ISOriente2D(razadori, "t_pdccm201", 90)) {
        console << "dans t_crochet -----------------" << std::endl;
        // Any other state ignores the press, so a scene already running cannot be restarted from
        // the hook.
        if (Interf->etat_hero == 0 || Interf->etat_hero == 10) {
            RunIa(razadori);
            Interf->etat_hero = Interf->etat_hero == 0 ? 1 : 11;
        }
    }
    // Called after the test above, so a state set there is played in this same call.
    Evasion(Interf);
    if (ActionPressee(Interf) && IsDevant(razadori, koppeas, 60, 0)) {
        // Plays the first of the five talks not yet heard. With 1 and 2 played, a press gives 3;
        // once all five are played, a press gives nothing.
        for (uint8_t d = 1; d <= 5; ++d) {
            if (!IsDialoguePlay(1, 1, 6, 1, d)) {
                AfficheDialogue(1, 1, 6, 1, d, true);
                break;
            }
        }
    }
}

// ---- The camp ----

void PierreDuToit(CInterfaceMoteur* Interf)
{
    // The camera limits only the picking up and the start of the throw. The states below must run
    // outside this test, since state 31 itself changes to camera 9.
    if (DansCamera(11)) {
        if (ActionPressee(Interf) && IsDevant(razadori, pierre_toit, 60, 0)) {
            // The inventory command stays off while he carries the stone, and comes back when he
            // steps to the edge to throw it.
            Interf->SetCommandeInventaireValide(false);
            File(razadori, "Prendre pierre sol", 1, false, "MetEnMain", razadori, pierre_toit);
        } else if (UtiliserPresse(Interf) && AObjetMain(razadori) == pierre_toit &&
                   DansTrigger("t_bord_toit_prison", razadori)) {
            console << " t_bord_toit_prison ___________" << std::endl;
            Interf->SetCommandeInventaireValide(true);
            VaVers(razadori, "t_lance_pierre", "Marcher", 1.0f, "", true);
            Interf->etat_hero = 31;
        }
    }
    int32_t& etat = Interf->etat_hero;
    // May be null. The radius changes are guarded for that reason, while the other calls take the
    // guard by name.
    CPerso* const garde = IsPerso(garde_pc);
    switch (etat) {
    case 31:
        if (GetPersoAnim(razadori) == "pause pot" && Distance("t_lance_pierre", razadori) < 200.0f) {
            GoCamera(9);
            Place("t_lance_pierre", razadori);
            OrientePersoEntite(razadori, garde_pc, 1, true);
            RemoveObjetInventaire(razadori, pierre_toit);
            Active(pierre_toit);
            StopCollision(pierre_toit);
            File(razadori, "Jette pierre", 1, true);
            File(garde_pc, "Tombe pierre", 1, true);
            // The smaller radius lasts for the fall only; state 33 puts 140 back during the fade.
            if (garde != nullptr)
                garde->SetRadius(70.0f);
            File(pierre_toit, "Tombe", 1, true);
            etat = 32;
        }
        break;
    case 32:
        // Hero and guard must both have finished, or the fade would cut off the slower of the two.
        if (!PossedePersoObjetCommande(razadori) && !PossedePersoObjetCommande(garde_pc)) {
            FadeIn(0);
            etat = 33;
        }
        break;
    case 33:
        // The guard is moved and his collisions are removed once the fade in has ended and before
        // the fade out starts, so the player does not see the change.
        if (EndFadeIn()) {
            Place(garde_pc, garde_pc);
            if (garde != nullptr)
                garde->SetRadius(140.0f);
            StopCollisionMesh(garde_pc);
            StopCollision2D(garde_pc);
            ReplaceOrigine(razadori);
            FadeOut(0);
            etat = 34;
            StopIa(razadori);
            UnLock();
            Track(razadori);
        }
        break;
    default:
        break;
    }
}

void Sortie(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_kopeas;
    switch (etat) {
    case 11:
        // All three conditions are needed: a disguise, the hero within 500 of the guard and
        // Koppeas within 600. Until then Koppeas goes on following, and leaving state 11 is also
        // what stops Ia_Koppeas from giving him orders.
        if (Interf->razadori_deguise != 0 && Distance(razadori, garde_ne) < 500.0f &&
            Distance(koppeas, garde_ne) < 600.0f) {
            AfficheDialogue(1, 1, 7, 2, 1, true);
            VaPretEntite(razadori, "t_cm2_sortie_her", false, "Marcher", 10, 10, garde_ne, true, true, false);
            VaPretEntite(koppeas, "t_cm2_sortie_kop", false, "Marcher", 10, 10, "", true, true, false);
            etat = 12;
        } else {
            Ia_Koppeas();
        }
        break;
    case 12:
        // The subjects open only when the spoken line is over and both have reached their places.
        if (SansDialogue(Interf) && !IsEnDeplacement(razadori) && !IsEnDeplacement(koppeas)) {
            StopIa(razadori);
            AfficheSujetEvenement(1, 1, 7, 2, true, true, true, true);
            etat = 13;
        }
        break;
    case 13:
        if (!IsModeSujetOrDialogue()) {
            RunIa(razadori);
            OrientePersoEntite(garde_ne, "x_pnecm2", 20, false);
            OrientePersoEntite(razadori, "t_fin_de_lepisode", 20, false);
            OrientePersoEntite(koppeas, "t_fin_de_lepisode", 20, false);
            File("x_pnecm2", "Action", 1, false);
            File(koppeas, "Marcher", 2, false);
            etat = 14;
        }
        break;
    case 14:
        // The last walk of Koppeas closes the scene: his empty queue triggers the passage to the
        // next episode, and 15 keeps these values from being written again.
        if (!PossedePersoObjetCommande(koppeas)) {
            Interf->episode = 2;
            Interf->sequence = 0;
            Interf->evenement = 0;
            Interf->missionComplete = 11;
            etat = 15;
        }
        break;
    default:
        break;
    }
}

void Capture(CInterfaceMoteur* Interf)
{
    // Tested on every call, including those in the middle of a capture. A disguised hero is left
    // alone here unless Koppeas is in state 10.
    if (!(Interf->etat_kopeas == 10 || Interf->razadori_deguise == 0) || Distance(razadori, garde_ne) >= 400.0f)
        return;
    int32_t& etat = Interf->etat_garde_ne;
    if (etat < 20) {
        RunIa(razadori);
        File(garde_ne, "Garde", 1, false, "", "", "", nullptr, razadori);
        Active(soldat_plage);
        Place("pp_10cm2", soldat_plage);
        // Past the test at the top, a disguised hero can only mean that Koppeas is in state 10,
        // which is why he gets a line of his own.
        if (Interf->razadori_deguise != 0)
            AfficheDialogueNB(1, 1, 1, 53, 1);
        else
            AfficheDialogueNB(1, 1, 7, 4, 1);
        etat = 20;
    } else if (etat == 20) {
        if (SansDialogue(Interf)) {
            Lock();
            TrackDirect(soldat_plage);
            RunCollision(soldat_plage);
            // The soldier runs at the hero when Koppeas is in state 10, and at Koppeas himself
            // when he is in state 11.
            if (Interf->etat_kopeas == 10)
                VaPretEntite(soldat_plage, razadori, true, "Courir", 300, 300, "", true, false, false);
            else if (Interf->etat_kopeas == 11)
                VaPretEntite(soldat_plage, koppeas, true, "Courir", 300, 300, "", true, false, false);
            etat = 21;
        }
    } else if (etat == 21) {
        // Koppeas has to have arrived too, except in state 10, where he takes no part in the
        // chase.
        if (IsArrive(soldat_plage) && (IsArrive(koppeas) || Interf->etat_kopeas == 10)) {
            Track(razadori);
            File(soldat_plage, "Garde", 1, false, "", "", "", nullptr, razadori);
            etat = 22;
        }
    } else if (etat == 22) {
        if (!PossedePersoObjetCommande(soldat_plage) && SansDialogue(Interf)) {
            FadeIn(1);
            etat = 23;
        }
    } else if (etat == 23) {
        if (EndFadeIn()) {
            // The inventory is emptied before "x_men" is put in the hero's hand; the other way
            // round, the bonds would go with the rest.
            VideInventaire(razadori);
            LoadDecor("PDC", Interf);
            ReplaceOrigine(razadori);
            // Arms the landing test in Prison.
            Interf->porte_sac = 1;
            GoPersoObjetEtat(razadori, "pause assis menottes", true);
            MetEnMain(razadori, "x_men", "");
            // Undoes what Deguisement did: the helmet comes off his head and his own texture
            // returns.
            Dettache("x_cas2");
            Desactive("x_cas2");
            RestoreMap(razadori);
            RemoveObjetInventaire(razadori, epee);
            Desactive(koppeas);
            TrackDirect(razadori);
            UnLock();
            FadeOut(1);
            etat = 24;
        }
    }
}

// ---- The headquarters ----

void Deguisement(CInterfaceMoteur* Interf)
{
    // 0 is undisguised, 1 is waiting for the fade, 2 is wearing the helmet. Sortie and Capture
    // only compare with 0, so 1 already counts as disguised for them.
    int32_t& deguise = Interf->razadori_deguise;
    if (ActionPressee(Interf) && IsDevant(razadori, "x_cas2", 60, 0) && deguise == 0)
        PrendreSol(razadori, "x_cas2", "");
    // Owning the helmet is not enough: the gesture of picking it up must have ended before the
    // fade starts.
    if (deguise == 0 && PossedeObjet(razadori, "x_cas2") && !PossedePersoObjetCommande(razadori)) {
        console << "h\xe9ritias se d\xe9guise" << std::endl;
        deguise = 1;
        FadeIn(0);
    } else if (deguise == 1 && EndFadeIn()) {
        // Texture, helmet and sword change together between the two fades.
        ChangeMap(razadori, "M_her.TGA", "m_hes.tga");
        Attache("x_cas2", razadori, "tete", true);
        MetEnMain(razadori, epee, "");
        deguise = 2;
        Desactive("x_paq");
        FadeOut(0);
    }
}

} // namespace

void Sequence6et7(CInterfaceMoteur* Interf)
{
    // One decor is served per call, and a decor outside these three does nothing.
    if (Interf->decors == "PDC") {
        Prison(Interf);
    } else if (Interf->decors == "CM2") {
        PierreDuToit(Interf);
        Sortie(Interf);
        Capture(Interf);
    } else if (Interf->decors == "QGN") {
        Deguisement(Interf);
    }
}
