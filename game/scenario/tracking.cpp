/*
 * Keeps the current camera and the sound listener in step with one followed entity. Each call of
 * gere_tracking settles which entity is followed, looks for a camera zone that contains it, then
 * either switches camera or lets Follow turn the present one. The choice persists between calls in
 * the globals zone_select, zone_current, cam_select and pCamera_courante, which SwitchTo and
 * Load_Warp also write. The listener is placed after any camera change, so it takes the final
 * position and rotation.
 */
#include "game/scenario/tracking.h"

#include <cmath>
#include <string>

#include "engine/core/quaternion.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/script_cameras.h"
#include "game/world/camera_zone.h"
#include "game/world/game_camera.h"
#include "game/world/panorama_load.h"
#include "game/world/recherche_chemin.h"
#include "game/world/trigger.h"

using namespace Vezaziz;
using V3 = CT3DVector<float>;

// May be null between calls; ChooseTrackedEntity makes it valid before anything here reads it.
C3DFrame* entite_track = nullptr;
std::uint8_t Camera_Lock = 0;
std::uint8_t trackprecision = 0;
float RetardTracking = 0.0f;

namespace {

constexpr float kPi = 3.14159265358979f;

// Whether a character, object, trigger, camera or waypoint has that name.
bool EntityExists(const std::string& name)
{
    return (liste_perso != nullptr && liste_perso->GetPersoName(name.c_str()) != nullptr) ||
           (liste_objet != nullptr && liste_objet->GetObjetName(name.c_str()) != nullptr) ||
           (liste_trigger != nullptr && liste_trigger->GetTriggerName(name.c_str()) != nullptr) ||
           (cam_select != nullptr && cam_select->GetCameraName(name.c_str()) != nullptr) ||
           RechercheChemin.IsNodeExist(name);
}

void ChooseTrackedEntity()
{
    // A name alone is not enough: the entity must still exist and a frame must be set. Otherwise
    // the first list that exists, of characters, objects, then triggers, supplies the replacement.
    if (!name_entite_tracker.empty() && EntityExists(name_entite_tracker) && entite_track != nullptr)
        return;
    // The frame followed may have gone with its entity.
    entite_track = nullptr;
    if (liste_perso != nullptr)
        Track(liste_perso->GetFirst()->GetName());
    else if (liste_objet != nullptr)
        Track(liste_objet->GetFirst()->GetName());
    else if (liste_trigger != nullptr)
        Track(liste_trigger->GetFirst()->GetName());
    // Guarantees a non-null frame even when no list exists or Track found nothing, so later code
    // dereferences it without a test.
    if (entite_track == nullptr)
        entite_track = &track_defaut;
}

V3 WorldPosition(const C3DFrame& frame) { return frame.Translation(C3DFrame::World()); }

// The rotation that looks from the camera at the tracked entity; the
// camera's own when the entity stands at the camera (no direction).
CQuaternion LookAt(const CCamera& camera)
{
    const V3 direction = WorldPosition(*entite_track) - WorldPosition(camera.Frame());
    // The limit is on the squared length, so it means a distance of about 0.000001. Written as a
    // negation, the test also catches a NaN.
    if (!(direction.SquareLength() > 1e-12f))
        return camera.Frame().Rotation(C3DFrame::World());
    // The second vector is negative Y, the same axis PlaceListener uses for the listener's top.
    return CQuaternion(direction, V3(0.0f, -1.0f, 0.0f)).Unit();
}

// Both camera globals must be set before Load_Warp, which reads them. A camera that is not fixed
// then faces the entity at once, without the gradual turn of Follow.
void SwitchTo(CGCamera* k)
{
    cam_select = k;
    pCamera_courante = &k->Cam_moteur;
    Load_Warp();
    RetardTracking = 0.0f;
    if (!k->GetFixe())
        k->Cam_moteur.Frame().Rotation(C3DFrame::World(), LookAt(k->Cam_moteur));
}

// Exact names only: an animation not listed here counts as movement in Follow.
bool StandingAnimation(const std::string& anim)
{
    return anim == "pause" || anim == "pause - tourne droite" || anim == "tourne droite - pause" ||
           anim == "pause - tourne gauche" || anim == "tourne gauche - pause";
}

void Follow(CGCamera& selected)
{
    CCamera& cam = selected.Cam_moteur;
    // The cap keeps a long frame from making the fraction jump: step below is at most 0.2 * 0.1 =
    // 0.02.
    const float dt = std::fmin(static_cast<float>(timecamera.Time()), 0.2f);
    const CQuaternion target = LookAt(cam);
    // Uses the fraction left by the previous call; the changes below take effect on the next one.
    // At 0 the camera keeps its rotation unless trackprecision is set.
    const CQuaternion turned =
        trackprecision ? target : Slerp(cam.Frame().Rotation(C3DFrame::World()), target, RetardTracking);
    cam.Frame().Rotation(C3DFrame::World(), turned.Unit());

    const float step = dt * 0.1f;
    bool increase = false;
    bool decrease = false;
    const bool characterName = name_entite_tracker.compare(0, 2, "p_") == 0;
    if (CPerso* perso = IsPerso(name_entite_tracker)) {
        if (StandingAnimation(perso->GetCurrentAnim())) {
            V3 d = Convert(cam.Frame(), C3DFrame::World(), WorldPosition(*entite_track));
            const float length = d.Length();
            d = length > 0.0f ? d * (1.0f / length) : V3();
            // Angle between the camera's forward Z axis and the entity, in degrees; the clamp
            // keeps rounding from taking acos out of its domain. A Z of 0.9 gives about 26
            // degrees, so the turn speeds up; within 5 degrees it slows down.
            const float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.iC[2]))) * 57.32484f;
            (angle <= 5.0f ? decrease : increase) = true;
        } else {
            increase = true;
        }
    } else if (characterName) {
        decrease = true;
    } else if (RetardTracking > 0.0f) {
        // For other entities the fraction grows only once it is above 0, and drops back to 0 after
        // passing 1.
        RetardTracking += step;
        if (RetardTracking > 1.0f)
            RetardTracking = 0.0f;
    }
    // The limit is tested before the addition, so the fraction can pass 0.1 by less than one step.
    if (increase && RetardTracking < 0.1f)
        RetardTracking += step;
    if (decrease && RetardTracking > 0.0f) {
        RetardTracking -= step;
        if (RetardTracking < 0.0f)
            RetardTracking = 0.0f;
    }
}

