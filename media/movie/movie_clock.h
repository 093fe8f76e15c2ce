// The movie clock: milliseconds of the multimedia timer less the time spent
// paused, so frame due times carry on after a pause. Kept in double: a float
// loses whole milliseconds after a few hours of uptime.
#pragma once

// Milliseconds of accumulated pause.
extern double TimeOffset;

double newGetTime();
void timeStartPause();
void timeEndPause();

// Stopwatches of the library; nothing in the game uses them.
class CTimer {
public:
    virtual ~CTimer() = default;
    virtual void Start() {}
    virtual void End() {}
    virtual void StopLap() {}
    virtual void ContinueLap() {}

    static void Init();
    static CTimer* NewTimer();

    double ns = 0.0;
    static int allow_perf_counter;
    static double counter_freq;
};

class CWinTimer : public CTimer {
public:
    void Start() override;
    void End() override;
    void StopLap() override;
    void ContinueLap() override;

private:
    int iStart = 0;
    bool iStopped = false;
};
