#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/render/lighting_context.h"
#include "engine/render/polygon_pipeline.h"
#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using namespace pipelinetest;
using P = CPolygonPipeline;
using V4 = CT4DVector<float>;

// A cube of half side 5 at z = 50 before the camera, one white material.
struct PipelineLighting : ::testing::Test {
    PipelineLighting()
    {
        SetUpCamera(camera);
        frame.Translation(C3DFrame::World(), V3(0, 0, 50));
        material.iDiffuse = V4(1, 1, 1, 1);
        material.iAmbient = V4(1, 1, 1, 1);
        material.iSpecular = V4(1, 1, 1, 1);
        material.iExponent = 8;
        pipeline.Materials() = {&material};
        pipeline.Path(P::portablePath);
    }

    // Transforms the cube and lights it with the lights given.
    const CRGBAColor* Light(unsigned flags)
    {
        pipeline.CullTransformAndProject(camera, frame, cube, P::clip | flags);
        pipeline.CreateLightingContexts(camera, frame, cube, flags);
        return pipeline.LightFaces(camera, frame, cube, flags);
    }

    // The colour of a wedge of the near face (z = -5, facing the camera).
    CRGBAColor Near(const CRGBAColor* colours) const { return colours[NearWedge()]; }
    unsigned NearWedge() const { return cube.FaceVertexWedgeIndex(0, 0); }

    CCamera camera;
    C3DFrame frame;
    CMesh cube = Build(CubeRecord(5));
    CMaterial material;
    CPipelineProbe pipeline{64, 64, 4};
};

TEST_F(PipelineLighting, WithoutLightsEveryWedgeGetsTheEmission)
{
    material.iEmissive = V4(1.0f, 0.5f, 0.25f, 1.0f);
    const CRGBAColor* colours = Light(0);
    EXPECT_EQ(colours, pipeline.WedgeColors());
    for (unsigned w = 0; w < cube.WedgeNumber(); ++w)
        EXPECT_EQ(std::uint32_t(colours[w]), 0xFFFF7F3Fu) << w;  // used or not
    // A caller's colours are handed back as they are.
    const std::vector<CRGBAColor> given(cube.WedgeNumber(), CRGBAColor(0x11223344u));
    pipeline.ColorSource(given.data());
    EXPECT_EQ(Light(0), given.data());
}

TEST_F(PipelineLighting, DirectionalLightByTheNormal)
{
    CLight sun;
    sun.iFlag = CLight::directional;
    sun.iDiffuse = V4(0.5f, 0.5f, 0.5f, 1.0f);
    // Its axis, the −z of its frame, is the near face's normal.
    pipeline.AddLight(&sun);
    const CRGBAColor c = Near(Light(P::light));
    EXPECT_NEAR(c.Red(), 127, 1);
    EXPECT_NEAR(c.Alpha(), 255, 1);
    // Unused vertices keep what they had.
    for (unsigned w = 0; w < cube.WedgeNumber(); ++w)
        if (!(pipeline.VertexFlags()[cube.WedgeVertexIndex(w)] & P::usedVertex)) {
            EXPECT_EQ(std::uint32_t(pipeline.WedgeColors()[w]), 0u);
        }
}

TEST_F(PipelineLighting, AmbientLightsAddUp)
{
    CLight a, b;
    a.iFlag = b.iFlag = CLight::ambient;
    a.iAmbient = V4(0.25f, 0, 0, 0);
    b.iAmbient = V4(0.25f, 0.5f, 0, 0);
    pipeline.AddLight(&a);
    pipeline.AddLight(&b);
    const CRGBAColor c = Near(Light(P::light));
    EXPECT_EQ(c.Red(), 127);
    EXPECT_EQ(c.Green(), 127);
    EXPECT_EQ(c.Blue(), 0);
}

