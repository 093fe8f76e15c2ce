/*
 * Checks that timeGetTime follows the installed clock, drops fractions of a millisecond and wraps
 * at 32 bits.
 */
#include "platform/host/mm_time.h"

#include <gtest/gtest.h>

#include "platform/host/time_source.h"

namespace {

TEST(MmTime, FollowsTheInjectedClockAndWraps)
{
    host::VirtualTimeSource clock(1'000'000);
    host::ScopedTimeSource scoped(clock);
    clock.SetSeconds(1.5);
    EXPECT_EQ(timeGetTime(), 1500u);
    clock.Advance(0.0019);
    EXPECT_EQ(timeGetTime(), 1501u);
    // 4294967.296 seconds are 2^32 milliseconds, so only the extra 10 remain.
    clock.SetSeconds(4294967.296 + 0.010);
    EXPECT_EQ(timeGetTime(), 10u);
}

} // namespace
