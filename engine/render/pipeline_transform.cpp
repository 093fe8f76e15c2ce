// Transform, cull and project: the stage driver and its portable routines.
#include <algorithm>
#include <cfloat>

#include "engine/core/transformer.h"
#include "engine/render/camera.h"
#include "engine/render/hzbuffer.h"
#include "engine/render/polygon_pipeline.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;

// The camera's point clip code, with the perspective case inlined.
class CVertexCoder {
public:
    // Kind and slopes are read once so that coding a vertex needs no camera calls in the
    // perspective case. iCamera is a reference for the other kinds, so the camera has to outlive
    // the coder.
    explicit CVertexCoder(const CCamera& camera)
        : iCamera(camera),
          iPerspective(camera.Kind() == CCamera::perspective),
          iFront(camera.Front()),
          iBack(camera.Back()),
          iLeft(camera.DXLeftOverZ()),
          iRight(camera.DXRightOverZ()),
          iTop(camera.DYTopOverZ()),
          iBottom(camera.DYBottomOverZ())
    {
    }

    std::uint8_t operator()(const V3& p) const
    {
        if (!iPerspective)
            return static_cast<std::uint8_t>(iCamera.Clip(p));
        const float x = p.iC[0], y = p.iC[1], z = p.iC[2];
        // The sides are slopes over z, compared by multiplying so that no division by z is needed.
        // With iRight = 0.5 and z = 10 the limit is 5, and x = 6 is coded right. front and back
        // exclude each other, as do left and right, and top and bottom, so a point has at most
        // three of the six bits.
        unsigned code = z < iFront ? CCamera::front : z > iBack ? CCamera::back : 0u;
        code |= x < z * iLeft ? CCamera::left : x > z * iRight ? CCamera::right : 0u;
        code |= y < z * iTop ? CCamera::top : y > z * iBottom ? CCamera::bottom : 0u;
        return static_cast<std::uint8_t>(code);
    }

private:
    const CCamera& iCamera;
    bool iPerspective;
    float iFront, iBack, iLeft, iRight, iTop, iBottom;
};

// The kinds that clip and project.
bool ProjectingKind(const CCamera& camera)
{
    const std::uint32_t kind = camera.Kind();
    return kind == CCamera::perspective || kind == CCamera::orthographic || kind == CCamera::projective ||
           kind == CCamera::mirror;
}

// A world point in the frame's space.
V3 ToLocal(const C3DFrame& frame, const V3& world)
{
    // The inner calls undo translation and then rotation, the outer one the scale, the reverse of
    // how a local point is taken to the world.
    return InverseTransform(frame.GlobalScale(),
                            InverseTransform(frame.GlobalRotation(), world - frame.GlobalTranslation()));
}

} // namespace

