// The commands of sequence 2, after Charon's step. Use before Charon's
// open hand pays him with what the hero holds (he refuses the trident and
// the libation recipe); elsewhere the sword strikes, and the trident
// before Cerberus stops him and makes him charge at once; the flute plays
// wherever it is held. Action before Charon's hand takes the flute he
// holds out, which starts the crossing.
#include <string>

#include "game/entities/script_orientation.h"
#include "game/missions/m4/episode1.h"
#include "game/missions/m4/episode1_passage.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_movement.h"
#include "game/scenario/script_pickup.h"

namespace m4e1 {

namespace {

using namespace passage;

const std::string kFluteDeCharon = "x_flu2";
const std::string kRecette = "x_recette_libation";

bool CharonTendLaMain()
{
    return IsDevant(razadori, charon, 60.0f, 0.0f) && GetPersoAnim(charon) == "prend boucle";
}

void Utiliser()
{
    CInterfaceMoteur* I = Interf;
    const std::string objet = AObjetMain(razadori);
    if (CharonTendLaMain()) {
        if (objet == trident || objet == kRecette) {
            Ordonne(charon, "Refuse", 1, true);
            Ordonne(razadori, "Prendre mosaique haut", 1, true);
        } else if (!objet.empty()) {
            // The object passes into Charon's hand as the gesture ends.
            Ordonne(razadori, "Prendre mosaique haut", 1, false, "MetEnMain", charon, objet);
            I->etat_charon = 0;
            I->time_raslebol = Temps();
        }
    } else if (objet == epee) {
        Ordonne(razadori, "Combattre", 1, false);
    } else if (objet == trident && IsDevant(razadori, cerbere, 60.0f, 0.0f)) {
        Ordonne(razadori, "Combattre", 1, false);
        StopPerso(cerbere);
        StopPoursuite(cerbere, true);
        VidePersoObjetCommande(cerbere);
        I->etat_cerbere = 2;
    }
    if (IsObjetMain(razadori, flute))
        JoueDeLaFlute();
}

} // namespace

void CommandesDuPassage()
{
    CInterfaceMoteur* I = Interf;
    if (I->GetCommandeR(CInterfaceMoteur::utiliser))
        Utiliser();
    SuiviDeLaFlute();
    if (I->GetCommandeR(CInterfaceMoteur::action) && CharonTendLaMain() && AObjetMain(charon) == kFluteDeCharon) {
        RunIa(razadori);
        PrendreEnHauteur(razadori, flute, "affiche");
        Ordonne(charon, "Repose", 1, true);
        I->etat_charon = 21;
    }
}

} // namespace m4e1
