/*
 * Checks the task scheduler through a virtual clock: a test sets the time, runs one step, and
 * compares what the handlers logged with what should have run. Watch attaches handlers that append
 * to the shared gLog, where the tag tells tasks apart and the stored time is the scheduler's own.
 * The fixture installs its time source before SetUp empties the log and resets the scheduler's
 * static state, so no test inherits time or a mask from the one before. TearDown runs once the
 * body's local tasks are destroyed and expects an empty queue. The last test swaps in a
 * self-advancing source to exercise the real loop.
 */
#include "platform/task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/time_source.h"

namespace Vezaziz {

// Drives the scheduler one step at a time and puts it back between tests.
struct CTaskInspector {
    static void Reset()
    {
        // These are statics shared by every task, so a mask or time set in one test would
        // otherwise carry into the next. The clock restarts last, on whichever time source is
        // installed at that moment.
        CTask::cRunning = false;
        CTask::cTime = 0.0;
        CTask::cMask = 0xFFFFFFFF;
        CTask::cClock.Start();
    }
    static void Step() { CTask::Step(); }
    static void Run() { CTask::Run(); }
    static std::size_t Queued() { return CTask::cSchedule->size(); }
};

} // namespace Vezaziz

namespace {

using Vezaziz::CTask;
using Vezaziz::CTaskInspector;
using Vezaziz::CTFunctionEvent;

struct Entry {
    std::string what;
    unsigned tag;
    double time;
};
std::vector<Entry> gLog;

void Record(const char* what, CTask& task) { gLog.push_back({what, task.Tag(), CTask::Time()}); }
void OnInit(CTask& task) { Record("init", task); }
void OnNotify(CTask& task) { Record("notify", task); }
void OnTerm(CTask& task) { Record("terminate", task); }
// Logs under the same "notify" label as OnNotify, so expected sequences read alike whichever
// handler a test attaches.
void SuspendSelf(CTask& task)
{
    Record("notify", task);
    task.Suspend();
}

CTask::Event Handler(void (*f)(CTask&)) { return CTask::Event(CTFunctionEvent<CTask&>(f)); }

void Watch(CTask& task, unsigned tag)
{
    task.Tag(tag);
    task.InitializeEvent(Handler(OnInit));
    task.NotifyEvent(Handler(OnNotify));
    task.TerminateEvent(Handler(OnTerm));
}

std::vector<std::string> Events(unsigned tag)
{
    std::vector<std::string> out;
    for (const Entry& e : gLog)
        if (e.tag == tag)
            out.push_back(e.what);
    return out;
}

// The scheduler clock starts at 0; 2^20 ticks per second keeps binary
// fractions exact.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLog.clear();
        CTaskInspector::Reset();
    }
    void TearDown() override { EXPECT_EQ(CTaskInspector::Queued(), 0u); }

    // The source must move before the step, because the step takes its time from it.
    void StepAt(double seconds)
    {
        source.SetSeconds(seconds);
        CTaskInspector::Step();
    }

    // Declared before scoped, which refers to it: members are built in this order and destroyed in
    // reverse.
    host::VirtualTimeSource source{1 << 20};
    host::ScopedTimeSource scoped{source};
};

TEST_F(TaskTest, ZeroDelayRunsAtTheFirstStepAfterTimeZero)
{
    CTask task;
    Watch(task, 1);
    task.Schedule(0.0);
    // The date is 0 and a date must be strictly below the current time, so a step at 0 runs
    // nothing; at 0.25 the same date is due.
    StepAt(0.0);
    EXPECT_TRUE(gLog.empty());
    StepAt(0.25);
    EXPECT_EQ(Events(1), (std::vector<std::string>{"init", "notify"}));
    EXPECT_DOUBLE_EQ(task.LastExecutionDate(), 0.25);
    task.Suspend();
}

TEST_F(TaskTest, IntervalZeroNotifiesOncePerStepInWhichTimeAdvanced)
{
    CTask task;
    Watch(task, 1);
    task.Schedule();
    StepAt(1.0);
    StepAt(1.0);  // time did not move: nothing is due
    StepAt(2.0);
    StepAt(3.0);
    EXPECT_EQ(Events(1), (std::vector<std::string>{"init", "notify", "notify", "notify"}));
    EXPECT_TRUE(task.IsScheduled());
    task.Suspend();
}

