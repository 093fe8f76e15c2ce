/*
 * Exercises DirectDraw surfaces on a headless 800 by 600 backend: flip chains, blits, locks,
 * z-buffers and device contexts. The fixture gives each test a new DirectDraw object and a popup
 * window. Create makes a surface and leaves the result code in iLast, Fill paints through Blt, and
 * At reads one pixel back through Lock, so neither helper can be used on a surface that is still
 * locked. The tests release their own surfaces before TearDown drops the DirectDraw object.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/host/ddraw.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/memory_surface.h"
#include "platform/host/win32_window.h"

namespace {

LRESULT Procedure(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

class MemorySurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetWindows();
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 800, 600));
        IDirectDraw* first = nullptr;
        ASSERT_EQ(DirectDrawCreate(nullptr, &first, nullptr), DD_OK);
        // DirectDrawCreate hands out the first interface version, so version 4 is queried from it.
        // Releasing the first one leaves iDd as the fixture's own reference.
        first->QueryInterface(IID_IDirectDraw4, reinterpret_cast<void**>(&iDd));
        first->Release();
        WNDCLASSA c{};
        c.lpfnWndProc = Procedure;
        c.lpszClassName = "surfaces";
        RegisterClassA(&c);
        iWindow = CreateWindowExA(0, "surfaces", "s", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        // The DirectDraw object goes first, while the window and the backend it worked with still
        // exist.
        host::SafeRelease(iDd);
        host::ResetWindows();
        host::SetBackend(nullptr);
    }

    // Returns null when creation fails, because s starts as null; the reason is then in iLast,
    // which the next call overwrites. The caller owns the returned reference. A width, height or
    // back buffer count is meant to be read only if its bit is set in flags, so the zero defaults
    // suit a primary surface.
    IDirectDrawSurface4* Create(DWORD flags, DWORD caps, DWORD w = 0, DWORD h = 0, DWORD backBuffers = 0)
    {
        DDSURFACEDESC2 d{};
        d.dwSize = 124;
        d.dwFlags = flags;
        d.dwWidth = w;
        d.dwHeight = h;
        d.dwBackBufferCount = backBuffers;
        d.ddsCaps.dwCaps = caps;
        IDirectDrawSurface4* s = nullptr;
        iLast = iDd->CreateSurface(&d, &s, nullptr);
        return s;
    }

    static std::uint16_t At(IDirectDrawSurface4* s, int x, int y)
    {
        DDSURFACEDESC2 d{};
        d.dwSize = 124;
        EXPECT_EQ(s->Lock(nullptr, &d, DDLOCK_WAIT | DDLOCK_READONLY, nullptr), DD_OK);
        std::uint16_t v;
        // Rows lie lPitch bytes apart, which may be more than the width needs, and a pixel takes
        // two bytes: (10, 10) is at 10 * lPitch + 20. Copying the bytes avoids any demand on
        // alignment.
        std::memcpy(&v, static_cast<std::uint8_t*>(d.lpSurface) + y * d.lPitch + x * 2, 2);
        s->Unlock(nullptr);
        return v;
    }

    // A null rectangle fills the whole surface. ASSERT_EQ needs a void function and, on failure,
    // leaves only this helper; the calling test goes on.
    static void Fill(IDirectDrawSurface4* s, RECT* r, DWORD colour)
    {
        DDBLTFX fx{sizeof(DDBLTFX), {colour}};
        ASSERT_EQ(s->Blt(r, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx), DD_OK);
    }

    IDirectDraw4* iDd = nullptr;
    HWND iWindow = nullptr;
    HRESULT iLast = DD_OK;
};

TEST_F(MemorySurfaceTest, FlipChainsNeedTheExclusiveModeAndRotateTheirPictures)
{
    // No cooperative level is set yet, so the same request that succeeds further down must fail
    // here.
    IDirectDrawSurface4* chain =
        Create(DDSD_CAPS | DDSD_BACKBUFFERCOUNT, DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX, 0, 0, 2);
    EXPECT_EQ(chain, nullptr);
    EXPECT_EQ(iLast, DDERR_NOEXCLUSIVEMODE);
    ASSERT_EQ(iDd->SetCooperativeLevel(iWindow, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN), DD_OK);
    ASSERT_EQ(iDd->SetDisplayMode(640, 480, 16, 0, 0), DD_OK);
    // The refused mode must leave the earlier one in force; the frame presented below is still 640
    // wide.
    EXPECT_EQ(iDd->SetDisplayMode(641, 480, 16, 0, 0), DDERR_INVALIDMODE);
    chain = Create(DDSD_CAPS | DDSD_BACKBUFFERCOUNT, DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX, 0, 0, 2);
    ASSERT_NE(chain, nullptr);
    DDSCAPS2 caps{DDSCAPS_BACKBUFFER, 0, 0, 0};
    IDirectDrawSurface4* back = nullptr;
    ASSERT_EQ(chain->GetAttachedSurface(&caps, &back), DD_OK);
    // The interfaces stay put while the pictures move between them: what is painted into back is
    // read through chain after one flip.
    Fill(back, nullptr, 0x1234);
    ASSERT_EQ(chain->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    EXPECT_EQ(At(chain, 10, 10), 0x1234);
    EXPECT_EQ(host::HeadlessBackend()->PresentCount(), 1);
    EXPECT_EQ(host::HeadlessBackend()->LastFrame().width, 640);
    // Two back buffers and the front make three pictures. The first flip brought 0x1234 to the
    // front, the second sends it to the end of the chain, and the third returns it to back.
    ASSERT_EQ(chain->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    ASSERT_EQ(chain->Flip(nullptr, DDFLIP_WAIT), DD_OK);  // three buffers: back where it was
    EXPECT_EQ(At(back, 10, 10), 0x1234);
    // A lost surface refuses to flip until RestoreAllSurfaces succeeds, after which the same chain
    // works again without being rebuilt.
    host::LoseAllSurfaces();
    EXPECT_EQ(chain->Flip(nullptr, DDFLIP_WAIT), DDERR_SURFACELOST);
    EXPECT_EQ(iDd->RestoreAllSurfaces(), DD_OK);
    EXPECT_EQ(chain->Flip(nullptr, DDFLIP_WAIT), DD_OK);
    chain->Release();
}

TEST_F(MemorySurfaceTest, BltClipsStretchesAndRefusesBusyOrMismatchedSurfaces)
{
    IDirectDrawSurface4* a = Create(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 4, 4);
    IDirectDrawSurface4* b = Create(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 8, 8);
    ASSERT_NE(a, nullptr);
    // Columns 0 and 1 get 0xF800 while 2 and 3 keep 0x001F. Doubled into b, the halves cover
    // columns 0 to 3 and 4 to 7, so the pixels checked at x = 3 and x = 4 lie on either side of
    // the seam.
    RECT left{0, 0, 2, 4};
    Fill(a, nullptr, 0x001F);
    Fill(a, &left, 0xF800);
    RECT whole{0, 0, 8, 8};
    ASSERT_EQ(b->Blt(&whole, a, nullptr, DDBLT_WAIT, nullptr), DD_OK);  // doubled
    EXPECT_EQ(At(b, 3, 7), 0xF800);
    EXPECT_EQ(At(b, 4, 0), 0x001F);
    // Clipping leaves columns 0 to 7 and rows 0 to 1. The bottom edge is exclusive, so row 2 keeps
    // the stretched picture.
    RECT beyond{-4, -4, 100, 2};
    Fill(b, &beyond, 0x07E0);  // clipped to the surface
    EXPECT_EQ(At(b, 7, 1), 0x07E0);
    EXPECT_EQ(At(b, 7, 2), 0x001F);
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    // While a is locked it can be neither a blit source nor locked again. One Unlock ends that,
    // and a second has nothing left to undo.
    ASSERT_EQ(a->Lock(nullptr, &d, DDLOCK_WAIT, nullptr), DD_OK);
    EXPECT_EQ(b->Blt(nullptr, a, nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACEBUSY);
    EXPECT_EQ(a->Lock(nullptr, &d, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
    a->Unlock(nullptr);
    EXPECT_EQ(a->Unlock(nullptr), DDERR_NOTLOCKED);
    // The right edge, 9, is past the width of 4. A lock refuses such a rectangle, where the fill
    // above clipped it; a is unlocked by now, so the error can come only from the rectangle.
    RECT outside{2, 2, 9, 3};
    EXPECT_EQ(a->Lock(&outside, &d, DDLOCK_WAIT, nullptr), DDERR_INVALIDRECT);
    DDSURFACEDESC2 wide{};
    wide.dwSize = 124;
    wide.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    wide.dwWidth = 4;
    wide.dwHeight = 4;
    wide.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    // Surface a was made without naming a format, while c asks for 32 bits. Blt must refuse the
    // pair rather than convert the pixels.
    wide.ddpfPixelFormat = host::DisplayPixelFormat(32);
    IDirectDrawSurface4* c = nullptr;
    ASSERT_EQ(iDd->CreateSurface(&wide, &c, nullptr), DD_OK);
    EXPECT_EQ(c->Blt(nullptr, a, nullptr, DDBLT_WAIT, nullptr), DDERR_INVALIDPIXELFORMAT);
    // Sizes beyond reason are refused, not allocated.
    EXPECT_EQ(Create(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 100000, 100000), nullptr);
    c->Release();
    b->Release();
    a->Release();
}

TEST_F(MemorySurfaceTest, WindowedPrimaryShowsWhatIsBlittedToTheClippersWindow)
{
    ASSERT_EQ(iDd->SetCooperativeLevel(iWindow, DDSCL_NORMAL), DD_OK);
    // No size is passed for a primary surface; it takes that of the desktop, which SetUp made 800
    // by 600.
    IDirectDrawSurface4* primary = Create(DDSD_CAPS, DDSCAPS_PRIMARYSURFACE);
    IDirectDrawSurface4* back = Create(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 64, 32);
    ASSERT_NE(primary, nullptr);
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    primary->GetSurfaceDesc(&d);
    EXPECT_EQ(d.dwWidth, 800u);  // the desktop
    IDirectDrawClipper* clipper = nullptr;
    iDd->CreateClipper(0, &clipper, nullptr);
    // The clipper names the window that blits to the primary are shown in. The test drops its own
    // reference before the blit, so the primary has to hold one itself.
    clipper->SetHWnd(0, iWindow);
    primary->SetClipper(clipper);
    clipper->Release();
    Fill(back, nullptr, 0x7BEF);
    // The rectangle is 164 - 100 = 64 wide and 82 - 50 = 32 high, the size of back, so nothing is
    // stretched. The presented frame has that size, not the desktop's, and (120, 60) lies inside
    // it.
    RECT at{100, 50, 164, 82};
    ASSERT_EQ(primary->Blt(&at, back, nullptr, DDBLT_WAIT, nullptr), DD_OK);
    const host::HeadlessWindowBackend& h = *host::HeadlessBackend();
    EXPECT_EQ(h.LastPresentWindow(), iWindow);
    EXPECT_EQ(h.LastFrame().width, 64);
    EXPECT_EQ(h.LastFrame().height, 32);
    EXPECT_EQ(At(primary, 120, 60), 0x7BEF);
    back->Release();
    primary->Release();
}

TEST_F(MemorySurfaceTest, ZBuffersAttachOnceAndFillWithDepth)
{
    IDirectDrawSurface4* target = Create(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE, 8, 8);
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    d.dwWidth = 8;
    d.dwHeight = 8;
    d.ddsCaps.dwCaps = DDSCAPS_ZBUFFER;
    d.ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    d.ddpfPixelFormat.dwFlags = DDPF_ZBUFFER;
    d.ddpfPixelFormat.dwZBufferBitDepth = 16;
    d.ddpfPixelFormat.dwZBitMask = 0xFFFF;
    IDirectDrawSurface4* z = nullptr;
    ASSERT_EQ(iDd->CreateSurface(&d, &z, nullptr), DD_OK);
    EXPECT_EQ(target->AddAttachedSurface(z), DD_OK);
    // Attaching the same buffer twice and attaching a surface to itself are told apart by their
    // error codes.
    EXPECT_EQ(target->AddAttachedSurface(z), DDERR_SURFACEALREADYATTACHED);
    EXPECT_EQ(target->AddAttachedSurface(target), DDERR_CANNOTATTACHSURFACE);
    DDBLTFX fx{};
    fx.dwSize = sizeof fx;
    fx.dwFillDepth = 0xFFFF;
    // The depth value comes from dwFillDepth. At can read it back because a 16-bit depth takes two
    // bytes, just like a pixel.
    ASSERT_EQ(z->Blt(nullptr, nullptr, nullptr, DDBLT_DEPTHFILL, &fx), DD_OK);
    EXPECT_EQ(At(z, 7, 7), 0xFFFF);
    // A 24-bit depth is kept in 32 bits, and the description says so.
    d.ddpfPixelFormat.dwZBufferBitDepth = 24;
    // The mask covers the upper 24 of the 32 bits and must come back unchanged. With four bytes
    // per value, a row of 8 has a pitch of 32.
    d.ddpfPixelFormat.dwZBitMask = 0xFFFFFF00;
    IDirectDrawSurface4* z24 = nullptr;
    ASSERT_EQ(iDd->CreateSurface(&d, &z24, nullptr), DD_OK);
    DDSURFACEDESC2 got{};
    got.dwSize = 124;
    z24->GetSurfaceDesc(&got);
    EXPECT_EQ(got.ddpfPixelFormat.dwZBufferBitDepth, 32u);
    EXPECT_EQ(got.ddpfPixelFormat.dwZBitMask, 0xFFFFFF00u);
    EXPECT_EQ(got.lPitch, 32);
    z24->Release();
    // Without a z format a z-buffer is refused.
    d.ddpfPixelFormat.dwFlags = DDPF_RGB;
    // The rest of d still describes a z-buffer, so the refusal comes from the changed format flags
    // alone.
    IDirectDrawSurface4* bad = nullptr;
    EXPECT_EQ(iDd->CreateSurface(&d, &bad, nullptr), DDERR_INVALIDPIXELFORMAT);
    z->Release();
    target->Release();
}

TEST_F(MemorySurfaceTest, DeviceContextsFindTheirSurface)
{
    IDirectDrawSurface4* s = Create(DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT, DDSCAPS_OFFSCREENPLAIN, 8, 8);
    HDC dc = nullptr;
    ASSERT_EQ(s->GetDC(&dc), DD_OK);
    // The context leads back to its surface only between GetDC and ReleaseDC; afterwards the
    // lookup gives null. The cast is needed because the test holds the interface, not the class.
    EXPECT_EQ(host::SurfaceOfDC(dc), dynamic_cast<host::CMemorySurface*>(s));
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    // An outstanding device context blocks Lock just as another lock would.
    EXPECT_EQ(s->Lock(nullptr, &d, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
    EXPECT_EQ(s->ReleaseDC(dc), DD_OK);
    EXPECT_EQ(host::SurfaceOfDC(dc), nullptr);
    s->Release();
}

} // namespace
