/*
 * Appends printf-style messages to an error file and a trace file, opening the file anew for each
 * message. Both error functions go through AppendError, which adds the local date and time, while
 * the trace functions write no time. debug_init_text has to run before the first trace message of
 * a session, since it empties that file; the error file only grows.
 */
#include "game/common/edit_log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "platform/host/data_path.h"

namespace {

constexpr const char* kErrorFile = "pel_edit_err.txt";
constexpr const char* kTraceFile = "pel_edit_log.txt";

// Reads the caller's argument list once; va_start and va_end stay with the caller.
void AppendError(const char* format, va_list arguments)
{
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    char time[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    // The line break comes before the text, so the file ends without one and the next message
    // starts its own line.
    if (host::FilePtr file = host::OpenDataFile(kErrorFile, "a"))
        std::fprintf(file.get(), "\r\n%s [%s %s]", text, date, time);
}

} // namespace

void Qen_erreur(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    AppendError(format, arguments);
    va_end(arguments);
}

void Qen_ERREUR(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    AppendError(format, arguments);
    va_end(arguments);
}

void debug_init_text()
{
    if (host::FilePtr file = host::OpenDataFile(kTraceFile, "w"))
        std::fputs("--- log pel_edit ---", file.get());
}

void debug_log_text(const char* format, ...)
{
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (host::FilePtr file = host::OpenDataFile(kTraceFile, "a"))
        std::fprintf(file.get(), "\r\n%s", text);
}
