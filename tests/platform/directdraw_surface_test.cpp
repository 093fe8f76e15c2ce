/*
 * Creates DirectDraw surfaces and palettes on the in-memory host and checks the capabilities asked
 * for, locking, wrapping, clearing, blitting and restoring. The flags given to CDirectDrawSurface
 * decide placement and use, and the tests read the outcome back from the surface's own
 * description. SetUp must choose a driver before a surface can be made, because the surfaces come
 * from the shared DirectDraw object that TearDown releases.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/blit.h"
#include "platform/direct3d.h"
#include "platform/directdraw.h"
#include "platform/directdraw_surface.h"
#include "platform/directx_exception.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/memory_surface.h"

namespace Vezaziz {
namespace {

const CPixelFormat k565(CPixelFormat::r5g6b5);

class DirectDrawSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>());
        host::SelectDeviceKind(host::DeviceKind::recording);
        // Without this a driver list read under earlier settings would be used again.
        CDirectDraw::cEnumDriverDone = false;
        CDirectDraw::Driver(*CDirectDraw::DriverBegin());
    }
    void TearDown() override
    {
        // DirectDraw is released while the backend is still in place.
        CDirectDrawInitializer::Release();
        CDirectDraw::cEnumDriverDone = false;
        host::ResetDeviceKind();
        host::SetBackend(nullptr);
    }

    static DDSCAPS2 Caps(const CDirectDrawSurface& s)
    {
        DDSURFACEDESC2 d{};
        // GetSurfaceDesc needs dwSize filled in first. 124 is the size of this structure with
        // 32-bit pointers; sizeof can differ in a 64-bit build.
        d.dwSize = 124;
        s.iSurface->GetSurfaceDesc(&d);
        return d.ddsCaps;
    }
};

TEST_F(DirectDrawSurfaceTest, ATextureWithoutPlacementGoesWhereTheDeviceTakesTextures)
{
    CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());  // video-memory textures
    CDirectDrawSurface t(256, 256, k565, CDirectDrawSurface::texture);
    ASSERT_TRUE(t.IsValid());
    const DDSCAPS2 caps = Caps(t);
    EXPECT_EQ(caps.dwCaps & (DDSCAPS_VIDEOMEMORY | DDSCAPS_LOCALVIDMEM), DDSCAPS_VIDEOMEMORY | DDSCAPS_LOCALVIDMEM);
    EXPECT_EQ(caps.dwCaps & 0x401008u, 0x401008u);  // texture, complex, mipmap
    EXPECT_NE(caps.dwCaps & DDSCAPS_ALLOCONLOAD, 0u);
    EXPECT_EQ(caps.dwCaps & DDSCAPS_ZBUFFER, 0u);
    EXPECT_NE(static_cast<IDirect3DTexture2*>(t), nullptr);
    // Pitch() counts pixels, not bytes: a row of 256 pixels at 2 bytes each would be 512 bytes.
    EXPECT_EQ(t.Pitch(), 256);
    // The exact comparison also shows that no staging flag was added, since textures can be locked
    // under the default settings.
    EXPECT_EQ(t.Flag(), std::uint32_t{CDirectDrawSurface::texture} | CSurface::ownData);
}

TEST_F(DirectDrawSurfaceTest, TheOpaqueBitMakesAZBufferOnlyOfSurfacesThatAreNotTextures)
{
    // Together with the texture flag the opaque bit becomes a hint in dwCaps2, and no z-buffer is
    // asked for.
    CDirectDrawSurface opaque(64, 64, k565, CDirectDrawSurface::texture | CDirectDrawSurface::opaqueTexture);
    ASSERT_TRUE(opaque.IsValid());
    EXPECT_EQ(Caps(opaque).dwCaps & DDSCAPS_ZBUFFER, 0u);
    EXPECT_NE(Caps(opaque).dwCaps2 & DDSCAPS2_OPAQUE, 0u);
    CDirectDrawSurface z(64, 64, CPixelFormat(CPixelFormat::z16), CDirectDrawSurface::zBuffer);
    ASSERT_TRUE(z.IsValid());
    EXPECT_NE(Caps(z).dwCaps & DDSCAPS_ZBUFFER, 0u);
}

TEST_F(DirectDrawSurfaceTest, PlacementFlagsAndHints)
{
    // caps and caps2 name bits that must be present. Other bits may be set too, because the checks
    // mask with the same value.
    struct Case {
        unsigned flags;
        DWORD caps;
        DWORD caps2;
    };
    const Case cases[] = {
        {CDirectDrawSurface::texture | CDirectDrawSurface::cacheMemory, DDSCAPS_TEXTURE, DDSCAPS2_TEXTUREMANAGE},
        {CDirectDrawSurface::texture | CDirectDrawSurface::agpMemory | CDirectDrawSurface::staticTexture,
         DDSCAPS_VIDEOMEMORY | DDSCAPS_NONLOCALVIDMEM, DDSCAPS2_HINTSTATIC},
        {CDirectDrawSurface::texture | CDirectDrawSurface::systemMemory | CDirectDrawSurface::dynamicTexture,
         DDSCAPS_SYSTEMMEMORY, DDSCAPS2_HINTDYNAMIC},
        {0, DDSCAPS_SYSTEMMEMORY | DDSCAPS_OFFSCREENPLAIN, 0},
    };
    for (const Case& c : cases) {
        CDirectDrawSurface s(32, 32, k565, c.flags);
        ASSERT_TRUE(s.IsValid()) << c.flags;
        EXPECT_EQ(Caps(s).dwCaps & c.caps, c.caps) << c.flags;
        EXPECT_EQ(Caps(s).dwCaps2 & c.caps2, c.caps2) << c.flags;
    }
    // The stage sits in bits 8 to 10.
    CDirectDrawSurface staged(16, 16, k565, CDirectDrawSurface::texture | (3u << 8));
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    staged.iSurface->GetSurfaceDesc(&d);
    EXPECT_EQ(d.dwTextureStage, 3u);
}

TEST_F(DirectDrawSurfaceTest, CompressedFormatsAreTexturesAnyway)
{
    // The flags are 0, so the texture capability follows from the compressed format alone.
    CDirectDrawSurface s(64, 64, CPixelFormat(CPixelFormat::dxt1), 0);
    ASSERT_TRUE(s.IsValid());
    EXPECT_NE(Caps(s).dwCaps & DDSCAPS_TEXTURE, 0u);
    EXPECT_EQ(Caps(s).dwCaps & DDSCAPS_ALLOCONLOAD, 0u);
    // DXT1 stores blocks of 4 by 4 pixels in 8 bytes: 64 / 4 gives 16 blocks each way, and 16 * 16
    // * 8 is 2048 bytes for the whole surface.
    EXPECT_EQ(s.Pitch(), 16 * 16 * 8);  // the linear size itself
}

TEST_F(DirectDrawSurfaceTest, TexturesThatRefuseLocksAreEditedThroughAStagingCopy)
{
    // Must be set before the texture is made, as the staging flag is already checked right after
    // construction.
    host::DirectDrawHostSettings().texturesLockable = false;
    CDirectDrawSurface t(8, 8, k565, CDirectDrawSurface::texture | CDirectDrawSurface::videoMemory);
    ASSERT_TRUE(t.IsValid());
    EXPECT_NE(t.Flag() & CDirectDrawSurface::staging, 0u);
    t.Lock(CSurface::write, 0);
    // The second surface exists only between Lock and Unlock. Pointer() leads into it, so the
    // pointer must not be kept after Unlock.
    ASSERT_NE(t.iSurface2, nullptr);
    std::memset(t.Pointer(), 0xAB, 8 * 8 * 2);
    t.Unlock();
    EXPECT_EQ(t.iSurface2, nullptr);
    // The pixels arrived through the texture's load.
    host::DirectDrawHostSettings().texturesLockable = true;
    // Looks at the texture's memory directly, without another Lock. The first and the last of its
    // 128 bytes show that the whole image was copied.
    auto& memory = *dynamic_cast<host::CMemorySurface*>(t.iSurface);
    EXPECT_EQ(memory.Pixels()[0], 0xAB);
    EXPECT_EQ(memory.Pixels()[8 * 8 * 2 - 1], 0xAB);
}

TEST_F(DirectDrawSurfaceTest, WrappingReadsTheDescriptionAndOwnsNothing)
{
    CDirectDrawSurface owner(40, 30, k565, 0);
    {
        // The inner scope ends the wrapper's life before the owner is used again; if the wrapper
        // released the surface, the last check would touch a dead object.
        CDirectDrawSurface wrap(owner.iSurface);
        EXPECT_EQ(wrap.Width(), 40u);
        EXPECT_EQ(wrap.Pitch(), 40);
        EXPECT_EQ(wrap.PixelFormat(), k565);
        // No ownData flag: this is what marks the surface as belonging to someone else.
        EXPECT_EQ(wrap.Flag(), 0u);
    }
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    EXPECT_EQ(owner.iSurface->GetSurfaceDesc(&d), DD_OK);  // still alive
}

TEST_F(DirectDrawSurfaceTest, WithoutDirectDrawASurfaceStaysEmpty)
{
    // TearDown releases once more, so Release has to bear being called twice.
    CDirectDrawInitializer::Release();
    CDirectDrawSurface s(16, 16, k565, CDirectDrawSurface::texture);
    EXPECT_FALSE(s.IsValid());
}

TEST_F(DirectDrawSurfaceTest, ClearAndBlitGoThroughDirectDrawOrTheSoftwareWhenLocked)
{
    CDirectDrawSurface a(16, 16, k565, 0), b(16, 16, k565, 0);
    Clear(a, CRGBAColor(255, 0, 0, 255));
    // Corners are inclusive, so 2 to 3 covers two pixels each way and leaves pixel 4 untouched.
    Clear(b, CViewport(2, 2, 3, 3), CRGBAColor(0, 0, 255, 255));
    a.Lock(CSurface::read, 0);
    // In r5g6b5 full red is the top five bits, 0xF800; green is 0x07E0 and blue 0x001F.
    EXPECT_EQ(reinterpret_cast<std::uint16_t*>(a.Row(5))[5], 0xF800);
    a.Unlock();
    b.Lock(CSurface::read, 0);
    EXPECT_EQ(reinterpret_cast<std::uint16_t*>(b.Row(3))[3], 0x001F);
    EXPECT_EQ(reinterpret_cast<std::uint16_t*>(b.Row(4))[4], 0);  // the rectangle's edges are inclusive
    b.Unlock();
    // Locked: the software clear, and the lock stays.
    a.Lock(CSurface::write, 0);
    Clear(a, CRGBAColor(0, 255, 0, 255));
    // The write flag still stands, so the caller remains the one who must unlock.
    EXPECT_NE(a.Flag() & CSurface::write, 0u);
    EXPECT_EQ(reinterpret_cast<std::uint16_t*>(a.Row(0))[0], 0x07E0);
    a.Unlock();
    // The target comes first. Green from the corner of a goes to pixels 8 and 9 of b, then all of
    // b goes over a, so a shows green at 9 and the blue square at 3.
    Blit(b, CViewport(8, 8, 9, 9), a, CViewport(0, 0, 1, 1), DDBLT_WAIT);
    Blit(a, b, DDBLT_WAIT);
    a.Lock(CSurface::read, 0);
    EXPECT_EQ(reinterpret_cast<std::uint16_t*>(a.Row(9))[9], 0x07E0);
    EXPECT_EQ(reinterpret_cast<std::uint16_t*>(a.Row(3))[3], 0x001F);
    a.Unlock();
}

TEST_F(DirectDrawSurfaceTest, LostSurfacesAreRestored)
{
    CDirectDrawSurface s(8, 8, k565, 0);
    host::LoseAllSurfaces();
    // A lost surface refuses work with an exception until Restore is called; Clear does not
    // restore it by itself.
    EXPECT_THROW(Clear(s, CRGBAColor()), CDirectDrawException);
    s.Restore();
    EXPECT_NO_THROW(Clear(s, CRGBAColor()));
}

TEST_F(DirectDrawSurfaceTest, PalettesByCount)
{
    // A palette is a surface of one row with an entry per pixel, so the usual Pointer, Lock and
    // Unlock serve to edit it.
    CDirectDrawPalette p(256);
    EXPECT_EQ(p.Width(), 256u);
    EXPECT_EQ(p.Height(), 1u);
    EXPECT_EQ(p.PixelFormat(), CPixelFormat(CPixelFormat::x8b8g8r8));
    ASSERT_NE(static_cast<IDirectDrawPalette*>(p), nullptr);
    // Entries take 4 bytes with red first, so byte 4 is the red of entry 1.
    static_cast<std::uint8_t*>(p.Pointer())[4] = 200;  // entry 1, red
    // The edit above changes the surface's own memory; this write lock and unlock carry it to the
    // DirectDraw palette that GetEntries reads.
    p.Lock(CSurface::write, 0);
    p.Unlock();
    PALETTEENTRY e[2];
    p->GetEntries(0, 0, 2, e);
    EXPECT_EQ(e[1].peRed, 200);
    for (unsigned count : {2u, 4u, 16u})
        EXPECT_NO_THROW(CDirectDrawPalette{count});
    // A count of 0 is allowed and makes no DirectDraw palette, while 3 below is refused.
    CDirectDrawPalette none(0);
    EXPECT_EQ(static_cast<IDirectDrawPalette*>(none), nullptr);
    try {
        CDirectDrawPalette bad(3);
        FAIL();
    } catch (const CDirectDrawException& e) {
        // The exception's error reads 3, the count that was asked for.
        EXPECT_EQ(e.error, 3);
    }
}

} // namespace
} // namespace Vezaziz
