// Every processor path against the portable one, and how a path is chosen.
#include <emmintrin.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/light.h"
#include "engine/core/material.h"
#include "engine/core/system.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/polygon_pipeline.h"
#include "tests/engine/render/pipeline_test_meshes.h"

namespace {

using namespace Vezaziz;
using namespace pipelinetest;
using P = CPolygonPipeline;

// The portable path is left out because it serves as the reference, and automaticPath because
// RunPath expects the path it asked for to be the current one.
constexpr P::PathType kKernelPaths[] = {P::p6Path, P::sseSoaPath, P::sseAosPath};
// 2^-11 is about 0.00049. It is multiplied by a scale at each use, so a projected x of 200 may
// differ by about 0.098.
const float kTolerance = std::ldexp(1.0f, -11);

// What one path made of one object.
struct Result {
    // When this is true the vectors below stay empty, so it has to be tested before any of them is
    // indexed.
    bool culled = false;
    std::vector<std::uint8_t> codes, faces;
    std::vector<CT4DVector<float>> projected;
    std::vector<C3DPlane> planes;
};

// Placement is a single C3DFrame for a rigid or soft object and the whole skeleton for a skinned
// one. The result is copied out because the next run reuses the same pipeline.
template <class Placement>
Result RunPath(P::PathType path, const CCamera& camera, const Placement& placement, const CMesh& mesh, unsigned flags)
{
    // One pipeline per Placement type lives through all trials, so each path runs on arrays that
    // earlier paths and meshes have already used.
    static CPolygonPipeline pipeline(2048, 2048, 0);
    pipeline.Path(path);
    pipeline.CullTransformAndProject(camera, placement, mesh, flags);
    // A forced path can still fall back to the portable one. Without this check such a run would
    // compare the portable path with itself and pass.
    EXPECT_EQ(pipeline.CurrentPath(), path);
    Result r;
    r.culled = pipeline.ObjectCulled();
    if (r.culled)
        return r;
    r.codes.assign(pipeline.VertexFlags(), pipeline.VertexFlags() + mesh.VertexNumber());
    r.faces.assign(pipeline.FaceFlags(), pipeline.FaceFlags() + mesh.FaceNumber());
    r.projected.assign(pipeline.ProjectedVertices(), pipeline.ProjectedVertices() + mesh.VertexNumber());
    r.planes.assign(pipeline.FacePlanes(), pipeline.FacePlanes() + mesh.FaceNumber());
    return r;
}

// Exact camera-space positions, to tell the vertices and faces that lie
// too near a plane for two roundings to agree.
struct CExact {
    double x, y, z;
};

// Computes t = 2(q × v), then v + w·t + q × t, in double. The inverse negates the vector part,
// which is right only for a unit quaternion. With q = (0, 0, 0.7071, 0.7071), a quarter turn about
// z, (1, 0, 0) gives t = (0, 1.4142, 0) and the result (0, 1, 0); the inverse gives (0, -1, 0).
CExact Rotate(const CQuaternion& q, double x, double y, double z, bool inverse)
{
    const double qx = inverse ? -q.iC[0] : q.iC[0], qy = inverse ? -q.iC[1] : q.iC[1],
                 qz = inverse ? -q.iC[2] : q.iC[2], qw = q.iC[3];
    const double tx = 2 * (qy * z - qz * y), ty = 2 * (qz * x - qx * z), tz = 2 * (qx * y - qy * x);
    return {x + qw * tx + (qy * tz - qz * ty), y + qw * ty + (qz * tx - qx * tz), z + qw * tz + (qx * ty - qy * tx)};
}

// Scales, rotates and moves the point into the world, then undoes the camera's translation,
// rotation and scale in that order. Without rotations, (1, 0, 0) at object scale 2 and translation
// (0, 0, 60), seen from the origin by a camera of scale 2, becomes (2, 0, 60) and then (1, 0, 30).
CExact ToCamera(const CCamera& camera, const C3DFrame& frame, const V3& p)
{
    const C3DFrame& k = camera.Frame();
    frame.Validate();
    k.Validate();
    const double s = float(frame.GlobalScale());
    const CExact w = Rotate(frame.GlobalRotation(), s * p.iC[0], s * p.iC[1], s * p.iC[2], false);
    const V3& t = frame.GlobalTranslation();
    const V3& kt = k.GlobalTranslation();
    // Each sum starts from the double w and runs left to right, so it stays in double. Grouping
    // the two float translations first would round their difference to float.
    const CExact c = Rotate(k.GlobalRotation(), w.x + t.iC[0] - kt.iC[0], w.y + t.iC[1] - kt.iC[1],
                            w.z + t.iC[2] - kt.iC[2], true);
    const double ks = float(k.GlobalScale());
    return {c.x / ks, c.y / ks, c.z / ks};
}

bool NearAPlane(const CCamera& camera, const CExact& p)
{
    // The band widens with the size of the coordinates, as float rounding does: for (0, 0, 60) it
    // is 1e-4 × 61, about 0.006.
    const double size = 1e-4 * (1.0 + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z));
    // Front and back compare depth directly. The four side planes pass through the eye, so each
    // margin is x or y less the plane's value at depth z; it is not a perpendicular distance, but
    // it is zero exactly on the plane.
    const double margins[] = {p.z - camera.Front(),
                              p.z - camera.Back(),
                              p.x - p.z * camera.DXLeftOverZ(),
                              p.x - p.z * camera.DXRightOverZ(),
                              p.y - p.z * camera.DYTopOverZ(),
                              p.y - p.z * camera.DYBottomOverZ()};
    for (double m : margins)
        if (std::fabs(m) < size)
            return true;
    return false;
}

