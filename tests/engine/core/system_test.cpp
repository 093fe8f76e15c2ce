/*
 * Checks processor detection without needing the processors: hand-made CPUID records go through
 * DetectProcessor, which returns a type and a feature word, and the tests compare both with known
 * answers. A type forced by name is a second way to the same pair. The frequency measurement runs
 * against a scripted clock, so its rounds and results can be worked out by hand. Two tests do
 * depend on the real machine: one reads its CPUID directly, the other runs the sysinfo program
 * with and without a forced type in the environment.
 */
#include "engine/core/system.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.h"

namespace {

using Vezaziz::CpuidRecord;
using Vezaziz::CSystem;
using Vezaziz::DetectProcessor;

// Bit 29 of the extended feature word, the long-mode flag of a 64-bit processor. The Athlon64, Zen
// and Intel64 rows below carry it inside their words, for example 0x2FD3FBFF; the 32-bit rows do
// not.
constexpr std::uint32_t kLongMode = 0x20000000;

// The rows are filled by position, so members cannot be reordered without changing every row. The
// label becomes part of the test's name and must be unique, with letters, digits and underscores
// only.
struct RecordedProcessor {
    const char* label;
    CpuidRecord record;
    CSystem::ProcessorType type;
    // In every row p6 is expected exactly where bit 15 of the leaf-1 word, conditional move, is
    // set: the Cyrix word 0x0080A135 has it, the K6-2 word 0x008021BF does not. It is therefore
    // not a sign of an Intel processor.
    bool sse, sse2, mmx, p6, threeDNow;
};

// Leaves what it does not set, such as supported, at its default. A signature reads as family,
// model and stepping: 0x672 is family 6, model 7, stepping 2. With sseEnabled false the processor
// offers SSE but the system has not enabled it, which must count as no SSE.
CpuidRecord Record(const char* vendor, std::uint32_t signature, std::uint32_t standard, std::uint32_t extended = 0,
                   bool sseEnabled = true)
{
    CpuidRecord r;
    r.vendor = vendor;
    r.signature = signature;
    r.standardEdx = standard;
    r.extendedEdx = extended;
    r.systemEnablesSse = sseEnabled;
    return r;
}

class RecordedDetection : public ::testing::TestWithParam<RecordedProcessor> {};

// The Pentium III word 0x0383F9FF has bits 23 (MMX) and 25 (SSE) set and bit 26 (SSE2) clear. The
// same word with stepping 1, or without the system's support, must come out as a Pentium II
// without SSE, so the word alone decides neither the type nor the features.
TEST_P(RecordedDetection, GivesTypeAndNamedFeatures)
{
    const RecordedProcessor& p = GetParam();
    const Vezaziz::ProcessorDetection d = DetectProcessor(p.record);
    EXPECT_EQ(d.type, p.type);
    EXPECT_EQ((d.features & CSystem::iSSE) != 0, p.sse);
    EXPECT_EQ((d.features & CSystem::iSSE2) != 0, p.sse2);
    EXPECT_EQ((d.features & CSystem::iMMX) != 0, p.mmx);
    EXPECT_EQ((d.features & CSystem::xP6) != 0, p.p6);
    EXPECT_EQ((d.features & CSystem::i3DNOW) != 0, p.threeDNow);
    // The extended-MMX bit follows SSE on every processor with SSE.
    if (d.features & CSystem::iSSE) {
        EXPECT_NE(d.features & CSystem::xMMX, 0u);
    }
}

// Signatures and feature words as these processors report them.
INSTANTIATE_TEST_SUITE_P(
    Processors, RecordedDetection,
    ::testing::Values(
        RecordedProcessor{"i486", Record("GenuineIntel", 0x480, 0x00000003), CSystem::Intel80486, false, false, false, false, false},
        RecordedProcessor{"Pentium", Record("GenuineIntel", 0x52C, 0x000001BF), CSystem::IntelPentium, false, false, false, false, false},
        RecordedProcessor{"PentiumMMX", Record("GenuineIntel", 0x543, 0x008001BF), CSystem::IntelPentiumMMX, false, false, true, false, false},
        RecordedProcessor{"PentiumPro", Record("GenuineIntel", 0x619, 0x0000FBFF), CSystem::IntelPentiumPro, false, false, false, true, false},
        RecordedProcessor{"PentiumII", Record("GenuineIntel", 0x634, 0x0080FBFF), CSystem::IntelPentiumII, false, false, true, true, false},
        RecordedProcessor{"PentiumIII", Record("GenuineIntel", 0x672, 0x0383F9FF), CSystem::IntelPentiumIII, true, false, true, true, false},
        RecordedProcessor{"PentiumIIIStepping1", Record("GenuineIntel", 0x671, 0x0383F9FF), CSystem::IntelPentiumII, false, false, true, true, false},
        RecordedProcessor{"PentiumIIIWithoutSystemSse", Record("GenuineIntel", 0x672, 0x0383F9FF, 0, false), CSystem::IntelPentiumII, false, false, true, true, false},
        RecordedProcessor{"Pentium4", Record("GenuineIntel", 0xF24, 0xBFEBFBFF), CSystem::IntelPentiumIII, true, true, true, true, false},
        // Leaf-1 bit 31 of a current Intel processor is PBE, not 3DNow!, and
        // stepping 0 must not cost it SSE.
        RecordedProcessor{"Intel64Stepping0", Record("GenuineIntel", 0x0690, 0xBFEBFBFF, 0x2C100800), CSystem::IntelPentiumIII, true, true, true, true, false},
        RecordedProcessor{"AmdK5", Record("AuthenticAMD", 0x501, 0x000003BF), CSystem::AMDK5Model0, false, false, false, false, false},
        RecordedProcessor{"AmdK6_2", Record("AuthenticAMD", 0x58C, 0x008021BF, 0x808029BF), CSystem::AMDK6_2, false, false, true, false, true},
        RecordedProcessor{"AmdK6_III", Record("AuthenticAMD", 0x591, 0x008021BF, 0x808029BF), CSystem::AMDK6_III, false, false, true, false, true},
        RecordedProcessor{"AmdK7", Record("AuthenticAMD", 0x612, 0x0183F9FF, 0xC1C3F9FF), CSystem::AMDK7, false, false, true, true, true},
        // A 64-bit AMD still reports 3DNow! in the extended leaf; it is not
        // used, and SSE comes from leaf 1, not from the extended bit 25.
        RecordedProcessor{"Athlon64", Record("AuthenticAMD", 0x0F4A, 0x078BFBFF, 0xE3D3FBFF), CSystem::none, true, true, true, true, false},
        RecordedProcessor{"Zen", Record("AuthenticAMD", 0x0F20, 0x178BFBFF, 0x2FD3FBFF), CSystem::none, true, true, true, true, false},
        RecordedProcessor{"Cyrix6x86MX", Record("CyrixInstead", 0x600, 0x0080A135), CSystem::Cx6x86MX, false, false, true, true, false},
        RecordedProcessor{"CyrixMediaGX", Record("CyrixInstead", 0x440, 0x00000005), CSystem::CxMediaGX, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<RecordedProcessor>& info) { return std::string(info.param.label); });

TEST(Detection, UnknownVendorOrNoInstructionIsTypeNoneWithTheFloatingPointBit)
{
    // Signature family and model and the feature word match the Pentium III row, so only the
    // vendor string differs. Without the long-mode bit an unknown vendor's MMX and SSE bits are
    // not believed.
    const auto other = DetectProcessor(Record("CentaurHauls", 0x673, 0x0383F9FF));
    EXPECT_EQ(other.type, CSystem::none);
    EXPECT_EQ(other.features, 1u);
    EXPECT_STREQ(Vezaziz::ProcessorTypeName(other.type), "Unknown");

    CpuidRecord none;
    none.supported = false;
    EXPECT_EQ(DetectProcessor(none).type, CSystem::none);
    EXPECT_EQ(DetectProcessor(none).features, 1u);

    // On a 64-bit processor SSE and SSE2 are there whoever made it.
    const auto other64 = DetectProcessor(Record("HygonGenuine", 0x0F00, 0x178BFBFF, kLongMode));
    // The type stays none because the types name 32-bit processors; only the features are taken
    // from the word.
    EXPECT_EQ(other64.type, CSystem::none);
    EXPECT_NE(other64.features & CSystem::iSSE, 0u);
    EXPECT_NE(other64.features & CSystem::iSSE2, 0u);
}

TEST(Detection, VendorsAndNames)
{
    EXPECT_EQ(Vezaziz::CpuString(Record("GenuineIntel", 0, 0)), 0);
    EXPECT_EQ(Vezaziz::CpuString(Record("CyrixInstead", 0, 0)), 1);
    EXPECT_EQ(Vezaziz::CpuString(Record("AuthenticAMD", 0, 0)), 2);
    // One wrong letter at the very end is enough for -1, so the whole vendor string has to be
    // compared and not just a prefix.
    EXPECT_EQ(Vezaziz::CpuString(Record("AuthenticAMX", 0, 0)), -1);
    EXPECT_STREQ(Vezaziz::ProcessorTypeName(CSystem::AMDK6_2), "AMD K6-2 Model 8");
    EXPECT_STREQ(Vezaziz::ProcessorTypeName(CSystem::Cx6x86MX), "Cyrix 6x86MX / M II");
    // Numbers that name no type, above or below the range, share the text of type none, so a
    // caller can print any number.
    EXPECT_STREQ(Vezaziz::ProcessorTypeName(25), "Unknown");
    EXPECT_STREQ(Vezaziz::ProcessorTypeName(-1), "Unknown");
}

// Needs an x86-64 machine, where SSE and SSE2 belong to the base instruction set. The 3DNow! bits
// must be clear even if the processor still reports them, as the Athlon64 row does.
TEST(Detection, ThisProcessorHasSseAndSse2AndNo3DNow)
{
    const auto d = DetectProcessor(Vezaziz::ReadCpuid());
    EXPECT_NE(d.features & CSystem::iSSE, 0u);
    EXPECT_NE(d.features & CSystem::iSSE2, 0u);
    EXPECT_EQ(d.features & (CSystem::i3DNOW | CSystem::x3DNOW), 0u);
}

TEST(ForcedProcessor, FeaturesFitTheType)
{
    for (int type = 0; type < CSystem::kProcessorTypeCount; ++type) {
        const char* name = Vezaziz::ProcessorEnumName(type);
        // Fatal on purpose: a gap in the names would otherwise pass a null name to ForcedProcessor
        // and to the messages below.
        ASSERT_NE(name, nullptr);
        const auto forced = Vezaziz::ForcedProcessor(name);
        ASSERT_TRUE(forced) << name;
        EXPECT_EQ(forced->type, type);
        // No 32-bit type of the table had SSE2, and only the Pentium III SSE.
        EXPECT_EQ(forced->features & CSystem::iSSE2, 0u) << name;
        EXPECT_EQ((forced->features & CSystem::iSSE) != 0, type == CSystem::IntelPentiumIII) << name;
    }
    // Bits in neither mask are not checked. The row for none has every bit absent, so a forced
    // none lacks even the floating-point bit that a detected none keeps.
    struct Expected {
        const char* name;
        std::uint32_t present;
        std::uint32_t absent;
    };
    // The changed letter case in two of the names shows that the lookup ignores case.
    const Expected table[] = {
        {"none", 0, 0xFFFFFFFFu},
        {"IntelPentium", CSystem::iP5, CSystem::iMMX | CSystem::xP6},
        {"intelpentiummmx", CSystem::iP5 | CSystem::iMMX, CSystem::xP6},
        {"IntelPentiumII", CSystem::iMMX | CSystem::xP6, CSystem::iSSE},
        {"INTELPENTIUMIII", CSystem::iMMX | CSystem::xP6 | CSystem::iSSE | CSystem::xMMX, CSystem::i3DNOW},
        {"AMDK6_2", CSystem::iMMX | CSystem::i3DNOW, CSystem::xP6},
    };
    for (const Expected& e : table) {
        const auto forced = Vezaziz::ForcedProcessor(e.name);
        ASSERT_TRUE(forced) << e.name;
        EXPECT_EQ(forced->features & e.present, e.present) << e.name;
        EXPECT_EQ(forced->features & e.absent, 0u) << e.name;
    }
    // A part of a name is not enough: IntelPentium is known, Pentium is not.
    EXPECT_FALSE(Vezaziz::ForcedProcessor("Pentium"));
    EXPECT_FALSE(Vezaziz::ForcedProcessor(""));
}

// The frequency measurement against a scripted counter: each poll reads the
// performance counter and the time-stamp counter once.
class ScriptedTsc final : public Vezaziz::TscSource {
public:
    ScriptedTsc(std::int64_t ticksPerPoll, std::uint32_t cyclesPerPoll) : iTicks(ticksPerPoll), iCycles(cyclesPerPoll) {}
    // Advances before it returns, so the first reading is one step and not zero. Only differences
    // between readings carry meaning.
    std::int64_t Counter() override { return iCounter += iTicks; }
    std::uint32_t Stamp() override
    {
        // With jitter on, each reading in an odd round adds 5000 cycles more. At 500 cycles per
        // poll the rounds alternate between 5500 and 500, so their results never settle.
        iStamp += iCycles + (iJitter ? (iRounds % 2 ? 5000u : 0u) : 0u);
        return iStamp;
    }
    void RaisePriority() override
    {
        // Counts rounds by relying on the measurement to raise the priority once per round.
        // iRaised must be back at zero afterwards, which shows that each raise was undone.
        ++iRounds;
        ++iRaised;
    }
    void RestorePriority() override { --iRaised; }

    bool iJitter = false;
    int iRounds = 0;
    int iRaised = 0;

private:
    std::int64_t iTicks;
    std::uint32_t iCycles;
    std::int64_t iCounter = 0;
    // Starts 65,536 cycles below the wrap, so at 4001 cycles per poll the 17th reading has passed
    // it. Elapsed cycles come out right only as 32-bit unsigned differences.
    std::uint32_t iStamp = 0xFFFF0000u;  // wraps during the measurement
};

TEST(TscSpeed, SteadyCounterStopsAfterThreeRoundsWithRoundedFrequency)
{
    // 3 µs and 4001 cycles per poll: 1333.67 MHz.
    ScriptedTsc source(3, 4001);
    const Vezaziz::FREQ_INFO info = Vezaziz::CpuTSCSpeed(1'000'000, source);
    // Three is the least number of rounds the measurement accepts, even when the first ones agree
    // exactly.
    EXPECT_EQ(source.iRounds, 3);
    EXPECT_EQ(source.iRaised, 0);
    // A round lasts until 1000 µs have gone by: 333 polls make 999 µs, the 334th makes 1002. The
    // totals are sums over all three rounds, not averages.
    EXPECT_EQ(info.cycles, 3u * 334u * 4001u);
    EXPECT_EQ(info.microseconds, 3u * 1002u);
    // 4,009,002 cycles over 3006 µs are 1333.67: the raw value drops the fraction and the
    // normalized one is the nearest whole number.
    EXPECT_EQ(info.rawFrequency, 1333u);
    EXPECT_EQ(info.normalizedFrequency, 1334u);
}

TEST(TscSpeed, UnsteadyCounterStopsAtTwentyRounds)
{
    ScriptedTsc source(1, 500);
    source.iJitter = true;
    const Vezaziz::FREQ_INFO info = Vezaziz::CpuTSCSpeed(1'000'000, source);
    // The limit ends a measurement that would otherwise go on forever under this jitter.
    EXPECT_EQ(source.iRounds, 20);
    // Without jitter the result would be 500, so the value must include the slower and the faster
    // rounds alike.
    EXPECT_GT(info.rawFrequency, 500u);
}

TEST(TscSpeed, FastCounterPollsForTheSameTimeAndNoRateGivesZeros)
{
    // A 1 GHz counter: one poll per microsecond, 2000 cycles each.
    ScriptedTsc source(1000, 2000);
    const Vezaziz::FREQ_INFO info = Vezaziz::CpuTSCSpeed(1'000'000'000, source);
    EXPECT_EQ(info.normalizedFrequency, 2000u);
    // Taking 1000 ticks for 1000 µs would end each round after one poll, about 3 µs in all. The
    // bound leaves some room below three full rounds.
    EXPECT_GT(info.microseconds, 3u * 800u);

    ScriptedTsc unused(1, 1);
    // Without a rate, ticks cannot be turned into microseconds, so the call has to return before
    // it raises the priority or starts a round.
    const Vezaziz::FREQ_INFO zero = Vezaziz::CpuTSCSpeed(0, unused);
    EXPECT_EQ(zero.cycles + zero.microseconds + zero.rawFrequency + zero.normalizedFrequency, 0u);
    EXPECT_EQ(unused.iRounds, 0);
}

TEST(SystemInfo, ReportsThisMachineAndHonoursTheForcedType)
{
    const auto program = test::ProgramPath("sysinfo").string();
    // Removes the variable first, since a value left in the caller's environment would force a
    // type and spoil the check of the real machine.
    const test::RunResult here = test::Run("env -u MERIDANE_PROCESSOR " + program);
    ASSERT_EQ(here.exitCode, 0) << here.out;
    // The spaces are part of the match: they keep the SSE search from being satisfied by the SSE2
    // line.
    EXPECT_NE(here.out.find("SSE                        on"), std::string::npos) << here.out;
    EXPECT_NE(here.out.find("SSE2                       on"), std::string::npos) << here.out;
    EXPECT_NE(here.out.find("3DNow!                     off"), std::string::npos) << here.out;

    const test::RunResult mmx = test::Run("MERIDANE_PROCESSOR=IntelPentiumMMX " + program);
    ASSERT_EQ(mmx.exitCode, 0) << mmx.out;
    EXPECT_NE(mmx.out.find("type:      6 IntelPentiumMMX"), std::string::npos) << mmx.out;
    EXPECT_NE(mmx.out.find("name:      Intel Pentium MMX"), std::string::npos) << mmx.out;
    EXPECT_NE(mmx.out.find("iMMX                       on"), std::string::npos) << mmx.out;
    // The first run found SSE on, so off here proves that the forced features replace the detected
    // ones instead of adding to them.
    EXPECT_NE(mmx.out.find("SSE                        off"), std::string::npos) << mmx.out;

    const test::RunResult bogus = test::Run("MERIDANE_PROCESSOR=Pentium9 " + program);
    // A name that is not known is reported in the output but is no failure of the program.
    ASSERT_EQ(bogus.exitCode, 0);
    EXPECT_NE(bogus.out.find("names no processor type"), std::string::npos) << bogus.out;
}

} // namespace
