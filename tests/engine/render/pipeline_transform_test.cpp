// Transform, cull and project through the portable routines.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/hzbuffer.h"
#include "engine/render/polygon_pipeline.h"
#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using namespace pipelinetest;
using P = CPolygonPipeline;

// Fixture for the tests below: a cube reaching 5 units each way from its centre, placed at z = 50
// so that it spans z = 45 to 55 in front of the camera. The portable path is chosen in the
// constructor, so each test runs the same routines whatever processor it is on.
struct PipelineTransform : ::testing::Test {
    PipelineTransform()
    {
        SetUpCamera(camera);
        pipeline.Path(P::portablePath);
        frame.Translation(C3DFrame::World(), V3(0, 0, 50));
    }

    // Poisons the camera-space vertices so that a transform shows.
    void Poison()
    {
        // No corner of the cube can land on (-7, -7, -7) in these tests, so a vertex that still
        // holds this value was not written by the call under test.
        for (auto& g : pipeline.iGlobalVertices)
            g.v = V3(-7, -7, -7);
    }

    CCamera camera;
    CPipelineProbe pipeline{64, 64, 0};
    C3DFrame frame;
    CMesh cube = Build(CubeRecord(5));
};

TEST_F(PipelineTransform, BoxOutsideOnePlaneTransformsNothing)
{
    frame.Translation(C3DFrame::World(), V3(0, 0, -50));  // behind the camera
    Poison();
    // A mask of ones lets every face through. It is here for its side effect: a call with a mask
    // leaves FaceFlags() pointing at iFaceFlags2 instead of iFaceFlags, even when the box test
    // culls the object.
    const std::vector<unsigned char> mask(cube.FaceNumber(), 1);
    pipeline.CullSource(mask.data());
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    EXPECT_TRUE(pipeline.ObjectCulled());
    EXPECT_EQ(pipeline.iGlobalVertices[0].v, V3(-7, -7, -7));
    // The mask still went through, and is spent.
    EXPECT_EQ(pipeline.FaceFlags(), pipeline.iFaceFlags2.data());
    // No new CullSource before this call, so the flags must come from iFaceFlags again. Both calls
    // count as objects although neither draws, hence objectCount 2 and drawnObjectCount 0.
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    EXPECT_EQ(pipeline.FaceFlags(), pipeline.iFaceFlags.data());
    EXPECT_EQ(pipeline.objectCount, 2u);
    EXPECT_EQ(pipeline.drawnObjectCount, 0u);
}

TEST_F(PipelineTransform, BoxWhollyInsideNeedsNoCodes)
{
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    ASSERT_FALSE(pipeline.ObjectCulled());
    EXPECT_EQ(pipeline.ObjectClippedCode(), 0u);
    // Once the box is found wholly inside, the per-vertex clip codes are left at zero. The one bit
    // that may appear is usedVertex, set for corners of faces that survive culling.
    for (unsigned v = 0; v < cube.VertexNumber(); ++v)
        EXPECT_TRUE(pipeline.VertexFlags()[v] == 0 || pipeline.VertexFlags()[v] == P::usedVertex) << v;
    int kept = 0;
    for (unsigned f = 0; f < cube.FaceNumber(); ++f) {
        const std::uint8_t flag = pipeline.FaceFlags()[f];
        EXPECT_TRUE(flag == 0 || flag == P::culledFace);
        kept += flag == 0;
    }
    // Of the cube's six sides only the one at z = 45 faces the camera, and each side is two
    // triangles. Those two share four corners, which gives the vertexCount of 4 below.
    EXPECT_EQ(kept, 2);
    // The near face's four corners are projected as the camera projects.
    EXPECT_EQ(pipeline.vertexCount, 4u);
    for (unsigned v = 0; v < cube.VertexNumber(); ++v)
        if (pipeline.VertexFlags()[v] == P::usedVertex) {
            // The reference goes through the camera's own functions from the mesh vertex on, so it
            // shares no intermediate result with the pipeline. The tolerance is relative above 1
            // and absolute below, because screen coordinates are far larger than the reciprocal
            // depth.
            const CT4DVector<float> expected =
                camera.PerspectiveHomogeneousProject(Convert(camera.Frame(), frame, cube.Vertex(v)));
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(pipeline.ProjectedVertices()[v].iC[i], expected.iC[i],
                            1e-5f * std::max(1.0f, std::fabs(expected.iC[i])));
        }
}

