// The colour steps of both filler forms against the channel-unit rules
// (min, max and floor on 5- and 6-bit channel values), over random
// texels, destinations, intensities and factors. The lane arithmetic of
// the Pentium II forms must come out as these rules say, quirks included.
#include <algorithm>
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "engine/raster/pii_spans.h"
#include "engine/raster/portable_spans.h"
#include "raster_harness.h"

namespace {

using namespace rastertest;

struct Rgb {
    int r, g, b;
};

struct Format {
    bool r565;
    int gmax() const { return r565 ? 63 : 31; }
    Rgb Split(std::uint32_t p) const
    {
        return r565 ? Rgb{int(p >> 11) & 31, int(p >> 5) & 63, int(p) & 31}
                    : Rgb{int(p >> 10) & 31, int(p >> 5) & 31, int(p) & 31};
    }
    std::uint16_t Join(Rgb c) const
    {
        return static_cast<std::uint16_t>(r565 ? c.r << 11 | c.g << 5 | c.b : c.r << 10 | c.g << 5 | c.b);
    }
};

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

// Texel red as the processor lanes see it: its lowest bit lost on 5-5-5.
int LaneRed(const Format& f, int r) { return f.r565 ? r : r & 30; }

struct Factors {
    int r, g, b;
};

using Model = std::function<std::uint16_t(const Format&, std::uint16_t t, std::uint16_t d, int b, Factors a)>;

struct Case {
    const char* name;
    void (*portable)();
    void (*processor)(std::int32_t, std::int32_t, CRenderEdgeV2*);
    Model portableModel;
    Model processorModel;
    bool mono;
    bool factors;
};

Rgb Shade(const Format&, Rgb t, int level)
{
    return {t.r * level / 32, t.g * level / 32, t.b * level / 32};
}

// Shading of the processor lanes: 5-bit level, 5-5-5 red from r >> 1.
Rgb LaneShade(const Format& f, Rgb t, int level)
{
    return {f.r565 ? t.r * level / 32 : (t.r >> 1) * level / 16, t.g * level / 32, t.b * level / 32};
}

const Case kCases[] = {
    {"Gouraudmono", Texture1516LinearGouraudmono1516C, Texture16LinearGouraudmono1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t, int b, Factors) {
         const Rgb c = f.Split(t);
         return f.Join({c.r * b / 32768, c.g * b / 32768, c.b * b / 32768});
     },
     [](const Format& f, std::uint16_t t, std::uint16_t, int b, Factors) {
         return f.Join(LaneShade(f, f.Split(t), b >> 10));
     },
     true, false},
    {"OpacityGouraudmono", Texture1516LinearOpacityGouraudmono1516C, Texture16LinearOpacityGouraudmono1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t, int b, Factors) {
         return f.Join(Shade(f, f.Split(t), b >> 10));
     },
     [](const Format& f, std::uint16_t t, std::uint16_t, int b, Factors) {
         return f.Join(LaneShade(f, f.Split(t), b >> 10));
     },
     true, false},
    {"AddTransparency", Texture1516LinearAddTransparency1516C, Texture16LinearAddTransparency1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors) {
         const Rgb a = f.Split(t), c = f.Split(d);
         return f.Join({std::min(31, a.r + c.r), std::min(f.gmax(), a.g + c.g), std::min(31, a.b + c.b)});
     },
     nullptr, false, false},
    {"SrcSubDestTransparency", Texture1516LinearSrcSubDestTransparency1516C,
     Texture16LinearSrcSubDestTransparency1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors) {
         const Rgb a = f.Split(t), c = f.Split(d);
         return f.Join({std::max(0, a.r - c.r), std::max(0, a.g - c.g), std::max(0, a.b - c.b)});
     },
     nullptr, false, false},
    {"DestSubSrcTransparency", Texture1516LinearDestSubSrcTransparency1516C,
     Texture16LinearDestSubSrcTransparency1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors) {
         const Rgb a = f.Split(t), c = f.Split(d);
         return f.Join({std::max(0, c.r - a.r), std::max(0, c.g - a.g), std::max(0, c.b - a.b)});
     },
     nullptr, false, false},
    {"AddTransparencyGouraudmono", nullptr, Texture16LinearAddTransparencyGouraudmono1516AsmPII, nullptr,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int b, Factors) {
         const Rgb a = f.Split(t), c = f.Split(d);
         const int level = b >> 10;
         const Rgb s{LaneRed(f, a.r) * level / 32, a.g * level / 32, a.b * level / 32};
         return f.Join({std::min(31, c.r + s.r), std::min(f.gmax(), c.g + s.g), std::min(31, c.b + s.b)});
     },
     true, false},
    {"AddVarTransparency", Texture1516LinearAddVarTransparencyGouraudmono1516C,
     Texture16LinearAddVarTransparency1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors w) {
         const Rgb a = f.Split(t), c = f.Split(d);
         return f.Join({std::min(31, c.r + a.r * w.r / 16), std::min(f.gmax(), c.g + a.g * w.g / 16),
                        std::min(31, c.b + a.b * w.b / 16)});
     },
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors w) {
         const Rgb a = f.Split(t), c = f.Split(d);
         auto W = [](int x, int k) { return std::min(31, 2 * (x * k / 32)); };
         return f.Join({std::min(31, c.r + W(LaneRed(f, a.r), w.r)), std::min(f.gmax(), c.g + (c.b + 2 * a.g * w.g) / 32),
                        std::min(31, c.b + W(a.b, w.b))});
     },
     false, true},
    {"SrcSubDestVarTransparency", Texture1516LinearSrcSubDestVarTransparencyGouraudmono1516C,
     Texture16LinearSrcSubDestVarTransparency1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors w) {
         const Rgb a = f.Split(t), c = f.Split(d);
         return f.Join({std::max(0, std::min(31, a.r * w.r / 16) - c.r),
                        std::max(0, std::min(f.gmax(), a.g * w.g / 16) - c.g),
                        std::max(0, std::min(31, a.b * w.b / 16) - c.b)});
     },
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors w) {
         const Rgb a = f.Split(t), c = f.Split(d);
         auto W = [](int x, int k) { return std::min(31, 2 * (x * k / 32)); };
         return f.Join({std::max(0, W(LaneRed(f, a.r), w.r) - c.r),
                        std::max(0, std::min(f.gmax(), a.g * w.g / 16) - c.g), std::max(0, W(a.b, w.b) - c.b)});
     },
     false, true},
    {"DestSubSrcVarTransparency", Texture1516LinearDestSubSrcVarTransparencyGouraudmono1516C,
     Texture16LinearDestSubSrcVarTransparency1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors w) {
         const Rgb a = f.Split(t), c = f.Split(d);
         return f.Join({std::max(0, c.r - CeilDiv(a.r * w.r, 16)), std::max(0, c.g - CeilDiv(a.g * w.g, 16)),
                        std::max(0, c.b - a.b * w.b / 16)});
     },
     [](const Format& f, std::uint16_t t, std::uint16_t d, int, Factors w) {
         const Rgb a = f.Split(t), c = f.Split(d);
         auto W = [](int x, int k) { return std::min(31, 2 * (x * k / 32)); };
         return f.Join({std::max(0, c.r - W(LaneRed(f, a.r), w.r)),
                        std::max(0, c.g - std::min(f.gmax(), a.g * w.g / 16)), std::max(0, c.b - W(a.b, w.b))});
     },
     false, true},
    {"VarTransparencyGouraudmono", Texture1516LinearVarTransparencyGouraudmono1516C,
     Texture16LinearVarTransparencyGouraudmono1516AsmPII,
     [](const Format& f, std::uint16_t t, std::uint16_t d, int b, Factors w) {
         const Rgb s = Shade(f, f.Split(t), b >> 10), c = f.Split(d);
         auto mix = [](int x, int y, int k) { return (x * k + y * (32 - k)) / 32; };
         return f.Join({mix(s.r, c.r, w.r), mix(s.g, c.g, w.g), mix(s.b, c.b, w.b)});
     },
     [](const Format& f, std::uint16_t t, std::uint16_t d, int b, Factors w) {
         const Rgb a = f.Split(t), c = f.Split(d);
         const int level = b >> 10;
         const Rgb s = Shade(f, a, level);
         auto mix = [](int x, int y, int k) { return (x * k + y * (32 - k)) / 32; };
         Rgb out{mix(s.r, c.r, w.r), mix(s.g, c.g, w.g), mix(s.b, c.b, w.b)};
         if (!f.r565) {
             // The red field straddles the lanes: the upper four bits mix
             // alone, the lowest bit is the destination's, turned over in
             // one case.
             const int shaded = (a.r - (a.r & 1)) * level / 32;
             const int h = ((shaded >> 1) * w.r + (c.r >> 1) * (32 - w.r)) / 32;
             int low = c.r & 1;
             if ((w.b & 1) && (shaded & 1) != (c.r & 1) && s.b >= c.b)
                 low ^= 1;
             out.r = 2 * h + low;
         }
         return f.Join(out);
     },
     true, true},
};

