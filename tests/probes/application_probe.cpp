// Runs the application with hooks of its own, shaped as the game's (log
// cleared and the console routed into it at start, a console line at stop
// and on an escaping exception), and one extra start-up step chosen by its
// first argument:
//   idle              nothing more
//   throw-task        a task whose notify throws
//   throw-start       the start handler throws
//   terminate CODE    a task calls Terminate(CODE)
//   arguments ...     prints what the application object answers
#include <cstdio>
#include <string>

#include "engine/core/console.h"
#include "engine/core/exception.h"
#include "game/common/log.h"
#include "platform/application.h"
#include "platform/task.h"

namespace {

using Vezaziz::CApplication;
using Vezaziz::CTask;
using Vezaziz::CTFunctionEvent;

CTask gTask;
int gCode = 0;

void Throwing(CTask&) { throw Vezaziz::CException("probe task failed"); }
void Terminating(CTask&) { CApplication().Terminate(gCode); }

void Schedule(void (*notify)(CTask&))
{
    gTask.NotifyEvent(CTask::Event(CTFunctionEvent<CTask&>(notify)));
    gTask.Schedule();
}

void ProbeTerminate(CApplication const&) { Vezaziz::console << "Terminate " << std::endl; }

void ProbeException(std::exception& exception)
{
    Vezaziz::console << "Exception : " << exception.what() << std::endl;
}

void ProbeInitialize(CApplication const& application)
{
    LogClear();
    Vezaziz::ConsoleCallbackFunction(Log2);
    const std::string mode = application.Argument(1);
    if (mode == "throw-task") {
        Schedule(Throwing);
    } else if (mode == "throw-start") {
        throw Vezaziz::CException("probe start failed");
    } else if (mode == "terminate") {
        gCode = std::stoi(application.Argument(2));
        Schedule(Terminating);
    } else if (mode == "arguments") {
        std::printf("count=%d\n", application.ArgumentCount());
        std::printf("-w at %d, -W at %d, -x at %d\n", application.ArgumentPosition("-w"),
                    application.ArgumentPosition("-W"), application.ArgumentPosition("-x"));
        std::printf("[%s] [%s] [%s]\n", application.Argument(-1).c_str(),
                    application.Argument(application.ArgumentCount()).c_str(), application.Argument(2).c_str());
        std::printf("env [%s] [%s]\n", application.EnvironmentVariable("PROBE_VALUE").c_str(),
                    application.EnvironmentVariable("PROBE_UNSET_VALUE").c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    CApplication::InitializeEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(ProbeInitialize)));
    CApplication::TerminateEvent(CApplication::Event(CTFunctionEvent<CApplication const&>(ProbeTerminate)));
    CApplication::ExceptionEvent(CApplication::ErrorEvent(CTFunctionEvent<std::exception&>(ProbeException)));
    CApplication application;
    application.Run(argc, argv);
}
