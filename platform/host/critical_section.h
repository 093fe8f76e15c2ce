// Win32 critical sections: re-entrant locks owned by the thread that
// entered them, entered as often as they are left.
#pragma once

#include <mutex>

#include "platform/host/win32_types.h"

// Plain storage, as Win32 has it: callers may allocate it any way and must
// initialise it before use and delete it after.
struct CRITICAL_SECTION {
    std::recursive_mutex* lock;
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
// TRUE when entered without waiting.
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section);

namespace host {

// Enters a critical section for a scope; a null section is not entered
// (the libraries skip their lock before it exists).
class CriticalSectionLock {
public:
    explicit CriticalSectionLock(LPCRITICAL_SECTION section) : iSection(section)
    {
        if (iSection)
            EnterCriticalSection(iSection);
    }
    ~CriticalSectionLock()
    {
        if (iSection)
            LeaveCriticalSection(iSection);
    }
    CriticalSectionLock(const CriticalSectionLock&) = delete;
    CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

private:
    LPCRITICAL_SECTION iSection;
};

} // namespace host
