/*
 * Hangs characters and objects on one another. Each link is kept on both sides, as the carrier's
 * name on the carried entity and the carried name in the carrier's list, and the frames are linked
 * to match. Attache and Dettache reach both kinds of entity through SLien and must change the two
 * sides together. Attache starts by calling Dettache, so an entity has one carrier at most.
 */
#include "game/scenario/script_attach.h"

#include <algorithm>
#include <vector>

#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_report.h"
#include "game/scenario/script_place.h"

namespace {

// What the attachments keep on a character or an object.
struct SLien {
    // At most one of perso and objet is set. The other pointers lead into that entity's own
    // fields, so writing through them changes the entity, and a SLien must not outlive it.
    CPerso* perso = nullptr;
    CObjet* objet = nullptr;
    std::string* pere = nullptr;
    std::string* frame = nullptr;
    std::vector<std::string>* liens = nullptr;

    explicit operator bool() const { return pere != nullptr; }
    // Needs a SLien that tested true: with neither entity set, this would go through a null objet.
    Vezaziz::C3DFrame* Principal() const { return perso ? perso->GetPivotPrincipal() : objet->GetPivotPrincipal(); }
    bool PresentActif() const
    {
        return perso ? perso->IsPresent() && perso->IsActif() : objet->IsPresent() && objet->IsActif();
    }
};

// A character first, then an object.
SLien Lien(const std::string& ent)
{
    SLien lien;
    if ((lien.perso = IsPerso(ent)) != nullptr) {
        lien.pere = &lien.perso->entite_pere;
        lien.frame = &lien.perso->frame_attache;
        lien.liens = &lien.perso->liste_entite_link;
    } else if ((lien.objet = IsObjet(ent)) != nullptr) {
        lien.pere = &lien.objet->entite_pere;
        lien.frame = &lien.objet->frame_attache;
        lien.liens = &lien.objet->liste_entite_link;
    }
    return lien;
}

// Whether ent hangs on cible, directly or through the carriers above it.
// The walk is bounded: links read from a saved game may already loop.
bool PendA(const std::string& ent, const std::string& cible)
{
    std::string courant = ent;
    // If A hangs on B and B on C, asking whether A hangs on C goes A, B, C and answers true. An
    // entity also counts as hanging on itself. When the steps run out the answer is true, so
    // Attache refuses to add to a loop.
    for (int pas = 0; pas < 1000; ++pas) {
        if (courant == cible)
            return true;
        const SLien lien = Lien(courant);
        if (!lien || lien.pere->empty())
            return false;
        courant = *lien.pere;
    }
    return true;
}

} // namespace

// The name is taken by copy, so a caller may pass the very string held in a carrier's list, which
// is erased below.
bool Dettache(std::string ent1)
{
    const SLien lien = Lien(ent1);
    if (!lien) {
        ScriptError("Dettache(%s) : l'entit\xe9 a dettacher n'est pas valide...", ent1.c_str());
        return false;
    }
    // An entity that hangs on nothing is already detached, which counts as success.
    if (lien.pere->empty())
        return true;
    // The carrier may no longer exist; the entity's own side is cleared all the same.
    if (const SLien porteur = Lien(*lien.pere)) {
        std::vector<std::string>& liens = *porteur.liens;
        const auto it = std::find(liens.begin(), liens.end(), ent1);
        if (it != liens.end())
            liens.erase(it);
    }
    lien.pere->clear();
    lien.frame->clear();
    lien.Principal()->Link(Vezaziz::C3DFrame::World(), true);
    if (CObjet* objet = lien.objet) {
        // An object without automaton script rests fixed again.
        if (CType* type = objet->GetType())
            objet->SetFlagFixe(!type->IsScript());
        // refreshWarp is raised when a visible object becomes fixed here, and in Attache when a
        // fixed one is taken up by a character.
        if (objet->IsPresent() && objet->IsActif() && objet->IsFlagFixe())
            refreshWarp = true;
    }
    return true;
}

bool Attache(std::string ent1, std::string ent2, std::string nom_frame, bool replace)
{
    // Comes before the checks, so an entity stays detached even when the attachment is then
    // refused.
    Dettache(ent1);
    const SLien lien = Lien(ent1);
    if (!lien) {
        ScriptError("Attache(%s,%s,%s) : l'entit\xe9 a attacher n'est pas valide...", ent1.c_str(), ent2.c_str(),
                    nom_frame.c_str());
        return false;
    }
    const SLien porteur = Lien(ent2);
    if (!porteur) {
        ScriptError("Attache(%s,%s,%s) : l'entit\xe9 destination pour attacher n'est pas valide...", ent1.c_str(),
                    ent2.c_str(), nom_frame.c_str());
        return false;
    }
    // Refuses a link that would close a loop. If the lamp carries the table, hanging the lamp on
    // the table is turned down, and so is hanging an entity on itself.
    if (PendA(ent2, ent1)) {
        ScriptError("Attache(%s,%s,%s) : l'entit\xe9 destination pend d\xe9j\xe0 \xe0 l'entit\xe9 a attacher...",
                    ent1.c_str(), ent2.c_str(), nom_frame.c_str());
        return false;
    }

    if (replace)
        Place(ent2, ent1, nom_frame, Vezaziz::CT3DVector<float>(0.0f, 0.0f, 0.0f));

    *lien.pere = ent2;
    *lien.frame = nom_frame;
    if (lien.perso)
        lien.perso->replace = replace;
    else
        lien.objet->replace = replace;
    // The newest link goes first in the carrier's list.
    porteur.liens->insert(porteur.liens->begin(), ent1);

    if (CObjet* objet = lien.objet) {
        if (porteur.perso) {
            if (objet->IsFlagFixe() && objet->IsPresent() && objet->IsActif())
                refreshWarp = true;
            objet->SetFlagFixe(false);
        } else {
            // Fixed exactly when its carrier is.
            objet->SetFlagFixe(porteur.objet->IsFlagFixe());
        }
    }

    // With a carrier that is absent or inactive, the names are recorded but the frames are not
    // linked here.
    if (porteur.PresentActif()) {
        Vezaziz::C3DFrame* parent =
            porteur.perso ? porteur.perso->GetFrameName(nom_frame) : porteur.objet->GetFrameName(nom_frame);
        // A frame name the carrier does not know falls back to its action pivot.
        if (parent == nullptr)
            parent = porteur.perso ? porteur.perso->GetPivotAction() : porteur.objet->GetPivotAction();
        lien.Principal()->Link(*parent, true);
    }
    return true;
}
