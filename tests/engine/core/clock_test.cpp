/*
 * Drives the clock from a virtual time source, so that seconds pass only when a test advances
 * them. The fixture installs the source, and each test then starts, pauses or stops a clock and
 * reads the time it shows. Values that are binary fractions can be compared without a tolerance.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/host/time_source.h"

namespace {

using Vezaziz::CClock;

// A counter of 2^20 ticks per second: binary fractions of a second are exact.
class ClockTest : public ::testing::Test {
protected:
    // Has to be declared before the scope object, which refers to it: members are built in this
    // order and destroyed in reverse.
    host::VirtualTimeSource source{1 << 20};
    host::ScopedTimeSource scoped{source};
};

TEST_F(ClockTest, MeasuresFromStartInSecondsOfTheInstalledSource)
{
    source.SetSeconds(100.0);
    CClock clock;
    EXPECT_DOUBLE_EQ(clock.Time(), 100.0);  // never started: the whole system time
    clock.Start();
    source.Advance(1.25);
    EXPECT_DOUBLE_EQ(clock.Time(), 1.25);

    host::VirtualTimeSource slow(1000);
    host::ScopedTimeSource other(slow);
    slow.SetSeconds(3.0);
    // A new start is needed after the source changes, because the old start was measured on the
    // other counter.
    clock.Start();
    slow.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.5);
}

TEST_F(ClockTest, PauseFreezesAndContinueDropsThePause)
{
    CClock clock;
    clock.Start();
    source.Advance(2.0);
    clock.Pause();
    source.Advance(1.0);
    clock.Pause();  // a second pause changes nothing
    source.Advance(5.0);
    EXPECT_DOUBLE_EQ(clock.Time(), 2.0);
    EXPECT_TRUE(clock.Paused());
    clock.Continu();
    // Six seconds passed during the pause and none of them count: 2.0 + 0.5 = 2.5.
    source.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Time(), 2.5);
    clock.Continu();  // without a pause: nothing
    EXPECT_DOUBLE_EQ(clock.Time(), 2.5);
}

TEST_F(ClockTest, StopAddsTheShownTimeToTheTotal)
{
    CClock clock;
    clock.Start();
    source.Advance(1.5);
    clock.Stop();
    EXPECT_DOUBLE_EQ(clock.Total(), 1.5);
    clock.Pause();
    source.Advance(10.0);
    // Stop does not restart the clock, so the same 1.5 seconds are added once more.
    clock.Stop();  // while paused: the time shown at the pause
    EXPECT_DOUBLE_EQ(clock.Total(), 3.0);
    clock.Reset();
    EXPECT_DOUBLE_EQ(clock.Total(), 0.0);
    EXPECT_FALSE(clock.Paused());
}

TEST_F(ClockTest, LongUptimeStaysContinuousAndIncreasing)
{
    source.SetSeconds(4095.99);  // just below 2^32 ticks
    CClock clock;
    clock.Start();
    double previous = clock.Time();
    for (int i = 0; i < 8; ++i) {
        // One step is 2^20 / 1024 = 1024 whole ticks.
        source.Advance(1.0 / 1024);
        const double now = clock.Time();
        EXPECT_GT(now, previous);
        EXPECT_NEAR(now - previous, 1.0 / 1024, 1e-9);
        previous = now;
    }
}

TEST(Clock, MaximumIsTheLargestFiniteDouble)
{
    // Comparing bits leaves no room for rounding. The next pattern up, 0x7FF0000000000000, is
    // infinity.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(CClock::Maximum()), 0x7FEFFFFFFFFFFFFFu);
}

} // namespace
