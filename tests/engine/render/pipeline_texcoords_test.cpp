#include <gtest/gtest.h>

#include "engine/render/polygon_pipeline.h"
#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using namespace pipelinetest;
using P = CPolygonPipeline;
using V2 = CT2DVector<float>;

struct PipelineTexture : ::testing::Test {
    PipelineTexture()
    {
        SetUpCamera(camera);
        frame.Translation(C3DFrame::World(), V3(0, 0, 50));
        pipeline.Path(P::portablePath);
    }

    unsigned Generate(unsigned flags = 0)
    {
        pipeline.CullTransformAndProject(camera, frame, cube, P::clip | flags);
        return pipeline.GenerateTextureCoordinates(camera, frame, cube, flags);
    }

    // The near face (z = -5), seen by the camera.
    static constexpr unsigned kNear = 0;

    CCamera camera;
    C3DFrame frame;
    CMesh cube = Build(CubeRecord(5));
    CPipelineProbe pipeline{64, 64, 0};
};

TEST_F(PipelineTexture, ObjectStagePassesTheSourceOn)
{
    EXPECT_EQ(Generate(), 0u);  // no texture0 on the mesh: nothing
    EXPECT_EQ(pipeline.TextureCoordinateSource(0), nullptr);
    const std::vector<V2> uv(3 * cube.FaceNumber(), V2(0.25f, 0.75f));
    pipeline.TextureSource(0, uv.data());
    EXPECT_EQ(Generate(), P::texture0);
    EXPECT_EQ(pipeline.TextureCoordinateSource(0), uv.data());
    // The mesh's own coordinates when it has them; after CleanUp stage 1
    // is an object stage too.
    CDBMesh record = CubeRecord(5);
    record.faceVertexTextureCoordinates.assign(record.faceVertexIndexNumber, V2(1, 2));
    cube = Build(record);
    pipeline.CleanUp();
    EXPECT_EQ(Generate(), P::texture0 | P::texture1);
    EXPECT_EQ(pipeline.TextureCoordinateSource(0), cube.FaceVertexTextureCoordinatePointer());
    EXPECT_EQ(pipeline.TextureCoordinateSource(1), cube.FaceVertexTextureCoordinatePointer());
}

TEST_F(PipelineTexture, OffsetScalesAndMovesVisibleCorners)
{
    const std::vector<V2> uv(3 * cube.FaceNumber(), V2(1, 2));
    pipeline.TextureSource(1, uv.data());
    pipeline.TextureFunction(1, P::offset);
    pipeline.TextureScale(1, V2(2, 3));
    pipeline.TextureOffset(1, V2(0.5f, -1));
    EXPECT_EQ(Generate(), P::texture1);
    const V2* out = pipeline.TextureCoordinateSource(1);
    EXPECT_EQ(out[3 * kNear + 2], V2(2.5f, 5));
}

TEST_F(PipelineTexture, EnvironmentMapsTheCameraSpaceNormal)
{
    for (unsigned flags : {0u, unsigned(P::normalize)}) {
        pipeline.TextureFunction(0, P::environment);
        EXPECT_EQ(Generate(flags), P::texture0);
        // The near face's normal is (0, 0, -1) in camera space.
        const V2& uv = pipeline.TextureCoordinateSource(0)[3 * kNear];
        EXPECT_NEAR(uv.iC[0], 0.5f, 1e-3f) << flags;
        EXPECT_NEAR(uv.iC[1], 0.5f, 1e-3f) << flags;
        pipeline.CleanUp();
    }
    // Turned a quarter about y, the side face x = +5 faces the camera.
    frame.Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0), 1.5707963f));
    pipeline.TextureFunction(0, P::environment);
    Generate();
    const unsigned side = 10;  // the x = +5 face: now its normal is (0, 0, -1)
    ASSERT_NE(pipeline.FaceFlags()[side], P::culledFace);
    EXPECT_NEAR(pipeline.TextureCoordinateSource(0)[3 * side].iC[0], 0.5f, 1e-3f);
}

