/*
 * Draws small triangle meshes through the polygon pipeline and compares the calls it makes with
 * what the mesh, camera and materials call for. A logging rasterizer and configurer record those
 * calls as text lines, so most tests read the log, the queue of sorted faces, or both. Faces drawn
 * at once reach the log during Draw(), while faces of variable materials wait in SortedFaces()
 * until EndScene() sends them, and BeginScene() empties that queue. Sources such as colours or
 * second materials are set before a draw and hold for that draw alone. The last test runs the
 * Direct3D versions of the classes on a recording device and counts the vertices that arrive.
 */
#include "engine/draw/polygon_pipeline_template.h"

#include <bit>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/engine/draw/device_scope.h"
#include "tests/engine/draw/scene_fixture.h"
#include "tests/support/fixtures.h"

namespace {

using namespace Vezaziz;
using namespace drawtest;

constexpr unsigned kFlags = CPolygonPipeline::clip | CPolygonPipeline::light | CPolygonPipeline::hzCullObject |
                            CPolygonPipeline::hzCullFaces;

// MeshSpec stores the address of a material and the tests compare such addresses, so the returned
// value has to be kept in a variable that outlives the mesh. The flag decides the route: in these
// tests CMaterial::variable sends faces to the sorted queue unless the configurer's decisions say
// otherwise.
CSceneMaterial Named(const char* name, std::uint32_t flag = 0)
{
    CSceneMaterial m;
    m.iName = name;
    m.iFlag = flag;
    return m;
}

// A triangle facing the camera at depths za, zb, zc, centred on (x, y).
void Facing(MeshSpec& s, float x, float y, float za, float zb, float zc)
{
    // Taken before the vertices are added, so the three corners index the new ones. Indices are 16
    // bits wide, which caps a mesh at 65536 vertices. Nothing is added to classFaces here: the
    // caller must state how many faces each class has, in the order of these calls.
    const auto base = static_cast<std::uint16_t>(s.vertices.size());
    s.vertices.push_back(V3(x - 1, y - 1, za));
    s.vertices.push_back(V3(x, y + 1, zb));
    s.vertices.push_back(V3(x + 1, y - 1, zc));
    for (std::uint16_t k = 0; k < 3; ++k)
        s.corners.push_back(static_cast<std::uint16_t>(base + k));
}

// The lines from "Begin" to "End", and the number of vertices of each.
std::vector<int> PolygonSizes(const std::vector<std::string>& log)
{
    std::vector<int> sizes;
    for (const std::string& line : log) {
        // rfind with position 0 is a prefix test. The space after "Begin" keeps "BeginClass" and
        // "BeginSortedClass" lines from counting as polygons, and a vertex line ahead of the first
        // polygon is ignored because there is no entry to add it to.
        if (line.rfind("Begin ", 0) == 0)
            sizes.push_back(0);
        else if (line.rfind("  Vertex", 0) == 0 && !sizes.empty())
            ++sizes.back();
    }
    return sizes;
}

// Every line ends in a newline, the last one too, so a golden file must also end in one. An empty
// log gives an empty string.
std::string Joined(const std::vector<std::string>& log)
{
    std::string s;
    for (const std::string& line : log)
        s += line + "\n";
    return s;
}

// Wires a pipeline to the logging rasterizer and configurer. GoogleTest builds a new fixture for
// each test, so the log, the queue and the settings of one test don't reach the next.
class DrawTemplateTest : public ::testing::Test {
protected:
    DrawTemplateTest() : iPipeline(2048, 2048, 16)
    {
        iPipeline.Rasterizer(&iRasterizer);
        iPipeline.RasterizerConfigurer(&iConfigurer);
    }
    // The info value comes back as the number at the end of a "BeginClass" line and as
    // configurerInfo of a queued face, which lets a test follow it through both passes.
    void Draw(const CSceneMesh& mesh, unsigned info = 0)
    {
        iPipeline.Draw(iCamera, iFrame, mesh, kFlags, info);
    }
    void DrawColoured(const CSceneMesh& mesh)
    {
        // Kept in a member because the pipeline is given a bare pointer: the colours must stay
        // alive, and the vector must not be resized, until the draw is over.
        iColours = WedgeColours(mesh);
        iPipeline.ColorSource(iColours.data());
        Draw(mesh);
    }

