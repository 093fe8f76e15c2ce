// The processor paths: which kernels an object takes, and the wrappers
// that prepare the pipeline's and the mesh's arrays for a kernel, call it
// and store its results.
#include <algorithm>
#include <cstring>

#include "engine/core/system.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline_kernels.h"
#include "engine/render/polygon_pipeline.h"

namespace Vezaziz {

namespace {

// All three helpers round up, so 5 vertices make 3 pairs, 2 groups of four and 1 group of eight. A
// kernel given such a count works on whole groups and so reaches past the last vertex; the arrays
// passed with it need room up to the rounded count.
unsigned Pairs(unsigned v) { return (v + 1) / 2; }
unsigned GroupsOfFour(unsigned n) { return (n + 3) / 4; }
unsigned GroupsOfEight(unsigned v) { return (v + 7) / 8; }

// The kernels walk the mesh's arrays by their end markers and padding; a
// mesh without faces, or without the structure-of-arrays copies its counts
// call for, takes the portable routines.
bool KernelsFit(const CMesh& mesh, bool structureOfArrays)
{
    const unsigned v = mesh.VertexNumber(), f = mesh.FaceNumber();
    if (v == 0 || f == 0 || mesh.VertexArraySize() < v)
        return false;
    // A group of eight vertices fills two blocks of four, and one block more is asked for beyond
    // the last. With 9 vertices and 5 faces that means at least 2 * 2 + 1 = 5 vertex blocks and 2
    // + 1 = 3 plane blocks.
    return !structureOfArrays || (mesh.VertexSOSBlockNumber() >= 2 * std::size_t(GroupsOfEight(v)) + 1 &&
                                  mesh.FacePlaneSOSBlockNumber() >= std::size_t(GroupsOfFour(f)) + 1);
}

float* Floats(CPolygonPipelineVector* p) { return reinterpret_cast<float*>(p); }
float* Floats(CT4DVector<float>* p) { return reinterpret_cast<float*>(p); }

} // namespace

CPolygonPipeline::PathType CPolygonPipeline::ChoosePath(const CCamera& camera, const CMesh& mesh) const
{
    // cFeatures is consulted only for automaticPath; a path set in iPath is taken as given. On
    // automatic, SSE wins over P6 when a processor reports both, and one that reports neither gets
    // the portable path.
    PathType path = iPath;
    if (path == automaticPath) {
        const std::uint32_t features = CSystem::cFeatures;
        path = (features & CSystem::iSSE) ? sseSoaPath : (features & CSystem::xP6) ? p6Path : portablePath;
    }
    // The kernels project in perspective only, so every other camera kind falls back here, as does
    // a mesh that fails KernelsFit. sseAosPath asks for the structure-of-arrays copies as well
    // although its vertices are one entry each, because CullFaces gives both SSE paths the kernels
    // that read the mesh's planes in blocks.
    if (path != portablePath &&
        (camera.Kind() != CCamera::perspective || !KernelsFit(mesh, path == sseSoaPath || path == sseAosPath)))
        path = portablePath;
    return path;
}

void CPolygonPipeline::BeginPath(PathType path)
{
    // CullFaces, CullSoftFaces, Project and RenormalizePath read iCurrentPath rather than take the
    // path as an argument, so this has to run before them for each object. A path left from the
    // previous object could send blocks to a routine that expects single entries.
    iCurrentPath = path;
    if (path == p6Path)
        InitPolygonPipelineAsmX86xP6();
    else if (path == sseSoaPath || path == sseAosPath)
        InitPolygonPipelineAsmX86iSSE();
}

void CPolygonPipeline::RenormalizePath(const CMesh& mesh)
{
    // The object's soft cull must have run, since this works from the face planes, face flags and
    // vertex flags that the cull left behind.
    renormalizeClock.Start();
    if (iCurrentPath == p6Path)
        RenormalizeCAsmX86xP6(mesh);
    else if (iCurrentPath == sseSoaPath || iCurrentPath == sseAosPath)
        RenormalizeCAsmAosX86iSSE(mesh);
    else
        Renormalize(mesh);
    renormalizeClock.Stop();
}

void CPolygonPipeline::CullFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags)
{
    const bool sse = iCurrentPath == sseSoaPath || iCurrentPath == sseAosPath;
    switch (flags & cullMask) {
    case perspective:
        if (iCurrentPath == p6Path)
            CullPerspectiveTriangleFacesCAsmX86xP6(camera, frame, mesh);
        else if (sse)
            CullPerspectiveTriangleFacesCAsmSosX86iSSE(camera, frame, mesh);
        else
            CullPerspectiveTriangleFaces(camera, frame, mesh);
        break;
    // notClipped on its own stands for perspective: the orthographic and projective cases are told
    // apart by bits of their own. CullTransformAndProject adds notClipped once iObjectClipped is
    // 0, which selects the routines that need no plane codes.
    case notClipped:
        if (iCurrentPath == p6Path)
            CullPerspectiveNotClippedTriangleFacesCAsmX86xP6(camera, frame, mesh);
        else if (sse)
            CullPerspectiveNotClippedTriangleFacesCAsmSosX86iSSE(camera, frame, mesh);
        else
            CullPerspectiveNotClippedTriangleFaces(camera, frame, mesh);
        break;
    case orthographic:
        CullOrthographicTriangleFaces(camera, frame, mesh);
        break;
    case notClipped | orthographic:
        CullOrthographicNotClippedTriangleFaces(camera, frame, mesh);
        break;
    case projective:
        CullProjectiveTriangleFaces(camera, frame, mesh);
        break;
    case notClipped | projective:
        CullProjectiveNotClippedTriangleFaces(camera, frame, mesh);
        break;
    // Combinations with normalize land here, because a deformed object's stored planes no longer
    // match its vertices. Without normalize an unlisted combination changes no face flag.
    default:
        if (flags & normalize)
            CullSoftFaces(camera, mesh, flags);
        break;
    }
}

