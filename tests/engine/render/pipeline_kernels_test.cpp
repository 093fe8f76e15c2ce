// The pipeline kernels one by one, where their variants differ.
#include "engine/render/pipeline_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using namespace pipelinetest;
using P = CPolygonPipeline;
using Global = P::GlobalVectorType;
using Projected = P::ProjectedVectorType;
using Flags = P::FlagVectorType;

// The camera at the world's origin, the object in the world frame: camera
// space is object space, exactly.
struct Kernels : ::testing::Test {
    Kernels() { SetUpCamera(camera); }

    CMesh MeshOf(const std::vector<V3>& vertices)
    {
        // Consecutive triples form the triangles: 5 vertices give (0,1,2), (1,2,3) and (2,3,4).
        // The bound is written as i + 2 < size because size - 2 would wrap round for a single
        // vertex.
        std::vector<std::uint16_t> corners;
        for (unsigned i = 0; i + 2 < vertices.size(); ++i)
            corners.insert(corners.end(), {std::uint16_t(i), std::uint16_t(i + 1), std::uint16_t(i + 2)});
        // One or two vertices make no triple, so a degenerate face on vertex 0 keeps the mesh from
        // being faceless.
        if (corners.empty())
            corners = {0, 0, 0};
        return Build(Record(vertices, corners));
    }

    CPipelineCodes P6(const CMesh& mesh, Flags& flags, Global& global)
    {
        // P6 and SSE kernels have separate Init functions. Each wrapper calls its own just before
        // the kernel, so a test may switch between variants in any order.
        InitPolygonPipelineAsmX86xP6();
        return TransformAsmX86xP6(C3DFrame::World(), camera, flags.data(), global.data(), mesh.VertexPointer(),
                                  mesh.VertexNumber());
    }
    CPipelineCodes Aos(const CMesh& mesh, Flags& flags, Global& global)
    {
        InitPolygonPipelineAsmX86iSSE();
        return TransformAsmAosX86iSSE(C3DFrame::World(), camera, flags.data(), global.data(), mesh.VertexPointer(),
                                      mesh.VertexNumber());
    }
    CPipelineCodes Sos(const CMesh& mesh, Flags& flags, Global& global)
    {
        InitPolygonPipelineAsmX86iSSE();
        // The output goes into the same storage but as blocks of separate x, y and z lanes, so
        // global[i].v means nothing until Sos2Aos3D24DCheeseAsmX86iSSE has run. The last argument
        // counts steps of eight vertices: 9 vertices take 2 steps and fill 16 lanes.
        return TransformAsmSosX86iSSE(C3DFrame::World(), camera, flags.data(), reinterpret_cast<float*>(global.data()),
                                      mesh.VertexSOSPointer(), (mesh.VertexNumber() + 7) / 8);
    }

    CCamera camera;
    // Room for 64 vertices leaves space for kernels that work in whole groups and write past the
    // mesh's own vertex count.
    Flags flags = Flags(64, 0);
    Global global = Global(64);
};

TEST_F(Kernels, CodesOnTheFarPlanesDependOnTheVariant)
{
    // The vertices lie exactly on the right, bottom, back, left and front planes, in that order,
    // so only the treatment of equality decides their codes.
    const float z = 10.0f;
    const CMesh mesh = MeshOf({V3(z * camera.DXRightOverZ(), 0, z), V3(0, z * camera.DYBottomOverZ(), z),
                               V3(0, 0, camera.Back()), V3(z * camera.DXLeftOverZ(), 0, z), V3(0, 0, camera.Front())});
    const std::uint8_t strict[5] = {0, 0, 0, 0, 0};
    // The pairwise transform sets a bit on equality for right, bottom and back, but not for left
    // and front. The other two kernels set none of the five, so codes of different variants are
    // not interchangeable at the planes.
    const std::uint8_t inclusive[5] = {CCamera::right, CCamera::bottom, CCamera::back, 0, 0};
    P6(mesh, flags, global);
    EXPECT_EQ(0, std::memcmp(flags.data(), strict, 5));
    Sos(mesh, flags, global);
    EXPECT_EQ(0, std::memcmp(flags.data(), strict, 5));
    Aos(mesh, flags, global);
    EXPECT_EQ(0, std::memcmp(flags.data(), inclusive, 5));
}