    // Declared ahead of the pipeline, which holds pointers to both. Members are destroyed in
    // reverse order, so the pipeline goes first and its pointers stay valid for its whole life.
    LogRasterizer iRasterizer;
    LogConfigurer iConfigurer;
    LogPipeline iPipeline;
    CCamera iCamera = ScreenCamera();
    C3DFrame iFrame;
    std::vector<CRGBAColor> iColours;
};

// The whole call log against a reviewed one, or rewritten when asked.
void ExpectGolden(const std::vector<std::string>& lines, const char* name)
{
    const std::string log = Joined(lines);
    const auto golden = test::FixturePath(name);
    // Any value of the variable turns on rewriting, even an empty one. The temporary stream closes
    // at the end of its statement, so the file is complete before the skip is reported. GTEST_SKIP
    // and ASSERT_TRUE return from this function but not from the test that called it, so calls to
    // it belong at the end of a test.
    if (std::getenv("MERIDANE_UPDATE_GOLDEN")) {
        std::ofstream(golden) << log;
        GTEST_SKIP() << "wrote " << golden;
    }
    std::ifstream in(golden);
    ASSERT_TRUE(in) << golden;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(log, expected.str());
}

// A cube turned and pushed against the camera's planes (front 4.5, back 7).
class CubeTest : public DrawTemplateTest {
protected:
    // Bits 0, 1 and 2 of k choose the sign of x, y and z, so vertex 5 is (2, -2, 2). Besides
    // building the mesh, this moves the fixture's frame and sets its camera planes, so it must run
    // before the draw. The material's address is stored, hence the caller's material has to
    // outlive the mesh.
    CSceneMesh Cube(const CSceneMaterial& material)
    {
        MeshSpec s;
        for (int k = 0; k < 8; ++k)
            s.vertices.push_back(V3(k & 1 ? 2.0f : -2.0f, k & 2 ? 2.0f : -2.0f, k & 4 ? 2.0f : -2.0f));
        // Outward windings.
        s.corners = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        s.classFaces = {12};
        s.materials = {&material};
        iFrame.Rotation(C3DFrame::World(), CQuaternion(CT3DVector<float>(1.0f, 1.0f, 0.3f), 0.7f));
        // The corners lie 2 * sqrt(3), about 3.46, from the centre. With the centre at depth 6
        // their depths stay between 2.54 and 9.46: in front of the camera, yet able to pass both
        // the plane at 4.5 and the one at 7.
        iFrame.Translation(C3DFrame::World(), CT3DVector<float>(0.5f, -0.3f, 6.0f));
        iCamera.Front(4.5f);
        iCamera.Back(7.0f);
        return MakeMesh(s);
    }
};

// Drawn at once: every face cut at both planes.
TEST_F(CubeTest, CrossingBothPlanes)
{
    const CSceneMaterial a = Named("A");
    DrawColoured(Cube(a));
    const std::vector<int> sizes = PolygonSizes(iRasterizer.log);
    // Five vertices come from a face with one corner before the front plane, one between the
    // planes and one past the back: the inside corner, one cut point on each of its two edges, and
    // two on the edge that runs through both planes.
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), 5), sizes.end()) << "no face meets all three zones";
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), 4), sizes.end());
    ExpectGolden(iRasterizer.log, "draw/cube_clip.log");
}

// Sorted: a face is cut at one plane only, the front one when it crosses
// it; corners beyond the other plane stay where they were projected.
TEST_F(CubeTest, SortedFacesAreCutAtOnePlane)
{
    const CSceneMaterial a = Named("A", CMaterial::variable);
    const CSceneMesh mesh = Cube(a);
    // Empties the queue before drawing, so the faces examined below all come from this mesh.
    iPipeline.BeginScene();
    DrawColoured(mesh);
    ASSERT_FALSE(iPipeline.SortedFaces().empty());
    // Component 3 of a projected vertex is the reciprocal of its depth, so larger depths give
    // smaller values. The planes become 0.2222 and 0.1429, and a corner at depth 9 has 0.1111,
    // which is less than back and so lies beyond it.
    const float front = 1.0f / 4.5f, back = 1.0f / 7.0f;
    bool keptBeyond = false;
    for (const auto& face : iPipeline.SortedFaces()) {
        // Uncut faces have three vertices. A cut with one corner outside leaves two corners and
        // two cut points, four in all; with two corners outside it leaves one corner and two cut
        // points, again three.
        EXPECT_TRUE(face.n == 3 || face.n == 4) << face.n;
        const bool atFront = (face.flag & CCamera::front) != 0;
        if (!(face.flag & (CCamera::front | CCamera::back)))
            continue;
        int onPlane = 0, beyond = 0;
        for (std::uint32_t j = 0; j < face.n; ++j) {
            const float rhw = iPipeline.SortedVertices()[face.vertexIndex + j].v.iC[3];
            // Compared without tolerance: a cut point must carry exactly the plane's reciprocal
            // depth, not an interpolated value close to it.
            onPlane += rhw == (atFront ? front : back);
            beyond += atFront && rhw < back;
        }
        // A plane that separates the corners of a triangle crosses two of its edges, so two cut
        // points are expected whichever side holds the single corner.
        EXPECT_EQ(onPlane, 2) << "face " << &face - iPipeline.SortedFaces().data();
        keptBeyond |= beyond > 0;
    }
    EXPECT_TRUE(keptBeyond) << "no face crosses both planes";
    // Drops what was logged while queueing, so the golden file holds the calls of the sorted pass
    // alone.
    iRasterizer.log.clear();
    iPipeline.EndScene();
    ExpectGolden(iRasterizer.log, "draw/cube_sort.log");
}

