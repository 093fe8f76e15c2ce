// Sequences 3 and 5 of episode 1: the pass obtained (music in "CM3",
// Nathos in "QGN", Mikis in the ruins "ALE"), then Nathos's search and the
// hero's arrest in "QGN", which takes him to the prison.
#include <ostream>

#include "engine/core/console.h"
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

// Also played in the ruins, when the hero comes round in Mikis.
constexpr short kMusiqueCM3 = 34;

// Takes at most one step per call; the state is kept in Interf, so it outlasts a change of set.
// States 0 to 4 are the talk and Mikis's departure, 5 to 8 the hero struck down and waking, 9 and
// 10 the dog and the finding of the body, 11 the passage to sequence 5, and 12 the end.
void Mikis(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_mikis;
    switch (etat) {
    case 0:
        if (IsSujetOff(1, 1, 3, 10, 2)) {
            etat = 1;
            console << "fin du dialogue mikis s'en va" << std::endl;
        }
        if (IsRepliquePlay(1, 1, 3, 10, 2, 6)) {
            // The reset makes the gesture run once for the reply instead of on every later call.
            ResetRepliquePlay(1, 1, 3, 10, 2, 6);
            File(mikis, "Defaut", 2, true);
            SendPersoObjetCommande(mikis, "Montre", 1, false, "OrientePersoEntite", mikis, razadori, "", "", "",
                                   nullptr, "pp_11ale");
        }
        if (FaceAFace(razadori, mikis) && ActionPressee(Interf)) {
            // The first talk plays dialogue 1 at once; later ones offer subject 2, whose end leads
            // to state 1.
            if (GetNumNextDialogue(1, 1, 3, 10) == 1) {
                AfficheDialogue(1, 1, 3, 10, 1, true);
            } else {
                ClearSujet();
                AddSujet(1, 1, 3, 10, 2);
                AfficheListeSujet(true, false, false, true);
            }
        }
        break;
    case 1:
        if (!IsModeSujetOrDialogue()) {
            // The hero stays under script control from here to state 4, where StopIa releases him
            // once the body is placed.
            RunIa(razadori);
            OrientePersoEntite(mikis, "pp_11ale", 20, false);
            File(mikis, "Marcher", 5, true);
            Track(mikis);
            etat = 2;
        }
        break;
    case 2:
        if (!PossedePersoObjetCommande(mikis)) {
            OrientePersoEntite(razadori, mikis, 20, false);
            OrientePersoEntite(mikis, razadori, 20, false);
            AfficheDialogue(1, 1, 3, 10, 3, true);
            etat = 3;
        }
        break;
    case 3:
        if (SansDialogue(Interf)) {
            VaVers(mikis, "pp_13ale");
            etat = 4;
        }
        break;
    case 4:
        if (!IsEnDeplacement(mikis)) {
            // The walk has ended, so Mikis can be given the dead pose and moved to the place where
            // the hero comes upon him in state 10.
            GoPersoObjetEtat(mikis, "mort2", true);
            Place("t_meurtre_mikis", mikis);
            StopIa(razadori);
            TrackDirect(razadori);
            etat = 5;
        }
        break;
    case 5:
        if (DansTrigger("t_assome", razadori)) {
            RunIa(razadori);
            etat = 6;
        }
        break;
    case 6:
        // Waits for the idle animation, so that the cinematic does not cut into a move in
        // progress.
        if (GetPersoAnim(razadori) == "pause") {
            Interf->ellipse = 0;
            PlayCinematique("assom_0");
            GoCamera(14);
            etat = 7;
        }
        break;
    case 7:
        if (!PossedePersoObjetCommande(razadori)) {
            Place("t_her_reveil_assome", razadori);
            console << "anim razadori  : " << GetPersoAnim(razadori) << std::endl;
            GoPersoObjetEtat(razadori, "se releve", true);
            JouerMusique(kMusiqueCM3, 1, 1, 100, false, false);
            etat = 8;
        }
        break;
    case 8:
        if (GetPersoAnim(razadori) == "pause") {
            console << "chien" << std::endl;
            // Puts Sequence5 at its first state; that scene begins later, after state 11 has set
            // the sequence to 5.
            Interf->etat_soldat_plage = 0;
            // This is the object that Nathos's search puts in his hand in sequence 5.
            AddObjetInventaire(razadori, trident, "");
            Place("pp_14ale", chienerrant1);
            Active(chienerrant1);
            Track(chienerrant1);
            VaPretEntite(chienerrant1, "pp_25ale", false, "Courir", 50, 50, "", true, false, false);
            // The hero is free while the dog runs; state 9 ends when the dog is within 450 of
            // pp_25ale, before it need have arrived.
            StopIa(razadori);
            etat = 9;
        }
        break;
    case 9:
        if (Distance(chienerrant1, "pp_25ale") < 450.0f) {
            UnLock();
            ReplaceOrigine(chienerrant1);
            TrackDirect(razadori);
            etat = 10;
        }
        break;
    case 10:
        if (Distance(razadori, mikis) < 400.0f) {
            console << "mikis mort rep\xe9r\xe9" << std::endl;
            Track(mikis);
            OrientePersoEntite(razadori, mikis, 20, false);
            AfficheDialogue(1, 1, 4, 1, 1, true);
            etat = 11;
        }
        break;
    case 11:
        if (SansDialogue(Interf)) {
            Track(razadori);
            // Sequence5 acts in "QGN" alone, so the hero has to go back there for the story to
            // continue.
            Interf->sequence = 5;
            Place("t_spt_qgn", soldat_plage);
            etat = 12;
        }
        break;
    default:
        break;
    }
}

