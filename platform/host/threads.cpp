/*
 * Runs Win32-style threads on detached std::thread objects, with a kernel object for each that
 * holds its suspend count, exit code and priority. Calls that take a handle look that object up
 * and touch its changing fields under the kernel mutex, while the running thread reaches the same
 * object through a thread-local pointer. Suspending only raises the count; the target notices it
 * at a pause gate and waits on the kernel condition. Resuming to 0 and ending both notify that
 * condition.
 */
#include "platform/host/threads.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <system_error>
#include <thread>

#include "platform/host/kernel_object.h"

namespace host::detail {
namespace {

class Thread final : public KernelObject {
public:
    explicit Thread(DWORD id) : iId(id) {}
    bool Signalled() const override { return iEnded; }

    const DWORD iId;
    // Guarded by the kernel mutex.
    DWORD iSuspendCount = 0;
    bool iEnded = false;
    DWORD iExitCode = STILL_ACTIVE;
    int iPriority = THREAD_PRIORITY_NORMAL;
};

std::atomic<DWORD> gNextThreadId{1};

// A thread not started by CreateThread gets its object on first use.
thread_local std::shared_ptr<Thread> tCurrent;

Thread* Current()
{
    // No lock is needed, since the pointer belongs to the calling thread. Ids are handed out here
    // too, so such a thread is numbered by first use, not by start.
    if (!tCurrent)
        tCurrent = std::make_shared<Thread>(gNextThreadId.fetch_add(1));
    return tCurrent.get();
}

// The raw pointer is valid only as long as the caller holds keep, which guards against the handle
// being closed meanwhile. The result is null both when nothing is found and when the handle names
// another kind of object.
Thread* ThreadOf(HANDLE handle, std::shared_ptr<KernelObject>& keep)
{
    keep = LookupObject(handle);
    return dynamic_cast<Thread*>(keep.get());
}

const HANDLE kCurrentThreadPseudoHandle = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-2));

} // namespace

std::shared_ptr<KernelObject> CurrentThreadObject()
{
    Current();
    return tCurrent;
}

bool IsCurrentThreadPseudoHandle(HANDLE handle) { return handle == kCurrentThreadPseudoHandle; }

// Call with the kernel mutex held, because other threads change the count.
bool CurrentThreadSuspended() { return tCurrent && tCurrent->iSuspendCount > 0; }

void WaitWhileSuspended(std::unique_lock<std::mutex>& lock)
{
    // The condition is shared with other waiters and also notified when threads end, so the count
    // must be tested again after each wakeup.
    while (CurrentThreadSuspended())
        KernelCondition().wait(lock);
}

} // namespace host::detail

using namespace host::detail;

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, std::size_t, LPTHREAD_START_ROUTINE routine, LPVOID parameter,
                    DWORD creationFlags, DWORD* threadId)
{
    if (routine == nullptr)
        return nullptr;
    auto thread = std::make_shared<Thread>(gNextThreadId.fetch_add(1));
    // Set before the object is shared with anyone, so this write needs no lock.
    if (creationFlags & CREATE_SUSPENDED)
        thread->iSuspendCount = 1;
    HANDLE handle = RegisterObject(thread);
    try {
        // The captured pointer keeps the object alive until the routine is over, even if the
        // handle is closed early.
        std::thread([thread, routine, parameter] {
            // Must come before the gate, which lets a thread without an object straight through.
            tCurrent = thread;
            host::PauseGate();
            const DWORD code = routine(parameter);
            {
                // Code and end flag change under one lock, so whoever sees the thread signalled
                // also sees its final code.
                std::lock_guard lock(KernelMutex());
                thread->iExitCode = code;
                thread->iEnded = true;
            }
            KernelCondition().notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // The handle was registered before the start was tried, so a failed start has to take it
        // back.
        CloseHandle(handle);
        return nullptr;
    }
    if (threadId != nullptr)
        *threadId = thread->iId;
    return handle;
}

DWORD SuspendThread(HANDLE handle)
{
    std::shared_ptr<KernelObject> keep;
    Thread* thread = ThreadOf(handle, keep);
    if (thread == nullptr)
        return 0xFFFFFFFFu;
    DWORD previous;
    {
        std::lock_guard lock(KernelMutex());
        previous = thread->iSuspendCount++;
    }
    // A thread that suspends itself stops here and not at some later gate. The lock is released
    // first because PauseGate takes the same mutex.
    if (thread == tCurrent.get())
        host::PauseGate();
    return previous;
}

DWORD ResumeThread(HANDLE handle)
{
    std::shared_ptr<KernelObject> keep;
    Thread* thread = ThreadOf(handle, keep);
    if (thread == nullptr)
        return 0xFFFFFFFFu;
    DWORD previous;
    {
        std::lock_guard lock(KernelMutex());
        previous = thread->iSuspendCount;
        if (thread->iSuspendCount > 0)
            --thread->iSuspendCount;
    }
    // Only the step from 1 to 0 frees the thread: a count of 2 drops to 1 and it stays paused.
    if (previous == 1)
        KernelCondition().notify_all();
    return previous;
}

BOOL SetThreadPriority(HANDLE handle, int priority)
{
    switch (priority) {
    case THREAD_PRIORITY_IDLE:
    case THREAD_PRIORITY_LOWEST:
    case THREAD_PRIORITY_BELOW_NORMAL:
    case THREAD_PRIORITY_NORMAL:
    case THREAD_PRIORITY_ABOVE_NORMAL:
    case THREAD_PRIORITY_HIGHEST:
    case THREAD_PRIORITY_TIME_CRITICAL:
        break;
    default:
        return FALSE;
    }
    std::shared_ptr<KernelObject> keep;
    Thread* thread = ThreadOf(handle, keep);
    if (thread == nullptr)
        return FALSE;
    std::lock_guard lock(KernelMutex());
    thread->iPriority = priority;
    return TRUE;
}

int GetThreadPriority(HANDLE handle)
{
    std::shared_ptr<KernelObject> keep;
    Thread* thread = ThreadOf(handle, keep);
    if (thread == nullptr)
        return THREAD_PRIORITY_ERROR_RETURN;
    std::lock_guard lock(KernelMutex());
    return thread->iPriority;
}

BOOL GetExitCodeThread(HANDLE handle, DWORD* exitCode)
{
    std::shared_ptr<KernelObject> keep;
    Thread* thread = ThreadOf(handle, keep);
    if (thread == nullptr || exitCode == nullptr)
        return FALSE;
    std::lock_guard lock(KernelMutex());
    *exitCode = thread->iExitCode;
    return TRUE;
}

HANDLE GetCurrentThread() { return kCurrentThreadPseudoHandle; }

DWORD GetCurrentThreadId() { return Current()->iId; }

void Sleep(DWORD milliseconds)
{
    host::PauseGate();
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    // Catches a suspension that arrived during the sleep.
    host::PauseGate();
}

void host::PauseGate()
{
    if (!tCurrent)
        return;
    std::unique_lock lock(KernelMutex());
    WaitWhileSuspended(lock);
}