void CPolygonPipeline::CullSoftFaces(const CCamera& camera, const CMesh& mesh, unsigned flags)
{
    // No frame is needed, as the normals are rebuilt from the camera-space vertices in
    // iGlobalVertices. These must be one entry per vertex by now, which CullTransformAndProject
    // sees to by sending normalize objects on sseSoaPath through the array-of-structures
    // transform.
    const bool sse = iCurrentPath == sseSoaPath || iCurrentPath == sseAosPath;
    switch (flags & cullMask) {
    case normalize:
        if (iCurrentPath == p6Path)
            CullPerspectiveTriangleSoftFacesCAsmX86xP6(camera, mesh);
        else if (sse)
            CullPerspectiveTriangleSoftFacesCAsmAosX86iSSE(camera, mesh);
        else
            CullPerspectiveTriangleSoftFaces(camera, mesh);
        break;
    case normalize | notClipped:
        if (iCurrentPath == p6Path)
            CullPerspectiveNotClippedTriangleSoftFacesCAsmX86xP6(camera, mesh);
        else if (sse)
            CullPerspectiveNotClippedTriangleSoftFacesCAsmAosX86iSSE(camera, mesh);
        else
            CullPerspectiveNotClippedTriangleSoftFaces(camera, mesh);
        break;
    case normalize | orthographic:
        CullOrthographicTriangleSoftFaces(camera, mesh);
        break;
    case normalize | notClipped | orthographic:
        CullOrthographicNotClippedTriangleSoftFaces(camera, mesh);
        break;
    case normalize | projective:
        CullProjectiveTriangleSoftFaces(camera, mesh);
        break;
    case normalize | notClipped | projective:
        CullProjectiveNotClippedTriangleSoftFaces(camera, mesh);
        break;
    default:
        break;
    }
}

