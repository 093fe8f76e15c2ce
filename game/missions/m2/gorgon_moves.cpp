// The gorgon in her hall: the camera that shows her when the hero first
// comes in and then follows the pair (or the hero alone in
// "t_unlock_cam"), the end of her rests that sends her strolling, the
// attack decision when she notices the hero, and what she hears: the
// sword on a column, or the hero moving near her.
#include <cfloat>

#include "engine/core/console.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"

namespace {

using namespace mission2;

bool DansLeDeblocage() { return DansTrigger("t_unlock_cam", razadori); }

// Chooses the first following state after the introduction: 4 is the hero alone with the camera
// unlocked, 5 is the pair with it locked. CameraDeLaSalle carries on from either.
void SuitLeHerosOuLaPaire(CInterfaceMoteur* Interf)
{
    if (DansLeDeblocage()) {
        UnLock();
        Track(razadori);
        Interf->track_gor = 4;
    } else {
        Lock();
        TrackEntreRazadoriEtGorgonne(Interf);
        Interf->track_gor = 5;
    }
}

bool AnimParmi(const std::string& anim, std::initializer_list<const char*> noms)
{
    for (const char* n : noms)
        if (anim == n)
            return true;
    return false;
}

// An active arrow means a shot is already under way, so nothing is queued. Otherwise
// evite_psycho_gor goes from 0 or 1 to 2, which makes DecisionDAttaque return early on later
// calls; other values are kept.
void Tire(CInterfaceMoteur* Interf)
{
    if (IsActive(Interf->nom_fleche))
        return;
    if (Interf->evite_psycho_gor == 0 || Interf->evite_psycho_gor == 1)
        Interf->evite_psycho_gor = 2;
    SendPersoObjetCommande(gorgone, "Tire", 1, false, "", "", "", "", "", "", nullptr, razadori);
}

// The waypoint nearest the hero is made as costly as possible only while the stroll is ordered.
// The cost must be reset before pp_pag gets its default name back, or the raised cost would stay
// on that waypoint.
void SEloigne(CInterfaceMoteur* Interf)
{
    PlusProchePoint(Interf);
    SetCoutPointPassage(Interf->pp_pag, FLT_MAX);
    SePrommeneDansSonPalais();
    ResetCoutPointPassage(Interf->pp_pag);
    Interf->pp_pag = "pp_00pag";
}

// Only writes to the console; the attack itself is queued by Choisi_Tactique or Tire, which the
// callers run next.
void Attaque()
{
    Vezaziz::console << "p_gor voit razadori ------>>>> passe a l'attaque" << std::endl;
}

// Clearing gor_se_petrifie first makes RegardDeLaGorgone treat the coming gaze as aimed at the
// hero. With fleche true the arrow she was preparing is hidden and put back to "start"; during
// "tire fleche" the caller passes false and the arrow is left alone.
void PetrifieLeHeros(CInterfaceMoteur* Interf, bool fleche)
{
    Interf->gor_se_petrifie = false;
    VidePersoObjetCommande(gorgone);
    Interf->destination_gor = "p_gor";
    SendPersoObjetCommande(gorgone, "Petrifier", 1, false, "", "", "", "", "", "", nullptr, razadori);
    if (fleche) {
        Desactive(Interf->nom_fleche);
        GoPersoObjetEtat(Interf->nom_fleche, "start", false);
    }
}

// The queued command and the animations are both tested, so the fight still counts in its closing
// poses, after the command has left the queue.
bool HerosSeBat()
{
    return PossedePersoObjetCommande(razadori, "Combattre") ||
           AnimParmi(AnimHeros(), {"pause - combattre", "fin - combattre", "fin - combattre - pause"});
}

} // namespace

