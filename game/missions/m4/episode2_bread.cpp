// The bread girl at her oven, the episode's side: her conversation state
// machine (etat_fille_pain), which lets her work while nothing is pending
// and opens her talks when the hero is close; the 50 seconds a hot loaf
// stays hot; the second loaf laid out under her camera; her cases of the
// action and use commands and the pick-ups of the loaves and the flour.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode2.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"

namespace m4e2 {

namespace {

// The three loaves of the oven, in turn by niveau_pain.
struct PainsDuFour {
    const char* cru;
    const char* cuit;
    // The raw loaf of the following turn: each row's entry here is the cru of the next row, and
    // the last row leads back to the first. Keep the two in step when editing the table.
    const char* suivant;
};
constexpr std::array<PainsDuFour, 3> kPains = {{
    {"x_pa2f", "x_paif", "x_pa2f1"},
    {"x_pa2f1", "x_paif1", "x_pa2f2"},
    {"x_pa2f2", "x_paif2", "x_pa2f"},
}};

// Null when niveau_pain is outside 0 to 2, so each caller tests the result before it touches a
// loaf.
const PainsDuFour* PainsDuTour(const CInterfaceMoteur* Interf)
{
    const std::int32_t k = Interf->niveau_pain;
    return k >= 0 && k < 3 ? &kPains[static_cast<std::size_t>(k)] : nullptr;
}

constexpr float kPainChaud = 50.0f;

float DistanceALaFille() { return Distance(fille_pain, razadori); }

// Three distances work together: a press needs her within 200 and visible, Libre opens a pending
// talk under 300, and a running talk is dropped beyond 400. A hero at 350 therefore neither opens
// a talk nor loses one.
bool ProcheEtVue() { return DistanceALaFille() < 200.0f && IsVisible(razadori, fille_pain); }

// The talk about the bread; the cedar and cliff souls will have their loaf
// lines again.
void DiscoursDuPain(CInterfaceMoteur* Interf)
{
    AfficheDialogueNB(4, 2, 1, 5, 9);
    // Ramasse refuses both loaves while this flag is clear, so this talk is what allows a loaf to
    // be taken.
    Interf->a_parle_pain = true;
    SetNumDialogue(4, 2, 1, 3, 1);
    SetNumDialogue(4, 2, 1, 4, 1);
}

void DiscoursDeLaFarine(CInterfaceMoteur* Interf)
{
    Interf->etat_fille_pain = 20;
    AfficheDialogueNB(4, 2, 1, 8, 1);
    // Lets ActionRamassage take "x_far" once; the pick-up clears it again.
    Interf->prend_farine = true;
}

void RetourAuTravail(CInterfaceMoteur* Interf)
{
    // State 100 turns her towards her work place through VersSaPlace before state 0 lets her work.
    // Clearing her_parle_fille as well keeps Libre from opening the same talk again.
    Interf->etat_fille_pain = 100;
    Interf->her_parle_fille = 0;
}

void FinDuDiscours(CInterfaceMoteur* Interf)
{
    RetourAuTravail(Interf);
    // Reached from states 3 and 30 alone; a talk in state 40 ends through RetourAuTravail and
    // leaves pain_est_froid as it is.
    if (Interf->pain_est_froid == 1)
        Interf->pain_est_froid = 2;
}

// Opening a talk returns before the oven routine, so she does not work in that frame. A pending
// talk with the hero too far away falls through, and she goes on working until he comes near.
void Libre(CInterfaceMoteur* Interf)
{
    const bool proche = DistanceALaFille() < 300.0f;
    switch (Interf->her_parle_fille) {
    case 1:
        if (proche && !IsModeDialogue()) {
            DiscutionFilleAuPain(Interf);
            return;
        }
        break;
    case 2:
        if (proche) {
            DiscoursDeLaFarine(Interf);
            return;
        }
        break;
    case 3:
    case 4:
        if (proche) {
            // The state records which talk is running: 3 gives 30 and 4 gives 40. EtatDeLaFille
            // turns it back into her_parle_fille if the hero leaves.
            Interf->etat_fille_pain = Interf->her_parle_fille == 3 ? 30 : 40;
            DiscoursDuPain(Interf);
            return;
        }
        break;
    default:
        break;
    }
    if (const PainsDuFour* p = PainsDuTour(Interf))
        IaFilleAuPain(Interf, p->cru, p->cuit, p->suivant);
}

// Runs each frame of state 100. The turn is ordered again until she faces the target within 30,
// and only then does state 0 resume the step held in comportement_pain, which also chooses the
// target.
void VersSaPlace(CInterfaceMoteur* Interf)
{
    const char* cible = "t_four_fille";
    switch (Interf->comportement_pain) {
    case 9:
    case 10:
    case 11:
        cible = "t_etagere_cuit";
        break;
    case 12:
    case 13:
    case 14:
        cible = "t_etagere_cru";
        break;
    default:
        break;
    }
    if (ISOriente2D(fille_pain, cible, 30.0f))
        Interf->etat_fille_pain = 0;
    else
        OrientePersoEntite(fille_pain, cible, 30, false);
}

// The oven step she finishes before she talks.
void FinitSonTravail(CInterfaceMoteur* Interf)
{
    // Taken before niveau_pain changes below, so p stays the turn being finished.
    const PainsDuFour* p = PainsDuTour(Interf);
    const bool libre = FileVide(fille_pain);
    const std::int32_t comportement = Interf->comportement_pain;
    // This step is recognised by the animation being played, while the other three wait for her
    // queue to empty. Until one of the four matches, the function returns and state 120 tries
    // again next frame.
    if (GetPersoAnim(fille_pain) == "remue planche four" && comportement == 8) {
        if (p != nullptr) {
            Attache(p->cuit, "x_pap", "_pain", true);
            Active(p->cuit);
        }
        Interf->comportement_pain = 9;
    } else if (libre && comportement == 11) {
        if (p != nullptr)
            ReplaceOrigine(p->cuit);
        Interf->comportement_pain = Interf->niveau_pain == 2 && GetNumCamera() == 18 ? 110 : 12;
    } else if (libre && comportement == 41) {
        // The raw loaf disappears and the cooked one is put at the oven marker before it is shown,
        // so it does not appear at its former place.
        if (p != nullptr) {
            Desactive(p->cru);
            Place("t_pain_dans_four", p->cuit);
            Active(p->cuit);
        }
        Interf->comportement_pain = 4;
    } else if (libre && comportement == 17) {
        if (p != nullptr)
            Place("t_pain_dans_four", p->suivant);
        // Goes 0, 1, 2, then 0 again, and a value out of range also restarts at 0. From turn 0,
        // "x_pa2f1" has just been placed and the level becomes 1, whose raw loaf is that same
        // "x_pa2f1".
        Interf->niveau_pain = Interf->niveau_pain >= 0 && Interf->niveau_pain < 2 ? Interf->niveau_pain + 1 : 0;
        Interf->comportement_pain = 0;
    } else {
        return;
    }
    DiscutionFilleAuPain(Interf);
}

void EtatDeLaFille(CInterfaceMoteur* Interf)
{
    CInterfaceMoteur* I = Interf;
    switch (I->etat_fille_pain) {
    case 0:
        Libre(I);
        break;
    case 1:
        // Tested before the closed list, so subject 5 being off leads to the second list even if
        // the first has already closed.
        if (IsSujetOff(4, 2, 1, 5, 5)) {
            QuitModeSujet();
            I->etat_fille_pain = 2;
            SetSujetOn(4, 2, 1, 5, 6);
            SetSujetOn(4, 2, 1, 5, 7);
            ClearSujet();
            AddSujet(4, 2, 1, 5, 6);
            AddSujet(4, 2, 1, 5, 7);
            AfficheListeSujet(true, true, true, true);
        } else if (!IsModeSujet()) {
            RetourAuTravail(I);
            Vezaziz::console << "Fille passe etat 100 et nplus de mode dialogue" << std::endl;
        }
        break;
    case 2:
        if (IsModeSujet())
            break;
        if (IsSujetOff(4, 2, 1, 5, 6)) {
            I->etat_fille_pain = 3;
            I->her_parle_fille = 0;
            I->a_parle_pain = true;
        } else {
            RetourAuTravail(I);
            // Leaving the second list with subject 6 still on makes subject 8 available, the one
            // state 11 looks at.
            SetSujetOn(4, 2, 1, 5, 8);
        }
        break;
    case 11:
        if (IsSujetOff(4, 2, 1, 5, 8)) {
            QuitModeSujet();
            I->etat_fille_pain = 3;
            I->a_parle_pain = true;
        } else if (!IsModeSujet()) {
            RetourAuTravail(I);
        }
        break;
    case 4:
        if (!IsModeSujet())
            RetourAuTravail(I);
        break;
    case 3:
        // A passing state: the frame after it is set, she is sent back to work.
        FinDuDiscours(I);
        break;
    case 20:
    case 30:
    case 40:
        // Distance comes before the end of the dialogue, so beyond 400 the talk is kept pending
        // even if it has just finished.
        if (Distance(razadori, fille_pain) > 400.0f) {
            // The hero walked off: the talk waits for him, from its start.
            const std::int32_t etat = I->etat_fille_pain;
            I->etat_fille_pain = 100;
            // Restores the request that opened the talk: 20 gives 2, 30 gives 3, 40 gives 4. Once
            // she is back in state 0, Libre starts it again when he is within 300.
            I->her_parle_fille = etat == 20 ? 2 : etat == 30 ? 3 : 4;
            StopAffichageDialogue();
            QuitModeDialogue();
        } else if (!IsModeDialogue()) {
            if (I->etat_fille_pain == 30)
                FinDuDiscours(I);
            else
                RetourAuTravail(I);
        }
        break;
    case 100:
        VersSaPlace(I);
        break;
    case 120:
        FinitSonTravail(I);
        break;
    default:
        break;
    }
}

bool Ramasse(CInterfaceMoteur* Interf, const char* pain)
{
    if (!IsDevant(razadori, pain, 60.0f, 0.0f) || Interf->a_parle_pain == 0)
        return false;
    // Cleared on taking, so after "x_pai" the other loaf is refused until the flag is set again,
    // as DiscoursDuPain does.
    Interf->a_parle_pain = false;
    PrendrePainAccroupi(razadori, pain, "affiche");
    // Starts the timer that FilleAuPain checks; 0 means that no timer runs.
    Interf->time_course_pain = Temps(Interf);
    SetNumDialogue(4, 2, 1, 3, 1);
    SetNumDialogue(4, 2, 1, 4, 1);
    return true;
}

} // namespace

void EchangeDesPains(CInterfaceMoteur*)
{
    if (GetNumCamera() != 16)
        return;
    const bool pain1 = PossedeObjet(razadori, "x_pai");
    const bool pain2 = PossedeObjet(razadori, "x_pai2");
    // The IsActive test keeps a loaf already laid out from being put back every frame. With both
    // loaves or neither in the bag, nothing moves.
    if (pain1 && !pain2 && !IsActive("x_pai2")) {
        ReplaceOrigine("x_pai2");
        Active("x_pai2");
    } else if (pain2 && !pain1 && !IsActive("x_pai")) {
        ReplaceOrigine("x_pai");
        Active("x_pai");
    }
}

void FilleAuPain(CInterfaceMoteur* Interf)
{
    EtatDeLaFille(Interf);
    // The comparison is strict: a loaf taken at 100 seconds is still hot at 150 and cold just
    // after. Resetting the time to 0 makes this happen once per loaf.
    if (Interf->time_course_pain != 0.0f && Temps(Interf) - Interf->time_course_pain > kPainChaud) {
        Interf->her_parle_fille = 4;
        Interf->time_course_pain = 0.0f;
    }
}

bool ActionFilleAuPain(CInterfaceMoteur* Interf)
{
    if (!ProcheEtVue())
        return false;
    CInterfaceMoteur* I = Interf;
    switch (I->her_parle_fille) {
    case 2:
        I->etat_fille_pain = 20;
        I->prend_farine = true;
        AfficheDialogueNB(4, 2, 1, 8, 1);
        break;
    case 3:
        I->etat_fille_pain = 30;
        DiscoursDuPain(I);
        break;
    case 4:
        I->etat_fille_pain = 40;
        DiscoursDuPain(I);
        break;
    default:
        // With a loaf already allowed or the timer running, she starts nothing new, yet the press
        // still counts as taken.
        if (I->a_parle_pain != 0 || I->time_course_pain != 0.0f)
            break;
        switch (I->comportement_pain) {
        case 8:
        case 17:
        case 11:
        case 41:
            // These four steps are the ones FinitSonTravail can complete, so the two lists must
            // stay the same. Any other step is stopped at once.
            I->etat_fille_pain = 120;
            break;
        default:
            StopPerso(fille_pain);
            // Only a request: Libre opens the conversation on a later frame, when no dialogue is
            // on screen.
            I->her_parle_fille = 1;
            // She goes back to the step she was starting.
            if (I->comportement_pain == 10 || I->comportement_pain == 13 || I->comportement_pain == 16 ||
                I->comportement_pain == 111)
                --I->comportement_pain;
            // For example, 10 becomes 9 and 111 becomes 110.
            break;
        }
        break;
    }
    // True even when no case did anything, which ends ChaineAction here: the souls and the
    // pick-ups do not see this press.
    return true;
}

bool UtiliserFilleAuPain(CInterfaceMoteur* Interf)
{
    if (!ProcheEtVue())
        return false;
    // Near her, using anything but a loaf has no effect, but the press goes no further along
    // ChaineUtiliser.
    if (!TientUnPain())
        return true;
    if (Interf->her_parle_fille == 3) {
        Interf->etat_fille_pain = 30;
        DiscoursDuPain(Interf);
    } else if (Interf->her_parle_fille == 4) {
        Interf->etat_fille_pain = 40;
        DiscoursDuPain(Interf);
    }
    return true;
}

bool ActionRamassage(CInterfaceMoteur* Interf)
{
    // Requires the hero to be in his "pause" animation, so a second press during a pick-up does
    // not start another.
    if (GetPersoAnim(razadori) != "pause")
        return false;
    // The first loaf that succeeds stops the test, so one press takes at most one.
    if (Ramasse(Interf, "x_pai") || Ramasse(Interf, "x_pai2"))
        return true;
    if (!IsDevant(razadori, "x_far", 60.0f, 0.0f) || Interf->prend_farine == 0)
        return false;
    Interf->prend_farine = false;
    PrendreAccroupi(razadori, "x_far", "affiche");
    return true;
}

} // namespace m4e2
