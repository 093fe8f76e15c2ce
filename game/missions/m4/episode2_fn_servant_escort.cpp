// A servant leads the hero out of the vineyard: it follows him (19), stops
// him and speaks, the screen fades to white (20), both reappear at the
// edge of the vineyard as it fades back (21), and after its last word the
// servant goes back to work (22).
#include <string>

#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode2_fn_servants.h"
#include "game/missions/m4/episode2_functions.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"
#include "game/scenario/script_place.h"
#include "game/state/interface_moteur.h"

namespace m4e2::servants {

namespace {

// Last step of both ways out of Suit, once the servant's line has started. Clearing her_se_protege
// matters because Prepare reads that flag as its phase in state 20: at 0 it waits for the line to
// end, at 1 it waits for the fade.
void Rattrape(Routine& r)
{
    r.moi().destination = razadori;
    r.moi().etat = 20;
    r.moi().raccompagne = 1;
    r.Interf->her_se_protege = 0;
}

void Suit(Routine& r)
{
    // Starts at 1 because s[0] is the servant itself. Any state above 19 counts, so a colleague
    // talking outside the vineyard (100 to 102) also ends the following.
    for (std::size_t k = 1; k < r.s.size(); ++k)
        if (r.s[k].etat > 19) {
            // A colleague already deals with the hero.
            RetourAuTravail(r);
            return;
        }
    // The hero has left by himself, so the following ends. One colleague heading for a home place,
    // or already outside the vineyard, is enough to resume at 6 (chore time); otherwise the walks
    // restart at 0.
    if (!DansTrigger("t_vigne", razadori, "")) {
        bool ailleurs = false;
        for (std::size_t k = 1; k < r.s.size() && !ailleurs; ++k)
            ailleurs = EstUneMaison(r.s[k].destination);
        // Counts down on an unsigned index; the test k >= 1 ends the loop at 0, before it could
        // wrap.
        for (std::size_t k = 3; k >= 1 && !ailleurs; --k)
            ailleurs = !DansTrigger("t_vigne", r.s[k].nom, "");
        r.moi().etat = ailleurs ? 6 : 0;
        r.moi().anti_psychotage = 0;
        return;
    }
    const std::uint8_t n = Replique(Numero(r.perso()));
    // Below 200 both stop where they are; from 200 to below 400 only the hero stops and the
    // servant walks up to him, so at 250 the line starts during the approach. At 400 or more
    // nothing changes and state 19 is tried again on the next call.
    const float d = DistanceDeplacement(r.perso(), razadori, true, true);
    if (d < 200.0f) {
        StopPerso(r.perso());
        StopPerso(razadori);
        RunIa(razadori);
        OrientePersoEntite(razadori, r.perso(), 30, false);
        AfficheDialogueNB(4, 2, 1, 2, n);
        Rattrape(r);
    } else if (d < 400.0f) {
        StopPerso(razadori);
        RunIa(razadori);
        OrientePersoEntite(razadori, r.perso(), 30, false);
        AfficheDialogueNB(4, 2, 1, 2, n);
        VaPretEntite(r.perso(), razadori, false, "Marcher", 100.0f, -1.0f, razadori, true, true, true);
        Rattrape(r);
    }
}

// State 20 takes several calls: the hero is held in place until the dialogue closes, then the fade
// starts and her_se_protege goes to 1, so that later calls only wait for the fade to end.
void Prepare(Routine& r)
{
    CInterfaceMoteur* I = r.Interf;
    if (!I->her_se_protege) {
        if (AObjetMain(razadori) == outre_vin)
            RangerObjetInventaire(razadori);
        if (IsEnDeplacement(razadori))
            StopPerso(razadori);
        if (IsEnDeplacement(r.perso()))
            OrientePersoEntite(razadori, r.perso(), 20, false);
        if (!IsModeDialogue()) {
            FadeIn(0);
            I->her_se_protege = 1;
            r.moi().destination = "t_vigne_ser01";
            r.moi().raccompagne = 1;
            // Stays set through the move and is cleared by Relache once the picture is back.
            I->her_sort_vigne = 1;
        } else if (I->GetCommandeR(CInterfaceMoteur::action)) {
            // The player cuts the servant's line short.
            StopAffichageDialogue();
            QuitModeDialogue();
        }
        return;
    }
    // Both are moved only when the fade has ended, so the jump to the edge of the vineyard stays
    // hidden; FadeOut comes after the placing and turning for the same reason.
    if (EndFadeIn()) {
        r.moi().etat = 21;
        Place("t_vigne_hex", razadori, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
        Place("t_vigne_ser01", r.perso(), "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
        OrientePersoEntite(razadori, r.perso(), 20, false);
        OrientePersoEntite(r.perso(), razadori, 20, false);
        FadeOut(0);
    }
}

void Relache(Routine& r)
{
    if (!EndFadeOut())
        return;
    // Colleagues still fleeing take a new way through the vineyard.
    for (std::size_t k = 1; k < r.s.size(); ++k) {
        // A reference, so the new destination reaches the game state when the routine writes its
        // copies back.
        Copie& c = r.s[k];
        if (c.etat != 8)
            continue;
        c.anti_psychotage = 0;
        c.destination = QuelleDestinationDansLesVignes();
        SendPersoObjetCommande(c.nom, "Defaut", 2, false);
        VaPretEntite(c.nom, c.destination, false, "Marcher", -1.0f, -1.0f, "", false, false, true);
    }
    OrientePersoEntite(razadori, r.perso(), 20, false);
    OrientePersoEntite(r.perso(), razadori, 20, false);
    StopIa(razadori);
    r.Interf->her_se_protege = 0;
    r.Interf->her_sort_vigne = 0;
    // The closing word follows the servant's own stopping line: for number 2, Replique gives 5 and
    // this plays 6.
    AfficheDialogue(4, 2, 1, 2, static_cast<std::uint8_t>(Replique(Numero(r.perso())) + 1), true);
    r.moi().etat = 22;
}

// Waits for the closing word to end, then picks one state for everybody: 6 if the first chore slot
// holds a name, otherwise 0. Colleagues in flight (8) get it too, without the sight and distance
// test that Fuite would apply.
void RetourApresLEscorte(Routine& r)
{
    if (IsModeDialogue())
        return;
    const std::int32_t etat = r.Interf->serviteur1_de_corvee.empty() ? 0 : 6;
    r.moi().etat = etat;
    for (std::size_t k = 1; k < r.s.size(); ++k)
        if (r.s[k].etat == 8) {
            r.s[k].anti_psychotage = 0;
            r.s[k].etat = etat;
        }
}

} // namespace

// Runs one state a call. A handler changes the state in the copy, so the next state is handled on
// a later call.
void EtatsDeLEscorte(Routine& r)
{
    switch (r.moi().etat) {
    case 19:
        Suit(r);
        break;
    case 20:
        Prepare(r);
        break;
    case 21:
        Relache(r);
        break;
    case 22:
        RetourApresLEscorte(r);
        break;
    default:
        break;
    }
}

} // namespace m4e2::servants
