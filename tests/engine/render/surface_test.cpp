/*
 * Checks how system-memory surfaces and palettes lay out, lock, copy and give up their pixel
 * storage. The tests compare raw addresses with byte offsets worked out from size, pitch and pixel
 * size, and move pixels through the rendertest helpers, which go by Row and so work for either
 * sign of pitch. Pitch counts pixels, not bytes. A lock can change what the size, pitch and
 * pointer getters report, so each one is paired with an Unlock.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/system_memory_surface.h"
#include "surface_test_helpers.h"

using namespace Vezaziz;

namespace {

const CPixelFormat kR5G6B5(CPixelFormat::r5g6b5);
const CPixelFormat kA8R8G8B8(CPixelFormat::a8r8g8b8);

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

} // namespace

TEST(SystemMemorySurface, PitchRules)
{
    CSystemMemorySurface plain(10, 4, kR5G6B5, 0, 1);
    EXPECT_EQ(plain.Pitch(), 10);
    CSystemMemorySurface wide(10, 4, kR5G6B5, 16, 1);
    EXPECT_EQ(wide.Pitch(), 16);
    // With more than one level the requested 40 gives way to the width of 16, while the
    // single-level 16 above was kept.
    CSystemMemorySurface mipmapped(16, 16, kR5G6B5, 40, 3);
    EXPECT_EQ(mipmapped.Pitch(), 16);
    EXPECT_EQ(Address(plain.Pointer()) % 64, 0u);
    EXPECT_TRUE(plain.IsValid());
    // The far corner is inclusive: 10 by 4 pixels end at 9, 3.
    EXPECT_EQ(plain.Viewport(), CViewport(0, 0, 9, 3));
}

TEST(SystemMemorySurface, NegativePitchRunsUpward)
{
    CSystemMemorySurface s(8, 5, kA8R8G8B8, -8, 1);
    EXPECT_EQ(s.Pitch(), -8);
    // Row 0 is the last row in memory; row 1 lies one row below it.
    EXPECT_EQ(Address(s.Row(1)), Address(s.Pointer()) - 8 * 4);
    // The last row has the lowest address, so it carries the alignment; row 0 starts 4 * 32 = 128
    // bytes above it.
    EXPECT_EQ(Address(s.Row(4)) % 64, 0u);
    rendertest::Set(s, 7, 4, 0x12345678);
    rendertest::Set(s, 0, 0, 0x9ABCDEF0);
    EXPECT_EQ(rendertest::Get(s, 7, 4), 0x12345678u);
    EXPECT_EQ(rendertest::Get(s, 0, 0), 0x9ABCDEF0u);
}

TEST(SystemMemorySurface, LevelLockShowsTheLevelAndUnlockRestoresEverything)
{
    CSystemMemorySurface s(64, 64, kR5G6B5, 0, 4);
    void* const level0 = s.Pointer();
    const std::size_t size0 = 64 * 64 * 2;
    s.Lock(CSurface::read, 2);
    EXPECT_EQ(s.Width(), 16u);
    EXPECT_EQ(s.Height(), 16u);
    EXPECT_EQ(s.Pitch(), 16);
    // Levels lie one after another: 8192 bytes of level 0 and 2048 of level 1 put level 2 at
    // offset 10240.
    EXPECT_EQ(Address(s.Pointer()), Address(level0) + size0 + size0 / 4);
    s.Unlock();
    EXPECT_EQ(s.Pointer(), level0);
    EXPECT_EQ(s.Width(), 64u);
    EXPECT_EQ(s.Height(), 64u);
    EXPECT_EQ(s.Pitch(), 64);  // mended: the pitch comes back with the size

    // A level past the last is the last one.
    s.Lock(CSurface::read, 9);
    EXPECT_EQ(s.Width(), 8u);
    s.Unlock();
}

TEST(SystemMemorySurface, OneLevelLockChangesNothing)
{
    CSystemMemorySurface s(20, 10, kR5G6B5, 24, 1);
    void* const p = s.Pointer();
    s.Lock(CSurface::write, 0);
    EXPECT_EQ(s.Pointer(), p);
    EXPECT_EQ(s.Pitch(), 24);
    EXPECT_EQ(s.Width(), 20u);
    s.Unlock();
}

TEST(SystemMemorySurface, LockBits)
{
    CSystemMemorySurface s(4, 4, kR5G6B5);
    EXPECT_EQ(s.Flag(), std::uint32_t(CSurface::ownData));
    s.Lock(0x2FFFFFFF, 0);
    // Of the requested bits only write joins ownData, and Unlock must take it away without losing
    // ownData.
    EXPECT_EQ(s.Flag(), std::uint32_t(CSurface::ownData | CSurface::write));
    s.Unlock();
    EXPECT_EQ(s.Flag(), std::uint32_t(CSurface::ownData));
}

TEST(SystemMemorySurface, ReleaseTwiceAndCopyIsEmpty)
{
    CSystemMemorySurface s(4, 4, kR5G6B5);
    CSystemMemorySurface copy(s);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Pointer(), nullptr);
    s.Release();
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.Pointer(), nullptr);
    // The size outlives the storage, so a nonzero width does not prove that there are pixels;
    // IsValid does.
    EXPECT_EQ(s.Width(), 4u);
    s.Release();
    EXPECT_FALSE(s.IsValid());
}

TEST(SystemMemorySurface, PaletteFormKeepsPaletteFirstInOneBlock)
{
    CSystemMemorySurface s(16, 8, CPixelFormat(CPixelFormat::palette8), 256, 1, kR5G6B5);
    const CSystemMemoryPalette& p = s.Palette();
    EXPECT_EQ(p.Width(), 256u);
    EXPECT_EQ(p.Height(), 1u);
    EXPECT_EQ(p.Pitch(), 256);
    EXPECT_EQ(p.Flag() & CSurface::ownData, 0u);
    // The palette's 256 entries of 2 bytes fill the first 512 bytes, and the surface owns the
    // block for both.
    EXPECT_EQ(Address(s.Pointer()), Address(p.Pointer()) + 512);
    // A plain re-initialisation takes the palette that lay in the old block with it.
    s.Initialize(4, 4, kR5G6B5);
    EXPECT_FALSE(s.Palette().IsValid());
}

TEST(SystemMemorySurface, MovesTransferStorage)
{
    CSystemMemorySurface a(8, 8, kA8R8G8B8);
    rendertest::Set(a, 3, 3, 0xCAFEBABE);
    CSystemMemorySurface b(std::move(a));
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(rendertest::Get(b, 3, 3), 0xCAFEBABEu);
}

TEST(SystemMemoryPalette, OwnAndBorrowedEntries)
{
    CSystemMemoryPalette own(256, 1, kA8R8G8B8);
    EXPECT_NE(own.Flag() & CSurface::ownData, 0u);
    EXPECT_EQ(rendertest::Get(own, 255, 0), 0u);
    std::uint16_t entries[4] = {1, 2, 3, 4};
    CSystemMemoryPalette borrowed(4, 1, kR5G6B5, entries);
    // Without ownData the palette does not own the array, which must outlive it.
    EXPECT_EQ(borrowed.Flag(), 0u);
    EXPECT_EQ(rendertest::Get(borrowed, 2, 0), 3u);
}
