/*
 * Draws debug shapes and wireframe meshes into a 320 by 240 surface and judges them by the colours
 * and number of pixels left behind. The Debug3D fixture gives each test a black surface, a camera
 * and an object frame; drawings on the same surface add up, so cases that must draw nothing come
 * before those that must draw. The Wireframe fixture builds on it and also reads the shared
 * pipeline and rasterizer, whose state outlives a single draw call. That state shows how triangles
 * are cut at the front and back planes.
 */
#include "engine/render/debug3d.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/render/system_memory_surface.h"
#include "engine/render/wireframe_pipeline.h"
#include "surface_test_helpers.h"
#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using namespace pipelinetest;

// The red, green and blue of a pixel of an a8r8g8b8 surface.
std::uint32_t Rgb(const CSurface& s, int x, int y) { return rendertest::Get(s, x, y) & 0xFFFFFFu; }

// Counts of each colour drawn.
std::map<std::uint32_t, int> Colours(const CSurface& s)
{
    // Black pixels are left out, so an untouched surface gives an empty map, and anything drawn in
    // black would go unnoticed.
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < int(s.Height()); ++y)
        for (int x = 0; x < int(s.Width()); ++x)
            if (const std::uint32_t v = Rgb(s, x, y))
                ++counts[v];
    return counts;
}

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kGrey = 0x808080,
                        kYellow = 0xFFFF00;

int Inked(const CSurface& s)
{
    int n = 0;
    for (const auto& [colour, count] : Colours(s))
        n += count;
    return n;
}

// GoogleTest builds a new fixture for every test, so changes to the camera or frame do not carry
// over.
struct Debug3D : ::testing::Test {
    Debug3D() : surface(320, 240, CPixelFormat(CPixelFormat::a8r8g8b8)) { SetUpCamera(camera); }

    CSystemMemorySurface surface;
    CCamera camera;
    C3DFrame frame;
    const CRGBAColor yellow{0xFFFFFF00u};
};

TEST_F(Debug3D, LinesNeedBothEndsBeyondTheFrontPlane)
{
    // The first end lies before the front plane at 1, so the whole line is dropped and not cut. An
    // end exactly on the plane, as in the second call, is accepted.
    Draw3DLine(surface, camera, frame, V3(0, 0, 0.5f), V3(10, 0, 50), yellow);
    EXPECT_EQ(Inked(surface), 0);
    Draw3DLine(surface, camera, frame, V3(0, 0, 1.0f), V3(10, 0, 50), yellow);
    EXPECT_GT(Inked(surface), 0);
}

TEST_F(Debug3D, FrameNeedsAllFourPoints)
{
    frame.Translation(C3DFrame::World(), V3(0, 0, 5));
    // The quarter turn brings the tip of the x axis too close to the camera. One bad point
    // suppresses the whole figure, its other axes and the name included.
    frame.Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0), 1.5707963f));  // its x axis towards the camera
    Draw3DFrame(surface, camera, frame, "name");
    EXPECT_EQ(Inked(surface), 0);
    // The surface is still empty at this point, so the colours found below all come from the
    // second drawing.
    frame.Rotation(C3DFrame::World(), CQuaternion());
    frame.Translation(C3DFrame::World(), V3(0, 0, 50));
    Draw3DFrame(surface, camera, frame, "name");
    const auto colours = Colours(surface);
    for (std::uint32_t c : {kRed, kGreen, kBlue, kWhite})
        EXPECT_GT(colours.count(c), 0u) << std::hex << c;
}

TEST_F(Debug3D, SphereOfRadiusZeroIsItsCentre)
{
    Draw3DSphere(surface, camera, frame, V3(0, 0, 50), 0.0f, yellow);
    const auto colours = Colours(surface);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours.begin()->first, kYellow);
    EXPECT_EQ(colours.begin()->second, 1);
    // The centre lies on the view axis, so it projects to the middle of the surface.
    EXPECT_EQ(Rgb(surface, 160, 120), kYellow);
}