void CPolygonPipeline::CullTransformAndProject(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh,
                                               unsigned flags)
{
    // f is a working copy: the processor transforms take it by reference and may add doNotCull and
    // doNotProject, while HardTransform takes it by value and leaves it as it is.
    unsigned f = flags;
    if (!CheckMesh(mesh)) {
        // A refused mesh still gets a valid iFaceFlagSource, and iCullSource is dropped so that
        // one object's mask cannot be applied to the next.
        iObjectCulled = 0x3F;
        iCullSource = nullptr;
        iFaceFlagSource = iFaceFlags.data();
        return;
    }
    const PathType path = ChoosePath(camera, mesh);
    BeginPath(path);
    ++objectCount;
    if (f & transform) {
        if (!ProjectingKind(camera)) {
            iObjectCulled = 0x3F;
        } else {
            switch (f & transformMask) {
            case perspective:
                if (path == p6Path)
                    HardTransformCAsmX86xP6(camera, frame, mesh, f);
                else if (path == sseAosPath || (path == sseSoaPath && (f & normalize)))
                    HardTransformCAsmAosX86iSSE(camera, frame, mesh, f);
                else if (path == sseSoaPath)
                    HardTransformCAsmSosX86iSSE(camera, frame, mesh, f);
                else
                    HardTransform(camera, frame, mesh, f);
                break;
            case orthographic:
            case projective:
                HardTransform(camera, frame, mesh, f);
                break;
            case soft | perspective:
            case soft | orthographic:
            case soft | projective:
                SoftTransform(camera, frame, mesh, f);
                break;
            default:
                // A mirror object: nothing to transform, nothing to draw.
                iObjectCulled = 0x3F;
                break;
            }
        }
        // The order is cull, then project: the cull marks the vertices that kept faces use and
        // Project works on those alone. The mask picks the six plane bits, and any of them left in
        // iObjectCulled means all vertices were outside one plane or an earlier test rejected the
        // object.
        if (!(iObjectCulled & 0x3F)) {
            ++drawnObjectCount;
            if (iObjectClipped == 0)
                f |= notClipped;
            cullClock.Start();
            if (!(f & doNotCull))
                CullFaces(camera, frame, mesh, f);
            cullClock.Stop();
            projectClock.Start();
            if (!(f & doNotProject))
                Project(camera, mesh, f, (f & (normalize | soft)) != 0);
            projectClock.Stop();
        }
    }
    // This runs for culled and untransformed objects too, because it sets iFaceFlagSource and uses
    // up iCullSource.
    UserCullFaces(mesh, f);
}

void CPolygonPipeline::CullTransformAndProject(const CCamera& camera, const SkeletonType& skeleton,
                                               const CMesh& mesh, unsigned flags)
{
    unsigned f = flags;
    if (!CheckMesh(mesh)) {
        iObjectCulled = 0x3F;
        iCullSource = nullptr;
        iFaceFlagSource = iFaceFlags.data();
        return;
    }
    const PathType path = ChoosePath(camera, mesh);
    BeginPath(path);
    if (f & transform) {
        if (!ProjectingKind(camera)) {
            iObjectCulled = 0x3F;
        } else {
            switch (f & transformMask) {
            case perspective:
                if (path == p6Path)
                    PerspectiveSkeletonTransformCAsmX86xP6(camera, skeleton, mesh, f);
                else if (path == sseSoaPath || path == sseAosPath)
                    PerspectiveSkeletonTransformCAsmAosX86iSSE(camera, skeleton, mesh, f);
                else
                    SkeletonTransform(camera, skeleton, mesh, f);
                break;
            case orthographic:
            case projective:
                SkeletonTransform(camera, skeleton, mesh, f);
                break;
            default:
                iObjectCulled = 0x3F;
                break;
            }
        }
        if (!(iObjectCulled & 0x3F)) {
            if (iObjectClipped == 0)
                f |= notClipped;
            // Bones move the vertices apart: the faces are always rebuilt
            // in camera space, whether or not the caller said normalize.
            cullClock.Start();
            CullSoftFaces(camera, mesh, f | normalize);
            cullClock.Stop();
            projectClock.Start();
            // The last argument is true whatever the flags say, as both SSE paths used the
            // array-of-structures transform for the bones.
            Project(camera, mesh, f, true);
            projectClock.Stop();
        }
    }
    UserCullFaces(mesh, f);
}

namespace {

// Transforms vertices [first, first + count) with or without codes,
// accumulating the codes' AND and OR.
template <class Transformer>
void TransformRun(const CVertexCoder& coder, const Transformer& transformer, const CMesh& mesh, unsigned first,
                  unsigned count, bool codes, CPolygonPipelineVector* global, std::uint8_t* vertexFlags,
                  std::uint32_t& culled, std::uint32_t& clipped)
{
    const V3* vertices = mesh.VertexPointer();
    for (unsigned i = first; i < first + count; ++i) {
        // The transformer is given the mesh-wide index as well as the point, which lets
        // SoftTransform choose a matrix by vertex. Without codes the flags and the two
        // accumulators are left untouched, so the caller must have set them beforehand.
        const V3 g = transformer(i, vertices[i]);
        global[i].v = g;
        if (codes) {
            const std::uint8_t c = coder(g);
            vertexFlags[i] = c;
            culled &= c;
            clipped |= c;
        }
    }
}

} // namespace