// arrayOfStructures: the camera-space vertices are one entry per vertex
// (deformed objects, bones, the portable transforms), not the blocks of
// the structure-of-arrays transform.
void CPolygonPipeline::Project(const CCamera& camera, const CMesh& mesh, unsigned flags, bool arrayOfStructures)
{
    switch (flags & cameraMask) {
    case perspective:
        // The layout decides between the SSE routines, not the path alone: on sseSoaPath a rigid
        // object's vertices still lie in blocks, while a soft, normalized or skeleton object has
        // single entries. Reading one as the other would mix the x, y and z of neighbouring
        // vertices.
        if (iCurrentPath == p6Path)
            PerspectiveProjectCAsmX86xP6(camera, mesh);
        else if (iCurrentPath == sseAosPath || (iCurrentPath == sseSoaPath && arrayOfStructures))
            PerspectiveProjectCAsmAosX86iSSE(camera, mesh);
        else if (iCurrentPath == sseSoaPath)
            PerspectiveProjectCAsmSosX86iSSE(camera, mesh);
        else
            PerspectiveProject(camera, mesh);
        break;
    case orthographic:
        OrthographicProject(camera, mesh);
        break;
    case projective:
        ProjectiveProject(camera, mesh);
        break;
    default:
        break;
    }
}

void CPolygonPipeline::HardTransformCAsmX86xP6(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                               unsigned& flags)
{
    // All six plane bits are set until a test says otherwise, so an object that skips the box test
    // is treated as possibly crossing every plane and gets full vertex codes. CCamera::out must
    // lie outside 0x3F, or such an object would be dropped by the next check.
    iObjectClipped = 0x3F;
    if ((flags & clip) && !(flags & normalize)) {
        clipClock.Start();
        iObjectClipped = ClipObjectAsmX86xP6(frame, camera, mesh.AsmDataAOSPointer());
        clipClock.Stop();
    }
    if (iObjectClipped & CCamera::out) {
        iObjectCulled = 0x3F;
        return;
    }
    // This comes before the transform, so an object found hidden costs no vertex work. The null
    // test is needed because HZBufferCullObjectCAsmX86xP6 dereferences iHzBuffer without asking.
    if (iHzBuffer != nullptr && (flags & hzCullObject) && !(flags & normalize)) {
        hzCullObjectClock.Start();
        const bool hidden = HZBufferCullObjectCAsmX86xP6(camera, mesh);
        hzCullObjectClock.Stop();
        if (hidden) {
            iObjectCulled = 0x3F;
            return;
        }
    }
    transformClock.Start();
    const unsigned v = mesh.VertexNumber();
    if (iObjectClipped != 0) {
        // andCodes keeps a plane only if every vertex is outside it, orCodes if at least one is.
        // Two vertices coded left and left | top give left for the AND, and the object is culled;
        // left and 0 give 0 for the AND and left for the OR, so it is kept and clipped. An OR of 0
        // lets the driver add notClipped even though the box test could not settle it.
        const CPipelineCodes codes = TransformAsmX86xP6(frame, camera, iVertexFlags.data(), iGlobalVertices.data(),
                                                        mesh.VertexPointer(), v);
        iObjectCulled = codes.andCodes;
        iObjectClipped = codes.orCodes;
    } else {
        // Wholly inside: cull in object space, then project the used
        // vertices straight from the mesh.
        iObjectCulled = 0;
        // The order matters: the flags are cleared, the cull marks the vertices its kept faces
        // use, and the projection reads those marks. doNotCull and doNotProject travel back
        // through the flags reference so the driver does not repeat either step. The projection is
        // not handed iGlobalVertices, so nothing later may count on this object's camera-space
        // positions there.
        std::memset(iVertexFlags.data(), 0, v);
        CullPerspectiveNotClippedTriangleFacesCAsmX86xP6(camera, frame, mesh);
        flags |= doNotCull | doNotProject;
        TransformAndProjectWOClipWOSaveAsmX86xP6(frame, camera, iVertexFlags.data(), iProjectedVertices.data(),
                                                 mesh.VertexPointer(), v);
    }
    transformClock.Stop();
}

