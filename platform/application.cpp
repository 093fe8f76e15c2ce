#include "platform/application.h"

#include <cstdlib>

#include "platform/task.h"

namespace Vezaziz {

HINSTANCE gMainInstance = nullptr;
HINSTANCE gMainPrevInstance = nullptr;
char* gMainCmdLine = nullptr;
int gMainCmdShow = 1;  // SW_SHOWNORMAL

int CApplication::cArgc = 0;
char** CApplication::cArgv = nullptr;
CApplication::Event CApplication::cInitializeEvent;
CApplication::Event CApplication::cTerminateEvent;
CApplication::ErrorEvent CApplication::cExceptionEvent;

int CApplication::ArgumentPosition(const std::string& s) const
{
    for (int i = 0; i < cArgc; ++i)
        if (cArgv[i] != nullptr && s == cArgv[i])
            return i;
    return -1;
}

std::string CApplication::Argument(int i) const
{
    if (i < 0 || i >= cArgc || cArgv[i] == nullptr)
        return std::string();
    return cArgv[i];
}

std::string CApplication::EnvironmentVariable(const std::string& name) const
{
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::string(value) : std::string();
}

void CApplication::Run(int count, char** arguments)
{
    cArgc = count;
    cArgv = arguments;
    try {
        cInitializeEvent(*this);
        CTask::Run();
        cTerminateEvent(*this);
    } catch (std::exception& exception) {
        cExceptionEvent(exception);
        std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

void CApplication::Terminate(int code) const
{
    cTerminateEvent(*this);
    std::exit(code);
}

} // namespace Vezaziz
