/*
 * Checks the player's small helpers: the clock that leaves out pauses, the lap timer, nested
 * tracing and processor detection. The timing tests install a virtual clock, so the expected times
 * are exact and nothing sleeps.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "media/movie/movie_clock.h"
#include "media/movie/movie_cpu.h"
#include "media/movie/movie_trace.h"
#include "platform/host/mm_time.h"
#include "platform/host/time_source.h"

namespace {

TEST(MovieClock, PausedTimeIsLeftOut)
{
    host::VirtualTimeSource clock;
    host::ScopedTimeSource scoped(clock);
    clock.SetSeconds(100.0);
    // TimeOffset is a global that outlives the test, so it is saved here and put back at the end.
    const double offset = TimeOffset;
    // The gap between the two clocks is the paused time in milliseconds. It need not start at 0,
    // hence the comparison with before + 2000.
    const double before = static_cast<double>(timeGetTime()) - newGetTime();
    timeStartPause();
    clock.Advance(2.0);
    timeEndPause();
    EXPECT_DOUBLE_EQ(static_cast<double>(timeGetTime()) - newGetTime(), before + 2000.0);
    clock.Advance(0.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(timeGetTime()) - newGetTime(), before + 2000.0) << "running time counts";
    TimeOffset = offset;
}

TEST(MovieClock, WinTimerLaps)
{
    host::VirtualTimeSource clock;
    host::ScopedTimeSource scoped(clock);
    clock.SetSeconds(10.0);
    CTimer* timer = CTimer::NewTimer();
    timer->Start();
    clock.Advance(0.25);
    timer->StopLap();
    clock.Advance(5.0); // not counted
    timer->ContinueLap();
    clock.Advance(0.5);
    timer->End();
    // Laps of 0.25 s and 0.5 s make 750000, so the field counts microseconds despite its name.
    EXPECT_DOUBLE_EQ(timer->ns, 750000.0);
    delete timer;
}

TEST(MovieTrace, NestingAndTexts)
{
    EXPECT_FALSE(TraceIsOn());
    TraceOn();
    // Tracing is counted: two TraceOn calls need two TraceOff calls.
    TraceOn();
    TraceOff();
    EXPECT_TRUE(TraceIsOn());
    TraceOff();
    EXPECT_FALSE(TraceIsOn());
    EXPECT_STREQ(GetDXErrorMsg("player.cpp", 12, 0x12345), "player.cpp(12): DIRECTX UNKNOWN ERROR!!!\n");
}

TEST(MovieCpu, IdentifiesTheProcessor)
{
    EXPECT_EQ(IsCpuIdSupported(), 1);
    EXPECT_TRUE(CpuFeatures() & (1u << 23)) << "every x86-64 processor has MMX";
    const int vendor = CpuString();
    EXPECT_GE(vendor, -1);
    EXPECT_LE(vendor, 2);
}

} // namespace
