#include "game/entities/perso.h"

void CPerso::Trie()
{
    if (previous == nullptr) {
        // The head is never moved.
        if (next == nullptr)
            for (CPerso** marker : kPersoSegments)
                *marker = this;
        return;
    }
    const int s = present ? (actif ? 0 : 1) : (actif ? 2 : 3);
    // An earlier segment that ended with this character now ends with its
    // predecessor, also when the character already ends its new segment.
    for (int i = 0; i < s; ++i)
        if (*kPersoSegments[i] == this)
            *kPersoSegments[i] = previous;
    if (*kPersoSegments[s] == this)
        return;
    for (int i = s + 1; i < 4; ++i)
        if (*kPersoSegments[i] == this)
            *kPersoSegments[i] = previous;
    CPerso* const last = *kPersoSegments[s];
    if (last == nullptr) {
        for (CPerso** marker : kPersoSegments)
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
        if (*kPersoSegments[i] == last)
            *kPersoSegments[i] = this;
    *kPersoSegments[s] = this;
}
