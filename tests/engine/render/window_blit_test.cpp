/*
 * Draws small surfaces into made-up windows and reads back the picture the host keeps for each
 * window handle. That picture outlives a single call, so each test has its own handle number and
 * forgets the picture at its end. The surface tests go through Blit and check channel widths, row
 * padding and palette lookup; the last test calls StretchDIBits directly and checks its return
 * value.
 */
#include <gtest/gtest.h>

#include "engine/render/dib_surface.h"
#include "engine/render/system_memory_surface.h"
#include "platform/host/gdi_blit.h"
#include "surface_test_helpers.h"

using namespace Vezaziz;

namespace {

HWND Window(std::uintptr_t id) { return reinterpret_cast<HWND>(id); }

} // namespace

TEST(WindowBlit, SurfaceShowsInTheWindow)
{
    const HWND window = Window(0x5000);
    host::ForgetWindowPicture(window);
    // An odd width and a wide pitch: rows are packed as a DIB's first.
    CSystemMemorySurface s(3, 2, CPixelFormat(CPixelFormat::r8g8b8), 5, 1);
    rendertest::Set(s, 0, 0, 0x102030);
    rendertest::Set(s, 2, 1, 0xA0B0C0);
    int presented = 0;
    // The hook captures locals by reference, so it has to be cleared before they go out of scope.
    // It runs inside Blit, which is why the count can be checked straight afterwards.
    host::SetGdiPresentHook([&](HWND w, const host::CWindowPicture& p) {
        EXPECT_EQ(w, window);
        EXPECT_EQ(p.width, 3);
        ++presented;
    });
    Blit(window, s);
    host::SetGdiPresentHook(nullptr);
    EXPECT_EQ(presented, 1);
    const host::CWindowPicture picture = host::WindowPicture(window);
    ASSERT_EQ(picture.width, 3);
    ASSERT_EQ(picture.height, 2);
    EXPECT_EQ(picture.At(0, 0), 0x102030u);
    EXPECT_EQ(picture.At(2, 1), 0xA0B0C0u);
    EXPECT_EQ(s.Flag(), std::uint32_t(CSurface::ownData));

    // 16 bits without masks are 5-5-5, as the header says BI_RGB.
    CSystemMemorySurface w16 = rendertest::Row(CPixelFormat::r5g5b5, {0x7C00, 0x001F});
    // The window still holds the 3 x 2 picture, and this two-pixel row covers only its start.
    // 0x7C00 is red 31, which comes out as 31 << 3 = 0xF8.
    Blit(window, w16);
    EXPECT_EQ(host::WindowPicture(window).At(0, 0), 0xF80000u);
    EXPECT_EQ(host::WindowPicture(window).At(1, 0), 0x0000F8u);
    EXPECT_EQ(host::WindowPicture(window).At(2, 1), 0xA0B0C0u);  // the rest stays
    host::ForgetWindowPicture(window);
}

TEST(WindowBlit, DibSurfaceUsesItsMasksAndPalette)
{
    const HWND window = Window(0x6000);
    host::ForgetWindowPicture(window);
    CDIBSurface rgb(5, 2, CPixelFormat(CPixelFormat::r5g6b5));
    // Pitch counts pixels: five 16-bit pixels take 10 bytes, padded to 12 because DIB rows end on
    // a 4-byte boundary, hence 6.
    EXPECT_EQ(rgb.Pitch(), 6);
    EXPECT_EQ(rgb.Info().bmiHeader.biCompression, BI_BITFIELDS);
    EXPECT_EQ(rgb.Info().bmiHeader.biHeight, -2);
    rendertest::Set(rgb, 4, 1, 0xF800);
    rendertest::Set(rgb, 0, 0, 0x07E0);
    Blit(window, rgb);
    host::CWindowPicture picture = host::WindowPicture(window);
    ASSERT_EQ(picture.width, 5);
    EXPECT_EQ(picture.At(4, 1), 0xF80000u);
    // 0x07E0 is all six green bits, 63 << 2 = 0xFC. Read as 5-5-5 it would give green 0xF8 and
    // some red, so this proves the masks are used.
    EXPECT_EQ(picture.At(0, 0), 0x00FC00u);

    CDIBSurface indexed(3, 1, CPixelFormat(CPixelFormat::palette8));
    EXPECT_EQ(indexed.Pitch(), 4);
    rendertest::Set(indexed.Palette(), 7, 0, 0x00123456);
    rendertest::Set(indexed, 1, 0, 7);
    Blit(window, indexed);
    EXPECT_EQ(host::WindowPicture(window).At(1, 0), 0x123456u);
    host::ForgetWindowPicture(window);

    CDIBSurface odd(2, 2, CPixelFormat(CPixelFormat::palette4));
    EXPECT_FALSE(odd.IsValid());
}

TEST(Gdi, BadCallsDrawNothing)
{
    const HWND window = Window(0x7000);
    std::uint32_t pixel = 0xFFFFFF;
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = 1;
    info.bmiHeader.biHeight = 1;
    info.bmiHeader.biBitCount = 32;
    const HDC dc = GetDC(window);
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 1);
    // The source rectangle is two pixels wide, but the bitmap has one.
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 1, 1, 0, 0, 2, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    info.bmiHeader.biBitCount = 4;
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    info.bmiHeader.biBitCount = 32;
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, &info, DIB_RGB_COLORS, SRCCOPY), 0);  // released
    EXPECT_EQ(host::WindowPicture(window).At(0, 0), 0xFFFFFFu);
    host::ForgetWindowPicture(window);
}
