// The frame function of episode 1: one handler a sequence, the set-up in
// 0, the bank of the Styx in 1, the crossing and Cerberus in 2, the
// judgement in 3, Mikis in 4, the developers' chapter menu in 123.
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/mission4.h"

namespace m4e1 {

CInterfaceMoteur* Interf = &InterfaceMoteur;

} // namespace m4e1

void EntryMission4Episode1(CInterfaceMoteur* frameInterf)
{
    using namespace m4e1;
    Interf = frameInterf;
    switch (Interf->sequence) {
    case 0:
        sequence0_STY();
        break;
    case 1:
        sequence1_STY();
        break;
    case 2:
        sequence2_STY();
        break;
    case 3:
        sequence3_SAJ();
        break;
    case 4:
        sequence4_ENF();
        break;
    case 123:
        sequence123_STY();
        break;
    default:
        break;
    }
}