void CPolygonPipeline::HardTransformCAsmSosX86iSSE(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                                   unsigned& flags)
{
    iObjectClipped = 0x3F;
    // There is no normalize test here, unlike in the two sibling transforms, because the driver
    // sends such objects to HardTransformCAsmAosX86iSSE even on sseSoaPath.
    if (flags & clip) {
        clipClock.Start();
        iObjectClipped = ClipObjectAsmSosX86iSSE(frame, camera, mesh.AsmDataSOAPointer());
        clipClock.Stop();
    }
    if (iObjectClipped & CCamera::out) {
        iObjectCulled = 0x3F;
        return;
    }
    if (iHzBuffer != nullptr && (flags & hzCullObject)) {
        hzCullObjectClock.Start();
        const bool hidden = HZBufferCullObjectCAsmSosX86iSSE(camera, mesh);
        hzCullObjectClock.Stop();
        if (hidden) {
            iObjectCulled = 0x3F;
            return;
        }
    }
    transformClock.Start();
    const unsigned v = mesh.VertexNumber();
    if (iObjectClipped != 0) {
        // iGlobalVertices receives blocks here, and indexing it by vertex gives nonsense until
        // PerspectiveProjectCAsmSosX86iSSE has turned it round. The kernel takes whole groups: 9
        // vertices go in as 2 groups, so flags and positions for 16 entries are covered.
        const CPipelineCodes codes = TransformAsmSosX86iSSE(frame, camera, iVertexFlags.data(),
                                                            Floats(iGlobalVertices.data()), mesh.VertexSOSPointer(),
                                                            GroupsOfEight(v));
        iObjectCulled = codes.andCodes;
        iObjectClipped = codes.orCodes;
    } else {
        flags |= doNotProject;
        iObjectCulled = 0;
        // The clearing is rounded up like the groups. For 9 vertices 16 flags are zeroed, while
        // the projection below handles 3 groups of four, 12 entries; clearing only 9 would leave
        // stale marks in the padding for it to act on.
        std::memset(iVertexFlags.data(), 0, std::size_t(GroupsOfEight(v)) * 8);
        CullPerspectiveNotClippedTriangleFacesCAsmSosX86iSSE(camera, frame, mesh);
        flags |= doNotCull;
        TransformAndProjectUsedWOClipWOSaveAsmSosX86iSSE(frame, camera, iVertexFlags.data(), iProjectedVertices.data(),
                                                         mesh.VertexSOSPointer(), GroupsOfFour(v));
    }
    transformClock.Stop();
}

void CPolygonPipeline::HardTransformCAsmAosX86iSSE(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                                   unsigned& flags)
{
    iObjectClipped = 0x3F;
    if ((flags & clip) && !(flags & normalize)) {
        clipClock.Start();
        iObjectClipped = ClipObjectAsmAosX86iSSE(frame, camera, mesh.AsmDataAOSPointer());
        clipClock.Stop();
    }
    if (iObjectClipped & CCamera::out) {
        iObjectCulled = 0x3F;
        return;
    }
    if (iHzBuffer != nullptr && (flags & hzCullObject) && !(flags & normalize)) {
        hzCullObjectClock.Start();
        const bool hidden = HZBufferCullObjectCAsmAosX86iSSE(camera, mesh);
        hzCullObjectClock.Stop();
        if (hidden) {
            iObjectCulled = 0x3F;
            return;
        }
    }
    transformClock.Start();
    const unsigned v = mesh.VertexNumber();
    if (iObjectClipped != 0) {
        const CPipelineCodes codes = TransformAsmAosX86iSSE(frame, camera, iVertexFlags.data(),
                                                            iGlobalVertices.data(), mesh.VertexPointer(), v);
        iObjectCulled = codes.andCodes;
        iObjectClipped = codes.orCodes;
    } else {
        // No fast path here: the object goes on as a clipped one would.
        iObjectCulled = 0;
        // The flags start at 0 because neither doNotCull nor doNotProject is set on this route:
        // the driver's cull adds the used marks to them and Project then picks its vertices by
        // those marks.
        std::memset(iVertexFlags.data(), 0, v);
        TransformWOClipAsmAosX86iSSE(frame, camera, iGlobalVertices.data(), mesh.VertexPointer(), v);
    }
    transformClock.Stop();
}