TEST_F(PipelineTransform, NormalizeSkipsTheBoxTest)
{
    // With normalize the box test is passed over, so the verdict has to come from codes computed
    // for each vertex. Both object codes are 0 because no corner lies outside any plane.
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip | P::normalize);
    ASSERT_FALSE(pipeline.ObjectCulled());
    // Codes for every vertex: all inside, so notClipped and soft culling
    // that rebuilt the face normals in camera space.
    EXPECT_EQ(pipeline.ObjectClippedCode(), 0u);
    EXPECT_EQ(pipeline.ObjectCulledCode(), 0u);
    const C3DPlane& near = pipeline.FacePlanes()[0];  // the z = -5 face
    EXPECT_LT(near.iN.iC[2], 0.0f);
    // The face lies at z = 45, yet the plane's distance is expected to be 0: after this path only
    // the normal of a face plane carries information, and code reading FacePlanes() must not take
    // it for a full plane equation.
    EXPECT_EQ(near.iD, 0.0f);
}

TEST_F(PipelineTransform, ClippedObjectCodesEveryVertex)
{
    // The cube now spans z = -2 to 8. Its four corners at z = -2 lie before the front plane and
    // the four at z = 8 beyond it, which is where the count of 4 comes from.
    frame.Translation(C3DFrame::World(), V3(0, 0, 3));  // crossing the front plane
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    ASSERT_FALSE(pipeline.ObjectCulled());
    EXPECT_NE(pipeline.ObjectClippedCode() & CCamera::front, 0u);
    int front = 0;
    for (unsigned v = 0; v < cube.VertexNumber(); ++v) {
        const std::uint8_t code = pipeline.VertexFlags()[v];
        if (code & CCamera::front) {
            ++front;
            // Used but before the front plane: left for the draw stage to clip.
            if (code & P::usedVertex) {
                // Both bits must be set together: 0x80 for a used vertex and 0x10 for one before
                // the front plane. The projection test below relies on the same pair, taking 0x80
                // without 0x10 as the sign that a vertex was projected.
                EXPECT_EQ(code & 0x90, 0x90);
            }
        }
    }
    EXPECT_EQ(front, 4);
    EXPECT_LT(pipeline.vertexCount, 8u);
}

TEST_F(PipelineTransform, UnusedVerticesAreNeitherMarkedNorProjected)
{
    // The fourth component of a projected vertex in front of the camera is positive, so -1 cannot
    // be mistaken for a result and marks the entries the pipeline left alone.
    for (auto& p : pipeline.iProjectedVertices)
        p = CT4DVector<float>(-1, -1, -1, -1);
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    for (unsigned v = 0; v < cube.VertexNumber(); ++v)
        if (!(pipeline.VertexFlags()[v] & P::usedVertex)) {
            EXPECT_EQ(pipeline.ProjectedVertices()[v], CT4DVector<float>(-1, -1, -1, -1)) << v;
        }
}

TEST_F(PipelineTransform, AllVerticesLeftOfTheFrustumAreCulledByCodes)
{
    // Deformed geometry skips the box test; the codes decide.
    frame.Translation(C3DFrame::World(), V3(-400, 0, 100));
    // The corners have x from -405 to -395 at depths of 95 to 105, so every one is beyond the left
    // plane. The culled code holds the bits that all vertices share, while the clipped code gets a
    // bit as soon as some vertex has it; one shared bit is enough to drop the object.
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip | P::normalize);
    EXPECT_TRUE(pipeline.ObjectCulled());
    EXPECT_EQ(pipeline.ObjectCulledCode() & CCamera::all, CCamera::left);
}

