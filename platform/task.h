// The cooperative, time-ordered task scheduler: the program's only loop.
// Tasks wait in one queue sorted by execution date; each step runs every
// task whose date has passed, firing its initialise, notify and terminate
// events. Main thread only.
#pragma once

#include <list>

#include "engine/core/clock.h"
#include "platform/event.h"

namespace Vezaziz {

class CApplication;

class CTask {
public:
    using Event = CTEvent<CTask&>;

    CTask();
    CTask(const CTask& other);
    CTask& operator=(const CTask& other);
    ~CTask();

    const Event& InitializeEvent() const { return iInitializeEvent; }
    void InitializeEvent(const Event& e) { iInitializeEvent = e; }
    const Event& NotifyEvent() const { return iNotifyEvent; }
    void NotifyEvent(const Event& e) { iNotifyEvent = e; }
    const Event& TerminateEvent() const { return iTerminateEvent; }
    void TerminateEvent(const Event& e) { iTerminateEvent = e; }

    double Interval() const { return iInterval; }
    void Interval(double interval) { iInterval = interval; }
    double Duration() const { return iDuration; }
    void Duration(double duration) { iDuration = duration; }
    unsigned Tag() const { return iTag; }
    void Tag(unsigned tag) { iTag = tag; }
    unsigned Mask() const { return iMask; }
    void Mask(unsigned mask) { iMask = mask; }
    int Priority() const { return iPriority; }
    void Priority(int priority) { iPriority = priority; }

    double ExecutionDate() const { return iExecutionDate; }
    double LastExecutionDate() const { return iLastExecutionDate; }
    bool IsScheduled() const { return iScheduled; }

    static unsigned SchedulerMask() { return cMask; }
    static void SchedulerMask(unsigned mask) { cMask = mask; }
    // Scheduler time of the current step.
    static double Time() { return cTime; }

    // Queues the task to run delay seconds from the current step's time and
    // re-arms its initialise event.
    void Schedule(double delay);
    void Schedule() { Schedule(0.0); }
    // Moves the dates by d; queues nothing.
    void Delay(double d);
    void Suspend();

private:
    friend class CApplication;
    friend class CTaskInitializer;
    friend struct CTaskInspector;  // tests drive single steps

    using Queue = std::list<CTask*>;

    // Steps until the queue is empty; a second call returns at once.
    static void Run();
    static void Step();
    void Reschedule();
    void Copy(const CTask& other);

    double iStopDate = 0.0;
    double iExecutionDate = 0.0;
    double iLastExecutionDate = 0.0;
    double iDuration;
    double iInterval = 0.0;
    Queue::iterator iPosition{};
    Event iInitializeEvent;
    Event iNotifyEvent;
    Event iTerminateEvent;
    bool iScheduled = false;
    bool iInitialized = false;
    unsigned iTag = 0;
    unsigned iMask = 0xFFFFFFFF;
    int iPriority = 0;

    static unsigned cMask;
    static CClock cClock;
    static double cTime;
    static Queue* cSchedule;
    static bool cRunning;
};

// Counted: the first instance builds the queue, the last one frees it.
class CTaskInitializer {
public:
    CTaskInitializer();
    ~CTaskInitializer();
    CTaskInitializer(const CTaskInitializer&) = delete;
    CTaskInitializer& operator=(const CTaskInitializer&) = delete;

private:
    static int cCount;
};

static const CTaskInitializer taskInitializer;

} // namespace Vezaziz
