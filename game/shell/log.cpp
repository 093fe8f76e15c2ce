/*
 * Appends each message to a log file opened for that call alone, so no handle is kept between
 * calls; LogClear writes its header through Log itself.
 */
#include "game/shell/log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/host/data_path.h"
#include "platform/host/debug_output.h"

namespace {

constexpr const char* kLogName = "Meridane.log";

} // namespace

void LogClear()
{
    // Only an existing log is truncated; a missing one is left to be created by the append in Log.
    if (host::OpenDataFile(kLogName, "r"))
        host::OpenDataFile(kLogName, "w");

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    char time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    Log("****** Meridane.Log - %s - %s ****************", date, time);
    Log("%s", "");
}

void Log(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    // If the file cannot be opened, the text still goes to the debugger output.
    if (host::FilePtr file = host::OpenDataFile(kLogName, "a"))
        std::fprintf(file.get(), "* %s\n", text);
    OutputDebugStringA((std::string(text) + "\n").c_str());
}

void Log2(const char* line)
{
    if (line == nullptr)
        return;
    // No line end is added, so the caller's text must carry its own.
    if (host::FilePtr file = host::OpenDataFile(kLogName, "a"))
        std::fputs(line, file.get());
}