// A disabled light lights nothing, in either space.
// Not in camera space either: there a disabled light used to light.
TEST_F(PipelineLighting, DisabledLightsGetNoContext)
{
    material.iEmissive = V4(0.25f, 0.25f, 0.25f, 1.0f);
    const std::uint32_t unlit = Near(Light(P::light));
    CLight lamp;
    lamp.iFlag = CLight::point | CLight::disabled;
    lamp.iDiffuse = V4(1, 1, 1, 1);
    lamp.iFrame.Translation(C3DFrame::World(), V3(0, 0, 0));
    pipeline.AddLight(&lamp);
    for (unsigned flags : {unsigned(P::light), P::light | P::normalize}) {
        EXPECT_EQ(std::uint32_t(Near(Light(flags))), unlit) << flags;
        EXPECT_TRUE(pipeline.LightingContexts().empty()) << flags;
    }
    lamp.iFlag = CLight::point;
    EXPECT_GT(Near(Light(P::light | P::normalize)).Red(), CRGBAColor(unlit).Red() + 100);
}

// Constant attenuation alone is a plain scale: the same in both spaces and
// for every type (camera space used to drop directional and parallel-point
// lights so attenuated).
TEST_F(PipelineLighting, ConstantAttenuationHalvesInBothSpaces)
{
    CLight lamp;
    lamp.iDiffuse = V4(1, 1, 1, 1);
    lamp.iFrame.Translation(C3DFrame::World(), V3(0, 0, 10));
    pipeline.AddLight(&lamp);
    for (int type : {CLight::point, CLight::directional, CLight::parallelPoint}) {
        SCOPED_TRACE(type);
        lamp.iFlag = type;
        const CRGBAColor plain = Near(Light(P::light));
        lamp.iFlag = type | CLight::constantAttenuation;
        lamp.iConstantAttenuation = 2;
        const CRGBAColor local = Near(Light(P::light));
        const CRGBAColor camera = Near(Light(P::light | P::normalize));
        EXPECT_NEAR(local.Red(), plain.Red() / 2, 1);
        EXPECT_NEAR(camera.Red(), local.Red(), 1);
        EXPECT_GT(plain.Red(), 100);
    }
}

// A parallel point light lights every vertex from the box centre's
// direction; a point light from each vertex's own.
TEST_F(PipelineLighting, ParallelPointLightsShareOneDirection)
{
    CLight lamp;
    lamp.iDiffuse = V4(1, 1, 1, 1);
    lamp.iFrame.Translation(C3DFrame::World(), V3(3, 1, 20));
    pipeline.AddLight(&lamp);
    auto nearColours = [&](int flag) {
        lamp.iFlag = flag;
        const CRGBAColor* colours = Light(P::light);
        std::vector<std::uint32_t> out;
        for (unsigned c = 0; c < 6; ++c)  // the near face's six corners
            out.push_back(colours[cube.FaceVertexWedgeIndex(c)]);
        return out;
    };
    const auto parallel = nearColours(CLight::parallelPoint);
    for (std::uint32_t c : parallel)
        EXPECT_EQ(c, parallel[0]);
    const auto point = nearColours(CLight::point);
    EXPECT_NE(point[0], point[1]);
}

TEST_F(PipelineLighting, HighlightsSeenFromTheEye)
{
    CLight lamp;
    lamp.iFlag = CLight::point | CLight::specular;
    lamp.iSpecular = V4(1, 1, 1, 1);
    lamp.iFrame.Translation(C3DFrame::World(), V3(0, 0, 0));  // at the eye
    pipeline.AddLight(&lamp);
    for (unsigned flags : {P::light | P::highlight, P::light | P::highlight | P::normalize}) {
        pipeline.CullTransformAndProject(camera, frame, cube, P::clip | flags);
        pipeline.CreateLightingContexts(camera, frame, cube, flags);
        const CRGBAColor* s = pipeline.HighlightFaces(camera, frame, cube, flags);
        // Eye and light together straight before the face: a strong
        // highlight (in camera space too, where the eye is the origin).
        EXPECT_GT(s[NearWedge()].Red(), 200) << flags;
    }
}