// The face seen nearly edge-on from the eye (rigid: its plane in object
// space; soft: the rebuilt normal in camera space).
bool EdgeOn(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned f, bool soft,
            const std::vector<CExact>& cam)
{
    // The eye is the origin of camera space, so n·a is the distance from the eye to the face's
    // plane times |n|. Multiplying the tolerance by n avoids a division. A face of zero area gives
    // 0 <= 0 and counts as edge-on, so its undefined direction is never compared; a strict < would
    // let it through.
    if (soft) {
        const CExact& a = cam[mesh.FaceVertexIndex(f, 0)];
        const CExact& b = cam[mesh.FaceVertexIndex(f, 1)];
        const CExact& c = cam[mesh.FaceVertexIndex(f, 2)];
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
        const double s = nx * a.x + ny * a.y + nz * a.z;
        return std::fabs(s) <= 1e-4 * n * (1.0 + std::fabs(a.x) + std::fabs(a.y) + std::fabs(a.z));
    }
    frame.Validate();
    // Brings the eye into object space by inverse rotation and division by the object's scale, so
    // that it can be put into the mesh's stored plane. The camera's own scale does not move the
    // eye and plays no part.
    const V3 eye = InverseTransform(frame.GlobalRotation(),
                                    camera.Frame().GlobalTranslation() - frame.GlobalTranslation()) *
                   (1.0f / float(frame.GlobalScale()));
    const C3DPlane& plane = mesh.FacePlane(f);
    const double dot = double(plane.iN.iC[0]) * eye.iC[0] + double(plane.iN.iC[1]) * eye.iC[1] +
                       double(plane.iN.iC[2]) * eye.iC[2];
    return std::fabs(dot - plane.iD) <= 1e-4 * (1.0 + std::fabs(plane.iD) + eye.Length());
}

void ExpectClose(float a, float b, float scale, const char* what)
{
    // A NaN on either side fails too, since no comparison with NaN is true.
    EXPECT_LE(std::fabs(a - b), kTolerance * scale) << what << " " << a << " " << b;
}