void PlaceListener()
{
    if (!globalSound || pCamera_courante == nullptr)
        return;
    const C3DFrame& frame = pCamera_courante->Frame();
    const V3 p = WorldPosition(frame);
    const D3DVECTOR position{p.iC[0], p.iC[1], p.iC[2]};
    Sdmgr.SetListenerPosition(&position);
    const V3 front = Unit(ConvertDirection(C3DFrame::World(), frame, V3(0.0f, 0.0f, 1.0f)));
    const V3 top = Unit(ConvertDirection(C3DFrame::World(), frame, V3(0.0f, -1.0f, 0.0f)));
    const D3DVECTOR f{front.iC[0], front.iC[1], front.iC[2]};
    const D3DVECTOR t{top.iC[0], top.iC[1], top.iC[2]};
    Sdmgr.SetListenerOrientation(&f, &t);
    Sdmgr.SetListenerRollOffFactor(0.3f);
    // Compares with the last values recorded, not the previous frame's, so slow drift adds up. A
    // move of 0.2 gives 0.04 and is ignored; a second in the same direction gives 0.16 and
    // triggers the update.
    if ((front - last_dir_listener).SquareLength() > 0.1f || (p - last_pos_listener).SquareLength() > 0.1f) {
        Log("Sdmgr.SetListenerPosition(%f, %f, %f)", p.iC[0], p.iC[1], p.iC[2]);
        Sdmgr.UpdateListenerInfo();
        last_pos_listener = p;
        last_dir_listener = front;
    }
}

} // namespace

void gere_tracking(std::uint8_t ForceWarp)
{
    ChooseTrackedEntity();
    const V3 tracked = WorldPosition(*entite_track);

    bool chercheZone = true;
    bool changed = false;
    int newNum = -1;
    CZoneCam* newZone = nullptr;
    for (CZoneCam* z = zone_select != nullptr ? zone_select->GetFirst() : nullptr; z != nullptr && !Camera_Lock;
         z = z->next) {
        CGCamera* cam = cam_select != nullptr ? cam_select->GetCamNum(z->NumZone) : nullptr;
        if (cam == nullptr || !cam->GetActive() || !z->Contains(tracked))
            continue;
        // With no current zone, the zone already selected is skipped unless ForceWarp is set, so
        // it causes no new switch.
        if (zone_current == -1) {
            if (ForceWarp || z != zone_select) {
                zone_select = z;
                zone_current = z->NumZone;
                changed = true;
                chercheZone = false;
            }
            ForceWarp = 0;
        } else if (z->NumZone == zone_current) {
            changed = false;
            chercheZone = false;
            ForceWarp = 0;
        } else {
            // Only a candidate: the search continues because a later zone may belong to the
            // current camera. If zone_current is 3 and the entity is in zones 5 and 3, camera 3
            // stays; in 5 and 7, the later in the list wins.
            newZone = z;
            newNum = z->NumZone;
            changed = true;
            ForceWarp = 0;
        }
        if (!chercheZone)
            break;
    }
    if (chercheZone) {
        if (changed)
            zone_select = newZone;
        // Becomes -1 when no zone was accepted, which includes each call made under Camera_Lock.
        zone_current = newNum;
    }

    CGCamera* cam = zone_current != -1 && cam_select != nullptr ? cam_select->GetCamNum(zone_current) : nullptr;
    bool switched = false;
    if (zone_current != -1 && !ForceWarp && cam_select != nullptr && cam != nullptr &&
        &cam->Cam_moteur == pCamera_courante) {
        // Still in the current camera's zones.
    } else if (changed && zone_current != -1 && cam != nullptr) {
        SwitchTo(cam);
        switched = true;
    } else if (ForceWarp && cam_select != nullptr) {
        // ForceWarp is cleared as soon as a usable zone holds the entity, so this fallback is
        // reached only when none did or the lock stopped the search.
        CGCamera* first = cam_select->GetFirst();
        zone_current = first->NumCamera;
        SwitchTo(first);
        switched = true;
    }
    if (!switched && cam_select != nullptr && !cam_select->GetFixe())
        Follow(*cam_select);

    PlaceListener();
    if (pCamera_courante != nullptr) {
        const int w = static_cast<int>(xSize);
        const int h = static_cast<int>(ySize);
        // The angle is converted from degrees to radians: 60 would give about 1.047.
        pCamera_courante->FieldOfView(kPi * panoramaCameraAngle / 180.0f, w, h, w, h);
    }
    // Restarted on each call, even without a turn, so the time Follow reads spans one call and not
    // several.
    timecamera.Reset();
    timecamera.Start();
}
