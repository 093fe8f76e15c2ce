// Step 8 of sequence 1, the free exploration of the port: one frame runs
// its blocks in a fixed order; Boros' walk ends the frame when the hoist
// has arrived in the town.
#include "game/missions/m3/episode1.h"

namespace mission3 {

void ExplorationDuPort(CInterfaceMoteur* Interf)
{
    // A fresh press of the journal key is read here and has no use.
    Interf->GetCommandeR(CInterfaceMoteur::journal);
    Marchands(Interf);
    if (Interf->etat_boros == 0)
        ConversationDeBoros(Interf);
    else if (Interf->etat_boros >= 1 && Interf->etat_boros <= 7 && !MarcheAvecBoros(Interf))
        return;
    MonteeSeul(Interf);
    Esclaves(Interf);
    if (Interf->GetCommandeR(CInterfaceMoteur::action)) {
        PrendreLeSac(Interf);
        ParlerDansLePort(Interf);
    } else if (Interf->GetCommandeR(CInterfaceMoteur::utiliser)) {
        PoserLeSac(Interf);
    }
}

} // namespace mission3
