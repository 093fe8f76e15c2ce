#include "game/shell/frame_loop.h"

#include <cstdio>
#include <exception>
#include <unistd.h>

#include "engine/core/console.h"
#include "game/shell/log.h"
#include "game/shell/run_control.h"
#include "game/shell/shell_globals.h"
#include "platform/application.h"

namespace {

constexpr int kFrameExceptionExit = -1;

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
    if (w.Active())
        Vezaziz::console << "ActivationEvent(Active)" << std::endl;
    else
        Vezaziz::console << "ActivationEvent(InActive)" << std::endl;
}

void BoucleJeu()
{
    if (bQuitGame)
        Vezaziz::CApplication().Terminate(0);
}