TEST_F(PipelineTexture, WorldMappingOnTheFacePlane)
{
    pipeline.TextureFunction(0, P::world);
    frame.Rotation(C3DFrame::World(), CQuaternion(V3(1, 0, 0), 3.14159265f));  // the z = +5 face towards the camera
    Generate();
    const unsigned top = 2;  // normal (0, 0, 1): t = (-1, 0, 0), b = (0, -1, 0)
    ASSERT_NE(pipeline.FaceFlags()[top], P::culledFace);
    for (unsigned c = 0; c < 3; ++c) {
        const V3& p = cube.Vertex(top, c);
        const V2& uv = pipeline.TextureCoordinateSource(0)[3 * top + c];
        EXPECT_FLOAT_EQ(uv.iC[0], -0.004f * p.iC[0]);
        EXPECT_FLOAT_EQ(uv.iC[1], -0.004f * p.iC[1]);
    }
}

TEST_F(PipelineTexture, SphereGivesNothing)
{
    pipeline.TextureFunction(0, P::sphere);
    EXPECT_EQ(Generate(), 0u);
    EXPECT_EQ(pipeline.TextureCoordinateSource(0), nullptr);
}

TEST_F(PipelineTexture, FlareNeedsALightNearTheObject)
{
    pipeline.TextureFunction(0, P::flare);
    pipeline.TextureScale(0, V2(4, 0));
    pipeline.TextureOffset(0, V2(0.5f, 0.5f));
    Generate();
    EXPECT_TRUE(pipeline.ObjectCulled());  // no light

    CLight light;
    light.iFrame.Translation(C3DFrame::World(), V3(100, 0, 50));
    pipeline.AddLight(&light);
    pipeline.TextureFunction(0, P::flare);
    Generate();
    EXPECT_TRUE(pipeline.ObjectCulled());  // beyond 2r plus the box radius

    // The light on the near face's plane, before its centre: a disc of
    // radius r, the other faces at r or more culled.
    light.iFrame.Translation(C3DFrame::World(), V3(0, 0, 45));
    pipeline.TextureFunction(0, P::flare);
    EXPECT_EQ(Generate(), P::texture0);
    EXPECT_FALSE(pipeline.ObjectCulled());
    ASSERT_NE(pipeline.FaceFlags()[kNear], P::culledFace);
    const V2* uv = pipeline.TextureCoordinateSource(0);
    for (unsigned c = 0; c < 3; ++c) {
        // 0.5 / r per unit from the light's foot along the face.
        const V3 d = cube.Vertex(kNear, c) - V3(0, 0, -5);
        EXPECT_NEAR(std::fabs(uv[3 * kNear + c].iC[0] - 0.5f) + std::fabs(uv[3 * kNear + c].iC[1] - 0.5f),
                    (std::fabs(d.iC[0]) + std::fabs(d.iC[1])) * 0.5f / 4.0f, 1e-3f);
    }
    EXPECT_NE(pipeline.FaceFlags()[1], P::culledFace);  // the near face's other half
    for (unsigned f = 2; f < cube.FaceNumber(); ++f)
        EXPECT_EQ(pipeline.FaceFlags()[f], P::culledFace) << f;
}

TEST_F(PipelineTexture, RenormalizeLeavesUnusedSlotsZero)
{
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip | P::normalize);
    pipeline.Renormalize(cube);
    const CMeshWedgeNormal* n = pipeline.WedgeNormals();
    // The far face (z = +5) is culled and none of its vertices is used.
    const unsigned far = cube.FaceVertexWedgeNormalIndex(2, 0);
    EXPECT_EQ(n[far].flag, 0);
    EXPECT_EQ(n[far].n, V3());
    const unsigned near = cube.FaceVertexWedgeNormalIndex(kNear, 0);
    EXPECT_EQ(n[near].flag, 1);
    EXPECT_NEAR(n[near].n.iC[2], -1.0f, 1e-3f);
    // A side face is culled but shares used vertices: its slots of those
    // vertices are filled, and only those.
    for (unsigned c = 0; c < 3; ++c) {
        const unsigned slot = cube.FaceVertexWedgeNormalIndex(4, c);
        const bool used = pipeline.VertexFlags()[cube.FaceVertexIndex(4, c)] & P::usedVertex;
        EXPECT_EQ(n[slot].flag, used ? 1 : 0) << c;
    }
}

} // namespace
