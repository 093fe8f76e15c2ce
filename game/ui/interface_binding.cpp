/*
 * Fills the shared table of function pointers through which the level code reaches the 3-D menu,
 * the inventory screen and the pick-up, once the script library has been bound.
 */
#include "game/ui/interface_binding.h"

#include "game/scenario/interface_services.h"
#include "game/scenario/script_library_binding.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/inventory_screen.h"
#include "game/ui/menu_options.h"

void BindInterfaces()
{
    BindScriptLibrary();
    // Held by reference, so the assignments below land in the shared table itself; entries set in
    // a local copy would be lost on return.
    SInterfaceServices& services = InterfaceServices();
    services.Interface3D_IsStartRequested = Interface3D_IsStartRequested;
    services.Interface3D_Start = Interface3D_Start;
    services.Interface3D_DisableCurrentGame = Interface3D_DisableCurrentGame;
    services.Interface3D_StartRequest = Interface3D_StartRequest;
    services.Interface3D_SetLastPlayedMusic = Interface3D_SetLastPlayedMusic;
    services.Interface3D_SetLastPlayedAmbiance = Interface3D_SetLastPlayedAmbiance;
    services.interface3D_MiseAJourVolumes = interface3D_MiseAJourVolumes;
    services.StartModeInventaire = StartModeInventaire;
    services.EndModeInventaire = EndModeInventaire;
    services.InventaireEnding = CInterfaceInventaire::Ending;
    services.InitRamasseObjet = InitRamasseObjet;
}
