// The first trial, the trident room "EP1": five tridents strike in turns on
// a fixed rotation, their triggers riding with them; the hero pulls the
// clock's lever, the clock turns and opens the exit door, and stepping
// behind the clock leads to the tile floor. A hero inside a trident's
// trigger, or in the room's fixed trap, is pierced and the game is lost.
#include <ostream>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_zup.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

namespace {

using mission2::kReposTridents;
using mission2::kTridents;
using mission2::kTriggersTridents;

// The game state of the trial's frame, read by the rotation; the game's
// own until a frame has run.
CInterfaceMoteur* Interf = &InterfaceMoteur;

bool HerosDans(const std::string& trigger) { return DansTrigger(trigger, razadori, ""); }

// The optional bascule is the flag through which the command reports back; Levier and Blessure
// poll such flags on later frames to start their next step.
void File(const std::string& ent, const std::string& commande, bool* bascule = nullptr)
{
    SendPersoObjetCommande(ent, commande, 1, false, "", "", "", "", "", "", bascule);
}

// Runs once, guarded by dialDocHorlogeDone. The door was put in its "opened" state by the set-up,
// and this command sets it moving. Camera 2 then stays alone until AbordsDeLaSortie turns 1 and 3
// back on.
void Entree()
{
    if (Interf->dialDocHorlogeDone || !HerosDans("t_dalle_doc"))
        return;
    File(PorteTridentEntree, "Action");
    Log("ASSIGNE %s = %s", "Interf->dialDocHorlogeDone", "true");
    Interf->dialDocHorlogeDone = true;
    DesactiveCamera(1);
    DesactiveCamera(3);
    GoCamera(2);
    Track("t_trou3");
}

void AbordsDeLaSortie()
{
    // The two zones can overlap, so the hero must have left the fourth trident's before this
    // counts, and it counts once.
    if (Interf->near_sortie_trident || !HerosDans("t_face_trid05") || HerosDans("t_face_trid04"))
        return;
    ActiveCamera(1);
    ActiveCamera(3);
    GoCamera(3);
    Track(razadori);
    Log("ASSIGNE %s = %s", "Interf->near_sortie_trident", "true");
    Interf->near_sortie_trident = true;
}

void Rotation()
{
    const float t = static_cast<float>(Interf->time_game.Time());
    // With a last strike at 10 and an interval of 4, the next comes on the first frame past 14.
    // Strikes end as soon as HeureTrident reaches 0, before the door opens.
    if (t > Interf->last_time_sortie + Interf->intervale_sortie && Interf->HeureTrident != 0 &&
        !Interf->PorteTrident_Ouverte) {
        // Counted from the actual strike, so a late frame delays the following ones instead of
        // bunching them.
        Interf->last_time_sortie = static_cast<float>(Interf->time_game.Time());
        choose_trident();
    }
}

// A chain spread over several frames: the press starts the hero's gesture, the end of the gesture
// turns the clock, and the end of the turn opens the door. Each link waits for the flag raised by
// the one before.
void Levier()
{
    if (IsActionRequested() && IsDevant(razadori, Horloge, 60.0f, 0.0f) && !Interf->PorteTrident_Ouverte) {
        SetActionRequested(false);
        Track(razadori);
        File(razadori, "Prendre debout", Bascule(Interf->levier_JustActivated));
        Interf->LevierToActivate = 2;
    }
    // Both conditions are needed: the gesture has reported back, and it was started by a press at
    // the lever. Both are cleared at once so that one pull counts once.
    if (Interf->levier_JustActivated && Interf->LevierToActivate == 2) {
        Interf->LevierToActivate = 0;
        Interf->levier_JustActivated = false;
        // From the set-up values, one pull takes HeureTrident from 1 to 0 and the interval from 4
        // to 5. At 0 the clock no longer turns.
        if (Interf->HeureTrident > 0) {
            File(Horloge, "TourneDroite", Bascule(Interf->HorlogeJustFinishTurn));
            Log("ASSIGNE %s = %s", "Interf->HeureTrident", "Interf->HeureTrident-1");
            --Interf->HeureTrident;
            Log("ASSIGNE %s = %s", "Interf->intervale_sortie", "Interf->intervale_sortie +1.0f");
            Interf->intervale_sortie += 1.0f;
            SetActionRequested(false);
        }
        Log("Interf->HeureTrident=%d", Interf->HeureTrident);
    }
    if (Interf->HorlogeJustFinishTurn && Interf->HeureTrident <= 0) {
        Log("ASSIGNE %s = %s", "Interf->HorlogeJustFinishTurn", "false");
        Interf->HorlogeJustFinishTurn = false;
        // The clock hangs on the door and opens with it.
        Attache(Horloge, PorteTridentSortie, "", false);
        File(PorteTridentSortie, "Action");
        Log("ASSIGNE %s = %s", "Interf->PorteTrident_Ouverte", "true");
        // Set when the door is told to open, not when it has finished. From here the lever is
        // dead, the rotation stays stopped and the way behind the clock counts as the exit.
        Interf->PorteTrident_Ouverte = true;
    }
}

// Tests position only, so touching a trigger counts whether or not its trident is striking.
bool Transperce()
{
    if (HerosDans("t_transperced"))
        return true;
    for (const char* trigger : kTriggersTridents)
        if (HerosDans(trigger))
            return true;
    return false;
}

// Works in two stages: the wound takes the hero from the player and starts his fall once, thanks
// to RazadoriGrosBobo; the game is lost only when the fall reports its end.
void Blessure()
{
    if (!Interf->RazadoriGrosBobo && Transperce()) {
        RunIa(razadori);
        Log("ASSIGNE %s = %s", "Interf->RazadoriGrosBobo", "true");
        Interf->RazadoriGrosBobo = true;
        File(razadori, "Meurt fleche", Bascule(Interf->razadoriJustEcrouled));
    }
    if (Interf->razadoriJustEcrouled) {
        Log("ASSIGNE %s = %s", "Interf->razadoriJustEcrouled", "false");
        Interf->razadoriJustEcrouled = false;
        Vezaziz::console << "GAME OVER" << std::endl;
        Interf->GameOver = true;
    }
}

} // namespace

