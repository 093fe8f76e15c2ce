// The bread girl at her oven: she works a loaf of dough in the oven into
// a baked bread, carries it on her peel to the shelf, fetches the next
// dough from the other shelf and slides it in; three loaves take turns.
// One step of the cycle a call, and the opening of a talk with her.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

namespace m4e2 {

namespace {

const std::string kPelle = "x_pap";
const std::string kFour = "t_four_fille";

// The camera from which the hero watches her lay down the last bread.
constexpr std::uint8_t kCameraDuFour = 18;

// False when the girl cannot be found, so every step that waits for an empty queue then holds. An
// empty queue does not mean that the last animation is over, which is why step 11 tests both.
bool FileVide()
{
    const CPerso* fille = IsPerso(fille_pain);
    return fille != nullptr && fille->liste_action.empty();
}

bool Anim(const char* anim) { return GetPersoAnim(fille_pain) == anim; }

// The callback goes along by name with up to three string arguments, so taking, laying down or
// detaching an object belongs to the queued gesture and not to the step that orders it. The steps
// that follow must therefore wait on the queue or the animation before relying on the result.
void Geste(const std::string& commande, int fois, const std::string& calback = "", const std::string& p1 = "",
           const std::string& p2 = "", const std::string& p3 = "", const std::string& face = "")
{
    SendPersoObjetCommande(fille_pain, commande, fois, false, calback, p1, p2, p3, "", "", nullptr, face);
}

void PoseLaPelle() { Geste("Pose planche", 1, "PoseObjetLieu", fille_pain, kPelle, "t_planche"); }
void PrendLaPelle() { Geste("Prend planche", 1, "MetEnMain", fille_pain, kPelle); }

// The two shelves are approached with precis false, the returns to "t_fil" before the oven with
// true.
void VaA(const std::string& cible, const std::string& face, bool precis)
{
    VaPretEntite(fille_pain, cible, false, "Marcher", 10.0f, -1.0f, face, true, precis, false);
}

void Regarde(const std::string& entite, int angle) { OrientePersoEntite(fille_pain, entite, angle, false); }

void DansLeFour(const std::string& pain)
{
    Place("t_pain_dans_four", pain, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
}

// Every dough back at its place and active, every baked bread put away.
void RemetLesPains()
{
    // Both callers first check that the camera is not kCameraDuFour, since the loaves change place
    // and state at once and the hero would see them jump.
    for (const char* pate : {"x_pa2f", "x_pa2f1", "x_pa2f2"})
        ReplaceOrigine(pate);
    for (const char* pate : {"x_pa2f", "x_pa2f1", "x_pa2f2"})
        Active(pate);
    for (const char* cuit : {"x_paif", "x_paif1", "x_paif2"})
        Desactive(cuit);
}

} // namespace

// Within a round pain1 is the dough in the oven, pain2 the bread that replaces it and pain3 the
// next dough. The caller has to pass the same three for the whole round, because pain2 is placed
// in step 41, attached in 8 and detached in 10. A plain round runs 0 to 3, 41, 4 to 17, then 0
// again.
void IaFilleAuPain(CInterfaceMoteur* Interf, const std::string& pain1, const std::string& pain2,
                   const std::string& pain3)
{
    // A reference, so each assignment below is kept in Interf for the next call.
    std::int32_t& etape = Interf->comportement_pain;
    switch (etape) {
    // Steps 0 to 2 and 4 to 6 are the same pause with the peel laid down, told apart by the
    // increment alone: 0 leads on to 3, 4 leads on to 7. Renumbering one of them breaks the chain.
    case 0:
    case 4:
        if (FileVide()) {
            PoseLaPelle();
            ++etape;
        }
        break;
    case 1:
    case 5:
        if (FileVide()) {
            Geste("Defaut", 3);
            ++etape;
        }
        break;
    case 2:
    case 6:
        if (FileVide()) {
            PrendLaPelle();
            ++etape;
        }
        break;
    case 3:
        if (FileVide()) {
            Geste("Remue planche four", 5, "", "", "", "", kFour);
            etape = 41;
        }
        break;
    case 41:
        // Waits for the animation instead of the empty queue, so that dough and bread are swapped
        // during the stirring and not after all five gestures.
        if (Anim("met planche four")) {
            Desactive(pain1);
            DansLeFour(pain2);
            Active(pain2);
            etape = 4;
        }
        break;
    case 7:
        if (FileVide()) {
            Geste("Remue planche four", 3, "", "", "", "", kFour);
            etape = 8;
        }
        break;
    case 8:
        if (Anim("remue planche four")) {
            Attache(pain2, kPelle, "_pain", true);
            etape = 9;
        }
        break;
    // The walk has a step of its own so that it is ordered once; step 10 then polls for the
    // arrival.
    case 9:
        VaA("t_etagere01", "t_etagere_cuit", false);
        etape = 10;
        break;
    case 10:
        if (IsArrive(fille_pain)) {
            Regarde("t_etagere_cuit", 10);
            Geste("Remue planche four", 1, "Dettache", pain2);
            etape = 11;
        }
        break;
    case 11:
        if (FileVide() && Anim("sort planche four")) {
            // niveau_pain counts rounds 0, 1, 2. In rounds 0 and 1 the bread goes to its place on
            // the shelf and she carries on; in round 2 all the loaves have to be reset before she
            // can fetch a dough again.
            if (Interf->niveau_pain != 2) {
                etape = 12;
                ReplaceOrigine(pain2);
            } else if (GetNumCamera() == kCameraDuFour) {
                // Not before the hero's eyes: she waits by the oven.
                etape = 110;
                ReplaceOrigine(pain2);
            } else {
                RemetLesPains();
                etape = 12;
            }
        }
        break;
    case 12:
        if (FileVide()) {
            VaA("t_etagere02", pain3, false);
            etape = 13;
        }
        break;
    case 13:
        if (IsArrive(fille_pain)) {
            Regarde(pain3, 10);
            Geste("Remue planche four", 2, "Attache", pain3, kPelle, "_pain");
            etape = 14;
        }
        break;
    case 14:
        if (FileVide())
            etape = 15;
        break;
    case 15:
        VaA("t_fil", kFour, true);
        etape = 16;
        break;
    case 16:
        if (IsArrive(fille_pain)) {
            Regarde(kFour, 10);
            Geste("Remue planche four", 1, "Dettache", pain3);
            etape = 17;
        }
        break;
    case 17:
        if (FileVide()) {
            DansLeFour(pain3);
            // Moves to the next round, 2 wrapping to 0, so the reset in step 11 or 112 comes once
            // in three rounds.
            Interf->niveau_pain = Interf->niveau_pain == 2 ? 0 : Interf->niveau_pain + 1;
            etape = 0;
        }
        break;
    // Detour of the last round while the hero watches: 110 to 113, then back into the cycle at 12.
    // The peel laid down in 111 is taken up again in 113, before she needs it for pain3.
    case 110:
        if (FileVide()) {
            VaA("t_fil", razadori, true);
            etape = 111;
        }
        break;
    case 111:
        if (IsArrive(fille_pain)) {
            Regarde(kFour, 10);
            PoseLaPelle();
            etape = 112;
        }
        break;
    case 112:
        if (FileVide()) {
            // Stays in this step, turning to the hero whenever her queue is empty, until the
            // camera changes.
            if (GetNumCamera() == kCameraDuFour) {
                Regarde(razadori, 20);
            } else {
                RemetLesPains();
                etape = 113;
                Regarde(kFour, 10);
            }
        }
        break;
    case 113:
        if (FileVide()) {
            PrendLaPelle();
            etape = 12;
        }
        break;
    default:
        break;
    }
}

void DiscutionFilleAuPain(CInterfaceMoteur* Interf)
{
    std::int32_t etat = 4;
    std::uint8_t dernier = 0;
    // Subject 5 wins over 8 when both are on: state 1 with subject 5 offered, else state 11 with
    // subject 8, else state 4 and just subjects 2 to 4.
    if (IsSujetOn(4, 2, 1, 5, 5)) {
        etat = 1;
        dernier = 5;
    } else if (IsSujetOn(4, 2, 1, 5, 8)) {
        etat = 11;
        dernier = 8;
    }
    Interf->etat_fille_pain = etat;
    // Also read by AmesEtangParlePain, where 0 with no bread timer running means that the bread
    // does not count as cold.
    Interf->her_parle_fille = 0;
    ClearSujet();
    for (std::uint8_t d = 2; d <= 4; ++d)
        AddSujet(4, 2, 1, 5, d);
    if (dernier != 0)
        AddSujet(4, 2, 1, 5, dernier);
    AfficheDialogueEtListeSujet(4, 2, 1, 5, 1, true, false, false, true);
    Vezaziz::console << "Fille passe etat " << etat << std::endl;
}

} // namespace m4e2
