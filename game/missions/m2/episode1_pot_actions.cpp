// The hero's recipients and seeds outside the village: in the other village
// his own subject list (drink, eat the seeds, fill, put down) is served as
// in the village, and there and in the conversation with Krisis the seeds'
// sound plays and the recipient in hand is swapped when a filling or a
// drinking ends. A toggle raised in one sequence is taken in the next.
#include "game/missions/m2/episode1.h"

namespace mission2 {

bool ActionsDesPots(CInterfaceMoteur* Interf, bool listeDuHeros)
{
    if (listeDuHeros && ListeDuHeros(Interf, false))
        return true;
    SonDesGraines(Interf);
    EchangeDesRecipients(Interf, false);
    return false;
}

} // namespace mission2
