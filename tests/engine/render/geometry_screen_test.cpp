#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/render/geometry_screen.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// 90° across 640 × 480 (focus 320), centred, front 1.
CCamera Camera()
{
    CCamera camera;
    camera.FieldOfView(1.5707964f, 640, 480, 4, 3);
    camera.Center(CT2DVector<float>(320, 240));
    camera.Viewport(CViewport(0, 0, 639, 479));
    camera.Front(1.0f);
    camera.Back(1000.0f);
    return camera;
}

COBBox Cube(const V3& centre, float half)
{
    return COBBox(centre, V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), half, half, half);
}

} // namespace

TEST(ScreenExtents, ProjectPoints)
{
    const CCamera camera = Camera();
    C3DFrame frame(C3DFrame::World(), V3(0, 0, 5), CQuaternion(), C3DScale(1.0f));
    auto centre = Project(camera, frame, V3(0, 0, 5));
    ASSERT_TRUE(centre.second);
    EXPECT_NEAR(centre.first[0], 320.0f, 1e-3f);
    EXPECT_NEAR(centre.first[2], 0.1f, 1e-6f);
    // On the front plane it projects; behind the camera it does not.
    EXPECT_TRUE(Project(camera, C3DFrame::World(), V3(0.5f, 0, 1)).second);
    auto behind = Project(camera, frame, V3(1, 2, -9));
    EXPECT_FALSE(behind.second);
    EXPECT_EQ(behind.first, V3(1, 2, -9));
}

TEST(ScreenExtents, BoxRectangles)
{
    const CCamera camera = Camera();
    const C3DFrame& world = C3DFrame::World();
    // Wholly outside the left plane, or behind the camera.
    EXPECT_EQ(BoxViewport(camera, world, Cube(V3(-100, 0, 10), 1)), std::make_pair(CViewport(), false));
    EXPECT_FALSE(BoxViewport(camera, world, Cube(V3(0, 0, -10), 1)).second);

    // Wholly inside: the corners' bounds and one pixel more. The near face
    // at z = 9 spans ±1/9 of the focus 320.
    auto inside = BoxViewport(camera, world, Cube(V3(0, 0, 10), 1));
    ASSERT_TRUE(inside.second);
    const float slope = 1.0f / 9.0f;
    EXPECT_EQ(inside.first, CViewport(int(320.0f * -slope + 320.0f) - 1, int(320.0f * -slope + 240.0f) - 1,
                                      int(320.0f * slope + 320.0f) + 1, int(320.0f * slope + 240.0f) + 1));
    auto depth = BoxViewportAndDepth(camera, world, Cube(V3(0, 0, 10), 1));
    EXPECT_EQ(depth.first.first, inside.first);
    EXPECT_NEAR(depth.first.second, 1.0f / 9.0f, 1e-6f);

    // A box the front plane cuts reaches the plane's crossings and the depth
    // 1/front.
    auto cut = BoxViewportAndDepth(camera, world, Cube(V3(0, 0, 1.5f), 1));
    ASSERT_TRUE(cut.second);
    EXPECT_FLOAT_EQ(cut.first.second, 1.0f);
    // Crossings at x = ±1 on z = 1 land 320 pixels from the centre.
    EXPECT_LE(cut.first.first.iLeft, 0);
    EXPECT_GE(cut.first.first.iRight, 640);
    EXPECT_EQ(BoxViewportAndDepth(camera, world, Cube(V3(0, 0, -10), 1)).first.second, -FLT_MAX);
}

TEST(ScreenExtents, SphereRectangleIsSymmetricOnTheAxis)
{
    const CCamera camera = Camera();
    const COBBox box = Cube(V3(0, 0, 20), 1);  // radius √3
    auto sphere = BoxViewport2(camera, C3DFrame::World(), box);
    const CViewport& r = sphere.first;
    EXPECT_NEAR(r.iLeft + r.iRight, 640, 1);  // truncation toward zero
    EXPECT_NEAR(r.iTop + r.iBottom, 480, 1);
    EXPECT_LT(r.iLeft, 320);
    const float radius = std::sqrt(3.0f);
    EXPECT_NEAR(sphere.second.first, 1.0f / (20.0f - radius), 1e-6f);
    EXPECT_NEAR(sphere.second.second, 1.0f / (20.0f + radius), 1e-6f);
    // Behind the camera: the empty rectangle and the camera's own range.
    auto hidden = BoxViewport2(camera, C3DFrame::World(), Cube(V3(0, 0, -20), 1));
    EXPECT_EQ(hidden.first, CViewport());
    EXPECT_FLOAT_EQ(hidden.second.first, 1.0f);
    EXPECT_FLOAT_EQ(hidden.second.second, 1.0f / 1000.0f);
}

TEST(ScreenExtents, CameraViews)
{
    const CCamera a = Camera();
    EXPECT_EQ(CameraViewport(a, a), std::make_pair(a.Viewport(), true));
    // A camera turned right round sees nothing of a's view (its empty
    // rectangle is not the pixel (0, 0)).
    CCamera b = Camera();
    b.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0), 3.1415927f));
    EXPECT_FALSE(CameraViewport(a, b).second);
    // Turned a little, it still shares most of it.
    CCamera c = Camera();
    c.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0), 0.3f));
    auto shared = CameraViewport(a, c);
    ASSERT_TRUE(shared.second);
    EXPECT_GT(shared.first.Width(), 200);
    EXPECT_LT(shared.first.Width(), 640);
}

TEST(ScreenExtents, SolidAngles)
{
    EXPECT_EQ(CosSolidAngle(V3(0, 0, 0), V3(0, 0, 2), 2.0f), std::make_pair(0.0f, false));
    EXPECT_EQ(CosSolidAngle(V3(0, 0, 0), V3(0, 0, 2), 0.0f), std::make_pair(1.0f, true));
    auto half = CosSolidAngle(V3(1, 1, 1), V3(1, 1, 3), 1.0f);
    EXPECT_TRUE(half.second);
    EXPECT_NEAR(half.first, std::sqrt(3.0f) / 2.0f, 1e-6f);
    const CCamera camera = Camera();
    auto box = CosSolidAngle(camera, C3DFrame::World(), Cube(V3(0, 0, 10), 1));
    EXPECT_NEAR(box.first, std::sqrt(97.0f) / 10.0f, 1e-6f);
}