TEST_F(Debug3D, BoxesDrawTheirTwelveEdges)
{
    Draw3DBox(surface, camera, frame, CAABBox(V3(-10, -10, 40), V3(10, 10, 60)), yellow);
    const int aab = Inked(surface);
    EXPECT_GT(aab, 0);
    CSystemMemorySurface other(320, 240, CPixelFormat(CPixelFormat::a8r8g8b8));
    // Centre z 50 with half extents of 10 spans the same corners as the axis-aligned box above.
    Draw3DBox(other, camera, frame, COBBox(V3(0, 0, 50), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 10, 10, 10), yellow);
    // The same box either way: the same pixels.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(Rgb(surface, x, y), Rgb(other, x, y)) << x << "," << y;
}

TEST_F(Debug3D, TreeLeavesInRedWithTheirCounts)
{
    // The root box is split at x = 0 and its left half again at x = -15, which gives three leaves
    // with 2, 1 and 3 entries. Each leaf also shares edges with the box around it, so interior
    // boxes cannot be told apart by position alone.
    CAABBTree tree;
    auto* root = new CAABBTree::NodeType(CAABBox(V3(-30, -10, 40), V3(30, 10, 60)));
    auto* inner = new CAABBTree::NodeType(CAABBox(V3(-30, -10, 40), V3(0, 10, 60)));
    inner->left = new CAABBTree::LeafType(CAABBox(V3(-30, -10, 40), V3(-15, 10, 60)), {1, 2});
    inner->right = new CAABBTree::LeafType(CAABBox(V3(-15, -10, 40), V3(0, 10, 60)), {3});
    root->left = inner;
    root->right = new CAABBTree::LeafType(CAABBox(V3(0, -10, 40), V3(30, 10, 60)), {4, 5, 6});
    tree.node = root;
    Draw3DAABBTree(surface, camera, frame, tree, yellow);
    const auto colours = Colours(surface);
    // Yellow was passed in, yet no pixel has it: the leaves come out in red.
    EXPECT_EQ(colours.count(kYellow), 0u);
    EXPECT_GT(colours.count(kRed), 0u);
    EXPECT_GT(colours.count(kWhite), 0u);
    // The leaves' boxes alone: an interior box adds no edge of its own.
    CSystemMemorySurface leaves(320, 240, CPixelFormat(CPixelFormat::a8r8g8b8));
    for (const CAABBox& b : {CAABBox(V3(-30, -10, 40), V3(-15, 10, 60)), CAABBox(V3(-15, -10, 40), V3(0, 10, 60)),
                             CAABBox(V3(0, -10, 40), V3(30, 10, 60))})
        Draw3DBox(leaves, camera, frame, b, CRGBAColor(0xFFFF0000u));
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // The two tests below check both directions. A red pixel of the tree must lie on a
            // leaf's edge, and a leaf's edge must be red in the tree or hidden by white text. The
            // local tree is a pixel and hides the CAABBTree of the same name.
            const std::uint32_t tree = Rgb(surface, x, y), leaf = Rgb(leaves, x, y);
            if (tree == kRed) {
                ASSERT_EQ(leaf, kRed) << x << "," << y;
            }
            if (leaf == kRed) {
                ASSERT_TRUE(tree == kRed || tree == kWhite) << x << "," << y;  // or under a count
            }
        }
    COBBTree obb;
    // Here the root is itself a leaf, the smallest tree that draws anything.
    obb.node = new COBBTree::LeafType(COBBox(V3(0, 0, 50), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), 5, 5, 5), {7});
    CSystemMemorySurface other(320, 240, CPixelFormat(CPixelFormat::a8r8g8b8));
    Draw3DOBBTree(other, camera, frame, obb, yellow);
    EXPECT_GT(Colours(other).count(kRed), 0u);
}

