// Processor identification of the movie library.
#pragma once

#include <cstdint>

unsigned short IsCpuIdSupported();
// 0 "GenuineIntel", 1 "CyrixInstead", 2 "AuthenticAMD", -1 any other.
int CpuString();
unsigned short CpuSignature();
// CPUID leaf 1 EDX (bit 23: MMX).
std::uint32_t CpuFeatures();

struct CpuSpeed {
    unsigned cycles;
    unsigned microseconds;
    unsigned rawMHz;
    unsigned roundedMHz;
};
// Zeros without a performance counter.
CpuSpeed CpuTSCSpeed();
