// Worked pixel values of the textured span fillers, portable and Pentium II
// forms side by side, on 5-6-5 and 5-5-5 targets.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/raster/pii_spans.h"
#include "engine/raster/portable_spans.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;
using Portable = void (*)();
using Processor = void (*)(std::int32_t, std::int32_t, CRenderEdgeV2*);

// Pairs the two forms of one span operation so that a single table row can exercise both.
struct Filler {
    const char* name;
    Portable portable;  // null: no portable member
    Processor processor;
};

const Filler kGm{"Gouraudmono", Texture1516LinearGouraudmono1516C, Texture16LinearGouraudmono1516AsmPII};
const Filler kOpGm{"OpacityGouraudmono", Texture1516LinearOpacityGouraudmono1516C,
                   Texture16LinearOpacityGouraudmono1516AsmPII};
const Filler kAdd{"AddTransparency", Texture1516LinearAddTransparency1516C, Texture16LinearAddTransparency1516AsmPII};
const Filler kSrcSub{"SrcSubDestTransparency", Texture1516LinearSrcSubDestTransparency1516C,
                     Texture16LinearSrcSubDestTransparency1516AsmPII};
const Filler kDestSub{"DestSubSrcTransparency", Texture1516LinearDestSubSrcTransparency1516C,
                      Texture16LinearDestSubSrcTransparency1516AsmPII};
// Has no portable form, so the portable column of its rows is a placeholder 0 that is never
// compared.
const Filler kAddMono{"AddTransparencyGouraudmono", nullptr, Texture16LinearAddTransparencyGouraudmono1516AsmPII};
// The portable member has a Gouraudmono name, yet its rows use intensity 0 and still expect
// unshaded colour.
const Filler kVarAdd{"AddVarTransparency", Texture1516LinearAddVarTransparencyGouraudmono1516C,
                     Texture16LinearAddVarTransparency1516AsmPII};
const Filler kVarSrcSub{"SrcSubDestVarTransparency", Texture1516LinearSrcSubDestVarTransparencyGouraudmono1516C,
                        Texture16LinearSrcSubDestVarTransparency1516AsmPII};
const Filler kVarDestSub{"DestSubSrcVarTransparency", Texture1516LinearDestSubSrcVarTransparencyGouraudmono1516C,
                         Texture16LinearDestSubSrcVarTransparency1516AsmPII};
const Filler kVarBlend{"VarTransparencyGouraudmono", Texture1516LinearVarTransparencyGouraudmono1516C,
                       Texture16LinearVarTransparencyGouraudmono1516AsmPII};

// The two forms have separate expected values because they round differently in some cases.
struct PixelCase {
    const Filler* filler;
    bool r565;
    std::uint16_t texel;
    std::uint16_t dest;
    int intensity;
    int alpha;  // all three factors, or -1 to keep the ones set by `factors`
    std::uint16_t portable;
    std::uint16_t processor;
};

// GoogleTest prints the parameter through this when a case fails. The stream is set back to
// decimal before the intensity and factor, since std::hex would otherwise persist.
std::ostream& operator<<(std::ostream& o, const PixelCase& c)
{
    return o << c.filler->name << (c.r565 ? " 565" : " 555") << " texel " << std::hex << c.texel << " over " << c.dest
             << std::dec << " b " << c.intensity << " alpha " << c.alpha;
}

class WorkedPixel : public ::testing::TestWithParam<PixelCase> {};

TEST_P(WorkedPixel, BothForms)
{
    const PixelCase& c = GetParam();
    // The global factors outlive a test, so -1 leaves whatever an earlier case set. Rows whose
    // filler is one of the Var ones give a factor explicitly.
    if (c.alpha >= 0)
        SetGlobalAlpha(c.alpha, c.alpha, c.alpha);
    // A one-pixel span, so the step is left at 0 and the intensity applies exactly as given.
    SpanRun run(c.r565, {c.texel}, {c.dest}, c.intensity);
    if (c.filler->portable) {
        EXPECT_EQ(run.Portable(c.filler->portable)[0], c.portable) << "portable";
    }
    EXPECT_EQ(run.Processor(c.filler->processor)[0], c.processor) << "processor";
}

