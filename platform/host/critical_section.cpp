/*
 * Backs a critical section with a heap-allocated recursive mutex, so its owner can enter again;
 * the section must be initialised before it is entered.
 */
#include "platform/host/critical_section.h"

void InitializeCriticalSection(LPCRITICAL_SECTION section)
{
    if (section != nullptr)
        section->lock = new std::recursive_mutex;
}

void DeleteCriticalSection(LPCRITICAL_SECTION section)
{
    if (section == nullptr)
        return;
    delete section->lock;
    // With the pointer nulled, a second delete does nothing.
    section->lock = nullptr;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) { section->lock->lock(); }

void LeaveCriticalSection(LPCRITICAL_SECTION section) { section->lock->unlock(); }

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) { return section->lock->try_lock() ? TRUE : FALSE; }
