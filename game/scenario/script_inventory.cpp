/*
 * Moves objects between bags, hands and the world while keeping several records in agreement: the
 * bag vector, the object's in-bag and in-hand flags, its carrier slot and the character's hand
 * slot. AddObjetInventaire and MetEnMain call each other: an object goes into the bag before it is
 * held, and a shown pick-up passes through the hand. Removal goes through SortDuSac, which frees
 * the hand before it erases the bag entry. MetAJourEtui then works out the sheath's state from
 * what the hand and the bag hold.
 */
#include "game/scenario/script_inventory.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_actions.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_report.h"
#include "game/entities/script_turning.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/interface_services.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_entity_queries.h"
#include "game/scenario/script_place.h"
#include "game/scenario/shared_episode_functions.h"

namespace {

const std::string kEtui = "x_epe_etui";

// GetPorteur gives the address of the carrier slot, so it is read through one dereference here and
// assigned through elsewhere. An object without a carrier gives an empty name.
std::string NomPorteur(CObjet& objet)
{
    const CPerso* porteur = *objet.GetPorteur();
    return porteur != nullptr ? porteur->GetName() : std::string();
}

// Keeps the player's sheathed sword in step with the sword.
void MetAJourEtui(const std::string& perso)
{
    // For characters other than the player, or when the sheath object does not exist, nothing is
    // touched.
    CPerso* p = IsPerso(perso);
    if (p == nullptr || perso != GetPJ() || IsObjet(kEtui) == nullptr)
        return;
    const CObjet* tenu = p->GetObjEnMain();
    // This test comes before the bag search because a held sword is also in the bag and would
    // otherwise turn the sheath on.
    if (tenu != nullptr && tenu->GetName() == epee) {
        Desactive(kEtui);
        return;
    }
    CObjet* sword = IsObjet(epee);
    if (sword == nullptr) {
        ScriptError("PossedeObjet(%s) : l'objet a placer dans l'inventaire n'est pas valide...", epee.c_str());
        Desactive(kEtui);
        return;
    }
    const std::vector<CObjet*>& sac = p->GetInventaire();
    if (std::find(sac.begin(), sac.end(), sword) != sac.end())
        Active(kEtui);
    else
        Desactive(kEtui);
}

void ErreurInventaire(const std::string& perso)
{
    ScriptError("GetInventairePerso(%s) : le perso n'est pas valide ou n'existe pas ...", perso.c_str());
}

// Out of the inventory, and out of the hand first when held.
void SortDuSac(const std::string& perso, std::vector<CObjet*>& sac, std::vector<CObjet*>::iterator it)
{
    // EnleveEnMain changes the hand slot, flags and frame link but not the bag vector, so the
    // iterator is still valid for the erase at the end.
    CObjet* objet = *it;
    if (objet->IsDans_main())
        EnleveEnMain(perso);
    objet->SetDans_inventaire(false);
    *objet->GetPorteur() = nullptr;
    sac.erase(it);
}

} // namespace

// Edits made through this pointer reach the bag directly but skip the flags, the carrier slot and
// the sheath, which AddObjetInventaire and RemoveObjetInventaire keep up to date.
std::vector<CObjet*>* GetInventairePerso(const std::string& perso)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ErreurInventaire(perso);
        return nullptr;
    }
    return &p->GetInventaire();
}

// An object the character already has is only detached, and the call succeeds. One lying in
// another bag is taken out of it first, so that it is not listed in two bags.
bool AddObjetInventaire(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    CObjet* objet = IsObjet(obj);
    if (objet == nullptr) {
        ScriptError("AddObjetInventaire(%s,%s) : l'objet a placer dans l'inventaire n'est pas valide...", perso.c_str(),
                    obj.c_str());
        return false;
    }
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ErreurInventaire(perso);
        return false;
    }
    Dettache(obj);
    if (PossedeObjet(perso, obj))
        return true;
    if (objet->IsDans_inventaire())
        RemoveObjetInventaire(NomPorteur(*objet), obj);

    std::vector<CObjet*>& sac = p->GetInventaire();
    sac.insert(sac.begin(), objet);
    objet->SetDans_inventaire(true);
    *objet->GetPorteur() = p;
    // The object takes over its carrier's decor and presence, and its automaton is loaded only
    // when the carrier is present.
    objet->SetNameDecor(p->GetNameDecor());
    if (p->IsPresent()) {
        objet->SetPresent(true);
        objet->Load_Automate();
    } else {
        objet->SetPresent(false);
    }
    objet->SetActif(false);

    if (perso == GetPJ() && !affiche.empty()) {
        // The pick-up shows the object in the hand for a moment.
        CObjet* tenu = p->GetObjEnMain();
        // The object is already in the bag here, so MetEnMain finds it possessed and does not call
        // back into this function.
        MetEnMain(perso, obj, "");
        EnleveEnMain(perso);
        // MetEnMain freed the hand of its former object, which is still in the bag, so it can
        // simply be held again.
        if (tenu != nullptr)
            MetEnMain(perso, tenu->GetName(), "");
        InterfaceServices().InitRamasseObjet(objet);
    }
    MetAJourEtui(perso);
    return true;
}

// An object that is not in this bag counts as success and changes nothing, so callers need not
// test for it first; PoseObjetLieu relies on this.
bool RemoveObjetInventaire(const std::string& perso, const std::string& obj)
{
    if (IsObjet(obj) == nullptr) {
        ScriptError("RemoveObjetInventaire(%s,%s) : l'objet a supprimer de l'inventaire n'est pas valide...",
                    perso.c_str(), obj.c_str());
        return false;
    }
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ErreurInventaire(perso);
        return false;
    }
    std::vector<CObjet*>& sac = p->GetInventaire();
    const auto it = std::find_if(sac.begin(), sac.end(), [&](const CObjet* o) { return obj == o->GetName(); });
    if (it == sac.end())
        return true;
    SortDuSac(perso, sac, it);
    // When the player's sword leaves from the hand, EnleveEnMain runs while it is still in the bag
    // and turns the sheath on. This second update, after the erase, turns it off again.
    MetAJourEtui(perso);
    return true;
}

