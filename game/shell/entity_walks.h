// The walks of the character and object lists that every drawing step
// shares. Characters: the head of the list (the player) is always visited,
// then the walk stops at the first character that is not both present and
// active. Objects: from the first object while present and active. The
// lists keep their present and active segment first.
#pragma once

#include "game/entities/objet.h"
#include "game/entities/perso.h"

template <class Visit>
void ForEachCharacterShown(Visit&& visit)
{
    if (liste_perso == nullptr)
        return;
    CPerso* const head = liste_perso->GetFirst();
    for (CPerso* p = head; p != nullptr; p = p->GetNext()) {
        if (p != head && !(p->IsPresent() && p->IsActif()))
            break;
        visit(*p);
    }
}

template <class Visit>
void ForEachObjectShown(Visit&& visit)
{
    if (liste_objet == nullptr)
        return;
    for (CObjet* o = liste_objet->GetFirst(); o != nullptr && o->IsPresent() && o->IsActif(); o = o->GetNext())
        visit(*o);
}

// A fixed object is drawn into the panorama, not over it, unless it is
// held or marked as never fixed.
inline bool BakedIntoPanorama(const CObjet& o) { return o.IsFlagFixe() && !o.no_fixe && !o.IsDans_main(); }
