// Bodies of the interface functions the scenario calls that are declared but
// not built yet: no menu is ever due and no inventory screen opens. Each
// goes when its interface is built.
#include "game/ui/interface3d.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/inventory_screen.h"

bool Interface3D_IsStartRequested() { return false; }
void Interface3D_Start() {}
void Interface3D_StartRequest(float) {}
void Interface3D_DisableCurrentGame() {}
void StartModeInventaire() {}
void EndModeInventaire() {}
bool CInterfaceInventaire::Ending() { return false; }
