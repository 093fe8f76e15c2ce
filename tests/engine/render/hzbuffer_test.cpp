/*
 * Checks the depth pyramid from its memory layout up to the visibility answers drawn from it.
 * Depths written to the 16-bit base level reach the coarser levels only through Update, so the
 * tests write, update and then query. A query compares a rectangle's w with the stored depths,
 * where larger means nearer, and may err only towards visible. Further tests cover the reduction
 * of larger z-buffers into the base, the choice between installed kernels and portable code, and
 * moving a buffer. The kernel table and the feature word are static and shared, so the test that
 * changes them puts them back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/system.h"
#include "engine/render/hzbuffer.h"
#include "surface_test_helpers.h"

using namespace Vezaziz;

namespace {

// Writes the base level only; the caller must run Update before asking about visibility.
void Fill(CHZBuffer& z, std::uint16_t v)
{
    CSurface& base = z.Surface();
    for (unsigned y = 0; y < base.Height(); ++y)
        for (unsigned x = 0; x < base.Width(); ++x)
            rendertest::Set(base, int(x), int(y), v);
}

// w for a depth value: the value is w × 32768, truncated.
float W(unsigned value) { return (float(value) + 0.5f) / 32768.0f; }

} // namespace

// Each level halves the side of the one before, down to a single cell.
TEST(HZBuffer, LevelsOf128)
{
    CHZBuffer z(128);
    EXPECT_EQ(z.Size(), 128u);
    EXPECT_EQ(z.LevelCount(), 8u);  // the base and 7 summaries
    const int widths[] = {128, 64, 32, 16, 8, 4, 2, 1};
    for (unsigned level = 0; level < 8; ++level) {
        EXPECT_EQ(z.LevelPitch(level), widths[level]) << level;
        // The pitch bit is the base-2 logarithm of the pitch, 7 for 128, so a row offset can be
        // had by shifting.
        EXPECT_EQ(1 << z.LevelPitchBit(level), widths[level]);
    }
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(z.Level(1)) % 64, 0u);
    // The summaries follow one another without gaps at 4 bytes a cell: level 2 begins 4 × 64 × 64
    // = 16384 bytes after level 1.
    for (unsigned level = 2; level < 8; ++level)
        EXPECT_EQ(static_cast<std::uint8_t*>(z.Level(level)),
                  static_cast<std::uint8_t*>(z.Level(level - 1)) + 4 * widths[level - 1] * widths[level - 1]);
    EXPECT_EQ(z.Surface().PixelFormat(), CPixelFormat(CPixelFormat::z16));
    EXPECT_FLOAT_EQ(z.SizeMinus1(), 127.0f);
}

// A summary cell keeps 0xFFFF minus the least depth in its high half and the greatest depth in its
// low half. With the least one complemented, both halves can be merged upwards by taking a
// maximum.
TEST(HZBuffer, PyramidCells)
{
    CHZBuffer z(4);
    // Read as four rows of four. The top left block 1, 2, 3, 4 gives least 1 and greatest 4; the
    // bottom right block 7, 0, 8, 6 gives 0 and 8; the top cell gives 0 and 9.
    const std::uint16_t base[16] = {1, 2, 9, 9, 3, 4, 9, 9, 5, 5, 7, 0, 5, 5, 8, 6};
    std::memcpy(z.Surface().Pointer(), base, sizeof base);
    z.Update();
    EXPECT_EQ(z.Cell(1, 0, 0), (0xFFFFu - 1) << 16 | 4u);
    EXPECT_EQ(z.Cell(1, 1, 1), (0xFFFFu - 0) << 16 | 8u);
    EXPECT_EQ(z.Cell(2, 0, 0), (0xFFFFu - 0) << 16 | 9u);
}

TEST(HZBuffer, VisibilityCases)
{
    CHZBuffer z(128);
    // One buffer pixel now covers 5 × 3.75 screen pixels, so the screen point (5, 5) below falls
    // in buffer pixel (1, 1).
    z.AspectRatio(640, 480);
    z.Clear();
    z.Update();
    EXPECT_TRUE(z.ViewportVisible(10, 10, 600, 400, W(1)));  // cleared: all visible

    Fill(z, 1000);
    z.Update();
    EXPECT_TRUE(z.ViewportVisible(100, 100, 300, 200, W(1000)));   // equal: visible
    EXPECT_FALSE(z.ViewportVisible(100, 100, 300, 200, W(999)));   // farther: hidden
    EXPECT_TRUE(z.ViewportVisible(5, 5, 5, 5, W(1000)));           // one base pixel
    EXPECT_FALSE(z.ViewportVisible(5, 5, 5, 5, W(999)));
    // Negative corners and corners past the buffer are clamped.
    EXPECT_FALSE(z.ViewportVisible(-500, -500, 5000, 5000, W(999)));
    EXPECT_TRUE(z.ViewportVisible(-500, -500, 5000, 5000, W(1000)));

    // One farther pixel inside a rectangle makes it visible after descending
    // to the base; one elsewhere does not.
    rendertest::Set(z.Surface(), 40, 40, 10);
    z.Update();
    const float sx = 640.0f / 128.0f, sy = 480.0f / 128.0f;
    // Pixels 33 to 46 and 50 to 60 both lie in the level-5 cell spanning 32 to 63, whose least
    // depth is now 10. Only finer levels can tell that the second rectangle misses pixel 40.
    EXPECT_TRUE(z.ViewportVisibleC(33 * sx, 33 * sy, 46 * sx, 46 * sy, W(500)));
    EXPECT_FALSE(z.ViewportVisibleC(50 * sx, 50 * sy, 60 * sx, 60 * sy, W(500)));
    EXPECT_TRUE(z.ViewportVisibleC(40 * sx, 40 * sy, 40 * sx, 40 * sy, W(10)));
    // Nothing of the buffer under the rectangle.
    EXPECT_TRUE(z.ViewportVisibleC(-50, -50, -10, -10, W(0)));
}

// Coarse cells may take in pixels outside the rectangle, so "visible" can be
// a cautious answer; "hidden" must always be right.
TEST(HZBuffer, HiddenIsNeverWrong)
{
    CHZBuffer z(32);
    std::uint32_t seed = 7;
    // A generator with a fixed seed that wraps at 32 bits. Callers shift out the low 16 bits,
    // which repeat with short periods in this kind of generator.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            rendertest::Set(z.Surface(), x, y, 3000 + (next() >> 16) % 2000);
    z.Update();
    int hidden = 0;
    for (int round = 0; round < 3000; ++round) {
        const int x0 = int(next() >> 16) % 32, y0 = int(next() >> 16) % 32;
        // The modulus 32 - x0 is at least 1, and x1 ends up between x0 and 31, so the rectangle is
        // never reversed or outside the buffer.
        const int x1 = x0 + int(next() >> 16) % (32 - x0), y1 = y0 + int(next() >> 16) % (32 - y0);
        const unsigned depth = 2900 + (next() >> 16) % 2200;
        bool any = false;
        // The reference answer by brute force: one pixel no nearer than the tested depth is enough
        // to be visible.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                any = any || rendertest::Get(z.Surface(), x, y) <= depth;
        const bool visible = z.ViewportVisibleC(float(x0), float(y0), float(x1), float(y1), W(depth));
        // Checked one way only, since a cautious "visible" is allowed when no pixel justifies it.
        if (any) {
            ASSERT_TRUE(visible) << x0 << "," << y0 << " " << x1 << "," << y1 << " at " << depth;
        }
        hidden += !visible;
    }
    // Without this, a test that always answered visible would pass.
    EXPECT_GT(hidden, 100);
}

TEST(BlitHZB, ReducesToTheMinimumOfEachBlock)
{
    // 256 down to 128 gives 2 × 2 blocks. The 0.25 at (3, 1) falls in the block of pixel (1, 0);
    // the block of (0, 0) has its least value, 0.5, at its first pixel, which becomes 16384.
    CSystemMemorySurface d32(256, 256, CPixelFormat(CPixelFormat::d32));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            rendertest::SetFloat(d32, x, y, 0.5f + float((x + 3 * y) % 7) / 64.0f);
    rendertest::SetFloat(d32, 3, 1, 0.25f);
    CHZBuffer z(128);
    BlitHZB(z.Surface(), d32);
    EXPECT_EQ(rendertest::Get(z.Surface(), 1, 0), 8192u);  // 0.25 × 32768
    const float minimum = std::min({0.5f + float((0 + 0) % 7) / 64.0f, 0.5f + float(1 % 7) / 64.0f,
                                    0.5f + float(3 % 7) / 64.0f, 0.5f + float(4 % 7) / 64.0f});
    EXPECT_EQ(rendertest::Get(z.Surface(), 0, 0), std::uint32_t(minimum * 32768.0f));

    CSystemMemorySurface z32(512, 512, CPixelFormat(CPixelFormat::z32));
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            rendertest::Set(z32, x, y, (0x1234u + std::uint32_t(x % 4 + 4 * (y % 4))) << 16 | 0xFFFF);
    CSystemMemorySurface small(128, 128, CPixelFormat(CPixelFormat::z16));
    BlitHZB(small, z32);
    EXPECT_EQ(rendertest::Get(small, 77, 5), 0x1234u);

    // Other formats, or a source smaller than the destination, write nothing.
    CSystemMemorySurface other = rendertest::Row(CPixelFormat::z16, {42});
    CSystemMemorySurface rgb(4, 4, CPixelFormat(CPixelFormat::x8r8g8b8));
    BlitHZB(other, rgb);
    CSystemMemorySurface tiny(1, 1, CPixelFormat(CPixelFormat::d32));
    CSystemMemorySurface wide(4, 1, CPixelFormat(CPixelFormat::z16));
    BlitHZB(wide, tiny);
    EXPECT_EQ(rendertest::Get(other, 0, 0), 42u);
    EXPECT_EQ(rendertest::Get(wide, 3, 0), 0u);
}

namespace {

int gCalls = 0;
// Answers hidden, the opposite of the right answer for a cleared buffer, so the result itself
// shows which routine ran.
std::uint8_t FakeVisibility(const CHZBuffer&, float, float, float, float, float)
{
    ++gCalls;
    return 0;
}
// Fills with 0xAB instead of zero, so a cell read back as 0xABAB proves the kernel was used.
void FakeClear(void* p, unsigned bytes)
{
    ++gCalls;
    std::memset(p, 0xAB, bytes);
}

} // namespace

TEST(HZBuffer, KernelsAreChosenFromTheFeatureWord)
{
    // Both statics outlive the test. The checks below are EXPECT, not ASSERT, so a failure still
    // reaches the lines that restore them.
    const CSystem::FeatureType saved = CSystem::cFeatures;
    const CHZBufferKernels savedKernels = CHZBuffer::cKernels;
    CHZBuffer z(16);
    z.Clear();
    z.Update();
    // Only the fakes: the real kernels may already be installed by an earlier user.
    CHZBuffer::cKernels = {};
    CHZBuffer::cKernels.viewportVisibleX86iSSE = FakeVisibility;
    CHZBuffer::cKernels.clearX86xMMX = FakeClear;

    CSystem::cFeatures = CSystem::FeatureType(CSystem::iSSE | CSystem::xMMX);
    gCalls = 0;
    EXPECT_FALSE(z.ViewportVisible(0, 0, 1, 1, 0.5f));
    z.Clear();
    EXPECT_EQ(gCalls, 2);
    EXPECT_EQ(z.Cell(0, 3, 3), 0xABABu);

    // The fakes stay installed but their feature bits are gone, so the portable routines must run.
    CSystem::cFeatures = CSystem::FeatureType(0);
    gCalls = 0;
    // The last Update ran on zeros, before FakeClear wrote the base, so the summaries still say
    // visible. An Update in between would turn the answer, as 0xABAB is 43947 and w = 0.5 is only
    // 16384.
    EXPECT_TRUE(z.ViewportVisible(0, 0, 1, 1, 0.5f));
    z.Clear();
    EXPECT_EQ(gCalls, 0);
    EXPECT_EQ(z.Cell(0, 3, 3), 0u);

    CHZBuffer::cKernels = savedKernels;
    CSystem::cFeatures = saved;
}

TEST(HZBuffer, MovesKeepTheLevels)
{
    CHZBuffer a(8);
    rendertest::Set(a.Surface(), 1, 1, 77);
    a.Update();
    CHZBuffer b(std::move(a));
    EXPECT_EQ(b.Cell(0, 1, 1), 77u);
    EXPECT_EQ(b.Cell(3, 0, 0) & 0xFFFFu, 77u);
    // Level 0 is the surface's own memory, so the two pointers must still agree after the move.
    EXPECT_EQ(b.Level(0), b.Surface().Pointer());
}
