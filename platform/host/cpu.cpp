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

} // namespace host