TEST_F(Kernels, AndAndOrOfTheRealVerticesOnly)
{
    // 13 and 9 vertices: the structure-of-arrays transform runs two steps
    // over copies of real vertices.
    for (unsigned count : {13u, 9u, 1u, 8u}) {
        std::vector<V3> left;
        // At z = 20 every vertex is far to the left, while its height of -6 to 6 stays within the
        // view.
        for (unsigned i = 0; i < count; ++i)
            left.emplace_back(-100.0f - float(i), float(i) - 6.0f, 20.0f);
        left[0].iC[1] = -500.0f;  // vertex 0 is above as well
        const CMesh mesh = MeshOf(left);
        for (auto run : {&Kernels::P6, &Kernels::Sos, &Kernels::Aos}) {
            const CPipelineCodes codes = (this->*run)(mesh, flags, global);
            // The AND keeps a bit only if every vertex has it. Top belongs to vertex 0 alone and
            // so survives just for a count of 1. With 13 vertices the three spare lanes must not
            // clear left either.
            EXPECT_EQ(codes.andCodes, count == 1 ? CCamera::left | CCamera::top : CCamera::left) << count;
            EXPECT_EQ(codes.orCodes, CCamera::left | CCamera::top) << count;
        }
        std::vector<V3> oneInside = left;
        // One visible vertex at the very end must bring the AND to 0, even where it is the lone
        // member of the last group. For a count of 1 it replaces the only vertex.
        oneInside.back() = V3(0, 0, 20);
        const CMesh mixed = MeshOf(oneInside);
        for (auto run : {&Kernels::P6, &Kernels::Sos, &Kernels::Aos})
            EXPECT_EQ((this->*run)(mixed, flags, global).andCodes, 0) << count;
    }
}

TEST_F(Kernels, PairwiseProjectionTakesTheSpareElement)
{
    std::vector<V3> v;
    for (int i = 0; i < 5; ++i)
        v.emplace_back(float(i), 0.0f, 10.0f + float(i));
    const CMesh mesh = MeshOf(v);
    Aos(mesh, flags, global);
    // Vertex 5 is not in the mesh. Giving its slot z = 4 makes a projection of it recognisable as
    // w = 1 / 4.
    global[5].v = V3(1, 1, 4);
    Projected projected(8, CT4DVector<float>(-1, -1, -1, -1));
    flags[4] = P::usedVertex;
    flags[5] = 0;
    // The last argument counts pairs, so 3 pairs reach elements 0 to 5. Vertex 4 is used and takes
    // its unused partner along, while the pair of 2 and 3 has no used vertex and keeps its -1
    // values.
    PerspectiveProjectAsmAosX86iSSE(camera, flags.data(), global.data(), projected.data(), 3);
    EXPECT_EQ(projected[3], CT4DVector<float>(-1, -1, -1, -1));
    EXPECT_FLOAT_EQ(projected[4].iC[3], 1.0f / 14.0f);
    EXPECT_FLOAT_EQ(projected[5].iC[3], 0.25f);  // the partner past the end
    // A vertex before the front plane stays as it was, on its own.
    flags[0] = P::usedVertex | CCamera::front;
    flags[1] = 0;
    PerspectiveProjectAsmAosX86iSSE(camera, flags.data(), global.data(), projected.data(), 3);
    // This kernel counts single vertices, hence 5 instead of 3. Neither kernel may divide by the
    // depth of a vertex that carries the front bit, so the value written at the start is still
    // there.
    PerspectiveProjectAsmX86xP6(camera, flags.data(), global.data(), projected.data(), 5);
    EXPECT_EQ(projected[0], CT4DVector<float>(-1, -1, -1, -1));
}

