/*
 * Checks the masks that mark touched areas of panorama faces, the saving and restoring of those
 * areas, and the cameras behind the faces. A mask has one 64-bit word per pixel row, its highest
 * bit standing for the leftmost unit of columns, and keeps bounds in pixels besides. Rectangles
 * and polygons set bits; Save copies the marked units into one buffer, and Restore writes that
 * buffer back by a mask set. The buffer is read in order from its start, so Restore needs the same
 * marks that Save was given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/panorama.h"
#include "engine/render/panorama_camera.h"
#include "engine/render/panorama_viewport.h"
#include "engine/render/system_memory_surface.h"
#include "surface_test_helpers.h"

using namespace Vezaziz;
using rendertest::Get;
using rendertest::Set;

namespace {

using V2 = CT2DVector<int>;

// The marked pixels of a mask, as (column, row) pairs.
std::vector<std::pair<int, int>> Covered(const CPanoramaViewport& v, int width)
{
    std::vector<std::pair<int, int>> out;
    // A marked unit yields all of its columns, since every x maps to bit 63 - x / UnitSize. With
    // 4-pixel units, columns 8 to 11 are unit 2 and read bit 61.
    for (unsigned y = 0; y < v.Height(); ++y)
        for (int x = 0; x < width; ++x)
            if (v[y] >> (63 - x / int(v.UnitSize())) & 1u)
                out.push_back({x, int(y)});
    return out;
}

} // namespace

TEST(PanoramaViewport, UnitSizes)
{
    // The unit is the smallest power of two whose 64 copies span the width: 640 / 64 = 10 gives
    // 16, 1280 / 64 = 20 gives 32, and 50 needs only 1.
    const struct {
        unsigned width, unit;
    } cases[] = {{640, 16}, {1024, 16}, {1280, 32}, {50, 1}, {256, 4}, {800, 16}, {127, 2}};
    for (const auto& c : cases) {
        CPanoramaViewport v(c.width, 10);
        EXPECT_EQ(v.UnitSize(), c.unit) << c.width;
        EXPECT_EQ(v.Width(), c.width);
        EXPECT_EQ(v.UnitNumber(), 64u);
        EXPECT_GE(64 * v.UnitSize(), c.width);
    }
}

TEST(PanoramaViewport, DrawViewportAndClear)
{
    CPanoramaViewport v(640, 480);
    EXPECT_FALSE(v.Dirty());
    v.DrawViewport(CViewport(0, 0, 15, 0));
    EXPECT_EQ(v[0], 0x8000000000000000ull);
    // Columns 16 to 47 are units 1 and 2 of 16 pixels, so bits 62 and 61 are set in rows 1 and 2.
    // Row 0 keeps its earlier mark, and the bounds become the union of both rectangles.
    v.DrawViewport(CViewport(16, 1, 47, 2));
    EXPECT_EQ(v[1], 0x6000000000000000ull);
    EXPECT_EQ(v.Viewport(), CViewport(0, 0, 47, 2));
    EXPECT_TRUE(v.Dirty());

    // Reaching past the mask is clipped to it: no shift reaches 64.
    v.DrawViewport(CViewport(-100, 470, 5000, 900));
    // Column 639 lies in unit 39, so 40 bits are set from the top and the lower 64 - 40 = 24 stay
    // clear; those units would lie right of the mask.
    EXPECT_EQ(v[479], ~0ull << 24);  // units 0 .. 39 cover columns 0 .. 639
    EXPECT_EQ(v.Bottom(), 479);

    v.Clear();
    EXPECT_FALSE(v.Dirty());
    EXPECT_EQ(v[0], 0u);
    EXPECT_EQ(v[479], 0u);
    EXPECT_EQ(v.Top(), INT_MAX);
    // A clean viewport's Clear leaves stray bits alone.
    v[5] = 1;
    // Writing through operator[] changes the row's word but not the bounds, so the viewport still
    // counts as clean here.
    v.Clear();
    EXPECT_EQ(v[5], 1u);
}

TEST(PanoramaViewport, DrawNGonsCoversTheTriangle)
{
    CPanoramaViewport v(64, 64);  // one pixel a unit
    const V2 triangle[3] = {V2(10, 5), V2(40, 30), V2(5, 50)};
    v.DrawNGons(triangle, 3);
    EXPECT_TRUE(v.Dirty());
    EXPECT_EQ(v.Top(), 5);
    EXPECT_EQ(v.Left(), 5);
    EXPECT_EQ(v.Right(), 40);
    EXPECT_GE(v.Bottom(), 49);
    // Each row's marks are one run between the two edges.
    for (int y = 0; y < 64; ++y) {
        // Rows 5 to 50 must all be marked, the rows of the lowest and highest vertex included.
        const std::uint64_t m = v[unsigned(y)];
        if (y < 5 || y > 50) {
            EXPECT_EQ(m, 0u) << y;
            continue;
        }
        ASSERT_NE(m, 0u) << y;
        // Isolates the lowest set bit. Adding it to a gapless run carries past the run's top: 0110
        // + 0010 = 1000 shares no bit with 0110. With a gap, 1010 + 0010 = 1100 still shares the
        // upper bit.
        const std::uint64_t low = m & (~m + 1);
        EXPECT_EQ((m + low) & m, 0u) << "gap in row " << y;
    }
    // At row 30 the left edge from (10, 5) to (5, 50) is near x = 7.2 and the right corner is at x
    // = 40, so columns 40 and 8 are inside and 45 is outside.
    EXPECT_NE(v[30] & (1ull << (63 - 40)), 0u);
    EXPECT_NE(v[30] & (1ull << (63 - 8)), 0u);
    EXPECT_EQ(v[30] & (1ull << (63 - 45)), 0u);
}

TEST(PanoramaViewport, DrawNGonsClipsAndSurvivesDegenerateInput)
{
    CPanoramaViewport v(640, 480);
    const V2 huge[4] = {V2(-5000, -100000), V2(9000, -3), V2(9000, 90000), V2(-7000, 800)};
    v.DrawNGons(huge, 4);
    EXPECT_EQ(v[0], ~0ull << 24);
    EXPECT_EQ(v[479], ~0ull << 24);
    v.Clear();
    // Three equal points still leave one mark: column 3 falls in unit 0, the top bit of row 3.
    const V2 line[3] = {V2(3, 3), V2(3, 3), V2(3, 3)};
    v.DrawNGons(line, 3);
    EXPECT_EQ(v[3], 0x8000000000000000ull);
    const V2 below[3] = {V2(3, 600), V2(9, 700), V2(0, 650)};
    // The Clear is needed for the check below, as Dirty would still be true from the point. A
    // polygon wholly under row 479 must not touch the bounds.
    v.Clear();
    v.DrawNGons(below, 3);
    EXPECT_FALSE(v.Dirty());
    // A bow tie and a polygon that turns back after its top.
    const V2 bow[4] = {V2(0, 0), V2(100, 100), V2(100, 0), V2(0, 100)};
    v.DrawNGons(bow, 4);
    const V2 zigzag[6] = {V2(50, 10), V2(80, 40), V2(60, 30), V2(90, 90), V2(10, 90), V2(30, 20)};
    v.DrawNGons(zigzag, 6);
    // Both shapes go into one mask without a Clear between them, so these bounds are joint ones.
    // Only the extent is checked, not which units a self-crossing outline fills.
    EXPECT_TRUE(v.Dirty());
    EXPECT_LE(v.Top(), 0);
    EXPECT_GE(v.Bottom(), 89);
}

TEST(PanoramaViewport, SeveralMarksWidenTheBounds)
{
    CPanoramaViewport v(256, 256);
    const V2 a[3] = {V2(10, 10), V2(20, 10), V2(15, 20)};
    const V2 b[3] = {V2(100, 200), V2(120, 200), V2(110, 230)};
    v.DrawNGons(a, 3);
    v.DrawNGons(b, 3);
    EXPECT_EQ(v.Top(), 10);
    EXPECT_GE(v.Bottom(), 229);
    v.Clear();
    // Looks at every row because the bounds must have covered both triangles. A Clear going by the
    // second triangle's rows alone would leave rows 10 to 20 set.
    for (unsigned y = 0; y < 256; ++y)
        EXPECT_EQ(v[y], 0u) << y;
}

TEST(Panorama, SaveThenRestoreBringsBackEveryMarkedPixel)
{
    // The faces alternate between two pixel formats of different size, so one buffer has to hold
    // runs of both. All six are built before their addresses are taken, since growing the vector
    // would move them.
    std::vector<CSystemMemorySurface> faces;
    for (int f = 0; f < 6; ++f)
        faces.emplace_back(256, 256, CPixelFormat(f % 2 ? CPixelFormat::r5g6b5 : CPixelFormat::x8r8g8b8));
    CPanorama panorama;
    CPanoramaViewportSet set;
    for (unsigned f = 0; f < 6; ++f) {
        panorama[f] = &faces[f];
        set[f].Initialize(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                Set(faces[f], x, y, std::uint32_t(f * 7919 + y * 263 + x * 31));
    }
    // At 256 pixels a unit is 4 wide, so these two marks are units 0 and 2 of row 0. Unit 1
    // between them, columns 4 to 7, must not be restored.
    set[0].DrawViewport(CViewport(0, 0, 3, 0));
    set[0].DrawViewport(CViewport(8, 0, 11, 0));
    set[1].DrawViewport(CViewport(100, 50, 180, 60));
    const V2 poly[3] = {V2(0, 0), V2(255, 128), V2(30, 255)};
    set[4].DrawNGons(poly, 3);

    // The reference is read back from the surfaces rather than computed again, so it holds what
    // each pixel format actually kept of the written value.
    std::vector<std::vector<std::uint32_t>> before(6);
    for (unsigned f = 0; f < 6; ++f)
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                before[f].push_back(Get(faces[f], x, y));

    panorama.Save(set);
    // The polygon alone covers some 30000 pixels, far more than one 4096-byte step holds, so the
    // buffer must have grown, and in whole steps.
    EXPECT_GT(panorama.SaveAndRestoreBufferSize(), 4096u);
    EXPECT_EQ(panorama.SaveAndRestoreBufferSize() % 4096, 0u);
    // Draw over every face, then put the marked areas back.
    for (unsigned f = 0; f < 6; ++f)
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                Set(faces[f], x, y, 0x5A5A5A5A);
    panorama.Restore(set);
    for (unsigned f = 0; f < 6; ++f)
        for (const auto& [x, y] : Covered(set[f], 256))
            ASSERT_EQ(Get(faces[f], x, y), before[f][std::size_t(y) * 256 + std::size_t(x)])
                << f << " " << x << "," << y;
    // Unmarked pixels stay drawn over.
    EXPECT_EQ(Get(faces[0], 5, 0), 0x5A5A5A5Au);
    EXPECT_EQ(Get(faces[2], 0, 0), 0x5A5A5A5Au);
}

TEST(Panorama, SaveOrderAndBufferGrowth)
{
    CSystemMemorySurface face(64, 4, CPixelFormat(CPixelFormat::r3g3b2));  // one pixel a unit, one byte
    // Each pixel's value is its own column, so a restored byte tells which unit it was saved from.
    for (int x = 0; x < 64; ++x)
        Set(face, x, 0, std::uint32_t(x));
    CPanorama panorama;
    panorama[0] = &face;
    CPanoramaViewportSet set;
    for (unsigned f = 0; f < 6; ++f)
        set[f].Initialize(64, 4);

    // Nothing dirty: a 4096-byte buffer; Restore with an empty buffer does nothing.
    CPanorama fresh;
    fresh.Restore(set);
    EXPECT_EQ(fresh.SaveAndRestoreBufferSize(), 0u);
    fresh.Save(set);
    EXPECT_EQ(fresh.SaveAndRestoreBufferSize(), 4096u);

    // Units 0 and 2 marked: unit 2 is saved first.
    set[0].DrawViewport(CViewport(0, 0, 0, 0));
    set[0].DrawViewport(CViewport(2, 0, 2, 0));
    panorama.Save(set);
    Set(face, 0, 0, 0xEE);
    Set(face, 2, 0, 0xDD);
    // The buffer now holds the bytes 2 and 0. Restoring with only unit 0 marked takes the first of
    // them, which shows that the marks alone decide where saved bytes go.
    CPanoramaViewportSet onlyUnit0;
    for (unsigned f = 0; f < 6; ++f)
        onlyUnit0[f].Initialize(64, 4);
    onlyUnit0[0].DrawViewport(CViewport(0, 0, 0, 0));
    panorama.Restore(onlyUnit0);  // the first saved byte goes to unit 0
    EXPECT_EQ(Get(face, 0, 0), 2u);

    // A run 5000 bytes past a 4096-byte buffer grows it by 8192.
    CSystemMemorySurface wide(64 * 128, 2, CPixelFormat(CPixelFormat::x8r8g8b8));  // 128 pixels a unit
    CPanorama big;
    big[3] = &wide;
    CPanoramaViewportSet marks;
    for (unsigned f = 0; f < 6; ++f)
        marks[f].Initialize(64 * 128, 2);
    const int pixels = (4096 + 5000) / 4;  // 9096 bytes: 71 units and a bit
    marks[3].DrawViewport(CViewport(0, 0, pixels - 1, 0));
    big.Save(marks);
    // The 2274 pixels are rounded up to 18 whole units, which is 18 * 128 * 4 = 9216 bytes. The
    // excess over 4096 is 5120, so two steps of 4096 are added and the buffer ends at 12288.
    const std::size_t run = std::size_t((pixels + 127) / 128) * 128 * 4;
    EXPECT_EQ(big.SaveAndRestoreBufferSize(), 4096u + 4096u * ((run - 4096) / 4096 + 1));
}

TEST(PanoramaCamera, FacesAndFocus)
{
    const CPanoramaCamera camera(256);
    const CCamera& front = camera[CPanorama::front];
    // The focus is near (256 - 1) / 2 = 127.5, whereas the centre is 256 / 2 = 128; the two are
    // not the same number.
    EXPECT_NEAR(front.Focus().iC[0], 127.5f, 0.05f);
    EXPECT_EQ(front.Viewport(), CViewport(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(front.Center().iC[0], 128.0f);
    // Each face looks along its axis, with y down.
    const struct {
        unsigned face;
        CT3DVector<float> forward;
    } faces[] = {{CPanorama::front, {0, 0, 1}}, {CPanorama::back, {0, 0, -1}}, {CPanorama::up, {0, -1, 0}},
                 {CPanorama::down, {0, 1, 0}},  {CPanorama::left, {-1, 0, 0}}, {CPanorama::right, {1, 0, 0}}};
    for (const auto& f : faces) {
        const CCamera& c = camera[f.face];
        // A point 100 units along the face's world axis must land at (0, 0, 100) in that camera's
        // frame. This fixes where each face looks, but not how it is rolled about that axis.
        const CT3DVector<float> p = Convert(c.Frame(), C3DFrame::World(), f.forward * 100.0f);
        EXPECT_NEAR(p.iC[0], 0.0f, 1e-3f);
        EXPECT_NEAR(p.iC[1], 0.0f, 1e-3f);
        EXPECT_NEAR(p.iC[2], 100.0f, 1e-3f);
    }
}

TEST(PanoramaCamera, InverseProjectFindsTheFace)
{
    const CPanoramaCamera panorama(256);
    CCamera game;
    game.Viewport(CViewport(0, 0, 639, 479));
    game.Center(CT2DVector<float>(320, 240));
    // Looking along +z, the screen centre is the front face's centre.
    auto [pixel, face] = panorama.InverseProject(game, V2(320, 240));
    EXPECT_EQ(face, unsigned(CPanorama::front));
    EXPECT_NEAR(pixel.iC[0], 128, 1);
    EXPECT_NEAR(pixel.iC[1], 128, 1);
    // Turned to look along +x: the right face.
    game.Frame().Rotation(C3DFrame::World(), CQuaternion(CT3DVector<float>(1, 0, 0), CT3DVector<float>(0, -1, 0)));
    std::tie(pixel, face) = panorama.InverseProject(game, V2(320, 240));
    EXPECT_EQ(face, unsigned(CPanorama::right));
    // No face at all for a camera of size 0.
    const CPanoramaCamera empty(0);
    // Without a face the input pixel comes back unchanged, so a caller has to look at the face
    // before using the pixel as a position on one.
    std::tie(pixel, face) = empty.InverseProject(game, V2(7, 9));
    EXPECT_EQ(face, CPanoramaCamera::kNoFace);
    EXPECT_EQ(pixel, V2(7, 9));
}