// Cut colours are interpolated in single precision step by step: from a
// corner at depth 3.5 in white to one at 0.5 in black, the front plane at 2
// halves them; a sorted face cut from depth 18 to depth 1 keeps 14 of 255
// where exact arithmetic gives 15.
TEST_F(DrawTemplateTest, CutColoursRoundStepByStep)
{
    CSceneMaterial a = Named("A"), glass = Named("glass", CMaterial::variable);
    MeshSpec s;
    s.textured = false;
    Facing(s, 0, 0, 0.5f, 3.5f, 3.5f);
    Facing(s, 0, 0, 1.0f, 18.0f, 18.0f);
    s.classFaces = {1, 1};
    s.materials = {&a, &glass};
    const CSceneMesh mesh = MakeMesh(s);
    // Corner 0 of each face black, the others white (their channel 255).
    iColours.assign(mesh.WedgeNumber(), CRGBAColor(0xFFFFFFFFu));
    // Colours are looked up by wedge, not by vertex or corner number, so the index has to come
    // from the mesh. Both colours have alpha 255, which is why alpha stays 1 after the cut.
    for (unsigned f = 0; f < 2; ++f)
        iColours[mesh.FaceVertexWedgeIndex(f, 0)] = CRGBAColor(0xFF000000u);
    iCamera.Front(2.0f);
    iPipeline.BeginScene();
    iPipeline.ColorSource(iColours.data());
    Draw(mesh);
    // Edges (2, 0), (0, 1), (1, 2): cut, cut, corner 1, corner 2.
    std::vector<std::string> colours;
    // EndScene() has not run, so the log holds the colours of the face drawn at once and none of
    // the queued one. A cut face reports colours as four floats rather than as a packed value.
    for (const std::string& line : iRasterizer.log)
        if (line.rfind("  Gouraud", 0) == 0)
            colours.push_back(line);
    EXPECT_EQ(colours, (std::vector<std::string>{"  Gouraud 0.5 0.5 0.5 1", "  Gouraud 0.5 0.5 0.5 1",
                                                 "  Gouraud 1 1 1 1", "  Gouraud 1 1 1 1"}));
    ASSERT_EQ(iPipeline.SortedFaces().size(), 1u);
    const auto& face = iPipeline.SortedFaces()[0];
    ASSERT_EQ(face.n, 4u);
    // The first stored vertex is the cut point on edge (2, 0), as corner 0 at depth 1 lies before
    // the plane and is dropped.
    const CRGBAColor cut = iPipeline.SortedVertices()[face.vertexIndex].rgba;
    // The plane at 2 lies (2 - 1) / (18 - 1) = 1/17 of the way from black to white, and 255 / 17
    // is exactly 15. The expected 0x0E is 14, so a change in the order or precision of the
    // interpolation shows up here.
    EXPECT_EQ(cut.iColor, 0xFF0E0E0Eu);
    // The cut points lie on the front plane; the key is the mean rhw.
    EXPECT_EQ(iPipeline.SortedVertices()[face.vertexIndex].v.iC[3], 0.5f);
    // The two corners kept have depth 18, so the key is (0.5 + 0.5 + 0.0556 + 0.0556) / 4, about
    // 0.278. It is taken over the four vertices after the cut, not the three original corners.
    const float expected = (0.5f + 0.5f + 1.0f / 18.0f + 1.0f / 18.0f) / 4.0f;
    EXPECT_FLOAT_EQ(face.z, expected);
}

TEST_F(DrawTemplateTest, SortedRunsChangeAtEveryNewPair)
{
    CSceneMaterial a = Named("A", CMaterial::variable), b = Named("B", CMaterial::variable);
    MeshSpec s;
    Facing(s, 0, 0, 9, 9, 9);
    Facing(s, 0, 0, 7, 7, 7);
    Facing(s, 0, 0, 5, 5, 5);
    s.classFaces = {1, 1, 1};
    // In depth, B's face lies between the two faces of A. Joining the A faces into one run would
    // break the depth order, so three runs are expected although there are two materials.
    s.materials = {&a, &b, &a};
    const CSceneMesh mesh = MakeMesh(s);
    iPipeline.BeginScene();
    Draw(mesh, 7);
    // The pipeline's own info is back to 0 after the draw, yet the sorted runs below report 7: the
    // value travels with the queued faces.
    EXPECT_EQ(iPipeline.ConfigurerInfo(), 0u);
    iRasterizer.log.clear();
    iPipeline.EndScene();
    std::vector<std::string> classes;
    for (const std::string& line : iRasterizer.log)
        if (line.find("SortedClass") != std::string::npos)
            classes.push_back(line);
    EXPECT_EQ(classes, (std::vector<std::string>{"EndSortedClass - -", "BeginSortedClass A - 7", "EndSortedClass A -",
                                                 "BeginSortedClass B - 7", "EndSortedClass B -",
                                                 "BeginSortedClass A - 7", "EndSortedClass A -"}));
    // The same faces again without a new scene.
    const std::size_t calls = iRasterizer.log.size();
    // The count is saved before the log is cleared. EndScene() leaves the queue filled, so a
    // second call repeats the pass with as many lines.
    iRasterizer.log.clear();
    iPipeline.EndScene();
    EXPECT_EQ(iRasterizer.log.size(), calls);
}

TEST_F(DrawTemplateTest, SortKeyIsTheMeanReciprocalDepth)
{
    CSceneMaterial a = Named("A", CMaterial::variable);
    MeshSpec s;
    Facing(s, 0, 0, 2, 4, 4);
    Facing(s, 3, 0, 8, 8, 8);
    s.classFaces = {2};
    s.materials = {&a};
    const CSceneMesh mesh = MakeMesh(s);
    iPipeline.BeginScene();
    Draw(mesh);
    ASSERT_EQ(iPipeline.SortedFaces().size(), 2u);
    // The key is (1/2 + 1/4 + 1/4) / 3 = 1/3, whose nearest float has the bits 3EAAAAAB. The
    // reciprocal of the mean depth would be 0.3 instead. Comparing bits leaves no room for a
    // different rounding.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(iPipeline.SortedFaces()[0].z), 0x3EAAAAABu);
    // Vertices of all queued faces share one array: the first face fills entries 0 to 2, so the
    // second starts at 3 and the total is 6.
    EXPECT_EQ(iPipeline.SortedFaces()[1].vertexIndex, 3u);
    EXPECT_EQ(iPipeline.SortedFaces()[1].n, 3u);
    EXPECT_EQ(iPipeline.SortedVertices().size(), 6u);
    // Positions only: opaque white, no specular, zero coordinates.
    EXPECT_EQ(iPipeline.SortedFaces()[0].drawingFlag, 4u);
    EXPECT_EQ(iPipeline.SortedVertices()[0].rgba.iColor, 0xFFFFFFFFu);
    EXPECT_EQ(iPipeline.SortedVertices()[0].specular.iColor, 0u);
    // The next scene starts empty.
    iPipeline.BeginScene();
    EXPECT_TRUE(iPipeline.SortedFaces().empty());
    EXPECT_TRUE(iPipeline.SortedVertices().empty());
}