const std::string& get_trident(int32_t n)
{
    // 2 gives kTridents[1]; 0, 5 or 9 all give trident 5.
    return n >= 1 && n <= 4 ? *kTridents[static_cast<std::size_t>(n - 1)] : TridentBig5;
}

// From state 3 it sends tridents 2, 4 and 5, moves to state 4 and returns trident 4. A state
// absent from the table sends nothing and stays unchanged.
const std::string& choose_trident()
{
    for (const mission2::PasDeRotation& pas : mission2::kRotationTridents) {
        if (pas.etat != Interf->next_trident)
            continue;
        // The zeros that fill a row must be skipped, because get_trident(0) is trident 5, which
        // would then strike in state 4 as well.
        for (int32_t n : pas.tridents)
            if (n != 0)
                File(get_trident(n), "Sort");
        Interf->next_trident = pas.suivant;
        // Without this, the new state would match the next row in the same pass: starting from 1,
        // states 1 to 4 would all strike in one frame.
        break;
    }
    return get_trident(Interf->next_trident);
}

void EntryMission2Episode3a(CInterfaceMoteur* frameInterf)
{
    // Must come first, as the steps below and choose_trident read the game state through this
    // pointer.
    Interf = frameInterf;
    if (Interf->GetCommandeR(CInterfaceMoteur::action))
        SetActionRequested(true);
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        SetUseRequested(true);
    // The triggers are moved before Blessure tests them, so the hero is judged against where the
    // tridents are now.
    for (std::size_t n = 0; n < kTridents.size(); ++n)
        Place_TriggerObjet(kTriggersTridents[n], *kTridents[n], Interf->*kReposTridents[n]);
    Entree();
    AbordsDeLaSortie();
    Rotation();
    Levier();
    Blessure();
    // A wounded hero cannot leave, even if he falls behind the clock.
    if (HerosDans("t_derriere_horloge") && Interf->PorteTrident_Ouverte && !Interf->RazadoriGrosBobo) {
        Vezaziz::console << "******* Fin tridents ********" << std::endl;
        Interf->sequence = 3;
    }
    // A press that no step used is dropped here, so it cannot pull the lever on a later frame.
    SetActionRequested(false);
    SetUseRequested(false);
}
