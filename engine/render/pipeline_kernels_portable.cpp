// The P6 kernels: plain C++ in single precision, one vertex or face at a
// time, with the comparisons of the x87 forms (a face seen edge-on is
// kept) and exact divisions.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstring>

#include "engine/core/sqrt_tables.h"
#include "engine/render/hzbuffer_kernels.h"
#include "engine/render/pipeline_kernels.h"

namespace Vezaziz {

namespace {

using V3 = CT3DVector<float>;

// The current object's transform and camera-space box.
CObjectTransform TransformDataPII;

// Fills the shared transform once per object. While the ready bit stands, both arguments are
// ignored, so a kernel called for a new object without clearing the state word would work with the
// previous placement.
void SetUp(const C3DFrame& object, const CCamera& camera)
{
    if (flagPolygonPipelineAsm & kTransformReady)
        return;
    SetUpObjectTransform(TransformDataPII, object, camera);
    flagPolygonPipelineAsm |= kTransformReady;
}

V3 Apply(const CObjectTransform& x, const V3& p)
{
    V3 r;
    for (int i = 0; i < 3; ++i)
        r.iC[i] = ((x.m[i][0] * p.iC[0] + x.m[i][1] * p.iC[1]) + x.m[i][2] * p.iC[2]) + x.t[i];
    return r;
}

// Computes a vertex's clip code without a division: the side limits are slopes multiplied by the
// vertex's z. With a right slope of 0.5 and z = 10 the limit is 5, so x = 5 is inside and x = 6
// gets the right bit. Opposite planes exclude each other, so a code holds at most three bits.
struct CCodeLimits {
    explicit CCodeLimits(const CCamera& camera)
        : front(camera.Front()),
          back(camera.Back()),
          left(camera.DXLeftOverZ()),
          right(camera.DXRightOverZ()),
          top(camera.DYTopOverZ()),
          bottom(camera.DYBottomOverZ())
    {
    }

    std::uint8_t operator()(const V3& g) const
    {
        const float x = g.iC[0], y = g.iC[1], z = g.iC[2];
        unsigned code = z < front ? CCamera::front : z > back ? CCamera::back : 0u;
        code |= x < z * left ? CCamera::left : x > z * right ? CCamera::right : 0u;
        code |= y < z * top ? CCamera::top : y > z * bottom ? CCamera::bottom : 0u;
        return static_cast<std::uint8_t>(code);
    }