// Called when the FadeIn of Sequence5 has ended, and closed by a FadeOut, so the change of set,
// characters and objects falls between the two fades. Prison in the menu rebuilds the same state
// and has to follow any change made here.
void Arrestation(CInterfaceMoteur* Interf)
{
    // Undoes the StopCollision made for the fight.
    RunCollision(aide_nathos);
    StopIa(razadori);
    // etat_soldat_plage stays at 9; it is the change of sequence that ends the scene.
    Interf->sequence = 6;
    RemoveObjetInventaire(razadori, "x_lpa");
    RemoveObjetInventaire(razadori, epee);
    RemoveObjetInventaire(razadori, trident);
    VideInventaire(razadori);
    LoadDecor("PDC", Interf);
    Interf->porte_sac = 1;
    GoPersoObjetEtat(razadori, "pause assis menottes", true);
    MetEnMain(razadori, "x_men", "");
    // The inventory command is still off when this function returns.
    Interf->SetCommandeInventaireValide(false);
    GoPersoObjetEtat(koppeas, "pause assis menottes", true);
    MetEnMain(koppeas, "x_mek", "");
    Interf->etat_hero = 0;
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    Desactive(nathos);
    Desactive(aide_nathos);
    Active(soldat_plage);
    Place("t_spt_charge", soldat_plage);
    StopCollision(soldat_plage);
    // The way to "CM3" is closed and the one to "CM2" opened, and the two guards are moved to
    // match.
    Desactive("t_qgncm301");
    Desactive("t_qgncmi01");
    Active("t_qgncm201");
    Place("t_cm2_gne", garde_ne);
    Place("t_cm2_gpc", garde_pc);
    Active("x_paq");
    Active("x_cas2");
    if (!PossedeObjet(razadori, bouteille))
        Place("t_cm2_bou", bouteille);
    PlayCinematique("prison__0");
    // Comes last, so that everything above is in place before the picture returns.
    FadeOut(1);
}

} // namespace

void Sequence3(CInterfaceMoteur* Interf)
{
    // LaissezPasser leaves 15; moving on to 16 makes the music start on the first visit and not on
    // later ones.
    if (Interf->decors == "CM3" && Interf->etat_nathos == 15) {
        JouerMusique(kMusiqueCM3, 1, 1, 100, false, false);
        Interf->etat_nathos = 16;
    }
    // Keeps Nathos's subjects open after the pass has been given, as LaissezPasser does during
    // sequence 1.
    if (Interf->decors == "QGN" && ActionPressee(Interf) && FaceAFace(razadori, nathos)) {
        AfficheSujetEvenement(1, 1, 2, 6, true, false, false, true);
        console << "sujets nathos 2 3 5" << std::endl;
    }
    if (Interf->decors == "ALE")
        Mikis(Interf);
}

