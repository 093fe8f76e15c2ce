// The Pentium II warp writers against their first form (warp_pii_reference.h)
// on random spans and random faces: every cell of the row, and nothing
// around it, must come out the same bytes, in the colour pass and in both
// depth passes, for spans drawn whole and for the runs of the masked walk;
// the spans in both builds of the texel lookups (the AVX2 one where this
// processor runs it), the polygons with the build the game takes here.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/raster/processor_loops.h"
#include "engine/raster/warp_spans.h"
#include "platform/host/random.h"
#include "raster_harness.h"
#include "warp_pii_reference.h"

namespace {

using namespace rastertest;
using Writer = void (*)(std::int32_t, std::int32_t, CRenderEdgeV2*);

using processor::WarpGather;

struct Form {
    const char* name;
    Writer writer;
    Writer reference;
    int cellBytes;
    bool depth;
    WarpGather gather;
};

// Each pass in both builds of its texel lookups.
const Form kForms[] = {
    {"colour", processor::Warp16PitchPII<WarpGather::inserts>, warpreference::Warp16PitchAsmPII, 2, false,
     WarpGather::inserts},
    {"depth32", processor::WarpZi32PitchPII<WarpGather::inserts>, warpreference::WarpZi32PitchAsmPII, 4, true,
     WarpGather::inserts},
    {"depth16", processor::WarpZNi16PitchPII<WarpGather::inserts>, warpreference::WarpZNi16PitchAsmPII, 2, true,
     WarpGather::inserts},
    {"colour, AVX2", processor::Warp16PitchPII<WarpGather::avx2>, warpreference::Warp16PitchAsmPII, 2, false,
     WarpGather::avx2},
    {"depth32, AVX2", processor::WarpZi32PitchPII<WarpGather::avx2>, warpreference::WarpZi32PitchAsmPII, 4, true,
     WarpGather::avx2},
    {"depth16, AVX2", processor::WarpZNi16PitchPII<WarpGather::avx2>, warpreference::WarpZNi16PitchAsmPII, 2, true,
     WarpGather::avx2},
};

class Random {
public:
    explicit Random(std::uint32_t seed) : iBits(seed) {}
    std::uint32_t Bits32()
    {
        const auto a = static_cast<std::uint32_t>(iBits.Next()), b = static_cast<std::uint32_t>(iBits.Next()),
                   c = static_cast<std::uint32_t>(iBits.Next());
        return a << 17 ^ b << 2 ^ c;
    }
    int Below(int n) { return static_cast<int>(Bits32() % static_cast<std::uint32_t>(n)); }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (Bits32() / 4294967296.0); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    host::CRandom15 iBits;
};

// A face of random colour and depth texels, bound as the front end binds
// one: coordinates in units of 2^(31 - W) per texel, W the bits of the
// width, and one shift of 16 - W for both columns and rows.
struct FaceShape {
    int width, height, pitch;
};

const FaceShape kShapes[] = {
    {512, 512, 512}, {256, 256, 256}, {64, 64, 64}, {2, 2, 2}, {1, 1, 1},
    {512, 256, 512},  // rows need fewer bits than columns: kept inside
    {16, 512, 16},    // columns need fewer: rows wrap within the width's bits
    {300, 200, 307},  // sides not powers of two, rows padded
};

class Face {
public:
    Face(const FaceShape& shape, Random& random)
        : iShape(shape), iColours(static_cast<std::size_t>(shape.pitch) * shape.height),
          iDepths(iColours.size())
    {
        for (auto& c : iColours)
            c = static_cast<std::uint16_t>(random.Bits32());
        for (auto& d : iDepths)
            d = random.Bits32();
    }
    void Bind() const
    {
        rasterizerTexturePointerOrig = reinterpret_cast<const std::uint8_t*>(iColours.data());
        rasterizerTextureZPointerOrig = reinterpret_cast<const std::uint8_t*>(iDepths.data());
        rasterizerTextureWidth = iShape.width;
        rasterizerTextureHeight = iShape.height;
        rasterizerWarpPmad_uv[0] = rasterizerWarpPmad_uv[1] = static_cast<std::uint32_t>(iShape.pitch) << 16 | 1;
        rasterizerWarpPsrdw_uv[0] = static_cast<std::uint32_t>(16 - CeilLog2(iShape.width));
        rasterizerWarpPsrdw_uv[1] = 0;
        rasterizerText_Decal[0] = std::ldexp(static_cast<float>(iShape.width), 31 - CeilLog2(iShape.width));
        rasterizerText_Decal[1] = std::ldexp(static_cast<float>(iShape.height), 31 - CeilLog2(iShape.height));
    }

private:
    FaceShape iShape;
    std::vector<std::uint16_t> iColours;
    std::vector<std::uint32_t> iDepths;
};

// The depth factor's coefficients: K near 65536 times a ratio of depths,
// sometimes with a zero denominator.
void RandomDepthCoefficients(Random& random)
{
    const bool degenerate = random.OneIn(20);
    rasterizerZAdjustYX = {static_cast<float>(random.Uniform(-2e-15, 2e-15)), static_cast<float>(random.Uniform(-2e-15, 2e-15))};
    rasterizerZAdjustConst = degenerate ? 0.0f : static_cast<float>(random.Uniform(5e-6, 6e-5));
    rasterizerZNAdjustYX = {static_cast<float>(random.Uniform(-2e-15, 2e-15)), static_cast<float>(random.Uniform(-2e-15, 2e-15))};
    rasterizerZNAdjustConst = degenerate ? 0.0f : static_cast<float>(random.Uniform(5e-6, 6e-5));
    rasterizerZNAdjustZ = static_cast<std::int32_t>(random.Bits32());
}

// A span's perspective: 1/Z and the face coordinates over Z at the left
// edge and their steps per pixel. Mostly a face seen as the game sees one
// (coordinates within a face or two of it, 1/Z positive), now and then
// coordinates far outside the face, steps across half the face and more
// in one block, or 1/Z reaching zero inside the span.
struct Span {
    std::int32_t first, end;
    CRenderEdgeV2 edge;
    float dz, du, dv;
};

Span RandomSpan(Random& random, int length)
{
    const double units = 2147483648.0;  // one face
    Span s{};
    s.first = random.Below(48);
    s.end = s.first + length;
    s.edge.x = static_cast<float>(s.first + 1 - (random.OneIn(4) ? random.Uniform(0.0, 600.0) : random.Uniform(0.0, 1.0)));
    const double z0 = random.Uniform(0.2, 4.0);
    const int kind = random.Below(10);
    const double reach = kind == 0 ? 40.0 : 1.5;                      // coordinates far outside the face
    const double spread = kind == 1 ? 20.0 : random.Uniform(0.0, 2.5);  // faces crossed along the span
    const double u0 = random.Uniform(-reach, reach), v0 = random.Uniform(-reach, reach);
    double dz = z0 * random.Uniform(-0.9, 0.9) / 700.0;
    if (kind == 2)
        dz = -z0 / random.Uniform(1.0, length + 32.0);  // 1/Z crosses zero
    s.dz = static_cast<float>(dz);
    s.du = static_cast<float>(z0 * units * random.Uniform(-spread, spread) / 700.0);
    s.dv = static_cast<float>(z0 * units * random.Uniform(-spread, spread) / 700.0);
    s.edge.z = static_cast<float>(z0);
    s.edge.u = static_cast<float>(z0 * units * u0);
    s.edge.v = static_cast<float>(z0 * units * v0);
    return s;
}

void Publish(const Span& s)
{
    rasterizerDOneOverZOverdX = s.dz;
    rasterizerDVUOverZOverdX[0] = s.du;
    rasterizerDVUOverZOverdX[1] = s.dv;
    rasterizerWOozInterpolStep = 32.0f * s.dz;
    rasterizerVUozInterpolStep[0] = 32.0f * s.du;
    rasterizerVUozInterpolStep[1] = 32.0f * s.dv;
}

// The row a writer leaves, guards around the span included.
std::vector<std::uint8_t> Draw(Writer writer, const Form& form, const Span& s)
{
    constexpr int kRowCells = 48 + 700 + 2 * kGuard;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(kRowCells) * form.cellBytes, 0xA5);
    std::uint8_t* origin = row.data() + kGuard * form.cellBytes;
    CRenderEdgeV2 edge = s.edge;
    dataRASTERIZER::rasterizerXb = s.first;
    dataRASTERIZER::rasterizerRenderPointer = form.depth ? nullptr : origin;
    dataRASTERIZER::rasterizerZBufferPointer = form.depth ? origin : nullptr;
    const CTruncatingRounding rounding;
    writer(s.first, s.end, &edge);
    return row;
}