// Faces without colours of their own are drawn in opaque white, at once and
// in the sorted pass.
TEST_F(DrawTemplateTest, FormatsWithoutColourDrawWhite)
{
    CSceneMaterial a = Named("A"), b = Named("B", CMaterial::variable);
    MeshSpec s;
    s.textured = false;
    Facing(s, 0, 0, 5, 5, 5);
    Facing(s, 0, 0, 6, 6, 6);
    s.classFaces = {1, 1};
    s.materials = {&a, &b};
    const CSceneMesh mesh = MakeMesh(s);
    iPipeline.BeginScene();
    Draw(mesh);
    iPipeline.EndScene();
    int white = 0;
    for (const std::string& line : iRasterizer.log) {
        EXPECT_EQ(line.find("Texture"), std::string::npos) << line;
        white += line == "  Gouraud FFFFFFFF";
    }
    // Two faces of three vertices, one from the draw and one from the sorted pass, both with the
    // packed form of the colour.
    EXPECT_EQ(white, 6);
    ASSERT_EQ(iPipeline.SortedFaces().size(), 1u);
    EXPECT_EQ(iPipeline.SortedFaces()[0].drawingFlag, 0u);
}

TEST_F(DrawTemplateTest, ClassesSkippedDrawnAndCounted)
{
    CSceneMaterial a = Named("A"), b = Named("B"), c = Named("C");
    // Overrides the decision for B by address; the other materials keep the configurer's usual
    // answer.
    iConfigurer.decisions = {{&b, CPolygonPipeline::skip}};
    MeshSpec s;
    Facing(s, 0, 0, 5, 5, 5);
    Facing(s, 0, 0, 5, 5, 5);
    Facing(s, 0, 0, -5, -5, -5);  // behind the camera: out
    s.classFaces = {1, 0, 1, 1};
    s.materials = {&a, &c, &b, &a};
    const CSceneMesh mesh = MakeMesh(s);
    // The counters are compared as differences, so the test does not depend on their values before
    // the draw.
    const unsigned faces = iPipeline.faceCount, drawn = iPipeline.drawnFaceCount;
    Draw(mesh);
    std::vector<std::string> classes;
    for (const std::string& line : iRasterizer.log)
        if (line.find("Class") != std::string::npos)
            classes.push_back(line);
    // A class without faces is still begun and ended, as C shows. A skipped class is begun,
    // because that call returns the decision, but not ended.
    EXPECT_EQ(classes, (std::vector<std::string>{"BeginClass A - 0", "EndClass A -", "BeginClass C - 0",
                                                 "EndClass C -", "BeginClass B - 0", "BeginClass A - 0",
                                                 "EndClass A -"}));
    // Counted are the two faces of A. B's face is left out because its class is skipped, and the
    // last face counts as visited but not as drawn since it lies behind the camera.
    EXPECT_EQ(iPipeline.faceCount - faces, 2u);
    EXPECT_EQ(iPipeline.drawnFaceCount - drawn, 1u);
    EXPECT_EQ(PolygonSizes(iRasterizer.log), (std::vector<int>{3}));
}

TEST_F(DrawTemplateTest, PerFaceSecondMaterials)
{
    CSceneMaterial a = Named("A"), m1 = Named("m1"), m2 = Named("m2");
    MeshSpec s;
    for (int i = 0; i < 4; ++i)
        Facing(s, float(i), 0, 5, 5, 5);
    s.classFaces = {4};
    s.materials = {&a};
    const CSceneMesh mesh = MakeMesh(s);
    // One entry for each face of the mesh, in face order. The entries form the runs m1 (faces 0
    // and 1), m2 (face 2) and m1 (face 3), so the class is begun three times.
    const CSceneMaterial* second[] = {&m1, &m1, &m2, &m1};
    for (unsigned decision : {CPolygonPipeline::draw, CPolygonPipeline::sort}) {
        iConfigurer.decisions = {{&a, decision}};
        iRasterizer.log.clear();
        iPipeline.BeginScene();
        // Set again on each pass of the loop, because a draw uses the source up.
        iPipeline.MultiMaterialSource(1, second);
        Draw(mesh);
        std::vector<std::string> classes;
        for (const std::string& line : iRasterizer.log)
            if (line.find("Class") != std::string::npos)
                classes.push_back(line);
        // A change of second material ends the running class before the next begins, but only when
        // faces are drawn at once. For sorted classes no end is logged during the draw.
        const std::vector<std::string> expected =
            decision == CPolygonPipeline::draw
                ? std::vector<std::string>{"BeginClass A m1 0", "EndClass A m1", "BeginClass A m2 0",
                                           "EndClass A m2", "BeginClass A m1 0", "EndClass A m1"}
                : std::vector<std::string>{"BeginClass A m1 0", "BeginClass A m2 0", "BeginClass A m1 0"};
        EXPECT_EQ(classes, expected);
    }
    // The sources last one draw.
    iRasterizer.log.clear();
    Draw(mesh);
    EXPECT_EQ(iRasterizer.log.front(), "BeginClass A - 0");
}

