// Binds every floor of the game into the tables of the floors below it (the
// script library, the interfaces, the shell's frame and surfaces) as the
// program starts, before anything runs: every program that runs part of
// the game links this file, as the game does, and the missions bind their
// dispatch tables the same way.
#include "game/scenario/interface_services.h"
#include "game/shell/frame_loop.h"
#include "game/shell/panorama_prepare.h"
#include "game/shell/render_frame.h"
#include "game/shell/render_surfaces.h"
#include "game/ui/frame_services.h"
#include "game/ui/interface_binding.h"

namespace {

bool BindGameFloors()
{
    BindInterfaces();
    SInterfaceServices& surfaces = InterfaceServices();
    surfaces.FreeD3DTextures = FreeD3DTextures;
    surfaces.ReloadD3DTextures = ReloadD3DTextures;
    surfaces.ReloadD3DPanorama = ReloadD3DPanorama;
    surfaces.ReloadSMPanorama = ReloadSMPanorama;
    surfaces.FreeD3DPanorama = FreeD3DPanorama;
    surfaces.FreeSMPanorama = FreeSMPanorama;
    SFrameServices& frame = FrameServices();
    frame.GereTouche = GereTouche;
    frame.RenderWarp = RenderWarp;
    frame.Render3D = Render3D;
    frame.GereObjet = GereObjet;
    frame.PreRender3D = PreRender3D;
    return true;
}

const bool gFloorsBound = BindGameFloors();

} // namespace