// Camera-space highlights take the eye at the origin, whatever eye an
// earlier rigid object left behind: they match the object-space ones.
TEST_F(PipelineLighting, CameraSpaceHighlightsMatchObjectSpace)
{
    CLight lamp;
    lamp.iFlag = CLight::point | CLight::specular;
    lamp.iSpecular = V4(1, 1, 1, 1);
    lamp.iFrame.Translation(C3DFrame::World(), V3(-30, 10, 0));
    pipeline.AddLight(&lamp);
    frame.Rotation(C3DFrame::World(), CQuaternion(0.3f, -0.4f, 0.1f));
    frame.Translation(C3DFrame::World(), V3(8, -3, 40));
    auto highlights = [&](unsigned flags) {
        pipeline.CullTransformAndProject(camera, frame, cube, P::clip | flags);
        pipeline.CreateLightingContexts(camera, frame, cube, flags);
        const CRGBAColor* s = pipeline.HighlightFaces(camera, frame, cube, flags);
        std::vector<int> reds;
        for (unsigned w = 0; w < cube.WedgeNumber(); ++w)
            reds.push_back(pipeline.VertexFlags()[cube.WedgeVertexIndex(w)] & P::usedVertex ? s[w].Red() : -1);
        return reds;
    };
    const std::vector<int> local = highlights(P::light | P::highlight);
    // A rigid object elsewhere leaves its own eye in the pipeline.
    C3DFrame elsewhere = frame;
    frame.Translation(C3DFrame::World(), V3(-20, 15, 90));
    highlights(P::light | P::highlight);
    frame = elsewhere;
    const std::vector<int> cameraSpace = highlights(P::light | P::highlight | P::normalize);
    ASSERT_EQ(local.size(), cameraSpace.size());
    int lit = 0;
    for (std::size_t w = 0; w < local.size(); ++w) {
        EXPECT_NEAR(cameraSpace[w], local[w], 3) << w;
        lit += local[w] > 20;
    }
    EXPECT_GT(lit, 0);
}

TEST_F(PipelineLighting, FogIsCarriedInTheSpecularAlpha)
{
    pipeline.Fog(40, 60);
    pipeline.SpecularFunction(P::fog);
    frame.Translation(C3DFrame::World(), V3(0, 0, 3));  // crossing the front plane
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    EXPECT_EQ(pipeline.GenerateSpeculars(camera, frame, cube, 0), P::specularRGB);
    EXPECT_EQ(pipeline.SpecularSource(), pipeline.WedgeSpeculars());
    for (unsigned w = 0; w < cube.WedgeNumber(); ++w) {
        const std::uint8_t code = pipeline.VertexFlags()[cube.WedgeVertexIndex(w)];
        const std::uint32_t s = pipeline.WedgeSpeculars()[w];
        EXPECT_EQ(s & 0x00FFFFFFu, 0u);
        if (code & CCamera::front) {
            EXPECT_EQ(s, 0xFF000000u);
        }
    }
    // Beyond the far plane: fully fogged.
    camera.Back(52);
    frame.Translation(C3DFrame::World(), V3(0, 0, 50));
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    pipeline.GenerateSpeculars(camera, frame, cube, 0);
    for (unsigned w = 0; w < cube.WedgeNumber(); ++w)
        if (pipeline.VertexFlags()[cube.WedgeVertexIndex(w)] & CCamera::back) {
            EXPECT_EQ(std::uint32_t(pipeline.WedgeSpeculars()[w]), 0u);
        }
    pipeline.SpecularFunction(P::nofog);
    pipeline.GenerateSpeculars(camera, frame, cube, 0);
    EXPECT_EQ(std::uint32_t(pipeline.WedgeSpeculars()[0]), 0xFFFFFFFFu);
    pipeline.SpecularFunction(P::disableSpecularFunction);
    EXPECT_EQ(pipeline.GenerateSpeculars(camera, frame, cube, 0), 0u);
}

