// Sequence 3 of episode 1: the conversation with Krisis after the hero
// woke next to him. Taking subject 2 offers subject 7, taking subject 4
// offers subject 8, and taking 8 after that leaves for the forest "FO4"
// through a black fade; leaving the list otherwise sends the hero back to
// the other village, which returns him to "LOR".
#include <initializer_list>

#include "game/entities/script_actions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_fades.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_music.h"
#include "game/scenario/script_place.h"
#include "game/scenario/tracking.h"

namespace mission2 {

namespace {

// The list is rebuilt from nothing. ClearSujet has to come first, or subjects left from an earlier
// list would stand beside the new ones.
void Liste(std::initializer_list<uint8_t> sujets)
{
    ClearSujet();
    for (uint8_t d : sujets)
        AddSujet(2, 1, 3, 1, d);
    AfficheListeSujet(true, false, false, true);
}

// A subject that is off counts as taken. One that has not been switched on yet looks the same, so
// for subject 8 the answer means something only once `lotus_krisis` is set.
bool Pris(uint8_t d) { return IsSujetOff(2, 1, 3, 1, d); }

void Conversation(CInterfaceMoteur* Interf)
{
    // One unlock per pass: if 2 and 4 are both off, 2 is answered first and 4 on the next pass.
    // The two flags keep the list from being reopened on every pass.
    if (Pris(2) && !Interf->identite_krisis) {
        SetSujetOn(2, 1, 3, 1, 7);
        QuitModeSujet();
        Liste({3, 4, 5, 6, 7, 8});
        Interf->identite_krisis = true;
    } else if (Pris(4)) {
        if (!Interf->lotus_krisis) {
            SetSujetOn(2, 1, 3, 1, 8);
            QuitModeSujet();
            Liste({2, 3, 5, 6, 7, 8});
            Interf->lotus_krisis = true;
        }
    }
    if (Interf->lotus_krisis && Pris(8)) {
        QuitModeSujet();
        Interf->evenement = 2;
        return;
    }
    if (IsModeSujet())
        return;
    // The list was left without taking 8. With 3 tries at step 0 of sequence 2, RetourVersLOR
    // finds a value between 3 and 9 and starts the fade back to "LOR".
    Interf->sequence = 2;
    Interf->evenement = 0;
    Interf->nombre_essais = 3;
    SetNumDialogue(2, 1, 3, 1, 1);
    UnLock();
}

// Runs in a single pass while the screen is black. FadeOut comes last, so the forest is uncovered
// with its decor, music and hero already in place.
void VersLaForet(CInterfaceMoteur* Interf)
{
    if (Interf->razadori_epee)
        AddObjetInventaire(razadori, epee, "");
    UnLock();
    Interf->graines_dans_mtl = false;
    Interf->krisis_est_la = false;
    Interf->pot_a_chauffe = false;
    LoadDecor("FO4", Interf);
    JouerMusique(35, 1, 1, 100, false, false);
    Interf->time_musique_game = 0.0f;
    GoPersoObjetEtat(razadori, "pause", true);
    GoPersoObjetEtat(krisis_propre, "pause", true);
    ReplaceOrigine(razadori);
    TrackDirect(razadori);
    Interf->evenement = 4;
    FadeOut(1);
}

} // namespace

} // namespace mission2

void EntryMission2Episode1S3(CInterfaceMoteur* Interf)
{
    using namespace mission2;
    switch (Interf->evenement) {
    case 0:
        if (IsModeDialogue())
            return;
        Liste({2, 3, 4, 5, 6, 7, 8});
        Interf->evenement = 1;
        break;
    case 1:
        Conversation(Interf);
        break;
    case 2:
        FadeIn(1);
        Interf->evenement = 3;
        break;
    case 3:
        if (FinFonduEntree())
            VersLaForet(Interf);
        break;
    case 4:
        // Sequence 4 waits until the forest is fully uncovered. Clearing `etat_paranoiac` lifts
        // one of the bars to the paranoiac's greeting in the other village.
        if (FinFonduSortie()) {
            Interf->sequence = 4;
            Interf->etat_paranoiac = false;
            Interf->evenement = 0;
        }
        break;
    default:
        break;
    }
}