// The structure-of-arrays projection takes groups of four whole, the
// front bit not looked at.
TEST_F(Kernels, GroupsOfFourAreProjectedWhole)
{
    std::vector<V3> v;
    for (int i = 0; i < 8; ++i)
        v.emplace_back(float(i), 1.0f, 10.0f + float(i));
    const CMesh mesh = MeshOf(v);
    Sos(mesh, flags, global);
    // Drops the codes left by the transform, so that vertex 5 is the only one used and the group
    // of 0 to 3 has none.
    std::memset(flags.data(), 0, 8);
    flags[5] = P::usedVertex | CCamera::front;
    Projected projected(8, CT4DVector<float>(-1, -1, -1, -1));
    auto* blocks = reinterpret_cast<float*>(global.data());
    // The projection reads the depths from the lane layout, so it must run before the blocks are
    // transposed in place. Both transpositions get the same flags and the same count of groups of
    // four.
    PerspectiveProjectAsmSosX86iSSE(camera, blocks, flags.data(), reinterpret_cast<float*>(projected.data()), 2);
    Sos2Aos4D24DCheeseAsmX86iSSE(reinterpret_cast<float*>(projected.data()), flags.data(), 2);
    Sos2Aos3D24DCheeseAsmX86iSSE(blocks, flags.data(), 2);
    EXPECT_EQ(projected[0], CT4DVector<float>(-1, -1, -1, -1));
    // Only vertices 4 to 7 are compared, as theirs is the group that vertex 5 pulls in. Its front
    // bit does not stop the projection here, unlike in the pairwise kernel: vertex 4 gets w = 1 /
    // 14.
    for (int i = 4; i < 8; ++i) {
        EXPECT_FLOAT_EQ(projected[i].iC[3], 1.0f / (10.0f + float(i))) << i;
        EXPECT_EQ(global[i].v, v[i]) << i;
    }
}

TEST_F(Kernels, FocusScalesTheFastProjection)
{
    std::vector<V3> v;
    for (int i = 0; i < 8; ++i)
        v.emplace_back(float(i) - 3.0f, 2.0f - float(i), 10.0f + float(i));
    const CMesh mesh = MeshOf(v);
    // Marks all eight vertices as used, so that the transposition after the lane projection covers
    // both groups of four.
    std::memset(flags.data(), P::usedVertex, 8);
    auto project = [&](bool sos) {
        Projected projected(8);
        if (sos) {
            InitPolygonPipelineAsmX86iSSE();
            // One step projects eight vertices into lanes, and the result needs the transposition
            // of two groups of four before single vertices can be read. The P6 branch writes whole
            // vertices at once and needs no such step.
            TransformAndProjectWOClipWOSaveAsmSosX86iSSE(C3DFrame::World(), camera,
                                                         reinterpret_cast<float*>(projected.data()),
                                                         mesh.VertexSOSPointer(), 1);
            Sos2Aos4D24DCheeseAsmX86iSSE(reinterpret_cast<float*>(projected.data()), flags.data(), 2);
        } else {
            InitPolygonPipelineAsmX86xP6();
            TransformAndProjectWOClipWOSaveAsmX86xP6(C3DFrame::World(), camera, flags.data(), projected.data(),
                                                     mesh.VertexPointer(), 8);
        }
        return projected;
    };
    for (bool sos : {false, true}) {
        camera.Focus(CT2DVector<float>(1, 1));
        const Projected unit = project(sos);
        camera.Focus(CT2DVector<float>(2, 3));
        const Projected scaled = project(sos);
        for (int i = 0; i < 8; ++i) {
            // 160 and 120 are the screen centre. The focus scales only the offset from it, so a
            // point 10 pixels right of the centre at focus 1 lies 20 pixels right at focus 2.
            EXPECT_NEAR(scaled[i].iC[0] - 160.0f, 2.0f * (unit[i].iC[0] - 160.0f), 1e-4f) << sos << i;
            EXPECT_NEAR(scaled[i].iC[1] - 120.0f, 3.0f * (unit[i].iC[1] - 120.0f), 1e-4f) << sos << i;
        }
    }
}