constexpr bool k565 = true, k555 = false;

// Intensity is a fraction of 32768, so 32767 is just under one: 31 * 32767 / 32768 truncates to 30
// and 63 to 62, the portable 0xf7de. The processor form ends one lower in green, 61, giving
// 0xf7be. On 5-5-5 it is red that ends lower, at 29, giving 0x77de. Intensity 0 writes black over
// any destination.
INSTANTIATE_TEST_SUITE_P(
    MonoShading, WorkedPixel,
    ::testing::Values(PixelCase{&kGm, k565, 0xffff, 0, 32767, -1, 0xf7de, 0xf7be},
                      PixelCase{&kOpGm, k565, 0xffff, 0, 32767, -1, 0xf7be, 0xf7be},
                      PixelCase{&kGm, k555, 0x7fff, 0, 32767, -1, 0x7bde, 0x77de},
                      PixelCase{&kOpGm, k555, 0x7fff, 0, 32767, -1, 0x7bde, 0x77de},
                      PixelCase{&kGm, k565, 0x001f, 0, 16383, -1, 0x000f, 0x000e},
                      PixelCase{&kOpGm, k565, 0x001f, 0, 16383, -1, 0x000e, 0x000e},
                      PixelCase{&kGm, k565, 0xffff, 0x1234, 0, -1, 0, 0}));

// Channels saturate separately. Adding 0x8410 to itself gives 32, 64 and 32, clamped to 31, 63 and
// 31, which is white; subtraction stops at zero. 0xffff less 0x0841 leaves 30, 61 and 30, or
// 0xf7be. On 5-5-5 bit 15 belongs to no channel and is dropped, so 0x8000 plus 0x8000 gives 0. The
// shaded 5-5-5 reds 3 and 2 both end at 1, as they would if the lowest red bit were cleared before
// scaling.
INSTANTIATE_TEST_SUITE_P(
    FixedTransparency, WorkedPixel,
    ::testing::Values(PixelCase{&kAdd, k565, 0x4208, 0x4208, 0, -1, 0x8410, 0x8410},
                      PixelCase{&kAdd, k565, 0x8410, 0x8410, 0, -1, 0xffff, 0xffff},
                      PixelCase{&kAdd, k565, 0x0000, 0x1234, 0, -1, 0x1234, 0x1234},
                      PixelCase{&kAdd, k555, 0x4210, 0x4210, 0, -1, 0x7fff, 0x7fff},
                      PixelCase{&kAdd, k555, 0x8000, 0x8000, 0, -1, 0x0000, 0x0000},
                      PixelCase{&kSrcSub, k565, 0x8410, 0xffff, 0, -1, 0x0000, 0x0000},
                      PixelCase{&kSrcSub, k565, 0x8410, 0x0000, 0, -1, 0x8410, 0x8410},
                      PixelCase{&kSrcSub, k565, 0xffff, 0x0841, 0, -1, 0xf7be, 0xf7be},
                      PixelCase{&kDestSub, k565, 0x8410, 0xffff, 0, -1, 0x7bef, 0x7bef},
                      PixelCase{&kDestSub, k565, 0x0000, 0x1234, 0, -1, 0x1234, 0x1234},
                      PixelCase{&kDestSub, k565, 0xffff, 0x1234, 0, -1, 0x0000, 0x0000},
                      PixelCase{&kAddMono, k565, 0xffff, 0x0000, 32767, -1, 0, 0xf7be},
                      PixelCase{&kAddMono, k565, 0xffff, 0x1234, 1023, -1, 0, 0x1234},
                      PixelCase{&kAddMono, k555, 0x7fff, 0x0000, 32767, -1, 0, 0x77de},
                      PixelCase{&kAddMono, k555, 3 << 10, 0x0000, 32767, -1, 0, 1 << 10},
                      PixelCase{&kAddMono, k555, 2 << 10, 0x0000, 32767, -1, 0, 1 << 10}));

