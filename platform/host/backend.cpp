/*
 * Holds the process-wide headless flag, read from the environment at static initialisation and
 * replaceable later, and the id of the initialising thread.
 */
#include "platform/host/backend.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

bool HeadlessFromEnvironment()
{
    // Unset, empty and exactly "0" mean not headless; other text, even "no", means headless.
    const char* value = std::getenv("MERIDANE_HEADLESS");
    return value != nullptr && std::strcmp(value, "0") != 0 && value[0] != '\0';
}

std::atomic<bool> gHeadless{HeadlessFromEnvironment()};
const std::thread::id gMainThread = std::this_thread::get_id();

} // namespace

bool IsHeadless() { return gHeadless.load(std::memory_order_relaxed); }

void SetHeadless(bool headless) { gHeadless.store(headless, std::memory_order_relaxed); }

bool IsMainThread() { return std::this_thread::get_id() == gMainThread; }

} // namespace host