TEST_F(Debug3D, PolygonsByIndexLists)
{
    const std::vector<V3> v = {V3(-10, -10, 50), V3(10, -10, 50), V3(10, 10, 50), V3(-10, 10, 50)};
    // The second polygon is empty and the third has an index past the four points; the square
    // before them must still come out.
    Draw3DMesh(surface, camera, frame, v, {{0, 1, 2, 3}, {}, {0, 99}}, yellow);
    EXPECT_EQ(Rgb(surface, 160, 120 + 46), kYellow);  // bottom edge, y = 10 at z = 50
    // The middle stays black because polygons are outlined, not filled.
    EXPECT_EQ(Rgb(surface, 160, 120), 0u);
}

TEST_F(Debug3D, FacesTurnedAwayAreNotDrawn)
{
    CDBMesh record = CubeRecord(5);
    const CMesh cube = Build(record);
    frame.Translation(C3DFrame::World(), V3(0, 0, 50));
    // Faces 2 and 99 go first because they must leave the shared surface empty: one is turned away
    // from the camera, the other is past the end of the mesh.
    Draw3DFace(surface, camera, frame, cube, 2, yellow);  // the far face
    EXPECT_EQ(Inked(surface), 0);
    Draw3DFace(surface, camera, frame, cube, 99, yellow);
    EXPECT_EQ(Inked(surface), 0);
    Draw3DFace(surface, camera, frame, cube, 0, yellow);  // the near face, with grey normals
    const auto colours = Colours(surface);
    EXPECT_GT(colours.count(kYellow), 0u);
    // Its normals point back past the camera, before the front plane.
    EXPECT_EQ(colours.count(kGrey), 0u);
    // A side face seen from aside: its normals reach across the view.
    frame.Translation(C3DFrame::World(), V3(-40, 0, 100));
    CSystemMemorySurface side(320, 240, CPixelFormat(CPixelFormat::a8r8g8b8));
    Draw3DFace(side, camera, frame, cube, 10, yellow);  // x = +5
    EXPECT_GT(Colours(side).count(kGrey), 0u);
}

TEST_F(Debug3D, OtherCamerasShowTheirVolume)
{
    // This is the camera being drawn, while the fixture's camera looks at it. It sits above the
    // view axis and looks down through it, and the near back plane keeps its volume short.
    CCamera other;
    SetUpCamera(other, 64, 48);
    other.Back(100);
    other.Name("other");
    other.Frame().Translation(C3DFrame::World(), V3(0, -30, 40));
    other.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(1, 0, 0), -1.5707963f));  // looking along +y
    Draw3DCamera(surface, camera, other, yellow);
    EXPECT_GT(Colours(surface).count(kYellow), 0u);
}

// The wireframe pipeline: faces cut at the front and back planes.
struct Wireframe : Debug3D {
    Wireframe() { frame.Translation(C3DFrame::World(), V3(0, 0, 50)); }

    // The outline points of the one triangle (0, 0, z0) (10, 0, z1) (0, 10, z2).
    int Points(float z0, float z1, float z2)
    {
        // The second and third vertices swap places with the parameters: Points(0.5f, 50, 10)
        // stores depths 0.5, 10 and 50 in that order.
        const CMesh triangle = Build(Record({V3(0, 0, z0), V3(0, 10, z2), V3(10, 0, z1)}, {0, 1, 2}));
        CWireframePipeline& pipeline = WireframePipeline();
        pipeline.Path(CPolygonPipeline::portablePath);
        // The pipeline is shared and its counter runs on from earlier draws, so a drawn face shows
        // as a change. Without this check a triangle cut away completely could be credited with a
        // point count left by the one before.
        const unsigned drawn = pipeline.drawnFaceCount;
        Draw3DMesh(surface, camera, C3DFrame::World(), triangle, yellow);
        return pipeline.drawnFaceCount == drawn ? 0 : WireframeRasterizer().PointCount();
    }
};