namespace {

// Runs the transform kernel over each bone's run of vertices, each bone
// with a transform of its own.
template <class Kernel>
void SkeletonRuns(const CPolygonPipeline::SkeletonType& skeleton, const CMesh& mesh, std::uint32_t& culled,
                  std::uint32_t& clipped, Kernel kernel)
{
    // The starting values are neutral for AND and OR. If no bone has a vertex to transform, culled
    // keeps all its bits and the driver drops the object.
    culled = 0xFFFFFFFF;
    clipped = 0;
    unsigned start = 0, k = 0;
    for (auto e = skeleton.Begin(); e != skeleton.End(); ++e, ++k) {
        if (k >= mesh.FrameVertexCountNumber())
            break;
        // The count is cut to the vertices left, so with 100 vertices and counts of 60 and 50 the
        // second bone gets 40. It also keeps start from passing VertexNumber, without which the
        // unsigned subtraction would wrap. A bone with no vertices is skipped, yet k moves on with
        // it so counts and bones stay matched.
        const unsigned n = std::min<unsigned>(mesh.FrameVertexCount(k), mesh.VertexNumber() - start);
        if (n == 0)
            continue;
        flagPolygonPipelineAsm = 0;
        const CPipelineCodes codes = kernel(e->Frame(), start, n);
        culled &= codes.andCodes;
        clipped |= codes.orCodes;
        start += n;
    }
}

} // namespace

void CPolygonPipeline::PerspectiveSkeletonTransformCAsmX86xP6(const CCamera& camera, const SkeletonType& skeleton,
                                                              const CMesh& mesh, unsigned&)
{
    transformClock.Start();
    // All three arrays are offset by the bone's start, so a vertex keeps its mesh-wide index and
    // the face indices remain good for the cull that follows.
    SkeletonRuns(skeleton, mesh, iObjectCulled, iObjectClipped, [&](const C3DFrame& bone, unsigned start, unsigned n) {
        return TransformAsmX86xP6(bone, camera, iVertexFlags.data() + start, iGlobalVertices.data() + start,
                                  mesh.VertexPointer() + start, n);
    });
    transformClock.Stop();
}

void CPolygonPipeline::PerspectiveSkeletonTransformCAsmAosX86iSSE(const CCamera& camera,
                                                                  const SkeletonType& skeleton, const CMesh& mesh,
                                                                  unsigned&)
{
    transformClock.Start();
    SkeletonRuns(skeleton, mesh, iObjectCulled, iObjectClipped, [&](const C3DFrame& bone, unsigned start, unsigned n) {
        return TransformAsmAosX86iSSE(bone, camera, iVertexFlags.data() + start, iGlobalVertices.data() + start,
                                      mesh.VertexPointer() + start, n);
    });
    transformClock.Stop();
}

bool CPolygonPipeline::HZBufferCullObjectCAsmX86xP6(const CCamera& camera, const CMesh& mesh)
{
    // The kernel returns 0 for an object that cannot be seen, and the wrappers turn that into true
    // for hidden. The caller has to have checked iHzBuffer.
    return HZBufferCullObjectAsmX86xP6(camera.Viewport(), camera, *iHzBuffer, mesh.AsmDataAOSPointer()) == 0;
}

bool CPolygonPipeline::HZBufferCullObjectCAsmSosX86iSSE(const CCamera& camera, const CMesh& mesh)
{
    return HZBufferCullObjectAsmSosX86iSSE(camera.Viewport(), camera, *iHzBuffer, mesh.AsmDataSOAPointer()) == 0;
}

bool CPolygonPipeline::HZBufferCullObjectCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh)
{
    return HZBufferCullObjectAsmAosX86iSSE(camera.Viewport(), camera, *iHzBuffer, mesh.AsmDataAOSPointer()) == 0;
}

void CPolygonPipeline::CullPerspectiveTriangleFacesCAsmX86xP6(const CCamera& camera, const C3DFrame& frame,
                                                              const CMesh& mesh)
{
    // LocalCamera has to come first: the kernel gets the eye from iLocalCamera, which otherwise
    // still holds the position in the previous object's space.
    LocalCamera(camera, frame);
    CullPerspectiveHardFacesAsmX86xP6(iFaceFlags.data(), mesh.FaceVertexIndexPointer(), iVertexFlags.data(),
                                      mesh.FacePlanePointer(), iLocalCamera, mesh.FaceNumber());
}