void CPolygonPipeline::HardTransform(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned flags)
{
    const C3DTransformer toCamera(camera.Frame(), frame, 7);
    iObjectClipped = 0x3F;
    if ((flags & clip) && !(flags & normalize)) {
        clipClock.Start();
        iObjectClipped = camera.Clip(toCamera, mesh.Box());
        clipClock.Stop();
    }
    if (iObjectClipped & CCamera::out) {
        iObjectCulled = 0x3F;
        return;
    }
    if (iHzBuffer != nullptr && (flags & hzCullObject) && !(flags & normalize)) {
        hzCullObjectClock.Start();
        const bool hidden = HZBufferCullObject(camera, toCamera, mesh.Box());
        hzCullObjectClock.Stop();
        if (hidden) {
            iObjectCulled = 0x3F;
            return;
        }
    }
    transformClock.Start();
    const bool codes = iObjectClipped != 0;
    if (codes) {
        // Accumulating needs these neutral values, or the 0x3F from above would stay in the OR and
        // the object would never count as unclipped. When the box is wholly inside no codes are
        // computed, and the zeroed flags are what the cull then adds its marks to.
        iObjectClipped = 0;
        iObjectCulled = 0xFFFFFFFF;
    } else {
        iObjectCulled = 0;
        std::fill_n(iVertexFlags.begin(), mesh.VertexNumber(), std::uint8_t(0));
    }
    TransformRun(
        CVertexCoder(camera), [&toCamera](unsigned, const V3& p) { return toCamera.Transform(p); }, mesh, 0,
        mesh.VertexNumber(), codes, iGlobalVertices.data(), iVertexFlags.data(), iObjectCulled, iObjectClipped);
    transformClock.Stop();
}

void CPolygonPipeline::SoftTransform(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh, unsigned)
{
    transformClock.Start();
    iObjectCulled = 0xFFFFFFFF;
    iObjectClipped = 0;
    const C3DTransformer own(camera.Frame(), frame, 7);
    // Vertices with transformWithParent follow the parent's frame and the rest the object's own,
    // so a mesh can stretch between the two. A world frame stands in for its own parent. There is
    // no box test: the codes of the moved vertices alone decide culling and clipping.
    const C3DTransformer parent(camera.Frame(), frame.IsWorld() ? frame : frame.Parent(), 7);
    const bool flagged = mesh.HasVertexFlags();
    TransformRun(
        CVertexCoder(camera),
        [&](unsigned i, const V3& p) {
            const bool withParent = flagged && (mesh.VertexFlag(i) & CMesh::transformWithParent);
            return withParent ? parent.Transform(p) : own.Transform(p);
        },
        mesh, 0, mesh.VertexNumber(), true, iGlobalVertices.data(), iVertexFlags.data(), iObjectCulled,
        iObjectClipped);
    transformClock.Stop();
}

void CPolygonPipeline::SkeletonTransform(const CCamera& camera, const SkeletonType& skeleton, const CMesh& mesh,
                                         unsigned)
{
    transformClock.Start();
    iObjectCulled = 0xFFFFFFFF;
    iObjectClipped = 0;
    const CVertexCoder coder(camera);
    unsigned start = 0, k = 0;
    for (auto e = skeleton.Begin(); e != skeleton.End(); ++e, ++k) {
        if (k >= mesh.FrameVertexCountNumber())
            break;
        const unsigned n = std::min<unsigned>(mesh.FrameVertexCount(k), mesh.VertexNumber() - start);
        if (n == 0)
            continue;
        const C3DTransformer toCamera(camera.Frame(), e->Frame(), 7);
        TransformRun(
            coder, [&toCamera](unsigned, const V3& p) { return toCamera.Transform(p); }, mesh, start, n, true,
            iGlobalVertices.data(), iVertexFlags.data(), iObjectCulled, iObjectClipped);
        start += n;
    }
    transformClock.Stop();
}

