// The use command in the village when the level script has no more
// particular use for it: fill, set down or drink the recipient in hand,
// offer the machine's choice list, or lay a cloth into the machine.
#include <initializer_list>

#include "game/entities/script_orientation.h"
#include "game/entities/script_positions.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_dialogue_subjects.h"

namespace {

using namespace mission2;

bool Dans(const char* trigger) { return DansTrigger(trigger, razadori); }

// The choice list of the hero's own subjects 2.1.1.24: 1 drink, 2 eat the
// seeds, 3 fill, 4 put down.
void Propose(std::initializer_list<uint8_t> choix)
{
    ClearSujet();
    for (uint8_t k : choix)
        SetSujetOn(2, 1, 1, 24, k);
    for (uint8_t k : choix)
        AddSujet(2, 1, 1, 24, k);
    AfficheListeSujet(true, false, true, true);
}

bool ProduitAuBassin(const CInterfaceMoteur* Interf) { return HerosFace("t_tissus_mtl") && Interf->resultat_mtl != 0; }

void RecipientPlein(CInterfaceMoteur* Interf)
{
    if (Dans("t_eausal\xe9") || Dans("t_dans_fontaine"))
        Propose({1, 3, 4});
    else if (!Dans("t_noreorient_lor01"))
        Propose({1, 4});
    else if (ProduitAuBassin(Interf))
        Propose({1, 3});
    else if (IsDevant(razadori, "t_coupe_mtl", 60.0f, 0.0f) && Interf->coupe_dans_mtl == 0)
        Propose({1, 4});
    else
        Razadori_Boit_Les_Pots(Interf);
}

void PoseUnTissu(CInterfaceMoteur* Interf)
{
    if (!Interf->tissus_dans_mtl.empty())
        return;
    for (const char* tissu : kTissus) {
        if (!HerosTient(tissu))
            continue;
        File(razadori, "Se baisser");
        SendPersoObjetCommande(razadori, "Donner", 1, false, "Attache", tissu, "x_mtl", "tissu");
        Interf->tissus_dans_mtl = tissu;
        return;
    }
}

} // namespace

void Razadori_Utilise_Lotophage(CInterfaceMoteur* Interf)
{
    const std::string anim = AnimHeros();
    if (anim == "pause pot") {
        if (RecipientVideEnMain() != nullptr) {
            if (Dans("t_eausal\xe9") || Dans("t_dans_fontaine") || ProduitAuBassin(Interf))
                Razadori_Remplit_Les_Pots(Interf);
            else
                Razadori_Pose_Les_Pots(Interf);
        } else if (RecipientPleinEnMain() != nullptr) {
            RecipientPlein(Interf);
        }
        return;
    }
    if (HerosTient("x_glt")) {
        Propose({2, 4});
        return;
    }
    if (anim == "pause" && HerosFace("t_tissus_mtl"))
        PoseUnTissu(Interf);
}
