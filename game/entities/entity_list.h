// What the character list and the object list share: both are intrusive
// doubly linked lists reached through a pointer to some element, kept in
// four segments whose markers designate each segment's last element, and
// both name the entities linked to them. How each one sorts itself into
// its segments differs (the character list never moves its head) and
// stays with each class.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/entities/script_existence.h"

// The four segment markers in list order: present and active, present and
// inactive, absent and active, absent and inactive.
template <class T>
using SegmentMarkers = std::array<T**, 4>;

template <class T>
T* ListFirst(T* element)
{
    while (element->GetPrevious() != nullptr)
        element = element->GetPrevious();
    return element;
}

template <class T>
T* ListLast(T* element)
{
    while (element->GetNext() != nullptr)
        element = element->GetNext();
    return element;
}

// Links a new element right after the one *list designates, which then
// designates it.
template <class T>
void ListLinkAfter(T* element, T** list)
{
    if (T* const after = *list) {
        element->SetNext(after->GetNext());
        element->SetPrevious(after);
        if (after->GetNext() != nullptr)
            after->GetNext()->SetPrevious(element);
        after->SetNext(element);
    }
    *list = element;
}

// Unlinks an element: the markers that designate it take heir, *list its
// previous or, when there is none, its next; its neighbours are joined.
template <class T>
void ListUnlink(T* element, T** list, const SegmentMarkers<T>& markers, T* heir)
{
    T* const previous = element->GetPrevious();
    T* const next = element->GetNext();
    for (T** marker : markers)
        if (*marker == element)
            *marker = heir;
    *list = previous != nullptr ? previous : next;
    if (previous != nullptr)
        previous->SetNext(next);
    if (next != nullptr)
        next->SetPrevious(previous);
}

// Calls onPerso or onObjet for each name of a copy of the links (a call may
// change them) that is a character or an object.
template <class OnPerso, class OnObjet>
void ForEachLinked(const std::vector<std::string>& links, OnPerso onPerso, OnObjet onObjet)
{
    for (const std::string& name : std::vector<std::string>(links)) {
        if (CPerso* const perso = IsPerso(name))
            onPerso(name, *perso);
        else if (CObjet* const objet = IsObjet(name))
            onObjet(name, *objet);
    }
}