    float front, back, left, right, top, bottom;
};

// Compares the bit pattern, not the float value, so the test does not depend on how the marker
// behaves in a floating-point comparison.
bool EndPlane(const C3DPlane& plane) { return std::bit_cast<std::uint32_t>(plane.iN.iC[0]) == CMesh::kEndMarker; }

// Keeps a face: clipped objects unless its three vertices lie outside one
// plane (flag: the planes it may cross, 0x80 included), the others with
// flag 0.
template <bool Clipped>
void Keep(std::uint8_t& face, std::uint8_t& a, std::uint8_t& b, std::uint8_t& c)
{
    if constexpr (Clipped) {
        // Codes left, left and left|top share left, so the face stays culled; left, right and 0
        // share nothing and it is kept. The mask confines the test to plane bits, as vertices
        // marked by earlier faces have usedVertex in common too.
        if ((a & b & c) & CCamera::all)
            return;
        a |= CPolygonPipeline::usedVertex;
        b |= CPolygonPipeline::usedVertex;
        c |= CPolygonPipeline::usedVertex;
        face = a | b | c;
    } else {
        // Overwrites the codes instead of adding to them: without clipping no plane bit is needed
        // later, and the zero face flag says that no plane has to be clipped against.
        a = b = c = CPolygonPipeline::usedVertex;
        face = 0;
    }
}

// Tests the eye against stored planes, so the eye must be given in the space of those planes. The
// loop ends at the count or at the end marker, whichever comes first.
template <bool Clipped>
void HardFaces(std::uint8_t* faceFlags, const std::uint16_t* indexes, std::uint8_t* codes, const C3DPlane* planes,
               const V3& eye, unsigned count)
{
    for (unsigned i = 0; i < count; ++i, indexes += 3) {
        // Written before the test because Keep leaves the flag alone when it rejects a face.
        faceFlags[i] = CPolygonPipeline::culledFace;
        const C3DPlane& p = planes[i];
        const float dot = (p.iN.iC[0] * eye.iC[0] + p.iN.iC[1] * eye.iC[1]) + p.iN.iC[2] * eye.iC[2];
        if (dot >= p.iD)
            Keep<Clipped>(faceFlags[i], codes[indexes[0]], codes[indexes[1]], codes[indexes[2]]);
        // Looks one plane ahead, also after the last counted face, so the array must hold a
        // readable entry behind it.
        if (EndPlane(planes[i + 1]))
            break;
    }
}

// Rebuilds each face's plane from camera-space vertices, which must have been transformed before.
// The index list ends with a marker and is checked only after a face is done, so it must hold at
// least one face.
template <bool Clipped>
void SoftFaces(const std::uint16_t* indexes, std::uint8_t* codes, C3DPlane* planes,
               const CPolygonPipelineVector* global, std::uint8_t* faceFlags)
{
    unsigned i = 0;
    do {
        const std::uint16_t* f = indexes + 3 * i;
        faceFlags[i] = CPolygonPipeline::culledFace;
        const V3& p0 = global[f[0]].v;
        const V3 n = CrossProduct(global[f[1]].v - p0, global[f[2]].v - p0);
        // Stored for culled faces too, since normals can still be wanted from them:
        // RenormalizeAsmX86xP6 counts a culled face that touches a used vertex. The normal keeps
        // its unnormalised length.
        planes[i] = C3DPlane(n, 0.0f);
        // The eye is the origin here, so the sign of n · p0 alone tells the side: p0 = (0, 0, 5)
        // with n = (0, 0, −1) gives −5 and the face is kept.
        if (DotProduct(n, p0) <= 0.0f)
            Keep<Clipped>(faceFlags[i], codes[f[0]], codes[f[1]], codes[f[2]]);
        ++i;
    } while (indexes[3 * i] != CMesh::kEndIndex);
}

template <bool Clipped>
void HZFaces(const CViewport& viewport, std::uint8_t* faceFlags, const std::uint16_t* indexes,
             const CT4DVector<float>* projected, const CHZBuffer& buffer, unsigned count)
{
    for (unsigned i = 0; i < count; ++i, indexes += 3) {
        // A face with a vertex before the front plane stays as it is: PerspectiveProjectAsmX86xP6
        // skips such vertices, so their projected entries hold nothing usable for a rectangle.
        if (faceFlags[i] & (CPolygonPipeline::culledFace | CCamera::front))
            continue;
        const CT4DVector<float>& p = projected[indexes[0]];
        const CT4DVector<float>& q = projected[indexes[1]];
        const CT4DVector<float>& r = projected[indexes[2]];
        const float left = std::min({p.iC[0], q.iC[0], r.iC[0]}), right = std::max({p.iC[0], q.iC[0], r.iC[0]});
        const float top = std::min({p.iC[1], q.iC[1], r.iC[1]}), bottom = std::max({p.iC[1], q.iC[1], r.iC[1]});
        // w is 1/z, so the largest one belongs to the nearest vertex: depths 2 and 4 give 0.5 and
        // 0.25, and 0.5 stands for the whole face. This errs towards keeping it.
        const float w = std::max({p.iC[3], q.iC[3], r.iC[3]});
        // A clipped face can miss the viewport though its vertices are not all outside one plane,
        // for example by passing a corner. It is culled here without asking the buffer.
        if (Clipped && (float(viewport.iTop) > bottom || float(viewport.iBottom) < top ||
                        float(viewport.iLeft) > right || float(viewport.iRight) < left)) {
            faceFlags[i] = CPolygonPipeline::culledFace;
            continue;
        }
        if (ViewportVisibleAsmX86xP6(buffer, left, top, right, bottom, w) == 0)
            faceFlags[i] = CPolygonPipeline::culledFace;
    }
}

} // namespace

// Has to run before the first kernel of each object; both ready bits go, so transform and box are
// computed afresh.
void InitPolygonPipelineAsmX86xP6() { flagPolygonPipelineAsm = 0; }

std::uint32_t ClipObjectAsmX86xP6(const C3DFrame& object, const CCamera& camera, const CMesh::AsmData* box)
{
    CObjectTransform& x = TransformDataPII;
    if (!(flagPolygonPipelineAsm & kBoxReady)) {
        // Recomputed even if the transform bit is already set; only the box bit spares the work.
        // The bit set below lets the transform kernels reuse the result.
        SetUpObjectTransform(x, object, camera);
        flagPolygonPipelineAsm |= kTransformReady;
        const V3 c = Apply(x, box->view.boxCenter);
        const V3* axes[3] = {&box->view.boxAxis0, &box->view.boxAxis1, &box->view.boxAxis2};
        for (int i = 0; i < 3; ++i) {
            x.boxCenter[i] = c.iC[i];
            for (int k = 0; k < 3; ++k) {
                const V3& a = *axes[k];
                // Half-axes are directions, so they go through the matrix without the translation
                // that Apply adds to the centre.
                x.boxAxis[k][i] = (x.m[i][0] * a.iC[0] + x.m[i][1] * a.iC[1]) + x.m[i][2] * a.iC[2];
            }
        }
        flagPolygonPipelineAsm |= kBoxReady;
    }
    return ClipCameraSpaceBox(camera, x.boxCenter, x.boxAxis);
}

CPipelineCodes TransformAsmX86xP6(const C3DFrame& object, const CCamera& camera, std::uint8_t* vertexFlags,
                                  CPolygonPipelineVector* global, const V3* vertices, unsigned count)
{
    SetUp(object, camera);
    const CCodeLimits limits(camera);
    // Neutral starting values for AND and OR. Codes 1 and 3 give 1 and 3: a common bit puts the
    // whole run outside one plane, while an OR of 0 means that nothing needs clipping. A count of
    // 0 returns 0xFF and 0.
    std::uint8_t all = 0xFF, any = 0;
    for (unsigned i = 0; i < count; ++i) {
        const V3 g = Apply(TransformDataPII, vertices[i]);
        global[i].v = g;
        const std::uint8_t code = limits(g);
        vertexFlags[i] = code;
        all &= code;
        any |= code;
    }
    return {all, any};
}

void TransformAndProjectWOClipWOSaveAsmX86xP6(const C3DFrame& object, const CCamera& camera,
                                              const std::uint8_t* vertexFlags, CT4DVector<float>* projected,
                                              const V3* vertices, unsigned count)
{
    SetUp(object, camera);
    // The focus folded into the first two rows.
    CObjectTransform x = TransformDataPII;
    // Works on a copy, because the shared transform must stay free of the focus for the other
    // kernels. Row 2 is left alone, so z remains the camera depth to divide by.
    for (int i = 0; i < 2; ++i) {
        const float focus = camera.Focus().iC[i];
        for (float& m : x.m[i])
            m *= focus;
        x.t[i] *= focus;
    }
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    const float f1 = camera.Factor1(), f2 = camera.Factor2();
    for (unsigned i = 0; i < count; ++i)
        if (vertexFlags[i] & CPolygonPipeline::usedVertex) {
            const V3 g = Apply(x, vertices[i]);
            // No front test is made, so this is only for objects whose used vertices all have a
            // depth above zero. With focus 500, centre 320, x = 1 and z = 2 the screen x is 500 ·
            // 0.5 + 320 = 570.
            const float w = 1.0f / g.iC[2];
            projected[i] = CT4DVector<float>(g.iC[0] * w + cx, g.iC[1] * w + cy, f1 - f2 * w, w);
        }
}

void PerspectiveProjectAsmX86xP6(const CCamera& camera, const std::uint8_t* vertexFlags,
                                 const CPolygonPipelineVector* global, CT4DVector<float>* projected, unsigned count)
{
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    const float f1 = camera.Factor1(), f2 = camera.Factor2();
    // Only used vertices without the front bit are projected; for the others z could be zero or
    // negative. Their entries keep their old contents.
    for (unsigned i = 0; i < count; ++i)
        if ((vertexFlags[i] & (CPolygonPipeline::usedVertex | CCamera::front)) == CPolygonPipeline::usedVertex) {
            const V3& g = global[i].v;
            const float w = 1.0f / g.iC[2];
            projected[i] = CT4DVector<float>(g.iC[0] * fx * w + cx, g.iC[1] * fy * w + cy, f1 - f2 * w, w);
        }
}

void CullPerspectiveHardFacesAsmX86xP6(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                       std::uint8_t* vertexFlags, const C3DPlane* planes, const V3& eye,
                                       unsigned count)
{
    HardFaces<true>(faceFlags, indexes, vertexFlags, planes, eye, count);
}

void CullWOClipPerspectiveHardFacesAsmX86xP6(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                             std::uint8_t* vertexFlags, const C3DPlane* planes, const V3& eye,
                                             unsigned count)
{
    HardFaces<false>(faceFlags, indexes, vertexFlags, planes, eye, count);
}

void CullPerspectiveSoftFacesAsmX86xP6(const std::uint16_t* indexes, std::uint8_t* vertexFlags, C3DPlane* planes,
                                       const CPolygonPipelineVector* global, std::uint8_t* faceFlags)
{
    SoftFaces<true>(indexes, vertexFlags, planes, global, faceFlags);
}

void CullWOClipPerspectiveSoftFacesAsmX86xP6(const std::uint16_t* indexes, std::uint8_t* vertexFlags,
                                             C3DPlane* planes, const CPolygonPipelineVector* global,
                                             std::uint8_t* faceFlags)
{
    SoftFaces<false>(indexes, vertexFlags, planes, global, faceFlags);
}

std::uint8_t HZBufferCullObjectAsmX86xP6(const CViewport& viewport, const CCamera& camera, const CHZBuffer& buffer,
                                         const CMesh::AsmData*)
{
    // Without the box of this object's clip test there is nothing to decide.
    if (!(flagPolygonPipelineAsm & kBoxReady))
        return 1;
    const CObjectTransform& x = TransformDataPII;
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX, maxW = -FLT_MAX;
    // Bits 0 to 2 of the corner number choose the sign of each half-axis: corner 5 is centre +
    // axis 0 − axis 1 + axis 2.
    for (int corner = 0; corner < 8; ++corner) {
        float p[3];
        for (int i = 0; i < 3; ++i)
            p[i] = x.boxCenter[i] + (corner & 1 ? x.boxAxis[0][i] : -x.boxAxis[0][i]) +
                   (corner & 2 ? x.boxAxis[1][i] : -x.boxAxis[1][i]) + (corner & 4 ? x.boxAxis[2][i] : -x.boxAxis[2][i]);
        // One corner before the front plane makes the projected rectangle meaningless, so the
        // object counts as visible.
        if (p[2] < camera.Front())
            return 1;
        const float w = 1.0f / p[2];
        minX = std::min(minX, p[0] * w);
        maxX = std::max(maxX, p[0] * w);
        minY = std::min(minY, p[1] * w);
        maxY = std::max(maxY, p[1] * w);
        maxW = std::max(maxW, w);
    }
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    // Focus and centre are applied to the extremes only, once instead of per corner. Minimum and
    // maximum keep their roles only with a positive focus.
    const float left = minX * fx + cx, right = maxX * fx + cx, top = minY * fy + cy, bottom = maxY * fy + cy;
    if (float(viewport.iLeft) > right || float(viewport.iRight) < left || float(viewport.iTop) > bottom ||
        float(viewport.iBottom) < top)
        return 1;
    return ViewportVisibleAsmX86xP6(buffer, left, top, right, bottom, maxW);
}

void HZBufferCullFacesAsmX86xP6(const CViewport& viewport, std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                const CT4DVector<float>* projected, const CHZBuffer& buffer, unsigned count)
{
    HZFaces<true>(viewport, faceFlags, indexes, projected, buffer, count);
}

void HZBufferCullWOClipFacesAsmX86xP6(const CViewport& viewport, std::uint8_t* faceFlags,
                                      const std::uint16_t* indexes, const CT4DVector<float>* projected,
                                      const CHZBuffer& buffer, unsigned count)
{
    HZFaces<false>(viewport, faceFlags, indexes, projected, buffer, count);
}

// Sums face normals into the wedge slots, then scales the sums to about unit length. The slots are
// added to and not reset here, so they must come in zeroed, flags included. At least one face is
// needed, as the end marker is tested after the first.
void RenormalizeAsmX86xP6(const std::uint16_t* wedgeNormalIndexes, const std::uint8_t* faceFlags,
                          unsigned wedgeNormalCount, const std::uint16_t* vertexIndexes, const C3DPlane* facePlanes,
                          CMeshWedgeNormal* wedgeNormals, const std::uint8_t* vertexFlags)
{
    unsigned f = 0;
    do {
        const std::uint16_t* corners = vertexIndexes + 3 * f;
        // A culled face still counts when it touches a used vertex; otherwise shading along the
        // silhouette would change as neighbouring faces turn away.
        const bool counted = !(faceFlags[f] & CPolygonPipeline::culledFace) ||
                             ((vertexFlags[corners[0]] | vertexFlags[corners[1]] | vertexFlags[corners[2]]) &
                              CPolygonPipeline::usedVertex);
        if (counted) {
            const V3& n = facePlanes[f].iN;
            // Brought to about unit length first, so a large face weighs no more than a small one.
            const V3 u = n * InverseSquareRootApproximation(n.SquareLength());
            for (unsigned k = 0; k < 3; ++k) {
                CMeshWedgeNormal& slot = wedgeNormals[wedgeNormalIndexes[3 * f + k]];
                slot.n += u;
                slot.flag = -1;
            }
        }
        ++f;
    } while (wedgeNormalIndexes[3 * f] != CMesh::kEndIndex);
    for (unsigned i = 0; i < wedgeNormalCount; ++i)
        if (wedgeNormals[i].flag != 0)
            wedgeNormals[i].n *= InverseSquareRootApproximation(wedgeNormals[i].n.SquareLength());
}

} // namespace Vezaziz