TEST_F(PipelineLighting, FogRampsBetweenItsDistances)
{
    pipeline.Fog(40, 60);
    pipeline.SpecularFunction(P::fog);
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    pipeline.GenerateSpeculars(camera, frame, cube, 0);
    // The near face at z = 45: a quarter of the way into the fog.
    const float w = 1.0f / 45.0f;
    const int expected = 255 - int((pipeline.FogStart() - w) * pipeline.FogFactor());
    EXPECT_NEAR(int(pipeline.WedgeSpeculars()[NearWedge()].Alpha()), expected, 1);
    EXPECT_GT(expected, 100);
    EXPECT_LT(expected, 200);
}

TEST_F(PipelineLighting, ColourFunctionOnlyForVolumetricFog)
{
    pipeline.ColorFunction(P::volumetricFog);
    EXPECT_EQ(pipeline.GenerateColors(camera, frame, cube, 0), P::gouraudRGB);
    pipeline.ColorFunction(P::disableColorFunction);
    EXPECT_EQ(pipeline.GenerateColors(camera, frame, cube, 0), 0u);
}

// The colour step: lighting earns gouraudRGB, previousLight reuses the
// last lighting's colours.
TEST_F(PipelineLighting, ObjectColoursEarnTheirFlags)
{
    CLight sun;
    sun.iFlag = CLight::ambient;
    sun.iAmbient = V4(1, 0, 0, 1);
    pipeline.AddLight(&sun);
    pipeline.CullTransformAndProject(camera, frame, cube, P::clip);
    unsigned flags = pipeline.GenerateObjectColors(camera, frame, cube, P::light);
    EXPECT_EQ(flags & (P::gouraudRGB | P::specularRGB), P::gouraudRGB);
    EXPECT_EQ(pipeline.ColorSource(), pipeline.WedgeColors());
    const std::uint32_t lit = pipeline.WedgeColors()[NearWedge()];
    EXPECT_EQ(lit, 0xFFFF0000u);
    pipeline.CleanUp();
    flags = pipeline.GenerateObjectColors(camera, frame, cube, P::previousLight);
    EXPECT_EQ(flags & P::gouraudRGB, P::gouraudRGB);
    EXPECT_EQ(std::uint32_t(pipeline.ColorSource()[NearWedge()]), lit);
    pipeline.CleanUp();
    EXPECT_EQ(pipeline.GenerateObjectColors(camera, frame, cube, 0) & P::gouraudRGB, 0u);
}

