#include "platform/host/critical_section.h"

#include <gtest/gtest.h>

#include "platform/host/threads.h"

namespace {

struct Counter {
    CRITICAL_SECTION section;
    long value = 0;
};

DWORD Add(LPVOID parameter)
{
    auto* counter = static_cast<Counter*>(parameter);
    for (int i = 0; i < 20000; ++i) {
        host::CriticalSectionLock lock(&counter->section);
        host::CriticalSectionLock again(&counter->section);  // re-entrant
        counter->value = counter->value + 1;
    }
    return 0;
}

DWORD TryFromOtherThread(LPVOID parameter)
{
    auto* section = static_cast<CRITICAL_SECTION*>(parameter);
    if (!TryEnterCriticalSection(section))
        return 1;
    LeaveCriticalSection(section);
    return 0;
}

TEST(CriticalSection, ExcludesOtherThreadsAndIsReentrant)
{
    Counter counter;
    InitializeCriticalSection(&counter.section);
    HANDLE threads[2] = {CreateThread(nullptr, 0, Add, &counter, 0, nullptr),
                         CreateThread(nullptr, 0, Add, &counter, 0, nullptr)};
    EXPECT_EQ(WaitForMultipleObjects(2, threads, TRUE, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(counter.value, 40000);

    EnterCriticalSection(&counter.section);
    EXPECT_TRUE(TryEnterCriticalSection(&counter.section));
    HANDLE other = CreateThread(nullptr, 0, TryFromOtherThread, &counter.section, 0, nullptr);
    WaitForSingleObject(other, INFINITE);
    DWORD code = 0;
    GetExitCodeThread(other, &code);
    EXPECT_EQ(code, 1u);
    LeaveCriticalSection(&counter.section);
    LeaveCriticalSection(&counter.section);

    for (HANDLE t : threads)
        CloseHandle(t);
    CloseHandle(other);
    DeleteCriticalSection(&counter.section);
    EXPECT_EQ(counter.section.lock, nullptr);
    host::CriticalSectionLock none(nullptr);
}

} // namespace
