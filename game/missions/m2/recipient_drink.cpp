// The hero drinks from the full recipient in his hand: water or a spoiled
// mixture earns a remark and leaves it full; the drug empties it and, in
// the village, starts the passage into its other state.
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"

using namespace mission2;

void Razadori_Boit_Les_Pots(CInterfaceMoteur* Interf)
{
    if (AnimHeros() != "pause pot")
        return;
    const Recipient* r = RecipientPleinEnMain();
    if (r == nullptr)
        return;
    int32_t& contenu = Interf->*r->contenu;
    Razadori_Boit_Recipiant(Interf, contenu);
    if (contenu == kDrogue)
        contenu = kVide;
}

void Razadori_Boit_Recipiant(CInterfaceMoteur* Interf, int contenu)
{
    switch (contenu) {
    case kEauSalee:
        File(razadori, "Boire");
        AfficheDialogueNB(2, 1, 1, 7, 1);
        break;
    case kEauFontaine:
        File(razadori, "Boire");
        AfficheDialogueNB(2, 1, 1, 23, 1);
        break;
    case kDrogue:
        SendPersoObjetCommande(razadori, "Boire", 1, false, "", "", "", "", "", "", Bascule(Interf->razadori_boit));
        if (Interf->sequence == 1) {
            Interf->evenement = 1;
            RunIa(razadori);
        }
        break;
    case kGate:
        File(razadori, "Boire");
        AfficheDialogueNB(2, 1, 1, 22, 1);
        break;
    default:
        break;
    }
}