bool CPolygonPipeline::HZBufferCullObject(const CCamera& camera, const C3DTransformer& transformer,
                                          const COBBox& box)
{
    const V3 c = transformer.iR * box.iCenter + transformer.iT;
    V3 a[3];
    // Each a[i] reaches from the centre to a side of the box in camera space, and the three low
    // bits of corner pick the signs: corner 5 is +a[0], -a[1], +a[2].
    for (int i = 0; i < 3; ++i)
        a[i] = transformer.iR * (box.iAxis[i] * box.iScale[i]);
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX, maxW = -FLT_MAX;
    for (int corner = 0; corner < 8; ++corner) {
        const V3 p = c + (corner & 1 ? a[0] : -a[0]) + (corner & 2 ? a[1] : -a[1]) + (corner & 4 ? a[2] : -a[2]);
        // A corner on or before the front plane has no usable projection, so the object is
        // reported as not hidden and left to the later stages.
        if (p.iC[2] <= camera.Front())
            return false;
        // w is largest at the nearest corner: depths 2 and 4 give 0.5 and 0.25, and maxW is 0.5.
        // Testing the whole rectangle at its nearest depth means that an object is only called
        // hidden if even its closest point would be.
        const float w = 1.0f / p.iC[2];
        minX = std::min(minX, p.iC[0] * w);
        maxX = std::max(maxX, p.iC[0] * w);
        minY = std::min(minY, p.iC[1] * w);
        maxY = std::max(maxY, p.iC[1] * w);
        maxW = std::max(maxW, w);
    }
    const CT2DVector<float>& focus = camera.Focus();
    const CT2DVector<float>& centre = camera.Center();
    const float x0 = focus.iC[0] * minX + centre.iC[0], x1 = focus.iC[0] * maxX + centre.iC[0];
    const float y0 = focus.iC[1] * minY + centre.iC[1], y1 = focus.iC[1] * maxY + centre.iC[1];
    const CViewport& v = camera.Viewport();
    // A rectangle wholly beside the viewport counts as hidden without asking the buffer.
    if (x1 < float(v.iLeft) || x0 > float(v.iRight) || y1 < float(v.iTop) || y0 > float(v.iBottom))
        return true;
    return !iHzBuffer->ViewportVisible(x0, y0, x1, y1, maxW);
}

void CPolygonPipeline::LocalCamera(const CCamera& camera, const C3DFrame& frame)
{
    // Both frames are validated before their global values are read. Moving the one eye into the
    // object's space lets the mesh's stored planes be tested as they are, without transforming a
    // plane per face.
    frame.Validate();
    camera.Frame().Validate();
    iLocalCamera = ToLocal(frame, camera.Frame().GlobalTranslation());
}

