// Filling the recipient in the hero's hand: salt water, fountain water, or
// the machine's product from its basin. The content changes at once; the
// level script swaps the empty object for the full one when his filling
// ends.
#include "game/entities/script_positions.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"

namespace {

using namespace mission2;

// Water replaces the old content outright, with no mixing: a recipient holding kDrogue and dipped
// in salt water then holds kEauSalee. With no recipient in hand nothing changes.
void RemplitA(CInterfaceMoteur* Interf, int32_t eau)
{
    if (const Recipient* r = RecipientVideEnMain()) {
        Interf->*r->contenu = eau;
        // Only an empty recipient raises razadori_remplit, the signal for the object swap; the
        // full branch below already has the right object and just restores its map.
        SendPersoObjetCommande(razadori, "Remplit pot", 1, false, "", "", "", "", "", "",
                               Bascule(Interf->razadori_remplit));
    } else if (const Recipient* r = RecipientPleinEnMain()) {
        Interf->*r->contenu = eau;
        RestoreMap(r->plein);
        File(razadori, "Remplit pot");
    }
}

void RecueilleLeProduit(CInterfaceMoteur* Interf)
{
    if (const Recipient* r = RecipientVideEnMain()) {
        Interf->*r->contenu = Interf->resultat_mtl;
        // The product has moved to the recipient, so the basin is emptied after the read;
        // otherwise it could be collected twice.
        Interf->resultat_mtl = kVide;
        Interf->type_eau_mtl = kVide;
        SendPersoObjetCommande(razadori, "Remplit pot", 1, false, "Desactive", "x_jus", "", "", "", "",
                               Bascule(Interf->razadori_remplit));
    } else if (const Recipient* r = RecipientPleinEnMain()) {
        SendPersoObjetCommande(razadori, "Remplit pot", 1, false, "Desactive", "x_jus");
        int32_t& contenu = Interf->*r->contenu;
        // RegleDeMelange overwrites the content, so the old value is kept to detect a drug that
        // has just been spoiled, the one mixture that restores the map.
        const int32_t avant = contenu;
        contenu = RegleDeMelange(Interf->resultat_mtl, contenu);
        if (avant == kDrogue && contenu == kGate)
            RestoreMap(r->plein);
        Interf->resultat_mtl = kVide;
        Interf->type_eau_mtl = kVide;
    }
}

} // namespace

void Razadori_Remplit_Les_Pots(CInterfaceMoteur* Interf)
{
    // The first matching place wins: salt water, fountain, then basin. The basin does not require
    // the "pause pot" animation, but it must hold a product.
    const bool pausePot = AnimHeros() == "pause pot";
    if (pausePot && DansTrigger("t_eausal\xe9", razadori))
        RemplitA(Interf, kEauSalee);
    else if (pausePot && DansTrigger("t_dans_fontaine", razadori))
        RemplitA(Interf, kEauFontaine);
    else if (HerosFace("t_tissus_mtl") && Interf->resultat_mtl != 0)
        RecueilleLeProduit(Interf);
}