void Sequence5(CInterfaceMoteur* Interf)
{
    // Outside "QGN" the scene waits; its state is kept in Interf and goes on from there on the
    // hero's return.
    if (Interf->decors != "QGN")
        return;
    int32_t& etat = Interf->etat_soldat_plage;
    switch (etat) {
    case 0:
        if (Distance(razadori, nathos) < 400.0f) {
            Track(nathos);
            AfficheDialogueNB(1, 1, 5, 1, 1);
            VaPretEntite(razadori, nathos, false, "Marcher", 50, 50, soldat_plage, true, true, false);
            etat = 1;
        }
        break;
    case 1:
        // The hero's walk and the first dialogue overlap, so both must be over.
        if (!IsEnDeplacement(razadori) && SansDialogue(Interf)) {
            StopIa(razadori);
            AfficheDialogue(1, 1, 5, 1, 2, true);
            etat = 2;
        }
        break;
    case 2:
        if (SansDialogue(Interf)) {
            RunIa(razadori);
            OrientePersoEntite(razadori, nathos, 20, false);
            OrientePersoEntite(nathos, razadori, 20, false);
            File(nathos, "Fouille", 1, false, "MetEnMain", nathos, trident);
            etat = 3;
        }
        break;
    case 3:
        if (!PossedePersoObjetCommande(nathos)) {
            StopIa(razadori);
            AfficheDialogue(1, 1, 5, 1, 5, true);
            etat = 4;
        }
        break;
    case 4:
        if (SansDialogue(Interf)) {
            ClearSujet();
            AddSujet(1, 1, 5, 1, 7);
            AddSujet(1, 1, 5, 1, 8);
            AfficheListeSujet(false, true, true, true);
            etat = 5;
        }
        break;
    case 5:
        // Which of subjects 7 and 8 was chosen is not read here: both lead on to the arrest.
        if (!IsModeSujetOrDialogue()) {
            RunIa(razadori);
            // Paired with the UnLock in state 9.
            Lock();
            Track(aide_nathos);
            OrientePersoEntite(razadori, "x_pqgqgn", 20, false);
            etat = 6;
        }
        break;
    case 6:
        Place("pp_06qgn", aide_nathos);
        // Accueil may have left the aide seated, so he is put back in "pause" before he is sent
        // walking.
        GoPersoObjetEtat(aide_nathos, "pause", true);
        VaPretEntite(aide_nathos, razadori, false, "Marcher", 150, 150, razadori, true, false, false);
        etat = 7;
        break;
    case 7:
        if (!IsEnDeplacement(aide_nathos)) {
            Track(razadori);
            PrendreObjetInventaire(razadori, epee);
            etat = 8;
        }
        break;
    case 8:
        if (!PossedePersoObjetCommande(razadori) && GetPersoAnim(razadori) == "pause") {
            // Cleared before Bascule receives it, since state 9 takes a raised flag as the end of
            // the fight.
            Interf->ellipse = 0;
            StopCollision(aide_nathos);
            // The aide's "Riposte" is sent through the hero's own command, which ties the two
            // moves together.
            File(razadori, "Combattre", 1, false, "SendPersoObjetCommande", aide_nathos, "Riposte");
            File(razadori, "Fin combattre at4", 1, false, "", "", "", Bascule(Interf->ellipse));
            etat = 9;
        }
        break;
    case 9:
        if (Interf->ellipse) {
            UnLock();
            // Lowered at once, so that the fade is started a single time while this state goes on
            // waiting for its end.
            Interf->ellipse = 0;
            FadeIn(1);
        }
        // The end of the fade is reported once: it is asked only when both
        // fighters are idle, or a fade that ends during the fight's last
        // move would leave the hero waiting for ever.
        if (!PossedePersoObjetCommande(razadori) && !PossedePersoObjetCommande(aide_nathos) && EndFadeIn())
            Arrestation(Interf);
        break;
    default:
        break;
    }
}

} // namespace mission1