// One light context at a time against the formulas.
// Lights that only turn with the normal (ambient, directional, parallel
// point) take a loop of their own: it gives what Light gives, wedge by
// wedge, with the caller's colours added and channels past 255 or below 0.
TEST_F(PipelineLighting, DirectionalLightsLoopMatchesTheLightFunction)
{
    std::mt19937 random(11);
    const CMesh mesh = Build(RandomRecord(random, 200, 300, V3(), 8));
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<CRGBAColor> given(mesh.WedgeNumber());
    for (CRGBAColor& c : given)
        c = CRGBAColor(static_cast<std::uint32_t>(random()));
    CLight ambient, sun, moon, lamp;
    ambient.iFlag = CLight::ambient;
    ambient.iAmbient = V4(0.3f, 0.2f, 0.9f, 1.0f);
    sun.iFlag = CLight::directional;
    sun.iDiffuse = V4(0.9f, 0.8f, 0.7f, 1.0f);
    sun.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(1, 0.3f, 0), 0.7f));
    moon.iFlag = CLight::directional;
    moon.iDiffuse = V4(-0.4f, 0.3f, 1.9f, 0.5f);
    moon.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0.2f), 2.1f));
    lamp.iFlag = CLight::parallelPoint;
    lamp.iDiffuse = V4(0.2f, 0.7f, 0.1f, 1.0f);
    lamp.Frame().Translation(C3DFrame::World(), V3(30, -10, 20));
    for (CLight* l : {&ambient, &sun, &moon, &lamp})
        pipeline.AddLight(l);
    material.iEmissive = V4(0.1f, 0.0f, 0.3f, 0.0f);
    material.iDiffuse = V4(0.8f, 1.3f, 0.6f, 1.0f);
    for (const bool withColours : {false, true}) {
        for (const unsigned space : {0u, unsigned(P::normalize)}) {
            pipeline.ColorSource(withColours ? given.data() : nullptr);
            pipeline.CullTransformAndProject(camera, frame, mesh, P::clip | space);
            pipeline.CreateLightingContexts(camera, frame, mesh, space);
            const CRGBAColor* colours = pipeline.LightFaces(camera, frame, mesh, space);
            V4 base = V4(0.3f, 0.2f, 0.9f, 1.0f) * 255.0f * material.iAmbient;
            if (!withColours)
                base += material.iEmissive * 255.0f;
            int compared = 0;
            for (unsigned w = 0; w < mesh.WedgeNumber(); ++w) {
                const unsigned v = mesh.WedgeVertexIndex(w);
                if (!(pipeline.VertexFlags()[v] & (P::usedVertex | CCamera::back | CCamera::front)))
                    continue;
                V4 colour = base;
                if (withColours)
                    colour += V4(float(given[w].Red()), float(given[w].Green()), float(given[w].Blue()),
                                 float(given[w].Alpha()));
                const V3& point = space ? pipeline.iGlobalVertices[v].v : mesh.Vertex(v);
                const V3& normal = space ? pipeline.iWedgeNormals[mesh.WedgeNormalIndex(w)].n : mesh.WedgeNormal(w).n;
                for (const CLightingContext& x : pipeline.iLightingContexts)
                    Vezaziz::Light(colour, x, point, normal);
                const auto channel = [](float c) -> std::uint32_t {
                    return !(c > 0.0f) ? 0u : c >= 255.0f ? 255u : static_cast<std::uint32_t>(c);
                };
                const std::uint32_t expected = channel(colour.iC[3]) << 24 | channel(colour.iC[0]) << 16 |
                                               channel(colour.iC[1]) << 8 | channel(colour.iC[2]);
                ASSERT_EQ(std::uint32_t(colours[w]), expected) << w << " " << withColours << " " << space;
                ++compared;
            }
            EXPECT_GT(compared, 100);
        }
    }
}

// Random triangles whose faces take random materials, so that each
// material's run of wedges starts and ends anywhere; each corner takes one
// of two normals of its vertex (wedges shared by faces), long, short or
// zero.
CMesh MaterialRunsMesh(std::mt19937& random, unsigned vertices, unsigned faces, unsigned materials)
{
    CDBMesh r = RandomRecord(random, vertices, faces, V3(), 8);
    r.materials.clear();
    r.materialFaceCounts.assign(materials, 0);
    for (unsigned m = 0; m < materials; ++m)
        r.materials.push_back("m" + std::to_string(m));
    std::uniform_int_distribution<unsigned> material(0, materials - 1);
    for (std::uint8_t& m : r.faceMaterialIndexes) {
        m = std::uint8_t(material(random));
        ++r.materialFaceCounts[m];
    }
    std::uniform_real_distribution<float> u(-1.5f, 1.5f);
    std::vector<V3> normals;
    for (unsigned i = 0; i < 2 * vertices; ++i)
        normals.push_back(i % 17 == 3 ? V3() : V3(u(random), u(random), u(random)));
    for (std::size_t c = 0; c < r.faceVertexIndexes.size(); ++c)
        r.faceVertexNormals[c] = normals[2 * r.faceVertexIndexes[c] + random() % 2];
    return Build(r);
}