TEST_F(TaskTest, IntervalAndDurationGiveTheDatesOfTheRunsUpToTheStop)
{
    // Exactly 1024 ticks of the virtual source, so the repeated additions below stay exact and the
    // times can be compared with ==.
    const double h = 1.0 / 1024;
    StepAt(10.0);
    CTask task;
    Watch(task, 1);
    task.Interval(0.5);
    task.Duration(2.0);
    task.Schedule();
    // Each next date counts from the time of the run, not from the previous date. Date 10.0 runs
    // at 10.0 + h, which gives 10.5 + h, which runs at 10.5 + 2h, and so on: each run slips one
    // more step.
    for (double t = 10.0 + h; t <= 13.0; t += h)
        StepAt(t);
    std::vector<double> notified;
    double terminated = -1.0;
    for (const Entry& e : gLog) {
        if (e.what == "notify")
            notified.push_back(e.time);
        if (e.what == "terminate")
            terminated = e.time;
    }
    // Due runs come one step after each date, since only dates strictly
    // below the current time are due.
    EXPECT_EQ(notified, (std::vector<double>{10.0 + h, 10.5 + 2 * h, 11.0 + 3 * h, 11.5 + 4 * h}));
    // The stop date is 10.0 + 2.0 = 12.0, and the first step strictly past it is 12.0 + h. The
    // next run would have been dated 12.0 + 4h, so no fifth notify appears.
    EXPECT_DOUBLE_EQ(terminated, 12.0 + h);
    const std::vector<std::string> events = Events(1);
    EXPECT_EQ(events.front(), "init");
    EXPECT_EQ(std::count(events.begin(), events.end(), "terminate"), 1);
    EXPECT_FALSE(task.IsScheduled());
}

TEST_F(TaskTest, EqualDatesRunByPriorityThenInQueueOrder)
{
    CTask low, high, first, second;
    Watch(low, 1);
    Watch(high, 5);
    Watch(first, 10);
    Watch(second, 11);
    low.Priority(1);
    high.Priority(5);
    // Low is queued before high on purpose: only the priority can put tag 5 ahead of tag 1.
    low.Schedule();
    high.Schedule();
    first.Schedule();
    second.Schedule();
    StepAt(1.0);
    StepAt(2.0);
    std::vector<unsigned> order;
    for (const Entry& e : gLog)
        if (e.what == "notify")
            order.push_back(e.tag);
    // Priority 0 tasks come after priority 1; the order holds step after step.
    EXPECT_EQ(order, (std::vector<unsigned>{5, 1, 10, 11, 5, 1, 10, 11}));
    for (CTask* t : {&low, &high, &first, &second})
        t->Suspend();
}

TEST_F(TaskTest, SuspendFromTheNotifyHandlerEndsTheTaskWithoutTerminate)
{
    CTask task;
    Watch(task, 1);
    // Replaces the notify handler that Watch attached; the other two stay, so a terminate event
    // would still show in the log.
    task.NotifyEvent(Handler(SuspendSelf));
    task.Schedule();
    StepAt(1.0);
    StepAt(2.0);
    EXPECT_EQ(Events(1), (std::vector<std::string>{"init", "notify"}));
    EXPECT_FALSE(task.IsScheduled());
}

TEST_F(TaskTest, IdleTasksAreNotQueuedBySuspendOrDelay)
{
    CTask task;
    task.Suspend();
    task.Delay(3.0);
    EXPECT_FALSE(task.IsScheduled());
    EXPECT_DOUBLE_EQ(task.ExecutionDate(), 3.0);
}

TEST_F(TaskTest, AStopDateAlreadyReachedInitialisesAndTerminates)
{
    CTask task;
    Watch(task, 1);
    task.Duration(0.5);
    task.Schedule();
    // The stop date is 0.5, so this first step is past both the start and the stop: initialise
    // still comes before terminate, and notify is skipped.
    StepAt(4.0);
    EXPECT_EQ(Events(1), (std::vector<std::string>{"init", "terminate"}));
    EXPECT_FALSE(task.IsScheduled());
}

TEST_F(TaskTest, ScheduleReArmsInitialiseAndDelayDoesNot)
{
    CTask task;
    Watch(task, 1);
    task.Schedule();
    StepAt(1.0);
    // Delay only moves the date, so the run at 3.0 logs a lone notify; the Schedule below makes
    // initialise fire again at 4.0.
    task.Delay(1.0);
    StepAt(3.0);
    task.Schedule();
    StepAt(4.0);
    EXPECT_EQ(Events(1), (std::vector<std::string>{"init", "notify", "notify", "init", "notify"}));
    task.Suspend();
}

