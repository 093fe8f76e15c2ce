// Sequence 0 of episode 4, in one frame: the game clock restarts, the hero
// is given the libation recipe (on every entry), steers and is followed;
// the mission's cast (only what the story before has not made), the
// meadows "ASP", the first places of episodes 2 to 4 and Charon away; the
// hero back at his place, no decor passage pending. The story from the
// judgement goes on to sequence 1; a direct entry (missionComplete 1)
// opens the chapter menu.
#include "game/entities/perso.h"
#include "game/missions/m4/episode4.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"

namespace m4e4 {

void Sequence0(CInterfaceMoteur* I)
{
    I->time_game.Start();
    AddObjetInventaire(razadori, "x_recette_libation", "");
    ControlPerso(razadori);
    Track(razadori);
    Mission4PersoObjet_Init(I);
    LoadDecor("ASP", I);
    Mission4PersoObjet_Init2(I);
    I->her_se_protege = 0;
    ReplaceOrigine(razadori);
    if (liste_perso != nullptr)
        if (CPerso* premier = liste_perso->GetFirst())
            premier->passageDecor = false;
    if (I->missionComplete == 1) {
        I->sequence = 123;
        I->missionComplete = 41;
    } else {
        I->sequence = 1;
    }
    I->evenement = 0;
}

} // namespace m4e4