TEST_F(PipelineTransform, ProjectionsOfEveryKind)
{
    CCamera ortho;
    SetUpCamera(ortho);
    ortho.Flag(CCamera::orthographic);
    ortho.Focus(CT2DVector<float>(4, 4));
    CCamera projector;
    SetUpCamera(projector);
    projector.Flag(CCamera::projective);
    projector.Focus(CT2DVector<float>(4, 4));
    projector.Projector(V3(0, 0, 200));
    projector.Back(100.0f);  // measured back from the projector: z up to 100
    // One run for each kind of projection. The kind passed in the flags has to agree with the flag
    // set on the camera, so the two are kept side by side in the table.
    const struct {
        const CCamera* camera;
        unsigned kind;
    } cases[] = {{&camera, P::perspective}, {&ortho, P::orthographic}, {&projector, P::projective}};
    for (const auto& c : cases) {
        pipeline.CullTransformAndProject(*c.camera, frame, cube, P::transform | c.kind);
        ASSERT_FALSE(pipeline.ObjectCulled()) << c.kind;
        int projected = 0;
        for (unsigned v = 0; v < cube.VertexNumber(); ++v) {
            // Skips vertices that no kept face uses and those before the front plane, since
            // neither has a projected position to compare.
            if ((pipeline.VertexFlags()[v] & 0x90) != 0x80)
                continue;
            ++projected;
            const V3 g = Convert(c.camera->Frame(), frame, cube.Vertex(v));
            const V3 s = c.camera->Project(g);
            const CT4DVector<float>& p = pipeline.ProjectedVertices()[v];
            EXPECT_NEAR(p.iC[0], s.iC[0], 1e-3f) << c.kind;
            EXPECT_NEAR(p.iC[1], s.iC[1], 1e-3f) << c.kind;
            // The camera returns the reciprocal depth as its third component; the pipeline stores
            // it fourth and puts the depth value, linear in it, third. Mixing up the two orders
            // would still leave x and y right.
            EXPECT_FLOAT_EQ(p.iC[3], s.iC[2]);
            EXPECT_FLOAT_EQ(p.iC[2], c.camera->Factor1() - s.iC[2] * c.camera->Factor2());
        }
        // Each kind keeps one side of the cube, so four corners. For the projective camera it is
        // the opposite side, because that one faces the projector point.
        EXPECT_EQ(projected, 4) << c.kind;
    }
}

TEST_F(PipelineTransform, MirrorObjectsDrawNothing)
{
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip | P::mirror);
    EXPECT_TRUE(pipeline.ObjectCulled());
    CCamera none;
    SetUpCamera(none);
    // A camera with no flags names no projection, and clip alone does not supply one, so the
    // object is reported as culled instead of being drawn with leftover settings.
    none.Flag(0);
    pipeline.CullTransformAndProject(none, frame, cube, P::clip);
    EXPECT_TRUE(pipeline.ObjectCulled());
}

// Vertices painted to follow the parent are transformed by the parent's
// placement.
TEST_F(PipelineTransform, SoftVerticesFollowTheParent)
{
    CDBMesh record = CubeRecord(5);
    // Colours belong to face corners, not to vertices, so each corner that refers to vertex 7 has
    // to be painted. All the others get 0 and stay with the child.
    record.faceVertexColors.assign(record.faceVertexIndexNumber, CRGBAColor(0u));
    for (std::size_t c = 0; c < record.faceVertexIndexes.size(); ++c)
        if (record.faceVertexIndexes[c] == 7)
            record.faceVertexColors[c] = CRGBAColor(0x00FF0000u);
    CMesh soft = Build(record, CMesh::display | CMesh::soft);
    C3DFrame parent;
    parent.Translation(C3DFrame::World(), V3(0, 0, 50));
    C3DFrame child(parent, V3(0, 0, 0), CQuaternion(), C3DScale(1.0f));
    // Softening happens while child and parent still coincide, so vertex 7 has the same place (5,
    // 5, 5) in both. Only the move afterwards tells the two placements apart: vertex 7 stays at x
    // = 5, while vertex 6 goes from -5 to -2.
    SoftenMesh(soft, child);
    child.Translation(parent, V3(3, 0, 0));  // the child moves, vertex 7 stays with the parent
    pipeline.CullTransformAndProject(camera, child, soft, P::clip | P::soft | P::normalize);
    EXPECT_EQ(pipeline.iGlobalVertices[7].v, V3(5, 5, 55));
    EXPECT_EQ(pipeline.iGlobalVertices[6].v, V3(-2, 5, 55));
}