TEST_F(TaskTest, CopiesOfAQueuedTaskAreQueuedBehindIt)
{
    CTask source;
    Watch(source, 1);
    source.Schedule();
    CTask copy(source);
    // The copy carries the source's handlers and tag, so it needs its own tag to be told apart in
    // the log.
    copy.Tag(2);
    EXPECT_TRUE(copy.IsScheduled());
    EXPECT_DOUBLE_EQ(copy.ExecutionDate(), source.ExecutionDate());
    EXPECT_EQ(CTaskInspector::Queued(), 2u);
    StepAt(1.0);
    std::vector<unsigned> order;
    for (const Entry& e : gLog)
        if (e.what == "notify")
            order.push_back(e.tag);
    // Both tasks are still queued here; TearDown's count of zero relies on their destruction
    // taking them out.
    EXPECT_EQ(order, (std::vector<unsigned>{1, 2}));
}

TEST_F(TaskTest, AssigningOntoAQueuedTaskLeavesOneEntry)
{
    CTask a, b;
    Watch(a, 1);
    Watch(b, 2);
    a.Schedule(1.0);
    b.Schedule(2.0);
    a = b;
    // Two entries, not three: the assignment must not leave a's old entry beside its new one. The
    // zero after both suspends confirms that none is left over.
    EXPECT_EQ(CTaskInspector::Queued(), 2u);
    a.Suspend();
    b.Suspend();
    EXPECT_EQ(CTaskInspector::Queued(), 0u);
}

TEST_F(TaskTest, AMaskedTaskPastItsStopDateWaitsForALaterStep)
{
    CTask task;
    Watch(task, 1);
    task.Duration(1.0);
    // 0x2 and 0x1 share no bit, so the scheduler passes the task over, even for its terminate
    // event, until the mask is widened.
    task.Mask(0x2);
    CTask::SchedulerMask(0x1);
    task.Schedule();
    StepAt(5.0);  // must return: the masked task is not due again in this step
    EXPECT_TRUE(gLog.empty());
    EXPECT_TRUE(task.IsScheduled());
    CTask::SchedulerMask(0xFFFFFFFF);
    StepAt(6.0);
    EXPECT_EQ(Events(1), (std::vector<std::string>{"init", "terminate"}));
}

TEST_F(TaskTest, AnEarlierDateLeavesAQueuedTaskInItsPlace)
{
    CTask a, b;
    Watch(a, 1);
    Watch(b, 2);
    a.Schedule(5.0);
    b.Schedule(6.0);
    b.Delay(-3.0);  // date 3, but still behind a
    // Date 3 is already past, but a, dated 5, stands ahead and is not due, so b is not reached. At
    // 5.5 both run, each logging init and notify: four entries.
    StepAt(4.0);
    EXPECT_TRUE(gLog.empty());
    StepAt(5.5);
    EXPECT_EQ(gLog.size(), 4u);
    a.Suspend();
    b.Suspend();
}

// A source that moves on every reading, for the real loop.
class Ticking final : public host::TimeSource {
public:
    // Each reading adds 1000 of 1,000,000 ticks, one millisecond. A still clock would never make
    // an interval-zero task due again, and Run would not end.
    std::int64_t Ticks() override { return iTicks += 1000; }
    std::int64_t Frequency() override { return 1'000'000; }

private:
    std::int64_t iTicks = 0;
};

int gNotifies = 0;
void NestedRunThenStopAfterThree(CTask& task)
{
    CTaskInspector::Run();  // the scheduler is running: returns at once
    // The third notify empties the queue, which is what lets the outer Run return.
    if (++gNotifies == 3)
        task.Suspend();
}

TEST_F(TaskTest, RunStepsUntilTheLastTaskLeavesAndRunsOnce)
{
    Ticking ticking;
    host::ScopedTimeSource moving(ticking);
    CTaskInspector::Run();  // nothing queued: returns at once
    // SetUp started the clock on the virtual source; this starts it again on the ticking one, from
    // time zero.
    CTaskInspector::Reset();

    gNotifies = 0;
    CTask task;
    task.NotifyEvent(Handler(NestedRunThenStopAfterThree));
    task.Schedule();
    CTaskInspector::Run();
    EXPECT_EQ(gNotifies, 3);
    EXPECT_FALSE(task.IsScheduled());
}

} // namespace
