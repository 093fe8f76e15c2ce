// What the level code asks of the floors above it: the 3-D menu taking the
// screen, the inventory screen opened and closed, the pick-up shown, the
// menu's volumes and its record of the last music, and the renderer's
// surfaces changed over. The interface and the shell fill it at start-up
// (as the program starts); until then an entry reports that it is
// missing.
#pragma once

class CObjet;

struct SInterfaceServices {
    bool (*Interface3D_IsStartRequested)();
    void (*Interface3D_Start)();
    void (*Interface3D_DisableCurrentGame)();
    void (*Interface3D_StartRequest)(float delay);
    void (*Interface3D_SetLastPlayedMusic)(short music);
    void (*Interface3D_SetLastPlayedAmbiance)(short music);
    void (*interface3D_MiseAJourVolumes)();
    void (*StartModeInventaire)();
    void (*EndModeInventaire)();
    // CInterfaceInventaire::Ending: the inventory screen asks to close.
    bool (*InventaireEnding)();
    void (*InitRamasseObjet)(CObjet* objet);
    void (*FreeD3DTextures)();
    void (*ReloadD3DTextures)();
    void (*ReloadD3DPanorama)();
    void (*ReloadSMPanorama)();
    void (*FreeD3DPanorama)();
    void (*FreeSMPanorama)();
};

SInterfaceServices& InterfaceServices();
