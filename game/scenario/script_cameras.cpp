/*
 * Gives level scripts direct control of the camera. The work goes through shared globals:
 * cam_select is the chosen camera and the way into the camera list, pCamera_courante is its engine
 * camera, and entite_track is the frame to aim at. Track sets the target, GoCamera and LoadWarp
 * change the picture and turn an unfixed camera towards that target, and RefreshCamera and
 * LoadDecor call gere_tracking to run the tracking again. A camera must be selected before one can
 * be found by number.
 */
#include "game/scenario/script_cameras.h"

#include <cstdio>

#include "engine/core/frame.h"
#include "engine/core/quaternion.h"
#include "game/common/archives.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/entities/script_file_names.h"
#include "game/entities/script_names.h"
#include "game/entities/script_report.h"
#include "game/scenario/interface_services.h"
#include "game/scenario/tracking.h"
#include "game/sound/cinematique.h"
#include "game/world/camera_zone.h"
#include "game/scenario/decor_change.h"
#include "game/world/decor.h"
#include "game/world/game_camera.h"
#include "game/world/panorama_load.h"
#include "game/world/trigger.h"
#include "media/bigfile/bf_stream.h"

namespace {

using Vezaziz::C3DFrame;
using Vezaziz::CQuaternion;
using Vezaziz::CT3DVector;

// The camera frame looks at the tracked frame, made unit or as built.
void TourneVersSuivi(CGCamera& camera, bool unitaire)
{
    // With nothing tracked the camera keeps the orientation it has.
    if (entite_track == nullptr)
        return;
    C3DFrame& frame = camera.Cam_moteur.Frame();
    // The direction runs from the camera to the target in world space, and the rotation is set
    // against the world frame as well, so the parents of the two frames do not skew the aim.
    const CT3DVector<float> d = WorldPosition(*entite_track) - WorldPosition(frame);
    CQuaternion q(d, CT3DVector<float>(0.0f, -1.0f, 0.0f));
    if (unitaire)
        q = q.Unit();
    frame.Rotation(C3DFrame::World(), q);
}

// Both globals must change together: LoadWarp takes the position from pCamera_courante but the
// fixed state and the rotation from cam_select, so a mismatch would mix two cameras.
void Selectionne(CGCamera& camera)
{
    cam_select = &camera;
    pCamera_courante = &camera.Cam_moteur;
}

} // namespace

bool ActiveCamera(int num_cam)
{
    // The list is reached through the selected camera, so no number is found before one is
    // selected.
    CGCamera* camera = cam_select != nullptr ? cam_select->GetCamNum(num_cam) : nullptr;
    if (camera == nullptr)
        return false;
    camera->SetActive(1);
    return true;
}

bool DesactiveCamera(int num_cam)
{
    CGCamera* camera = cam_select != nullptr ? cam_select->GetCamNum(num_cam) : nullptr;
    if (camera == nullptr)
        return false;
    camera->SetActive(0);
    return true;
}

void Fixe()
{
    if (cam_select == nullptr)
        ScriptError("Fixe() : Il n'existe pas de camera ...");
    else
        cam_select->SetFixe(1);
}

void UnFixe()
{
    if (cam_select == nullptr)
        ScriptError("UnFixe() : Il n'existe pas de camera ...");
    else
        cam_select->SetFixe(0);
}

void FixeAll()
{
    if (cam_select == nullptr) {
        ScriptError("FixeAll() : Il n'existe pas de camera ...");
        return;
    }
    // The walk starts at the head of the list because the selected camera may stand anywhere in
    // it.
    for (CGCamera* camera = cam_select->GetFirst(); camera != nullptr; camera = camera->GetNext())
        camera->SetFixe(1);
}

void UnFixeAll()
{
    if (cam_select == nullptr) {
        ScriptError("UnFixeAll() : Il n'existe pas de camera ...");
        return;
    }
    for (CGCamera* camera = cam_select->GetFirst(); camera != nullptr; camera = camera->GetNext())
        camera->SetFixe(0);
}

void Lock() { Camera_Lock = 1; }

void UnLock() { Camera_Lock = 0; }

void GoCamera(int num_cam)
{
    CGCamera* camera = cam_select != nullptr ? cam_select->GetCamNum(num_cam) : nullptr;
    // Asking for the camera already shown reloads nothing and does not turn it; only the lock
    // below is set.
    if (camera != nullptr && camera != cam_select) {
        Selectionne(*camera);
        Load_Warp();
        if (!camera->GetFixe())
            TourneVersSuivi(*camera, true);
    }
    Camera_Lock = 1;
}

bool DansCamera(int num_cam) { return cam_select != nullptr && cam_select->GetNum() == num_cam; }

bool RefreshCamera()
{
    // The remembered zone is dropped before the tracking runs, so that the run does not start from
    // the old one.
    zone_current = -1;
    gere_tracking(true);
    return true;
}

// 0 is also the answer while no camera is selected.
std::uint8_t GetNumCamera() { return cam_select != nullptr ? cam_select->GetNum() : 0; }