// Compares one path's result with the portable one where both are
// decided, vertex by vertex and face by face.
void Compare(const Result& reference, const Result& other, const CCamera& camera, const C3DFrame& frame,
             const CMesh& mesh, bool soft, const std::vector<CExact>& cam, int& compared)
{
    // ASSERT needs a function returning void, which is why the count goes out through a reference.
    // A failure leaves only this call; the caller goes on with the next path.
    ASSERT_EQ(reference.culled, other.culled);
    if (reference.culled)
        return;
    std::vector<bool> boundary(mesh.VertexNumber());
    for (unsigned v = 0; v < mesh.VertexNumber(); ++v) {
        boundary[v] = NearAPlane(camera, cam[v]);
        if (boundary[v])
            continue;
        // Only the low six bits are settled by the vertex alone. 0x80 depends on the faces around
        // it and waits until they have been examined.
        EXPECT_EQ(reference.codes[v] & 0x3F, other.codes[v] & 0x3F) << "vertex " << v;
    }
    // A face too close to call may be kept by one path and culled by the other, which can change
    // 0x80 on its three corners. One such face is enough to rule a vertex out, so the last loop
    // must not start before all faces are done.
    std::vector<bool> decided(mesh.VertexNumber(), true);
    for (unsigned f = 0; f < mesh.FaceNumber(); ++f) {
        const unsigned a = mesh.FaceVertexIndex(f, 0), b = mesh.FaceVertexIndex(f, 1), c = mesh.FaceVertexIndex(f, 2);
        if (boundary[a] || boundary[b] || boundary[c] || EdgeOn(camera, frame, mesh, f, soft, cam)) {
            decided[a] = decided[b] = decided[c] = false;
            continue;
        }
        // 0x80 in a face flag carries no meaning.
        EXPECT_EQ(reference.faces[f] & 0x7F, other.faces[f] & 0x7F) << "face " << f;
        // Normals are compared for every decided face, culled or not. The scale 1 + |n| keeps the
        // tolerance absolute for short normals and relative for long ones.
        if (soft)
            for (int i = 0; i < 3; ++i)
                ExpectClose(reference.planes[f].iN.iC[i], other.planes[f].iN.iC[i],
                            1.0f + reference.planes[f].iN.Length(), "normal");
    }
    for (unsigned v = 0; v < mesh.VertexNumber(); ++v) {
        if (!decided[v])
            continue;
        ASSERT_EQ(reference.codes[v] & 0x80, other.codes[v] & 0x80) << "vertex " << v;
        // Goes on only with 0x80 set and 0x10 clear: 0x80 and 0x81 are compared, 0x90 and 0x00 are
        // skipped.
        if ((reference.codes[v] & 0x90) != 0x80)
            continue;
        // Counts a vertex once per path, so three agreeing paths add three for the same vertex.
        ++compared;
        const CT4DVector<float>&p = reference.projected[v], &q = other.projected[v];
        // The tolerance is absolute below 1 and relative above it: 0.3 may be off by 0.00049, 200
        // by 0.098. Depth below is purely absolute, and w purely relative, so a tiny w must still
        // agree in its leading digits.
        ExpectClose(p.iC[0], q.iC[0], std::max({1.0f, std::fabs(p.iC[0])}), "x");
        ExpectClose(p.iC[1], q.iC[1], std::max({1.0f, std::fabs(p.iC[1])}), "y");
        ExpectClose(p.iC[2], q.iC[2], 1.0f, "depth");
        ExpectClose(p.iC[3], q.iC[3], std::fabs(p.iC[3]), "w");
    }
}

CQuaternion RandomRotation(std::mt19937& random)
{
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    return CQuaternion(V3(u(random), u(random), u(random) + 0.01f), 3.14159f * u(random));
}

TEST(PipelinePaths, EveryPathAgreesWithThePortableOne)
{
    // The standard fixes the generator's sequence but not what the distributions make of it, so
    // another library may draw other trials. The minimum counts at the end have to hold there as
    // well.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::uniform_int_distribution<unsigned> vertices(3, 300), faces(1, 400);
    int compared = 0, culled = 0, rigid = 0, deformed = 0;
    for (int trial = 0; trial < 400; ++trial) {
        CCamera camera;
        SetUpCamera(camera);
        camera.Frame().Rotation(C3DFrame::World(), CQuaternion(V3(0, 1, 0), 0.3f * u(random)));
        camera.Frame().Translation(C3DFrame::World(), V3(10 * u(random), 10 * u(random), 10 * u(random)));
        if (trial % 5 == 0)
            camera.Frame().Scale(C3DFrame::World(), C3DScale(2.0f));
        C3DFrame frame;
        frame.Rotation(C3DFrame::World(), RandomRotation(random));
        // Depth runs from 0 to 160 and the sideways range is wide, which yields objects around the
        // eye, across the side planes and out of view.
        frame.Translation(C3DFrame::World(), V3(60 * u(random), 45 * u(random), 80 + 80 * u(random)));
        frame.Scale(C3DFrame::World(), C3DScale(1.25f + 0.75f * u(random)));
        const CMesh mesh = Build(RandomRecord(random, vertices(random), faces(random), V3(), 2 + 28 * std::fabs(u(random))));
        // Trials 0, 3, 6 and so on are soft: 134 of the 400, leaving 266 rigid ones.
        const bool soft = trial % 3 == 0;
        const unsigned flags = P::clip | (soft ? P::normalize : 0u);
        std::vector<CExact> cam;
        for (unsigned v = 0; v < mesh.VertexNumber(); ++v)
            cam.push_back(ToCamera(camera, frame, mesh.Vertex(v)));
        const Result reference = RunPath(P::portablePath, camera, frame, mesh, flags);
        culled += reference.culled;
        (soft ? deformed : rigid) += !reference.culled;
        for (P::PathType path : kKernelPaths) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " path " << path);
            Compare(reference, RunPath(path, camera, frame, mesh, flags), camera, frame, mesh, soft, cam, compared);
        }
    }
    // The trials cover culled, clipped, inside, rigid and deformed objects.
    EXPECT_GT(culled, 40);
    // These minima keep the test from passing emptily, since Compare returns at once for a culled
    // object and skips whatever is undecided.
    EXPECT_GT(rigid, 100);
    EXPECT_GT(deformed, 50);
    EXPECT_GT(compared, 20000);
}