// The one-pass projection of the used groups against the fast projection
// followed by its own transposition: the same bytes in every group holding
// a used vertex, the other groups left as they were. Random objects,
// cameras and codes, over vertex counts about the group sizes.
TEST_F(Kernels, OnePassProjectionOfTheUsedGroupsGivesTheTwoPassesBytes)
{
    // The fixed seed makes every run draw the same scenes, so a failing count and trial can be
    // reproduced.
    std::mt19937 random(4101);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::uniform_int_distribution<unsigned> byte(0, 255);
    // Four different components let a lane that was written by mistake, or written in part, show
    // up in the byte comparison.
    const CT4DVector<float> untouched(-7.0f, 13.0f, -21.0f, 42.0f);
    int used = 0, skipped = 0;
    for (unsigned count : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 31u, 32u, 33u, 64u}) {
        for (int trial = 0; trial < 40; ++trial) {
            CCamera view;
            SetUpCamera(view, 200 + int(byte(random)) * 4, 150 + int(byte(random)) * 3);
            view.Focus(CT2DVector<float>(0.25f + 4 * std::fabs(u(random)), 0.25f + 4 * std::fabs(u(random))));
            view.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(u(random), 1, u(random)), 0.5f * u(random)));
            view.Frame().Translation(C3DFrame::World(), V3(10 * u(random), 10 * u(random), 10 * u(random)));
            if (trial % 4 == 1)
                view.Frame().Scale(C3DFrame::World(), C3DScale(2.0f));
            C3DFrame object;
            object.Rotation(C3DFrame::World(), CQuaternion(V3(u(random), u(random), 1), 3.14159f * u(random)));
            object.Translation(C3DFrame::World(), V3(30 * u(random), 30 * u(random), 40 + 40 * u(random)));
            object.Scale(C3DFrame::World(), C3DScale(0.5f + 2 * std::fabs(u(random))));
            // Some vertices near or behind the eye: infinite and negative w.
            const float spread = trial % 5 == 0 ? 200.0f : 20.0f;
            std::vector<V3> points;
            for (unsigned i = 0; i < count; ++i)
                points.emplace_back(spread * u(random), spread * u(random), spread * u(random));
            const CMesh mesh = MeshOf(points);
            // Groups of four are rounded up separately from the steps of eight: 9 vertices make 3
            // groups but 2 steps, which leaves lanes 12 to 15 outside the groups.
            const unsigned groups = (count + 3) / 4;
            // Codes of every kind, and now and then a group with none used.
            Flags codes(8 * ((count + 7) / 8), 0);
            // Masking with 0x7F takes the used bit from every code, so each third trial has no
            // used group at all while the clip bits stay random. Lanes past the vertex count keep
            // code 0.
            for (unsigned i = 0; i < count; ++i)
                codes[i] = std::uint8_t(byte(random) & (trial % 3 == 0 ? 0x7F : 0xFF));
            InitPolygonPipelineAsmX86iSSE();
            Projected twoPasses(8 * ((count + 7) / 8), untouched);
            // The fast projection takes no codes and fills all steps of eight. The codes come in
            // only with the transposition that follows.
            TransformAndProjectWOClipWOSaveAsmSosX86iSSE(object, view, reinterpret_cast<float*>(twoPasses.data()),
                                                         mesh.VertexSOSPointer(), (count + 7) / 8);
            Sos2Aos4D24DCheeseAsmX86iSSE(reinterpret_cast<float*>(twoPasses.data()), codes.data(), groups);
            Projected onePass(twoPasses.size(), untouched);
            TransformAndProjectUsedWOClipWOSaveAsmSosX86iSSE(object, view, codes.data(), onePass.data(),
                                                             mesh.VertexSOSPointer(), groups);
            for (unsigned g = 0; g < groups; ++g) {
                bool anyUsed = false;
                for (unsigned k = 0; k < 4; ++k)
                    anyUsed |= (codes[4 * g + k] & P::usedVertex) != 0;
                (anyUsed ? used : skipped)++;
                for (unsigned k = 0; k < 4; ++k) {
                    // A group without a used vertex is compared with the filler and not with the
                    // two-pass result, where the first pass has written lanes regardless of the
                    // codes.
                    const CT4DVector<float>& expected = anyUsed ? twoPasses[4 * g + k] : untouched;
                    // Bytes are compared because vertices near or behind the eye can give
                    // infinities or NaN. A NaN is unequal to itself under ==, and +0 would pass
                    // for -0.
                    ASSERT_EQ(0, std::memcmp(&onePass[4 * g + k], &expected, sizeof(expected)))
                        << count << " vertices, trial " << trial << ", vertex " << 4 * g + k;
                }
            }
            // The one-pass kernel must stop at its last group. For 9 vertices the elements 12 to
            // 15 keep the filler, although the buffer is sized for two steps of eight.
            for (std::size_t v = 4 * groups; v < onePass.size(); ++v)
                ASSERT_EQ(0, std::memcmp(&onePass[v], &untouched, sizeof(untouched))) << count << " " << v;
        }
    }
    // Guards against a vacuous pass: both kinds of group must really have occurred.
    EXPECT_GT(used, 500);
    EXPECT_GT(skipped, 20);
}

