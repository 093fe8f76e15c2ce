// The cameras fitted to a new screen size, and the worked values of the
// angle functions (in the original's degrees, 360 / 3.14 to the half turn).
#include "game/world/camera_update.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/quaternion.h"
#include "game/common/shell_globals.h"
#include "game/world/game_camera.h"
#include "tests/game/entities/console_capture.h"

namespace {

using namespace Vezaziz;
using V3 = CT3DVector<float>;

constexpr float kPi = 3.14159265358979f;
// (π / 2) × 360 / 3.14: the angle of two equal directions.
constexpr float kEqual = 180.0915f;

TEST(AngleC3DVector, WorkedValues)
{
    ConsoleCapture console;
    // The result is (180 - angle) × π / 3.14 with a sign for the side: a right angle gives about
    // 90.05, negative from +z to +x and positive when the two are exchanged. Opposite directions
    // give 0.
    EXPECT_NEAR(AngleC3DVector(V3(0, 0, 1), V3(1, 0, 0)), -90.0458f, 1e-3f);
    EXPECT_NEAR(AngleC3DVector(V3(1, 0, 0), V3(0, 0, 1)), 90.0458f, 1e-3f);
    EXPECT_NEAR(AngleC3DVector(V3(0, 0, 1), V3(0, 0, -1)), 0.0f, 1e-3f);
    // 45 degrees apart: (180 - 45) × π / 3.14.
    EXPECT_NEAR(AngleC3DVector(V3(0, 0, 1), V3(-1, 0, 1)), 135.0687f, 1e-3f);
    // Lengths do not count.
    EXPECT_NEAR(AngleC3DVector(V3(0, 0, 7), V3(3, 0, 0)), -90.0458f, 1e-3f);
    EXPECT_EQ(console.Count("Unit sur vecteur null"), 0);
}

TEST(AngleC3DVector, EqualDirectionsSayTheirChordIsNull)
{
    ConsoleCapture console;
    // Both vectors point the same way once their lengths are set aside, so the chord between them
    // is null and the message appears exactly once.
    EXPECT_NEAR(AngleC3DVector(V3(0, 0, 1), V3(0, 0, 2)), kEqual, 1e-3f);
    EXPECT_EQ(console.Count("Unit sur vecteur null"), 1);
    // A vertical direction lies on neither side: the angle comes out negative.
    EXPECT_NEAR(AngleC3DVector(V3(0, -1, 0), V3(0, -1, 0)), -kEqual, 1e-3f);
}

// A vector without direction gives 0 before any unit vector is asked for, so the console stays
// silent. This differs from equal directions, which do report.
TEST(AngleC3DVector, ZeroVectorsGiveZeroSilently)
{
    ConsoleCapture console;
    EXPECT_EQ(AngleC3DVector(V3(0, 0, 0), V3(1, 0, 0)), 0.0f);
    EXPECT_EQ(AngleC3DVector(V3(1, 0, 0), V3(0, 0, 0)), 0.0f);
    EXPECT_EQ(console.Count("Unit sur vecteur null"), 0);
}

TEST(SensAngleC3DVector, SideInTheHorizontalPlane)
{
    EXPECT_FALSE(SensAngleC3DVector(V3(0, 0, 1), V3(1, 0, 0)));
    EXPECT_TRUE(SensAngleC3DVector(V3(0, 0, 1), V3(-1, 0, 0)));
    // Equal directions count as the true side, which is why their angle above is positive.
    EXPECT_TRUE(SensAngleC3DVector(V3(0, 0, 1), V3(0, 0, 1)));
    // Heights do not count.
    EXPECT_FALSE(SensAngleC3DVector(V3(0, -5, 1), V3(1, 9, 0)));
    // A vertical vector has no part in the horizontal plane, and like a zero vector it gives
    // false.
    EXPECT_FALSE(SensAngleC3DVector(V3(0, 1, 0), V3(1, 0, 0)));
    EXPECT_FALSE(SensAngleC3DVector(V3(0, 0, 1), V3(0, 0, 0)));
}

TEST(AngleC3DFrame, ItsDirectionTowardThePoint)
{
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), V3(10, 0, 10));
    // Turned a quarter about the vertical: its +z looks along world +x or -x.
    frame.Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0), kPi / 2.0f));
    // Reads the direction from the frame itself, so the test does not depend on which way a
    // positive rotation turns.
    const V3 along = Transform(frame.Rotation(C3DFrame::World()), V3(0, 0, 1));
    // A point 5 units ahead lies in the frame's own direction and gives the value for equal
    // directions. The point behind gives 0, as opposite directions do.
    EXPECT_NEAR(AngleC3DFrame(frame, V3(10, 0, 10) + along * 5.0f, V3(0, 0, 1)), kEqual, 1e-2f);
    EXPECT_NEAR(AngleC3DFrame(frame, V3(10, 0, 10) - along * 5.0f, V3(0, 0, 1)), 0.0f, 1e-2f);
    // The frame's distance to itself is zero, and a zero vector gives 0.
    EXPECT_EQ(AngleC3DFrame(frame, frame), 0.0f);
}

TEST(UpdateCamera, EveryCameraFitsTheNewScreen)
{
    // Both cameras are reached through the list at cam_select, which is why the second one's
    // address is not kept. The loop at the end of the test removes them.
    CGCamera* first = new CGCamera(cam_select);
    new CGCamera(cam_select);
    CCamera* const current = pCamera_courante;
    pCamera_courante = &first->Cam_moteur;
    xSize = 800;
    ySize = 600;
    UpdateCamera();
    UpdateViewport();
    for (CGCamera* c = cam_select->GetFirst(); c != nullptr; c = c->GetNext()) {
        // The centre is half the screen, 800 / 2 and 600 / 2, while the viewport names its last
        // pixel, so it ends at 799 and 599.
        EXPECT_EQ(c->GetCam().Center()[0], 400.0f);
        EXPECT_EQ(c->GetCam().Center()[1], 300.0f);
        EXPECT_EQ(c->GetCam().Viewport(), CViewport(0, 0, 799, 599));
        EXPECT_EQ(c->GetCam().Front(), 20.0f);
        EXPECT_EQ(c->GetCam().Back(), 64000.0f);
        EXPECT_EQ(c->GetCam().ScreenWidth(), 800);
    }
    EXPECT_EQ(Camera_Ecran.Viewport(), CViewport(0, 0, 799, 599));
    EXPECT_EQ(sceneViewport, CViewport(0, 0, 799, 599));
    EXPECT_NEAR(Camera_Ecran.Frame().Translation(C3DFrame::World())[2], -243.25288f, 1e-3f);

    xSize = 640;
    ySize = 480;
    UpdateCamera();
    UpdateViewport();
    // Both sizes are 4 to 3, and the screen camera's distance is the same for the two: here it
    // does not follow the number of pixels.
    EXPECT_NEAR(Camera_Ecran.Frame().Translation(C3DFrame::World())[2], -243.25288f, 1e-3f);
    // Must come before the removal below, because the current camera is a part of the first one in
    // the list.
    pCamera_courante = current;
    // Ends only when Supprime has moved cam_select past the last camera, to null.
    while (cam_select != nullptr)
        cam_select->Supprime(cam_select);
}

} // namespace
