// The doubly linked lists of the world's elements (triggers, cameras,
// zones, lights): each element holds `previous` and `next`, and one global
// handle designates some element of the list.
#pragma once

#include <vector>

namespace intrusive {

// Links the element right behind the handle's element and makes the handle
// designate it.
template <class T>
void LinkBehind(T* element, T*& handle)
{
    if (handle != nullptr) {
        element->previous = handle;
        element->next = handle->next;
        if (element->next != nullptr)
            element->next->previous = element;
        handle->next = element;
    }
    handle = element;
}

template <class T>
void Unlink(T* element)
{
    if (element->previous != nullptr)
        element->previous->next = element->next;
    if (element->next != nullptr)
        element->next->previous = element->previous;
    element->previous = element->next = nullptr;
}

template <class T>
T* First(T* element)
{
    while (element->previous != nullptr)
        element = element->previous;
    return element;
}

template <class T>
T* Last(T* element)
{
    while (element->next != nullptr)
        element = element->next;
    return element;
}

// The elements of a list (anything with GetFirst and GetNext: the
// characters and objects too), so that a walk survives elements changing
// their place in it.
template <class T>
std::vector<T*> Snapshot(T* any)
{
    std::vector<T*> all;
    if (any != nullptr)
        for (T* e = any->GetFirst(); e != nullptr; e = e->GetNext())
            all.push_back(e);
    return all;
}

} // namespace intrusive
