// The colour steps of both filler forms against the channel-unit rules
// (colour_models.h) over random texels, destinations, intensities and
// factors: the lane arithmetic of the Pentium II forms must come out as
// these rules say, quirks included.
#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/raster/pii_spans.h"
#include "engine/raster/portable_spans.h"
#include "colour_models.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;

using colourmodel::Factors;
using colourmodel::Format;
using colourmodel::Variant;

// One colour step in both forms, with the rule that predicts it. A null portable pointer means
// only the processor form is run. The mono and factors flags say which random inputs the step
// gets; an input that is off stays 0.
struct Case {
    const char* name;
    void (*portable)();
    void (*processor)(std::int32_t, std::int32_t, CRenderEdgeV2*);
    Variant variant;
    bool mono;
    bool factors;
};

// The portable add and subtract fillers with factors have Gouraudmono in their names, yet their
// rows set mono to false: the rules for these variants do not read the intensity.
const Case kCases[] = {
    {"Gouraudmono", Texture1516LinearGouraudmono1516C, Texture16LinearGouraudmono1516AsmPII, Variant::gouraudmono,
     true, false},
    {"OpacityGouraudmono", Texture1516LinearOpacityGouraudmono1516C, Texture16LinearOpacityGouraudmono1516AsmPII,
     Variant::opacityGouraudmono, true, false},
    {"AddTransparency", Texture1516LinearAddTransparency1516C, Texture16LinearAddTransparency1516AsmPII, Variant::add,
     false, false},
    {"SrcSubDestTransparency", Texture1516LinearSrcSubDestTransparency1516C,
     Texture16LinearSrcSubDestTransparency1516AsmPII, Variant::srcSubDest, false, false},
    {"DestSubSrcTransparency", Texture1516LinearDestSubSrcTransparency1516C,
     Texture16LinearDestSubSrcTransparency1516AsmPII, Variant::destSubSrc, false, false},
    {"AddTransparencyGouraudmono", nullptr, Texture16LinearAddTransparencyGouraudmono1516AsmPII, Variant::addMono, true,
     false},
    {"AddVarTransparency", Texture1516LinearAddVarTransparencyGouraudmono1516C,
     Texture16LinearAddVarTransparency1516AsmPII, Variant::varAdd, false, true},
    {"SrcSubDestVarTransparency", Texture1516LinearSrcSubDestVarTransparencyGouraudmono1516C,
     Texture16LinearSrcSubDestVarTransparency1516AsmPII, Variant::varSrcSubDest, false, true},
    {"DestSubSrcVarTransparency", Texture1516LinearDestSubSrcVarTransparencyGouraudmono1516C,
     Texture16LinearDestSubSrcVarTransparency1516AsmPII, Variant::varDestSubSrc, false, true},
    {"VarTransparencyGouraudmono", Texture1516LinearVarTransparencyGouraudmono1516C,
     Texture16LinearVarTransparencyGouraudmono1516AsmPII, Variant::varBlend, true, true},
};

class ColourModel : public ::testing::TestWithParam<Case> {};

// Each form is held to its own rule because they round differently. For 5-6-5 red 31 at intensity
// 17000, the portable gouraudmono gives 31 × 17000 / 32768 = 16, while the processor form first
// reduces the intensity to level 16 and gives 31 × 16 / 32 = 15.
TEST_P(ColourModel, RandomPixelsFollowTheChannelRules)
{
    const Case& c = GetParam();
    // A fixed seed gives every run and every case the same start, so a reported mismatch can be
    // reproduced.
    std::uint32_t seed = 2024;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    int mismatches = 0;
    for (bool r565 : {true, false}) {
        const Format f{r565};
        for (int i = 0; i < 3000; ++i) {
            // The upper bits are taken because the low bits of such a generator repeat after short
            // periods. In 5-5-5 the top bit is random as well; Format::Split masks it off and Join
            // leaves it clear.
            const auto t = static_cast<std::uint16_t>(next() >> 16);
            const auto d = static_cast<std::uint16_t>(next() >> 16);
            const int b = c.mono ? static_cast<int>(next() >> 17) : 0;  // 0 .. 32767
            Factors w{0, 0, 0};
            if (c.factors) {
                // Factors are 32nds from 0 to 32 inclusive, so the remainder is by 33; at 32 a
                // blend takes the source alone. The fillers read them from globals, the model gets
                // the same values in w.
                w = {static_cast<int>(next() >> 8) % 33, static_cast<int>(next() >> 8) % 33, static_cast<int>(next() >> 8) % 33};
                SetGlobalAlpha(w.r, w.g, w.b);
            }
            SpanRun run(r565, {t}, {d}, b);
            if (c.portable) {
                const std::uint16_t want = colourmodel::Portable(c.variant, f, {t}, d, b, w);
                const std::uint16_t got = run.Portable(c.portable)[0];
                // Every mismatch is counted but only the first nine are printed, both forms
                // together, so a broken filler does not flood the output.
                if (got != want && ++mismatches < 10)
                    ADD_FAILURE() << c.name << " portable " << (r565 ? "565" : "555") << std::hex << " t " << t << " d "
                                  << d << std::dec << " b " << b << " a " << w.r << "," << w.g << "," << w.b << std::hex
                                  << ": got " << got << " want " << want;
            }
            const std::uint16_t want = colourmodel::Processor(c.variant, f, {t}, d, b, w);
            const std::uint16_t got = run.Processor(c.processor)[0];
            if (got != want && ++mismatches < 10)
                ADD_FAILURE() << c.name << " processor " << (r565 ? "565" : "555") << std::hex << " t " << t << " d " << d
                              << std::dec << " b " << b << " a " << w.r << "," << w.g << "," << w.b << std::hex
                              << ": got " << got << " want " << want;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The case name becomes the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Fillers, ColourModel, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
