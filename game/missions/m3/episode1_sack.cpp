// The sack of merchandise in the port: taken up with the action command
// when the hero faces it, put down with the use command. While he carries
// it his hands are taken: no inventory, no sword (EntryAllFrameCall reads
// porte_sac), and nobody talks to him.
//
// Both read the frame's commands themselves: each press acts once whoever
// asks for it first.
#include "game/entities/script_actions.h"
#include "game/entities/script_orientation.h"
#include "game/missions/m3/episode1.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_inventory.h"

namespace mission3 {

void PrendreLeSac(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::action) || !IsDevant(razadori, marchandise_port, 60.0f, 0.0f) ||
        Interf->porte_sac != 0 || Interf->ramasse_marchandise == 0)
        return;
    const std::string tenu = AObjetMain(razadori);
    if (!tenu.empty())
        SendPersoObjetCommande(razadori, tenu == epee ? "Rentrer epee" : "Ranger trousse", 1, false, "EnleveEnMain",
                               razadori);
    Interf->SetCommandeValide(CInterfaceMoteur::inventaire, 0);
    Interf->porte_sac = 1;
    // The sack hangs from his left hand once he has lifted it.
    SendPersoObjetCommande(razadori, "Prendre sac", 1, false, "Attache", marchandise_port, razadori, "mainG");
}

void PoserLeSac(CInterfaceMoteur* Interf)
{
    if (Interf->GetCommandeR(CInterfaceMoteur::action) || !Interf->GetCommandeR(CInterfaceMoteur::utiliser) ||
        PossedePersoObjetCommande(razadori) || Interf->porte_sac != 1)
        return;
    Interf->SetCommandeValide(CInterfaceMoteur::inventaire, 1);
    Interf->porte_sac = 0;
    SendPersoObjetCommande(razadori, "Poser", 1, false, "Dettache", marchandise_port);
}

} // namespace mission3
