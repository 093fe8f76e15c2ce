// The use command on the bank of the Styx: the sword in hand strikes, the
// flute in hand plays a tune. While the tune is asked for and played
// (CommandeInventaireInvalidatedByFlute 1, then 2 once its animation has
// started) the sword, inventory and empty-hand commands are off, so that
// the hero cannot change what he holds mid-tune; they come back when he
// stands in "pause" again.
#include <cstdint>

#include "game/common/log.h"
#include "game/entities/script_actions.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_styx.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"

namespace m4e1 {

namespace {

void Etat(std::int32_t valeur, const char* texte)
{
    Log("ASSIGNE %s = %s", "Interf->CommandeInventaireInvalidatedByFlute", texte);
    Interf->CommandeInventaireInvalidatedByFlute = valeur;
}

void FinDeLaFlute()
{
    Interf->SetCommandeInventaireValide(true);
    Etat(0, "0");
}

} // namespace

void JoueDeLaFlute()
{
    Interf->SetCommandeInventaireValide(false);
    Etat(1, "1");
    styx::Envoie(razadori, "Jouer flute");
}

void SuiviDeLaFlute()
{
    CInterfaceMoteur* I = Interf;
    if (I->CommandeInventaireInvalidatedByFlute == 1) {
        if (GetPersoAnim(razadori) == "jouer flute")
            Etat(2, "2");
        else if (!PossedePersoObjetCommande(razadori, "Jouer flute"))
            // The tune was refused (or dropped) before it started: without
            // this the hero would keep his inventory shut for good.
            FinDeLaFlute();
    }
    if (I->CommandeInventaireInvalidatedByFlute == 2 && GetPersoAnim(razadori) == "pause")
        FinDeLaFlute();
}

void UtiliserEtFlute()
{
    if (Interf->GetCommandeR(CInterfaceMoteur::utiliser)) {
        if (AObjetMain(razadori) == epee)
            styx::Envoie(razadori, "Combattre");
        if (IsObjetMain(razadori, flute))
            JoueDeLaFlute();
    }
    SuiviDeLaFlute();
}

} // namespace m4e1