// The walk over random meshes of several classes against a face-by-face
// model of it: every class begun and ended as its decision says, with the
// per-face second materials; each face drawn at once from its own
// corners' colours, coordinates and positions, or queued for the sorted
// pass; the faces crossing a plane with their inside corners whole; the
// counters, and the texture coordinates left past the last face.
TEST_F(DrawTemplateTest, RandomMeshesDrawEachFaceFromItsOwnCorners)
{
    // The seed fixes the generator's sequence, but the distributions are left to the standard
    // library, so meshes may differ between libraries. The model below is built from the meshes as
    // generated and needs no particular one.
    std::mt19937 random(4102);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::uniform_int_distribution<unsigned> pick(0, 11);
    CSceneMaterial drawn = Named("D"), sorted = Named("S", CMaterial::variable), skipped = Named("K");
    const CSceneMaterial seconds[2] = {Named("m1"), Named("m2")};
    iConfigurer.decisions = {{&skipped, CPolygonPipeline::skip}};
    const CSceneMaterial* kinds[] = {&drawn, &drawn, &sorted, &skipped};
    iCamera.Front(4.0f);
    iCamera.Back(40.0f);
    const unsigned draw = CPolygonPipeline::draw, sort = CPolygonPipeline::sort;
    int plain = 0, cut = 0, queued = 0;
    for (unsigned trial = 0; trial < 80; ++trial) {
        MeshSpec s;
        s.textured = trial % 4 != 3;
        for (unsigned c = 0, classes = 1 + trial % 5; c < classes; ++c) {
            // A class is left empty about one time in six, and also when the formula gives 0. The
            // largest count is 3 * 11 + 2 = 35 faces, so five classes stay far below the range of
            // 16-bit indices.
            const unsigned faces = pick(random) < 2 ? 0 : 3 * pick(random) + trial % 3;
            for (unsigned i = 0; i < faces; ++i) {
                const unsigned kind = pick(random);
                // Kind 0 puts the whole face behind the camera, at depths from -12 to -8.
                // Otherwise the centre lies between 6 and 36 and the corners within 2 of it, so
                // between 4 and 38 and inside the planes at 4 and 40. Kinds 1 and 2 then move the
                // corner of that number to 2.5 or 47, which makes the face cross one plane.
                const float z = kind == 0 ? -10.0f : 6.0f + 30.0f * std::fabs(u(random));
                const V3 centre(0.4f * z * u(random), 0.3f * z * u(random), z);
                const auto base = static_cast<std::uint16_t>(s.vertices.size());
                for (int k = 0; k < 3; ++k)
                    s.vertices.push_back(centre + V3(2 * u(random), 2 * u(random), 2 * u(random)));
                // Now and then a corner nearer than the front plane or past the back one.
                if (kind == 1 || kind == 2)
                    s.vertices[base + kind].iC[2] = kind == 1 ? 2.5f : 47.0f;
                for (std::uint16_t k = 0; k < 3; ++k)
                    s.corners.push_back(static_cast<std::uint16_t>(base + k));
            }
            s.classFaces.push_back(static_cast<std::uint16_t>(faces));
            s.materials.push_back(kinds[pick(random) % 4]);
        }
        // With all classes empty there would be no mesh to draw, so the last class gets a single
        // face. There is at least one class, so back() is valid.
        if (s.vertices.empty()) {
            Facing(s, 0, 0, 9, 9, 9);
            s.classFaces.back() = 1;
        }
        CSceneMesh mesh = MakeMesh(s);
        // The first coordinate is the running corner number, 3 * face + corner, so a coordinate
        // taken from the wrong corner cannot match.
        for (unsigned c = 0; c < 3 * mesh.FaceNumber() && s.textured; ++c)
            mesh.FaceVertexTextureCoordinate(c, CT2DVector<float>(float(c), u(random)));
        std::vector<CRGBAColor> colours;
        const bool coloured = trial % 3 != 0;
        // The product wraps at 32 bits and the shift leaves 24, so the top byte is free for alpha
        // 255. Wedge 1 gets FF9E3779.
        for (unsigned w = 0; coloured && w < mesh.WedgeNumber(); ++w)
            colours.push_back(CRGBAColor(0xFF000000u | (w * 2654435761u >> 8)));
        // Runs of the two second materials, now and then.
        std::vector<const CSceneMaterial*> perFace;
        for (unsigned f = 0, run = 0; trial % 2 == 1 && f < mesh.FaceNumber(); ++f) {
            if (pick(random) < 3)
                run = pick(random) % 2;
            perFace.push_back(&seconds[run]);
        }
        // The second stage with the mesh's coordinates as well, or off.
        const bool second = s.textured && trial % 5 != 0;
        iPipeline.BeginScene();
        iRasterizer.log.clear();
        if (coloured)
            iPipeline.ColorSource(colours.data());
        if (!perFace.empty())
            iPipeline.MultiMaterialSource(1, perFace.data());
        iPipeline.TextureFunction(1, trial % 5 != 0 ? CPolygonPipeline::object : CPolygonPipeline::disableTextureFunction);
        const unsigned facesBefore = iPipeline.faceCount, drawnBefore = iPipeline.drawnFaceCount;
        Draw(mesh, trial);
        // If the object were culled as a whole, no class would be begun and the model below would
        // not apply.
        ASSERT_FALSE(iPipeline.ObjectCulledCode() & 63) << trial;

        const std::uint8_t* faceFlags = iPipeline.FaceFlags();
        const std::uint8_t* codes = iPipeline.VertexFlags();
        const CT4DVector<float>* projected = iPipeline.ProjectedVertices();
        // Gives the log lines of one corner in the order the rasterizer receives them. A cut face
        // with colours logs them as floats, while an uncut face, or one without colours, logs the
        // packed value.
        auto corner = [&](unsigned f, unsigned k, bool unpacked) {
            std::vector<std::string> lines;
            const CRGBAColor colour = coloured ? colours[mesh.FaceVertexWedgeIndex(f, k)] : CRGBAColor(0xFFFFFFFFu);
            const CT4DVector<float> floats = colour;
            lines.push_back(unpacked && coloured ? "  Gouraud " + LogRasterizer::Vector(floats.iC, 4)
                                                 : Format("  Gouraud %08X", colour.iColor));
            if (s.textured) {
                const CT2DVector<float>& uv = mesh.FaceVertexTextureCoordinate(f, k);
                lines.push_back("  Texture " + LogRasterizer::Vector(uv.iC, 2));
                if (second)
                    lines.push_back("  Texture2 " + LogRasterizer::Vector(uv.iC, 2));
            }
            lines.push_back("  Vertex " + LogRasterizer::Vector(projected[mesh.FaceVertexIndex(f, k)].iC, 4));
            return lines;
        };
        // Zero means that the corner is on the inner side of the planes asked about; otherwise the
        // result tells which plane it is beyond.
        auto zone = [&](unsigned f, unsigned k, unsigned planes) {
            return codes[mesh.FaceVertexIndex(f, k)] & planes;
        };
        // The log, read along the model.
        const std::vector<std::string>& log = iRasterizer.log;
        std::size_t at = 0, nextSorted = 0;
        // An ASSERT inside a lambda leaves the lambda only. The check for an earlier failure turns
        // later calls into no-ops, so the first mismatch is reported without a trail of others,
        // and the loops stop through HasFatalFailure().
        auto expectLine = [&](const std::string& line) {
            if (HasFailure())
                return;
            ASSERT_LT(at, log.size()) << "trial " << trial << ": missing " << line;
            ASSERT_EQ(log[at], line) << "trial " << trial << ", line " << at;
            ++at;
        };
        unsigned f = 0, faces = 0, drawnFaces = 0;
        for (unsigned c = 0; c < mesh.MaterialNumber() && !HasFatalFailure(); ++c) {
            const CSceneMaterial* m = s.materials[c];
            const unsigned end = f + mesh.MaterialFaceCount(c);
            // An empty class has no face to take a second material from, and for an empty last
            // class perFace[f] would lie past the end, so null is used.
            const CSceneMaterial* m2 = perFace.empty() || end == f ? nullptr : perFace[f];
            auto begin = [&] {
                expectLine(Format("BeginClass %s %s %u", iConfigurer.Name(m), iConfigurer.Name(m2), trial));
                return m == &skipped ? unsigned(CPolygonPipeline::skip) : m == &sorted ? sort : draw;
            };
            unsigned result = begin();
            for (; f < end && !HasFatalFailure(); ++f) {
                // A new second material within a class starts a new run, and the configurer is
                // asked again for its decision.
                if (!perFace.empty() && perFace[f] != m2) {
                    if (result == draw)
                        expectLine(Format("EndClass %s %s", iConfigurer.Name(m), iConfigurer.Name(m2)));
                    m2 = perFace[f];
                    result = begin();
                }
                // Checked before the face is counted, so skipped classes leave the counters alone.
                // Moving f to the end keeps it in step with the mesh for the next class.
                if (result != draw && result != sort) {
                    f = end;
                    break;
                }
                // Counted ahead of the test for faces outside the view, which makes faces the
                // number visited and drawnFaces the number passed on.
                ++faces;
                const unsigned flag = faceFlags[f];
                if (flag & CCamera::out)
                    continue;
                ++drawnFaces;
                const bool crossing = (flag & (CCamera::front | CCamera::back)) != 0;
                if (result == draw && !crossing) {
                    ++plain;
                    expectLine(Format("Begin %02X", flag));
                    for (unsigned k = 0; k < 3; ++k)
                        for (const std::string& line : corner(f, k, false))
                            expectLine(line);
                    expectLine("End");
                } else if (result == draw) {
                    // Cut at both planes: the inside corners in order, with
                    // a cut point for each zone an edge passes into or out of.
                    ++cut;
                    expectLine(Format("Begin %02X", flag));
                    const unsigned both = CCamera::front | CCamera::back;
                    std::vector<std::string> polygon;
                    // Stops at the closing line without consuming it; expectLine then checks that
                    // it is there, or reports it missing when the log has run out.
                    for (; at < log.size() && log[at] != "End"; ++at)
                        polygon.push_back(log[at]);
                    expectLine("End");
                    unsigned vertices = 0;
                    auto next = polygon.begin();
                    // The update p = k++ makes p the corner before k, so the edges are visited as
                    // (2, 0), (0, 1), (1, 2).
                    for (unsigned k = 0, p = 2; k < 3; p = k++) {
                        const unsigned zc = zone(f, k, both), zp = zone(f, p, both);
                        // An edge between two zones gives one point for each end that lies
                        // outside: one from inside to front, two from front to back. Corners in
                        // the front, inside and back zones thus give 2 + 1 + 1 cut points, and
                        // five vertices with the inside corner.
                        vertices += zc != zp ? (zp != 0) + (zc != 0) : 0;
                        if (zc != 0)
                            continue;
                        ++vertices;
                        const std::vector<std::string> lines = corner(f, k, true);
                        // The search resumes at the previous match, so the inside corners must
                        // appear in their original order. Cut points are checked by number here,
                        // not by value.
                        next = std::search(next, polygon.end(), lines.begin(), lines.end());
                        ASSERT_NE(next, polygon.end()) << "trial " << trial << ", face " << f << ", corner " << k;
                    }
                    EXPECT_EQ(unsigned(std::count_if(polygon.begin(), polygon.end(),
                                                     [](const std::string& l) { return l.rfind("  Vertex", 0) == 0; })),
                              vertices)
                        << "trial " << trial << ", face " << f;
                } else {
                    ++queued;
                    // Until EndScene() is called the queue is in the order the faces were drawn,
                    // so it can be read along with the model.
                    ASSERT_LT(nextSorted, iPipeline.SortedFaces().size()) << trial;
                    const auto& q = iPipeline.SortedFaces()[nextSorted++];
                    EXPECT_EQ(q.flag, flag);
                    EXPECT_EQ(q.material0, m);
                    EXPECT_EQ(q.material1, m2);
                    EXPECT_EQ(q.configurerInfo, trial);
                    // Bit 1 stands for colours of the face's own, 4 for texture coordinates and 8
                    // for those of the second stage, so a face with all three has 13.
                    EXPECT_EQ(q.drawingFlag, (coloured ? 1u : 0u) | (s.textured ? 4u : 0u) | (second ? 8u : 0u));
                    // Cut at one plane only, corners beyond the other kept.
                    const unsigned outer = !crossing ? 0u : (flag & CCamera::front) ? CCamera::front : CCamera::back;
                    // j follows the stored vertices, where the cut point of an edge comes before
                    // the corner that the edge leads to. With corner 0 outside, the two cut points
                    // are at offsets 0 and 1 and corners 1 and 2 at offsets 2 and 3. For a face
                    // that crosses nothing the mask is 0, so all corners count as inside and n is
                    // 3.
                    unsigned vertices = 0, j = q.vertexIndex;
                    for (unsigned k = 0, p = 2; k < 3; p = k++) {
                        const bool cur = zone(f, k, outer) != 0, prev = zone(f, p, outer) != 0;
                        vertices += cur != prev;
                        // The corner itself is not stored, but an edge leading out to it left a
                        // cut point that j must pass.
                        if (cur) {
                            j += !prev;
                            continue;
                        }
                        ++vertices;
                        j += prev;
                        const CPolygonPipelineSortedVertex& v = iPipeline.SortedVertices()[j++];
                        EXPECT_EQ(v.v, projected[mesh.FaceVertexIndex(f, k)]) << trial << " " << f << " " << k;
                        // Colours are compared for uncut faces alone; positions and texture
                        // coordinates of kept corners must match exactly in cut faces too.
                        if (coloured && !crossing) {
                            EXPECT_EQ(v.rgba.iColor, colours[mesh.FaceVertexWedgeIndex(f, k)].iColor);
                        }
                        if (s.textured) {
                            EXPECT_EQ(v.uv, mesh.FaceVertexTextureCoordinate(f, k));
                            if (second) {
                                EXPECT_EQ(v.uv2, mesh.FaceVertexTextureCoordinate(f, k));
                            }
                        }
                    }
                    EXPECT_EQ(q.n, vertices) << "trial " << trial << ", face " << f;
                }
            }
            if (result == draw)
                expectLine(Format("EndClass %s %s", iConfigurer.Name(m), iConfigurer.Name(m2)));
        }
        // Stops the test at the first trial that went wrong, before the totals below are compared
        // with a model that was left halfway.
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(at, log.size()) << "trial " << trial;
        EXPECT_EQ(nextSorted, iPipeline.SortedFaces().size()) << "trial " << trial;
        EXPECT_EQ(iPipeline.faceCount - facesBefore, faces) << "trial " << trial;
        EXPECT_EQ(iPipeline.drawnFaceCount - drawnBefore, drawnFaces) << "trial " << trial;
        if (s.textured) {
            // By now f is the number of faces in the mesh, including those of skipped classes and
            // those out of view, so the source must have moved three coordinates for each of them.
            EXPECT_EQ(iPipeline.TextureCoordinateSource(0), mesh.FaceVertexTextureCoordinatePointer() + 3 * f);
            if (second) {
                EXPECT_EQ(iPipeline.TextureCoordinateSource(1), mesh.FaceVertexTextureCoordinatePointer() + 3 * f);
            }
        }
    }
    // Lower bounds show that all three routes were really taken; without them a change in the
    // random meshes could leave a branch of the model untested.
    EXPECT_GT(plain, 300);
    EXPECT_GT(cut, 30);
    EXPECT_GT(queued, 100);
}

