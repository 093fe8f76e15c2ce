// Processor identification: maker, type and feature word, settled once
// before the program's entry, and the time-stamp counter's frequency.
//
// Detection is a pure function of the identification results (CpuidRecord),
// so recorded results of any processor give the same answer as the
// processor itself. The feature word is built from named flags:
// - on a 64-bit processor (long mode) SSE and SSE2 are always present, and
//   3DNow! is never reported: current processors have no 3DNow!, and their
//   leaf-1 bits 22, 30 and 31 name other features;
// - xMMX, x3DNOW and i3DNOW come only from the AMD extended leaf.
//
// MERIDANE_PROCESSOR=<type> (an enumerator name of ProcessorType, any case,
// e.g. IntelPentium, IntelPentiumMMX, IntelPentiumII, IntelPentiumIII, none)
// replaces the detected type by that one, with the feature word such a
// processor reports (no MMX on a Pentium, no SSE below the Pentium III,
// nothing at all for none), so that tests can run the routines of every
// processor class on this machine. An unknown name is reported on the
// debugger output and ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vezaziz {

enum ByteOrdering { bigEndian = 0, littleEndian = 1 };

// Result of the time-stamp counter measurement.
struct FREQ_INFO {
    std::uint32_t cycles;              // total counted processor cycles
    std::uint32_t microseconds;        // total elapsed microseconds
    std::uint32_t rawFrequency;        // MHz, truncated
    std::uint32_t normalizedFrequency; // MHz, rounded
};

// What the identification instruction reported, or a recording of it.
struct CpuidRecord {
    bool supported = true;           // the instruction exists
    std::string vendor;              // the 12 characters of leaf 0
    std::uint32_t signature = 0;     // leaf 1, EAX
    std::uint32_t standardEdx = 0;   // leaf 1, EDX
    std::uint32_t extendedEdx = 0;   // leaf 0x80000001, EDX (0 when absent)
    bool systemEnablesSse = true;    // the system saves SSE state (always, on x86-64)
};

class CSystem {
public:
    enum ProcessorType {
        none = 0,
        Intel8086 = 1,
        Intel80286 = 2,
        Intel80386 = 3,
        Intel80486 = 4,
        IntelPentium = 5,
        IntelPentiumMMX = 6,
        IntelPentiumPro = 7,
        IntelPentiumII = 8,
        IntelPentiumIII = 9,
        IntelPentiumProHigher = 10,
        AMD486_5X86 = 11,
        AMDK5Model0 = 12,
        AMDK5Model1 = 13,
        AMDK5Model2 = 14,
        AMDK5Model3 = 15,
        AMDK6Model6 = 16,
        AMDK6Model7 = 17,
        AMDK6_2 = 18,
        AMDK6_III = 19,
        AMDK7 = 20,
        Cx6x86 = 21,
        CxMediaGX = 22,
        Cx6x86MX = 23,
        CxGXm = 24,
    };
    static constexpr int kProcessorTypeCount = 25;

    // The feature word; other bits keep the values of leaf 1.
    enum FeatureType : std::uint32_t {
        unknown = 0,
        iP5 = 0x1,        // floating-point unit
        iTSC = 0x10,      // time-stamp counter
        xP6 = 0x8000,     // conditional moves
        xMMX = 0x400000,  // extended MMX
        iMMX = 0x800000,
        iSSE = 0x2000000,
        iSSE2 = 0x4000000,
        x3DNOW = 0x40000000,
        i3DNOW = 0x80000000,
    };

    static ProcessorType Processor() { return cProcessor; }
    static FeatureType ProcessorFeatures() { return cFeatures; }
    // Measured MHz of the time-stamp counter (takes a few milliseconds), or 0.
    static unsigned ProcessorSpeed();
    static std::string ProcessorName();
    static ByteOrdering ProcessorByteOrdering() { return littleEndian; }

    static ProcessorType cProcessor;
    static FeatureType cFeatures;
};

struct ProcessorDetection {
    CSystem::ProcessorType type;
    std::uint32_t features;
};

// The processor's own answers.
CpuidRecord ReadCpuid();

unsigned short IsCpuIdSupported();
// 0 "GenuineIntel", 1 "CyrixInstead", 2 "AuthenticAMD", -1 anything else.
int CpuString();
int CpuString(const CpuidRecord& record);
// Stepping, model, family and type bits of leaf 1.
unsigned short CpuSignature();
unsigned short CpuSignature(const CpuidRecord& record);
std::uint32_t CpuFeatures();
std::uint32_t CpuFeatures(const CpuidRecord& record);

ProcessorDetection DetectProcessor(const CpuidRecord& record);

// The type and feature word of a processor named by its enumerator (any
// case); nullopt for an unknown name.
std::optional<ProcessorDetection> ForcedProcessor(std::string_view name);

// "Intel Pentium II" and so on; "Unknown" for a value outside the table.
char const* ProcessorTypeName(int type);
// "IntelPentiumII" and so on; null outside the table.
char const* ProcessorEnumName(int type);

// What the frequency measurement reads. The processor's own source reads
// the performance counter and the time-stamp counter and raises the
// thread's priority while it polls.
class TscSource {
public:
    virtual ~TscSource() = default;
    virtual std::int64_t Counter() = 0;  // performance counter ticks
    virtual std::uint32_t Stamp() = 0;   // time-stamp counter, low 32 bits
    virtual void RaisePriority() {}
    virtual void RestorePriority() {}
};

// Measures the time-stamp counter against a performance counter of the
// given frequency (ticks per second); zeros when the frequency is not
// positive.
FREQ_INFO CpuTSCSpeed(std::int64_t frequency, TscSource& source);
FREQ_INFO CpuTSCSpeed();

// Runs the detection before any module's own static initialisers need it;
// only the first instance works.
class CSystemInitializer {
public:
    CSystemInitializer();

private:
    static bool done;
};

namespace {
[[maybe_unused]] const CSystemInitializer systemInitializer;
} // namespace

} // namespace Vezaziz
