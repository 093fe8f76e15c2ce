// The application object: the process's arguments, its start, stop and
// exception events, and Run, which is the whole life of the program.
#pragma once

#include <exception>
#include <string>

#include "platform/event.h"
#include "platform/host/win32_types.h"

namespace Vezaziz {

// Entry parameters of the Windows entry point; the console entry leaves them
// at these values (no instance, an empty command line, shown normally).
extern HINSTANCE gMainInstance;
extern HINSTANCE gMainPrevInstance;
extern char* gMainCmdLine;
extern int gMainCmdShow;

class CApplication {
public:
    using Event = CTEvent<CApplication const&>;
    using ErrorEvent = CTEvent<std::exception&>;

    int ArgumentCount() const { return cArgc; }
    // Index of the first argument equal to s (exact bytes), or -1.
    int ArgumentPosition(const std::string& s) const;
    // Argument i, or an empty string outside 0 .. ArgumentCount() - 1.
    std::string Argument(int i) const;
    std::string EnvironmentVariable(const std::string& name) const;

    static const Event& InitializeEvent() { return cInitializeEvent; }
    static void InitializeEvent(const Event& e) { cInitializeEvent = e; }
    static const Event& TerminateEvent() { return cTerminateEvent; }
    static void TerminateEvent(const Event& e) { cTerminateEvent = e; }
    static const ErrorEvent& ExceptionEvent() { return cExceptionEvent; }
    static void ExceptionEvent(const ErrorEvent& e) { cExceptionEvent = e; }

    // Start event, the scheduler until no task is left, stop event, exit 0.
    // An exception that escapes ends the process with EXIT_FAILURE after
    // the exception event.
    [[noreturn]] void Run(int count, char** arguments);
    // Stop event, then exit with code.
    [[noreturn]] void Terminate(int code) const;

private:
    static int cArgc;
    static char** cArgv;
    static Event cInitializeEvent;
    static Event cTerminateEvent;
    static ErrorEvent cExceptionEvent;
};

// Binds the three events to the program's hooks before the entry runs. The
// hooks belong to the program, so the constructor and the one instance live
// with the program's entry (platform/entry.cpp), not in the library.
class CApplicationInitializer {
public:
    CApplicationInitializer();
};

} // namespace Vezaziz

// The program built on the framework defines these.
void OnInitialize(Vezaziz::CApplication const& application);
void OnTerminate(Vezaziz::CApplication const& application);
void OnException(std::exception& exception);