// Directions (ambient, directional, parallel point) and point lights, plain
// or attenuated, are lit four wedges at a time. One more light that adds
// nothing (a spot light without colour) sends the same object through the
// per-wedge loop over the light function, which is the reference: every
// wedge must come out the same, those of unused vertices as they were.
// Materials are missing, colours run past 255 and below 0, a constant
// attenuation of 0 makes a light infinitely bright, and a point light can
// stand at a vertex.
TEST(LightingFourAtATime, FourWedgesAtATimeAsTheLightFunctionGives)
{
    std::mt19937 random(20250117);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    CCamera camera;
    SetUpCamera(camera);
    camera.Front(20.0f);
    camera.Back(60.0f);
    CPipelineProbe pipeline(64, 64, 4);
    CLight inert;
    inert.iFlag = CLight::spot;
    inert.iFrame.Translation(C3DFrame::World(), V3(5, 5, 5));
    int lit = 0, partial = 0, kept = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const unsigned materials = 1 + trial % 4;
        const CMesh mesh = MaterialRunsMesh(random, 3 + random() % 60, 1 + random() % 70, materials);
        C3DFrame frame;
        frame.Rotation(C3DFrame::World(), CQuaternion(V3(u(random), u(random), u(random) + 0.01f), 3.0f * u(random)));
        frame.Translation(C3DFrame::World(), V3(12 * u(random), 9 * u(random), 40 + 25 * u(random)));
        std::vector<CMaterial> slots(materials);
        for (CMaterial& m : slots) {
            m.iAmbient = V4(1.5f * u(random), u(random), 1, 1);
            m.iDiffuse = V4(2 * u(random), 1.2f, 0.7f * u(random), 1.0f + u(random));
            m.iEmissive = V4(u(random), 0.5f, 0, u(random));
        }
        pipeline.Materials().clear();
        for (unsigned m = 0; m < materials; ++m)
            if (trial % 5 != 1 || m != 1)  // a slot without a material
                pipeline.Materials().push_back(&slots[m]);
        // Up to 17 lights: 16 are lit four wedges at a time.
        const unsigned directions = trial % 23 == 0 ? 16 + trial % 2 : 1 + random() % 4;
        std::vector<CLight> lights(directions + 2);
        for (unsigned i = 0; i < lights.size(); ++i) {
            CLight& l = lights[i];
            const int kinds[] = {CLight::directional,
                                 CLight::parallelPoint,
                                 CLight::directional | CLight::constantAttenuation,
                                 CLight::point,
                                 CLight::point | CLight::constantAttenuation,
                                 CLight::point | CLight::linearAttenuation,
                                 CLight::point | CLight::quadraticAttenuation,
                                 CLight::point | CLight::attenuationMask};
            l.iFlag = i < 2 ? CLight::ambient : kinds[random() % 8];
            l.iAmbient = V4(0.4f * u(random), 0.3f, 0.2f, 0.5f);
            l.iDiffuse = V4(u(random), 1.5f * u(random), 0.6f, u(random));
            l.iConstantAttenuation = random() % 4 == 0 ? 0.0f : 0.5f + u(random) * 0.4f;
            l.iLinearAttenuation = random() % 3 == 0 ? 0.0f : 0.2f * (1.0f + u(random));
            l.iQuadraticAttenuation = random() % 3 == 0 ? 0.0f : 0.01f * (1.0f + u(random));
            l.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(u(random), u(random), 1), 3.0f * u(random)));
            // Near the object, or at one of its vertices.
            V3 at = frame.Translation(C3DFrame::World()) + V3(15 * u(random), 15 * u(random), 15 * u(random));
            if (random() % 7 == 0)
                at = Convert(frame, C3DFrame::World(), mesh.Vertex(unsigned(random() % mesh.VertexNumber())));
            l.Frame().Translation(C3DFrame::World(), at);
        }
        std::vector<CRGBAColor> given(mesh.WedgeNumber());
        for (CRGBAColor& c : given)
            c = CRGBAColor(static_cast<std::uint32_t>(random()));
        const bool withColours = trial % 3 == 0;
        const unsigned flags = P::clip | P::light | (trial % 2 ? P::normalize : 0u);
        pipeline.CullTransformAndProject(camera, frame, mesh, flags);
        if (pipeline.ObjectCulled())
            continue;
        auto run = [&](bool reference) {
            pipeline.ClearLights();
            for (const CLight& l : lights)
                pipeline.AddLight(&l);
            if (reference)
                pipeline.AddLight(&inert);
            for (unsigned w = 0; w < mesh.WedgeNumber(); ++w)
                pipeline.iWedgeRGBAColors[w] = CRGBAColor(0x5A000000u | w);
            pipeline.ColorSource(withColours ? given.data() : nullptr);
            pipeline.CreateLightingContexts(camera, frame, mesh, flags);
            EXPECT_EQ(pipeline.LitFourAtATime(), !reference && directions <= 16);
            const CRGBAColor* colours = pipeline.LightFaces(camera, frame, mesh, flags);
            return std::vector<std::uint32_t>(colours, colours + mesh.WedgeNumber());
        };
        const std::vector<std::uint32_t> fast = run(false), reference = run(true);
        ASSERT_EQ(fast, reference);
        unsigned used = 0;
        for (unsigned w = 0; w < mesh.WedgeNumber(); ++w) {
            const bool u = (pipeline.VertexFlags()[mesh.WedgeVertexIndex(w)] & 0xB0) != 0;
            used += u;
            kept += !u;
            partial += u && w % 4 == 0 && w + 1 < mesh.WedgeNumber() &&
                       !(pipeline.VertexFlags()[mesh.WedgeVertexIndex(w + 1)] & 0xB0);
        }
        lit += used > 0;
    }
    // Lit and unlit wedges side by side, in most of the trials.
    EXPECT_GT(lit, 200);
    EXPECT_GT(partial, 100);
    EXPECT_GT(kept, 1000);
}

