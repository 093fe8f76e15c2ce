/*
 * Checks the state a polygon pipeline carries from one object to the next: array capacities,
 * lights, sources, texture and fog settings, and the cull mask. Most tests send meshes of chosen
 * sizes through CullTransformAndProject and then read capacities, or marks planted in the arrays
 * to show whether they were made anew. Others set state directly and look at what CleanUp,
 * Initialize or a copy does to it. Refused meshes are observed through the console, whose lines a
 * capture object collects for as long as it lives.
 */
#include "engine/render/polygon_pipeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/console.h"
#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using namespace pipelinetest;

// A mesh whose counts say more than it holds.
class CBrokenMesh : public CMesh {
public:
    CBrokenMesh(unsigned vertices, unsigned faces)
    {
        iName = "broken";
        iVertexNumber = vertices;
        iFaceNumber = faces;
        // Three corners to a face keeps the counts in agreement with each other, so a refusal can
        // only come from their size or from the arrays, which stay empty.
        iFaceVertexIndexNumber = 3 * faces;
    }
};

// The console handler receives nothing but the line, so the place to collect it has to be a
// global.
std::vector<std::string>* gLines = nullptr;
void Collect(const char* line) { gLines->push_back(line); }

// Diverts console output into lines for its lifetime. Only one may exist at a time, because the
// destructor sets gLines to null and not to an earlier capture's list.
struct ConsoleCapture {
    ConsoleCapture() : previous(ConsoleCallbackFunction(Collect)) { gLines = &lines; }
    ~ConsoleCapture()
    {
        // The old handler goes back before gLines is cleared; the other way round, a line arriving
        // in between would make Collect follow a null pointer.
        ConsoleCallbackFunction(previous);
        gLines = nullptr;
    }
    std::vector<std::string> lines;
    ConsoleHandler previous;
};

TEST(PolygonPipeline, CapacitiesGrowInStepsOf2048)
{
    CPipelineProbe pipeline(2048, 2048, 16);
    CCamera camera;
    SetUpCamera(camera);
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), V3(0, 0, 100));
    std::mt19937 random(1);

    // Exactly at capacity, so nothing grows. One vertex more rounds up to 4096, and 4097 faces
    // round up past two steps to 6144.
    const CMesh exact = Build(RandomRecord(random, 2048, 100, V3(), 5));
    pipeline.CullTransformAndProject(camera, frame, exact, CPolygonPipeline::clip);
    EXPECT_EQ(pipeline.VertexNumber(), 2048u);
    EXPECT_EQ(pipeline.FaceNumber(), 2048u);

    const CMesh more = Build(RandomRecord(random, 2049, 100, V3(), 5));
    pipeline.CullTransformAndProject(camera, frame, more, CPolygonPipeline::clip);
    EXPECT_EQ(pipeline.VertexNumber(), 4096u);
    EXPECT_EQ(pipeline.WedgeNumber(), 2048u);  // 300 wedges: the wedges fit already
    EXPECT_EQ(pipeline.LightCapacity(), 16u);

    const CMesh faces = Build(RandomRecord(random, 100, 4097, V3(), 5));
    pipeline.CullTransformAndProject(camera, frame, faces, CPolygonPipeline::clip);
    EXPECT_EQ(pipeline.FaceNumber(), 6144u);
    // The last mesh has only 100 vertices: the vertex capacity grows when needed but does not
    // shrink for a smaller object.
    EXPECT_EQ(pipeline.VertexNumber(), 4096u);
}

// The wedge capacity is the vertex capacity unless a mesh has more wedges:
// after a large mesh it shrinks back, and the wedge arrays are made anew.
TEST(PolygonPipeline, WedgeCapacityFollowsTheVertexCapacity)
{
    CPipelineProbe pipeline(4096, 2048, 0);
    CCamera camera;
    SetUpCamera(camera);
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), V3(0, 0, 100));
    std::mt19937 random(2);
    const CMesh large = Build(RandomRecord(random, 3000, 1700, V3(), 5));  // 5100 wedges
    // The test depends on the mesh really having more wedges than the vertex capacity of 4096;
    // 5100 then round up to 6144.
    ASSERT_GT(large.WedgeNumber(), 4096u);
    pipeline.CullTransformAndProject(camera, frame, large, CPolygonPipeline::clip);
    EXPECT_EQ(pipeline.WedgeNumber(), 6144u);
    // Index 5000 exists only in the enlarged array. The mark surviving the second call shows that
    // the same requirement does not remake the arrays.
    pipeline.iWedgeRGBAColors[5000] = CRGBAColor(0x12345678u);

    pipeline.CullTransformAndProject(camera, frame, large, CPolygonPipeline::clip);
    EXPECT_EQ(std::uint32_t(pipeline.iWedgeRGBAColors[5000]), 0x12345678u);  // the same mesh again

    const CMesh small = Build(RandomRecord(random, 100, 1000, V3(), 5));  // 3000 wedges
    pipeline.CullTransformAndProject(camera, frame, small, CPolygonPipeline::clip);
    EXPECT_EQ(pipeline.VertexNumber(), 4096u);
    EXPECT_EQ(pipeline.WedgeNumber(), 4096u);
    EXPECT_EQ(pipeline.iWedgeRGBAColors.size(), 4096u);
}

