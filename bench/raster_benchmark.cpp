// Software rasterizer speed, in pixels per second:
// - Span/<filler>/<n>: one span of n pixels per call, on successive rows of
//   a 1024 x 768 target, textured from a 256 x 256 texture; the portable
//   fillers (classes c and p5) and the Pentium II ones (classes pmmx and
//   pII share them). Fill/<n> is std::fill over the same spans.
// - Warp/<pass>/<class>: the panorama warp of one face over a whole
//   640 x 480 screen, colour or depth.
// Callgrind counts, stabler than timings: bench/raster_callgrind.sh.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/raster/flat_spans.h"
#include "engine/raster/pii_spans.h"
#include "engine/raster/portable_spans.h"
#include "engine/raster/processor_loops.h"
#include "engine/raster/rounding_scope.h"
#include "engine/raster/warp_loop.h"
#include "engine/raster/warp_spans.h"

namespace {

using namespace Vezaziz;

// Times routines that take nearly all their input from global rasterizer variables, so a benchmark
// first writes that state and then calls its routine through a function pointer. SpanState loads
// the gradients, masks and texture pointers of a span, and PortableSpan or ProcessorSpan then
// moves the target pointers down one row per call. Warp sets up its own state and draws a
// four-cornered polygon through the routines of a WarpRow. The initializer of kRegistered pairs
// these functions with the fillers before main runs. The globals outlive a benchmark, so a new one
// must set what its routines read rather than rely on the run before.
constexpr int kWidth = 1024, kHeight = 768, kTexture = 256;

// Buffers shared by the span benchmarks. A row is kWidth elements in both colour and depth, so
// 1024 is the longest span that fits: a longer one would run into the next row, and on row 767
// past the end of the buffer.
struct Scene {
    Scene()
        : colour(kWidth * kHeight, 0x4208), depth(kWidth * kHeight, 0), depth16(kWidth * kHeight, 0),
          texture(kTexture * kTexture), paletted(0x4600 + kTexture * kTexture)
    {
        // The fixed seed gives the same texels on each run. The high bits of x are kept because
        // the low bits of such a generator, taken modulo a power of two, repeat after short
        // periods.
        std::uint32_t x = 1;
        for (auto& t : texture)
            t = static_cast<std::uint16_t>((x = x * 1664525u + 1013904223u) >> 16);
        for (std::size_t i = 0x4600; i < paletted.size(); ++i)
            paletted[i] = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
        // The palette fills the head of the buffer exactly: 35 * 256 entries of 2 bytes are 17920
        // = 0x4600 bytes, where the 8-bit texels begin.
        for (int i = 0; i < 35 * 256; ++i)
            reinterpret_cast<std::uint16_t*>(paletted.data())[i] = static_cast<std::uint16_t>(i * 2654435761u >> 16);
    }
    std::vector<std::uint16_t> colour;
    std::vector<std::uint32_t> depth;
    std::vector<std::uint16_t> depth16;
    std::vector<std::uint16_t> texture;
    std::vector<std::uint8_t> paletted;
};

Scene& TheScene()
{
    // Built on the first call, which the benchmarks make before their timed loop, so filling the
    // buffers is not measured and registration alone does not allocate them.
    static Scene scene;
    return scene;
}

// A 5-6-5 target, the texture bound, gradients of a gently perspective
// polygon that steps about 1.3 texels per pixel.
CRenderEdgeV2 SpanState(bool paletted)
{
    Scene& s = TheScene();
    // Green lies in the high half of the word, red and blue in the low half, which leaves empty
    // bits between the channels. The two halves together, 0x07e0 and 0xf81f, cover all 16 bits of
    // a pixel.
    rasterizerGreenredblueAnd[0] = rasterizerGreenredblueAnd[1] = 0x07e0f81fu;
    rasterizerGreenredblueOr[0] = rasterizerGreenredblueOr[1] = 0xf80000e0u;
    rasterizerRedAnd = 0xf800;
    rasterizerGreenAnd = 0x07e0;
    rasterizerRedOr = 0xffff0000u;
    rasterizerGreenOr = 0xfffff800u;
    rasterizerTexturePointerOrig = paletted ? s.paletted.data() + 0x4600 : reinterpret_cast<const std::uint8_t*>(s.texture.data());
    rasterizerRawPalettePointer = reinterpret_cast<const std::uint16_t*>(s.paletted.data());
    // Scales a coordinate that runs from 0 to 1 over the texture to texels with 10 fractional
    // bits: 256 * 1024 = 262144. One texel is then decal / kTexture = 1024, so the edge below
    // starts at u = 3072, texel 3, and v = 7168, texel 7.
    const float decal = kTexture * static_cast<float>(1 << (26 - 16));
    // The 8 is log2 of kTexture: U keeps the low 24 bits and V the top 8. These masks and the 16
    // below, which is 32 - (8 + 8), have to change with the texture size.
    rasterizerDouble_MaskU[0] = rasterizerDouble_MaskU[1] = 0xFFFFFFFFu >> 8;
    rasterizerDouble_MaskV[0] = rasterizerDouble_MaskV[1] = ~(0xFFFFFFFFu >> 8);
    rasterizerDouble_32moinsTextHplusTextW[0] = 16;
    // The value needs 17 bits, so no 16-bit colour can equal it.
    rasterizerChromaKeyColor = 0x12345;  // never a texel: every pixel drawn
    rasterizerGlobalAlphaR = rasterizerGlobalAlphaG = rasterizerGlobalAlphaB = 16;
    rasterizerGlobalAlphaPMADD_RxB_OrigOrig[0] = rasterizerGlobalAlphaPMADD_RxB_OrigOrig[1] = 16u << 16 | 16u;
    rasterizerGlobalAlphaPMADD_xGx_OrigOrig[0] = rasterizerGlobalAlphaPMADD_xGx_OrigOrig[1] = 16u << 16;
    const float du = 1.3f * decal / kTexture, dv = 0.4f * decal / kTexture;
    rasterizerDVUOverZOverdX[0] = du;
    rasterizerDVUOverZOverdX[1] = dv;
    // The integer steps carry 16 fractional bits: 1.3 * 1024 = 1331.2 is cut to 1331, then shifted
    // by 6 to 85184, or 1.2998 texels. The plain and the dataRASTERIZER variables get the same
    // value, so both kinds of filler follow the same gradient.
    rasterizerDVUOverZOverdXInt32[0] = dataRASTERIZER::rasterizerSimple_deltaVU[0] = static_cast<std::int32_t>(du) << 6;
    rasterizerDVUOverZOverdXInt32[1] = dataRASTERIZER::rasterizerSimple_deltaVU[1] = static_cast<std::int32_t>(dv) << 6;
    rasterizerDOneOverZOverdX = 1.0e-4f;
    // 1.0e-4 * 2^31 = 214748.4, truncated: the integer twin of the float gradient above, to be
    // changed with it.
    rasterizerDOneOverZOverdXInt32 = dataRASTERIZER::rasterizerDOneOverZOverdXInt32 = 214748;
    // The interpolation steps span 32 pixels and must stay 32 times the gradients per pixel; for u
    // that is 32 * 1331.2 = 42598.4.
    rasterizerWOozInterpolStep = 32.0f * rasterizerDOneOverZOverdX;
    rasterizerVUozInterpolStep[0] = 32.0f * du;
    rasterizerVUozInterpolStep[1] = 32.0f * dv;
    rasterizerDBOverZOverdX = 10.0f;
    rasterizerDBOverZOverdXInt32 = 10;
    dataRASTERIZER::rasterizerSimple_deltaB = 10;
    // The multiplier copies 20 into each of the four 16-bit lanes. 20 is twice the step of 10 per
    // pixel, thus the change over two pixels.
    dataRASTERIZER::rasterizerDouble_deltaB = 20 * 0x0001000100010001ull;
    CRenderEdgeV2 e{};
    e.x = 1.0f;
    e.z = 0.5f;
    e.u = 3.0f * decal / kTexture;
    e.v = 7.0f * decal / kTexture;
    e.b = 16000.0f;
    return e;
}

// Each call draws one span on the next row.
void PortableSpan(benchmark::State& state, void (*filler)(), bool paletted)
{
    Scene& s = TheScene();
    CRenderEdgeV2 edge = SpanState(paletted);
    const auto n = static_cast<std::int32_t>(state.range(0));
    // The filler has no parameters and finds its edge and ends in globals. leftEdge points at a
    // local, so edge must stay alive for as long as the filler is being called.
    leftEdge = &edge;
    rasterizerXb = 0;
    rasterizerXe = n;
    int row = 0;
    for (auto _ : state) {
        // The offset is added before the cast, in elements: the same row * kWidth moves 2048 bytes
        // per row in colour and 4096 in depth.
        rasterizerRenderPointer = reinterpret_cast<std::uint8_t*>(s.colour.data() + row * kWidth);
        rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(s.depth.data() + row * kWidth);
        filler();
        row = row == kHeight - 1 ? 0 : row + 1;
    }
    benchmark::DoNotOptimize(s.colour.data());
    // Items are pixels, so the reported items per second are pixels per second and spans of
    // different lengths can be compared.
    state.SetItemsProcessed(state.iterations() * n);
}

// Counterpart of PortableSpan for fillers that receive their ends and edge as arguments but still
// read the target pointers from dataRASTERIZER, which are therefore set before each call.
void ProcessorSpan(benchmark::State& state, void (*filler)(std::int32_t, std::int32_t, CRenderEdgeV2*), bool paletted)
{
    Scene& s = TheScene();
    CRenderEdgeV2 edge = SpanState(paletted);
    const auto n = static_cast<std::int32_t>(state.range(0));
    // Must be a named local: an unnamed temporary would be destroyed at the semicolon, before the
    // loop starts.
    const CTruncatingRounding rounding;  // as the processor loops run them
    int row = 0;
    for (auto _ : state) {
        dataRASTERIZER::rasterizerXb = 0;
        dataRASTERIZER::rasterizerRenderPointer = reinterpret_cast<std::uint8_t*>(s.colour.data() + row * kWidth);
        dataRASTERIZER::rasterizerZBufferPointer = reinterpret_cast<std::uint8_t*>(s.depth.data() + row * kWidth);
        filler(0, n, &edge);
        row = row == kHeight - 1 ? 0 : row + 1;
    }
    benchmark::DoNotOptimize(s.colour.data());
    state.SetItemsProcessed(state.iterations() * n);
}

// Baseline for the fillers: it walks the same rows of the same buffer with the same lengths, but
// computes nothing per pixel.
void Fill(benchmark::State& state)
{
    Scene& s = TheScene();
    const auto n = static_cast<std::int32_t>(state.range(0));
    int row = 0;
    for (auto _ : state) {
        std::uint16_t* p = s.colour.data() + row * kWidth;
        std::fill(p, p + n, static_cast<std::uint16_t>(row));
        // Makes the compiler assume that the pixels are read, so it cannot drop the fill.
        benchmark::ClobberMemory();
        row = row == kHeight - 1 ? 0 : row + 1;
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// ---- Warp ----

constexpr int kScreenW = 640, kScreenH = 480, kFace = 512;

// The routines of one warp variant. Either the two portable pointers are set or triangle and span
// are; Warp takes the portable one where it is not null, so a row must leave it null for the
// processor routine to be used.
struct WarpRow {
    void (*polygon)();
    void (*portableTriangle)();
    void (*portableSpan)();
    void (*triangle)(CRenderEdgeV2*, CRenderEdgeV2*, std::int32_t);
    void (*span)(std::int32_t, std::int32_t, CRenderEdgeV2*);
    // Fixed-point format that the span routine expects: 8 fractional bits for the portable and p5
    // spans, the full 31-bit scale for the PII ones. It goes with the span, not with the polygon
    // routine.
    bool eightFractionBits;
};

void Warp(benchmark::State& state, WarpRow row, bool depthPass)
{
    // Static, so that all variants draw from and into the same memory and the allocation is paid
    // for once.
    static std::vector<std::uint16_t> face(kFace * kFace);
    static std::vector<std::uint32_t> faceDepth(kFace * kFace, 0x40000000u);
    static std::vector<std::uint16_t> screen(kScreenW * kScreenH);
    static std::vector<std::uint32_t> zbuffer(kScreenW * kScreenH);
    for (std::size_t i = 0; i < face.size(); ++i)
        face[i] = static_cast<std::uint16_t>(i * 40503u);
    rasterizerTopInt = 0;
    // The bottom and right limits are exclusive: 480 and 640 are the first row and column outside
    // the screen.
    rasterizerBottomPlus1Int = kScreenH;
    rasterizerLeft = 0.0f;
    rasterizerLeftInt = 0;
    rasterizerRightPlus1Int = kScreenW;
    rasterizerRenderPointerOrig = reinterpret_cast<std::uint8_t*>(screen.data());
    rasterizerRenderBufferPitch = kScreenW * 2;
    rasterizerZBufferPointerOrig = reinterpret_cast<std::uint8_t*>(zbuffer.data());
    rasterizerZBufferPitch = kScreenW * 4;
    rasterizerTexturePointerOrig = reinterpret_cast<const std::uint8_t*>(face.data());
    rasterizerTextureZPointerOrig = reinterpret_cast<const std::uint8_t*>(faceDepth.data());
    rasterizerTextureWidth = rasterizerTextureHeight = kFace;
    // Weights for a multiply-add of two 16-bit words: low * 1 + high * 512, the index of a texel
    // in a face 512 wide. Low 3 and high 2 give 1027.
    rasterizerWarpPmad_uv[0] = rasterizerWarpPmad_uv[1] = kFace << 16 | 1;
    // 9 is log2 of kFace: a 16-bit word shifted right by 7 keeps 9 bits, 0 to 511.
    rasterizerWarpPsrdw_uv[0] = 16 - 9;
    // Coordinate 1.0 becomes 512 * 256 = 131072, texels with 8 fractional bits, or 2^31. A wrong
    // choice for the span would make it read other texels than those meant.
    const float decal = row.eightFractionBits ? kFace * 256.0f : 2147483648.0f;
    rasterizerText_Decal[0] = rasterizerText_Decal[1] = decal;
    rasterizerZAdjustYX = {1.0e-12f, 1.0e-12f};
    rasterizerZAdjustConst = 1.0f / 65536.0f;
    rasterizerFlag2 = depthPass ? 0x16 : 0x28;
    // The polygon routine takes no arguments, so the triangle and span routines it is to use are
    // handed over in these two globals.
    rasterizerRenderTriangleFunction =
        row.portableTriangle ? CRasterizerTriangleRoutine(row.portableTriangle) : CRasterizerTriangleRoutine(row.triangle);
    rasterizerRenderEdgeFunction =
        row.portableSpan ? CRasterizerEdgeRoutine(row.portableSpan) : CRasterizerEdgeRoutine(row.span);
    for (auto _ : state) {
        // A face seen at an angle, larger than the screen.
        rasterizerVerticesPointer = rasterizerVertices;
        // Each corner is x, y, z, u, v. The polygon overhangs the screen by 20 pixels on each
        // side, so all 640 * 480 pixels are covered, as the item count assumes; z falls from 1.0
        // to 0.5 across it, so the mapping is not affine.
        const float corners[4][5] = {{-20, -20, 1.0f, 0, 0}, {660, -20, 0.5f, 1, 0}, {660, 500, 0.5f, 1, 1}, {-20, 500, 1.0f, 0, 1}};
        for (const auto& c : corners) {
            CRasterizerVertexV2& v = *rasterizerVerticesPointer++;
            v.v = CT3DVector<float>(c[0], c[1], c[2]);
            // 0.999 keeps the far edge inside the face: 0.999 * 512 = 511.5 is texel 511, where
            // 1.0 would give 512. It also keeps the product with 2^31 within a signed 32-bit
            // integer.
            v.uv = CT2DVector<float>(c[3] * 0.999f, c[4] * 0.999f);
        }
        row.polygon();
    }
    benchmark::DoNotOptimize(screen.data());
    state.SetItemsProcessed(state.iterations() * kScreenW * kScreenH);
}

// One row of the span table. A null processor pointer means that only the portable filler is
// registered; paletted makes SpanState bind the 8-bit texture.
struct SpanFamily {
    const char* name;
    void (*portable)();
    void (*processor)(std::int32_t, std::int32_t, CRenderEdgeV2*);
    bool paletted;
};

const SpanFamily kFamilies[] = {
    {"Flat", FlatC, nullptr, false},
    {"Zi32b15", Zi32b15C, Zi32b15AsmPII, false},
    {"Texture16Linear", Texture1516Linear1516C, Texture16Linear1516AsmPII, false},
    {"Texture16FastPerspective", Texture1516FastPerspective1516C, Texture16FastPerspective1516AsmPII, false},
    {"Zi32Texture16FastPerspective", Zi32Texture1516FastPerspective1516C, Zi32Texture16FastPerspective1516AsmPII, false},
    {"Texture8Linear", Texture8Linear1516C, Texture8Linear1516AsmPII, true},
    {"Texture16LinearOpacity", Texture1516LinearOpacity1516C, Texture16LinearOpacity1516AsmPII, false},
    {"Texture16LinearGouraudmono", Texture1516LinearGouraudmono1516C, Texture16LinearGouraudmono1516AsmPII, false},
    {"Texture16LinearAddTransparency", Texture1516LinearAddTransparency1516C, Texture16LinearAddTransparency1516AsmPII,
     false},
    {"Texture16LinearAddVarTransparency", Texture1516LinearAddVarTransparencyGouraudmono1516C,
     Texture16LinearAddVarTransparency1516AsmPII, false},
    {"Texture16LinearVarTransparencyGouraudmono", Texture1516LinearVarTransparencyGouraudmono1516C,
     Texture16LinearVarTransparencyGouraudmono1516AsmPII, false},
};

// Registration is a side effect of initializing this constant, and the returned 0 has no meaning.
// kFamilies is defined above it in the same file, so it is ready when the lambda runs.
const int kRegistered = [] {
    for (int n : {16, 64, 640, 1024})
        benchmark::RegisterBenchmark("Fill", Fill)->Arg(n);
    for (const SpanFamily& f : kFamilies) {
        benchmark::RegisterBenchmark((std::string("Span/") + f.name + "/c").c_str(), PortableSpan, f.portable, f.paletted)
            ->Arg(16)->Arg(64)->Arg(640)->Arg(1024);
        if (f.processor)
            benchmark::RegisterBenchmark((std::string("Span/") + f.name + "/pII").c_str(), ProcessorSpan, f.processor,
                                         f.paletted)
                ->Arg(16)->Arg(64)->Arg(640)->Arg(1024);
    }
    const WarpRow c{BclNGons_WarpC, BclY_WarpC, Warp16PitchC, nullptr, nullptr, true};
    const WarpRow zc{BclNGons_WarpC, BclY_WarpC, WarpZi32PitchC, nullptr, nullptr, true};
    const WarpRow p5{BclNGons_WarpAsmP5, nullptr, nullptr, BclY_WarpAsmP5, Warp16PitchAsmP5, true};
    // The pmmx variants keep the P5 polygon and triangle routines and change only the span, so
    // against p5 they show the gain of the span writer, and against pII that of the setup code.
    const WarpRow mmx{BclNGons_WarpAsmP5, nullptr, nullptr, BclY_WarpAsmP5, Warp16PitchAsmPII, false};
    const WarpRow pii{BclNGons_WarpAsmPII, nullptr, nullptr, BclY_WarpAsmPII, Warp16PitchAsmPII, false};
    const WarpRow zmmx{BclNGons_WarpAsmP5, nullptr, nullptr, BclY_WarpAsmP5, WarpZi32PitchAsmPII, false};
    const WarpRow zpii{BclNGons_WarpAsmPII, nullptr, nullptr, BclY_WarpAsmPII, WarpZi32PitchAsmPII, false};
    benchmark::RegisterBenchmark("Warp/colour/c", Warp, c, false);
    benchmark::RegisterBenchmark("Warp/colour/p5", Warp, p5, false);
    benchmark::RegisterBenchmark("Warp/colour/pmmx", Warp, mmx, false);
    benchmark::RegisterBenchmark("Warp/colour/pII", Warp, pii, false);
    benchmark::RegisterBenchmark("Warp/depth/c", Warp, zc, true);
    benchmark::RegisterBenchmark("Warp/depth/pmmx", Warp, zmmx, true);
    benchmark::RegisterBenchmark("Warp/depth/pII", Warp, zpii, true);
    // The Pentium II writers with each texel lookup, the one the game takes
    // on this processor above.
    using processor::WarpGather;
    // gather is the run-time twin of the template argument of colour and depth. The three must
    // name the same lookup, or the check below would test another one than is run.
    struct Lookup {
        const char* name;
        WarpGather gather;
        void (*colour)(std::int32_t, std::int32_t, CRenderEdgeV2*);
        void (*depth)(std::int32_t, std::int32_t, CRenderEdgeV2*);
    };
    const Lookup lookups[] = {
        {"inserts", WarpGather::inserts, processor::Warp16PitchPII<WarpGather::inserts>,
         processor::WarpZi32PitchPII<WarpGather::inserts>},
        {"avx2", WarpGather::avx2, processor::Warp16PitchPII<WarpGather::avx2>,
         processor::WarpZi32PitchPII<WarpGather::avx2>},
    };
    for (const Lookup& l : lookups) {
        // A lookup that this processor lacks is left out of the list, since running its
        // instructions would end the whole program.
        if (!processor::WarpGatherAvailable(l.gather))
            continue;
        // Copies of the pII rows in which only the span changes, so differences between the
        // lookups come from the texel fetch alone.
        WarpRow colour = pii, depth = zpii;
        colour.span = l.colour;
        depth.span = l.depth;
        benchmark::RegisterBenchmark((std::string("Warp/colour/pII/") + l.name).c_str(), Warp, colour, false);
        benchmark::RegisterBenchmark((std::string("Warp/depth/pII/") + l.name).c_str(), Warp, depth, true);
    }
    return 0;
}();

} // namespace
