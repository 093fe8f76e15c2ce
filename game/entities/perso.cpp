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

CPerso::CPerso(CPerso** current_perso, CType** current_type, const char* nom_perso, const char* type_perso,
               bool affichable)
    : NomPerso(nom_perso), TypePerso(type_perso), liste_type(current_type), persoAffichable(affichable)
{
    if (*current_perso != nullptr && (*current_perso)->GetPersoName(nom_perso) != nullptr) {
        const std::string text = "CPerso() : attention le perso " + NomPerso + " existe deja ";
        MessageError(text.c_str());
    }
    if (CPerso* const after = *current_perso) {
        next = after->next;
        previous = after;
        if (next != nullptr)
            next->previous = this;
        after->next = this;
    }
    *current_perso = this;
    pFramePivot = pFrameRepere = new C3DFrame;
    pFrameMain = new C3DFrame;
    pFramePrincipal = &old_pos;
    Trie();
}

CPerso::~CPerso()
{
    // An effect playing on the character ends with it.
    CEffets::PersoDetruit(this);
    DeLoad_Automate();
    delete pFrameMain;
    delete pFramePivot;
}

void CPerso::Supprime(CPerso** current_perso)
{
    // Unbound while still in the list, so that the other users of the type
    // are seen.
    DeLoad_Automate();
    // The head's markers go to the new head.
    CPerso* const neighbour = previous != nullptr ? previous : next;
    for (CPerso** marker : {&liste_perso_present_actif, &liste_perso_present_inactif, &liste_perso_paspresent_actif,
                            &liste_perso_paspresent_inactif})
        if (*marker == this)
            *marker = neighbour;
    *current_perso = neighbour;
    if (previous != nullptr)
        previous->next = next;
    if (next != nullptr)
        next->previous = previous;
    delete this;
}

CPerso* CPerso::GetFirst()
{
    CPerso* perso = this;
    while (perso->previous != nullptr)
        perso = perso->previous;
    return perso;
}

CPerso* CPerso::GetLast()
{
    CPerso* perso = this;
    while (perso->next != nullptr)
        perso = perso->next;
    return perso;
}

CPerso* CPerso::GetPersoName(const char* perso_name)
{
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
    for (const std::string& name : std::vector<std::string>(liste_entite_link)) {
        if (CPerso* const perso = IsPerso(name))
            perso->SetPresent(etat);
        else if (CObjet* const objet = IsObjet(name))
            objet->SetPresent(etat);
    }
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
    for (const std::string& name : std::vector<std::string>(liste_entite_link)) {
        if (CPerso* const perso = IsPerso(name)) {
            perso->SetPresent(present);
            if (present)
                ScriptServices().Attache(name, NomPerso, perso->frame_attache, replace);
        } else if (CObjet* const objet = IsObjet(name)) {
            objet->SetPresent(present);
            if (present)
                ScriptServices().Attache(name, NomPerso, objet->frame_attache, replace);
        }
    }
}

void CPerso::Place(const C3DFrame& pos)
{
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
    for (const std::string& name : std::vector<std::string>(liste_entite_link)) {
        if (CPerso* const perso = IsPerso(name)) {
            if (!name_decor.empty() || perso->replace)
                perso->SetNameDecor(named);
        } else if (CObjet* const objet = IsObjet(name)) {
            if (!name_decor.empty() || objet->replace)
                objet->SetNameDecor(named);
        }
    }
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
