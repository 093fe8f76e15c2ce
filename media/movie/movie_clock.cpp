/*
 * Gives the movie a millisecond clock that stands still during pauses, by subtracting the total
 * paused time from the system timer. The stopwatches read that same clock, so a pause does not
 * count in a lap either.
 */
#include "media/movie/movie_clock.h"

#include <atomic>

#include "platform/host/mm_time.h"
#include "platform/host/time_source.h"

double TimeOffset = 0.0;

namespace {

// Written by the thread that pauses, read by the one that resumes.
std::atomic<double> gPauseStart{0.0};

double Now() { return static_cast<double>(timeGetTime()); }

} // namespace

double newGetTime() { return Now() - TimeOffset; }

void timeStartPause() { gPauseStart = Now(); }

// Pausing at 5000 and resuming at 8000 adds 3000, so newGetTime goes on from 5000. Each
// timeStartPause needs one timeEndPause; a second end would add the same span again.
void timeEndPause() { TimeOffset += Now() - gPauseStart; }

int CTimer::allow_perf_counter = 0;
double CTimer::counter_freq = 0.0;

void CTimer::Init()
{
    LARGE_INTEGER frequency{};
    allow_perf_counter = QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0 ? 1 : 0;
    if (allow_perf_counter)
        counter_freq = static_cast<double>(frequency.QuadPart);
}

// The caller owns the new timer and deletes it through the base class.
CTimer* CTimer::NewTimer() { return new CWinTimer; }

void CWinTimer::Start()
{
    iStart = static_cast<int>(newGetTime());
    iStopped = false;
}

void CWinTimer::StopLap()
{
    // iStart is the start time while running and the elapsed time while stopped. Started at 1000
    // and stopped at 1400 it holds 400; continued at 2000 it becomes 1600, so at 2100 the lap is
    // 500. StopLap and ContinueLap must therefore alternate.
    iStart = static_cast<int>(newGetTime()) - iStart;
    iStopped = true;
}

void CWinTimer::ContinueLap()
{
    iStart = static_cast<int>(newGetTime()) - iStart;
    iStopped = false;
}

void CWinTimer::End() { ns = 1000.0 * (iStopped ? iStart : newGetTime() - iStart); }