TEST(PipelinePaths, SkinnedMeshesAgreeOnEveryPath)
{
    std::mt19937 random(77);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    int compared = 0;
    for (int trial = 0; trial < 60; ++trial) {
        CCamera camera;
        SetUpCamera(camera);
        CTElementSet<CTElement<CMesh>> skeleton;
        skeleton.Frame().Translation(C3DFrame::World(), V3(20 * u(random), 15 * u(random), 60 + 20 * u(random)));
        const char* names[] = {"a", "b", "c"};
        for (const char* name : names)
            skeleton.PushBack(CTElement<CMesh>(nullptr, skeleton.Frame(), name, C3DRotation(RandomRotation(random)),
                                               V3(10 * u(random), 10 * u(random), 10 * u(random)), C3DScale(1.0f), 1));
        CDBMesh record = RandomRecord(random, 120, 150, V3(), 15);
        record.frames = {"a", "b", "c"};
        std::uniform_int_distribution<int> bone(0, 2);
        for (unsigned v = 0; v < record.vertexNumber; ++v)
            record.vertexFrameIndexes.push_back(std::uint8_t(bone(random)));
        CMesh mesh = Build(record);
        BindMeshToSkeleton(mesh, skeleton.Frame(), skeleton);
        // The loop below takes one vertex count per skeleton element, so the two numbers must
        // match before it runs.
        ASSERT_EQ(mesh.FrameVertexCountNumber(), 3u);
        std::vector<CExact> cam(mesh.VertexNumber());
        // The mesh's vertices are read as consecutive runs, one per bone in skeleton order, and
        // start is never reset between bones. With counts 40, 50 and 30, vertices 0-39 use the
        // first frame, 40-89 the second and 90-119 the third.
        unsigned start = 0, k = 0;
        for (auto e = skeleton.Begin(); e != skeleton.End(); ++e, ++k)
            for (unsigned i = 0; i < mesh.FrameVertexCount(k); ++i, ++start)
                cam[start] = ToCamera(camera, e->Frame(), mesh.Vertex(start));
        const unsigned flags = P::clip | P::normalize;
        const Result reference = RunPath(P::portablePath, camera, skeleton, mesh, flags);
        for (P::PathType path : kKernelPaths) {
            SCOPED_TRACE(::testing::Message() << "trial " << trial << " path " << path);
            // With soft set, EdgeOn works from cam alone and never reads the frame, so the
            // skeleton's root frame only fills the parameter.
            Compare(reference, RunPath(path, camera, skeleton, mesh, flags), camera, skeleton.Frame(), mesh, true, cam,
                    compared);
        }
    }
    EXPECT_GT(compared, 3000);
}

