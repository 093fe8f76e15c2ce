// The lotus machine "x_mtl": its result and mixing rules, and its own step,
// which lowers and raises the pot holder and pours into the basin once the
// hero's move has reached its pause.
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_texture_maps.h"
#include "game/missions/m2/episode1.h"
#include "game/missions/m2/mission2.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/script_entity_queries.h"

namespace mission2 {

namespace {

// In the basin already, the same kind of liquid (or none) keeps the
// product; anything else spoils it.
int32_t Garde(int32_t produit, int32_t typeEauMtl)
{
    return typeEauMtl == kVide || typeEauMtl == produit ? produit : kGate;
}

} // namespace

Versement RegleDeResultat(int32_t c, bool tissuEtGraines, int32_t typeEauMtl)
{
    switch (c) {
    case kEauSalee:
        if (tissuEtGraines)
            return {true, Garde(kDrogue, typeEauMtl), true, 0};
        return {true, Garde(kEauSalee, typeEauMtl), false, 0};
    case kEauFontaine:
        if (tissuEtGraines)
            return {true, kGate, true, 0};
        return {true, Garde(kEauFontaine, typeEauMtl), false, 0};
    case kDrogue:
        return {true, Garde(kDrogue, typeEauMtl), true, 1};
    case kGate:
        return {true, kGate, true, 0};
    default:
        return {false, 0, false, 0};
    }
}

int32_t RegleDeMelange(int32_t r, int32_t p)
{
    switch (r) {
    case kDrogue:
        return p == kDrogue ? kDrogue : kGate;
    case kGate:
        return kGate;
    case kEauFontaine:
        return p == kDrogue ? kGate : p;
    case kEauSalee:
        if (p == kDrogue)
            return kGate;
        return p == kEauFontaine ? kEauSalee : p;
    default:
        return p;
    }
}

} // namespace mission2

namespace {

using namespace mission2;

const std::string kMachine = "x_mtl";
const std::string kJus = "x_jus";

bool MachineAuRepos()
{
    const CObjet* machine = IsObjet(kMachine);
    return machine != nullptr && machine->liste_action.empty();
}

// The water rising in the basin, "eau2" for the drug. A missing effect
// file plays nothing: the effects have said so already.
void EffetDEau(const CInterfaceMoteur* Interf)
{
    if (CEffets* effet = CEffets::GetEffectName(Interf->couleur_eau == 0 ? "eau3" : "eau2"))
        effet->Start("t_place_eau", "", false);
}

void Verse(CInterfaceMoteur* Interf)
{
    switch (Interf->type_eau_mtl) {
    case kVide:
        VidePersoObjetCommande(razadori);
        if (Interf->resultat_mtl == kVide)
            return;
        RestoreMap(kJus);
        if (Interf->resultat_mtl == kDrogue)
            ChangeMap(kJus, kMapEau, kMapDrogue);
        File(kMachine, "Verser", 1, true);
        GoPersoObjetEtat(kJus, "start", true);
        Active(kJus);
        File(kJus, "Monte", 1, true);
        EffetDEau(Interf);
        break;
    case kDrogue:
        File(kMachine, "Verser", 1, true);
        EffetDEau(Interf);
        if (Interf->resultat_mtl != kDrogue)
            RestoreMap(kJus);
        break;
    case kEauSalee:
    case kEauFontaine:
    case kGate:
        File(kMachine, "Verser", 1, true);
        EffetDEau(Interf);
        if (Interf->resultat_mtl == kDrogue)
            ChangeMap(kJus, kMapEau, kMapDrogue);
        break;
    default:
        return;
    }
    Desactive("x_glt_mtl");
    Interf->type_eau_mtl = Interf->resultat_mtl;
}

} // namespace

void Animation_Machine(CInterfaceMoteur* Interf)
{
    if (IsObjet(kMachine) == nullptr)
        return;
    const std::string heros = AnimHeros();
    const std::string machine = GetObjetAnim(kMachine);
    if ((heros == "decrocher - pause" && MachineAuRepos() && machine != "pose pot stop") ||
        (heros == "accrocher - pause" && MachineAuRepos() && machine != "remonte pot stop")) {
        VidePersoObjetCommande(razadori);
        File(kMachine, "Action");
    } else if (heros == "verser - pause" && MachineAuRepos()) {
        Verse(Interf);
    }
}
