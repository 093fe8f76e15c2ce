/*
 * Runs real threads through CreateThread and checks what the Win32-style calls report about them:
 * exit codes, waits, suspend counts and priorities. The threads run StartThenWait, which counts
 * its start and then blocks on the event in Shared, so a test decides when its thread may end.
 * Shared lives in the test's stack frame, so each test waits for its thread to end before it
 * returns and closes the handles.
 */
#include "platform/host/threads.h"

#include <atomic>
#include <gtest/gtest.h>

#include "platform/host/events.h"

namespace {

// The event must be in place before CreateThread, because the thread reads the handle without a
// lock. The counter is atomic because a test may read it while the thread exists.
struct Shared {
    HANDLE go;
    std::atomic<int> started{0};
};

// Counts before it blocks, so a count of 0 means the body has not begun. The result 42 differs
// from STILL_ACTIVE, which keeps a finished thread apart from a running one.
DWORD StartThenWait(LPVOID parameter)
{
    auto* shared = static_cast<Shared*>(parameter);
    shared->started.fetch_add(1);
    WaitForSingleObject(shared->go, INFINITE);
    return 42;
}

TEST(Threads, ExitCodeAndEndedHandle)
{
    Shared shared;
    // Manual reset and not yet signalled: the thread cannot end before SetEvent, so the
    // STILL_ACTIVE check below does not depend on timing.
    shared.go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, StartThenWait, &shared, 0, &id);
    ASSERT_NE(thread, nullptr);
    EXPECT_NE(id, 0u);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    SetEvent(shared.go);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_TRUE(CloseHandle(thread));
    EXPECT_TRUE(CloseHandle(shared.go));
}

TEST(Threads, CreatedSuspendedRunsOnlyAfterResume)
{
    Shared shared;
    // Already signalled, so the suspension alone keeps the thread from finishing.
    shared.go = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, StartThenWait, &shared, CREATE_SUSPENDED, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);
    EXPECT_EQ(shared.started.load(), 0);
    // ResumeThread returns the count before the call: 1 here, which drops to 0 and lets the thread
    // run.
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(shared.started.load(), 1);
    CloseHandle(thread);
    CloseHandle(shared.go);
}

TEST(Threads, SuspendedThreadDoesNotLeaveItsWaitUntilResumedAsOftenAsSuspended)
{
    Shared shared;
    shared.go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, StartThenWait, &shared, 0, nullptr);
    // SuspendThread also returns the earlier count: 0, then 1, which leaves the thread suspended
    // twice.
    EXPECT_EQ(SuspendThread(thread), 0u);
    EXPECT_EQ(SuspendThread(thread), 1u);
    SetEvent(shared.go);
    EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);
    // The count goes from 2 to 1, so the thread stays held although its event is set; the next
    // resume takes it to 0.
    EXPECT_EQ(ResumeThread(thread), 2u);
    EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT);
    EXPECT_EQ(ResumeThread(thread), 1u);
    EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    // The thread has ended but its handle is still open, and its count reads 0.
    EXPECT_EQ(ResumeThread(thread), 0u);
    CloseHandle(thread);
    CloseHandle(shared.go);
}

TEST(Threads, PriorityIsRecorded)
{
    Shared shared;
    shared.go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, StartThenWait, &shared, 0, nullptr);
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_NORMAL);
    EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST));
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_HIGHEST);
    // 3 lies between THREAD_PRIORITY_HIGHEST (2) and THREAD_PRIORITY_TIME_CRITICAL (15) and is
    // refused; the recorded priority must survive the refusal.
    EXPECT_FALSE(SetThreadPriority(thread, 3));
    EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_HIGHEST);
    SetEvent(shared.go);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(shared.go);

    // This part changes the thread that runs the tests, so its priority is kept and put back for
    // the tests that follow.
    const int before = GetThreadPriority(GetCurrentThread());
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_TIME_CRITICAL);
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), before));
    EXPECT_TRUE(CloseHandle(GetCurrentThread()));
    EXPECT_EQ(GetThreadPriority(nullptr), THREAD_PRIORITY_ERROR_RETURN);
}

} // namespace
