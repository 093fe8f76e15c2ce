#include "game/entities/perso.h"

namespace {

CPerso** const kMarkers[4] = {&liste_perso_present_actif, &liste_perso_present_inactif,
                              &liste_perso_paspresent_actif, &liste_perso_paspresent_inactif};

} // namespace

void CPerso::Trie()
{
    if (previous == nullptr) {
        // The head is never moved.
        if (next == nullptr)
            for (CPerso** marker : kMarkers)
                *marker = this;
        return;
    }
    const int s = present ? (actif ? 0 : 1) : (actif ? 2 : 3);
    // An earlier segment that ended with this character now ends with its
    // predecessor, also when the character already ends its new segment.
    for (int i = 0; i < s; ++i)
        if (*kMarkers[i] == this)
            *kMarkers[i] = previous;
    if (*kMarkers[s] == this)
        return;
    for (int i = s + 1; i < 4; ++i)
        if (*kMarkers[i] == this)
            *kMarkers[i] = previous;
    CPerso* const last = *kMarkers[s];
    if (last == nullptr) {
        for (CPerso** marker : kMarkers)
            *marker = this;
        return;
    }
    previous->next = next;
    if (next != nullptr)
        next->previous = previous;
    previous = last;
    next = last->next;
    if (next != nullptr)
        next->previous = this;
    last->next = this;
    for (int i = s + 1; i < 4; ++i)
        if (*kMarkers[i] == last)
            *kMarkers[i] = this;
    *kMarkers[s] = this;
}
