// The cameras and tracking block of the saved game: the current camera, the
// flags and placement of every camera of the decor, the current zone and
// the camera tracking's state.
#include "engine/core/frame.h"
#include "game/common/saved_game_io.h"
#include "game/common/shell_globals.h"
#include "game/scenario/script_cameras.h"
#include "game/scenario/tracking.h"
#include "game/ui/saved_game_blocks.h"
#include "game/world/camera_zone.h"
#include "game/world/game_camera.h"
#include "game/world/panorama_load.h"

// Writes the current camera's number, a u16 count, one record per camera, then the zone and
// tracking values. LitCameras and PasseCameras read the same fields in this order, so a change of
// layout has to be made in all three.
bool EcritCameras(std::FILE* file)
{
    // The count goes ahead of the records, so the list is walked once to count and again to write,
    // from GetFirst both times because cam_select can stand anywhere in it.
    std::size_t n = 0;
    if (cam_select)
        for (CGCamera* c = cam_select->GetFirst(); c; c = c->GetNext())
            ++n;
    bool ok = SaveByte(cam_select ? cam_select->NumCamera : 0, file) && n <= 0xFFFF &&
              SaveShort(static_cast<std::uint16_t>(n), file);
    if (cam_select)
        for (CGCamera* c = cam_select->GetFirst(); ok && c; c = c->GetNext())
            ok = SaveByte(c->NumCamera, file) && SaveVar(c->FlagsCamera, file) &&
                 SaveC3DFrame(c->Cam_moteur.Frame(), file);
    return ok && SaveByte(zone_select ? zone_select->NumZone : 0, file) && SaveFloat(RetardTracking, file) &&
           SaveByte(Camera_Lock, file) && SaveByte(trackprecision, file) && SaveString(name_entite_tracker, file) &&
           SaveVar(static_cast<std::int32_t>(zone_current), file) && SaveBool(have_change_decor, file);
}

// Builds no camera: records are matched by number to those of the decor, which must therefore be
// loaded first. A false answer leaves the cameras already read changed.
bool LitCameras(std::FILE* file)
{
    std::uint8_t courante = 0;
    std::uint16_t n = 0;
    if (!LoadByte(courante, file) || !LoadShort(n, file))
        return false;
    // A number the decor does not have leaves cam_select and pCamera_courante as they were;
    // otherwise both move together.
    if (cam_select) {
        if (CGCamera* camera = cam_select->GetCamNum(courante)) {
            cam_select = camera;
            pCamera_courante = &camera->Cam_moteur;
            Load_Warp();
        }
    }
    for (std::uint16_t i = 0; i < n; ++i) {
        std::uint8_t numero = 0;
        std::uint32_t flags = 0;
        // A record that names no camera of the decor is read and dropped.
        CGCamera* camera = nullptr;
        // Takes the placement of an unmatched record, so that the file still advances to the next
        // one.
        Vezaziz::C3DFrame perdu;
        if (!LoadByte(numero, file) || !LoadVar(flags, file))
            return false;
        if (cam_select)
            camera = cam_select->GetCamNum(numero);
        if (!LoadC3DFrame(camera ? camera->Cam_moteur.Frame() : perdu, file))
            return false;
        if (camera)
            camera->SetFlag(flags);
    }

    std::uint8_t zone = 0, verrou = 0, precision = 0;
    float retard = 0.0f;
    std::string suivie;
    std::int32_t zoneCourante = 0;
    bool changeDecor = false;
    // The whole tail is read into locals first, so a short file changes none of the zone or
    // tracking globals.
    if (!LoadByte(zone, file) || !LoadFloat(retard, file) || !LoadByte(verrou, file) ||
        !LoadByte(precision, file) || !LoadStringA(suivie, file) || !LoadVar(zoneCourante, file) ||
        !LoadBool(changeDecor, file))
        return false;
    // When no zone has the saved number, zone_select stays where it is.
    if (zone_select)
        for (CZoneCam* z = zone_select->GetFirst(); z; z = z->GetNext())
            if (z->NumZone == zone) {
                zone_select = z;
                break;
            }
    RetardTracking = retard;
    Camera_Lock = verrou;
    trackprecision = precision;
    // Track sets its own delay; nothing tracked has nothing to find.
    name_entite_tracker = suivie;
    if (!suivie.empty())
        Track(suivie);
    zone_current = zoneCourante;
    have_change_decor = changeDecor;
    return true;
}