std::uint16_t X87ControlWord()
{
    std::uint16_t cw;
    // fnstcw stores the 16-bit word in memory without checking for pending x87 exceptions.
    // volatile keeps the compiler from reusing an earlier read in place of a new one.
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

// The caller's MXCSR, put back when the test ends.
struct MxcsrScope {
    explicit MxcsrScope(unsigned csr) { _mm_setcsr(csr); }
    ~MxcsrScope() { _mm_setcsr(saved); }
    // This initializer runs before the constructor's body, so it captures the caller's value
    // before _mm_setcsr replaces it.
    unsigned saved = _mm_getcsr();
};

// Every pass of every path leaves the SSE control bits (the sticky
// exception flags, bits 0-5, may rise) and the x87 control word as the
// caller set them: the default ones, and truncation with flush-to-zero.
TEST(PipelinePaths, NoPassChangesTheControlWords)
{
    // An inexact result turns 0x1F80 into 0x1FA0, and the mask brings both to 0x1F80.
    // Denormals-are-zero is bit 6, just outside the masked bits, so a change to it is caught.
    constexpr unsigned kControls = ~0x3Fu;
    CCamera camera;
    SetUpCamera(camera);
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), V3(0, 0, 60));
    std::mt19937 random(5);
    const CMesh inside = Build(RandomRecord(random, 100, 100, V3(), 5));
    // With the frame at z = 60 this mesh spans world z from -15 to 25, on both sides of the eye,
    // while the other one spans 55 to 65.
    const CMesh crossing = Build(RandomRecord(random, 100, 100, V3(0, 0, -55), 20));
    CMaterial material;
    material.iDiffuse = material.iSpecular = CT4DVector<float>(1, 1, 1, 1);
    material.iExponent = 8;
    CLight lamp;
    lamp.iFlag = CLight::point | CLight::specular | CLight::quadraticAttenuation;
    lamp.iDiffuse = lamp.iSpecular = CT4DVector<float>(1, 1, 1, 1);
    lamp.iQuadraticAttenuation = 0.001f;
    lamp.iFrame.Translation(C3DFrame::World(), V3(10, 10, 20));
    CHZBuffer z(64);
    z.AspectRatio(320, 240);
    CPipelineProbe pipeline(2048, 2048, 4);
    pipeline.AddLight(&lamp);
    pipeline.HZBuffer(&z);
    pipeline.Fog(40, 90);
    const std::uint16_t x87 = X87ControlWord();
    int drawn = 0;
    // Both values keep all SSE exceptions masked, so no pass can trap.
    for (unsigned csr : {0x1F80u, 0x7F80u | 0x8040u}) {  // default; truncation, flush and denormals-are-zero
        const MxcsrScope scope(csr);
        auto check = [&](const char* pass, int path) {
            EXPECT_EQ(_mm_getcsr() & kControls, csr & kControls) << pass << " path " << path;
            EXPECT_EQ(X87ControlWord(), x87) << pass << " path " << path;
        };
        z.Clear();
        auto* base = static_cast<std::uint16_t*>(z.Surface().Pointer());
        for (unsigned i = 0; i < 64 * 64; i += 3)
            base[i] = std::uint16_t(100 + i % 200);  // beyond z = 109: hides nothing of the meshes
        // Follows the direct writes to the surface, so that the visibility query and the culling
        // below work from the new depths.
        z.Update();
        EXPECT_TRUE(z.ViewportVisible(10, 10, 200, 100, 0.5f));
        check("pyramid", -1);
        for (P::PathType path : {P::automaticPath, P::portablePath, P::p6Path, P::sseSoaPath, P::sseAosPath})
            for (const CMesh* mesh : {&inside, &crossing})
                for (unsigned mode : {0u, unsigned(P::normalize)}) {
                    const unsigned flags = P::clip | P::hzCullObject | P::light | P::highlight | mode;
                    pipeline.Path(path);
                    pipeline.Materials().assign(mesh->MaterialNumber(), &material);
                    // Set anew in each round because CleanUp, which ends every round, resets the
                    // texture stages.
                    pipeline.TextureFunction(0, P::environment);
                    pipeline.SpecularFunction(P::fog);
                    pipeline.CullTransformAndProject(camera, frame, *mesh, flags);
                    check("transform", path);
                    if (pipeline.ObjectCulled()) {
                        pipeline.CleanUp();
                        continue;
                    }
                    ++drawn;
                    // All three occlusion kernels run whichever path did the transform, so each
                    // meets the arrays left by every path. They share one check, so a failure does
                    // not tell which of them caused it.
                    pipeline.HZBufferCullTriangleFaces(camera, *mesh);
                    pipeline.HZBufferCullTriangleFacesCAsmX86xP6(camera, *mesh);
                    pipeline.HZBufferCullTriangleFacesCAsmAosX86iSSE(camera, *mesh);
                    check("face occlusion", path);
                    pipeline.GenerateTextureCoordinates(camera, frame, *mesh, flags);
                    check("texture coordinates", path);
                    pipeline.GenerateObjectColors(camera, frame, *mesh, flags);
                    check("lighting", path);
                    pipeline.GenerateSpeculars(camera, frame, *mesh, flags);
                    check("fog", path);
                    pipeline.CleanUp();
                }
    }
    // Two control words, five paths, two meshes and two modes make 40 rounds. Equality means that
    // no object was culled and every pass ran in every round.
    EXPECT_EQ(drawn, 2 * 5 * 2 * 2);
}

