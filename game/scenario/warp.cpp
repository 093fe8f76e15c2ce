// The current camera's panorama, with what a change of background does to
// the world around it.
#include <string>

#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/state/interface_moteur.h"
#include "game/world/camera_zone.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/panorama_load.h"
#include "media/bigfile/bf_stream.h"

using namespace Vezaziz;

void Load_Warp()
{
    // Done before the camera test, so the overlap is cleared even when there is no camera to load
    // for.
    overlapViewport.Clear();
    if (cam_select == nullptr)
        return;
    const std::string name = PanoramaName(prefixeDecor, cam_select->GetNum());
    const std::string container = std::string(Path_Warps) + name + ".kvf";
    bool present;
    {
        // Opened only to learn whether the container exists; the inner scope closes it before the
        // loader runs.
        basic_bfifstream file(&bfWarpZbuf, container.c_str(), std::ios::in | std::ios::binary);
        present = file.is_open();
    }
    if (present) {
        LoadPanorama(name.c_str(), panorama, panoramaZBuffer);
    } else {
        // Without a container, depth and picture are loaded by two separate calls under the same
        // name.
        LoadZB2(name.c_str(), panoramaZBuffer);
        LoadTextureWarp(name.c_str(), panorama);
    }
    // Copies the position only; the rotation of camera is left as it was.
    if (pCamera_courante != nullptr)
        camera.Frame().Translation(C3DFrame::World(), pCamera_courante->Frame().Translation(C3DFrame::World()));
    refreshWarp = true;
    // Records the loaded camera's number in both places, so the next zone search compares against
    // the panorama now shown.
    zone_current = cam_select->GetNum();
    InterfaceMoteur.NumCamera(cam_select->GetNum());
    // Runs after the loading, over each character and then each object, whether shown or not.
    if (liste_perso != nullptr)
        for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
            p->StopTime();
    if (liste_objet != nullptr)
        for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
            o->StopTime();
}