class ColourModel : public ::testing::TestWithParam<Case> {};

TEST_P(ColourModel, RandomPixelsFollowTheChannelRules)
{
    const Case& c = GetParam();
    std::uint32_t seed = 2024;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    int mismatches = 0;
    for (bool r565 : {true, false}) {
        const Format f{r565};
        for (int i = 0; i < 3000; ++i) {
            const auto t = static_cast<std::uint16_t>(next() >> 16);
            const auto d = static_cast<std::uint16_t>(next() >> 16);
            const int b = c.mono ? static_cast<int>(next() >> 17) : 0;  // 0 .. 32767
            Factors w{0, 0, 0};
            if (c.factors) {
                w = {static_cast<int>(next() >> 8) % 33, static_cast<int>(next() >> 8) % 33, static_cast<int>(next() >> 8) % 33};
                SetGlobalAlpha(w.r, w.g, w.b);
            }
            SpanRun run(r565, {t}, {d}, b);
            const Factors wf = w;
            if (c.portable) {
                const std::uint16_t want = c.portableModel(f, t, d, b, wf);
                const std::uint16_t got = run.Portable(c.portable)[0];
                if (got != want && ++mismatches < 10)
                    ADD_FAILURE() << c.name << " portable " << (r565 ? "565" : "555") << std::hex << " t " << t << " d "
                                  << d << std::dec << " b " << b << " a " << w.r << "," << w.g << "," << w.b << std::hex
                                  << ": got " << got << " want " << want;
            }
            const Model& model = c.processorModel ? c.processorModel : c.portableModel;
            const std::uint16_t want = model(f, t, d, b, wf);
            const std::uint16_t got = run.Processor(c.processor)[0];
            if (got != want && ++mismatches < 10)
                ADD_FAILURE() << c.name << " processor " << (r565 ? "565" : "555") << std::hex << " t " << t << " d " << d
                              << std::dec << " b " << b << " a " << w.r << "," << w.g << "," << w.b << std::hex
                              << ": got " << got << " want " << want;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Fillers, ColourModel, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
