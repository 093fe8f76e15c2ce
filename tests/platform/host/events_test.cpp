/*
 * Checks event objects, the waits on them and threads that block on them. Waits mostly use a zero
 * timeout, which turns each into a poll that shows at once whether the object was set. A
 * successful poll also takes the signal of an auto-reset event, so the order of the checks is part
 * of each test.
 */
#include "platform/host/events.h"

#include <gtest/gtest.h>

#include "platform/host/threads.h"

namespace {

// Closes the handles of a test when it ends.
struct Handles {
    std::vector<HANDLE> list;
    HANDLE Add(HANDLE h)
    {
        list.push_back(h);
        return h;
    }
    ~Handles()
    {
        for (HANDLE h : list)
            CloseHandle(h);
    }
};

TEST(Events, ManualResetStaysSetAutoResetIsTakenByOneWait)
{
    Handles h;
    HANDLE manual = h.Add(CreateEvent(nullptr, TRUE, FALSE, nullptr));
    HANDLE automatic = h.Add(CreateEvent(nullptr, FALSE, TRUE, nullptr));
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(automatic, nullptr);

    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(SetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ResetEvent(manual));
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
}

TEST(Events, WaitForMultipleReportsLowestSignalledIndex)
{
    Handles h;
    // Event 0 is unset, 1 and 2 are set. The first wait returns index 1 and resets that event
    // alone, so the second finds index 2 and the third finds nothing.
    HANDLE e[3] = {h.Add(CreateEvent(nullptr, FALSE, FALSE, nullptr)), h.Add(CreateEvent(nullptr, FALSE, TRUE, nullptr)),
                   h.Add(CreateEvent(nullptr, FALSE, TRUE, nullptr))};
    EXPECT_EQ(WaitForMultipleObjects(3, e, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, e, FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, e, FALSE, 0), WAIT_TIMEOUT);
}

TEST(Events, WaitAllTakesNothingUntilEveryObjectIsSignalled)
{
    Handles h;
    HANDLE e[2] = {h.Add(CreateEvent(nullptr, FALSE, TRUE, nullptr)), h.Add(CreateEvent(nullptr, FALSE, FALSE, nullptr))};
    EXPECT_EQ(WaitForMultipleObjects(2, e, TRUE, 0), WAIT_TIMEOUT);
    // The first event must still be set: a failed wait-all takes nothing.
    EXPECT_EQ(WaitForSingleObject(e[0], 0), WAIT_OBJECT_0);
    // The wait just above took this event's signal, so both have to be set anew.
    SetEvent(e[0]);
    SetEvent(e[1]);
    EXPECT_EQ(WaitForMultipleObjects(2, e, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(2, e, FALSE, 0), WAIT_TIMEOUT);
}

TEST(Events, BadHandlesAndArgumentsAreRefused)
{
    // Kept out of Handles because the test closes it itself and then uses the stale value.
    HANDLE e = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(CreateEvent(nullptr, TRUE, TRUE, "named"), nullptr);
    EXPECT_TRUE(CloseHandle(e));
    EXPECT_FALSE(CloseHandle(e));
    EXPECT_FALSE(CloseHandle(nullptr));
    EXPECT_FALSE(SetEvent(e));
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(0, &e, FALSE, 0), WAIT_FAILED);
    EXPECT_FALSE(SetEvent(GetCurrentThread()));
}

DWORD WaitThenReturn(LPVOID parameter)
{
    // The exit code 7 proves that the wait succeeded; another wait result gives 1.
    return WaitForSingleObject(static_cast<HANDLE>(parameter), INFINITE) == WAIT_OBJECT_0 ? 7 : 1;
}

TEST(Events, OneSetOfAnAutoResetEventReleasesOneWaiter)
{
    Handles h;
    HANDLE go = h.Add(CreateEvent(nullptr, FALSE, FALSE, nullptr));
    HANDLE t[2] = {h.Add(CreateThread(nullptr, 0, WaitThenReturn, go, 0, nullptr)),
                   h.Add(CreateThread(nullptr, 0, WaitThenReturn, go, 0, nullptr))};
    SetEvent(go);
    // A thread handle becomes signalled when its thread ends, so the index names the waiter that
    // got through.
    const DWORD first = WaitForMultipleObjects(2, t, FALSE, INFINITE);
    ASSERT_LT(first, WAIT_OBJECT_0 + 2);
    // Picks the thread still blocked: first 0 gives t[1], first 1 gives t[0].
    HANDLE other = t[1 - (first - WAIT_OBJECT_0)];
    EXPECT_EQ(WaitForSingleObject(other, 30), WAIT_TIMEOUT);
    SetEvent(go);
    EXPECT_EQ(WaitForSingleObject(other, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(other, &code));
    EXPECT_EQ(code, 7u);
}

} // namespace
