// Sequence 0 of episode 2, in one frame: the mission's cast, the Elysian
// Fields "CEL", the oven's first loaf and Charon back to the start of his
// trips, the hero at his origin, steering and followed. The story from
// episode 1 goes on to sequence 1; a direct entry (missionComplete 1)
// opens the episode's chapter menu, sequence 123: the fields, the bread
// girl, three places of the fields and the boat landing.
#include <cstdint>
#include <ostream>

#include "engine/core/console.h"
#include "game/entities/perso.h"
#include "game/missions/m4/episode2.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_place.h"

namespace m4e2 {

void Sequence0(CInterfaceMoteur* Interf)
{
    // The episode's time starts now; what the clock had run is kept.
    Interf->time_game.Start();
    Mission4PersoObjet_Init(Interf);
    LoadDecor("CEL", Interf);
    Mission4PersoObjet_Init2(Interf);
    Interf->her_se_protege = false;
    ReplaceOrigine(razadori);
    ControlPerso(razadori);
    TrackDirect(razadori);
    // A decor passage the hero had pending where he came from is not his
    // any more.
    if (liste_perso != nullptr)
        if (CPerso* premier = liste_perso->GetFirst())
            premier->passageDecor = false;
    if (Interf->missionComplete == 1) {
        Interf->missionComplete = 41;
        Interf->sequence = 123;
    } else {
        Interf->sequence = 1;
    }
    Interf->evenement = 0;
}

void Sequence123(CInterfaceMoteur* Interf)
{
    switch (Interf->evenement) {
    case 0:
        Vezaziz::console << "choix M4 E2 champs \xe9lys\xe9""es" << std::endl;
        Interf->evenement = 1;
        AfficheSujetEvenement(100, 100, 4, 2, true, true, true, true);
        break;
    case 1: {
        if (IsModeSujetOrDialogue())
            return;
        std::uint8_t choix = 0;
        for (std::uint8_t n = 1; n <= 6 && choix == 0; ++n)
            if (IsSujetOff(100, 100, 4, 2, n))
                choix = n;
        if (choix == 0)
            return;
        if (choix == 1)
            Vezaziz::console << "sequence 1" << std::endl;
        Interf->sequence = 1;
        Interf->evenement = 0;
        switch (choix) {
        case 2:
            Place(fille_pain, razadori);
            break;
        case 3:
            Place("pp_15cel", razadori);
            break;
        case 4:
            Place("pp_46cel", razadori);
            break;
        case 5:
            Place("pp_55cel", razadori);
            break;
        case 6:
            Place("t_cel_flute_charon", razadori);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

} // namespace m4e2
