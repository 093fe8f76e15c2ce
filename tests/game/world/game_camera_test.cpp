/*
 * Checks the linked lists of cameras and zones, and the engine camera that a new game camera sets
 * up. A constructor links its object into the list whose handle it is given, and Supprime removes
 * it and moves the handle to a neighbour, so the tests never call delete themselves.
 */
#include <gtest/gtest.h>

#include "game/common/shell_globals.h"
#include "game/world/camera_zone.h"
#include "game/world/game_camera.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

class GameCameras : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Ends only because Supprime changes the handle passed to it, down to null after the last
        // camera.
        while (cam_select != nullptr)
            cam_select->Supprime(cam_select);
        while (zone_select != nullptr)
            zone_select->Supprime(zone_select);
    }
};

} // namespace

TEST_F(GameCameras, ListNumbersAndFlags)
{
    CGCamera* a = new CGCamera(cam_select);
    a->SetName("c01");
    a->SetNum(1);
    CGCamera* b = new CGCamera(cam_select);
    b->SetName("a_long_camera_name");
    b->SetNum(2);
    CGCamera* c = new CGCamera(cam_select);
    c->SetNum(1);
    EXPECT_EQ(cam_select, c);
    // Cameras a and c share number 1; the older one is found even when the search starts from c.
    EXPECT_EQ(c->GetCamNum(1), a);
    EXPECT_EQ(a->GetCamNum(3), nullptr);
    EXPECT_EQ(c->GetCameraName("c01"), a);
    EXPECT_STREQ(b->GetName(), "a_long_c");
    EXPECT_EQ(a->GetFlag(), CGCamera::active);
    a->SetFixe(1);
    EXPECT_TRUE(a->GetFixe());
    a->SetActive(0);
    EXPECT_FALSE(a->GetActive());
    EXPECT_EQ(a->GetFlag(), CGCamera::fixed);
    a->SetFixe(0);
    EXPECT_EQ(a->GetFlag(), 0u);
    // The handle moves to the predecessor, else the successor.
    CGCamera* handle = nullptr;
    b->Supprime(handle);
    EXPECT_EQ(handle, a);
    a->Supprime(handle);
    EXPECT_EQ(handle, c);
    // The deletions went through a local handle, so the global must name the survivor for TearDown
    // to free it.
    cam_select = c;
}

TEST_F(GameCameras, EngineCameraOverTheScreen)
{
    const std::uint32_t w = xSize, h = ySize;
    // The screen size is read during construction, so the globals are changed just around it and
    // put back before the checks.
    xSize = 800;
    ySize = 600;
    CGCamera* cam = new CGCamera(cam_select);
    xSize = w;
    ySize = h;
    const CCamera& e = cam->GetCam();
    EXPECT_EQ(e.ScreenWidth(), 800);
    EXPECT_EQ(e.ScreenHeight(), 600);
    // Viewport edges are inclusive: 800 columns end at 799.
    EXPECT_EQ(e.Viewport().iRight, 799);
    EXPECT_EQ(e.Viewport().iBottom, 599);
    EXPECT_FLOAT_EQ(e.Center().iC[0], 400.0f);
    EXPECT_FLOAT_EQ(e.FieldOfView(), 3.14159265358979f * 0.4222f);
    EXPECT_FLOAT_EQ(e.Front(), 1.5f);
    EXPECT_FLOAT_EQ(e.Back(), 100000.0f);
    EXPECT_EQ(pCamera_courante, &Camera_Deplacement);
}

TEST_F(GameCameras, ZonesHoldPointsInTheirFrame)
{
    std::vector<V3> box;
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f})
                box.emplace_back(x, y, z);
    CZoneCam* zone = new CZoneCam(zone_select, box);
    zone->SetName("Z01_long_zone");
    zone->frame.Translation(C3DFrame::World(), V3(10, 0, 0));
    zone->frame.Scale(C3DFrame::World(), C3DScale(2.0f));
    EXPECT_STREQ(zone->GetName(), "Z01_long");
    // Scaled by 2 around x = 10, the box covers 8 to 12, so 11.5 is inside and 12.5 outside.
    EXPECT_TRUE(zone->Contains(V3(11.5f, 0, 0)));
    EXPECT_FALSE(zone->Contains(V3(12.5f, 0, 0)));
    EXPECT_FALSE(zone->Contains(V3(0, 0, 0)));
    CZoneCam* other = new CZoneCam(zone_select, {});
    EXPECT_EQ(other->GetFirst(), zone);
    EXPECT_EQ(zone->GetLast(), other);
    EXPECT_TRUE(other->GetPolytope()->IsEmpty());
}
