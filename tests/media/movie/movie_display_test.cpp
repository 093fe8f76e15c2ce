/*
 * Checks the path of a movie picture to the screen: choice of display mode, pixel format, the
 * manager that blits and flips, the ring of two decode surfaces and the scalers. The manager is
 * set up by a fixed series of calls, after which it draws either into surfaces lent by the host or
 * into a front surface of its own. System memory surfaces stand for the display, so results are
 * read back pixel by pixel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "media/movie/movie_codes.h"
#include "media/movie/movie_display.h"
#include "media/movie/movie_scalers.h"
#include "media/movie/picture_ring.h"

namespace {

using Vezaziz::CPixelFormat;
using Vezaziz::CSurface;
using Vezaziz::CSystemMemorySurface;

// For 16-bit surfaces only, with x and y inside the picture, as neither is checked. The pixel is
// copied out while the surface is still locked.
std::uint16_t At(CSurface& s, int x, int y)
{
    s.Lock(CSurface::read, 0);
    const std::uint16_t v = reinterpret_cast<const std::uint16_t*>(s.Row(y))[x];
    s.Unlock();
    return v;
}

void Fill(CSurface& s, std::uint16_t value)
{
    s.Lock(CSurface::write, 0);
    // Each row is addressed through Row, so the fill does not depend on the rows being packed.
    for (unsigned y = 0; y < s.Height(); ++y)
        for (unsigned x = 0; x < s.Width(); ++x)
            reinterpret_cast<std::uint16_t*>(s.Row(y))[x] = value;
    s.Unlock();
}

// A manager set up as the player does, with host surfaces or none.
void PrepareManager(DirectDrawManager& m, int width, int height, CSurface* front = nullptr, CSurface* back = nullptr)
{
    // The order matters, since a step reports an error when an earlier one is missing. Null is an
    // accepted value: calling SetInstance(nullptr) counts as having given the instance.
    m.Clear();
    m.SetInstance(nullptr);
    m.SetDestinationSize(width, height, 16);
    // A failed ASSERT leaves only this helper, and the calling test goes on with a half-prepared
    // manager.
    ASSERT_EQ(m.SetWindowClass(nullptr), VM_OK);
    ASSERT_EQ(m.SetWindow(nullptr), VM_OK);
    ASSERT_EQ(m.SetDirectDraw(nullptr), VM_OK);
    ASSERT_EQ(m.SetDirectDrawFrontBack(front, back), VM_OK);
    ASSERT_EQ(m.SetPixelFormat(nullptr), VM_OK);
}

TEST(MovieDisplay, FullscreenModeFromTheMovieSize)
{
    struct Case {
        // The movie's size, then the mode expected for it. A size without a mode of its own gets
        // one that holds it: 500 x 300 is too wide for 400 x 300 and takes 512 x 384, and 640 x
        // 360 takes 640 x 400 rather than 640 x 480.
        int w, h, mw, mh;
    } cases[] = {{320, 200, 320, 200}, {320, 240, 320, 240}, {400, 300, 400, 300}, {500, 300, 512, 384},
                 {640, 360, 640, 400}, {640, 480, 640, 480}, {800, 600, 800, 600}, {1024, 768, 1024, 768}};
    for (const Case& c : cases) {
        const DisplayMode m = FullscreenMode(c.w, c.h);
        EXPECT_EQ(m.width, c.mw) << c.w << "x" << c.h;
        EXPECT_EQ(m.height, c.mh) << c.w << "x" << c.h;
    }
}

TEST(MovieDisplay, SurfaceFormatOf565And555)
{
    SurfaceFormat f;
    ASSERT_TRUE(f.Set(CPixelFormat(CPixelFormat::r5g6b5)));
    EXPECT_EQ(f.RedBits, 5);
    EXPECT_EQ(f.RedShifts, 11);
    EXPECT_EQ(f.GreenBits, 6);
    EXPECT_EQ(f.GreenShifts, 5);
    EXPECT_EQ(f.BlueBits, 5);
    EXPECT_EQ(f.BlueShifts, 0);
    EXPECT_EQ(f.Bits, 16);
    EXPECT_EQ(f.Bytes, 2);
    EXPECT_EQ(f.PixelRGBA(255, 255, 255, 0), 0xFFFFu);
    // Eight-bit components are cut to the field's width: 255 becomes 31, and 31 << 11 is 0xF800.
    EXPECT_EQ(f.PixelRGBA(255, 0, 0, 0), 0xF800u);
    ASSERT_TRUE(f.Set(CPixelFormat(CPixelFormat::r5g5b5)));
    EXPECT_EQ(f.Bits, 15);
    // Green has five bits here, so 31 << 5 gives 0x3E0; six bits would give 0x7E0.
    EXPECT_EQ(f.PixelRGBA(0, 255, 0, 0), 0x3E0u);
    SurfaceFormat g;
    // Bit counts for red, green and blue come first, then their shifts in the same order. The mask
    // follows from them: 63 << 5 is 0x7E0.
    ASSERT_TRUE(g.Set(5, 6, 5, 11, 5, 0));
    EXPECT_EQ(g.GreenMask, 0x7E0u);
    EXPECT_EQ(g.Bytes, 2);
}

TEST(MovieDisplay, CentredBlitIntoTheBackSurface)
{
    CSystemMemorySurface front(800, 600, CPixelFormat(CPixelFormat::r5g6b5));
    CSystemMemorySurface back(800, 600, CPixelFormat(CPixelFormat::r5g6b5));
    Fill(back, 0);
    DirectDrawManager m;
    PrepareManager(m, 640, 480, &front, &back);
    ASSERT_EQ(m.OpenFullscreen(), VM_OK);
    std::unique_ptr<CSystemMemorySurface> picture;
    ASSERT_EQ(m.GetSurface(640, 480, picture), VM_OK);
    Fill(*picture, 0x1234);
    ASSERT_EQ(m.Blit(picture.get(), 0), VM_OK);
    // The margins are (800 - 640) / 2 = 80 columns and (600 - 480) / 2 = 60 rows, so the picture
    // covers columns 80 to 719 and rows 60 to 539. The probes sit on both sides of those edges.
    EXPECT_EQ(At(back, 79, 60), 0);
    EXPECT_EQ(At(back, 80, 60), 0x1234);
    EXPECT_EQ(At(back, 80, 59), 0);
    EXPECT_EQ(At(back, 719, 539), 0x1234);
    EXPECT_EQ(At(back, 720, 539), 0);
    // Close releases nothing of the host's.
    EXPECT_EQ(m.Close(), VM_OK);
    EXPECT_TRUE(front.IsValid());
    EXPECT_EQ(At(back, 80, 60), 0x1234);
}

TEST(MovieDisplay, OwnFrontSurfaceAndPresentationOnTheHostThread)
{
    DirectDrawManager m;
    PrepareManager(m, 512, 256);
    ASSERT_EQ(m.OpenWindowed(), VM_OK);
    ASSERT_NE(m.GetFrontSurface(), nullptr);
    EXPECT_EQ(m.GetBPP(), 16);
    EXPECT_EQ(m.GetFrontSurface()->Width(), 512u);
    int presented = 0;
    m.SetPresent([&](CSurface& front) {
        EXPECT_EQ(front.Width(), 512u);
        ++presented;
    });
    EXPECT_FALSE(m.PresentPending());
    // Two flips before the host looks lead to one presentation: a pending flip is a flag, not a
    // queue. FramesFlipped still counts both.
    m.Flip();
    m.Flip();
    EXPECT_TRUE(m.PresentPending());
    EXPECT_FALSE(m.PresentPending());
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(m.FramesFlipped(), 2u);
    m.Close();
}

TEST(MovieDisplay, ThirtyTwoBitDisplaysAreRefused)
{
    CSystemMemorySurface front(640, 480, CPixelFormat(CPixelFormat::x8r8g8b8));
    DirectDrawManager m;
    PrepareManager(m, 640, 480, &front);
    // The set-up calls all return VM_OK with a 32-bit front surface, so a caller learns of the
    // refusal from a depth of 0.
    EXPECT_EQ(m.GetBPP(), 0);
}

TEST(MovieDisplay, SetUpOrderIsChecked)
{
    DirectDrawManager m;
    m.Clear();
    EXPECT_EQ(m.SetWindowClass(nullptr), VM_ERR_NOINSTANCE);
    EXPECT_EQ(m.SetWindow(nullptr), VM_ERR_NODESTSIZE);
    EXPECT_EQ(m.SetWindowLongA(-21, 1), VM_ERR_NOWINDOW);
    EXPECT_EQ(m.SetDirectDraw2(nullptr), VM_ERR_NODISPLAY);
    EXPECT_EQ(m.OpenWindowed(), VM_ERR_NODISPLAY);
    PrepareManager(m, 640, 480);
    // With the window step done the index decides: 4 is refused, while -21, which failed above for
    // want of a window, is now stored.
    EXPECT_EQ(m.SetWindowLongA(4, 1), VM_ERR_WINDOWLONGINDEX);
    EXPECT_EQ(m.SetWindowLongA(-21, 77), VM_OK);
    EXPECT_EQ(m.WindowLong(), 77);
}

TEST(PictureRing, TwoSurfacesAlternate)
{
    DirectDrawManager m;
    PrepareManager(m, 64, 16);
    DDBUFSTATEARRAY ring;
    ASSERT_EQ(ring.SetArraySize(m, 2, 64, 16, 16), VM_OK);
    EXPECT_EQ(ring.curtodraw, 1);
    EXPECT_EQ(ring.prevfilled, 0);
    // The surface just drawn becomes the previous picture and the older one is drawn next, which
    // gives the decoder its reference without a copy.
    ring.GoNext();
    EXPECT_EQ(ring.curtodraw, 0);
    EXPECT_EQ(ring.prevfilled, 1);
    // Both surfaces are locked at the same time, as decoding a normal picture reads one while
    // writing the other.
    std::uint16_t* cur = ring.CurGetAddress();
    std::uint16_t* prev = ring.PrevGetAddress();
    ASSERT_NE(cur, nullptr);
    ASSERT_NE(prev, nullptr);
    EXPECT_NE(cur, prev);
    ring.CurUnlock();
    ring.PrevUnlock();
    // The pitch counts pixels: 64 here is 128 bytes of 16-bit pixels.
    EXPECT_EQ(ring.CurGetSurface()->Pitch(), 64) << "rows packed: the decoder has no pitch";
    ring.Free();
    EXPECT_EQ(ring.curtodraw, -1);
}

TEST(MovieScalers, ColumnsAndRowsOf800And1024)
{
    std::vector<std::uint16_t> source(640 * 480);
    // Red holds the column and green the row, each modulo 32, so an output pixel shows which
    // source pixels it was mixed from.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            source[y * 640 + x] = static_cast<std::uint16_t>(((x % 32) << 10) | ((y % 32) << 5) | ((x + y) % 32));
    std::vector<std::uint16_t> out(800 * 600);
    Scale15_800(source.data(), out.data(), 800);
    auto r = [](std::uint16_t p) { return (p >> 10) & 31; };
    auto g = [](std::uint16_t p) { return (p >> 5) & 31; };
    EXPECT_EQ(out[0], source[0]);
    // Four source columns become five, mixed in quarters and rounded down: outputs 1, 2 and 3 have
    // red 3 / 4 = 0, 6 / 4 = 1 and 9 / 4 = 2.
    EXPECT_EQ(r(out[1]), (0 + 3 * 1) / 4) << "column 1 mixes source columns 0 and 1";
    EXPECT_EQ(r(out[2]), (2 * 1 + 2 * 2) / 4);
    EXPECT_EQ(r(out[3]), (3 * 2 + 3) / 4);
    EXPECT_EQ(out[4], source[3]) << "source column 3 is output column 4 unchanged";
    EXPECT_EQ(g(out[800]), (0 + 3 * 1) / 4) << "rows mix the same way";
    EXPECT_EQ(out[4 * 800 + 4], source[3 * 640 + 3]);

    // The 16 extra pixels stay zero unless the scaler writes beyond 1024 x 768.
    std::vector<std::uint16_t> big(1024 * 768 + 16);
    Scale16_1024(source.data(), big.data(), 1024);
    auto r6 = [](std::uint16_t p) { return p >> 11; };
    EXPECT_EQ(big[0], source[0]);
    EXPECT_EQ(r6(big[1]), ((5 * (source[0] >> 11)) + 3 * (source[1] >> 11)) / 8);
    // Five source columns become eight. Outputs 0, 2, 5 and 7 are source columns 0, 1, 3 and 4
    // unchanged, and the ones between are mixed in eighths.
    EXPECT_EQ(big[2], source[1]);
    EXPECT_EQ(big[5], source[3]);
    EXPECT_EQ(big[7], source[4]);
    EXPECT_EQ(big[7 * 1024 + 7], source[4 * 640 + 4]);
    EXPECT_EQ(big[1024 * 768], 0) << "nothing past the picture";
}

} // namespace
