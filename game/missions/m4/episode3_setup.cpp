// Sequence 0 of episode 3, in one frame: a new game log, the mission's
// cast (made here only on a direct entry), the decor "TAR" with Merops and
// the stones at their places, Prometheus' subjects, no boat; the hero at
// his place, steering and followed. The story from the brink of Tartarus
// goes on to sequence 1; a direct entry (missionComplete 1) opens the
// episode's chapter menu.
#include "game/common/log.h"
#include "game/missions/m4/episode3.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_zup.h"

namespace m4e3 {

void sequence0_TAR()
{
    CInterfaceMoteur* I = Interf;
    LogClear();
    set_render3D_HARD();
    Mission4PersoObjet_Init(I);
    LoadDecor("TAR", I);
    Mission4PersoObjet_Init2(I);
    I->her_se_protege = 0;
    ControlPerso(razadori);
    Track(razadori);
    ReplaceOrigine(razadori);
    if (I->missionComplete == 1) {
        I->missionComplete = 41;
        I->Sequence(123);
    } else {
        I->Sequence(1);
    }
    I->Evenement(0);
}

} // namespace m4e3