TEST(PolygonPipeline, InitializeKeepsWhatDoesNotChange)
{
    CPipelineProbe pipeline(64, 64, 4);
    pipeline.iVertexFlags[3] = 9;
    pipeline.iFaceFlags[5] = 7;
    pipeline.iWedgeRGBAColors[2] = CRGBAColor(42u);
    // The same sizes again, so the arrays and the marks planted in them must survive.
    pipeline.Initialize(64, 64, 64, 4);
    EXPECT_EQ(pipeline.iVertexFlags[3], 9);
    EXPECT_EQ(pipeline.iFaceFlags[5], 7);
    EXPECT_EQ(std::uint32_t(pipeline.iWedgeRGBAColors[2]), 42u);

    // A light count of 0 keeps the contexts and the light capacity.
    pipeline.Initialize(64, 64, 64, 0);
    EXPECT_EQ(pipeline.LightCapacity(), 4u);
    EXPECT_EQ(pipeline.iLightingContexts.size(), 4u);

    // Only the vertex count differs: the vertex arrays are made anew and the mark 9 is lost to 0,
    // while the face flags keep their 7.
    pipeline.Initialize(128, 64, 64, 4);
    EXPECT_EQ(pipeline.iVertexFlags[3], 0);
    EXPECT_EQ(pipeline.iFaceFlags[5], 7);
}

TEST(PolygonPipeline, SeventeenthLightRaisesTheCapacityBy8)
{
    CPolygonPipeline pipeline(2048, 2048, 16);
    // Sized in full beforehand, because the pipeline is given the addresses of the elements and a
    // growing vector would move them.
    std::vector<CLight> lights(17);
    for (int i = 0; i < 16; ++i)
        pipeline.AddLight(&lights[i]);
    EXPECT_EQ(pipeline.LightCapacity(), 16u);
    pipeline.AddLight(&lights[16]);
    EXPECT_EQ(pipeline.LightCapacity(), 24u);
    EXPECT_EQ(pipeline.LightNumber(), 17);
    EXPECT_EQ(pipeline.VertexNumber(), 2048u);

    pipeline.RemoveLight(&lights[3]);
    // Removing a light that is no longer there changes nothing, so the count stops at 16. The
    // order of the rest is kept: lights[4] moves down to slot 3.
    pipeline.RemoveLight(&lights[3]);
    ASSERT_EQ(pipeline.LightNumber(), 16);
    EXPECT_EQ(pipeline.Lights()[3], &lights[4]);
    pipeline.ClearLights();
    EXPECT_EQ(pipeline.LightNumber(), 0);
}

TEST(PolygonPipeline, CleanUpEndsTheObject)
{
    CPolygonPipeline pipeline(16, 16, 0);
    const CRGBAColor colours[1] = {};
    const CT2DVector<float> uv[3] = {};
    pipeline.ColorSource(colours);
    pipeline.SpecularSource(colours);
    pipeline.TextureSource(0, uv);
    pipeline.TextureSource(1, uv);
    pipeline.TextureFunction(0, CPolygonPipeline::environment);
    pipeline.TextureFunction(1, CPolygonPipeline::flare);
    pipeline.ColorFunction(CPolygonPipeline::volumetricFog);
    pipeline.SpecularFunction(CPolygonPipeline::fog);
    pipeline.TextureScale(1, CT2DVector<float>(2, 3));
    pipeline.TextureOffset(1, CT2DVector<float>(4, 5));
    pipeline.Fog(10, 100);
    EXPECT_EQ(pipeline.TextureFunction(1), CPolygonPipeline::flare);

    pipeline.CleanUp();
    EXPECT_EQ(pipeline.ColorSource(), nullptr);
    EXPECT_EQ(pipeline.SpecularSource(), nullptr);
    EXPECT_EQ(pipeline.TextureFunction(0), CPolygonPipeline::object);
    // After CleanUp stage 1 is set to object, not disabled as in a new pipeline. Scales, offsets
    // and fog are not part of the object and stay as they were.
    EXPECT_EQ(pipeline.TextureFunction(1), CPolygonPipeline::object);
    EXPECT_EQ(pipeline.ColorFunction(), CPolygonPipeline::disableColorFunction);
    EXPECT_EQ(pipeline.SpecularFunction(), CPolygonPipeline::disableSpecularFunction);
    EXPECT_EQ(pipeline.TextureScale(1), CT2DVector<float>(2, 3));
    EXPECT_EQ(pipeline.TextureOffset(1), CT2DVector<float>(4, 5));
    // Fog distances are held as reciprocals: 10 becomes 0.1 and 100 becomes 0.01.
    EXPECT_FLOAT_EQ(pipeline.FogStart(), 0.1f);
    EXPECT_FLOAT_EQ(pipeline.FogEnd(), 0.01f);
}