TEST_F(DrawTemplateTest, FlaggedMaterialsAreCopiedPerClass)
{
    CSceneMaterial a = Named("A", CMaterial::copy | CMaterial::variable);
    MeshSpec s;
    for (int i = 0; i < 3; ++i)
        Facing(s, float(i), 0, 5, 5, 5);
    s.classFaces = {1, 1, 1};
    s.materials = {&a, &a, &a};
    const CSceneMesh mesh = MakeMesh(s);
    iPipeline.BeginScene();
    Draw(mesh);
    ASSERT_EQ(iPipeline.SortedFaces().size(), 3u);
    const auto& f = iPipeline.SortedFaces();
    // With CMaterial::copy the queue refers to copies, a new one for a class even when the next
    // class names the same material. The name is carried over to them.
    EXPECT_NE(f[0].material0, &a);
    EXPECT_NE(f[0].material0, f[1].material0);
    EXPECT_NE(f[1].material0, f[2].material0);
    EXPECT_EQ(f[2].material0->iName, "A");
    iRasterizer.log.clear();
    iPipeline.EndScene();
    EXPECT_EQ(PolygonSizes(iRasterizer.log), (std::vector<int>{3, 3, 3}));
    // The material list: one entry per class and a closing null.
    EXPECT_EQ(iPipeline.Materials().size(), 4u);
    EXPECT_EQ(iPipeline.Materials().back(), nullptr);
}

