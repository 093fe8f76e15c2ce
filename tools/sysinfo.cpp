// Prints what the engine knows of the processor: vendor, type, name and the
// feature bits the processor-specific routines are chosen by.
//   sysinfo [--speed]   --speed also measures the time-stamp counter
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/system.h"
#include "platform/host/cpu.h"

namespace {

using Vezaziz::CSystem;

// Reads the processor's identity through CPUID and the engine's CSystem and prints it line by
// line. Vendor and signature come from one CPUID record, the brand text from the extended leaves
// read here, and type, name and features from CSystem. The feature word is fetched once and tested
// bit by bit against a table. The clock measurement runs last and only on request.
std::string BrandString()
{
    if (host::Cpuid(0x80000000u).eax < 0x80000004u)
        return std::string();
    // Three leaves of 16 bytes fill 48 characters; the 49th stays zero, so the text ends even when
    // the processor uses them all.
    char text[49] = {};
    for (unsigned i = 0; i < 3; ++i) {
        const host::CpuidRegisters r = host::Cpuid(0x80000002u + i);
        // The registers are copied as raw bytes, so the structure has to hold EAX, EBX, ECX and
        // EDX in that order without gaps. The last round writes bytes 32 to 47.
        std::memcpy(text + 16 * i, &r, 16);
    }
    const std::string brand(text);
    const auto first = brand.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return brand.substr(first, brand.find_last_not_of(' ') - first + 1);
}

const char* OnOff(std::uint32_t features, std::uint32_t bit) { return (features & bit) != 0 ? "on" : "off"; }

} // namespace

int main(int argc, char** argv)
{
    const bool speed = argc > 1 && std::strcmp(argv[1], "--speed") == 0;
    const Vezaziz::CpuidRecord record = Vezaziz::ReadCpuid();
    const unsigned signature = Vezaziz::CpuSignature(record);
    const std::uint32_t features = CSystem::ProcessorFeatures();

    std::printf("vendor:    %s\n", record.vendor.c_str());
    std::printf("brand:     %s\n", BrandString().c_str());
    // Leaf 1 gives later families and models in its extended fields.
    unsigned family = (record.signature >> 8) & 0xF;
    unsigned model = (record.signature >> 4) & 0xF;
    // The extended family is added only to 15: 0x00800F11 gives 15 + 8 = 23.
    if (family == 0xF)
        family += (record.signature >> 20) & 0xFF;
    // The extended model forms the high four bits: 0x000906EA has family 6, model 0xE and
    // extension 9, hence 0x9E, printed as 158.
    if (family >= 6)
        model |= ((record.signature >> 16) & 0xF) << 4;
    std::printf("signature: 0x%04X (family %u, model %u, stepping %u)\n", signature, family, model, signature & 0xF);
    std::printf("type:      %d %s\n", static_cast<int>(CSystem::Processor()),
                Vezaziz::ProcessorEnumName(CSystem::Processor()));
    std::printf("name:      %s\n", CSystem::ProcessorName().c_str());
    // A variable that is set but empty prints nothing, just like one that is not set.
    if (const char* forced = std::getenv("MERIDANE_PROCESSOR"); forced != nullptr && forced[0] != '\0')
        std::printf("forced:    MERIDANE_PROCESSOR=%s\n", forced);
    std::printf("features:  0x%08X\n", static_cast<unsigned>(features));

    struct Flag {
        const char* name;
        std::uint32_t bit;
    };
    const Flag flags[] = {
        {"iP5 (floating point)", CSystem::iP5},  {"TSC", CSystem::iTSC},
        {"xP6 (conditional moves)", CSystem::xP6}, {"iMMX", CSystem::iMMX},
        {"xMMX (extended MMX)", CSystem::xMMX},   {"SSE", CSystem::iSSE},
        {"SSE2", CSystem::iSSE2},                  {"x3DNOW (extended 3DNow!)", CSystem::x3DNOW},
        {"3DNow!", CSystem::i3DNOW},
    };
    for (const Flag& flag : flags)
        std::printf("  %-26s %s\n", flag.name, OnOff(features, flag.bit));
    if (speed)
        std::printf("speed:     %u MHz\n", CSystem::ProcessorSpeed());
    return 0;
}