// Lengths around the block size and the 8- and 16-pixel groups, then random
// ones.
int SpanLength(int i, Random& random)
{
    static const int kLengths[] = {1,  2,  3,  7,  8,  9,  15, 16, 17, 23, 24,  25,  31, 32,
                                   33, 39, 40, 47, 48, 49, 63, 64, 65, 96, 97, 640, 700};
    constexpr int kTable = sizeof kLengths / sizeof kLengths[0];
    return i < kTable ? kLengths[i] : 1 + random.Below(700);
}

TEST(WarpPiiForms, SpansMatchTheFirstFormByteForByte)
{
    if (!processor::WarpGatherAvailable(WarpGather::avx2))
        std::cout << "[ NOTE     ] no AVX2 here: the gather build is not checked\n";
    Random random(0x5eed);
    for (const FaceShape& shape : kShapes) {
        const Face face(shape, random);
        face.Bind();
        for (int i = 0; i < 400; ++i) {
            const Span span = RandomSpan(random, SpanLength(i % 200, random));
            Publish(span);
            RandomDepthCoefficients(random);
            for (const Form& form : kForms) {
                if (!processor::WarpGatherAvailable(form.gather))
                    continue;
                const auto fast = Draw(form.writer, form, span);
                const auto first = Draw(form.reference, form, span);
                ASSERT_EQ(fast, first) << form.name << " face " << shape.width << "x" << shape.height << " span ["
                                       << span.first << ", " << span.end << ") x " << span.edge.x << " z "
                                       << span.edge.z << " u " << span.edge.u << " v " << span.edge.v << " dz "
                                       << span.dz << " du " << span.du << " dv " << span.dv;
            }
        }
    }
}