TEST_F(DrawTemplateTest, NothingToDrawCallsNothing)
{
    // Beginning and ending an empty scene must not add to the clock's total.
    const CClock::TimeType before = iPipeline.drawClock.Total();
    iPipeline.BeginScene();
    iPipeline.EndScene();
    EXPECT_TRUE(iRasterizer.log.empty());
    EXPECT_EQ(iPipeline.drawClock.Total(), before);
    // An object behind the camera: no class is begun, the object's settings
    // are still reset.
    CSceneMaterial a = Named("A");
    MeshSpec s;
    Facing(s, 0, 0, -5, -5, -5);
    s.classFaces = {1};
    s.materials = {&a};
    const CSceneMesh mesh = MakeMesh(s);
    // Set before a draw that is culled as a whole, to see whether the second material is dropped
    // even though no class is begun.
    iPipeline.SingleMaterialSource(1, &a);
    DrawColoured(mesh);
    EXPECT_TRUE(iRasterizer.log.empty());
    EXPECT_EQ(iPipeline.ColorSource(), nullptr);
    Facing(s, 0, 0, 5, 5, 5);
    s.classFaces = {2};
    // The mesh is rebuilt because the spec now has a second face, in front of the camera, so the
    // object is no longer culled. The dash in the logged line shows that the earlier second
    // material is gone.
    Draw(MakeMesh(s));
    EXPECT_EQ(iRasterizer.log.front(), "BeginClass A - 0");
}

