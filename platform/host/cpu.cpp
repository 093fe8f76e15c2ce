#include "platform/host/cpu.h"

#include <cpuid.h>
#include <x86intrin.h>

namespace host {

bool CpuidSupported() { return true; }

CpuidRegisters Cpuid(std::uint32_t leaf, std::uint32_t subleaf)
{
    CpuidRegisters r{0, 0, 0, 0};
    const std::uint32_t highest = __get_cpuid_max(leaf & 0x80000000u, nullptr);
    if (highest == 0 || leaf > highest)
        return r;
    __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
    return r;
}

std::uint64_t ReadTimeStampCounter() { return __rdtsc(); }

bool Avx2Usable()
{
    // The answer may be wanted while other units are still being set up.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

} // namespace host