TEST_F(PipelineTransform, ElementSetWithoutBoneCountsTransformsNothing)
{
    CTElementSet<CTElement<CMesh>> skeleton;
    // The last argument is the element's bone count. It is 0 here and 1 in
    // SkinnedFacesAreCulledWithoutNormalize, and with 0 the call must end with the object culled
    // and the poisoned vertices untouched.
    skeleton.PushBack(CTElement<CMesh>(&cube, skeleton.Frame(), "bone", C3DRotation(), V3(0, 0, 50), C3DScale(1.0f),
                                       0));
    Poison();
    pipeline.CullTransformAndProject(camera, skeleton, cube, P::clip | P::normalize);
    EXPECT_EQ(pipeline.iGlobalVertices[0].v, V3(-7, -7, -7));
    EXPECT_TRUE(pipeline.ObjectCulled());
}

// Seen from the projector point beyond the cube, its far face is kept.
TEST_F(PipelineTransform, ProjectiveSoftFacesAreCulledFromTheProjector)
{
    CCamera projector;
    SetUpCamera(projector);
    projector.Flag(CCamera::projective);
    projector.Focus(CT2DVector<float>(4, 4));
    projector.Projector(V3(0, 0, 200));
    projector.Back(100.0f);
    pipeline.CullTransformAndProject(projector, frame, cube, P::transform | P::projective | P::normalize);
    ASSERT_FALSE(pipeline.ObjectCulled());
    int kept = 0;
    for (unsigned f = 0; f < cube.FaceNumber(); ++f)
        kept += pipeline.FaceFlags()[f] != P::culledFace;
    EXPECT_EQ(kept, 2);
    // The reverse of the perspective result: face 0, on the side at z = 45, is turned away from a
    // projector at z = 200, and face 2, at z = 55, is turned towards it.
    EXPECT_EQ(pipeline.FaceFlags()[0], P::culledFace);
    EXPECT_NE(pipeline.FaceFlags()[2], P::culledFace);  // z = +5
}

// A projective camera culls deformed faces too: left alone, the flags would
// be those of the object drawn before, and its vertices never marked used
// nor projected.
TEST_F(PipelineTransform, ProjectiveSoftFacesAreTheirOwn)
{
    CCamera projector;
    SetUpCamera(projector);
    projector.Flag(CCamera::projective);
    projector.Focus(CT2DVector<float>(4, 4));
    const unsigned flags = P::transform | P::projective | P::normalize;
    // The back plane lies 100 before the projector point.
    const auto flagsFrom = [&](CPipelineProbe& p, float projectorZ) {
        // Both values change together to keep the plane's distance from the projector: 200 gives a
        // back of 100, and -100 gives -200.
        projector.Projector(V3(0, 0, projectorZ));
        projector.Back(projectorZ - 100.0f);
        p.CullTransformAndProject(projector, frame, cube, flags);
        // The flags are copied out because the next call on the same pipeline writes over the
        // array they are read from.
        return std::vector<std::uint8_t>(p.FaceFlags(), p.FaceFlags() + cube.FaceNumber());
    };
    const std::vector<std::uint8_t> far = flagsFrom(pipeline, 200.0f);
    const std::vector<std::uint8_t> nearSide = flagsFrom(pipeline, -100.0f);
    EXPECT_NE(nearSide, far);
    // A pipeline that has drawn nothing before gives the reference. If culling were skipped, the
    // first pipeline would still show the flags of the projector at 200 and the two results would
    // differ.
    CPipelineProbe fresh{64, 64, 0};
    fresh.Path(P::portablePath);
    EXPECT_EQ(nearSide, flagsFrom(fresh, -100.0f));
    EXPECT_EQ(far[2], 0);
    EXPECT_EQ(nearSide[2], P::culledFace);  // z = +5, now turned away
    EXPECT_EQ(nearSide[0], 0);
}

