/*
 * Identifies the processor through CPUID and measures its clock rate by comparing the time stamp
 * counter with the performance counter. The CPUID readers do not ask IsCpuIdSupported themselves,
 * so a caller has to do it first.
 */
#include "media/movie/movie_cpu.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/host/cpu.h"
#include "platform/host/threads.h"
#include "platform/host/time_source.h"

unsigned short IsCpuIdSupported() { return host::CpuidSupported() ? 1 : 0; }

int CpuString()
{
    const host::CpuidRegisters r = host::Cpuid(0);
    char vendor[13] = {};
    // Leaf 0 returns the vendor name in the order EBX, EDX, ECX; the thirteenth byte stays 0 and
    // ends the string.
    std::memcpy(vendor, &r.ebx, 4);
    std::memcpy(vendor + 4, &r.edx, 4);
    std::memcpy(vendor + 8, &r.ecx, 4);
    if (std::strcmp(vendor, "GenuineIntel") == 0)
        return 0;
    if (std::strcmp(vendor, "CyrixInstead") == 0)
        return 1;
    if (std::strcmp(vendor, "AuthenticAMD") == 0)
        return 2;
    return -1;
}

unsigned short CpuSignature() { return static_cast<unsigned short>(host::Cpuid(1).eax & 0xFFFF); }

std::uint32_t CpuFeatures() { return host::Cpuid(1).edx; }

namespace {

std::int64_t Counter()
{
    LARGE_INTEGER c{};
    QueryPerformanceCounter(&c);
    return c.QuadPart;
}

// Spins instead of sleeping, so the wait ends close to the requested tick.
void WaitTicks(std::int64_t from, std::int64_t ticks)
{
    while (Counter() - from < ticks) {
    }
}

} // namespace

// Takes up to 20 short samples and stops early once three in a row agree. The result is the
// average over all samples taken, not just the last three.
CpuSpeed CpuTSCSpeed()
{
    CpuSpeed speed{};
    LARGE_INTEGER frequency{};
    if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart <= 0)
        return speed;
    const HANDLE thread = GetCurrentThread();
    const int priority = GetThreadPriority(thread);
    std::uint64_t cycleSum = 0, microSum = 0;
    unsigned last[3] = {};
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The raised priority keeps other threads from cutting into a sample and is put back after
        // each one. If the old priority could not be read, it is left alone, as there would be
        // nothing to restore.
        if (priority != THREAD_PRIORITY_ERROR_RETURN)
            SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
        std::int64_t t0 = Counter();
        WaitTicks(t0, 50);
        // Both counters are read side by side at each end, so they cover the same span.
        t0 = Counter();
        const std::uint64_t s0 = host::ReadTimeStampCounter();
        WaitTicks(t0, 1000);
        const std::int64_t t1 = Counter();
        const std::uint64_t s1 = host::ReadTimeStampCounter();
        if (priority != THREAD_PRIORITY_ERROR_RETURN)
            SetThreadPriority(thread, priority);
        const std::uint64_t cycles = s1 - s0;
        const std::uint64_t micro = static_cast<std::uint64_t>((t1 - t0) * 1000000 / frequency.QuadPart);
        cycleSum += cycles;
        microSum += micro;
        last[0] = last[1];
        last[1] = last[2];
        last[2] = micro ? static_cast<unsigned>((cycles + micro / 2) / micro) : 0;
        if (attempt >= 2) {
            const long long total = static_cast<long long>(last[0]) + last[1] + last[2];
            bool steady = true;
            // Each sample may differ from the mean of the three by at most 1 MHz; multiplying by 3
            // avoids the division. 99, 100 and 101 pass with a total of 300.
            for (unsigned s : last)
                steady = steady && std::llabs(3LL * s - total) <= 3;
            if (steady)
                break;
        }
    }
    speed.cycles = static_cast<unsigned>(cycleSum);
    speed.microseconds = static_cast<unsigned>(microSum);
    speed.rawMHz = microSum ? static_cast<unsigned>(cycleSum / microSum) : 0;
    // Rounded by the first decimal, the second one carrying into it.
    const std::uint64_t tenths = microSum ? (cycleSum * 10 / microSum) % 10 : 0;
    const std::uint64_t hundredths = microSum ? (cycleSum * 100 / microSum) % 10 : 0;
    // 99.56 has tenths 5 and hundredths 6, which carries to 6 and gives 100; 99.55 does not carry
    // and stays 99.
    const std::uint64_t first = tenths + (hundredths > 5 ? 1 : 0);
    speed.roundedMHz = speed.rawMHz + (first >= 6 ? 1 : 0);
    return speed;
}
