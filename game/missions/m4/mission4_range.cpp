// The use command for the whole of mission 4, before the decor's and the
// episode's code: the libation recipe read one page a use (away from
// Charon), and the trident shown, which frightens the souls of the Styx
// (in view of cameras 3 and 4) and of the Elysian Fields. The Asphodel
// meadows show it their own way (episode 4). It never ends the pass.
#include <array>
#include <cstdint>
#include <string>

#include "game/entities/effects.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_positions.h"
#include "game/missions/m4/mission4.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/script_music.h"
#include "game/scenario/shared_episode_functions.h"
#include "game/state/interface_moteur.h"

namespace {

const std::string kRecette = "x_recette_libation";

void Envoie(const std::string& ent, const std::string& commande, bool* fin = nullptr)
{
    SendPersoObjetCommande(ent, commande, 1, false, "", "", "", "", "", "", fin);
}

// One page a use; after the third, the first again.
void LitLaRecette()
{
    for (std::uint8_t page = 1; page <= 3; ++page) {
        if (IsDialoguePlay(4, 2, 1, 17, page))
            continue;
        Envoie(razadori, "Lire");
        AfficheDialogue(4, 2, 1, 17, page, true);
        if (page == 3)
            for (std::uint8_t p = 1; p <= 3; ++p)
                ResetDialoguePlay(4, 2, 1, 17, p);
        return;
    }
}

void AmesEffrayees()
{
    for (const char* son : {"am1_effraye", "am2_effraye", "am3_effraye"})
        JouerBruitage(son, razadori, 100, 300.0f, 4000.0f, false);
}

// The souls of the Elysian Fields the trident frightens.
bool UneAmeDesChampsPres()
{
    static const std::array<const std::string*, 11> ames = {
        &amemorte40,       &amemorte30_falaise, &amemorte31_falaise, &amemorte32_falaise,
        &amemorte33_cedre, &amemorte34_cedre,   &amemorte35_cedre,   &amemorte36_etang,
        &amemorte37_etang, &amemorte38_etang,   &amemorte39,
    };
    for (const std::string* ame : ames)
        if (Distance(razadori, *ame) < 600.0f)
            return true;
    return false;
}

void MontreLeTrident(CInterfaceMoteur* Interf)
{
    const std::string& decor = Interf->decors;
    if (decor == "STY") {
        if ((DansCamera(3) || DansCamera(4)) && !IsModeSujetOrDialogue()) {
            Envoie(razadori, "Montre", Bascule(Interf->effetTrident));
            AmesEffrayees();
        }
    } else if (decor == "CEL") {
        if (!IsModeSujetOrDialogue() && UneAmeDesChampsPres()) {
            AmesEffrayees();
            Envoie(razadori, "Montre", Bascule(Interf->effetTrident));
        }
    }
    // Shown to nobody, but shown all the same.
    if (!PossedePersoObjetCommande(razadori) && decor != "ENF")
        Envoie(razadori, "Montre");
    if (Interf->effetTrident != 0) {
        Interf->effetTrident = 0;
        if (CEffets* lueur = CEffets::GetEffectName("lem1"))
            lueur->Start(razadori, "mainD", false);
    }
}

} // namespace

bool fonctionPlages_M4E1S1_M4E5S1(CInterfaceMoteur* Interf)
{
    if (!Interf->GetCommandeR(CInterfaceMoteur::utiliser))
        return true;
    if (IsObjetMain(razadori, kRecette) && Distance(charon, razadori) > 300.0f && !PossedePersoObjetCommande(razadori))
        LitLaRecette();
    if (Interf->decors == "ASP" || Interf->decors == "AS2" || !IsObjetMain(razadori, trident))
        return true;
    MontreLeTrident(Interf);
    return true;
}
