// The game's start, stop and exception handlers. Until the shell is built,
// start-up only opens the log and routes the console into it; with no task
// scheduled the program stops at once.
#include <exception>

#include "engine/core/console.h"
#include "game/shell/log.h"
#include "platform/application.h"

void OnInitialize(Vezaziz::CApplication const&)
{
    LogClear();
    Vezaziz::ConsoleCallbackFunction(Log2);
}

void OnTerminate(Vezaziz::CApplication const&) { Vezaziz::console << "Terminate " << std::endl; }

void OnException(std::exception& exception)
{
    Vezaziz::console << "Exception : " << exception.what() << std::endl;
}
