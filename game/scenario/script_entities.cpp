/*
 * Creates, renames and deletes characters and objects, which are kept in the global lists
 * liste_perso and liste_objet and found again by name. Deletion first undoes what ties the entity
 * to others (links, inventory, pursuit) and only then removes it from its list. The camera target
 * is held twice, as a name and as a frame pointer, and both are updated together when the followed
 * character is renamed or deleted.
 */
#include "game/scenario/script_entities.h"

#include <new>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_report.h"
#include "game/entities/type.h"
#include "game/scenario/script_attach.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_inventory.h"
#include "game/scenario/tracking.h"

namespace {

// Detaches the entity and everything that hangs on it. An entry that names
// nothing is reported by Dettache and dropped here, so the loop ends.
void DettacheTout(const std::string& nom, std::vector<std::string>& liens)
{
    Dettache(nom);
    while (!liens.empty()) {
        // A copy, not a reference: Dettache may shorten this very list, which would leave a
        // reference to its front dangling.
        const std::string premier = liens.front();
        Dettache(premier);
        // With links a and b, if Dettache(a) removed its entry the front is now b and nothing is
        // erased; if a is still in front, it is dropped here. Each pass thus shortens the list.
        if (!liens.empty() && liens.front() == premier)
            liens.erase(liens.begin());
    }
}

} // namespace

bool NouveauPerso(const std::string& perso, const std::string& typePerso, bool affichable)
{
    // The pointer is not kept: the constructor gets the address of the list, and later calls reach
    // the character by name.
    return new (std::nothrow)
               CPerso(&liste_perso, &liste_type, perso.c_str(), typePerso.c_str(), affichable) != nullptr;
}

bool ReincarnePerso(const std::string& perso, const std::string& newperso, const std::string& new_type)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("ReincarnePerso(%s,%s) le parametre perso ou le parametre objet n'est pas valide...",
                    perso.c_str(), newperso.c_str());
        return false;
    }
    p->Reincarne(newperso, new_type);
    // Done after Reincarne, so that the camera gets the pivot of the new model.
    if (name_entite_tracker == perso) {
        name_entite_tracker = newperso;
        entite_track = p->GetPivotAction();
    }
    return true;
}

bool SupprimePerso(const std::string& perso)
{
    CPerso* p = IsPerso(perso);
    if (p == nullptr) {
        ScriptError("SupprimePerso(%s) : le perso n'est pas valide ou n'existe pas ...", perso.c_str());
        return false;
    }
    // Links, inventory and pursuit are all undone while p is still valid; it must not be used
    // after Supprime.
    DettacheTout(perso, p->liste_entite_link);
    VideInventaire(perso);
    if (p->IsEnDeplacement())
        p->ArretPoursuite(true);
    p->Supprime(&liste_perso);

    if (name_entite_tracker == perso) {
        ScriptError("SupprimePerso(%s) : attention vous supprim\xe9 le perso tracker par la camera ...", perso.c_str());
        // The character is already out of the list, so GetFirst gives a remaining one. Failing
        // that the first object is followed, and failing that track_defaut, so entite_track is not
        // left on the deleted pivot.
        if (liste_perso != nullptr) {
            CPerso* premier = liste_perso->GetFirst();
            name_entite_tracker = premier->GetName();
            entite_track = premier->GetPivotAction();
        } else if (liste_objet != nullptr) {
            CObjet* premier = liste_objet->GetFirst();
            name_entite_tracker = premier->GetName();
            entite_track = premier->GetPivotAction();
        } else {
            name_entite_tracker.clear();
            entite_track = &track_defaut;
        }
    }
    return true;
}

bool NouvelObjet(const std::string& objet, const std::string& typeObjet, bool collisionGlissante,
                 bool collisionAdjacent, bool affichable, bool ecran, bool no_fixe_tmp, bool recalage)
{
    CObjet* o = new (std::nothrow)
        CObjet(&liste_objet, &liste_type, objet.c_str(), typeObjet.c_str(), collisionGlissante, affichable);
    if (o == nullptr)
        return false;
    o->SetCollisionAdjacent(collisionAdjacent);
    o->SetObjetEcran(ecran);
    o->no_fixe = no_fixe_tmp;
    o->recalage_fin_anim = recalage;
    // StopCollision finds the object by name, so it can only come after the construction.
    if (ecran)
        StopCollision(objet);
    return true;
}

bool SupprimeObjet(const std::string& objet)
{
    if (liste_objet == nullptr)
        return false;
    CObjet* o = liste_objet->GetObjetName(objet.c_str());
    if (o == nullptr)
        return false;
    DettacheTout(objet, o->liste_entite_link);
    // Taken out of the bearer's inventory before deletion, so that the inventory keeps no pointer
    // to a deleted object.
    if (o->IsDans_inventaire()) {
        const CPerso* porteur = *o->GetPorteur();
        RemoveObjetInventaire(porteur != nullptr ? porteur->GetName() : "", objet);
    }
    o->Supprime(&liste_objet);
    return true;
}
