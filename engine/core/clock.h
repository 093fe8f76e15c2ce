// The engine's stopwatch over one process-wide system time in seconds, read
// from the high-resolution performance counter (platform/host/time_source.h,
// which tests replace by a virtual source).
#pragma once

namespace Vezaziz {

class CClock {
public:
    using TimeType = double;

    constexpr CClock() : iStart(0.0), iTotal(0.0), iPause(0.0), pause(0) {}

    void Reset()
    {
        iStart = 0.0;
        iTotal = 0.0;
        iPause = 0.0;
        pause = 0;
    }
    void Start() { iStart = SystemTime(); }
    // Elapsed time of the current run; frozen while paused.
    double Time() const { return pause ? iPause : SystemTime() - iStart; }
    void Pause()
    {
        if (pause)
            return;
        iPause = SystemTime() - iStart;
        pause = 1;
    }
    // Continues after a pause, leaving the pause out of later readings.
    void Continu()
    {
        if (!pause)
            return;
        pause = 0;
        iStart = SystemTime() - iPause;
    }
    // Adds the current run's elapsed time to the total.
    void Stop() { iTotal += Time(); }
    double Total() const { return iTotal; }
    bool Paused() const { return pause != 0; }

    // The largest finite double: "unlimited" for the scheduler.
    static double Maximum();

private:
    static double SystemTime();

    double iStart;
    double iTotal;
    double iPause;
    unsigned char pause;
};

// Checks the time source at static initialisation.
class CClockInitializer {
public:
    CClockInitializer();
};

} // namespace Vezaziz