TEST(PolygonPipeline, ANewPipelineStartsWithStageOneDisabled)
{
    const CPolygonPipeline pipeline(16, 16, 0);
    EXPECT_EQ(pipeline.TextureFunction(0), CPolygonPipeline::object);
    EXPECT_EQ(pipeline.TextureFunction(1), CPolygonPipeline::disableTextureFunction);
    EXPECT_FLOAT_EQ(pipeline.AttenuationThreshold(), 0.01f);
    EXPECT_EQ(pipeline.HZBuffer(), nullptr);
}

// Fog alpha runs from 0 at the start distance to 255 at the end one.
TEST(PolygonPipeline, FogFactorSpansTheRange)
{
    CPolygonPipeline pipeline(16, 16, 0);
    pipeline.Fog(10, 50);
    // With 10 and 50 the reciprocals are 0.1 and 0.02, so the factor has to be 255 / 0.08 =
    // 3187.5. Alpha is therefore linear in reciprocal distance.
    EXPECT_FLOAT_EQ((pipeline.FogStart() - pipeline.FogEnd()) * pipeline.FogFactor(), 255.0f);
}

TEST(PolygonPipeline, CullMaskAppliesToOneCallOnly)
{
    CPipelineProbe pipeline(64, 64, 0);
    CCamera camera;
    SetUpCamera(camera);
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), V3(0, 0, 50));
    const CMesh cube = Build(CubeRecord(5));
    // A zero in the mask drops its face, so this one drops them all. The vector has to outlive the
    // call that reads it.
    const std::vector<unsigned char> none(cube.FaceNumber(), 0);
    pipeline.Path(CPolygonPipeline::portablePath);
    pipeline.CullSource(none.data());
    pipeline.CullTransformAndProject(camera, frame, cube, CPolygonPipeline::clip);
    int kept = 0;
    for (unsigned f = 0; f < cube.FaceNumber(); ++f) {
        EXPECT_EQ(pipeline.FaceFlags()[f], CPolygonPipeline::culledFace);
        // The mask's result goes to a second array, leaving the pipeline's own culling readable in
        // iFaceFlags, where two faces are still kept.
        kept += pipeline.iFaceFlags[f] != CPolygonPipeline::culledFace;
    }
    EXPECT_EQ(kept, 2);  // the face nearest the camera, in two triangles
    pipeline.CullTransformAndProject(camera, frame, cube, CPolygonPipeline::clip);
    EXPECT_EQ(pipeline.FaceFlags(), pipeline.iFaceFlags.data());
}

TEST(PolygonPipeline, MeshBeyondSixteenBitIndexesIsRefused)
{
    ConsoleCapture capture;
    CPolygonPipeline pipeline(2048, 2048, 0);
    CCamera camera;
    SetUpCamera(camera);
    // 70000 vertices are more than a 16-bit index can reach (65535). The refusal comes before any
    // growth, so the capacity is still 2048.
    const CBrokenMesh huge(70000, 10);
    pipeline.CullTransformAndProject(camera, C3DFrame::World(), huge, CPolygonPipeline::clip);
    EXPECT_TRUE(pipeline.ObjectCulled());
    EXPECT_EQ(pipeline.VertexNumber(), 2048u);
    // Counts the arrays do not hold are refused as well.
    const CBrokenMesh hollow(100, 10);
    pipeline.CullTransformAndProject(camera, C3DFrame::World(), hollow, CPolygonPipeline::clip);
    EXPECT_TRUE(pipeline.ObjectCulled());
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_NE(capture.lines[0].find("\"broken\" refused"), std::string::npos);
}

TEST(PolygonPipeline, CopiesPointAtTheirOwnArrays)
{
    CPipelineProbe pipeline(64, 64, 0);
    CCamera camera;
    SetUpCamera(camera);
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), V3(0, 0, 50));
    const CMesh cube = Build(CubeRecord(5));
    const std::vector<unsigned char> all(cube.FaceNumber(), 1);
    pipeline.CullSource(all.data());
    pipeline.CullTransformAndProject(camera, frame, cube, CPolygonPipeline::clip);
    // Makes the source point into the pipeline's own array, just as the mask made FaceFlags() do.
    // Copying such pointers as they are would leave the copy reading the original's memory, so
    // both have to be redirected.
    pipeline.ColorSource(pipeline.WedgeColors());
    const CPolygonPipeline copy(pipeline);
    EXPECT_NE(copy.FaceFlags(), pipeline.FaceFlags());
    EXPECT_EQ(copy.FaceFlags()[0], pipeline.FaceFlags()[0]);
    EXPECT_EQ(copy.ColorSource(), copy.WedgeColors());
    CPolygonPipeline assigned(8, 8, 0);
    assigned = pipeline;
    EXPECT_EQ(assigned.ColorSource(), assigned.WedgeColors());
    EXPECT_EQ(assigned.VertexNumber(), 64u);
}

} // namespace