TEST_F(Kernels, CameraScaleTwoHalvesCameraSpace)
{
    camera.Frame().Scale(C3DFrame::World(), C3DScale(2.0f));
    const CMesh mesh = MeshOf({V3(2, 4, 10), V3(-6, 8, 30), V3(1, 1, 12)});
    for (auto run : {&Kernels::P6, &Kernels::Aos}) {
        (this->*run)(mesh, flags, global);
        EXPECT_EQ(global[1].v, V3(-3, 4, 15));
    }
    // Run apart from the loop because its output is in lanes and must be transposed first. All
    // eight flags are 0x80, so the group with vertex 1 is converted. Under the camera scale of 2,
    // (-6, 8, 30) becomes (-3, 4, 15).
    Sos(mesh, flags, global);
    Sos2Aos3D24DCheeseAsmX86iSSE(reinterpret_cast<float*>(global.data()), std::vector<std::uint8_t>(8, 0x80).data(), 1);
    EXPECT_EQ(global[1].v, V3(-3, 4, 15));
}

TEST_F(Kernels, BoxTestOnThePlanes)
{
    camera.Front(10.0f);
    // Three half-extent vectors of length 2, so the box reaches 2 units from its centre along each
    // axis.
    const float axes[3][3] = {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
    // Touching the front plane from behind: kept, with the front bit.
    const float behind[3] = {0, 0, camera.Front() - 2.0f};
    EXPECT_EQ(ClipCameraSpaceBox(camera, behind, axes), CCamera::front);
    const float beyond[3] = {0, 0, camera.Front() - 2.5f};
    EXPECT_EQ(ClipCameraSpaceBox(camera, beyond, axes), CCamera::out);
    // A side distance equal to the extent: kept without that side's bit.
    const CT3DVector<float>& n = camera.LeftNormal();
    const float z = 50.0f;
    // The box's reach along the plane normal is the sum of its axes' absolute projections. The y
    // axis is left out, which takes the left normal to have no y part.
    const float r = std::fabs(n.iC[0] * 2) + std::fabs(n.iC[2] * 2);
    // dist = n.x x + n.z z = r, solved for x.
    const float x = (r - n.iC[2] * z) / n.iC[0];
    const float on[3] = {x, 0, z};
    // Solving for x rounds, so the distance is computed again and may differ from r by a last bit.
    // The expected code follows from it: above r the box is wholly outside, below r it crosses the
    // plane, and at equality it gets no bit.
    const float d = n.iC[0] * x + n.iC[2] * z;
    const std::uint32_t code = ClipCameraSpaceBox(camera, on, axes);
    if (d == r)
        EXPECT_EQ(code, 0u);
    else
        EXPECT_EQ(code, d > r ? CCamera::out : CCamera::left);
    const float past[3] = {x - 0.01f, 0, z};
    EXPECT_EQ(ClipCameraSpaceBox(camera, past, axes), CCamera::out);
}

struct FaceKernels : Kernels {
    // One face in the plane z = 5, its normal +z.
    CMesh face = Build(Record({V3(0, 0, 5), V3(1, 0, 5), V3(0, 1, 5)}, {0, 1, 2}));
};

TEST_F(FaceKernels, AFaceSeenEdgeOnSurvivesOnlyTheP6Kernel)
{
    // The plane is z = 5 and the eye has z = 5, so both sides of the facing test are equal. The P6
    // kernel keeps such a face, whereas the SSE kernel needs the eye strictly in front.
    const V3 eye(3, 4, 5);  // in the face's plane: n · eye = d
    Flags faces(8, 0);
    CullPerspectiveHardFacesAsmX86xP6(faces.data(), face.FaceVertexIndexPointer(), flags.data(), face.FacePlanePointer(),
                                      eye, 1);
    EXPECT_NE(faces[0], P::culledFace);
    CullPerspectiveHardFacesAsmSosX86iSSE(faces.data(), face.FaceVertexIndexPointer(), flags.data(),
                                          face.FacePlaneSOSPointer(), eye, 1);
    EXPECT_EQ(faces[0], P::culledFace);
}

TEST_F(FaceKernels, FacesOutsideOnePlaneAreCulled)
{
    const V3 eye(0, 0, 100);
    Flags faces(8, 0);
    // All three corners are left of the view and vertex 0 is above it too. The shared left bit is
    // enough to cull, although the eye at z = 100 is on the face's front side.
    for (int v = 0; v < 3; ++v)
        flags[v] = CCamera::left | (v == 0 ? int(CCamera::top) : 0);
    CullPerspectiveHardFacesAsmX86xP6(faces.data(), face.FaceVertexIndexPointer(), flags.data(), face.FacePlanePointer(),
                                      eye, 1);
    EXPECT_EQ(faces[0], P::culledFace);
    CullPerspectiveHardFacesAsmSosX86iSSE(faces.data(), face.FaceVertexIndexPointer(), flags.data(),
                                          face.FacePlaneSOSPointer(), eye, 1);
    EXPECT_EQ(faces[0], P::culledFace);
    // With one corner inside, no side has all three corners outside any more. The face is kept,
    // and its code joins the corners' bits, left and top, with usedVertex.
    flags[2] = 0;
    CullPerspectiveHardFacesAsmSosX86iSSE(faces.data(), face.FaceVertexIndexPointer(), flags.data(),
                                          face.FacePlaneSOSPointer(), eye, 1);
    EXPECT_EQ(faces[0], CCamera::left | CCamera::top | P::usedVertex);
}

TEST_F(FaceKernels, PaddingLanesAreWrittenCulled)
{
    std::mt19937 random(3);
    const CMesh five = Build(RandomRecord(random, 8, 5, V3(), 5));
    // 0x11 shows which lanes were written. Five faces take two groups of four, so lanes 5 to 7 are
    // padding that must be culled and lane 8 is the first one that must stay as it was.
    Flags faces(12, 0x11);
    const V3 eye(0, 0, -100);
    CullPerspectiveHardFacesAsmSosX86iSSE(faces.data(), five.FaceVertexIndexPointer(), flags.data(),
                                          five.FacePlaneSOSPointer(), eye, 5);
    for (int f = 5; f < 8; ++f)
        EXPECT_EQ(faces[f], P::culledFace) << f;
    EXPECT_EQ(faces[8], 0x11);
    // Refilled so that the second kernel cannot pass on what the first one wrote. It takes the
    // number of groups as well as the number of faces.
    std::fill(faces.begin(), faces.end(), 0x11);
    CullWOClipPerspectiveHardFacesAsmSosX86iSSE(faces.data(), five.FaceVertexIndexPointer(), flags.data(),
                                                five.FacePlaneSOSPointer(), eye, 2, 5);
    for (int f = 5; f < 8; ++f)
        EXPECT_EQ(faces[f], P::culledFace) << f;
    EXPECT_EQ(faces[8], 0x11);
    // Not clipped: every vertex flag is 0 or exactly 0x80.
    int used = 0;
    // The two eyes are on opposite sides, so a face turned away from one may be seen by the other.
    // The flags are cleared for each eye, so only marks of the current call are looked at.
    for (const V3& from : {V3(0, 0, 100), V3(0, 0, -100)}) {
        std::memset(flags.data(), 0, 8);
        CullWOClipPerspectiveHardFacesAsmSosX86iSSE(faces.data(), five.FaceVertexIndexPointer(), flags.data(),
                                                    five.FacePlaneSOSPointer(), from, 2, 5);
        for (int v = 0; v < 8; ++v) {
            EXPECT_TRUE(flags[v] == 0 || flags[v] == P::usedVertex);
            used += flags[v] == P::usedVertex;
        }
    }
    EXPECT_GT(used, 0);
}

// The unclipped face culling of the structure-of-arrays path against a
// face-by-face form of its rule (n · eye > d, summed z, y, x): the codes of
// every lane, padding lanes culled, and exactly the vertices of kept faces
// marked used, whole and partial groups, eyes all round the mesh.
TEST_F(FaceKernels, UnclippedCullingKeepsTheFacesTheEyeSees)
{
    std::mt19937 random(4102);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::uniform_int_distribution<unsigned> byte(0, 255);
    int kept = 0, culled = 0;
    for (unsigned count : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 31u, 32u, 33u, 64u, 301u}) {
        for (int trial = 0; trial < 20; ++trial) {
            // Varies the mesh with the trial and never goes below the three vertices of a
            // triangle: 8 faces in trial 5 get 3 + 1 + 5 = 9 vertices.
            const unsigned vertexCount = 3 + count % 7 + unsigned(trial);
            const CMesh mesh = Build(RandomRecord(random, vertexCount, count, V3(), 5));
            const unsigned groups = (count + 3) / 4;
            // Far, near and inside the mesh.
            const float distance = trial % 3 == 0 ? 2.0f : trial % 3 == 1 ? 20.0f : 500.0f;
            const V3 eye(distance * u(random), distance * u(random), distance * u(random));
            // One extra group of face lanes and eight extra vertex flags act as guards. The face
            // lanes start with random bytes, so a lane the kernel skips is unlikely to hold the
            // right code by chance.
            Flags faces(4 * groups + 4), vertices(vertexCount + 8);
            for (std::uint8_t& f : faces)
                f = std::uint8_t(byte(random));
            const Flags before = faces;
            CullWOClipPerspectiveHardFacesAsmSosX86iSSE(faces.data(), mesh.FaceVertexIndexPointer(), vertices.data(),
                                                        mesh.FacePlaneSOSPointer(), eye, groups, count);
            Flags expectedVertices(vertices.size(), 0);
            for (unsigned f = 0; f < 4 * groups; ++f) {
                const CMesh::C3DPlaneSOS& p = mesh.FacePlaneSOSPointer()[f / 4];
                const unsigned k = f % 4;
                // The terms are added in the order z, y, x because float addition depends on
                // order. Another order could round differently and disagree with the kernel on a
                // face seen almost edge-on.
                const float dot = p.zSOS.iC[k] * eye.iC[2] + p.ySOS.iC[k] * eye.iC[1] + p.xSOS.iC[k] * eye.iC[0];
                // Padding lanes have plane values in the block too, but an index at or past the
                // face count is never seen, whatever those values give.
                const bool seen = f < count && dot > p.distSOS.iC[k];
                (seen ? kept : culled)++;
                ASSERT_EQ(faces[f], seen ? 0 : P::culledFace) << count << " faces, trial " << trial << ", face " << f;
                if (seen)
                    for (unsigned c = 0; c < 3; ++c)
                        expectedVertices[mesh.FaceVertexIndex(f, c)] = P::usedVertex;
            }
            for (std::size_t f = 4 * groups; f < faces.size(); ++f)
                ASSERT_EQ(faces[f], before[f]) << count << " " << f;
            // The whole vector is compared, so a vertex touched only by culled faces must stay 0,
            // as must the eight flags behind the last vertex.
            ASSERT_EQ(vertices, expectedVertices) << count << " faces, trial " << trial;
        }
    }
    EXPECT_GT(kept, 1000);
    EXPECT_GT(culled, 1000);
}

