/*
 * Makes, lists, switches and places the characters. A change of actif or present may load or
 * unload the type, then sorts the character into its segment and has GereFils renew the links to
 * its father and its linked entities; the NoAutomatic setters leave the type alone. The head of
 * the list loads its type where others would not, which is why previous is tested. A placement is
 * written both to the main frame and to old_pos, which are one and the same when a character is
 * made.
 */
#include "game/entities/perso.h"

#include <string>

#include "game/common/log.h"
#include "game/entities/effects.h"
#include "game/entities/objet.h"
#include "game/entities/perso_effets.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_services.h"
#include "game/entities/world_placement.h"

using namespace Vezaziz;

CPerso* liste_perso = nullptr;
CPerso* liste_perso_present_actif = nullptr;
CPerso* liste_perso_present_inactif = nullptr;
CPerso* liste_perso_paspresent_actif = nullptr;
CPerso* liste_perso_paspresent_inactif = nullptr;

const SegmentMarkers<CPerso> kPersoSegments = {&liste_perso_present_actif, &liste_perso_present_inactif,
                                               &liste_perso_paspresent_actif, &liste_perso_paspresent_inactif};

CPerso::CPerso(CPerso** current_perso, CType** current_type, const char* nom_perso, const char* type_perso,
               bool affichable)
    : NomPerso(nom_perso), TypePerso(type_perso), liste_type(current_type), persoAffichable(affichable)
{
    if (*current_perso != nullptr && (*current_perso)->GetPersoName(nom_perso) != nullptr) {
        const std::string text = "CPerso() : attention le perso " + NomPerso + " existe deja ";
        MessageError(text.c_str());
    }
    ListLinkAfter(this, current_perso);
    // Pivot and reference are one frame here, deleted once through pFramePivot. The main frame is
    // old_pos, a member, and is not deleted.
    pFramePivot = pFrameRepere = new C3DFrame;
    pFrameMain = new C3DFrame;
    pFramePrincipal = &old_pos;
    Trie();
}

CPerso::~CPerso()
{
    // An effect playing on the character ends with it.
    CEffets::PersoDetruit(this);
    // Supprime has already unbound the character before deleting it, so DeLoad_Automate must stand
    // a second call.
    DeLoad_Automate();
    delete pFrameMain;
    delete pFramePivot;
}

void CPerso::Supprime(CPerso** current_perso)
{
    // Unbound while still in the list, so that the other users of the type
    // are seen.
    DeLoad_Automate();
    // The head stands before every segment, so the markers of the head go
    // to the new head.
    ListUnlink(this, current_perso, kPersoSegments, previous != nullptr ? previous : next);
    delete this;
}

CPerso* CPerso::GetFirst() { return ListFirst(this); }

CPerso* CPerso::GetLast() { return ListLast(this); }

CPerso* CPerso::GetPersoName(const char* perso_name)
{
    // perso_name must not be null, as it is compared with a std::string.
    for (CPerso* perso = GetFirst(); perso != nullptr; perso = perso->next)
        if (perso->NomPerso == perso_name)
            return perso;
    return nullptr;
}

void CPerso::SetActif(bool etat)
{
    if (actif == etat)
        return;
    actif = etat;
    if (obj_en_main != nullptr)
        obj_en_main->SetActif(etat);
    if (present && (actif || previous == nullptr))
        Load_Automate();
    Trie();
    GereFils();
}

void CPerso::SetPresent(bool etat)
{
    if (present == etat)
        return;
    for (CObjet* objet : Sac)
        if (objet != nullptr)
            objet->SetPresent(etat);
    // present changes only after the linked entities have been told, so the test at the top would
    // not stop a circle of links.
    ForEachLinked(
        liste_entite_link, [&](const std::string&, CPerso& perso) { perso.SetPresent(etat); },
        [&](const std::string&, CObjet& objet) { objet.SetPresent(etat); });
    present = etat;
    if (actif) {
        if (present || previous == nullptr)
            Load_Automate();
        else
            DeLoad_Automate();
    }
    Trie();
    GereFils();
}

void CPerso::SetActifNoAutomatic(bool etat)
{
    // Unlike in SetActif, an unchanged value is not turned away: the character is sorted to the
    // end of its segment all the same.
    actif = etat;
    Trie();
    GereFils();
}

void CPerso::SetPresentNoAutomatic(bool etat)
{
    present = etat;
    Trie();
    GereFils();
}

void CPerso::GereFils()
{
    if (!entite_pere.empty())
        ScriptServices().Attache(NomPerso, entite_pere, frame_attache, replace);
    // A linked entity is attached as this character is replaced.
    const auto follow = [this](const std::string& name, auto& linked) {
        linked.SetPresent(present);
        if (present)
            ScriptServices().Attache(name, NomPerso, linked.frame_attache, replace);
    };
    ForEachLinked(liste_entite_link, follow, follow);
}

void CPerso::Place(const C3DFrame& pos)
{
    // Copied before anything is written, since pos may be one of the frames written below, such as
    // old_pos.
    const CT3DVector<float> translation = pos.Translation(C3DFrame::World());
    const CQuaternion rotation = pos.Rotation(C3DFrame::World());
    TakeWorldPlacement(*pFramePrincipal, translation, rotation);
    TakeWorldPlacement(old_pos, translation, rotation);
    lastPosition = lastPositionObj = translation;
    refresh_collision = true;
    UpdateOldPos();
}

void CPerso::PlaceOrigine(const C3DFrame& pos) { TakeWorldPlacement(origine, pos); }

void CPerso::RePlaceOrigine()
{
    if (possede_origine)
        Place(origine);
}

void CPerso::SetNameDecor(const std::string& named)
{
    for (CObjet* objet : Sac)
        if (objet != nullptr)
            objet->SetNameDecor(named);
    // The test reads the decor name from before the change, so name_decor is set last. Linked
    // entities follow when this character already had a decor, or when their own replace is set.
    const auto follow = [&](const std::string&, auto& linked) {
        if (!name_decor.empty() || linked.replace)
            linked.SetNameDecor(named);
    };
    ForEachLinked(liste_entite_link, follow, follow);
    name_decor = named;
}

void CPerso::StopTime()
{
    stoptime = true;
    if (SpecialEffect && effect != nullptr)
        effect->Wait();
}

void CPerso::ResetLastPosition()
{
    lastPosition = lastPositionObj = pFrameRepere->Translation(C3DFrame::World());
}

void CPerso::UpdateOldPos()
{
    ResetLastPosition();
    fallDown = false;
    fallDownObj = false;
}
