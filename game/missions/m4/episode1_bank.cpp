// Sequence 1 of episode 1, one frame on the bank of the Styx, in a fixed
// order: running off in the narrow trigger, the souls' dialogue, the soul
// of Kopeas (timer, greeting, state machine), the action command (near
// Kopeas first, else the souls), the use command and the flute. The scene
// ends when Kopeas, given the gem, walks off: sequence 2.
#include "game/entities/script_positions.h"
#include "game/missions/m4/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/shared_episode_functions.h"

namespace m4e1 {

void sequence1_STY()
{
    // Inside it the hero would turn about when running: he walks.
    if (DansTrigger("t_noreorient_sty", razadori))
        AnnuleCourseRazadori(Interf);
    else
        PermetCourseRazadori(Interf);

    DialogueDesAmes();

    MinuterieDeKopeas();
    AccueilDeKopeas();
    if (!EtatsDeKopeas())
        return;

    if (Interf->GetCommandeR(CInterfaceMoteur::action) && !ActionPresDeKopeas())
        InterruptionDesAmes();

    UtiliserEtFlute();
}

} // namespace m4e1
