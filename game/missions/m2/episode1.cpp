// The frame function of episode 1: a state machine on the sequence, with
// the hero's death (sequences 11, 10 and 13) and the end of the episode
// (sequence 6), which hands over to episode 2.
#include "engine/core/clock.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission2 {

// Runs one step per frame. Sequence 11 waits for the fade-in to end, then loads the "wlor" warp of
// the current camera; 10 notes the time; 13 counts from it. Entering at 10 skips the wait for the
// fade.
void Mort(CInterfaceMoteur* Interf)
{
    switch (Interf->sequence) {
    case 11:
        if (!FinFonduEntree())
            return;
        LoadWarpNumero("wlor", GetNumCamera());
        Interf->sequence = 10;
        break;
    case 10:
        Interf->time_mort_razadori = Maintenant(Interf);
        Interf->sequence = 13;
        break;
    case 13:
        // A death noted at 12.0 s raises GameOver on the first frame past 15.0 s.
        if (Maintenant(Interf) - Interf->time_mort_razadori > 3.0f) {
            Interf->GameOver = 1;
            Interf->time_mort_razadori = 0.0f;
        }
        break;
    default:
        break;
    }
}

// The evenement is the step. A wait returns without changing it, so the same test is made again on
// the next frame and each action runs once.
void Episode1End(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        if (!FinFonduEntree())
            return;
        LoadDecor("LOR", Interf);
        GoCamera(17);
        RunCollision(razadori);
        GoPersoObjetEtat(razadori, "pause", true);
        ReplaceOrigine(razadori);
        TrackDirect(razadori);
        RunIa(razadori);
        // The emptying must come before the additions, or it would take away the three objects
        // given here.
        VideInventaire(razadori);
        AddObjetInventaire(razadori, "x_go4", "");
        AddObjetInventaire(razadori, "x_glt", "");
        AddObjetInventaire(razadori, epee, "");
        Active(krisis_sale);
        Place("t_kr2_fin", krisis_sale);
        Interf->evenement = 1;
        break;
    case 1:
        // The step moves on in the same pass, so the dialogue is asked for once; step 2 then waits
        // until it is over before freeing the camera and fading out.
        AfficheNextDialogue(2, 2, 0, 1, true);
        Interf->evenement = 2;
        break;
    case 2:
        if (IsModeDialogue())
            return;
        GoCamera(1);
        UnLock();
        FadeOut(1);
        Interf->evenement = 3;
        break;
    case 3:
        if (!FinFonduSortie())
            return;
        // Two "Defaut" commands are queued, and step 4 holds the change of episode until the
        // hero's list is empty.
        File(razadori, "Defaut", 2);
        Interf->evenement = 4;
        break;
    case 4:
        if (!FileVide(razadori))
            return;
        // Sequence and evenement go back to 0 with the change of episode, so that episode 2 does
        // not begin with the values 6 and 4 left from here.
        Interf->episode = 2;
        Interf->sequence = 0;
        Interf->evenement = 0;
        Interf->missionComplete = 21;
        StopIa(razadori);
        break;
    default:
        break;
    }
}

} // namespace mission2

void EntryMission2Episode1(CInterfaceMoteur* Interf)
{
    using namespace mission2;
    switch (Interf->sequence) {
    case 0:
        Episode1Setup(Interf);
        break;
    case 1:
        Village(Interf);
        break;
    case 2:
        // A true result ends the frame, so the sequence's own function is skipped. Sequence 3
        // ignores the result and always runs its function.
        if (!ActionsDesPots(Interf, true))
            EntryMission2Episode1S2(Interf);
        break;
    case 3:
        ActionsDesPots(Interf, false);
        EntryMission2Episode1S3(Interf);
        break;
    case 4:
        EntryMission2Episode1S4(Interf);
        break;
    case 5:
        EntryMission2Episode1S5(Interf);
        break;
    case 6:
        Episode1End(Interf);
        break;
    case 10:
    case 11:
    case 13:
        Mort(Interf);
        break;
    // The menu can change the sequence and the decor, and the village still runs after it in the
    // same pass.
    case 20:
        Episode1ChapterMenu(Interf);
        Village(Interf);
        break;
    default:
        break;
    }
}
