/*
 * Creates, switches and places the game's objects while keeping their shared list sorted by
 * presence and activity. A change of presence or activity sets the flag, binds or frees the model
 * where needed, asks for a new panorama through refreshWarp when a fixed object is concerned, and
 * ends with Trie and GereFils. Trie moves the object within the list and repairs the four segment
 * markers; GereFils hands the flags on to the linked entities and attaches them again. Placement
 * goes through Place, which writes the principal frame and old_pos together.
 */
#include "game/entities/objet.h"

#include <string>

#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet_effets.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "game/entities/world_placement.h"

using namespace Vezaziz;

CObjet* liste_objet = nullptr;
CObjet* liste_obj_present_actif = nullptr;
CObjet* liste_obj_present_inactif = nullptr;
CObjet* liste_obj_paspresent_actif = nullptr;
CObjet* liste_obj_paspresent_inactif = nullptr;

const SegmentMarkers<CObjet> kObjetSegments = {&liste_obj_present_actif, &liste_obj_present_inactif,
                                               &liste_obj_paspresent_actif, &liste_obj_paspresent_inactif};

CObjet::CObjet(CObjet** list, CType** types, const char* name, const char* type_name, bool collisionGlissante,
               bool affichable)
    : NomObjet(name), TypeObjet(type_name), liste_type(types), meshCollision(!collisionGlissante),
      objetAffichable(affichable)
{
    // Tested before linking, since afterwards the search would find this object itself.
    if (*list != nullptr && (*list)->GetObjetName(name) != nullptr) {
        const std::string text = "CObjet() : attention l'objet " + NomObjet + " existe deja ";
        MessageError(text.c_str());
    }
    ListLinkAfter(this, list);
    // While no type is bound, one frame serves as both pivot and reference, and old_pos stands in
    // as the principal frame, so an unbound object can still be placed.
    pFramePivot = pFrameRepere = new C3DFrame;
    pFramePrincipal = &old_pos;
    Trie();
}

CObjet::~CObjet()
{
    if (present && fixe && actif)
        refreshWarp = true;
    if (!special)
        DeLoad_Automate();
    delete pFramePivot;
}

// The destructor does not touch the list, so an object has to leave through here; a bare delete
// would leave its neighbours and the markers pointing at freed memory.
void CObjet::Supprime(CObjet** out)
{
    // A segment loses its last object; before the first, a marker is null.
    ListUnlink(this, out, kObjetSegments, previous);
    delete this;
}

CObjet* CObjet::GetFirst() { return ListFirst(this); }

CObjet* CObjet::GetLast() { return ListLast(this); }

CObjet* CObjet::GetObjetName(const char* name)
{
    for (CObjet* objet = GetFirst(); objet != nullptr; objet = objet->next)
        if (objet->NomObjet == name)
            return objet;
    return nullptr;
}

// An object that its segment's marker already designates stays where it is. Example: A is present
// and active, B absent and inactive, so the markers read A, A, A, B. When B becomes present and
// active, the fourth marker falls back to A, B is linked behind A, and the markers still reading A
// move on to B, giving B, B, B, B.
void CObjet::Trie()
{
    const int s = present ? (actif ? 0 : 1) : (actif ? 2 : 3);
    // Markers of other segments that designate this object step back to its neighbour now, because
    // previous is overwritten once the object is relinked.
    for (int i = 0; i < s; ++i)
        if (*kObjetSegments[i] == this)
            *kObjetSegments[i] = previous;
    if (*kObjetSegments[s] == this)
        return;
    for (int i = s + 1; i < 4; ++i)
        if (*kObjetSegments[i] == this)
            *kObjetSegments[i] = previous;
    CObjet* const last = *kObjetSegments[s];
    const auto unlink = [this] {
        if (previous != nullptr)
            previous->next = next;
        if (next != nullptr)
            next->previous = previous;
    };
    if (last != nullptr) {
        unlink();
        previous = last;
        next = last->next;
        if (next != nullptr)
            next->previous = this;
        last->next = this;
    } else if (previous != nullptr) {
        // Every segment up to this one is empty: to the front.
        CObjet* const first = previous->GetFirst();
        unlink();
        previous = nullptr;
        next = first;
        first->previous = this;
    }
    // Empty segments after this one repeat its last object, so they must follow the new one.
    for (int i = s + 1; i < 4; ++i)
        if (*kObjetSegments[i] == last)
            *kObjetSegments[i] = this;
    *kObjetSegments[s] = this;
}

