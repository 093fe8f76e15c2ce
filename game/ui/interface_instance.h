// The one instance of each in-game interface (the game's overlay, the
// inventory screen, the dialog box): made by Create, gone with Release,
// each refused and reported when it has nothing to do. The constructor
// registers the instance and the destructor clears it.
#pragma once

#include <utility>

#include "game/ui/interface_report.h"

template <class Interface, class... Arguments>
void CreateInterfaceOnce(Interface* instance, const char* name, Arguments&&... arguments)
{
    if (instance != nullptr) {
        InterfaceError("%s::Create: Interface d\xe9j\xe0 cr\xe9\xe9" "e !", name);
        return;
    }
    new Interface(std::forward<Arguments>(arguments)...);
}

template <class Interface>
void ReleaseInterfaceOnce(Interface* instance, const char* name)
{
    if (instance == nullptr) {
        InterfaceError("%s::Release: Aucune interface cr\xe9\xe9" "e !", name);
        return;
    }
    delete instance;
}
