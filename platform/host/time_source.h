// The high-resolution counter behind the engine clock. By default it reads
// CLOCK_MONOTONIC in nanoseconds; tests install a virtual source.
#pragma once

#include <cstdint>

#include "platform/host/win32_types.h"

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);

namespace host {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::int64_t Ticks() = 0;
    virtual std::int64_t Frequency() = 0;
};

// Installs a source (not owned; null restores the monotonic clock). The
// source must outlive its use.
void SetTimeSource(TimeSource* source);

// A clock that moves only when told to, for tests.
class VirtualTimeSource final : public TimeSource {
public:
    explicit VirtualTimeSource(std::int64_t frequency = 1'000'000) : iFrequency(frequency) {}
    std::int64_t Ticks() override { return iTicks; }
    std::int64_t Frequency() override { return iFrequency; }
    void SetSeconds(double seconds) { iTicks = static_cast<std::int64_t>(seconds * static_cast<double>(iFrequency)); }
    void Advance(double seconds) { iTicks += static_cast<std::int64_t>(seconds * static_cast<double>(iFrequency)); }

private:
    std::int64_t iTicks = 0;
    std::int64_t iFrequency;
};

// Installs a source for the lifetime of the object.
class ScopedTimeSource {
public:
    explicit ScopedTimeSource(TimeSource& source) { SetTimeSource(&source); }
    ~ScopedTimeSource() { SetTimeSource(nullptr); }
    ScopedTimeSource(const ScopedTimeSource&) = delete;
    ScopedTimeSource& operator=(const ScopedTimeSource&) = delete;
};

} // namespace host