void CPolygonPipeline::CullPerspectiveNotClippedTriangleFacesCAsmX86xP6(const CCamera& camera,
                                                                        const C3DFrame& frame, const CMesh& mesh)
{
    LocalCamera(camera, frame);
    CullWOClipPerspectiveHardFacesAsmX86xP6(iFaceFlags.data(), mesh.FaceVertexIndexPointer(), iVertexFlags.data(),
                                            mesh.FacePlanePointer(), iLocalCamera, mesh.FaceNumber());
}

void CPolygonPipeline::CullPerspectiveTriangleFacesCAsmSosX86iSSE(const CCamera& camera, const C3DFrame& frame,
                                                                  const CMesh& mesh)
{
    LocalCamera(camera, frame);
    CullPerspectiveHardFacesAsmSosX86iSSE(iFaceFlags.data(), mesh.FaceVertexIndexPointer(), iVertexFlags.data(),
                                          mesh.FacePlaneSOSPointer(), iLocalCamera, mesh.FaceNumber());
}

void CPolygonPipeline::CullPerspectiveNotClippedTriangleFacesCAsmSosX86iSSE(const CCamera& camera,
                                                                            const C3DFrame& frame, const CMesh& mesh)
{
    LocalCamera(camera, frame);
    // This kernel gets both the number of groups and the true face count, 2 and 5 for 5 faces, so
    // the surplus lanes of the last group can be told from real faces.
    CullWOClipPerspectiveHardFacesAsmSosX86iSSE(iFaceFlags.data(), mesh.FaceVertexIndexPointer(),
                                                iVertexFlags.data(), mesh.FacePlaneSOSPointer(), iLocalCamera,
                                                GroupsOfFour(mesh.FaceNumber()), mesh.FaceNumber());
}

void CPolygonPipeline::CullPerspectiveTriangleSoftFacesCAsmX86xP6(const CCamera&, const CMesh& mesh)
{
    // No face count is passed; the kernel stops at the index array's end marker. iFacePlanes is
    // output here, and RenormalizePath later reads the planes written to it.
    CullPerspectiveSoftFacesAsmX86xP6(mesh.FaceVertexIndexPointer(), iVertexFlags.data(), iFacePlanes.data(),
                                      iGlobalVertices.data(), iFaceFlags.data());
}

void CPolygonPipeline::CullPerspectiveNotClippedTriangleSoftFacesCAsmX86xP6(const CCamera&, const CMesh& mesh)
{
    CullWOClipPerspectiveSoftFacesAsmX86xP6(mesh.FaceVertexIndexPointer(), iVertexFlags.data(), iFacePlanes.data(),
                                            iGlobalVertices.data(), iFaceFlags.data());
}

void CPolygonPipeline::CullPerspectiveTriangleSoftFacesCAsmAosX86iSSE(const CCamera&, const CMesh& mesh)
{
    CullPerspectiveSoftFacesAsmAosX86iSSE(mesh.FaceVertexIndexPointer(), iVertexFlags.data(), iFacePlanes.data(),
                                          iGlobalVertices.data(), iFaceFlags.data());
}

void CPolygonPipeline::CullPerspectiveNotClippedTriangleSoftFacesCAsmAosX86iSSE(const CCamera&, const CMesh& mesh)
{
    CullWOClipPerspectiveSoftFacesAsmAosX86iSSE(mesh.FaceVertexIndexPointer(), iVertexFlags.data(),
                                                iFacePlanes.data(), iGlobalVertices.data(), iFaceFlags.data());
}

void CPolygonPipeline::PerspectiveProjectCAsmX86xP6(const CCamera& camera, const CMesh& mesh)
{
    PerspectiveProjectAsmX86xP6(camera, iVertexFlags.data(), iGlobalVertices.data(), iProjectedVertices.data(),
                                mesh.VertexNumber());
}

void CPolygonPipeline::PerspectiveProjectCAsmSosX86iSSE(const CCamera& camera, const CMesh& mesh)
{
    const unsigned groups = GroupsOfFour(mesh.VertexNumber());
    // The projection reads the positions as blocks, so both arrays may be turned into one entry
    // per vertex only after it. The conversion is done in place, after which
    // HZBufferCullTriangleFacesCAsmAosX86iSSE can index them by vertex. Running it twice on the
    // same object would scramble them.
    PerspectiveProjectAsmSosX86iSSE(camera, Floats(iGlobalVertices.data()), iVertexFlags.data(),
                                    Floats(iProjectedVertices.data()), groups);
    Sos2Aos3D24DCheeseAsmX86iSSE(Floats(iGlobalVertices.data()), iVertexFlags.data(), groups);
    Sos2Aos4D24DCheeseAsmX86iSSE(Floats(iProjectedVertices.data()), iVertexFlags.data(), groups);
}

