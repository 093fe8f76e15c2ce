/*
 * Checks the camera's focus, projection and clip codes for its perspective, orthographic and
 * projective kinds. Most tests start from a 640 by 480 camera and then switch Flag, which also
 * changes how the same points, spheres and boxes are clipped and projected. Clip codes are
 * compared bit for bit, with 0 for fully inside and CCamera::out for spheres and boxes that are
 * wholly outside. The last test fills a camera from a database record and checks which settings
 * survive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/db_records.h"
#include "engine/core/transformer.h"
#include "engine/render/camera.h"

using namespace Vezaziz;

namespace {

using V3 = CT3DVector<float>;

// A perspective camera over 640 × 480 with its centre in the middle.
CCamera ScreenCamera()
{
    CCamera c;
    // Bounds are inclusive, so 639 and 479 are the last column and row.
    c.Viewport(CViewport(0, 0, 639, 479));
    c.Center(CT2DVector<float>(320.0f, 240.0f));
    return c;
}

} // namespace

TEST(Camera, Defaults)
{
    const CCamera c;
    // Half of a 76 degree field of view across 640 pixels, about 409.6.
    const float focus = 640.0f / (2.0f * std::tan(38.0f * 3.14159265f / 180.0f));
    EXPECT_NEAR(c.Focus().iC[0], focus, 1e-3f);
    EXPECT_FLOAT_EQ(c.Focus().iC[0], c.Focus().iC[1]);
    EXPECT_EQ(c.Kind(), CCamera::perspective);
    EXPECT_FLOAT_EQ(c.Front(), 1.0f);
    EXPECT_FLOAT_EQ(c.Back(), 32000.0f);
    const CT4DVector<float> nearPoint = c.PerspectiveHomogeneousProject(V3(0, 0, 1.0f));
    const CT4DVector<float> farPoint = c.PerspectiveHomogeneousProject(V3(0, 0, 32000.0f));
    // Depth after the projection runs from 0 on the front plane to 1 on the back plane.
    EXPECT_NEAR(nearPoint.iC[2], 0.0f, 1e-6f);
    EXPECT_NEAR(farPoint.iC[2], 1.0f, 1e-6f);
    EXPECT_EQ(c.ScreenWidth(), 640);
    EXPECT_EQ(c.PhysicalScreenHeight(), 3);
}

TEST(Camera, FieldOfViewSizes)
{
    CCamera c;
    c.FieldOfView(1.0f, 800, 600, 16, 9);
    EXPECT_EQ(c.ScreenWidth(), 800);
    // The short form changes the angle and must keep the four sizes set before it.
    c.FieldOfView(1.2f);
    EXPECT_EQ(c.ScreenWidth(), 800);
    EXPECT_EQ(c.ScreenHeight(), 600);
    EXPECT_EQ(c.PhysicalScreenWidth(), 16);
    EXPECT_EQ(c.PhysicalScreenHeight(), 9);
    // 4:3 pixels shown on 16:9: y is squeezed.
    EXPECT_NEAR(c.Focus().iC[1], c.Focus().iC[0] * (800.0f / 600.0f) / (16.0f / 9.0f), 1e-3f);
    // Orthographic focus does not scale with the screen.
    c.Flag(CCamera::orthographic);
    // The 0.6 is half of the 1.2 set above. No new FieldOfView call is made, so the focus has to
    // follow the change of kind by itself.
    EXPECT_NEAR(c.Focus().iC[0], 1.0f / (2.0f * std::tan(0.6f)), 1e-6f);
}

TEST(Camera, PointClipCodes)
{
    const CCamera c = ScreenCamera();
    EXPECT_EQ(c.Clip(V3(0, 0, 1.0f)), 0u);          // on the front plane
    EXPECT_EQ(c.Clip(V3(0, 0, 32000.0f)), 0u);      // on the back plane
    EXPECT_EQ(c.Clip(V3(0, 0, 0.5f)), CCamera::front);
    EXPECT_EQ(c.Clip(V3(0, 0, 40000.0f)), CCamera::back);
    // Screen y grows downwards, so a negative y leaves through the top.
    EXPECT_EQ(c.Clip(V3(-1000, -1000, 10)), CCamera::left | CCamera::top);
    EXPECT_EQ(c.Clip(V3(1000, 1000, 10)), CCamera::right | CCamera::bottom);
    // One pixel of slack outside the viewport for perspective, none for orthographic.
    const float fx = c.Focus().iC[0];
    // Solved backwards from the screen: x * fx / 10 + 320 comes to 639.5, half a pixel past the
    // last column.
    const V3 justOutside((639.5f - 320.0f) / fx * 10.0f, 0.0f, 10.0f);
    EXPECT_EQ(c.Clip(justOutside), 0u);
    CCamera o = c;
    o.Flag(CCamera::orthographic);
    o.Focus(CT2DVector<float>(1.0f, 1.0f));
    // With a focus of 1 and no division by depth, 319.5 + 320 is the same 639.5, but here it is
    // already outside; 319 lands on 639 and is inside.
    EXPECT_EQ(o.Clip(V3(319.5f, 0.0f, 10.0f)), CCamera::right);
    EXPECT_EQ(o.Clip(V3(319.0f, 0.0f, 10.0f)), 0u);
    CCamera nothing = c;
    // With no kind set, clipping reports nothing, even behind the camera, and projection gives the
    // zero vector.
    nothing.Flag(0);
    EXPECT_EQ(nothing.Clip(V3(0, 0, -5)), 0u);
    EXPECT_EQ(nothing.Project(V3(1, 2, 3)), V3());
}

TEST(Camera, SphereClipCodes)
{
    const CCamera c = ScreenCamera();
    // The sphere ends exactly on the front plane, 0.5 + 0.5 = 1, and touching from outside counts
    // as out. The next one spans 0.7 to 1.7 and crosses the plane.
    EXPECT_EQ(c.Clip(V3(0, 0, 0.5f), 0.5f), CCamera::out);  // c.z + r == front
    EXPECT_EQ(c.Clip(V3(0, 0, 1.2f), 0.5f), CCamera::front);
    EXPECT_EQ(c.Clip(V3(0, 0, 1.5f), 1.0f), CCamera::all & ~CCamera::back);  // near every side plane
    EXPECT_EQ(c.Clip(V3(0, 0, 100.0f), 1.0f), 0u);
    EXPECT_EQ(c.Clip(V3(-1000, 0, 100.0f), 1.0f), CCamera::out);
    // The centre is inside, but 31999.5 + 1 passes the back plane at 32000.
    EXPECT_EQ(c.Clip(V3(0, 0, 31999.5f), 1.0f), CCamera::back);
    CCamera p = c;
    p.Flag(CCamera::projective);
    EXPECT_EQ(p.Clip(V3(-1000, 0, 100.0f), 1.0f), 0u);
}

TEST(Camera, ProjectAndInverse)
{
    CCamera c = ScreenCamera();
    const V3 p(3.0f, -2.0f, 17.0f);
    const V3 back = c.InverseProject(c.Project(p));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(back.iC[i], p.iC[i], 1e-4f);
    c.Flag(CCamera::orthographic);
    c.Focus(CT2DVector<float>(2.0f, 3.0f));
    const V3 back2 = c.InverseProject(c.Project(p));
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(back2.iC[i], p.iC[i], 1e-4f);
    // Projective: the point on the plane z = 0 stays where it is.
    c.Flag(CCamera::projective);
    // The focus of 2 and 3 from the orthographic part is still set, which is where the factor 2
    // below comes from.
    c.Projector(V3(0, 0, -10));
    const V3 s = c.Project(V3(5, 0, 0.0f));
    EXPECT_FLOAT_EQ(s.iC[0], 2.0f * 5.0f + 320.0f);
    // A projective camera has no inverse here and answers with the zero vector.
    EXPECT_EQ(c.InverseProject(s), V3());
}

TEST(Camera, BoxClips)
{
    CCamera c = ScreenCamera();
    C3DFrame object;
    object.Translation(C3DFrame::World(), V3(0, 0, 50));
    const COBBox inside(V3(), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 1, 1, 1);
    EXPECT_EQ(c.Clip(object, inside), 0u);
    // The box sizes are half extents: the centre sits at 50 - 49.5 = 0.5 and the box reaches from
    // -0.5 to 1.5, across the front plane.
    const COBBox straddling(V3(0, 0, -49.5f), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 1, 1, 1);
    EXPECT_EQ(c.Clip(object, straddling) & CCamera::front, CCamera::front);
    const COBBox behind(V3(0, 0, -60), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 1, 1, 1);
    EXPECT_EQ(c.Clip(object, behind), CCamera::out);

    // A prepared transformer must give the same answers as passing the object's frame.
    const C3DTransformer transformer(c.Frame(), object, 7);
    EXPECT_EQ(c.Clip(transformer, inside), 0u);
    EXPECT_EQ(c.Clip(transformer, behind), CCamera::out);

    // A zero radius on an orthographic camera is a unit sphere.
    CCamera o = c;
    o.Flag(CCamera::orthographic);
    o.Focus(CT2DVector<float>(1, 1));
    const COBBox point;
    C3DFrame nearFrame;
    nearFrame.Translation(C3DFrame::World(), V3(0, 0, 1.5f));
    // At depth 1.5 a radius of 1 reaches back to 0.5, before the front plane. A true radius of 0
    // would have given no code.
    EXPECT_EQ(o.Clip(nearFrame, point), CCamera::front);

    // The axis-aligned form is a sphere test: none for projective cameras.
    const CAABBox aabb(V3(-1, -1, -1), V3(1, 1, 1));
    EXPECT_EQ(c.Clip(object, aabb), 0u);
    CCamera p = c;
    p.Flag(CCamera::projective);
    EXPECT_EQ(p.Clip(object, aabb), 0u);
    C3DFrame far;
    far.Translation(C3DFrame::World(), V3(0, 0, -50));
    EXPECT_EQ(c.Clip(far, aabb), CCamera::out);
}

TEST(Camera, BuildCameraKeepsKindAndScreen)
{
    CCamera c;
    c.Flag(CCamera::orthographic);
    c.FieldOfView(1.0f, 1024, 768, 4, 3);
    CDBCamera record;
    record.name = "cam01";
    record.fieldOfView = 0.8f;
    record.front = 2.0f;
    record.back = 500.0f;
    record.translation = V3(1, 2, 3);
    // The record asks for perspective, yet the camera stays orthographic: the angle, planes, name
    // and position are taken over, the kind and screen size are not.
    record.flag = CDBCamera::perspective;
    BuildCamera(record, c);
    EXPECT_EQ(c.Kind(), CCamera::orthographic);
    EXPECT_EQ(c.ScreenWidth(), 1024);
    EXPECT_FLOAT_EQ(c.FieldOfView(), 0.8f);
    EXPECT_FLOAT_EQ(c.Front(), 2.0f);
    EXPECT_FLOAT_EQ(c.Back(), 500.0f);
    EXPECT_EQ(c.Name(), "cam01");
    EXPECT_EQ(c.Frame().Translation(C3DFrame::World()), V3(1, 2, 3));
}
