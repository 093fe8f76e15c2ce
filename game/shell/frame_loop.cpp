#include "game/shell/frame_loop.h"

#include <cstdio>
#include <exception>
#include <unistd.h>

#include "engine/core/console.h"
#include "game/scenario/interface_moteur.h"
#include "game/shell/log.h"
#include "game/shell/panorama_prepare.h"
#include "game/shell/render_frame.h"
#include "game/shell/render_surfaces.h"
#include "game/shell/run_control.h"
#include "game/shell/shell_globals.h"
#include "game/world/decor.h"
#include "platform/application.h"

namespace {

constexpr int kFrameExceptionExit = -1;
// The inventory screen and the screens like it.
constexpr std::uint8_t kInventoryModes = 0x06;

// The frame failed: no stop handler. The sound library's streaming threads
// are stopped first; whatever else runs is ended with the process, without
// the static destructors that would pull objects from under it.
[[noreturn]] void EndAfterFrameException()
{
    if (globalSound)
        Sdmgr.Close();
    std::fflush(nullptr);
    _exit(kFrameExceptionExit & 0xFF);
}

} // namespace

void MSDispatch(Vezaziz::CTask&)
{
    try {
        if (window.Active())
            BoucleJeu();
    } catch (std::exception& exception) {
        Log("MSDispatch(): exception=%s", exception.what());
        MessageError(exception.what());
        EndAfterFrameException();
    }
    EndFrame();
}

void ActivationEvent(const Vezaziz::CDirectDrawWindow& w)
{
    if (w.Active()) {
        Vezaziz::console << "ActivationEvent(Active)" << std::endl;
        RestoreD3DSurfaces(w);
    } else {
        Vezaziz::console << "ActivationEvent(InActive)" << std::endl;
    }
}

void BoucleJeu()
{
    // The pause command is read here so that no later reader of the frame
    // sees it; F4 pauses (KeyUp).
    InterfaceMoteur.GetCommandeL(CInterfaceMoteur::pause);

    const std::uint8_t mode = InterfaceMoteur.Mode();
    if (pauseJeu) {
        if (decorLoaded) {
            RenderWarp();
            Render3D();
            PreRender3D();
        }
    } else if ((mode & CInterfaceMoteur::kModeJeu) != 0) {
        // The frame prepared by the previous frame's PreRender3D is drawn
        // first; the world then moves and the next frame is prepared.
        if (decorLoaded) {
            RenderWarp();
            Render3D();
            PreRender3D();
        }
    } else if ((mode & kInventoryModes) != 0) {
        RenderWarp();
        Render3D();
    } else if ((mode & CInterfaceMoteur::kModeRamassage) != 0) {
        Vezaziz::console << "mode ramassage " << std::endl;
        RenderWarp();
        Render3D();
        PreRender3D();
    }

    // The decor loaded in a frame stays flagged through the next one, so
    // that the scenario sees it on one whole frame at least.
    if (have_change_decor) {
        InterfaceMoteur.flagDecors = 0;
        have_change_decor = false;
    } else if (InterfaceMoteur.flagDecors != 0) {
        have_change_decor = true;
    }
    if (bQuitGame)
        Vezaziz::CApplication().Terminate(0);
}
