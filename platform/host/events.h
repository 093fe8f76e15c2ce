// Win32 events over the kernel handle table (handles.h).
#pragma once

#include "platform/host/handles.h"

// A manual-reset event stays signalled until ResetEvent; an auto-reset
// event is reset by the one wait that it satisfies. Names are not
// supported: a non-null name gives null.
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
inline HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name)
{
    return CreateEventA(attributes, manualReset, initialState, name);
}

// FALSE for a handle that is not an event.
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