void LoadWarp(const std::string& nom_warp)
{
    overlapViewport.Clear();
    char fichier[512];
    std::snprintf(fichier, sizeof fichier, "%s%s.kvf", Path_Warps, nom_warp.c_str());
    bool conteneur;
    {
        // The file is opened only to learn whether it exists in the archive. The inner block
        // closes it before the loaders run.
        basic_bfifstream file(&bfWarpZbuf, fichier, std::ios::in | std::ios::binary);
        conteneur = file.is_open();
    }
    // A .kvf container supplies the panorama and its depth buffer in one call; without it the two
    // are loaded separately under the same name.
    if (conteneur) {
        LoadPanorama(nom_warp.c_str(), panorama, panoramaZBuffer);
    } else {
        LoadZB2(nom_warp.c_str(), panoramaZBuffer);
        LoadTextureWarp(nom_warp.c_str(), panorama);
    }
    // The rendering camera moves to where the selected one stands, so that the new panorama is
    // seen from its position.
    if (pCamera_courante != nullptr)
        camera.Frame().Translation(C3DFrame::World(), WorldPosition(pCamera_courante->Frame()));
    RetardTracking = 0.0f;
    refreshWarp = true;
    // A fixed camera is left as it is. The others turn at once, with the quaternion as built, not
    // made unit.
    if (cam_select != nullptr && !cam_select->GetFixe())
        TourneVersSuivi(*cam_select, false);
    // The time spent loading does not move the animations on.
    if (liste_perso != nullptr)
        for (CPerso* p = liste_perso->GetFirst(); p != nullptr; p = p->GetNext())
            p->StopTime();
    if (liste_objet != nullptr)
        for (CObjet* o = liste_objet->GetFirst(); o != nullptr; o = o->GetNext())
            o->StopTime();
}

void LoadWarpNumero(const std::string& nom_warp, std::uint8_t numero)
{
    char nom[512];
    // Two digits is a minimum: 7 gives "07", while 123 gives "123".
    std::snprintf(nom, sizeof nom, "%s%02d", nom_warp.c_str(), numero);
    LoadWarp(nom);
}

void PlayCinematique(const std::string& nom_cinematique)
{
    // The name comes from a script and becomes a file name, so it is checked before the extension
    // is added and the movie is opened.
    if (!IsNomFichierSur(nom_cinematique)) {
        ScriptError("PlayCinematique(%s) : nom de cin\xe9matique refus\xe9", nom_cinematique.c_str());
        return;
    }
    KVF_Play((nom_cinematique + ".kvf").c_str());
}

void EndOfPartie(float tempo)
{
    InterfaceServices().Interface3D_DisableCurrentGame();
    InterfaceServices().Interface3D_StartRequest(tempo);
}

// The kind of name decides where the entity is looked up: trigger, then object, then character. A
// failed call leaves the former target in place, but the tracking delay has already been set.
bool Track(const std::string& ent)
{
    RetardTracking = 0.01f;
    if (IsNomTrigger(ent) && liste_trigger != nullptr) {
        CTrigger* trigger = IsTrigger(ent);
        if (trigger == nullptr) {
            // The literal is cut after \xe9 because a hexadecimal escape takes in all the hex
            // digits that follow, and the next letter, e, is one.
            ScriptError("Track(%s): l'entit\xe9"
                        "e a tracker n'existe pas...",
                        ent.c_str());
            return false;
        }
        // The target is a pointer to the frame inside the trigger, so the trigger has to outlive
        // the tracking.
        entite_track = &trigger->frame;
        name_entite_tracker = ent;
        return true;
    }
    if (IsNomObjet(ent)) {
        CObjet* objet = IsObjet(ent);
        if (objet == nullptr) {
            ScriptError("Track(%s): l'entit\xe9"
                        "e a tracker n'existe pas...",
                        ent.c_str());
            return false;
        }
        if (!IsPresentActif(ent)) {
            ScriptError("Track(%s): l'entit\xe9"
                        "e a tracker n'est pas active ou pas pr\xe9sente...",
                        ent.c_str());
            return false;
        }
        entite_track = objet->GetPivotAction();
        name_entite_tracker = ent;
        return true;
    }
    if (!IsNomPerso(ent) || liste_perso == nullptr) {
        ScriptError("Track(%s): l'entit\xe9"
                    "e n'a pas un type valide...",
                    ent.c_str());
        return false;
    }
    CPerso* perso = IsPerso(ent);
    if (perso == nullptr) {
        ScriptError("Track(%s): l'entit\xe9"
                    "e a tracker n'existe pas...",
                    ent.c_str());
        return false;
    }
    if (!perso->IsPresent() || !perso->IsActif()) {
        // The player's character is always worth following.
        if (perso->GetPrevious() != nullptr) {
            ScriptError("Track(%s): l'entit\xe9"
                        "e a tracker n'est pas active ou pas pr\xe9sente...",
                        ent.c_str());
            return false;
        }
        // Only the head of the character list, which has no previous one, gets this far;
        // ControlPerso puts the player's character there. Its automaton is loaded instead of the
        // call being refused.
        perso->Load_Automate();
    }
    entite_track = perso->GetPivotAction();
    name_entite_tracker = ent;
    return true;
}

bool TrackDirect(const std::string& ent)
{
    if (!Track(ent))
        return false;
    // Replaces the short delay Track has just set, so this has to come after it.
    RetardTracking = 0.0f;
    if (cam_select != nullptr)
        TourneVersSuivi(*cam_select, true);
    return true;
}

bool TrackPreciOn()
{
    trackprecision = 1;
    return true;
}

bool TrackPreciOff()
{
    trackprecision = 0;
    return true;
}

bool LoadDecor(const std::string& prefixeDecor, CInterfaceMoteur*)
{
    if (!Load_decor(prefixeDecor))
        return false;
    // Runs only after a successful load; a failed one leaves the tracking alone.
    gere_tracking(true);
    return true;
}
