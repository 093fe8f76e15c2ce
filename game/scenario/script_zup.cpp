/*
 * Forwards dialogue, subject and AI requests to the script functions, then traces the arguments
 * and hands back any result unchanged. Dialogue and subject calls are traced through Log, AI calls
 * on the console. The two request flags are plain globals that nothing here clears after reading.
 */
#include "game/scenario/script_zup.h"

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/scenario/entity_names.h"
#include "game/scenario/interface_services.h"
#include "game/scenario/script_control.h"
#include "game/scenario/script_dialogue.h"
#include "game/scenario/script_dialogue_subjects.h"
#include "game/scenario/shared_episode_functions.h"

bool ActionRequested = false;
bool UseRequested = false;

bool AfficheDialogueZUP(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    const bool result = AfficheDialogue(m, e, s, ev, d, true);
    Log("AfficheDialogue(%d,%d,%d,%d,%d)=%d", m, e, s, ev, d, result ? 1 : 0);
    return result;
}

bool AfficheDialogueZUP_NB(uint8_t m, uint8_t e, uint8_t s, uint8_t ev, uint8_t d)
{
    const bool result = AfficheDialogueNB(m, e, s, ev, d);
    // Logged under the same name as AfficheDialogueZUP, so the trace does not show which of the
    // two was called.
    Log("AfficheDialogue(%d,%d,%d,%d,%d)=%d", m, e, s, ev, d, result ? 1 : 0);
    return result;
}

bool AfficheSujetEvenementZUP(uint8_t m, uint8_t e, uint8_t s, uint8_t ev)
{
    const bool result = AfficheSujetEvenement(m, e, s, ev, true, false, false, true);
    Log("AfficheSujetEvenement(%d,%d,%d,%d)=%d", m, e, s, ev, result ? 1 : 0);
    return result;
}

void RunIaZUP(const std::string& perso)
{
    RunIa(perso);
    Vezaziz::console << "RunIa(" << perso << ")" << std::endl;
}

void StopIaZUP(const std::string& perso)
{
    StopIa(perso);
    Vezaziz::console << "StopIa(" << perso << ")" << std::endl;
}

void SetActionRequested(bool b) { ActionRequested = b; }
bool IsActionRequested() { return ActionRequested; }
void SetUseRequested(bool b) { UseRequested = b; }
bool IsUseRequested() { return UseRequested; }

void set_render3D_HARD()
{
    // Switching with no device to draw through would leave no frame at all.
    if (showType == 1 || !D3DPresent)
        return;
    // Reached once per switch: the test above returns when showType is already 1, so a repeated
    // call neither releases the surface nor reloads the textures.
    frameSurface.Release();
    showType = 1;
    InterfaceServices().ReloadD3DTextures();
    // The panorama faces change over only when the hard panorama is enabled; the device's faces
    // are loaded before the others are freed.
    if (hardPanoramaEnabled) {
        InterfaceServices().ReloadD3DPanorama();
        InterfaceServices().FreeSMPanorama();
    }
}

void LogPositionRazadori()
{
    // An absent hero has no frame to read.
    const Vezaziz::C3DFrame* frame = GetEntityFrame_Repere(razadori);
    if (frame == nullptr)
        return;
    const Vezaziz::CT3DVector<float>& p = frame->GlobalTranslation();
    Log("LogPositionRazadori() : %f, %f, %f", p.iC[0], p.iC[1], p.iC[2]);
}
