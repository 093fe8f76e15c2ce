// The processor identification and time-stamp instructions.
#pragma once

#include <cstdint>

namespace host {

struct CpuidRegisters {
    std::uint32_t eax;
    std::uint32_t ebx;
    std::uint32_t ecx;
    std::uint32_t edx;
};

// Always true on x86-64; kept so the detection reads as it is specified.
bool CpuidSupported();

// The registers of leaf (and subleaf); zeros for a leaf above the highest
// one the processor reports.
CpuidRegisters Cpuid(std::uint32_t leaf, std::uint32_t subleaf = 0);

std::uint64_t ReadTimeStampCounter();

// True when the processor has AVX2 and the system saves its registers.
bool Avx2Usable();

} // namespace host
