// Records a keys file by playing a route through the real game in this
// process:
//
//   route PLAN OUT.keys [game switches]
//
// The game runs as the program does (run it headless, MERIDANE_HEADLESS=1,
// for a run the program replays the same); each frame the pilot presses
// what the plan's step needs and writes it to OUT.keys. The run ends after
// the plan's last step, 0 when every step was done.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "game/common/run_control.h"
#include "platform/application.h"
#include "tests/tools/route/route_pilot.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: route PLAN OUT.keys [game switches]\n", stderr);
        return 2;
    }
    std::ifstream planFile(argv[1]);
    std::vector<route::Step> steps;
    std::string error;
    if (!planFile || !route::ReadPlan(planFile, steps, error)) {
        std::fprintf(stderr, "route: %s: %s\n", argv[1], planFile ? error.c_str() : "cannot read");
        return 2;
    }
    static std::ofstream keys(argv[2]);
    if (!keys) {
        std::fprintf(stderr, "route: cannot write %s\n", argv[2]);
        return 2;
    }
    keys << "# Recorded by tests/tools/route from " << std::filesystem::path(argv[1]).filename().string()
         << "; do not edit, record it again.\n";
    static route::Pilot pilot(std::move(steps), keys, std::cerr);
    SetFrameInputSource([](long frame) {
        std::vector<ScriptEvent> events = pilot.Frame(frame);
        if (pilot.Over()) {
            keys.flush();
            Vezaziz::CApplication().Terminate(pilot.Failed() ? 1 : 0);
        }
        return events;
    });

    // The game sees its own name and switches only.
    std::vector<char*> arguments{argv[0]};
    for (int i = 3; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    // The game's hooks, bound as the program's entry binds them.
    using Vezaziz::CApplication;
    CApplication::InitializeEvent(CApplication::Event(Vezaziz::CTFunctionEvent<CApplication const&>(OnInitialize)));
    CApplication::TerminateEvent(CApplication::Event(Vezaziz::CTFunctionEvent<CApplication const&>(OnTerminate)));
    CApplication::ExceptionEvent(CApplication::ErrorEvent(Vezaziz::CTFunctionEvent<std::exception&>(OnException)));
    CApplication application;
    application.Run(static_cast<int>(arguments.size()) - 1, arguments.data());
}