TEST(LightFunction, CasesOfTheTable)
{
    const V3 p(0, 0, 0), n(0, 0, 1);
    CLightingContext x;
    x.diffuseColor = V4(100, 100, 100, 100);
    x.position = V3(0, 0, 4);
    x.direction = V3(0, 0, 1);
    x.cosCutOff = 0.5f;
    x.spotExponent = 2;
    x.constantAttenuation = 1;
    x.linearAttenuation = 0.5f;
    x.quadraticAttenuation = 0.25f;
    const struct {
        int flag;
        float factor;
    } cases[] = {
        {CLight::directional, 1.0f},
        {CLight::point, 1.0f},                                      // k / d = 4 / 4
        {CLight::spot, 1.0f},                                       // s = 1
        {CLight::point | CLight::linearAttenuation, 1.0f / 7.0f},   // all three terms: 1 + 2 + 4
        {CLight::point | CLight::attenuationMask, 1.0f / 7.0f},
        {CLight::point | CLight::quadraticAttenuation, 1.0f / 5.0f},  // 1 + 4
        {CLight::ambient, 0.0f},
        {CLight::directional | CLight::constantAttenuation, 0.0f},  // no case
    };
    for (const auto& c : cases) {
        x.flag = c.flag;
        V4 colour;
        Light(colour, x, p, n);
        EXPECT_NEAR(colour.iC[0], 100 * c.factor, 0.05f) << std::hex << c.flag;
    }
    // Facing away lights nothing.
    x.flag = CLight::point;
    V4 none;
    Light(none, x, p, V3(0, 0, -1));
    EXPECT_EQ(none.iC[0], 0.0f);
}

TEST(LightFunction, RangeLightsFallOffBetweenTheirDistances)
{
    const V3 n(0, 0, 1);
    CLightingContext x;
    x.flag = CLight::range | CLight::point;
    x.diffuseColor = V4(100, 100, 100, 100);
    x.constantAttenuation = 2;   // start
    x.linearAttenuation = 6;     // end
    x.quadraticAttenuation = 1.0f / 4.0f;
    for (const auto& [distance, factor] : {std::pair{1.0f, 1.0f}, {4.0f, 0.5f}, {7.0f, 0.0f}}) {
        x.position = V3(0, 0, distance);
        V4 colour;
        Light(colour, x, V3(), n);
        EXPECT_NEAR(colour.iC[0], 100 * factor, 0.1f) << distance;
    }
}

} // namespace
