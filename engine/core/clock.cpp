#include "engine/core/clock.h"

#include <limits>

#include "engine/core/exception.h"
#include "platform/host/time_source.h"

namespace Vezaziz {

namespace {

// Settled by the initialiser; stands in if a replaced source reports no rate.
double gRate = 1.0;

const CClockInitializer gClockInitializer;

} // namespace

CClockInitializer::CClockInitializer()
{
    LARGE_INTEGER frequency{};
    if (!QueryPerformanceFrequency(&frequency))
        throw CException("Win32 clock initialization failed.");
    gRate = static_cast<double>(frequency.QuadPart);
}

double CClock::Maximum() { return std::numeric_limits<double>::max(); }

double CClock::SystemTime()
{
    // The rate is read with the count, so that a source installed by a test
    // is read at its own rate.
    LARGE_INTEGER count{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&count);
    const double rate = QueryPerformanceFrequency(&frequency) ? static_cast<double>(frequency.QuadPart) : gRate;
    return static_cast<double>(count.QuadPart) / rate;
}

} // namespace Vezaziz