TEST(PipelinePaths, ThePathFollowsTheFeatureWord)
{
    // The feature word is shared by the whole program. The loop uses EXPECT, which does not return
    // early, so the word is restored even after a mismatch.
    const CSystem::FeatureType saved = CSystem::cFeatures;
    std::mt19937 random(6);
    const CMesh mesh = Build(RandomRecord(random, 10, 10, V3(), 5));
    CPipelineProbe pipeline(64, 64, 0);
    CCamera camera;
    const struct {
        std::uint32_t features;
        P::PathType path;
    } cases[] = {
        {0x17CBFBFF, P::sseSoaPath},                   // this machine's kind: SSE
        {0x00808111, P::p6Path},                       // Pentium II
        {0xC0C08111, P::p6Path},                       // K7: 3DNow! is not built
        {0x80800111, P::portablePath},                 // K6-2: 3DNow! without conditional moves
        {0x00000000, P::portablePath},
    };
    // Both words that lead to p6Path have bit 15 set (0x00808111, 0xC0C08111); 0x80800111 has it
    // clear and gets the portable path.
    for (const auto& c : cases) {
        CSystem::cFeatures = CSystem::FeatureType(c.features);
        EXPECT_EQ(pipeline.ChoosePath(camera, mesh), c.path) << std::hex << c.features;
    }
    CSystem::cFeatures = saved;
    // A forced path holds whatever the processor, except for a mesh the
    // kernels cannot walk or a camera that is not a perspective one.
    pipeline.Path(P::p6Path);
    EXPECT_EQ(pipeline.ChoosePath(camera, mesh), P::p6Path);
    // The camera is still a perspective one here, so the mesh alone causes the fallback. The
    // orthographic case then goes back to the usable mesh, so there the camera alone does.
    const CMesh empty;
    EXPECT_EQ(pipeline.ChoosePath(camera, empty), P::portablePath);
    camera.Flag(CCamera::orthographic);
    EXPECT_EQ(pipeline.ChoosePath(camera, mesh), P::portablePath);
}

// An object wholly inside takes the fast path on P6 and SSE structure of
// arrays: culled in object space, projected without camera-space vertices.
TEST(PipelinePaths, WhollyInsideObjectsSkipCullingAndProjection)
{
    CCamera camera;
    SetUpCamera(camera);
    C3DFrame frame;
    frame.Translation(C3DFrame::World(), V3(0, 0, 60));
    const CMesh cube = Build(CubeRecord(5));
    for (P::PathType path : {P::p6Path, P::sseSoaPath, P::sseAosPath}) {
        // The arrays are filled with -7 as a marker. The cube's camera-space vertices have x and y
        // of ±5 and z of 55 or 65, so an entry still at -7 was never written.
        CPipelineProbe pipeline(64, 64, 0);
        for (auto& g : pipeline.iGlobalVertices)
            g.v = V3(-7, -7, -7);
        // Starts the path directly and then calls its kernel by hand, bypassing ChoosePath, so the
        // processor's features have no say.
        pipeline.BeginPath(path);
        unsigned flags = P::clip;
        if (path == P::p6Path)
            pipeline.HardTransformCAsmX86xP6(camera, frame, cube, flags);
        else if (path == P::sseSoaPath)
            pipeline.HardTransformCAsmSosX86iSSE(camera, frame, cube, flags);
        else
            pipeline.HardTransformCAsmAosX86iSSE(camera, frame, cube, flags);
        const bool fast = path != P::sseAosPath;
        // The kernel reports the fast path by adding bits to the caller's flags; either bit is
        // enough for this check.
        EXPECT_EQ((flags & (P::doNotCull | P::doNotProject)) != 0, fast) << path;
        EXPECT_EQ(pipeline.iGlobalVertices[0].v == V3(-7, -7, -7), fast) << path;
        EXPECT_EQ(pipeline.ObjectClippedCode(), 0u);
        // With normalize there is no box test, so no fast path either.
        flags = P::clip | P::normalize;
        // This part uses the P6 kernel in every round, whichever path the loop is on, and reuses
        // the pipeline that path has just run on.
        pipeline.BeginPath(P::p6Path);
        pipeline.HardTransformCAsmX86xP6(camera, frame, cube, flags);
        EXPECT_EQ(flags & (P::doNotCull | P::doNotProject), 0u);
    }
}

} // namespace
