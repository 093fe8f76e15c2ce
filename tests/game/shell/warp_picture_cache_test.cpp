// The kept panorama picture: kept on the second frame drawn with one key,
// put back only into the viewport and only for that key, two keys at a
// time, and forgotten when the faces are prepared again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/system_memory_surface.h"
#include "game/shell/warp_picture_cache.h"

namespace {

using namespace Vezaziz;

// The size leaves a one pixel margin around the default viewport, so a copy that goes past the
// viewport on any side changes a pixel that the tests compare.
constexpr int kWidth = 8, kHeight = 6;

// Everything a key is made from, in one place. A test changes a member and calls Key() again to
// get the key of the changed scene. The panorama holds pointers into faces, so a copied Scene
// would still point at the faces of the first.
struct Scene {
    CCamera camera;
    CSystemMemorySurface faces[6];
    CPanorama panorama;
    CSystemMemorySurface target{kWidth, kHeight, CPixelFormat(CPixelFormat::r5g6b5)};
    // Columns 1 to 6 and rows 1 to 4 of the target.
    CViewport viewport{1, 1, 6, 4};
    std::uint32_t processorClass = 1;

    Scene()
    {
        for (unsigned f = 0; f < 6; ++f) {
            faces[f].Initialize(4, 4, CPixelFormat(CPixelFormat::r5g6b5));
            panorama[f] = &faces[f];
        }
    }
    // Made anew from the members at each call, so a key never lags behind a change.
    CWarpPictureCache::Key Key() const { return CWarpPictureCache::MakeKey(camera, panorama, target, viewport, processorClass); }
    // Reads the row as 16-bit pixels, which fits the r5g6b5 target only; x and y are not checked.
    std::uint16_t& At(int x, int y) { return reinterpret_cast<std::uint16_t*>(target.Row(y))[x]; }
    // Gives each pixel its own value, as a row is shorter than 16 pixels. The largest offset is 16
    // * 5 + 7 = 87, so fills whose bases lie 0x1000 apart share no value and a pixel tells which
    // fill it came from.
    void Fill(std::uint16_t base)
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                At(x, y) = static_cast<std::uint16_t>(base + 16 * y + x);
    }
};

TEST(WarpPictureCache, KeepsTheSecondPictureOfOneKeyAndPutsBackOnlyTheViewport)
{
    Scene s;
    CWarpPictureCache cache;
    EXPECT_FALSE(cache.Restore(s.Key(), s.target));
    s.Fill(0x1000);
    cache.Drawn(s.Key(), s.target);
    // One frame with a key is not kept: the camera may be moving.
    EXPECT_FALSE(cache.Restore(s.Key(), s.target));
    s.Fill(0x2000);
    cache.Drawn(s.Key(), s.target);

    // Overwrites the target, so that any 0x2000 value found afterwards must come from the cache.
    s.Fill(0x3000);
    ASSERT_TRUE(cache.Restore(s.Key(), s.target));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool inside = x >= 1 && x <= 6 && y >= 1 && y <= 4;
            EXPECT_EQ(s.At(x, y), (inside ? 0x2000 : 0x3000) + 16 * y + x) << x << "," << y;
        }
    // A picture put back is not kept again.
    s.Fill(0x4000);
    ASSERT_TRUE(cache.Restore(s.Key(), s.target));
    EXPECT_EQ(s.At(1, 1), 0x2000 + 17);
}

TEST(WarpPictureCache, AnyChangeOfWhatThePictureIsDrawnFromIsAMiss)
{
    // Each case changes one input of the key on a scene of its own, so a miss can be put down to
    // that input. The negative zero matters because -0.0f == 0.0f: comparing floats by value could
    // not tell the two apart. The face pixels case leaves the pointer in the panorama as it was,
    // so the address of a face is not enough for a key.
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"rotation", [](Scene& s) { s.camera.Frame().Rotation(C3DFrame::World(), CQuaternion(0.0f, 0.6f, 0.0f, 0.8f)); }},
        {"negative zero in the rotation",
         [](Scene& s) { s.camera.Frame().Rotation(C3DFrame::World(), CQuaternion(-0.0f, 0.0f, 0.0f, 1.0f)); }},
        {"focus", [](Scene& s) { s.camera.Focus(CT2DVector<float>(300.0f, 300.0f)); }},
        {"centre", [](Scene& s) { s.camera.Center(CT2DVector<float>(3.0f, 2.0f)); }},
        {"viewport", [](Scene& s) { s.viewport = CViewport(0, 1, 6, 4); }},
        {"face surface", [](Scene& s) { s.panorama[2] = &s.faces[3]; }},
        {"face pixels", [](Scene& s) { s.faces[4].Initialize(8, 8, CPixelFormat(CPixelFormat::r5g6b5)); }},
        {"processor class", [](Scene& s) { s.processorClass = 2; }},
        {"target", [](Scene& s) { s.target.Initialize(kWidth, kHeight + 1, CPixelFormat(CPixelFormat::r5g6b5)); }},
    };
    for (const auto& c : cases) {
        Scene s;
        CWarpPictureCache cache;
        s.Fill(0x1000);
        cache.Drawn(s.Key(), s.target);
        cache.Drawn(s.Key(), s.target);
        // The hit before the change shows that the miss after it is due to the change.
        ASSERT_TRUE(cache.Restore(s.Key(), s.target)) << c.what;
        c.change(s);
        EXPECT_FALSE(cache.Restore(s.Key(), s.target)) << c.what;
        // The next picture of the new key is kept afresh.
        s.Fill(0x5000);
        cache.Drawn(s.Key(), s.target);
        cache.Drawn(s.Key(), s.target);
        s.Fill(0x6000);
        ASSERT_TRUE(cache.Restore(s.Key(), s.target)) << c.what;
        // Pixel (2, 2) lies in both the default and the changed viewport; its offset is 16 * 2 + 2
        // = 34.
        EXPECT_EQ(s.At(2, 2), 0x5000 + 34) << c.what;
    }
}