bool VideInventaire(const std::string& perso)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("VideInventaire(%s) : le perso n'est pas valide ou n'existe pas...", perso.c_str());
        return false;
    }
    std::vector<CObjet*>& sac = p->GetInventaire();
    // begin() is taken afresh on each pass because the erase invalidates the previous iterator.
    while (!sac.empty())
        SortDuSac(perso, sac, sac.begin());
    MetAJourEtui(perso);
    return true;
}

bool MetEnMain(const std::string& perso, const std::string& obj, const std::string& affiche)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("MetEnMain(%s,%s) : le perso n'est pas valide...", obj.c_str(), perso.c_str());
        return false;
    }
    CObjet* objet = IsObjet(obj);
    if (objet == nullptr) {
        ScriptError("MetEnMain(%s,%s) : l'objet a placer dans dans la main n'est pas valide...", obj.c_str(),
                    perso.c_str());
        return false;
    }
    Dettache(obj);
    // This also holds when the same character has the object in hand: it then leaves the bag and
    // comes back at its front.
    if (objet->IsDans_main())
        RemoveObjetInventaire(NomPorteur(*objet), obj);
    if (!PossedeObjet(perso, obj))
        AddObjetInventaire(perso, obj, affiche);
    // The former object only leaves the hand; it remains in the bag.
    if (p->GetObjEnMain() != nullptr)
        EnleveEnMain(perso);
    p->GetObjEnMain() = objet;
    objet->SetDans_main(true);
    objet->SetActif(true);
    if (!affiche.empty())
        return true;
    objet->PositionMainOn();
    // The object is already recorded as held and active at this point, so false here means that it
    // was not attached to the hand frame.
    if (!p->IsActif() || !p->IsPresent()) {
        ScriptText("MetEnMain(%s,%s) : Perso non present actif", obj.c_str(), perso.c_str());
        return false;
    }
    objet->Load_Automate();
    objet->Place(*p->GetPivotMain());
    objet->GetPivotPrincipal()->Link(*p->GetPivotMain(), true);
    MetAJourEtui(perso);
    return true;
}

// An empty hand is a success. A held object goes inactive and stays in the bag.
bool EnleveEnMain(const std::string& perso)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("EleveEnMain(%s) : le perso n'est pas valide...", perso.c_str());
        return false;
    }
    if (CObjet* objet = p->GetObjEnMain()) {
        // Linking back to the world frame ends the object's dependence on the hand frame.
        objet->GetPivotPrincipal()->Link(Vezaziz::C3DFrame::World(), true);
        objet->SetDans_main(false);
        objet->SetActif(false);
        objet->PositionMainOff();
        p->GetObjEnMain() = nullptr;
    }
    MetAJourEtui(perso);
    return true;
}

bool IsObjetMain(const std::string& perso, const std::string& obj)
{
    CPerso* p = IsPerso(perso);
    CObjet* objet = IsObjet(obj);
    if (p == nullptr || objet == nullptr) {
        ScriptError("IsObjetMain(%s,%s) le parametre perso ou le parametre objet n'est pas valide...", perso.c_str(),
                    obj.c_str());
        return false;
    }
    return p->GetObjEnMain() == objet;
}

std::string AObjetMain(const std::string& perso)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("AObjetMain(%s) le perso n'est pas valide...", perso.c_str());
        return {};
    }
    const CObjet* objet = p->GetObjEnMain();
    return objet != nullptr ? objet->GetName() : std::string();
}

// Compares names, not pointers. False also answers for an unknown object or character, after an
// error report.
bool PossedeObjet(const std::string& perso, const std::string& obj)
{
    if (IsObjet(obj) == nullptr) {
        ScriptError("PossedeObjet(%s) : l'objet a placer dans l'inventaire n'est pas valide...", obj.c_str());
        return false;
    }
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ErreurInventaire(perso);
        return false;
    }
    const std::vector<CObjet*>& sac = p->GetInventaire();
    return std::any_of(sac.begin(), sac.end(), [&](const CObjet* o) { return obj == o->GetName(); });
}

// True means that the commands were sent, not that the object is already in the bag; false means
// the character had it before.
bool PrendreObjet(const std::string& perso, const std::string& objet)
{
    if (PossedeObjet(perso, objet))
        return false;
    OrientePersoEntite(perso, objet, 20, false);
    SendPersoObjetCommande(perso, "Utiliser", 1, false, "MetEnMain", perso, objet);
    // For another character the same action again, which adds nothing.
    if (perso == GetPJ())
        SendPersoObjetCommande(perso, "Utiliser", 1, false, "AddObjetInventaire", perso, objet, "affiche");
    else
        SendPersoObjetCommande(perso, "Utiliser", 1, false, "MetEnMain", perso, objet);
    return true;
}

// With an empty lieu and a character other than the player, the object is not moved, only made
// active. Activation comes last because the bag left the object inactive.
bool PoseObjetLieu(const std::string& perso, const std::string& objet, std::string lieu)
{
    RemoveObjetInventaire(perso, objet);
    Dettache(objet);
    if (!lieu.empty())
        Place(lieu, objet, "", Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));
    else if (perso == GetPJ())
        PoseAuSolPJ(objet);
    Active(objet);
    return true;
}