void CPolygonPipeline::PerspectiveProjectCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh)
{
    // An odd vertex count is rounded up to a whole pair, so 5 vertices are handled as 3 pairs and
    // each of the three arrays needs an entry beyond the last vertex.
    PerspectiveProjectAsmAosX86iSSE(camera, iVertexFlags.data(), iGlobalVertices.data(), iProjectedVertices.data(),
                                    Pairs(mesh.VertexNumber()));
}

void CPolygonPipeline::HZBufferCullTriangleFacesCAsmX86xP6(const CCamera& camera, const CMesh& mesh)
{
    if (iHzBuffer == nullptr)
        return;
    // An object with no clip bits lies wholly in view, so its faces go to the kernel without
    // clipping; the other kernel takes faces whose corners may be off the viewport. Projection
    // must have run, since both read iProjectedVertices.
    if (iObjectClipped == 0)
        HZBufferCullWOClipFacesAsmX86xP6(camera.Viewport(), iFaceFlags.data(), mesh.FaceVertexIndexPointer(),
                                         iProjectedVertices.data(), *iHzBuffer, mesh.FaceNumber());
    else
        HZBufferCullFacesAsmX86xP6(camera.Viewport(), iFaceFlags.data(), mesh.FaceVertexIndexPointer(),
                                   iProjectedVertices.data(), *iHzBuffer, mesh.FaceNumber());
}

void CPolygonPipeline::HZBufferCullTriangleFacesCAsmAosX86iSSE(const CCamera& camera, const CMesh& mesh)
{
    if (iHzBuffer == nullptr)
        return;
    if (iObjectClipped == 0)
        HZBufferCullWOClipFacesAsmAosX86iSSE(camera.Viewport(), iFaceFlags.data(), mesh.FaceVertexIndexPointer(),
                                             iProjectedVertices.data(), *iHzBuffer, mesh.FaceNumber());
    else
        HZBufferCullFacesAsmAosX86iSSE(camera.Viewport(), iFaceFlags.data(), mesh.FaceVertexIndexPointer(),
                                       iProjectedVertices.data(), *iHzBuffer, mesh.FaceNumber());
}

namespace {

bool HasNormalSlots(const CMesh& mesh)
{
    return mesh.WedgeNormalNumber() > 0 && mesh.FaceVertexWedgeNormalIndexPointer() != nullptr &&
           mesh.FaceNumber() > 0;
}

} // namespace

void CPolygonPipeline::RenormalizeCAsmX86xP6(const CMesh& mesh)
{
    if (!HasNormalSlots(mesh))
        return;
    // The slots are sums while the kernel runs, so they are reset first; otherwise the previous
    // object's normals would be added in.
    std::fill_n(iWedgeNormals.begin(), mesh.WedgeNormalNumber(), CMeshWedgeNormal());
    RenormalizeAsmX86xP6(mesh.FaceVertexWedgeNormalIndexPointer(), iFaceFlags.data(), mesh.WedgeNormalNumber(),
                         mesh.FaceVertexIndexPointer(), iFacePlanes.data(), iWedgeNormals.data(), iVertexFlags.data());
}

void CPolygonPipeline::RenormalizeCAsmAosX86iSSE(const CMesh& mesh)
{
    if (!HasNormalSlots(mesh))
        return;
    std::fill_n(iWedgeNormals.begin(), mesh.WedgeNormalNumber(), CMeshWedgeNormal());
    RenormalizeAsmAosX86iSSE(mesh.FaceVertexWedgeNormalIndexPointer(), iFaceFlags.data(), mesh.WedgeNormalNumber(),
                             mesh.FaceVertexIndexPointer(), iFacePlanes.data(), iWedgeNormals.data(),
                             iVertexFlags.data());
}

} // namespace Vezaziz