namespace mission2 {

// track_gor is the state: 0 opens the scene, 1 and 2 are left to GorgoneMontree, 3 to 5 follow the
// hero or the pair. Going into the trigger from 5 takes two calls, first to 3, then to 4 where the
// camera is unlocked.
bool CameraDeLaSalle(CInterfaceMoteur* Interf)
{
    switch (Interf->track_gor) {
    // The one case that returns true. Moving to 1 keeps the next call from opening the scene
    // again.
    case 0:
        Lock();
        Track(gorgone);
        RunIa(razadori);
        Interf->evenement = 4;
        Interf->track_gor = 1;
        TrackEntreRazadoriEtGorgonne(Interf);
        return true;
    case 3:
        if (DansLeDeblocage()) {
            UnLock();
            Track(razadori);
            Interf->track_gor = 4;
        }
        return false;
    case 4:
        if (!DansLeDeblocage()) {
            GoCamera(3);
            Lock();
            TrackEntreRazadoriEtGorgonne(Interf);
            Interf->track_gor = 5;
        } else {
            Interf->track_gor = 3;
        }
        return false;
    case 5:
        // The view between the two is recomputed on each call, since both can move.
        if (!DansLeDeblocage())
            TrackEntreRazadoriEtGorgonne(Interf);
        else
            Interf->track_gor = 3;
        return false;
    default:
        return false;
    }
}

// State 1 clears her queue and gives her a single "Defaut"; state 2 waits until that has run out.
// Only then does StopIa undo the RunIa that CameraDeLaSalle put on the hero, and the normal camera
// begins.
void GorgoneMontree(CInterfaceMoteur* Interf)
{
    if (Interf->track_gor == 1) {
        VidePersoObjetCommande(gorgone);
        StopPerso(gorgone);
        File(gorgone, "Defaut", 1, true);
        Interf->track_gor = 2;
    } else if (Interf->track_gor == 2 && FileVide(gorgone)) {
        StopIa(razadori);
        Interf->evenement = 1;
        SuitLeHerosOuLaPaire(Interf);
    }
}

// balade_gor is the flag LaGorgoneEntend hands to the "Defaut" rest it queues. Here it is dropped
// if she is no longer at rest or is bound for the shield; if she is 200 or more from her
// destination it stays up and is tested again on the next call.
void FinDeLaPromenade(CInterfaceMoteur* Interf)
{
    if (!Interf->balade_gor)
        return;
    std::string& destination = Interf->destination_gor;
    if (!AuRepos(gorgone) || destination == "x_bca") {
        Interf->balade_gor = false;
    } else if (destination != "balade") {
        // A destination naming the gorgon herself counts as reached, without measuring.
        const float d = destination == gorgone ? 0.0f : Distance(gorgone, destination);
        if (d < 200.0f) {
            destination = "balade";
            SePrommeneDansSonPalais();
            Interf->balade_gor = false;
        }
    }
}

void DecisionDAttaque(CInterfaceMoteur* Interf)
{
    if (Interf->gai_est_mort == 10)
        return;
    // Sight works at any distance, hearing only under 500 and only if he moves: at 450 behind her
    // back, a walking hero is noticed and a motionless one is not.
    const bool remarque =
        (Distance(gorgone, razadori) < 500.0f && RazadoriEnDeplacement(Interf)) || IsVisible(gorgone, razadori);
    // No new decision while a shot is pending (evite_psycho_gor at 2) or while her own
    // petrification is queued, since most branches below empty her queue and would wipe it.
    if (!remarque || Interf->razadori_decapite || Interf->evite_psycho_gor == 2 ||
        PossedePersoObjetCommande(gorgone, "Se petrifie"))
        return;
    const bool bouclier =
        AnimParmi(AnimHeros(), {"pause bca - protege bouclier", "protege bouclier", "protege bouclier - pause bca"});
    const bool face = ISOriente2D(razadori, gorgone, 45.0f, "");
    const bool marche = IsEnDeplacement(gorgone);
    const bool immobile = GorgoneImmobile();
    const std::string anim = GetPersoAnim(gorgone);
    std::string& destination = Interf->destination_gor;
    if (!bouclier) {
        if (marche) {
            Interf->gor_se_petrifie = false;
            StopPerso(gorgone);
            // The queue is emptied before the tactic is chosen; the other way round, the attack
            // just queued would be lost.
            VidePersoObjetCommande(gorgone);
            destination = "p_gor";
            Attaque();
            Choisi_Tactique(Interf);
        } else if (face && AnimParmi(anim, {"pause - tire", "met fleche", "vise"})) {
            // He looks at her while she is still readying the bow, so she gives up the arrow for
            // the gaze.
            PetrifieLeHeros(Interf, true);
        } else if (face && anim == "tire fleche") {
            PetrifieLeHeros(Interf, false);
        } else if (immobile) {
            Interf->gor_se_petrifie = false;
            VidePersoObjetCommande(gorgone);
            Choisi_Tactique(Interf);
            destination = "p_gor";
        }
        return;
    }
    // Shield up but not turned towards her: she shoots instead of using the gaze.
    if (!face) {
        if (marche) {
            Interf->gor_se_petrifie = false;
            StopPerso(gorgone);
            VidePersoObjetCommande(gorgone);
            destination = "p_gor";
            Attaque();
            Tire(Interf);
        } else if (immobile) {
            Interf->gor_se_petrifie = false;
            VidePersoObjetCommande(gorgone);
            Tire(Interf);
            destination = "p_gor";
        }
        return;
    }
    // Shield up and facing her: she attacks in neither way and walks off to a column. balade_gor
    // is lowered so that FinDeLaPromenade does not order a second stroll on top of this one. If
    // she is already on a "balade" she is left to it, rather than sent to a new column on each
    // call.
    if (!marche) {
        VidePersoObjetCommande(gorgone);
        destination = "balade";
        SEloigne(Interf);
        Interf->balade_gor = false;
    } else if (destination != "balade") {
        StopPerso(gorgone);
        destination = "balade";
        SEloigne(Interf);
        Interf->balade_gor = false;
    }
}

// Noise on a column comes first and ends the call; then the hero's movement, then what is left
// when he is quiet. The destination doubles as her state: "p_hex" means she has turned towards a
// sound.
void LaGorgoneEntend(CInterfaceMoteur* Interf)
{
    std::string& destination = Interf->destination_gor;
    if (Interf->a_fait_bruit) {
        // The noise is used up and its sound played even if she is strolling or not free to react.
        Interf->a_fait_bruit = false;
        JouerBruitage("epee_colonne", epee, 100, 300.0f, 4000.0f, false);
        if (destination != "balade" && IsActive(gorgone) && GorgoneLibre()) {
            VidePersoObjetCommande(gorgone);
            StopPerso(gorgone);
            VaPretEntite(gorgone, destination, false, "Marcher", 100.0f, -1.0f, destination, false, true, false);
        }
        return;
    }
    if (!IsActive(gorgone) || !GorgoneLibre())
        return;
    if (RazadoriEnDeplacement(Interf)) {
        if (GorgoneImmobile()) {
            VidePersoObjetCommande(gorgone);
            OrientePersoEntite(gorgone, razadori, 20, false);
            destination = "p_hex";
        } else if (IsEnDeplacement(gorgone) && (destination == "balade" || destination == "p_gor")) {
            // A walk already marked "p_hex" is not interrupted again, so she does not stop and
            // turn on each call while he keeps moving.
            StopPerso(gorgone);
            OrientePersoEntite(gorgone, razadori, 20, false);
            destination = "p_hex";
        }
        return;
    }
    if (HerosSeBat())
        return;
    if (IsEnDeplacement(gorgone)) {
        // He has gone quiet, so the alert ends and she returns to "p_gor".
        if (destination == "p_hex") {
            StopPerso(gorgone);
            destination = "p_gor";
        } else if (IsVisible(gorgone, razadori) &&
                   !AnimParmi(AnimHeros(), {"pause bca - protege bouclier", "protege bouclier",
                                            "tourne gauche protege bca", "tourne droite protege bca"})) {
            StopPerso(gorgone);
            destination = "p_gor";
        }
    } else if (GetPersoAnim(gorgone) == "pause" && FileVide(gorgone)) {
        // At rest with nothing queued, she gets one "Defaut" tied to balade_gor; FinDeLaPromenade
        // acts on that flag and sends her strolling if "p_gor" is under 200 away.
        SendPersoObjetCommande(gorgone, "Defaut", 1, true, "", "", "", "", "", "", Bascule(Interf->balade_gor));
        destination = "p_gor";
    }
}

} // namespace mission2