namespace {

// A face turned to the camera: clipped, it is culled when its three
// vertices lie outside one plane, else flagged with the planes it may cross
// and its vertices marked used; unclipped, it is flagged 0.
template <bool Clipped>
[[gnu::always_inline]] inline void MarkFrontFace(std::uint8_t& face, std::uint8_t& a, std::uint8_t& b, std::uint8_t& c)
{
    if constexpr (Clipped) {
        // Codes left, left | top and left share left, so the face is culled; left, right and 0
        // share nothing, so it is kept and flagged left | right. The mask is needed because a
        // vertex may already carry usedVertex from an earlier face. That bit can pass into the
        // face flag through the OR, so culledFace has to be a different one.
        if ((a & b & c) & CCamera::all) {
            face = CPolygonPipeline::culledFace;
            return;
        }
        face = a | b | c;
        a |= CPolygonPipeline::usedVertex;
        b |= CPolygonPipeline::usedVertex;
        c |= CPolygonPipeline::usedVertex;
    } else {
        face = 0;
        a = b = c = CPolygonPipeline::usedVertex;
    }
}

// The rigid face loop: the mesh's own planes against an eye in its space.
// Clipped objects keep a face unless all three vertices lie outside one
// plane, and flag it with the planes it may cross; objects wholly inside
// flag kept faces 0.
template <bool Clipped, class BackFacing>
void CullRigidFaces(const CMesh& mesh, std::uint8_t* faceFlags, std::uint8_t* codes, BackFacing backFacing)
{
    const unsigned faces = mesh.FaceVertexIndexNumber() / 3;
    const std::uint16_t* index = mesh.FaceVertexIndexPointer();
    for (unsigned i = 0; i < faces; ++i, index += 3) {
        // A face turned away marks no vertices, so those used by such faces alone are never
        // projected.
        if (backFacing(mesh.FacePlane(i))) {
            faceFlags[i] = CPolygonPipeline::culledFace;
            continue;
        }
        MarkFrontFace<Clipped>(faceFlags[i], codes[index[0]], codes[index[1]], codes[index[2]]);
    }
}

// The soft face loop: normals rebuilt from the camera-space vertices.
template <bool Clipped, class BackFacing>
void CullSoftFaceLoop(const CMesh& mesh, const CPolygonPipelineVector* global, C3DPlane* planes,
                      std::uint8_t* faceFlags, std::uint8_t* codes, BackFacing backFacing)
{
    const unsigned faces = mesh.FaceVertexIndexNumber() / 3;
    const std::uint16_t* index = mesh.FaceVertexIndexPointer();
    for (unsigned i = 0; i < faces; ++i, index += 3) {
        const V3& p0 = global[index[0]].v;
        // The normal is not scaled to unit length; only the sign of its dot product matters to the
        // test, and Renormalize scales it later. The plane is stored before the test because
        // Renormalize also reads those of culled faces. Its distance is a plain 0, so iFacePlanes
        // gives directions only.
        const V3 n = CrossProduct(global[index[1]].v - p0, global[index[2]].v - p0);
        planes[i] = C3DPlane(n, 0.0f);
        if (backFacing(n, p0)) {
            faceFlags[i] = CPolygonPipeline::culledFace;
            continue;
        }
        MarkFrontFace<Clipped>(faceFlags[i], codes[index[0]], codes[index[1]], codes[index[2]]);
    }
}

} // namespace

void CPolygonPipeline::CullPerspectiveTriangleFaces(const CCamera& camera, const C3DFrame& frame,
                                                    const CMesh& mesh)
{
    LocalCamera(camera, frame);
    const V3 eye = iLocalCamera;
    // An eye on the plane or behind it culls the face. With normal (0, 0, 1) and distance 2, an
    // eye at z = 5 gives 2 - 5 = -3 and the face is kept; z = 1 gives 1 and z = 2, edge-on, gives
    // 0, and both are culled.
    CullRigidFaces<true>(mesh, iFaceFlags.data(), iVertexFlags.data(),
                         [&eye](const C3DPlane& p) { return p.iD - DotProduct(p.iN, eye) >= 0.0f; });
}

void CPolygonPipeline::CullPerspectiveNotClippedTriangleFaces(const CCamera& camera, const C3DFrame& frame,
                                                              const CMesh& mesh)
{
    LocalCamera(camera, frame);
    const V3 eye = iLocalCamera;
    CullRigidFaces<false>(mesh, iFaceFlags.data(), iVertexFlags.data(),
                          [&eye](const C3DPlane& p) { return p.iD - DotProduct(p.iN, eye) >= 0.0f; });
}

