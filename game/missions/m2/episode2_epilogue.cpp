// Sequence 2 of episode 2: once the hero has reached the ship, Poseidon
// speaks to him in his palace "EPR", and the story moves to episode 3 with
// the hero carrying the sword and the gorgon's head only.
#include "game/entities/script_existence.h"
#include "game/missions/m2/episode2.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_entities.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace mission2 {

// Plays the closing palace scene in three steps on evenement, at most one per call: build the
// scene, open the dialogue, hand over to episode 3. A step whose wait is not over returns without
// changing any state, so the function has to be called repeatedly.
void Episode2Epilogue(CInterfaceMoteur* Interf)
{
    static const std::string kSecondPoseidon = "p_pos";
    switch (Interf->evenement) {
    case 0:
        // The hero finishes his walk first, so nothing of the scene is set up while he is still
        // moving.
        if (IsEnDeplacement(razadori))
            return;
        Dettache(kTrackPas);
        Desactive(kTrackPas);
        NouveauPerso(poseidon, "pos", true);
        NouveauPerso(kSecondPoseidon, "pos", true);
        StopCollision(poseidon);
        StopCollision(kSecondPoseidon);
        LoadDecor("EPR", Interf);
        Active(poseidon);
        Place("t_palais_pos", poseidon);
        ReplaceOrigine(razadori);
        // The first name gives the place and the second is what moves: the second Poseidon goes
        // where the hero stands after ReplaceOrigine.
        Place(razadori, kSecondPoseidon);
        StopCollision(razadori);
        NouvelObjet("x_trp", "o_trp", true, false, true, false, false, false);
        MetEnMain(poseidon, "x_trp", "");
        StopCollision("x_trp");
        GoCamera(1);
        TrackDirectM2E2("t_track_palais_pos");
        PlayCinematique("nef cyclo palais");
        Interf->evenement = 1;
        break;
    case 1:
        FadeOut(0);
        AfficheDialogue(2, 3, 0, 1, 1, true);
        Interf->evenement = 2;
        break;
    case 2:
        // Progress changes only once the dialogue has closed.
        if (IsModeDialogue())
            return;
        UnLock();
        Interf->mission = 2;
        Interf->episode = 3;
        // Sequence and evenement go back to 0 together, so episode 3 does not inherit the step
        // number 2 reached here.
        Interf->sequence = 0;
        Interf->evenement = 0;
        Interf->missionComplete = 22;
        StopIa(razadori);
        // Emptied before the two additions below; the other way round the sword and the head would
        // be lost too.
        VideInventaire(razadori);
        // Undoes the StopCollision of step 0, which would otherwise follow the hero into the next
        // episode.
        RunCollision(razadori);
        AddObjetInventaire(razadori, epee, "");
        AddObjetInventaire(razadori, "x_go4", "");
        Desactive(poseidon);
        Desactive(kSecondPoseidon);
        break;
    default:
        break;
    }
}

} // namespace mission2
