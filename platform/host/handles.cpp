/*
 * Hands out numbers as HANDLE values, keeps the object behind each in a table, and waits for one
 * or more of them to be signalled. Two locks share the work: the table's own mutex guards the id
 * map, and the kernel mutex guards the state of the objects. A wait looks up its objects first,
 * then holds the kernel mutex and sleeps on the shared condition between checks.
 */
#include "platform/host/handles.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <unordered_map>

#include "platform/host/kernel_object.h"

namespace host::detail {
namespace {

// Never destroyed: detached threads may still wait while the process ends.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> objects;
    std::uintptr_t next = 0x100;
};

HandleTable& Table()
{
    static HandleTable* table = new HandleTable;
    return *table;
}

} // namespace

std::mutex& KernelMutex()
{
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

std::condition_variable& KernelCondition()
{
    static std::condition_variable* condition = new std::condition_variable;
    return *condition;
}

// Ids step by 4 from 0x100, so the first handles are 0x100, 0x104 and 0x108. The counter does not
// go back when a handle is closed, which is why a stale handle finds nothing.
HANDLE RegisterObject(std::shared_ptr<KernelObject> object)
{
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const std::uintptr_t id = table.next;
    table.next += 4;
    table.objects.emplace(id, std::move(object));
    return reinterpret_cast<HANDLE>(id);
}

std::shared_ptr<KernelObject> LookupObject(HANDLE handle)
{
    if (IsCurrentThreadPseudoHandle(handle))
        return CurrentThreadObject();
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == table.objects.end() ? nullptr : it->second;
}

} // namespace host::detail

using namespace host::detail;

BOOL CloseHandle(HANDLE handle)
{
    if (handle == nullptr)
        return FALSE;
    if (IsCurrentThreadPseudoHandle(handle))
        return TRUE;
    std::shared_ptr<KernelObject> object;
    {
        HandleTable& table = Table();
        std::lock_guard lock(table.mutex);
        auto it = table.objects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == table.objects.end())
            return FALSE;
        object = std::move(it->second);
        table.objects.erase(it);
    }
    // The last reference may be dropped here, outside the table lock.
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr)
        return WAIT_FAILED;
    // These references keep every object alive through the wait, even if another thread closes its
    // handle meanwhile.
    std::array<std::shared_ptr<KernelObject>, MAXIMUM_WAIT_OBJECTS> objects;
    for (DWORD i = 0; i < count; ++i) {
        objects[i] = LookupObject(handles[i]);
        if (!objects[i])
            return WAIT_FAILED;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock lock(KernelMutex());
    for (;;) {
        WaitWhileSuspended(lock);
        if (waitAll) {
            // Nothing is taken until the whole set is signalled: with event A set and event B not,
            // A stays set for other waiters.
            bool all = true;
            for (DWORD i = 0; i < count && all; ++i)
                all = objects[i]->Signalled();
            if (all) {
                for (DWORD i = 0; i < count; ++i)
                    objects[i]->Taken();
                return WAIT_OBJECT_0;
            }
        } else {
            for (DWORD i = 0; i < count; ++i)
                if (objects[i]->Signalled()) {
                    objects[i]->Taken();
                    return WAIT_OBJECT_0 + i;
                }
        }
        // Zero here means either that the caller only polls or that the deadline has passed and
        // the last check failed too.
        if (milliseconds == 0)
            return WAIT_TIMEOUT;
        if (milliseconds == INFINITE) {
            // Waiting releases the kernel mutex so that another thread can signal. A wakeup proves
            // nothing by itself, so the loop checks again.
            KernelCondition().wait(lock);
        } else if (KernelCondition().wait_until(lock, deadline) == std::cv_status::timeout &&
                   !CurrentThreadSuspended()) {
            // One last look: the signal may have come with the deadline.
            milliseconds = 0;
        }
    }
}
