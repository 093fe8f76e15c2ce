#include "game/common/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/console.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"
#include "platform/host/debug_output.h"
#include "platform/host/message_box.h"

namespace {

constexpr const char* kLogName = "Meridane.log";
constexpr const char* kDialogueLogName = "Check_Dialogue.txt";
constexpr UINT kSystemModal = 0x1000;

// Empties a file that exists; a missing file is not created.
void Truncate(const char* name)
{
    if (host::OpenDataFile(name, "r"))
        host::OpenDataFile(name, "w");
}

void AppendEntry(const char* name, const char* text)
{
    if (host::FilePtr file = host::OpenDataFile(name, "a"))
        std::fprintf(file.get(), "* %s\n", text);
}

// The run-time's date (mm/dd/yy) and time (hh:mm:ss).
void DateAndTime(char (&date)[16], char (&time)[16])
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
}

// The debugger output is read by a debugger only: without one attached the
// lines go nowhere (the console and the log are not it).
bool DebuggerAttached()
{
    static const bool attached = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("TracerPid:", 0) == 0)
                return std::strtol(line.c_str() + 10, nullptr, 10) != 0;
        return false;
    }();
    return attached;
}

} // namespace

void LogClear()
{
    Truncate(kLogName);
    char date[16];
    char time[16];
    DateAndTime(date, time);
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

    AppendEntry(kLogName, text);
    output_debug_string((std::string(text) + "\n").c_str());
}

void Log2(const char* text)
{
    if (text == nullptr)
        return;
    if (host::FilePtr file = host::OpenDataFile(kLogName, "a"))
        std::fputs(text, file.get());
}

void Log2f(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log2(text);
}

void LogDialClear()
{
    Truncate(kDialogueLogName);
    char date[16];
    char time[16];
    DateAndTime(date, time);
    Log("************ Rapport de dialogues Meridane le %s \xe0 %s ****************", date, time);
    Log("%s", "");
}

void LogDial(const char* format, ...)
{
    char text[10024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    AppendEntry(kDialogueLogName, text);
}

void output_debug_string(const char* text)
{
    if (DebuggerAttached())
        OutputDebugStringA(text);
}

void MessageError(const char* text)
{
    const char* shown = text != nullptr ? text : "";
    // The texts already shown, the oldest first. Errors that name a new
    // instance each time would grow this for ever in a long game: only the
    // most recent ones are kept, so an old text may be shown once more.
    static std::mutex mutex;
    static std::set<std::string> texts;
    static std::deque<std::set<std::string>::iterator> order;
    bool first;
    {
        std::lock_guard lock(mutex);
        const auto [at, inserted] = texts.insert(shown);
        first = inserted;
        if (first) {
            order.push_back(at);
            if (order.size() > kMessageErrorTextsKept) {
                texts.erase(order.front());
                order.pop_front();
            }
        }
    }
    // The console belongs to the main thread; a worker's line goes to the
    // log directly.
    if (host::IsMainThread())
        Vezaziz::console << "MessageError:" << shown << std::endl;
    else
        Log2f("MessageError:%s\n", shown);
    if (first)
        MessageBoxA(nullptr, shown, "Erreur !!!", MB_OK | MB_ICONEXCLAMATION | kSystemModal);
}
