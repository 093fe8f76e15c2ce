/*
 * Derives a millisecond clock from the performance counter.
 */
#include "platform/host/mm_time.h"

#include "platform/host/time_source.h"

DWORD timeGetTime()
{
    LARGE_INTEGER frequency{};
    LARGE_INTEGER count{};
    if (!QueryPerformanceFrequency(&frequency) || !QueryPerformanceCounter(&count) || frequency.QuadPart <= 0)
        return 0;
    // Split the product so that a long uptime cannot overflow it.
    const std::int64_t seconds = count.QuadPart / frequency.QuadPart;
    // At 10,000,000 ticks a second, a count of 12,345,678 gives 1 second and 2,345,678 ticks, so
    // 1234 ms.
    const std::int64_t rest = count.QuadPart % frequency.QuadPart;
    const std::int64_t ms = seconds * 1000 + rest * 1000 / frequency.QuadPart;
    // The result wraps to 0 after 2^32 ms, about 49.7 days.
    return static_cast<DWORD>(static_cast<std::uint64_t>(ms));
}
