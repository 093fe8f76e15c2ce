// The frame function of episode 4: the set-up in 0, the meadows in 1, the
// developers' chapter menu in 123. Nothing runs around the switch: the
// steps read the commands they need themselves.
#include "game/missions/m4/episode4.h"
#include "game/missions/m4/mission4.h"

void EntryMission4Episode4(CInterfaceMoteur* Interf)
{
    switch (Interf->sequence) {
    case 0:
        m4e4::Sequence0(Interf);
        break;
    case 1:
        m4e4::Sequence1(Interf);
        break;
    case 123:
        m4e4::Sequence123(Interf);
        break;
    default:
        break;
    }
}