// Here a factor of 16 means the whole texel and 32 doubles it: red 15 becomes 30, while 16 becomes
// 32 and clamps to 31. Factor 0 leaves the destination alone when adding or subtracting from it,
// but gives black when the destination is subtracted from the texel. On 5-5-5 the processor form
// takes red 15 to 28 and red 1 to 0, where the portable form gives 30 and 2.
INSTANTIATE_TEST_SUITE_P(
    VarTransparency, WorkedPixel,
    ::testing::Values(PixelCase{&kVarAdd, k565, 0x1234, 0x4321, 0, 0, 0x4321, 0x4321},
                      PixelCase{&kVarDestSub, k565, 0x1234, 0x4321, 0, 0, 0x4321, 0x4321},
                      PixelCase{&kVarSrcSub, k565, 0x1234, 0x4321, 0, 0, 0x0000, 0x0000},
                      PixelCase{&kVarAdd, k565, 0xffff, 0x0000, 0, 16, 0xffff, 0xf7fe},
                      PixelCase{&kVarAdd, k565, 16 << 11, 0x0000, 0, 32, 0xf800, 0xf800},
                      PixelCase{&kVarAdd, k565, 15 << 11, 0x0000, 0, 32, 30 << 11, 30 << 11},
                      PixelCase{&kVarAdd, k555, 16 << 10, 0x0000, 0, 32, 0x7c00, 0x7c00},
                      PixelCase{&kVarAdd, k555, 15 << 10, 0x0000, 0, 32, 30 << 10, 28 << 10},
                      PixelCase{&kVarDestSub, k565, 0x0021, 0x0021, 0, 8, 0x0001, 0x0021},
                      PixelCase{&kVarSrcSub, k565, 0xffff, 0x0841, 0, 16, 0xf7be, 0xefbd},
                      PixelCase{&kVarAdd, k555, 1 << 10, 0x0000, 0, 32, 0x0800, 0x0000},
                      PixelCase{&kVarAdd, k555, 0x8000, 0x8000, 0, 16, 0x0000, 0x0000},
                      PixelCase{&kVarSrcSub, k555, 0x8000, 0x8000, 0, 16, 0x0000, 0x0000}));

// In a blend 32, not 16, means the whole texel. White shaded by 32767 is 30, 61 and 30; at factor
// 16 over black it halves to 15, 30 and 15, or 0x7bcf. At intensity 1000 the shaded white adds
// nothing, so 0x7bef is simply half of the white destination. Factor 0 returns the destination
// exactly, including its low bits.
INSTANTIATE_TEST_SUITE_P(
    VarBlend, WorkedPixel,
    ::testing::Values(PixelCase{&kVarBlend, k565, 0xffff, 0x0000, 32767, 32, 0xf7be, 0xf7be},
                      PixelCase{&kVarBlend, k565, 0xffff, 0x0000, 32767, 16, 0x7bcf, 0x7bcf},
                      PixelCase{&kVarBlend, k565, 0xffff, 0x1234, 32767, 0, 0x1234, 0x1234},
                      PixelCase{&kVarBlend, k565, 0x0841, 0x0000, 16384, 32, 0x0020, 0x0020},
                      PixelCase{&kVarBlend, k565, 0xffff, 0xffff, 1000, 16, 0x7bef, 0x7bef},
                      PixelCase{&kVarBlend, k555, 0x7fff, 0x0000, 32767, 32, 0x7bde, 0x73de},
                      PixelCase{&kVarBlend, k555, 0x7fff, 0x0000, 32767, 16, 0x3def, 0x39ef},
                      PixelCase{&kVarBlend, k555, 0x7fff, 0x1234, 32767, 0, 0x1234, 0x1234}));