TEST_F(Wireframe, TrianglesCutAtTheFrontPlane)
{
    EXPECT_EQ(Points(10, 10, 10), 3);
    EXPECT_EQ(Points(0.5f, 10, 10), 4);     // one corner before: a quadrilateral
    EXPECT_EQ(Points(0.5f, 0.5f, 10), 3);   // two before: a smaller triangle
    EXPECT_EQ(Points(0.5f, 0.5f, 0.5f), 0); // all before: nothing
    // The back plane now lies between the depths 10 and 50 used in the next case.
    camera.Back(40);
    // One corner stays inside. The edge 0.5 to 50 adds two crossings, and the edges 0.5 to 10 and
    // 10 to 50 add one each, which makes five.
    EXPECT_EQ(Points(0.5f, 50, 10), 5);  // the edge from 0.5 to 50 crosses both planes
}

TEST_F(Wireframe, BothCrossingsInTheOrderMet)
{
    camera.Back(40);
    // The return value is not needed; the call leaves the outline in the rasterizer for the checks
    // below.
    Points(0.5f, 50, 10);
    // Walking third → first, the edge from z = 50 to z = 0.5 meets the back
    // plane, then the front one; then the front crossing of first → second,
    // the second corner, and the back crossing of second → third.
    auto crossing = [&](const V3& from, const V3& to, float z) {
        const V3 p = from + (to - from) * ((z - from.iC[2]) / (to.iC[2] - from.iC[2]));
        return CT2DVector<int>(int(camera.Center().iC[0] + camera.Focus().iC[0] * p.iC[0] / z),
                               int(camera.Center().iC[1] + camera.Focus().iC[1] * p.iC[1] / z));
    };
    const V3 first(0, 0, 0.5f), second(0, 10, 10), third(10, 0, 50);
    const CWireframeRasterizer& r = WireframeRasterizer();
    // An assertion and not an expectation, since the indices below are valid only for five points.
    ASSERT_EQ(r.PointCount(), 5);
    EXPECT_EQ(r.PointAt(0), crossing(third, first, 40));
    EXPECT_EQ(r.PointAt(1), crossing(third, first, 1));
    EXPECT_EQ(r.PointAt(2), crossing(first, second, 1));
    // Point 3 is the second corner itself, not a crossing, so it is passed over.
    EXPECT_EQ(r.PointAt(4), crossing(second, third, 40));
}

TEST_F(Wireframe, MeshesDrawThroughEveryPath)
{
    const CMesh cube = Build(CubeRecord(5));
    // Negative means not yet set: the first path tried, the portable one, supplies the count that
    // the others have to match.
    int reference = -1;
    for (auto path : {CPolygonPipeline::portablePath, CPolygonPipeline::p6Path, CPolygonPipeline::sseSoaPath,
                      CPolygonPipeline::sseAosPath}) {
        // A new surface for each path, so that the counts do not add up.
        CSystemMemorySurface s(320, 240, CPixelFormat(CPixelFormat::a8r8g8b8));
        WireframePipeline().Path(path);
        Draw3DMesh(s, camera, frame, cube, yellow);
        const int inked = Inked(s);
        EXPECT_GT(inked, 0);
        if (reference < 0)
            reference = inked;
        EXPECT_EQ(inked, reference) << path;
    }
    // The path belongs to the shared pipeline and would otherwise stay at the last one tried for
    // whatever draws next.
    WireframePipeline().Path(CPolygonPipeline::automaticPath);
}

TEST_F(Wireframe, MirrorCamerasDrawInPerspective)
{
    const CMesh cube = Build(CubeRecord(5));
    camera.Flag(CCamera::mirror);
    camera.Focus(CT2DVector<float>(200, 200));
    camera.Projector(V3(0, 0, -1000));
    const unsigned faces = WireframePipeline().faceCount;
    Draw3DMesh(surface, camera, frame, cube, yellow);
    // The counter must rise by every face of the cube, which shows that the mesh went through the
    // wireframe pipeline for this camera kind.
    EXPECT_EQ(WireframePipeline().faceCount, faces + cube.FaceNumber());
}

} // namespace
