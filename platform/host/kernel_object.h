// Inside the stand-in only: the objects behind kernel handles.
//
// Every object's state is guarded by one process-wide mutex, and every
// change that can end a wait notifies one process-wide condition. That
// keeps WaitForMultipleObjects simple and exact; the program has a handful
// of threads, so one lock costs nothing measurable.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/host/handles.h"

namespace host::detail {

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Both called with the kernel mutex held.
    virtual bool Signalled() const = 0;
    // A wait has been satisfied by this object (an auto-reset event resets).
    virtual void Taken() {}
};

std::mutex& KernelMutex();
std::condition_variable& KernelCondition();

HANDLE RegisterObject(std::shared_ptr<KernelObject> object);
// Null for an unknown handle. Callable with or without the kernel mutex.
std::shared_ptr<KernelObject> LookupObject(HANDLE handle);

// The object of the calling thread, for the GetCurrentThread pseudo handle
// (threads.cpp); made on first use for threads the stand-in did not start.
std::shared_ptr<KernelObject> CurrentThreadObject();
bool IsCurrentThreadPseudoHandle(HANDLE handle);

// The pause gate of the calling thread (threads.cpp): blocks, with the
// kernel mutex held through lock, while the thread is suspended.
void WaitWhileSuspended(std::unique_lock<std::mutex>& lock);
// True when the calling thread is suspended (kernel mutex held).
bool CurrentThreadSuspended();

} // namespace host::detail
