// Sequence 1 in the headquarters "QGN": the aide's welcome, Nathos woken and
// brought back, and the pass that opens the way to "CM3".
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

void HerosArme()
{
    const bool arme = AObjetMain(razadori) == epee;
    if (!arme || IsModeSujetOrDialogue())
        return;
    if (Distance(razadori, merops) < 200.0f && !PossedePersoObjetCommande(merops))
        OrientePersoEntite(merops, razadori, 20, false);
    // Nathos must also be in "pause", so that another animation of his is not disturbed; Merops
    // has no such condition.
    if (Distance(razadori, nathos) < 200.0f && !PossedePersoObjetCommande(nathos) && GetPersoAnim(nathos) == "pause")
        OrientePersoEntite(nathos, razadori, 20, false);
}

// Takes at most one step per call through etat_aide_nathos. States 0 to 7 are the welcome, and 7
// is a rest state without a case of its own. States 8 to 10 are a second scene, which chapter 9 of
// the menu enters directly. RunIa on the hero opens the scripted stretches and StopIa closes them.
void Accueil(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_aide_nathos;
    switch (etat) {
    case 0:
        RunIa(razadori);
        Track(aide_nathos);
        console << " accueil dans QGN" << std::endl;
        File(aide_nathos, "Se lever", 1, true);
        // Queued behind the first command, so the aide walks to the hero once he has got up.
        File(aide_nathos, "Marcher", 1, false, "", "", "", nullptr, razadori);
        AfficheDialogueNB(1, 1, 2, 1, 1);
        etat = 1;
        break;
    case 1:
        // Both must be over: the dialogue runs alongside the walk, and either may finish first.
        if (!PossedePersoObjetCommande(aide_nathos) && SansDialogue(Interf)) {
            StopIa(razadori);
            AfficheDialogue(1, 1, 2, 1, 2, true);
            etat = 2;
        }
        break;
    case 2:
        if (!IsModeSujetOrDialogue()) {
            RunIa(razadori);
            Track(aide_nathos);
            Desactive(marchandise);
            VaPretEntite(aide_nathos, merops, false, "Marcher", 50, 50, merops, true, true, false);
            etat = 3;
        }
        break;
    case 3:
        // The hero sets off once the aide is within 200 of pp_06qgn, so he follows instead of
        // starting with him.
        if (Distance(aide_nathos, "pp_06qgn") < 200.0f) {
            VaVers(razadori, "pp_05qgn", "Marcher", 50.0f, merops);
            etat = 4;
        }
        break;
    case 4:
        if (!IsEnDeplacement(aide_nathos) && !IsEnDeplacement(razadori)) {
            AfficheDialogue(1, 1, 2, 1, 3, true);
            etat = 5;
        }
        break;
    case 5:
        if (SansDialogue(Interf)) {
            // The aide walks off while the hero is already released; state 6 waits for his arrival
            // before seating him.
            VaVers(aide_nathos, "pp_11qgn", "Marcher", 1.0f);
            StopIa(razadori);
            Track(razadori);
            etat = 6;
        }
        break;
    case 6:
        if (!IsEnDeplacement(aide_nathos)) {
            ReplaceOrigine(aide_nathos);
            GoPersoObjetEtat(aide_nathos, "assis", true);
            etat = 7;
        }
        break;
    case 8:
        Place("t_lit_acn", aide_nathos);
        TrackDirect(aide_nathos);
        AfficheDialogue(1, 1, 2, 5, 1, true);
        etat = 9;
        break;
    case 9:
        if (SansDialogue(Interf)) {
            Track(razadori);
            etat = 10;
        }
        break;
    default:
        break;
    }
}

// RunCollision is handed over by name as part of the command, so this function does not switch the
// collision on itself.
void NathosSeLeve() { File(nathos, "Se lever", 1, false, "RunCollision", nathos); }