namespace {

V3 ViewingDirection(const CCamera& camera, const C3DFrame& frame)
{
    // The camera looks along its +z axis. Only the rotations are applied, as a direction has no
    // position, and its sign against a normal does not depend on a positive scale.
    return InverseTransform(frame.GlobalRotation(),
                            Transform(camera.Frame().GlobalRotation(), V3(0.0f, 0.0f, 1.0f)));
}

// The projector point in the frame's space.
V3 LocalProjector(const CCamera& camera, const C3DFrame& frame)
{
    const C3DFrame& k = camera.Frame();
    const V3 world = Transform(k.GlobalRotation(), camera.Projector() * float(k.GlobalScale())) + k.GlobalTranslation();
    return ToLocal(frame, world);
}

} // namespace

void CPolygonPipeline::CullOrthographicTriangleFaces(const CCamera& camera, const C3DFrame& frame,
                                                     const CMesh& mesh)
{
    LocalCamera(camera, frame);
    iLocalCameraNormal = ViewingDirection(camera, frame);
    // All rays are parallel, so one direction serves every face. With direction (0, 0, 1), a
    // normal of (0, 0, -1) gives -1 and faces the camera; 0 or more is edge-on or turned away.
    const V3 direction = iLocalCameraNormal;
    CullRigidFaces<true>(mesh, iFaceFlags.data(), iVertexFlags.data(),
                         [&direction](const C3DPlane& p) { return DotProduct(p.iN, direction) >= 0.0f; });
}

void CPolygonPipeline::CullOrthographicNotClippedTriangleFaces(const CCamera& camera, const C3DFrame& frame,
                                                               const CMesh& mesh)
{
    LocalCamera(camera, frame);
    iLocalCameraNormal = ViewingDirection(camera, frame);
    const V3 direction = iLocalCameraNormal;
    CullRigidFaces<false>(mesh, iFaceFlags.data(), iVertexFlags.data(),
                          [&direction](const C3DPlane& p) { return DotProduct(p.iN, direction) >= 0.0f; });
}

void CPolygonPipeline::CullProjectiveTriangleFaces(const CCamera& camera, const C3DFrame& frame, const CMesh& mesh)
{
    LocalCamera(camera, frame);
    // The rays meet at the projector, not at the camera's position, so that is the eye of the
    // plane test; iLocalCamera is refreshed but not used in it.
    const V3 eye = LocalProjector(camera, frame);
    CullRigidFaces<true>(mesh, iFaceFlags.data(), iVertexFlags.data(),
                         [&eye](const C3DPlane& p) { return p.iD - DotProduct(p.iN, eye) >= 0.0f; });
}

void CPolygonPipeline::CullProjectiveNotClippedTriangleFaces(const CCamera& camera, const C3DFrame& frame,
                                                             const CMesh& mesh)
{
    LocalCamera(camera, frame);
    const V3 eye = LocalProjector(camera, frame);
    CullRigidFaces<false>(mesh, iFaceFlags.data(), iVertexFlags.data(),
                          [&eye](const C3DPlane& p) { return p.iD - DotProduct(p.iN, eye) >= 0.0f; });
}

void CPolygonPipeline::CullPerspectiveTriangleSoftFaces(const CCamera&, const CMesh& mesh)
{
    // The eye is the origin of camera space, so p0 is itself the line of sight to the face. For p0
    // = (0, 0, 10) and n = (0, 0, -1) the product is -10 and the face is kept.
    CullSoftFaceLoop<true>(mesh, iGlobalVertices.data(), iFacePlanes.data(), iFaceFlags.data(), iVertexFlags.data(),
                           [](const V3& n, const V3& p0) { return DotProduct(n, p0) >= 0.0f; });
}

void CPolygonPipeline::CullPerspectiveNotClippedTriangleSoftFaces(const CCamera&, const CMesh& mesh)
{
    CullSoftFaceLoop<false>(mesh, iGlobalVertices.data(), iFacePlanes.data(), iFaceFlags.data(), iVertexFlags.data(),
                            [](const V3& n, const V3& p0) { return DotProduct(n, p0) >= 0.0f; });
}