TEST_F(FaceKernels, SoftFaceThroughTheEye)
{
    // P0 at the origin: n · P0 is +0 for one winding and −0 for the other.
    Flags faces(8, 0);
    P::PlaneVectorType planes(4);
    // The same two corners in either order. The cross product of (1, -1, 0) and (0, 1, -1) is (1,
    // 1, 1), and swapping them negates it, which turns the zero in n · P0 into -0.
    const V3 corners[2][2] = {{V3(1, -1, 0), V3(0, 1, -1)}, {V3(0, 1, -1), V3(1, -1, 0)}};
    for (int k = 0; k < 2; ++k) {
        global[0].v = V3(0, 0, 0);
        global[1].v = corners[k][0];
        global[2].v = corners[k][1];
        const bool negativeZero = k == 1;
        CullPerspectiveSoftFacesAsmX86xP6(face.FaceVertexIndexPointer(), flags.data(), planes.data(), global.data(),
                                          faces.data());
        EXPECT_NE(faces[0], P::culledFace) << k;
        CullPerspectiveSoftFacesAsmAosX86iSSE(face.FaceVertexIndexPointer(), flags.data(), planes.data(),
                                              global.data(), faces.data());
        // The SSE kernel tells the two zeros apart: the face with -0 is kept and the one with +0
        // is culled. The P6 kernel keeps both, so the variants differ for a plane through the eye.
        EXPECT_EQ(faces[0] != P::culledFace, negativeZero) << k;
        // The plane is expected even for the winding that was culled. The distance check accepts
        // either zero, because 0.0f == -0.0f holds.
        EXPECT_EQ(planes[0].iN, k == 0 ? V3(1, 1, 1) : V3(-1, -1, -1));
        EXPECT_EQ(planes[0].iD, 0.0f);
    }
}

