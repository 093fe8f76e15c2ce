// Every row of the routine table draws random polygons, many reaching
// past the clip rectangle, into surfaces whose pixels outside the clip
// must stay as they were (the surfaces' own memory is watched by the
// address sanitizer in the sanitizer build).
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/software_rasterizer.h"
#include "engine/render/system_memory_surface.h"

namespace {

using namespace Vezaziz;
using R = CSoftwareRasterizer;

constexpr int kW = 96, kH = 72;
// Bounds are inclusive. The clip leaves 8 columns free on each side and 6 rows above and below,
// where a stray write shows.
const CViewport kClip(8, 6, 87, 65);

template <class T>
void Fill(CSurface& s, T value)
{
    for (unsigned y = 0; y < s.Height(); ++y)
        for (unsigned x = 0; x < s.Width(); ++x)
            reinterpret_cast<T*>(s.Row(y))[x] = value;
}

// value must be what Fill put there; a stray write of that same value goes unseen.
template <class T>
int ChangedOutsideClip(const CSurface& s, T value)
{
    int changed = 0;
    for (int y = 0; y < static_cast<int>(s.Height()); ++y)
        for (int x = 0; x < static_cast<int>(s.Width()); ++x) {
            const bool inside = x >= kClip.iLeft && x <= kClip.iRight && y >= kClip.iTop && y <= kClip.iBottom;
            changed += !inside && reinterpret_cast<const T*>(s.Row(y))[x] != value;
        }
    return changed;
}

template <class T>
int ChangedInsideClip(const CSurface& s, T value)
{
    int changed = 0;
    for (int y = kClip.iTop; y <= kClip.iBottom; ++y)
        for (int x = kClip.iLeft; x <= kClip.iRight; ++x)
            changed += reinterpret_cast<const T*>(s.Row(y))[x] != value;
    return changed;
}

class EveryRow : public ::testing::TestWithParam<int> {};

TEST_P(EveryRow, DrawsOnlyInsideTheClip)
{
    const CRenderTypeV2& row = rasterizerRenderTable[GetParam()];
    const bool paletted = row.flag2 & R::palette;
    const bool depthOnly = row.flag2 == R::zi32b15;
    CSystemMemorySurface target(kW, kH, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface depth(kW, kH, CPixelFormat(depthOnly ? CPixelFormat::z16 : CPixelFormat::z32));
    CSystemMemorySurface texture16(32, 32, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface texture8(32, 32, CPixelFormat(CPixelFormat::palette8), 256, 35,
                                  CPixelFormat(CPixelFormat::r5g6b5));
    // Seeded from the row number: each row has its own sequence and a failing one repeats.
    std::uint32_t seed = 77 + GetParam();
    // Arithmetic modulo 2^32 leaves the low bits with short periods, so the callers shift and use
    // the high ones.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (unsigned i = 0; i < 32 * 32; ++i) {
        static_cast<std::uint16_t*>(texture16.Pointer())[i] = static_cast<std::uint16_t>(next() >> 16);
        static_cast<std::uint8_t*>(texture8.Pointer())[i] = static_cast<std::uint8_t>(next() >> 24);
    }
    for (unsigned i = 0; i < 256 * 35; ++i)
        static_cast<std::uint16_t*>(texture8.Palette().Pointer())[i] = static_cast<std::uint16_t>(next() >> 16);
    Fill<std::uint16_t>(target, 0xA5A5);
    if (depthOnly)
        Fill<std::uint16_t>(depth, 0);
    else
        Fill<std::uint32_t>(depth, 0);

    CSoftwareRasterizer r;
    r.RenderBuffer(&target);
    r.ZBuffer(&depth);
    r.TextureBuffer(paletted ? &texture8 : &texture16);
    if (paletted)
        r.PaletteBuffer(&texture8.Palette());
    r.ChromaKey(static_cast<unsigned char>(3));
    r.GlobalAlpha(CT4DVector<float>(0.5f, 0.75f, 0.25f, 1.0f));
    r.ConstantColor(CRGBAColor(0xFF123456u));
    r.Viewport(kClip);
    r.BeginScene(0);
    r.RenderType(row.flag2, (row.flag1 & 0xFF) | R::render16);
    // Stops here if a fallback was chosen, since the rest would then test another row.
    ASSERT_EQ(r.RenderIndex(), &row) << row.renderName;

    // Range 200 gives -50 to just under 150 and range 60 gives -15 to just under 45, with a
    // fraction in steps of 1/256. After the shift by 20 and 15 the larger polygons can pass the
    // clip on each side.
    auto coordinate = [&](int range) { return static_cast<float>(static_cast<int>(next() >> 16) % range) - range / 4.0f + (next() >> 24) / 256.0f; };
    for (int polygon = 0; polygon < 60; ++polygon) {
        rasterizerVerticesPointer = rasterizerVertices;
        // The top two bits give 0 to 3, so 3 to 6 vertices; every third polygon takes the large
        // range.
        const int n = 3 + static_cast<int>(next() >> 30);
        const int range = polygon % 3 == 0 ? 200 : 60;
        for (int v = 0; v < n; ++v) {
            r.Texture(CT2DVector<float>((next() >> 16) / 8192.0f - 2.0f, (next() >> 16) / 8192.0f - 2.0f));
            // From -0.5 to just under 1.5, so intensities outside 0 to 1 are queued too.
            r.Gouraud(CT4DVector<float>(0, 0, (next() >> 16) / 32768.0f - 0.5f, 0));
            // The last component starts at 0.1, so it is never zero or negative.
            r.Vertex(CT4DVector<float>(coordinate(range) + 20, coordinate(range) + 15, 0, 0.1f + (next() >> 16) / 32768.0f));
        }
        r.End();
    }
    r.EndScene();
    EXPECT_EQ(ChangedOutsideClip<std::uint16_t>(target, 0xA5A5), 0) << row.renderName;
    // The depth-only row is judged by its 16-bit depth cells. For the others the target shows that
    // something was drawn, and the 32-bit depth is checked outside the clip.
    if (depthOnly) {
        EXPECT_EQ(ChangedOutsideClip<std::uint16_t>(depth, 0), 0) << row.renderName;
        EXPECT_GT(ChangedInsideClip<std::uint16_t>(depth, 0), 0) << row.renderName;
    } else {
        EXPECT_EQ(ChangedOutsideClip<std::uint32_t>(depth, 0), 0) << row.renderName;
        EXPECT_GT(ChangedInsideClip<std::uint16_t>(target, 0xA5A5), 0) << row.renderName;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryRow, ::testing::Range(0, static_cast<int>(rasterizerRenderTableSize)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The index comes first, which keeps the test names unique whatever
                             // the row names are.
                             return std::to_string(info.param) + "_" + rasterizerRenderTable[info.param].renderName;
                         });

} // namespace