void CPolygonPipeline::CullOrthographicTriangleSoftFaces(const CCamera&, const CMesh& mesh)
{
    // Looking along +z, the dot product with the direction comes down to the normal's z.
    CullSoftFaceLoop<true>(mesh, iGlobalVertices.data(), iFacePlanes.data(), iFaceFlags.data(), iVertexFlags.data(),
                           [](const V3& n, const V3&) { return n.iC[2] >= 0.0f; });
}

void CPolygonPipeline::CullOrthographicNotClippedTriangleSoftFaces(const CCamera&, const CMesh& mesh)
{
    CullSoftFaceLoop<false>(mesh, iGlobalVertices.data(), iFacePlanes.data(), iFaceFlags.data(), iVertexFlags.data(),
                            [](const V3& n, const V3&) { return n.iC[2] >= 0.0f; });
}

// Seen from the projector point, which camera space holds as it is.
void CPolygonPipeline::CullProjectiveTriangleSoftFaces(const CCamera& camera, const CMesh& mesh)
{
    const V3 eye = camera.Projector();
    CullSoftFaceLoop<true>(mesh, iGlobalVertices.data(), iFacePlanes.data(), iFaceFlags.data(), iVertexFlags.data(),
                           [&eye](const V3& n, const V3& p0) { return DotProduct(n, p0 - eye) >= 0.0f; });
}

void CPolygonPipeline::CullProjectiveNotClippedTriangleSoftFaces(const CCamera& camera, const CMesh& mesh)
{
    const V3 eye = camera.Projector();
    CullSoftFaceLoop<false>(mesh, iGlobalVertices.data(), iFacePlanes.data(), iFaceFlags.data(), iVertexFlags.data(),
                            [&eye](const V3& n, const V3& p0) { return DotProduct(n, p0 - eye) >= 0.0f; });
}

namespace {

// Projects the vertices a kept face uses and that lie beyond the front
// plane.
template <class Projection>
unsigned ProjectUsed(const CMesh& mesh, const std::uint8_t* codes, const CPolygonPipelineVector* global,
                     CT4DVector<float>* projected, Projection projection)
{
    unsigned n = 0;
    // Both bits are tested at once: usedVertex must be set and front clear. Vertices passed over
    // keep whatever projected held before, so readers must go by the flags. Leaving out those
    // before the front plane also keeps 1 / z away from depths at or below zero, given a front
    // plane at a positive depth.
    for (unsigned v = 0; v < mesh.VertexNumber(); ++v)
        if ((codes[v] & (CPolygonPipeline::usedVertex | CCamera::front)) == CPolygonPipeline::usedVertex) {
            projected[v] = projection(global[v].v);
            ++n;
        }
    return n;
}

} // namespace

void CPolygonPipeline::PerspectiveProject(const CCamera& camera, const CMesh& mesh)
{
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    const float f1 = camera.Factor1(), f2 = camera.Factor2();
    vertexCount += ProjectUsed(mesh, iVertexFlags.data(), iGlobalVertices.data(), iProjectedVertices.data(),
                               [=](const V3& p) {
                                   // With fx = 200, cx = 160, x = 1 and z = 4, w is 0.25 and the
                                   // screen x is 200 * 0.25 + 160 = 210. w goes along as the
                                   // fourth component, where HZBufferCullTriangleFaces takes it as
                                   // nearness.
                                   const float w = 1.0f / p.iC[2];
                                   return CT4DVector<float>(fx * p.iC[0] * w + cx, fy * p.iC[1] * w + cy,
                                                            f1 - w * f2, w);
                               });
}

