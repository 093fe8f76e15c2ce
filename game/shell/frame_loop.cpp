#include "game/shell/frame_loop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <unistd.h>

#include "engine/core/console.h"
#include "game/common/log.h"
#include "game/common/run_control.h"
#include "game/common/shell_globals.h"
#include "game/entities/effects.h"
#include "game/entities/entity_step.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/type_binding.h"
#include "game/scenario/portes.h"
#include "game/scenario/tracking.h"
#include "game/shell/panorama_prepare.h"
#include "game/shell/render_frame.h"
#include "game/shell/render_surfaces.h"
#include "game/sound/musique.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface_dispatcher.h"
#include "game/world/decor.h"
#include "platform/application.h"
#include "platform/host/audio_device.h"
#include "platform/host/backend.h"

namespace {

constexpr int kFrameExceptionExit = -1;
// The inventory screen and the screens like it.
constexpr std::uint8_t kInventoryModes = 0x06;

// The null audio device of a headless run plays only as far as it is told:
// one frame of the virtual clock's worth of sound a game frame, so that a
// voice ends (and its line with it) in the time it takes to say.
void PumpHeadlessSound()
{
    constexpr unsigned long long kMixFrequency = 22050, kFramesPerSecond = 60;
    static unsigned long long frames = 0, pumped = 0;
    if (!host::IsHeadless())
        return;
    const unsigned long long target = ++frames * kMixFrequency / kFramesPerSecond;
    host::PumpAudio(static_cast<std::size_t>(target - pumped));
    pumped = target;
    Sdmgr.WaitForNotifications();
}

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

// In the background no frame runs and the music pauses; the game clocks
// go on.
void ActivationEvent(const Vezaziz::CDirectDrawWindow& w)
{
    const bool playing = (InterfaceMoteur.Mode() & CInterfaceMoteur::kModeJeu) != 0;
    const bool music = globalSound && pCMusique != nullptr;
    if (w.Active()) {
        Vezaziz::console << "ActivationEvent(Active)" << std::endl;
        RestoreD3DSurfaces(w);
        if (playing)
            RestartAllGameClock();
        if (music)
            pCMusique->ContinueAllMusique();
    } else {
        Vezaziz::console << "ActivationEvent(InActive)" << std::endl;
        if (playing)
            StopAllGameClock();
        if (music)
            pCMusique->PauseAllMusique();
    }
}

void BoucleJeu()
{
    // The pause command is read here so that no later reader of the frame
    // sees it; F4 pauses (KeyUp).
    PumpHeadlessSound();
    if (pCMusique != nullptr)
        pCMusique->GerePlayMusique();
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
            GereObjet();
            GerePerso();
            CEffets::gere_effets();
            InterfaceMoteur.ExecuteScenario();
            if ((InterfaceMoteur.Mode() & CInterfaceMoteur::kModeJeu) != 0) {
                GestionPortes();
                gere_tracking(false);
            }
            PreRender3D();
        } else {
            InterfaceMoteur.ExecuteScenario();
        }
    } else if ((mode & kInventoryModes) != 0) {
        GereTouche();
        InterfaceMoteur.ExecuteScenario();
        RenderWarp();
        Render3D();
    } else if ((mode & CInterfaceMoteur::kModeRamassage) != 0) {
        Vezaziz::console << "mode ramassage " << std::endl;
        InterfaceMoteur.ExecuteScenario();
        GereTouche();
        RenderWarp();
        Render3D();
        PreRender3D();
    } else if ((mode & CInterfaceMoteur::kModeMenu) != 0) {
        Interface3D_Render();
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

void GerePerso()
{
    if (liste_perso == nullptr)
        return;
    liste_perso = liste_perso->GetFirst();
    for (CPerso* p = liste_perso; p != nullptr; p = p->GetNext()) {
        if (p == liste_perso) {
            // The player, whatever its flags.
            if (p->IsIa())
                p->GereIA();
            GereTouche();
            continue;
        }
        if (!p->IsPresent() || !p->IsActif())
            break;
        if (p->IsIa() && (p->GetNameDecor() == prefixeDecor || p->IsEnDeplacement() || p->IsPoursuite() ||
                          !p->liste_action.empty()))
            p->GereIA();
    }
}

void GereObjet()
{
    if (liste_objet == nullptr)
        return;
    liste_objet = liste_objet->GetFirst();
    for (CObjet* o = liste_objet; o != nullptr && o->IsPresent() && o->IsActif(); o = o->GetNext()) {
        if (o->GetType() != nullptr && o->GetType()->IsScript() && o->IsIa())
            o->Bouge(0);
        if (!o->IsFlagFixe())
            o->CollisionObjet();
    }
}

void GereTouche()
{
    const auto [command, valid] = InterfaceMoteur.Commande(1);
    if ((InterfaceMoteur.Mode() & CInterfaceMoteur::kModeJeu) == 0)
        return;
    CPerso* const player = liste_perso != nullptr ? liste_perso->GetFirst() : nullptr;
    if (player != nullptr && !player->IsIa()) {
        const auto [code, bits] = command;
        player->Bouge(valid ? code : 0);
        CType* const type = player->GetType();
        const bool left = (bits & 2) != 0;
        const bool right = !left && (bits & 4) != 0;
        // Only states that turn as they play let the keys turn the player.
        if ((left || right) && type != nullptr && player->GetCurrentState() != type->GetCStateAutomata().End() &&
            player->GetCurrentState()->second.data.progRotation) {
            const double dt = std::min(timeperso.Time(), 0.2);
            const int running = left ? CInterfaceMoteur::courire_tourner_gauche : CInterfaceMoteur::courire_tourner_droite;
            const float rate = kPi * (InterfaceMoteur.configKey[running].active != 0 ? 0.8f : 1.0f);
            const float angle = rate * static_cast<float>(dt) * (left ? -1.0f : 1.0f);
            TurnAbout(*player->GetPivotPrincipal(),
                      player->GetPivotRepere()->Translation(Vezaziz::C3DFrame::World()), angle);
            gbtourne = true;
        }
    }
    timeperso.Reset();
    timeperso.Start();
}
