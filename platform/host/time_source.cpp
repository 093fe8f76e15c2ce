/*
 * Serves the performance counter from the installed source, or from the monotonic clock at
 * 1,000,000,000 ticks a second. The pointer is read anew on each call, so a frequency fits later
 * counts only while the source stays the same.
 */
#include "platform/host/time_source.h"

#include <atomic>
#include <ctime>

namespace host {
namespace {

std::atomic<TimeSource*> gSource{nullptr};

std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

// Release pairs with the acquire loads below: a thread that sees the pointer also sees the
// source's earlier setup.
void SetTimeSource(TimeSource* source) { gSource.store(source, std::memory_order_release); }

} // namespace host

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    if (frequency == nullptr)
        return FALSE;
    host::TimeSource* source = host::gSource.load(std::memory_order_acquire);
    frequency->QuadPart = source != nullptr ? source->Frequency() : 1'000'000'000;
    return frequency->QuadPart > 0 ? TRUE : FALSE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count)
{
    if (count == nullptr)
        return FALSE;
    host::TimeSource* source = host::gSource.load(std::memory_order_acquire);
    count->QuadPart = source != nullptr ? source->Ticks() : host::MonotonicNanoseconds();
    return TRUE;
}