// Whole faces through the Pentium II polygon loop, the depth passes by the
// masked walker, whose runs start their blocks at each run's first pixel:
// the z-buffer and the screen are the same with either form of writer.
class WarpPiiPolygons : public ::testing::Test {
protected:
    static constexpr int kWidth = 700, kHeight = 48;

    WarpPiiPolygons() : iMasks(kHeight)
    {
        SetViewport(0, 0, kWidth - 1, kHeight - 1);
        rasterizerCvpUnitSizeEnBits = 4;
        rasterizerCvpUnitSizeMask = ~15u;
        rasterizerCvpHalfMaxXSize = 32 * 16;
        rasterizerViewportComplex = iMasks.data();
    }

    template <class T>
    std::vector<T> Frame(const std::vector<std::array<float, 5>>& corners, void (*walker)(CRenderEdgeV2*, CRenderEdgeV2*, std::int32_t),
                         Writer writer, bool depth)
    {
        GuardedBuffer<T> target(kWidth, kHeight, static_cast<T>(kGuard32), 0);
        rasterizerRenderPointerOrig = rasterizerZBufferPointerOrig = target.Origin();
        rasterizerRenderBufferPitch = rasterizerZBufferPitch = target.PitchBytes();
        rasterizerFlag2 = depth ? 0x16 : 0x28;
        ResetQueue();
        for (const auto& [x, y, z, u, v] : corners)
            Queue(x, y, z, u, v);
        rasterizerRenderTriangleFunction = walker;
        rasterizerRenderEdgeFunction = writer;
        BclNGons_WarpAsmPII();
        EXPECT_TRUE(target.GuardsIntact());
        std::vector<T> cells;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                cells.push_back(target.At(x, y));
        return cells;
    }

    std::vector<std::uint64_t> iMasks;
};

TEST_F(WarpPiiPolygons, FacesMatchTheFirstFormInEveryPass)
{
    Random random(77);
    const Face face(kShapes[0], random);
    face.Bind();
    for (int i = 0; i < 40; ++i) {
        for (auto& m : iMasks)
            m = random.OneIn(8) ? ~0ull : static_cast<std::uint64_t>(random.Bits32()) << 32 | random.Bits32();
        RandomDepthCoefficients(random);
        // A face seen at an angle, larger than the clip, its corners'
        // depths and texel coordinates jittered.
        std::vector<std::array<float, 5>> corners;
        const float near = static_cast<float>(random.Uniform(0.3, 1.5)), far = static_cast<float>(random.Uniform(0.3, 1.5));
        const float lean = static_cast<float>(random.Uniform(-300.0, 300.0));
        corners.push_back({-30.0f + lean, -10.0f, near, 0.0f, 0.0f});
        corners.push_back({kWidth + 30.0f, static_cast<float>(random.Uniform(-20.0, 10.0)), far, 0.999f, 0.0f});
        corners.push_back({kWidth + 20.0f, kHeight + 10.0f, far, 0.999f, 0.999f});
        corners.push_back({-20.0f - lean, static_cast<float>(random.Uniform(kHeight - 10.0, kHeight + 20.0)), near, 0.0f, 0.999f});
        for (auto& c : corners) {
            c[3] += static_cast<float>(random.Uniform(-0.1, 0.1));
            c[4] += static_cast<float>(random.Uniform(-0.1, 0.1));
        }
        const auto walker = random.OneIn(2) ? BclY_WarpZAsmPII : BclY_WarpAsmPII;
        EXPECT_EQ(Frame<std::uint32_t>(corners, walker, WarpZi32PitchAsmPII, true),
                  Frame<std::uint32_t>(corners, walker, warpreference::WarpZi32PitchAsmPII, true))
            << "depth32, face " << i;
        EXPECT_EQ(Frame<std::uint16_t>(corners, walker, WarpZNi16PitchAsmPII, true),
                  Frame<std::uint16_t>(corners, walker, warpreference::WarpZNi16PitchAsmPII, true))
            << "depth16, face " << i;
        EXPECT_EQ(Frame<std::uint16_t>(corners, BclY_WarpAsmPII, Warp16PitchAsmPII, false),
                  Frame<std::uint16_t>(corners, BclY_WarpAsmPII, warpreference::Warp16PitchAsmPII, false))
            << "colour, face " << i;
    }
}

} // namespace
