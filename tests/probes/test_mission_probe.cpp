// The game as the program runs it, with mission 1's entry bound to a
// hand-over to the test mission:
//   test_mission_probe [game and run switches] [-sequence FRAME:N]...
// New Game starts the story as it always does (the story's start-up first:
// music, dialogue, places and the screen fades); mission 1's first pass then
// puts the story at mission 5, sequence 0. Before the pass of each FRAME
// given (counted from 1, as --shot counts), the sequence becomes N and the
// event 0, as nothing in the test mission moves it there. When the run ends
// the probe prints the story position, the line browser's address and the
// state of each entity it names on its own lines.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "game/common/run_control.h"
#include "game/entities/objet.h"
#include "game/entities/perso.h"
#include "game/entities/script_existence.h"
#include "game/scenario/dispatch.h"
#include "game/scenario/test_mission.h"
#include "game/state/interface_moteur.h"
#include "game/world/decor.h"
#include "platform/application.h"
#include "platform/task.h"

namespace {

using Vezaziz::CApplication;
using Vezaziz::CTask;
using Vezaziz::CTFunctionEvent;

std::vector<std::pair<long, int>> gSequences;  // frame, sequence
CTask gSequenceTask;

void ToTestMission(CInterfaceMoteur* Interf)
{
    std::printf("frame %ld: mission 1 hands over to mission 5\n", FramesRun() + 1);
    Interf->mission = 5;
    Interf->episode = 0;
    Interf->sequence = 0;
    Interf->Evenement(0);
}

// What the last pass changed: the story's sequence and event, the mode
// bits, the browser's address and the hero's decor.
void Report(long frame)
{
    static std::string last;
    char text[160];
    CPerso* hero = IsPerso("p_hex");
    std::snprintf(text, sizeof text, "sequence %d evenement %d mode %#x line %d.%d.%d.%d.%d.%d hero in %s",
                  InterfaceMoteur.sequence, InterfaceMoteur.Evenement(), InterfaceMoteur.Mode(), test_mission,
                  test_episode, test_sequence, test_evenement, test_dialogue, test_replique,
                  hero != nullptr ? hero->GetNameDecor().c_str() : "-");
    if (last != text)
        std::printf("frame %ld: %s\n", frame, text);
    last = text;
}

void SetSequence(CTask&)
{
    const long frame = FramesRun() + 1;
    Report(frame - 1);
    for (const auto& [at, sequence] : gSequences)
        if (at == frame) {
            InterfaceMoteur.sequence = static_cast<std::uint8_t>(sequence);
            InterfaceMoteur.Evenement(0);
            std::printf("frame %ld: sequence %d\n", frame, sequence);
        }
}

void Initialize(CApplication const& application)
{
    for (int i = 1; i + 1 < application.ArgumentCount(); ++i) {
        if (std::string(application.Argument(i)) != "-sequence")
            continue;
        const std::string value = application.Argument(i + 1);
        const std::size_t colon = value.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "test_mission_probe: -sequence FRAME:N, not %s\n", value.c_str());
            std::exit(2);
        }
        gSequences.emplace_back(std::atol(value.substr(0, colon).c_str()), std::atoi(value.substr(colon + 1).c_str()));
    }
    EnregistreEntryMission(1, ToTestMission);
    // Before the game's pass of the same step.
    gSequenceTask.Priority(1);
    gSequenceTask.NotifyEvent(CTask::Event(CTFunctionEvent<CTask&>(SetSequence)));
    gSequenceTask.Schedule();
    OnInitialize(application);
}

void Terminate(CApplication const& application)
{
    std::printf("mission %d sequence %d evenement %d decor %s\n", InterfaceMoteur.mission, InterfaceMoteur.sequence,
                InterfaceMoteur.Evenement(), prefixeDecor);
    std::printf("browser %d.%d.%d.%d.%d.%d\n", test_mission, test_episode, test_sequence, test_evenement,
                test_dialogue, test_replique);
    for (const char* name : {"p_hex", "x_barque"}) {
        CType* type = nullptr;
        CStateIterator state{};
        std::string decor;
        if (CPerso* p = IsPerso(name); p != nullptr) {
            type = p->GetType();
            state = p->GetCurrentState();
            decor = p->GetNameDecor();
        } else if (CObjet* o = IsObjet(name); o != nullptr) {
            type = o->GetType();
            state = o->GetCurrentState();
            decor = o->GetNameDecor();
        }
        const bool known = type != nullptr && state != type->GetCStateAutomata().End();
        std::printf("%s in %s: %s\n", name, decor.c_str(), known ? state->first.c_str() : "(no state)");
    }
    std::fflush(stdout);
    OnTerminate(application);
}

} // namespace

int main(int argc, char** argv)
{
    CApplication::InitializeEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(Initialize)));
    CApplication::TerminateEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(Terminate)));
    CApplication::ExceptionEvent(CApplication::ErrorEvent(CTFunctionEvent<std::exception&>(OnException)));
    CApplication application;
    application.Run(argc, argv);
}
