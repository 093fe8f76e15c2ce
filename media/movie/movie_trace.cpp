/*
 * Formats trace lines and sends them to the debugger output and, after TraceInit has opened one,
 * to a file. Trace and TraceNoEol both go through Emit, which returns at once while the depth
 * counter is not above 0. The file sits behind one lock, so lines from several threads do not mix
 * in it.
 */
#include "media/movie/movie_trace.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/directx_errors.h"
#include "platform/host/data_path.h"
#include "platform/host/debug_output.h"

namespace {

// A counter, not a flag: tracing stays on until each TraceOn has been matched by a TraceOff.
std::atomic<int> gTraceDepth{0};

struct TraceFile {
    std::mutex lock;
    host::FilePtr file;
};

TraceFile& File()
{
    static TraceFile file;
    return file;
}

void Emit(const char* format, std::va_list args, bool eol)
{
    if (!TraceIsOn())
        return;
    char text[4096];
    // At most 4093 characters are kept, which leaves room for the newline and the terminator in
    // the second copy.
    std::vsnprintf(text, sizeof(text) - 2, format, args);
    if (eol) {
        std::string line = std::string(text) + "\n";
        OutputDebugStringA(line.c_str());
        std::snprintf(text, sizeof text, "%s", line.c_str());
    } else {
        OutputDebugStringA(text);
    }
    TraceFile& f = File();
    std::lock_guard lock(f.lock);
    if (f.file) {
        std::fputs(text, f.file.get());
        // Flushed line by line, so the file is current even if the program dies.
        std::fflush(f.file.get());
    }
}

} // namespace

void TraceOn() { ++gTraceDepth; }
void TraceOff() { --gTraceDepth; }
bool TraceIsOn() { return gTraceDepth > 0; }

void TraceInit(const char* path)
{
    TraceFile& f = File();
    std::lock_guard lock(f.lock);
    f.file = path ? host::OpenDataFile(path, "w") : nullptr;
}

void TraceEnd()
{
    TraceFile& f = File();
    std::lock_guard lock(f.lock);
    f.file.reset();
}

void Trace(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    Emit(format, args, true);
    va_end(args);
}

void TraceNoEol(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    Emit(format, args, false);
    va_end(args);
}

const char* GetDXErrorMsg(const char* file, int line, HRESULT result)
{
    // One buffer per thread: the text lasts until the same thread calls again.
    static thread_local char buffer[256];
    const char* text = "DIRECTX UNKNOWN ERROR!!!";
    for (const auto& entry : Vezaziz::DirectDrawResultNames())
        if (entry.code == static_cast<std::uint32_t>(result))
            text = entry.text;
    std::snprintf(buffer, sizeof buffer, "%s(%d): %s\n", file ? file : "", line, text);
    return buffer;
}
