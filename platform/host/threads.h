// Win32 threads over std::thread.
//
// Suspension is cooperative: SuspendThread raises the thread's suspend
// count, and the thread pauses at its next pause gate, that is on entering
// or leaving Sleep, WaitForSingleObject or WaitForMultipleObjects, or at
// host::PauseGate(); it runs on when ResumeThread brings the count back to
// 0. A thread created with CREATE_SUSPENDED does not start its routine
// before its first ResumeThread. Nothing ever ends a thread from outside.
#pragma once

#include <cstddef>

#include "platform/host/handles.h"

using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

inline constexpr DWORD CREATE_SUSPENDED = 0x00000004u;
inline constexpr DWORD STILL_ACTIVE = 259;

inline constexpr int THREAD_PRIORITY_IDLE = -15;
inline constexpr int THREAD_PRIORITY_LOWEST = -2;
inline constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
inline constexpr int THREAD_PRIORITY_NORMAL = 0;
inline constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
inline constexpr int THREAD_PRIORITY_HIGHEST = 2;
inline constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;
inline constexpr int THREAD_PRIORITY_ERROR_RETURN = 0x7FFFFFFF;

// The handle is signalled when the routine has returned. Null when the
// system cannot start a thread (the routine then never runs).
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, std::size_t stackSize, LPTHREAD_START_ROUTINE routine,
                    LPVOID parameter, DWORD creationFlags, DWORD* threadId);

// Both return the previous suspend count, or 0xFFFFFFFF for a bad handle.
DWORD SuspendThread(HANDLE thread);
DWORD ResumeThread(HANDLE thread);

// Priorities are recorded and reported back; the scheduler is not asked.
// Accepted: the seven THREAD_PRIORITY_ values.
BOOL SetThreadPriority(HANDLE thread, int priority);
int GetThreadPriority(HANDLE thread);

// The routine's result once it has returned, STILL_ACTIVE before.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);

// A pseudo handle for the calling thread; closing it does nothing.
HANDLE GetCurrentThread();
DWORD GetCurrentThreadId();

// Sleep(0) yields the processor; other values sleep that long (real time).
void Sleep(DWORD milliseconds);

namespace host {

// Pauses the calling thread here while it is suspended.
void PauseGate();

} // namespace host