// Green 15 times 1/16 is less than one step, so the portable form leaves the pixel alone. In
// place, 15 << 5 divided by 16 is 30, which lies in blue's bit positions; with the destination's
// blue of 2 it reaches 32, one step of green, hence 0x0022.
TEST(WorkedPixels, GreenFactorCarriesBlueInProcessorAdditive)
{
    SetGlobalAlpha(0, 1, 0);
    SpanRun run(k565, {15 << 5}, {0x0002});
    EXPECT_EQ(run.Portable(kVarAdd.portable)[0], 0x0002);
    EXPECT_EQ(run.Processor(kVarAdd.processor)[0], 0x0022);
}

// Only red is blended: white shaded by 32767 gives red 30, while green and blue keep the
// destination's bits, turning 0x1234 into 0xf234.
TEST(WorkedPixels, PerChannelBlendFactors)
{
    SetGlobalAlpha(32, 0, 0);
    SpanRun run(k565, {0xffff}, {0x1234}, 32767);
    EXPECT_EQ(run.Portable(kVarBlend.portable)[0], 0xf234);
    EXPECT_EQ(run.Processor(kVarBlend.processor)[0], 0xf234);
}

// Pixels drawn alone in a pair keep their own intensity; keyed pixels
// write nothing but still step.
TEST(WorkedPixels, KeyedPairKeepsTheOtherPixelsIntensity)
{
    SetGlobalAlpha(32, 32, 32);
    // Equals the first texel, so pixel 0 is skipped and must keep its 0x5555.
    rasterizerChromaKeyColor = 0x0001;
    const Filler blend{"VarTransparencyOpacityGouraudmono", Texture1516LinearVarTransparencyOpacityGouraudmono1516C,
                       Texture16LinearVarTransparencyOpacityGouraudmono1516AsmPII};
    SpanRun run(k565, {0x0001, 0xffff}, {0x5555, 0x5555}, 7168, 1024);
    // The second pixel's intensity is 7168 + 1024 = 8192, a quarter, so white becomes 7, 15 and 7,
    // or 0x39e7. Using the first pixel's 7168 would give red 6 instead.
    const std::vector<std::uint16_t> expected = {0x5555, 0x39e7};
    EXPECT_EQ(run.Portable(blend.portable), expected);
    EXPECT_EQ(run.Processor(blend.processor), expected);
}

// Seven pixels make three pairs and a single one, so both ways of drawing are covered. Each pixel
// is then redrawn alone and must match its value in the long span.
TEST(WorkedPixels, OddSpansAndSinglePixelsMatchPairs)
{
    SetGlobalAlpha(20, 12, 28);
    const std::vector<std::uint16_t> texels = {0x1234, 0xfedc, 0x8421, 0x7bef, 0x0841, 0xf800, 0x07e0};
    const std::vector<std::uint16_t> dest = {0x4321, 0x1111, 0xeeee, 0x0000, 0xffff, 0x5a5a, 0xa5a5};
    for (const Filler* f : {&kAdd, &kSrcSub, &kDestSub, &kVarAdd, &kVarSrcSub, &kVarDestSub, &kVarBlend, &kGm}) {
        SpanRun whole(k565, texels, dest, 20000, 300);
        // Drawn before any one-pixel SpanRun is constructed, since each constructor rebinds the
        // texture and the steps.
        const auto all = whole.Processor(f->processor);
        for (std::size_t i = 0; i < texels.size(); ++i) {
            // The step is folded into the start value: pixel 2 gets 20600, which the long span
            // reaches after two steps of 300.
            SpanRun one(k565, {texels[i]}, {dest[i]}, 20000 + 300 * static_cast<int>(i));
            EXPECT_EQ(one.Processor(f->processor)[0], all[i]) << f->name << " pixel " << i;
        }
    }
}

} // namespace