// A skinned object's faces are rebuilt and culled in camera space even
// when the caller leaves normalize out.
TEST_F(PipelineTransform, SkinnedFacesAreCulledWithoutNormalize)
{
    CTElementSet<CTElement<CMesh>> skeleton;
    skeleton.Frame().Translation(C3DFrame::World(), V3(0, 0, 50));
    // The element has no mesh of its own: it only supplies the frame that all vertices are bound
    // to through index 0.
    skeleton.PushBack(CTElement<CMesh>(nullptr, skeleton.Frame(), "bone", C3DRotation(), V3(), C3DScale(1.0f), 1));
    CDBMesh record = CubeRecord(5);
    record.frames = {"bone"};
    record.vertexFrameIndexes.assign(record.vertexNumber, 0);
    CMesh skinned = Build(record);
    BindMeshToSkeleton(skinned, skeleton.Frame(), skeleton);
    // Cleared flags mean that every face is kept, so a call that skipped culling would leave all
    // faces standing and not the two expected.
    std::fill(pipeline.iFaceFlags.begin(), pipeline.iFaceFlags.end(), std::uint8_t(0));
    pipeline.CullTransformAndProject(camera, skeleton, skinned, P::clip);
    ASSERT_FALSE(pipeline.ObjectCulled());
    int kept = 0;
    for (unsigned f = 0; f < skinned.FaceNumber(); ++f)
        kept += pipeline.FaceFlags()[f] != P::culledFace;
    EXPECT_EQ(kept, 2);
    EXPECT_GT(pipeline.vertexCount, 0u);
}

// Adds a depth buffer for occlusion. The buffer is built after the base fixture's pipeline, so it
// is attached in the constructor body.
struct PipelineOcclusion : PipelineTransform {
    PipelineOcclusion() : buffer(128)
    {
        buffer.AspectRatio(320, 240);
        pipeline.HZBuffer(&buffer);
    }

    // Every base pixel at the reciprocal depth w.
    void Wall(float w)
    {
        // Depth is stored as w times 32768 in 16 bits, so w must stay below 2. A wall at distance
        // 20 becomes 1638, one at 80 becomes 409; larger means nearer. Update has to follow the
        // fill, as only the base level is written directly.
        const std::uint16_t value = std::uint16_t(w * 32768.0f);
        auto* p = static_cast<std::uint16_t*>(buffer.Surface().Pointer());
        std::fill(p, p + 128 * 128, value);
        buffer.Update();
    }

    CHZBuffer buffer;
};

TEST_F(PipelineOcclusion, ObjectBehindAWallIsCulled)
{
    // The cube's nearest side has w = 1/45, or 728 in the buffer's scale. That is behind the wall
    // at 1638 but in front of the later one at 409, so the second call must keep the object.
    Wall(1.0f / 20.0f);  // a wall at distance 20, the cube at 45 to 55
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip | P::hzCullObject);
    EXPECT_TRUE(pipeline.ObjectCulled());
    Wall(1.0f / 80.0f);
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip | P::hzCullObject);
    EXPECT_FALSE(pipeline.ObjectCulled());
    // Without the request the wall does not matter.
    Wall(1.0f / 20.0f);
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    EXPECT_FALSE(pipeline.ObjectCulled());
}

TEST_F(PipelineOcclusion, ObjectReachingTheFrontPlaneIsNeverCulled)
{
    // 1.9 is stored as 62259, nearer than almost anything the buffer can hold. The corner at z =
    // 0.5 would need w = 2, or 65536, one more than 16 bits can express, so no comparison could be
    // meaningful there.
    Wall(1.9f);
    frame.Translation(C3DFrame::World(), V3(0, 0, 5.5f));  // nearest corner at z = 0.5
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip | P::hzCullObject);
    EXPECT_FALSE(pipeline.ObjectCulled());
}

TEST_F(PipelineOcclusion, HiddenFacesAreCulledOneByOne)
{
    CDBMesh record = CubeRecord(5);
    const CMesh mesh = Build(record);
    // Run without hzCullObject, so the object survives as a whole and two faces are still kept.
    // The face test then works on the vertices and flags this call leaves behind, which is why it
    // has to come first.
    pipeline.CullTransformAndProject(camera, frame, mesh, P::clip);
    Wall(1.0f / 20.0f);
    pipeline.HZBufferCullTriangleFaces(camera, mesh);
    for (unsigned f = 0; f < mesh.FaceNumber(); ++f)
        EXPECT_EQ(pipeline.iFaceFlags[f], P::culledFace);
}

} // namespace