TEST_F(DrawTemplateTest, OtherCameraKindsDrawPositionsOnly)
{
    CSceneMaterial a = Named("A");
    MeshSpec s;
    Facing(s, 0, 0, 5, 5, 5);
    s.classFaces = {1};
    s.materials = {&a};
    const CSceneMesh mesh = MakeMesh(s);
    // The mesh has texture coordinates and is given colours, but under this camera kind the log
    // must show neither, just opaque white and the three positions.
    iCamera.Flag(CCamera::orthographic);
    DrawColoured(mesh);
    ASSERT_EQ(PolygonSizes(iRasterizer.log), (std::vector<int>{3}));
    for (const std::string& line : iRasterizer.log) {
        EXPECT_EQ(line.find("Texture"), std::string::npos) << line;
        if (line.rfind("  Gouraud", 0) == 0) {
            EXPECT_EQ(line, "  Gouraud FFFFFFFF");
        }
    }
}

// Faces of many objects in one sorted run: the Direct3D batch is sent
// before it could overflow, and every vertex reaches the device.
TEST(DrawTemplateDirect3D, LongSortedRunsFitTheBatch)
{
    // Declared first so that it is destroyed last, after the rasterizer, configurer and pipeline.
    DeviceScope scope;
    ASSERT_TRUE(scope.Open(host::DeviceKind::recording, 64, 64));
    auto rasterizer = std::make_unique<CDirect3DRasterizer>();
    CTDirect3DConfigurer<CSceneMaterial> configurer;
    auto pipeline = std::make_unique<CDirect3DScenePipeline>(2048, 2048, 16);
    pipeline->Rasterizer(rasterizer.get());
    pipeline->RasterizerConfigurer(&configurer);
    CSceneMaterial glass = Named("glass", CMaterial::variable);
    MeshSpec s;
    // Places the triangles on a grid of 64 columns and 32 rows, with x from -1.6 to 1.55 and y
    // from -0.8 to 0.75. Their 6144 vertices fit 16-bit indices.
    for (int i = 0; i < 2048; ++i)
        Facing(s, float(i % 64) * 0.05f - 1.6f, float(i / 64) * 0.05f - 0.8f, 10, 10, 10);
    s.classFaces = {2048};
    s.materials = {&glass};
    const CSceneMesh mesh = MakeMesh(s);
    const CCamera camera = ScreenCamera();
    C3DFrame frame;
    configurer.BeginScene();
    rasterizer->BeginScene(0);
    pipeline->BeginScene();
    // Twelve draws queue 24576 faces, or 73728 vertices. That is more than 65535, so the sorted
    // pass cannot pass the check below with a single draw call, although all faces share one
    // material.
    for (int i = 0; i < 12; ++i)
        pipeline->Draw(camera, frame, mesh, kFlags, 0);
    ASSERT_EQ(pipeline->SortedFaces().size(), 12u * 2048);
    // Cleared after queueing, so the calls counted are those made from the start of the sorted
    // pass. They are read after both EndScene() calls, by which time the last vertices must have
    // been sent.
    scope.Recorder().ClearCalls();
    pipeline->EndScene();
    rasterizer->EndScene();
    std::size_t vertices = 0;
    for (const host::DeviceCall& c : scope.Recorder().Calls())
        if (c.kind == host::DeviceCall::draw) {
            EXPECT_LE(c.vertices.size(), 65535u);
            vertices += c.vertices.size();
        }
    // Three vertices for each queued face: none may be lost or sent twice where one batch ends and
    // the next starts.
    EXPECT_EQ(vertices, 12u * 2048 * 3);
}

} // namespace