struct Renormalization : ::testing::Test {
    // Two faces sharing the edge 0–1, each corner given the normal n so
    // that the shared vertices share normal slots.
    CMesh MeshWith(const V3& n)
    {
        // Corners 0 to 2 are face 0 and corners 3 to 5 are face 1, with the common edge run the
        // other way. Equal normals let vertices 0 and 1 have one slot each for both faces, which
        // makes 4 slots for 6 corners.
        CDBMesh r = Record({V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1)}, {0, 1, 2, 1, 0, 3});
        r.faceVertexNormals.assign(6, n);
        return Build(r);
    }

    void Run(bool sse, const CMesh& mesh)
    {
        // Both kernels start from cleared slots, so a flag that is set afterwards comes from this
        // run and not from the variant before it.
        std::fill(normals.begin(), normals.end(), CMeshWedgeNormal());
        (sse ? RenormalizeAsmAosX86iSSE : RenormalizeAsmX86xP6)(mesh.FaceVertexWedgeNormalIndexPointer(), faces.data(),
                                                                mesh.WedgeNormalNumber(), mesh.FaceVertexIndexPointer(),
                                                                planes.data(), normals.data(), codes.data());
    }

    P::PlaneVectorType planes = P::PlaneVectorType(4);
    P::WedgeNormalVectorType normals = P::WedgeNormalVectorType(8);
    // By default no face is culled and every vertex is used, so both faces count unless a test
    // changes this.
    Flags faces = Flags(4, 0), codes = Flags(8, P::usedVertex);
};