void CPolygonPipeline::OrthographicProject(const CCamera& camera, const CMesh& mesh)
{
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    const float f1 = camera.Factor1(), f2 = camera.Factor2();
    vertexCount += ProjectUsed(mesh, iVertexFlags.data(), iGlobalVertices.data(), iProjectedVertices.data(),
                               [=](const V3& p) {
                                   const float w = 1.0f / p.iC[2];
                                   // x and y are not divided by depth; 1 / z is still worked out,
                                   // for the depth value and the fourth component.
                                   return CT4DVector<float>(fx * p.iC[0] + cx, fy * p.iC[1] + cy, f1 - w * f2, w);
                               });
}

void CPolygonPipeline::ProjectiveProject(const CCamera& camera, const CMesh& mesh)
{
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    const float f1 = camera.Factor1(), f2 = camera.Factor2();
    const V3 projector = camera.Projector();
    vertexCount += ProjectUsed(mesh, iVertexFlags.data(), iGlobalVertices.data(), iProjectedVertices.data(),
                               [=](const V3& p) {
                                   const float w = 1.0f / p.iC[2];
                                   // t finds where the line from the projector through p crosses z
                                   // = 0. With the projector at z = -4 and p at z = 4, t is 4 / 8
                                   // = 0.5 and the crossing is halfway between them. A point at
                                   // the projector's own depth has no such crossing.
                                   const float t = p.iC[2] / (p.iC[2] - projector.iC[2]);
                                   return CT4DVector<float>(fx * (t * projector.iC[0] + (1.0f - t) * p.iC[0]) + cx,
                                                            fy * (t * projector.iC[1] + (1.0f - t) * p.iC[1]) + cy,
                                                            f1 - w * f2, w);
                               });
}

void CPolygonPipeline::UserCullFaces(const CMesh& mesh, unsigned)
{
    if (iCullSource != nullptr) {
        // A zero entry culls its face and others leave the flag alone. The result goes to
        // iFaceFlags2, so iFaceFlags keeps the pipeline's own verdict, and iFaceFlagSource points
        // to whichever applies. The mask serves one object: it is cleared below.
        for (unsigned i = 0; i < mesh.FaceNumber(); ++i)
            iFaceFlags2[i] = iCullSource[i] != 0 ? iFaceFlags[i] : culledFace;
        iFaceFlagSource = iFaceFlags2.data();
    } else {
        iFaceFlagSource = iFaceFlags.data();
    }
    iCullSource = nullptr;
}

void CPolygonPipeline::HZBufferCullTriangleFaces(const CCamera& camera, const CMesh& mesh)
{
    if (iHzBuffer == nullptr)
        return;
    const CViewport& v = camera.Viewport();
    const std::uint16_t* index = mesh.FaceVertexIndexPointer();
    for (unsigned i = 0; i < mesh.FaceNumber(); ++i, index += 3) {
        std::uint8_t& flag = iFaceFlags[i];
        // A face that may cross the front plane can have a corner without a projected position, so
        // its flag is left as it is.
        if (flag & (culledFace | CCamera::back | CCamera::front))
            continue;
        const CT4DVector<float>& p = iProjectedVertices[index[0]];
        const CT4DVector<float>& q = iProjectedVertices[index[1]];
        const CT4DVector<float>& r = iProjectedVertices[index[2]];
        const float x0 = std::min({p.iC[0], q.iC[0], r.iC[0]}), x1 = std::max({p.iC[0], q.iC[0], r.iC[0]});
        const float y0 = std::min({p.iC[1], q.iC[1], r.iC[1]}), y1 = std::max({p.iC[1], q.iC[1], r.iC[1]});
        // The greatest 1 / z belongs to the nearest corner, so the face is hidden only if its
        // rectangle is covered even at that depth.
        const float w = std::max({p.iC[3], q.iC[3], r.iC[3]});
        if (iObjectClipped != 0 &&
            (x1 < float(v.iLeft) || x0 > float(v.iRight) || y1 < float(v.iTop) || y0 > float(v.iBottom))) {
            flag = culledFace;
            continue;
        }
        if (!iHzBuffer->ViewportVisible(x0, y0, x1, y1, w))
            flag = culledFace;
    }
}

} // namespace Vezaziz