void CObjet::SetActif(bool b)
{
    if (actif == b)
        return;
    actif = b;
    // Switching off leaves the type bound, so switching on again finds it and Load_Automate
    // returns at once.
    if (present && b)
        Load_Automate();
    if (special) {
        // The effect object's schedule starts and ends with its activity.
        CObjetEffets* const effet = static_cast<CObjetEffets*>(this);
        if (b)
            effet->Init();
        else
            effet->Termine();
    }
    if (present && fixe)
        refreshWarp = true;
    // Load_Automate clears both flags when the type is invalid, so the sort and the links go by
    // the members, not by b.
    Trie();
    GereFils();
}

void CObjet::SetPresent(bool b)
{
    if (present == b)
        return;
    ForEachLinked(
        liste_entite_link, [&](const std::string&, CPerso& perso) { perso.SetPresent(b); },
        [&](const std::string&, CObjet& objet) { objet.SetPresent(b); });
    present = b;
    if (actif) {
        if (b)
            Load_Automate();
        else if (!objet_ecran)
            DeLoad_Automate();
        if (fixe)
            refreshWarp = true;
    }
    Trie();
    GereFils();
}

void CObjet::SetActifNoAutomatic(bool b)
{
    if (actif == b)
        return;
    actif = b;
    Trie();
    // The linked entities still go through the ordinary setters, so they can bind their types even
    // though this object does not.
    GereFils();
}

void CObjet::SetPresentNoAutomatic(bool b)
{
    if (present == b)
        return;
    present = b;
    Trie();
    GereFils();
}

void CObjet::SetFlagFixe(bool b)
{
    if (b != fixe && actif && present)
        refreshWarp = true;
    fixe = b;
    for (const std::string& name : std::vector<std::string>(liste_entite_link))
        if (CObjet* const objet = IsObjet(name))
            objet->SetFlagFixe(b && objet->type != nullptr && !objet->type->IsScript());
}

void CObjet::GereFils()
{
    if (!entite_pere.empty())
        ScriptServices().Attache(NomObjet, entite_pere, frame_attache, replace);
    // A linked entity is attached as it is itself replaced.
    const auto follow = [this](const std::string& name, auto& linked) {
        linked.SetPresent(present);
        linked.SetActif(actif);
        if (present)
            ScriptServices().Attache(name, NomObjet, linked.frame_attache, linked.replace);
    };
    ForEachLinked(liste_entite_link, follow, follow);
}

void CObjet::StopTime()
{
    stoptime = true;
    if (special)
        static_cast<CObjetEffets*>(this)->Wait();
}

void CObjet::SetNameDecor(const std::string& s)
{
    const auto follow = [&](const std::string&, auto& linked) {
        // This reads the old name, which is why name_decor is assigned only after the loop.
        if (!name_decor.empty() || linked.replace)
            linked.SetNameDecor(s);
    };
    ForEachLinked(liste_entite_link, follow, follow);
    name_decor = s;
}

void CObjet::Place(const C3DFrame& f)
{
    // Both values are read out before anything is written, because f may be one of the frames
    // being changed: Load_Automate passes old_pos itself.
    const CT3DVector<float> translation = f.Translation(C3DFrame::World());
    const CQuaternion rotation = f.Rotation(C3DFrame::World());
    TakeWorldPlacement(*pFramePrincipal, translation, rotation);
    TakeWorldPlacement(old_pos, translation, rotation);
    UpdateOldPos();
}

void CObjet::PlaceOrigine(const C3DFrame& f) { TakeWorldPlacement(origine, f); }

void CObjet::RePlaceOrigine()
{
    if (possede_origine)
        Place(origine);
}

void CObjet::UpdateOldPos()
{
    for (auto e = anim.Begin(); e != anim.End(); ++e)
        if (e->Pointer() != nullptr) {
            lastPosition = Convert(C3DFrame::World(), e->Frame(), e->Pointer()->Box().Center());
            return;
        }
}
