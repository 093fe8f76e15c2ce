/*
 * Identifies the processor from CPUID, publishes its type and feature bits through CSystem, and
 * measures its clock rate. ReadCpuid gathers the registers into a CpuidRecord, and the decoding
 * functions work on that record alone, so they can be run on a record from another machine.
 * CSystemInitializer follows this path once per process and lets an environment variable replace
 * the result. The clock measurement is separate: it spins on a TscSource, compares time-stamp
 * cycles with counter ticks, and keeps no result between calls.
 */
#include "engine/core/system.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/host/cpu.h"
#include "platform/host/data_path.h"
#include "platform/host/debug_output.h"
#include "platform/host/threads.h"
#include "platform/host/time_source.h"

namespace Vezaziz {

// These are constant initialisers, in place before any constructor runs. A CSystemInitializer
// built during another module's static initialisation therefore does not have its results
// overwritten later.
CSystem::ProcessorType CSystem::cProcessor = CSystem::none;
CSystem::FeatureType CSystem::cFeatures = CSystem::unknown;
bool CSystemInitializer::done = false;

namespace {

constexpr std::uint32_t kLongMode = 0x20000000;  // extended leaf, EDX bit 29
constexpr std::uint32_t kCx8 = 0x100;
constexpr std::uint32_t kFxsr = 0x1000000;

// Leaf 1 names other features with these bits (ACPI, IA-64, PBE).
constexpr std::uint32_t kExtendedOnly = CSystem::xMMX | CSystem::x3DNOW | CSystem::i3DNOW;

struct TypeInfo {
    char const* enumName;
    char const* name;
    std::uint32_t features;  // what such a processor reports
};

constexpr std::uint32_t kPentium = CSystem::iP5 | CSystem::iTSC | kCx8;
constexpr std::uint32_t kPentiumPro = kPentium | CSystem::xP6;
constexpr std::uint32_t kPentiumII = kPentiumPro | CSystem::iMMX;

// Indexed by the numeric value of ProcessorType: ForcedProcessor casts the index back to the enum
// and the name functions look types up by it. A new type has to be added at the same position in
// both places.
constexpr TypeInfo kTypes[CSystem::kProcessorTypeCount] = {
    {"none", "Unknown", 0},
    {"Intel8086", "Intel 8086", 0},
    {"Intel80286", "Intel 80286", 0},
    {"Intel80386", "Intel 80386", 0},
    {"Intel80486", "Intel 80486", CSystem::iP5},
    {"IntelPentium", "Intel Pentium", kPentium},
    {"IntelPentiumMMX", "Intel Pentium MMX", kPentium | CSystem::iMMX},
    {"IntelPentiumPro", "Intel Pentium Pro", kPentiumPro},
    {"IntelPentiumII", "Intel Pentium II", kPentiumII},
    {"IntelPentiumIII", "Intel Pentium III", kPentiumII | kFxsr | CSystem::iSSE | CSystem::xMMX},
    {"IntelPentiumProHigher", "Intel Pentium Pro+", kPentiumPro},
    {"AMD486_5X86", "AMD 486/5X86", CSystem::iP5},
    {"AMDK5Model0", "AMD K5 Model 0", kPentium},
    {"AMDK5Model1", "AMD K5 Model 1", kPentium},
    {"AMDK5Model2", "AMD K5 Model 2", kPentium},
    {"AMDK5Model3", "AMD K5 Model 3", kPentium},
    {"AMDK6Model6", "AMD K6 Model 6", kPentium | CSystem::iMMX},
    {"AMDK6Model7", "AMD K6 Model 7", kPentium | CSystem::iMMX},
    {"AMDK6_2", "AMD K6-2 Model 8", kPentium | CSystem::iMMX | CSystem::i3DNOW},
    {"AMDK6_III", "AMD K6-III Model 9", kPentium | CSystem::iMMX | CSystem::i3DNOW},
    {"AMDK7", "AMD K7 Model 1", kPentiumII | CSystem::xMMX | CSystem::x3DNOW | CSystem::i3DNOW},
    {"Cx6x86", "Cyrix 6x86", CSystem::iP5 | kCx8},
    {"CxMediaGX", "Cyrix MediaGX", CSystem::iP5 | CSystem::iTSC},
    {"Cx6x86MX", "Cyrix 6x86MX / M II", kPentiumII},
    {"CxGXm", "Cyrix GXm", CSystem::iP5 | CSystem::iTSC | CSystem::iMMX},
};

// Intel types by family byte; later families take the last entry.
constexpr CSystem::ProcessorType kIntelWithMmx[8] = {
    CSystem::Intel8086,  CSystem::Intel8086,       CSystem::Intel80286,     CSystem::Intel80386,
    CSystem::Intel80486, CSystem::IntelPentiumMMX, CSystem::IntelPentiumII, CSystem::IntelPentiumIII};
// Used when the processor reports no MMX. The two tables differ from family 5 on: family 6 is a
// Pentium Pro here and a Pentium II in the table above.
constexpr CSystem::ProcessorType kIntelWithoutMmx[8] = {
    CSystem::Intel8086,  CSystem::Intel8086,    CSystem::Intel80286,      CSystem::Intel80386,
    CSystem::Intel80486, CSystem::IntelPentium, CSystem::IntelPentiumPro, CSystem::IntelPentiumProHigher};

CSystem::ProcessorType IntelType(const CSystem::ProcessorType (&table)[8], unsigned familyByte)
{
    return table[std::min(familyByte, 7u)];
}

// The key is family and model, and its meaning depends on the vendor: 0x520 is Cx6x86 here but
// AMDK5Model2 in AmdType. An unlisted key gives none, while the caller still keeps the reported
// features.
CSystem::ProcessorType CyrixType(unsigned key)
{
    switch (key) {
    case 0x520: return CSystem::Cx6x86;
    case 0x440: return CSystem::CxMediaGX;
    case 0x600: return CSystem::Cx6x86MX;
    case 0x540: return CSystem::CxGXm;
    default: return CSystem::none;
    }
}

CSystem::ProcessorType AmdType(unsigned key)
{
    switch (key) {
    case 0x400: return CSystem::AMD486_5X86;
    case 0x500: return CSystem::AMDK5Model0;
    case 0x510: return CSystem::AMDK5Model1;
    case 0x520: return CSystem::AMDK5Model2;
    case 0x530: return CSystem::AMDK5Model3;
    case 0x560: return CSystem::AMDK6Model6;
    case 0x570: return CSystem::AMDK6Model7;
    case 0x580: return CSystem::AMDK6_2;
    case 0x590: return CSystem::AMDK6_III;
    case 0x610: return CSystem::AMDK7;
    default: return CSystem::none;
    }
}

bool LongMode(const CpuidRecord& record) { return (record.extendedEdx & kLongMode) != 0; }

// SSE and SSE2 belong to x86-64; 3DNow! does not exist on its processors.
std::uint32_t WithLongModeRule(const CpuidRecord& record, std::uint32_t features)
{
    if (!LongMode(record))
        return features;
    return (features | CSystem::iSSE | CSystem::iSSE2 | CSystem::xMMX) & ~(CSystem::x3DNOW | CSystem::i3DNOW);
}

// Leaf 0 spreads the twelve characters over EBX, EDX and ECX, in that order. They carry no NUL, so
// the string is built with an explicit length.
std::string VendorOf(const host::CpuidRegisters& leaf0)
{
    char text[12];
    std::memcpy(text, &leaf0.ebx, 4);
    std::memcpy(text + 4, &leaf0.edx, 4);
    std::memcpy(text + 8, &leaf0.ecx, 4);
    return std::string(text, sizeof text);
}

} // namespace

CpuidRecord ReadCpuid()
{
    CpuidRecord record;
    record.supported = host::CpuidSupported();
    // Return before any CPUID instruction is issued on a processor that lacks it.
    if (!record.supported)
        return record;
    record.vendor = VendorOf(host::Cpuid(0));
    const host::CpuidRegisters leaf1 = host::Cpuid(1);
    record.signature = leaf1.eax;
    record.standardEdx = leaf1.edx;
    // Leaf 0x80000000 reports the highest extended leaf. A processor without leaf 0x80000001 may
    // answer it with unrelated data, so it is read only after this check.
    if (host::Cpuid(0x80000000u).eax >= 0x80000001u)
        record.extendedEdx = host::Cpuid(0x80000001u).edx;
    record.systemEnablesSse = true;
    return record;
}

unsigned short IsCpuIdSupported() { return host::CpuidSupported() ? 1 : 0; }

int CpuString(const CpuidRecord& record)
{
    if (record.vendor == "GenuineIntel")
        return 0;
    if (record.vendor == "CyrixInstead")
        return 1;
    if (record.vendor == "AuthenticAMD")
        return 2;
    return -1;
}

int CpuString() { return CpuString(ReadCpuid()); }

unsigned short CpuSignature(const CpuidRecord& record) { return static_cast<unsigned short>(record.signature & 0xFFFF); }

unsigned short CpuSignature() { return CpuSignature(ReadCpuid()); }

std::uint32_t CpuFeatures(const CpuidRecord& record)
{
    // The reused bits are masked out of leaf 1 first, then taken from the extended leaf for vendor
    // 2 alone, where they carry the meanings that CSystem gives them.
    std::uint32_t features = record.standardEdx & ~kExtendedOnly;
    if (CpuString(record) == 2)
        features |= record.extendedEdx & kExtendedOnly;
    // SSE brings the extended MMX instructions with it, so code that tests xMMX works without
    // looking at SSE too.
    if (features & CSystem::iSSE)
        features |= CSystem::xMMX;
    return WithLongModeRule(record, features);
}

std::uint32_t CpuFeatures() { return CpuFeatures(ReadCpuid()); }

ProcessorDetection DetectProcessor(const CpuidRecord& record)
{
    constexpr ProcessorDetection unknownProcessor{CSystem::none, CSystem::iP5};
    if (!record.supported)
        return unknownProcessor;

    const unsigned signature = CpuSignature(record);
    // Drops the stepping and keeps family and model: signature 0x0583 gives key 0x580, which
    // AmdType maps to AMDK6_2.
    const unsigned key = signature & 0xFF0;
    std::uint32_t features = CpuFeatures(record);
    switch (CpuString(record)) {
    case 0: {
        // Takes bits 8 to 15, so a family of 15 or a nonzero type field gives an index above 6,
        // which IntelType limits to 7. Signature 0x0673 gives 6 with stepping 3; with MMX and SSE
        // reported it passes both table lookups and ends as IntelPentiumIII, unless the system has
        // SSE turned off. The Pentium II fallback further down also clears bits 25 and 22, SSE and
        // extended MMX, so the features agree with the type.
        const unsigned familyByte = (signature >> 8) & 0xFF;
        if (!(features & CSystem::iMMX))
            return {IntelType(kIntelWithoutMmx, familyByte), features};
        if (!(features & CSystem::iSSE))
            return {IntelType(kIntelWithMmx, familyByte), features};
        // Early steppings, or a system that does not enable SSE, make a
        // Pentium II of it; a 64-bit processor always has SSE.
        if (!LongMode(record) && ((signature & 0xF) < 2 || !record.systemEnablesSse))
            return {CSystem::IntelPentiumII, features & 0xFDBFFFFFu};
        return {CSystem::IntelPentiumIII, features};
    }
    case 1: return {CyrixType(key), features};
    case 2: return {AmdType(key), features};
    // An unknown vendor's own feature bits are not used; it gets iP5, plus the SSE set when it
    // reports long mode.
    default: return {CSystem::none, WithLongModeRule(record, CSystem::iP5)};
    }
}

// Matches the enum name without regard to case, not the display name. The features come from the
// table and not from the running processor, so a forced type can claim instructions that the
// machine lacks. No match gives nullopt, and "none" is a valid name with no features.
std::optional<ProcessorDetection> ForcedProcessor(std::string_view name)
{
    for (int type = 0; type < CSystem::kProcessorTypeCount; ++type)
        if (host::EqualsNoCase(name, kTypes[type].enumName))
            return ProcessorDetection{static_cast<CSystem::ProcessorType>(type), kTypes[type].features};
    return std::nullopt;
}

char const* ProcessorTypeName(int type)
{
    return type >= 0 && type < CSystem::kProcessorTypeCount ? kTypes[type].name : "Unknown";
}

char const* ProcessorEnumName(int type)
{
    // Unlike ProcessorTypeName, an index out of range gives null here, so callers have to test the
    // result before using it as a string.
    return type >= 0 && type < CSystem::kProcessorTypeCount ? kTypes[type].enumName : nullptr;
}

std::string CSystem::ProcessorName()
{
    // Without CPUID the name is empty, even when a type was forced through the environment.
    if (!IsCpuIdSupported())
        return std::string();
    return ProcessorTypeName(cProcessor);
}

unsigned CSystem::ProcessorSpeed()
{
    // The time-stamp counter must exist before it is read. The call then busy-waits for at least
    // three measuring rounds, a few milliseconds in total, and returns cycles per microsecond,
    // that is MHz.
    if (!IsCpuIdSupported() || !(CpuFeatures() & iTSC))
        return 0;
    return CpuTSCSpeed().normalizedFrequency;
}

namespace {

// The polling windows were chosen for a counter of the PC timer's rate;
// faster counters poll for the same time, not for the same ticks.
constexpr std::int64_t kReferenceCounterRate = 1'193'182;

std::int64_t Ticks(std::int64_t referenceTicks, std::int64_t frequency)
{
    // At 10,000,000 ticks a second, 50 reference ticks become 419 and 1000 become 8380, about 0.84
    // ms. The maximum keeps a counter slower than the reference from getting a window of too few
    // ticks.
    return std::max(referenceTicks, referenceTicks * frequency / kReferenceCounterRate);
}

// a / b rounded to nearest, b > 0.
std::uint64_t RoundedDivision(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t q = a / b;
    // An exact half goes down: 7 / 2 has remainder 1, and 1 * 2 > 2 is false, so the result is 3.
    return (a % b) * 2 > b ? q + 1 : q;
}

class ProcessorTscSource final : public TscSource {
public:
    std::int64_t Counter() override
    {
        LARGE_INTEGER count{};
        QueryPerformanceCounter(&count);
        return count.QuadPart;
    }
    std::uint32_t Stamp() override { return static_cast<std::uint32_t>(host::ReadTimeStampCounter()); }
    void RaisePriority() override
    {
        // The old priority doubles as a flag: if it cannot be read, neither this method nor
        // RestorePriority changes anything.
        iPrevious = GetThreadPriority(GetCurrentThread());
        if (iPrevious != THREAD_PRIORITY_ERROR_RETURN)
            SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    }
    void RestorePriority() override
    {
        if (iPrevious != THREAD_PRIORITY_ERROR_RETURN)
            SetThreadPriority(GetCurrentThread(), iPrevious);
    }

private:
    int iPrevious = THREAD_PRIORITY_ERROR_RETURN;
};

} // namespace

// Runs rounds of two polling loops and sums their cycles and microseconds. The first loop lets the
// raised priority settle, the second spans the measured window. It stops once the last three
// rounds agree, or after 20 rounds on a machine whose clock will not hold still. A frequency of
// zero or less gives all zeros, as no time could be derived from it.
FREQ_INFO CpuTSCSpeed(std::int64_t frequency, TscSource& source)
{
    if (frequency <= 0)
        return {0, 0, 0, 0};
    const std::int64_t startTicks = Ticks(50, frequency);
    const std::int64_t measureTicks = Ticks(1000, frequency);

    std::uint64_t totalCycles = 0;
    std::uint64_t totalMicroseconds = 0;
    std::uint64_t last[3] = {0, 0, 0};
    for (int round = 0;; ++round) {
        std::int64_t t0 = source.Counter();
        source.RaisePriority();
        std::int64_t t1 = t0;
        std::uint32_t stamp0 = 0;
        do {
            // Both loops read the counter and then the stamp, so the delay between the two reads
            // is about the same at either end of the window and largely cancels out.
            t1 = source.Counter();
            stamp0 = source.Stamp();
        } while (t1 - t0 < startTicks);
        // The window starts at the counter value that was read together with stamp0, not at the
        // start of the settling loop.
        t0 = t1;
        std::uint32_t stamp1 = 0;
        do {
            t1 = source.Counter();
            stamp1 = source.Stamp();
        } while (t1 - t0 < measureTicks);
        // Priority is given back in every round, so other threads can run between measurements.
        source.RestorePriority();

        // Unsigned 32-bit subtraction survives one wrap of the stamp: from 0xFFFFFF00 to
        // 0x00000100 it gives 0x200.
        const std::uint64_t cycles = static_cast<std::uint32_t>(stamp1 - stamp0);
        // The minimum of 1 keeps the divisions by this round's time and by the total from dividing
        // by zero.
        const std::uint64_t microseconds =
            std::max<std::uint64_t>(1, RoundedDivision(static_cast<std::uint64_t>(t1 - t0) * 1'000'000u,
                                                       static_cast<std::uint64_t>(frequency)));
        totalCycles += cycles;
        totalMicroseconds += microseconds;

        // A ring of the last three rates; the order does not matter to the test below.
        last[round % 3] = RoundedDivision(cycles, microseconds);
        if (round + 1 >= 3) {
            if (round + 1 >= 20)
                break;
            // Comparing 3 * f with the sum avoids a fractional mean: a difference of 3 is 1 MHz
            // from it. Rates 500, 501 and 500 sum to 1501 and differ by -1, 2 and -1, so they
            // count as steady.
            const std::uint64_t sum = last[0] + last[1] + last[2];
            const bool steady = std::all_of(std::begin(last), std::end(last), [sum](std::uint64_t f) {
                const std::int64_t difference = static_cast<std::int64_t>(3 * f) - static_cast<std::int64_t>(sum);
                return difference >= -3 && difference <= 3;
            });
            if (steady)
                break;
        }
    }

    // Rounds up in two steps, each from a digit of 6 instead of 5. A ratio of 499.56 has 4995
    // tenths and a hundredths digit of 6, so tenths becomes 4996; its last digit is 6 and the
    // result is 500. A ratio of 499.55 stays at 4995 and gives 499.
    const std::uint64_t raw = totalCycles / totalMicroseconds;
    std::uint64_t tenths = totalCycles * 10 / totalMicroseconds;
    if (totalCycles * 100 / totalMicroseconds - tenths * 10 >= 6)
        ++tenths;
    const std::uint64_t normalized = tenths - raw * 10 >= 6 ? raw + 1 : raw;
    return {static_cast<std::uint32_t>(totalCycles), static_cast<std::uint32_t>(totalMicroseconds),
            static_cast<std::uint32_t>(raw), static_cast<std::uint32_t>(normalized)};
}

FREQ_INFO CpuTSCSpeed()
{
    LARGE_INTEGER frequency{};
    if (!QueryPerformanceFrequency(&frequency))
        return {0, 0, 0, 0};
    ProcessorTscSource source;
    return CpuTSCSpeed(frequency.QuadPart, source);
}

CSystemInitializer::CSystemInitializer()
{
    // Several instances may be constructed; the first one does the work and the others keep its
    // result.
    if (done)
        return;
    done = true;
    ProcessorDetection detection = DetectProcessor(ReadCpuid());
    // An unset or empty variable leaves detection alone. An unknown name is reported on the debug
    // output and otherwise ignored, so a typing error does not change which code paths run.
    if (const char* forced = std::getenv("MERIDANE_PROCESSOR"); forced != nullptr && forced[0] != '\0') {
        if (auto profile = ForcedProcessor(forced))
            detection = *profile;
        else
            OutputDebugStringA((std::string("MERIDANE_PROCESSOR=") + forced +
                                " names no processor type; the detected one is kept\n").c_str());
    }
    CSystem::cProcessor = detection.type;
    CSystem::cFeatures = static_cast<CSystem::FeatureType>(detection.features);
}

} // namespace Vezaziz
