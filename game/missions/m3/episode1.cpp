// The frame function of episode 1: the set-up in sequence 0, the arrival
// at the port in sequence 1 (a step machine on `accueil`), the later
// sequences by their own functions, and the developers' chapter menu in
// sequence 123.

#include "game/missions/m3/episode1.h"
#include "game/missions/m3/mission3.h"

namespace mission3 {

void ArriveeAuPort(CInterfaceMoteur* Interf)
{
    switch (Interf->accueil) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        Bienvenue(Interf);
        break;
    case 8:
        ExplorationDuPort(Interf);
        break;
    case 9:
        ArriveeAvecBoros(Interf);
        break;
    case 10:
        ArriveeSeul(Interf);
        break;
    default:
        break;
    }
}


} // namespace mission3

void EntryMission3Episode1(CInterfaceMoteur* Interf)
{
    using namespace mission3;
    switch (Interf->sequence) {
    case 0:
        Episode1Setup(Interf);
        break;
    case 1:
        ArriveeAuPort(Interf);
        break;
    case 2:
        Mission3Episode1Sequence2(Interf);
        break;
    case 3:
        Mission3Episode1Sequence3(Interf);
        break;
    case 4:
        Mission3Episode1Sequence4(Interf);
        break;
    case 5:
        Mission3Episode1Sequence5(Interf);
        break;
    case 123:
        Episode1ChapterMenu(Interf);
        break;
    default:
        break;
    }
}
