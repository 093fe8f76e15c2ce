/*
 * Runs tasks from one queue sorted by execution date, higher priority first on equal dates.
 * Schedule dates a task and queues it; Run repeats Step, which takes due tasks from the front,
 * fires their events and queues them again until their stop date. Each task stores its own place
 * in the queue, so Suspend removes it without a search, and the destructor relies on that.
 */
#include "platform/task.h"

#include <algorithm>

namespace Vezaziz {

unsigned CTask::cMask = 0xFFFFFFFF;
CClock CTask::cClock;
double CTask::cTime = 0.0;
CTask::Queue* CTask::cSchedule = nullptr;
bool CTask::cRunning = false;
int CTaskInitializer::cCount = 0;

CTaskInitializer::CTaskInitializer()
{
    // Every source file that includes task.h has its own instance, so the queue exists before any
    // static task defined below that include.
    if (cCount++ == 0)
        CTask::cSchedule = new CTask::Queue;
}

CTaskInitializer::~CTaskInitializer()
{
    if (--cCount != 0)
        return;
    // Tasks may outlive the queue; with the flag cleared, their destructors do not touch it.
    for (CTask* task : *CTask::cSchedule)
        task->iScheduled = false;
    delete CTask::cSchedule;
    CTask::cSchedule = nullptr;
}

CTask::CTask() : iDuration(CClock::Maximum()) {}

CTask::CTask(const CTask& other) : iDuration(other.iDuration) { Copy(other); }

CTask& CTask::operator=(const CTask& other)
{
    if (this != &other) {
        // The old entry goes first: a task has at most one.
        Suspend();
        Copy(other);
    }
    return *this;
}

CTask::~CTask() { Suspend(); }

void CTask::Copy(const CTask& other)
{
    iStopDate = other.iStopDate;
    iExecutionDate = other.iExecutionDate;
    iLastExecutionDate = other.iLastExecutionDate;
    iDuration = other.iDuration;
    iInterval = other.iInterval;
    iTag = other.iTag;
    iMask = other.iMask;
    iPriority = other.iPriority;
    iInitializeEvent = other.iInitializeEvent;
    iNotifyEvent = other.iNotifyEvent;
    iTerminateEvent = other.iTerminateEvent;
    iInitialized = other.iInitialized;
    // iPosition still belongs to this task and is not copied; Reschedule must see it as unqueued
    // and insert a new entry.
    iScheduled = false;
    if (other.iScheduled)
        Reschedule();
}

void CTask::Schedule(double delay)
{
    iExecutionDate = cTime + delay;
    iInitialized = false;
    // Maximum means no end and is kept as it is. Otherwise, Schedule(2) at time 10 with duration 5
    // starts at 12 and stops at 17.
    iStopDate = iDuration == CClock::Maximum() ? CClock::Maximum() : iExecutionDate + iDuration;
    Reschedule();
}

void CTask::Delay(double d)
{
    iExecutionDate += d;
    iStopDate = iDuration == CClock::Maximum() ? CClock::Maximum() : iStopDate + d;
    if (iScheduled)
        Reschedule();
}

void CTask::Suspend()
{
    if (!iScheduled)
        return;
    if (cSchedule != nullptr)
        cSchedule->erase(iPosition);
    iScheduled = false;
    iInitialized = false;
}

// A queued task only ever moves towards the back; the search starts at its
// old successor.
void CTask::Reschedule()
{
    Queue& queue = *cSchedule;
    Queue::iterator from = queue.begin();
    if (iScheduled) {
        const Queue::iterator next = std::next(iPosition);
        if (next != queue.end() && iExecutionDate < (*next)->iExecutionDate)
            return;
        queue.erase(iPosition);
        from = next;
    }
    Queue::iterator at = from;
    while (at != queue.end()) {
        const CTask& other = **at;
        // Equal date and priority do not stop the search, so such tasks run in the order they were
        // queued.
        if (iExecutionDate < other.iExecutionDate ||
            (iExecutionDate == other.iExecutionDate && iPriority > other.iPriority))
            break;
        ++at;
    }
    iPosition = queue.insert(at, this);
    iScheduled = true;
}

void CTask::Run()
{
    if (cRunning)
        return;
    cRunning = true;
    cClock.Start();
    while (!cSchedule->empty())
        Step();
}

void CTask::Step()
{
    cTime = cClock.Time();
    // The front is read afresh each time, since handlers may queue or suspend tasks.
    while (!cSchedule->empty()) {
        CTask& task = *cSchedule->front();
        // Strictly later: a task re-dated to cTime waits for a later step, which lets this loop
        // end even with an interval of 0.
        if (!(cTime > task.iExecutionDate))
            return;

        if ((task.iMask & cMask) == 0) {
            // Re-dated to now even past its stop date, so that it is not due
            // again before the next step.
            task.iExecutionDate = cTime;
            task.Reschedule();
            continue;
        }

        if (!task.iInitialized) {
            task.iInitialized = true;
            task.iInitializeEvent(task);
            task.iLastExecutionDate = cTime;
        }
        // Run dates are capped at the stop date: with stop date 11, a run at 10.7 with interval
        // 0.4 is next due at 11, not 11.1, and terminates there.
        if (cTime >= task.iStopDate) {
            // Suspended before the event, so that the handler can schedule the task again.
            task.Suspend();
            task.iTerminateEvent(task);
            task.iLastExecutionDate = cTime;
            continue;
        }
        if (!task.iScheduled)
            continue;
        task.iExecutionDate = cTime;
        // The handler still sees the previous run in LastExecutionDate. It may suspend the task
        // but must not destroy it, as the reference is used afterwards.
        task.iNotifyEvent(task);
        if (!task.iScheduled)
            continue;
        task.iLastExecutionDate = task.iExecutionDate;
        // A negative interval counts as 0: the task must not be due again in
        // this step.
        task.iExecutionDate = std::min(cTime + std::max(task.iInterval, 0.0), task.iStopDate);
        task.Reschedule();
    }
}

} // namespace Vezaziz