TEST(WarpPictureCache, ACameraSwingingBetweenTwoRotationsPutsBothPicturesBackAndAThirdEndsTheOlder)
{
    Scene s;
    const CQuaternion a(0.0f, 0.6f, 0.0f, 0.8f);
    // The next float above 0.8, the smallest difference a rotation can have, still makes a key of
    // its own.
    const CQuaternion b(0.0f, 0.6f, 0.0f, std::nextafter(0.8f, 1.0f));
    const CQuaternion c(0.0f, 0.8f, 0.0f, 0.6f);
    // Turns the camera as a side effect, so the scene stays at the rotation asked for last.
    auto key = [&s](const CQuaternion& q) {
        s.camera.Frame().Rotation(C3DFrame::World(), q);
        return s.Key();
    };
    CWarpPictureCache cache;
    // a, b, a, b: each picture is kept on its second frame.
    for (int round = 0; round < 2; ++round) {
        // Misses in the second round too, since each rotation has been drawn only once by then.
        // Drawing b in between must not make the cache start over with a.
        EXPECT_FALSE(cache.Restore(key(a), s.target)) << round;
        s.Fill(0x1000);
        cache.Drawn(key(a), s.target);
        EXPECT_FALSE(cache.Restore(key(b), s.target)) << round;
        s.Fill(0x2000);
        cache.Drawn(key(b), s.target);
    }
    for (int round = 0; round < 2; ++round) {
        s.Fill(0x7000);
        ASSERT_TRUE(cache.Restore(key(a), s.target)) << round;
        EXPECT_EQ(s.At(1, 1), 0x1000 + 17) << round;
        ASSERT_TRUE(cache.Restore(key(b), s.target)) << round;
        EXPECT_EQ(s.At(1, 1), 0x2000 + 17) << round;
    }
    // a put back last: c takes b's place.
    ASSERT_TRUE(cache.Restore(key(a), s.target));
    EXPECT_FALSE(cache.Restore(key(c), s.target));
    cache.Drawn(key(c), s.target);
    // One drawing of c is enough to lose b, and this miss must not cost a its place either.
    EXPECT_FALSE(cache.Restore(key(b), s.target));
    s.Fill(0x7000);
    ASSERT_TRUE(cache.Restore(key(a), s.target));
    EXPECT_EQ(s.At(1, 1), 0x1000 + 17);
}

TEST(WarpPictureCache, NothingIsKeptAfterForgetOrWithAFaceMissing)
{
    Scene s;
    CWarpPictureCache cache;
    cache.Drawn(s.Key(), s.target);
    cache.Drawn(s.Key(), s.target);
    cache.Forget();
    EXPECT_FALSE(cache.Restore(s.Key(), s.target));
    // The count starts over after Forget: one drawing is again too few.
    cache.Drawn(s.Key(), s.target);
    EXPECT_FALSE(cache.Restore(s.Key(), s.target));

    s.panorama[5] = nullptr;
    // Three drawings would be more than enough with all six faces there.
    for (int i = 0; i < 3; ++i)
        cache.Drawn(s.Key(), s.target);
    EXPECT_FALSE(cache.Restore(s.Key(), s.target));
}

TEST(WarpPictureCache, AViewportPastTheTargetKeepsOnlyItsPartOnTheTarget)
{
    Scene s;
    // Covers columns -3 to 16 and rows 4 to 33, of which the target has columns 0 to 7 and rows 4
    // and 5. The pixels checked below are one just above that part and its first and last.
    s.viewport = CViewport(-3, 4, 20, 30);
    CWarpPictureCache cache;
    s.Fill(0x1000);
    cache.Drawn(s.Key(), s.target);
    cache.Drawn(s.Key(), s.target);
    s.Fill(0x3000);
    ASSERT_TRUE(cache.Restore(s.Key(), s.target));
    EXPECT_EQ(s.At(0, 3), 0x3000 + 48);
    EXPECT_EQ(s.At(0, 4), 0x1000 + 64);
    EXPECT_EQ(s.At(7, 5), 0x1000 + 87);
}

} // namespace