// Two ways lead from state 0 to 2. A reply from the talk with Merops gives 0, 1, 2: Nathos gets
// up, then walks to the hero. Speaking to Nathos directly gives 0, 2: the hero steps back and no
// walk is needed.
void NathosAvantLeLaissezPasser(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_nathos;
    // These replies are not reset, unlike the one below: etat == 0 is what keeps Nathos from being
    // raised twice.
    if (etat == 0 && (IsRepliquePlay(1, 1, 2, 3, 1, 1) || IsRepliquePlay(1, 1, 2, 3, 2, 1))) {
        etat = 1;
        NathosSeLeve();
    }
    if (IsRepliquePlay(1, 1, 2, 4, 1, 2)) {
        // Without the reset the three moves would be queued again on the next call.
        ResetRepliquePlay(1, 1, 2, 4, 1, 2);
        File(razadori, "Prendre trousse", 1, false, "MetEnMain", razadori, sceau);
        File(razadori, "Objet main", 1, true);
        File(razadori, "Ranger trousse", 1, false, "EnleveEnMain", razadori, sceau);
        console << "montre le sceau" << std::endl;
    }
    if (ActionPressee(Interf)) {
        // GetIa keeps the action key from opening a talk during a scripted stretch.
        if (FaceAFace(razadori, nathos) && !GetIa(razadori)) {
            ClearSujet();
            // The first talk offers subject 1 alone; later ones offer 2 and 3.
            if (GetNumNextDialogue(1, 1, 2, 4) == 1) {
                if (etat == 0) {
                    File(razadori, "Reculer", 1, true);
                    NathosSeLeve();
                    etat = 2;
                }
                AddSujet(1, 1, 2, 4, 1);
                AfficheListeSujet(true, false, false, true);
            } else {
                AddSujet(1, 1, 2, 4, 2);
                AddSujet(1, 1, 2, 4, 3);
                AfficheListeSujet(true, false, false, true);
                console << "sujets nat 2, 3 " << std::endl;
            }
        } else if (IsDevant(razadori, merops, 60, 0)) {
            AfficheSujetEvenement(1, 1, 2, 3, true, false, false, true);
            console << "sujets mer 1 et 2" << std::endl;
        }
    }
    // If state 1 was set in this same call, the command just queued holds the walk back until
    // Nathos is up.
    if (etat == 1 && !PossedePersoObjetCommande(nathos)) {
        VaVers(nathos, razadori, "Marcher", 100.0f);
        etat = 2;
    }
}

void LaissezPasser(CInterfaceMoteur* Interf)
{
    int32_t& etat = Interf->etat_nathos;
    switch (etat) {
    case 10:
        if (FaceAFace(razadori, nathos)) {
            AfficheDialogue(1, 1, 2, 6, 1, true);
            etat = 11;
        }
        break;
    case 11:
        if (IsSujetOff(1, 1, 2, 6, 4)) {
            RunIa(razadori);
            QuitModeSujet();
            OrientePersoEntite(nathos, "t_etagere_nathos", 20, false);
            File(nathos, "Prendre", 1, false, "MetEnMain", nathos, "x_lpa");
            etat = 12;
        }
        break;
    case 12:
        // The order of the tests matters: Nathos is told to turn once he has the pass, and the
        // call is repeated until it returns true and he has no command left.
        if (PossedeObjet(nathos, "x_lpa") && OrientePersoEntite(nathos, razadori, 20, false) &&
            !PossedePersoObjetCommande(nathos)) {
            StopIa(razadori);
            AfficheDialogueNB(1, 1, 2, 6, 7);
            SendPersoObjetCommande(nathos, "Donner", 1, false, "MetEnMain", razadori, "x_lpa", "affiche");
            File(razadori, "Prendre debout", 1, false);
            Desactive("t_qgncm201");
            Desactive("t_qgncmi01");
            Active("t_qgncm301");
            Place("t_cm3_gne", garde_ne);
            Place("t_cm3_gpc", garde_pc);
            if (!PossedeObjet(razadori, bouteille))
                Place("t_cm3_bou", bouteille);
            etat = 13;
        }
        break;
    case 13:
        // The last dialogue waits until the hero moves more than 250 away from Nathos.
        if (Distance(razadori, nathos) > 250.0f) {
            Track(nathos);
            OrientePersoEntite(razadori, nathos, 20, false);
            AfficheDialogue(1, 1, 2, 6, 6, true);
            etat = 14;
        }
        break;
    case 14:
        if (SansDialogue(Interf)) {
            Track(razadori);
            // Sequence3 takes over, and state 15 tells it to start the music on the first visit to
            // "CM3".
            Interf->sequence = 3;
            etat = 15;
        }
        break;
    default:
        break;
    }
    // Stands outside the switch, so the hero can question Nathos again in any of these states,
    // beside the story's own steps.
    if (etat >= 10 && ActionPressee(Interf) && FaceAFace(razadori, nathos)) {
        AfficheSujetEvenement(1, 1, 2, 6, true, false, false, true);
        console << "sujets nathos 2 3 4 5" << std::endl;
    }
}

} // namespace

void QuartierGeneral(CInterfaceMoteur* Interf)
{
    HerosArme();
    Accueil(Interf);
    // The value 10 is the border between the two scenes with Nathos: below it he is woken and
    // questioned, from it on he gives the pass.
    if (Interf->etat_nathos < 10)
        NathosAvantLeLaissezPasser(Interf);
    else
        LaissezPasser(Interf);
}

} // namespace mission1
