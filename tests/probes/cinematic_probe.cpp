// Plays "intro.kvf" as the game's start-up does, in a run of the game's
// run control (headless: the virtual clock, --frames, --shot):
//   cinematic_probe DATA_FOLDER [--frames N] [--shot FRAME:OUT.tga]...
// The data folder holds "Cinemat\intro.kvf" and "Dialogue.bf" with its
// subtitles; the subtitle switch is on and the movie's sound plays on the
// null device. Prints "played" once the movie is over.
#include <cstdio>
#include <exception>

#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/run_control.h"
#include "game/common/shell_globals.h"
#include "game/sound/cinematique.h"
#include "platform/application.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"
#include "platform/host/gdi_font.h"

namespace {

using Vezaziz::CApplication;
using Vezaziz::CTFunctionEvent;

void Initialize(CApplication const& application)
{
    host::SetDataRoot(application.Argument(1));
    StartRun();
    Vezaziz::CDirectDraw::Driver(*Vezaziz::CDirectDraw::DriverBegin());
    window.Open(640, 480, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g6b5), Vezaziz::CMSWindowBase::none,
                Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::z16), "Meridane");
    tmgr.Initialize(VORNTD_VERSION);
    hFont[0] = CreateFontA(18, 0, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 4, 0, "Arial");
    bfDialogues.Initialize(VORNBF_VERSION);
    bfDialogues.Open("Dialogue.bf");
    if (Sdmgr.Initialize(VORNSND_VERSION, 0) && Sdmgr.Open(reinterpret_cast<HWND>(1), Sdmgr.GetDevice(0), 1)) {
        Sdmgr.SetOutputConfig(22050, 16, 2);
        globalSound = true;
    } else {
        globalSound = false;
    }
    CDialogue::volumeVoix = 100;
    bSousTitreCine = true;
    KVF_Play("intro.kvf");
    std::printf("played after %ld frames\n", FramesRun());
    std::fflush(stdout);
    CApplication().Terminate(0);
}

void Terminate(CApplication const&)
{
    std::printf("terminate\n");
    std::fflush(stdout);
    if (globalSound)
        Sdmgr.Close();
}

void Failure(std::exception& e) { std::fprintf(stderr, "cinematic_probe: %s\n", e.what()); }

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: cinematic_probe DATA_FOLDER [--frames N] [--shot FRAME:OUT.tga]...\n");
        return 2;
    }
    host::SetHeadless(true);
    CApplication::InitializeEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(Initialize)));
    CApplication::TerminateEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(Terminate)));
    CApplication::ExceptionEvent(CApplication::ErrorEvent(CTFunctionEvent<std::exception&>(Failure)));
    CApplication().Run(argc, argv);
}
