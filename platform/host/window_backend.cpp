/*
 * Holds the process's one window backend and makes it on demand. Backend() picks SDL or headless
 * whenever the slot is empty, which is also how SetBackend(nullptr) brings back the start-up
 * choice.
 */
#include "platform/host/window_backend.h"

#include <cstdio>

#include "platform/host/backend.h"

namespace host {
namespace {

std::unique_ptr<WindowBackend>& Current()
{
    // Never destroyed: windows and surfaces released by static destructors
    // still reach it.
    static auto* backend = new std::unique_ptr<WindowBackend>();
    return *backend;
}

std::unique_ptr<WindowBackend> Choose()
{
    if (!host::IsHeadless()) {
        if (auto sdl = MakeSdlWindowBackend())
            return sdl;
        std::fprintf(stderr, "[window] SDL video cannot start: no window can be opened\n");
        // Window creation fails on this one, whereas a requested headless run still gets its
        // windows.
        return MakeHeadlessWindowBackend(false);
    }
    return MakeHeadlessWindowBackend();
}

} // namespace

WindowBackend& Backend()
{
    std::unique_ptr<WindowBackend>& current = Current();
    if (!current)
        current = Choose();
    return *current;
}

void SetBackend(std::unique_ptr<WindowBackend> backend) { Current() = std::move(backend); }

} // namespace host
