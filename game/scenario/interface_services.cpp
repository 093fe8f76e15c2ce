/*
 * Holds the one table of function pointers through which scenario code reaches the menu, the
 * inventory screen and the renderer. InterfaceServices hands out a reference to it, so binding a
 * service is a plain assignment to a member, seen by later callers. Until then each member points
 * to a stub made from unboundService for its own signature and name.
 */
#include "game/scenario/interface_services.h"

#include "game/common/unbound_service.h"

namespace {

// These names are arrays and not literals in the table below, because a string literal cannot be a
// template argument; an array with static storage can.
constexpr char kInterface3D_IsStartRequested[] = "Interface3D_IsStartRequested";
constexpr char kInterface3D_Start[] = "Interface3D_Start";
constexpr char kInterface3D_DisableCurrentGame[] = "Interface3D_DisableCurrentGame";
constexpr char kInterface3D_StartRequest[] = "Interface3D_StartRequest";
constexpr char kInterface3D_SetLastPlayedMusic[] = "Interface3D_SetLastPlayedMusic";
constexpr char kInterface3D_SetLastPlayedAmbiance[] = "Interface3D_SetLastPlayedAmbiance";
constexpr char kinterface3D_MiseAJourVolumes[] = "interface3D_MiseAJourVolumes";
constexpr char kStartModeInventaire[] = "StartModeInventaire";
constexpr char kEndModeInventaire[] = "EndModeInventaire";
constexpr char kInventaireEnding[] = "InventaireEnding";
constexpr char kInitRamasseObjet[] = "InitRamasseObjet";
constexpr char kFreeD3DTextures[] = "FreeD3DTextures";
constexpr char kReloadD3DTextures[] = "ReloadD3DTextures";
constexpr char kReloadD3DPanorama[] = "ReloadD3DPanorama";
constexpr char kReloadSMPanorama[] = "ReloadSMPanorama";
constexpr char kFreeD3DPanorama[] = "FreeD3DPanorama";
constexpr char kFreeSMPanorama[] = "FreeSMPanorama";

} // namespace

// The table is built on the first call, so start-up code in another source can bind a service
// without depending on the order in which static objects are initialised.
SInterfaceServices& InterfaceServices()
{
    // The entries are matched to members by position, so their order must follow the struct. The
    // compiler catches a swap between different signatures, but not between equal ones such as
    // Interface3D_SetLastPlayedMusic and Interface3D_SetLastPlayedAmbiance. A new member needs its
    // name above and its entry here at the same place.
    static SInterfaceServices services{
        unboundService<decltype(SInterfaceServices::Interface3D_IsStartRequested), kInterface3D_IsStartRequested>,
        unboundService<decltype(SInterfaceServices::Interface3D_Start), kInterface3D_Start>,
        unboundService<decltype(SInterfaceServices::Interface3D_DisableCurrentGame), kInterface3D_DisableCurrentGame>,
        unboundService<decltype(SInterfaceServices::Interface3D_StartRequest), kInterface3D_StartRequest>,
        unboundService<decltype(SInterfaceServices::Interface3D_SetLastPlayedMusic), kInterface3D_SetLastPlayedMusic>,
        unboundService<decltype(SInterfaceServices::Interface3D_SetLastPlayedAmbiance), kInterface3D_SetLastPlayedAmbiance>,
        unboundService<decltype(SInterfaceServices::interface3D_MiseAJourVolumes), kinterface3D_MiseAJourVolumes>,
        unboundService<decltype(SInterfaceServices::StartModeInventaire), kStartModeInventaire>,
        unboundService<decltype(SInterfaceServices::EndModeInventaire), kEndModeInventaire>,
        unboundService<decltype(SInterfaceServices::InventaireEnding), kInventaireEnding>,
        unboundService<decltype(SInterfaceServices::InitRamasseObjet), kInitRamasseObjet>,
        unboundService<decltype(SInterfaceServices::FreeD3DTextures), kFreeD3DTextures>,
        unboundService<decltype(SInterfaceServices::ReloadD3DTextures), kReloadD3DTextures>,
        unboundService<decltype(SInterfaceServices::ReloadD3DPanorama), kReloadD3DPanorama>,
        unboundService<decltype(SInterfaceServices::ReloadSMPanorama), kReloadSMPanorama>,
        unboundService<decltype(SInterfaceServices::FreeD3DPanorama), kFreeD3DPanorama>,
        unboundService<decltype(SInterfaceServices::FreeSMPanorama), kFreeSMPanorama>,
    };
    return services;
}