TEST_F(Renormalization, SharedSlotsAverageTheirFaces)
{
    const CMesh mesh = MeshWith(V3(0, 0, 1));
    ASSERT_EQ(mesh.WedgeNormalNumber(), 4u);
    for (bool sse : {false, true}) {
        // Coplanar: the plane's unit normal.
        planes[0].iN = V3(0, 0, 4);
        planes[1].iN = V3(0, 0, 0.5f);
        Run(sse, mesh);
        const CMeshWedgeNormal& shared = normals[mesh.FaceVertexWedgeNormalIndex(0)];
        EXPECT_NEAR(shared.n.iC[2], 1.0f, 1e-3f) << sse;
        EXPECT_EQ(shared.flag, -1);
        // At 90 degrees: along the bisector.
        planes[1].iN = V3(0, 3, 0);
        Run(sse, mesh);
        const V3 n = normals[mesh.FaceVertexWedgeNormalIndex(0)].n;
        EXPECT_NEAR(n.iC[1], std::sqrt(0.5f), 1e-3f);
        EXPECT_NEAR(n.iC[2], std::sqrt(0.5f), 1e-3f);
        // Corner 2 belongs to face 0 alone, so its slot must not pick up the other face's
        // direction.
        EXPECT_NEAR(normals[mesh.FaceVertexWedgeNormalIndex(2)].n.iC[2], 1.0f, 1e-3f);
    }
}

TEST_F(Renormalization, CulledFacesCountWhenTheyTouchAUsedVertex)
{
    const CMesh mesh = MeshWith(V3(0, 0, 1));
    planes[0].iN = V3(0, 0, 1);
    planes[1].iN = V3(0, 1, 0);
    faces[1] = P::culledFace;
    const unsigned apex = mesh.FaceVertexWedgeNormalIndex(5);  // vertex 3, on face 1 only
    for (bool sse : {false, true}) {
        // Reset inside the loop, because the previous variant's turn ended with vertex 0 marked as
        // used. With no used vertex the culled face adds nothing and the apex slot keeps flag 0.
        std::fill(codes.begin(), codes.end(), 0);
        Run(sse, mesh);
        EXPECT_EQ(normals[apex].flag, 0);
        // Vertex 0 lies on the shared edge and so on the culled face as well. That one corner is
        // enough to bring in the whole face, even for the apex, whose own vertex is unused.
        codes[0] = P::usedVertex;
        Run(sse, mesh);
        // The culled face counts for all three of its slots.
        EXPECT_NE(normals[apex].flag, 0);
        EXPECT_NEAR(normals[apex].n.iC[1], 1.0f, 1e-3f);
    }
}

TEST_F(Renormalization, ZeroNormalsStayZero)
{
    const CMesh mesh = MeshWith(V3(0, 0, 1));
    // A zero vector has no direction, and dividing it by its length would give NaN, which would
    // fail the comparison with V3(). The slots still count as visited, as their flags show.
    planes[0].iN = V3();
    planes[1].iN = V3();
    for (bool sse : {false, true}) {
        Run(sse, mesh);
        for (unsigned s = 0; s < mesh.WedgeNormalNumber(); ++s) {
            EXPECT_EQ(normals[s].n, V3()) << sse;
            EXPECT_NE(normals[s].flag, 0);
        }
        // Slots 4 to 7 are beyond the mesh's own and must keep the cleared flag, so the kernels
        // stop at the given slot count.
        for (unsigned s = mesh.WedgeNormalNumber(); s < normals.size(); ++s)
            EXPECT_EQ(normals[s].flag, 0);
    }
}

} // namespace
