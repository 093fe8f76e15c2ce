// Charon's boat at the landing of Tartarus: the flute played in the
// flute's trigger calls him (or a word to him while he waits there), he
// comes in on his boat and asks where to; the Elysian Fields "CEL" are
// episode 2, the Asphodel meadows ("ASP", or "AS2" once the crystals of
// episode 4 have been set) episode 4, each entered at sequence 1 with the
// boat arriving (etat_charon 1). The same steps play the hero's arrival
// here from those episodes. While a tune is asked for and played the
// sword, inventory and empty-hand commands are off.
#include <ostream>
#include <string>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_positions.h"
#include "game/entities/script_turning.h"
#include "game/missions/m4/episode3.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"

namespace m4e3 {

namespace {

const std::string kAppel = "t_tar_flute_charon";
const std::string kDebarcadere = "t_tar_barque_charon";
constexpr int kCameraDArrivee = 9;
constexpr short kMusiqueDArrivee = 43;
// From this value of pose_cristal on, the meadows load as "AS2": 149 still gives "ASP", 150 gives
// "AS2".
constexpr int kCristauxPoses = 150;

// Stores the stage of the tune: 1 once asked for, 2 once its animation runs, 0 when nothing is
// pending. The log prints texte and not valeur, so a caller must pass the same number in both.
void Flute(std::int32_t valeur, const char* texte)
{
    Log("ASSIGNE %s = %s", "Interf->CommandeInventaireInvalidatedByFlute", texte);
    Interf->CommandeInventaireInvalidatedByFlute = valeur;
}

void FinDeLaFlute()
{
    Interf->SetCommandeInventaireValide(true);
    Flute(0, "0");
}

// A use press with the flute in hand plays the tune anywhere, but calls the boat only under the
// conditions below. The action press is looked at only in a frame without a use press, even if
// that one found no flute in hand.
void Appel()
{
    CInterfaceMoteur* I = Interf;
    bool appelle = false;
    if (I->GetCommandeR(CInterfaceMoteur::utiliser)) {
        if (IsObjetMain(razadori, flute)) {
            I->SetCommandeInventaireValide(false);
            Flute(1, "1");
            Envoie(razadori, "Jouer flute");
            Vezaziz::console << "razadori appelle charon tentative tar" << std::endl;
            // Charon stays inactive while the tune plays, so the test on state 10 is what keeps a
            // second tune from making the same call again.
            appelle = DansTrigger(kAppel, razadori) && I->etat_charon != 10 && !IsActive(charon);
        }
    } else if (I->GetCommandeR(CInterfaceMoteur::action) && DansTrigger(kAppel, razadori) && IsActive(charon) &&
               (I->etat_charon == 0 || I->etat_charon == 4)) {
        appelle = true;
    }
    if (appelle) {
        I->etat_charon = 10;
        RunIa(razadori);
        Vezaziz::console << "razadori appelle charon tar" << std::endl;
    }
}

// Moves the stage from 1 to 2 when the animation starts and back to 0 when the hero is at "pause"
// again. Stage 1 can't end on "pause" alone: the hero may still be in it while the order waits in
// his queue.
void SuiviDeLaFlute()
{
    CInterfaceMoteur* I = Interf;
    if (I->CommandeInventaireInvalidatedByFlute == 1) {
        if (GetPersoAnim(razadori) == "jouer flute")
            Flute(2, "2");
        else if (!PossedePersoObjetCommande(razadori, "Jouer flute"))
            // The tune was refused (or dropped) before it started: without
            // this the hero would keep his inventory shut for good.
            FinDeLaFlute();
    }
    if (I->CommandeInventaireInvalidatedByFlute == 2 && GetPersoAnim(razadori) == "pause")
        FinDeLaFlute();
}

// Called every frame of states 10, 11 and 110, so it takes effect as soon as he is idle. The stage
// of the tune is left to SuiviDeLaFlute.
void HerosAuRepos()
{
    if (GetPersoAnim(razadori) == "pause")
        Interf->SetCommandeInventaireValide(true);
}

// Runs each frame of state 13 until the fade is over, so the decor changes behind it. The choice
// was not stored: it is read again from the subjects, the first one winning.
void Depart()
{
    CInterfaceMoteur* I = Interf;
    if (!FinFonduEntree())
        return;
    if (IsSujetOff(4, 3, 1, 20, 1)) {
        LoadDecor("CEL", I);
        I->etat_charon = 1;
        StopIa(razadori);
        I->episode = 2;
        I->sequence = 1;
    } else if (IsSujetOff(4, 3, 1, 20, 2)) {
        LoadDecor(I->pose_cristal < kCristauxPoses ? "ASP" : "AS2", I);
        I->episode = 4;
        I->sequence = 1;
        I->etat_charon = 1;
        StopIa(razadori);
    }
    FadeOut(1);
}

// One step a frame at most. A call goes 10, 11, 110, 12, then 13 to leave or 4 if no place is
// chosen; an arrival goes 1, 2, 3, 4. State 4 falls back to 0.
void Barque()
{
    CInterfaceMoteur* I = Interf;
    switch (I->etat_charon) {
    case 10:
        HerosAuRepos();
        // Any order left in the hero's queue holds the boat back, so a tune is heard to its end
        // first.
        if (PossedePersoObjetCommande(razadori))
            break;
        // When Charon is already at the landing, called by a word, nothing is placed again and the
        // steps go straight on to the question.
        if (!IsActive(charon)) {
            Vezaziz::console << "arriv\xe9" "e de charon dans le decor TAR" << std::endl;
            RunIa(razadori);
            StopCollision(razadori);
            StopCollision(charon);
            Active(barque);
            Active(charon);
            Place(kDebarcadere, barque);
            Attache(charon, barque, "p_charon", true);
            GoPersoObjetEtat(barque, "pause - pousse perche", true);
            GoPersoObjetEtat(charon, "pause - pousse perche", true);
        }
        I->etat_charon = 11;
        break;
    case 11:
        HerosAuRepos();
        Track(charon);
        I->etat_charon = 110;
        break;
    case 110:
        HerosAuRepos();
        if (!PossedePersoObjetCommande(charon) && GetPersoAnim(charon) == "pause") {
            OrientePersoEntite(razadori, charon, 20, false);
            SetSujetOn(4, 3, 1, 20, 1);
            SetSujetOn(4, 3, 1, 20, 2);
            AfficheSujetEvenement(4, 3, 1, 20, true, false, true, true);
            I->etat_charon = 12;
        }
        break;
    case 12:
        if (IsSujetOff(4, 3, 1, 20, 1) || IsSujetOff(4, 3, 1, 20, 2)) {
            FadeIn(1);
            // The subjects must stay off until state 13 has read them.
            I->etat_charon = 13;
        } else if (!IsModeSujet()) {
            Track(razadori);
            I->etat_charon = 4;
            StopIa(razadori);
        }
        break;
    case 13:
        Depart();
        break;
    case 1:
        Vezaziz::console << "arriv\xe9" "e en barque tar" << std::endl;
        Place(kDebarcadere, barque);
        GoCamera(kCameraDArrivee);
        TrackDirect(barque);
        RunIa(razadori);
        StopCollision(razadori);
        StopCollision(charon);
        Attache(razadori, barque, "", true);
        Attache(charon, barque, "p_charon", true);
        Envoie(barque, "Pousse perche", 1, true);
        Envoie(charon, "Pousse perche", 1, true);
        I->etat_charon = 2;
        JouerMusique(kMusiqueDArrivee, 1, 1, 100, false, false);
        // Restarts the silence count of MusiqueDuTartare, which then begins only once channel 1 is
        // quiet.
        I->time_musique_game = 0.0f;
        break;
    case 2:
        if (!PossedePersoObjetCommande(charon) && GetPersoAnim(charon) == "pause") {
            UnLock();
            Dettache(razadori);
            Track(razadori);
            OrientePersoEntite(razadori, kAppel, 20, false);
            Envoie(razadori, "Courir", 2);
            I->etat_charon = 3;
        }
        break;
    case 3:
        // Collisions, off since state 1, come back only after both repetitions of the run from the
        // boat towards the flute's trigger.
        if (!PossedePersoObjetCommande(razadori)) {
            RunCollision(razadori);
            StopIa(razadori);
            I->etat_charon = 4;
        }
        break;
    case 4:
        // The boat and Charon vanish only when none of these three cameras is in use. Until then
        // he stays active, and an action press in the trigger can call him from state 4.
        if (!DansCamera(7) && !DansCamera(6) && !DansCamera(kCameraDArrivee)) {
            Desactive(charon);
            Desactive(barque);
            I->etat_charon = 0;
        }
        break;
    default:
        break;
    }
}

} // namespace

// The order matters: a tune queued by Appel is already in the hero's queue when SuiviDeLaFlute
// looks for it, otherwise stage 1 would be dropped at once, and Barque sees the new state 10 in
// the same frame.
void appel_barque()
{
    Appel();
    SuiviDeLaFlute();
    Barque();
}

} // namespace m4e3
