// Kernel handles: events and threads are named by HANDLE values and waited
// for with WaitForSingleObject and WaitForMultipleObjects.
//
// A HANDLE is a stable id from a process-wide table, never an address, so a
// stale or doubly closed handle is refused (FALSE, WAIT_FAILED) instead of
// touching freed memory. Waits count real time; timeGetTime (mm_time.h)
// follows the injectable clock.
#pragma once

#include "platform/host/win32_types.h"

using HANDLE = void*;

struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

inline constexpr DWORD INFINITE = 0xFFFFFFFFu;
inline constexpr DWORD WAIT_OBJECT_0 = 0x00000000u;
inline constexpr DWORD WAIT_TIMEOUT = 0x00000102u;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
inline constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

// FALSE for a null, unknown or already closed handle. The object lives on
// while anything still uses it (a thread closes its own handle safely).
BOOL CloseHandle(HANDLE handle);

// WAIT_OBJECT_0 when the object is signalled (an auto-reset event is reset
// by the wait that takes it), WAIT_TIMEOUT after ms milliseconds, WAIT_FAILED
// for a bad handle. A thread is signalled once it has ended.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

// With waitAll FALSE: WAIT_OBJECT_0 + the lowest index of a signalled
// object. With waitAll TRUE: WAIT_OBJECT_0 once all are signalled together
// (auto-reset events are then all taken at once). WAIT_FAILED for a count of
// 0 or above MAXIMUM_WAIT_OBJECTS or any bad handle.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
