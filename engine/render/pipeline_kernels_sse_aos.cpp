// The SSE array-of-structures kernels: one 16-byte vector per vertex, the
// object's matrix kept as three diagonals so that three products and two
// sums give all three camera coordinates at once.
#include <emmintrin.h>

#include <cfloat>

#include "engine/render/hzbuffer_kernels.h"
#include "engine/render/pipeline_kernels.h"

namespace Vezaziz {

namespace {

// The vector members are what the kernels compute with, and scalar is the plain copy they are
// built from. Lane 3 of the diagonals and of t is 0, so a transformed point whose own lane 3 is 0
// keeps 0 there.
struct alignas(16) CTransformDataAos {
    __m128 diagonal[3];  // (m00, m11, m22), (m01, m12, m20), (m02, m10, m21)
    __m128 t;
    // boxCenter and boxAxis are in camera space and belong to the current object only while
    // kBoxReady is set; SetUp alone does not fill them.
    __m128 boxCenter;
    __m128 boxAxis[3];
    CObjectTransform scalar;
};

// One object's transform is held at a time, and the bits of flagPolygonPipelineAsm say whether it
// is current. The structure-of-arrays kernels share those bits but keep their own data, so the two
// families must not be mixed for one object: a bit set by one would make the other use stale
// values.
CTransformDataAos TransformDataAosKTM;

// _mm_set_ps takes lane 3 first, so each list reads backwards. Diagonal 1 is multiplied by (y, z,
// x), which is why its lanes are m01, m12 and m20; diagonal 2 goes with (z, x, y) in the same way.
// A change here must be matched in Rotate.
void Arrange(CTransformDataAos& d)
{
    const auto& m = d.scalar.m;
    d.diagonal[0] = _mm_set_ps(0.0f, m[2][2], m[1][1], m[0][0]);
    d.diagonal[1] = _mm_set_ps(0.0f, m[2][0], m[1][2], m[0][1]);
    d.diagonal[2] = _mm_set_ps(0.0f, m[2][1], m[1][0], m[0][2]);
    d.t = _mm_set_ps(0.0f, d.scalar.t[2], d.scalar.t[1], d.scalar.t[0]);
}

// Builds the transform on the first call for an object and returns at once on later ones. While
// the bit is set, object and camera are not looked at, so it has to be cleared before either
// changes.
void SetUp(const C3DFrame& object, const CCamera& camera)
{
    if (flagPolygonPipelineAsm & kTransformReady)
        return;
    SetUpObjectTransform(TransformDataAosKTM.scalar, object, camera);
    Arrange(TransformDataAosKTM);
    flagPolygonPipelineAsm |= kTransformReady;
}

// (x, y, z, 0) from a 12-byte vector.
inline __m128 Load3(const CT3DVector<float>& v)
{
    // Eight bytes and then four are read, so the load stays inside the vector even for the last
    // one in an array, and neither load needs alignment.
    const __m128 xy = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(v.iC));
    return _mm_movelh_ps(xy, _mm_load_ss(v.iC + 2));
}

// m · p without the translation: each row starts with its diagonal.
inline __m128 Rotate(const CTransformDataAos& d, __m128 p)
{
    // Lane 1, for example, adds up m11·y + m12·z + m10·x. The order of the terms differs by row,
    // so the last bits can differ from a sum taken from column 0 onwards.
    const __m128 p1 = _mm_shuffle_ps(p, p, _MM_SHUFFLE(3, 0, 2, 1));  // (y, z, x)
    const __m128 p2 = _mm_shuffle_ps(p, p, _MM_SHUFFLE(3, 1, 0, 2));  // (z, x, y)
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(d.diagonal[0], p), _mm_mul_ps(d.diagonal[1], p1)),
                      _mm_mul_ps(d.diagonal[2], p2));
}

// The shuffle needs its selector as a compile-time constant, hence one case per lane. Any lane
// other than 0, 1 or 2 gives lane 3.
inline __m128 Splat(__m128 v, int lane)
{
    switch (lane) {
    case 0: return _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0));
    case 1: return _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1));
    case 2: return _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 2, 2));
    default: return _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3));
    }
}

// Codes from the masks of (x < z·left, y < z·top, z < front) and
// (x ≥ z·right, y ≥ z·bottom, z ≥ back): lanes 0 to 2 of each.
constexpr std::uint8_t kLowCodes[8] = {0, CCamera::left, CCamera::top, CCamera::left | CCamera::top, CCamera::front,
                                       CCamera::front | CCamera::left, CCamera::front | CCamera::top,
                                       CCamera::front | CCamera::left | CCamera::top};
// The index is the three-bit mask itself: bit 0 is x, bit 1 is y, bit 2 is z. Index 5, binary 101,
// therefore gives back and right together.
constexpr std::uint8_t kHighCodes[8] = {0,
                                        CCamera::right,
                                        CCamera::bottom,
                                        CCamera::right | CCamera::bottom,
                                        CCamera::back,
                                        CCamera::back | CCamera::right,
                                        CCamera::back | CCamera::bottom,
                                        CCamera::back | CCamera::right | CCamera::bottom};

// Holds the six planes so that one product and one sum give three limits at once. Lanes 0 and 1
// become z times a slope, while lane 2 becomes the constant front or back distance.
struct CAosLimits {
    // The limits in lane 3 are −FLT_MAX and FLT_MAX, so the 0 a transformed point has there
    // crosses neither. keepZ clears z in lanes 2 and 3; without it, lane 2 would compare against
    // front + z instead of front.
    explicit CAosLimits(const CCamera& camera)
        : low(_mm_set_ps(0.0f, 1.0f, camera.DYTopOverZ(), camera.DXLeftOverZ())),
          high(_mm_set_ps(0.0f, 1.0f, camera.DYBottomOverZ(), camera.DXRightOverZ())),
          lowAdd(_mm_set_ps(-FLT_MAX, camera.Front(), 0.0f, 0.0f)),
          highAdd(_mm_set_ps(FLT_MAX, camera.Back(), 0.0f, 0.0f)),
          keepZ(_mm_castsi128_ps(_mm_set_epi32(0, 0, -1, -1)))
    {
    }

    // With a left slope of −1, a point at z = 10 has its left limit at −10, so x = −12 sets bit 0
    // of below and gets the left code. A NaN coordinate fails its comparisons and adds no code.
    std::uint8_t operator()(__m128 g) const
    {
        // (z·slope, z·slope, front) and (z·slope, z·slope, back).
        const __m128 z = _mm_and_ps(Splat(g, 2), keepZ);
        const unsigned below = unsigned(_mm_movemask_ps(_mm_cmplt_ps(g, _mm_add_ps(_mm_mul_ps(z, low), lowAdd)))) & 7;
        // Behind the eye the two side limits change places: with slopes −1 and 1 and z = −2 they
        // are 2 and −2, and x = 0 would be outside both. Masking with ~below keeps the low plane
        // and drops the opposite one.
        const unsigned above = unsigned(_mm_movemask_ps(_mm_cmpge_ps(g, _mm_add_ps(_mm_mul_ps(z, high), highAdd)))) &
                               7 & ~below;
        return kLowCodes[below] | kHighCodes[above];
    }

    __m128 low, high, lowAdd, highAdd, keepZ;
};

} // namespace

// Puts the object's box into camera space on the first call and then classifies it with
// ClipCameraSpaceBox. Later calls with kBoxReady set reuse the stored box and do not read the box
// argument.
std::uint32_t ClipObjectAsmAosX86iSSE(const C3DFrame& object, const CCamera& camera, const CMesh::AsmData* box)
{
    CTransformDataAos& d = TransformDataAosKTM;
    if (!(flagPolygonPipelineAsm & kBoxReady)) {
        SetUpObjectTransform(d.scalar, object, camera);
        Arrange(d);
        flagPolygonPipelineAsm |= kTransformReady;
        // The centre is a point and takes the translation; the half-axes are directions and are
        // only rotated. With no rotation and t = (0, 0, 10), a centre at the origin moves to (0,
        // 0, 10) while an axis (1, 0, 0) stays as it is.
        d.boxCenter = _mm_add_ps(Rotate(d, Load3(box->view.boxCenter)), d.t);
        const CT3DVector<float>* axes[3] = {&box->view.boxAxis0, &box->view.boxAxis1, &box->view.boxAxis2};
        for (int k = 0; k < 3; ++k)
            d.boxAxis[k] = Rotate(d, Load3(*axes[k]));
        // The box is kept twice: ClipCameraSpaceBox takes the scalar arrays, while
        // HZBufferCullObjectAsmAosX86iSSE reads the vectors.
        alignas(16) float v[4];
        _mm_store_ps(v, d.boxCenter);
        for (int i = 0; i < 3; ++i)
            d.scalar.boxCenter[i] = v[i];
        for (int k = 0; k < 3; ++k) {
            _mm_store_ps(v, d.boxAxis[k]);
            for (int i = 0; i < 3; ++i)
                d.scalar.boxAxis[k][i] = v[i];
        }
        // Set after both copies are written, because this bit alone tells the occlusion test that
        // the box can be used.
        flagPolygonPipelineAsm |= kBoxReady;
    }
    return ClipCameraSpaceBox(camera, d.scalar.boxCenter, d.scalar.boxAxis);
}

// Stores each vertex in camera space with its clip code and returns the AND and the OR of the
// codes. A bit left in the AND means that every vertex lies outside that plane; an OR of 0 means
// that none lies outside any.
CPipelineCodes TransformAsmAosX86iSSE(const C3DFrame& object, const CCamera& camera, std::uint8_t* vertexFlags,
                                      CPolygonPipelineVector* global, const CT3DVector<float>* vertices,
                                      unsigned count)
{
    SetUp(object, camera);
    const CTransformDataAos& d = TransformDataAosKTM;
    const CAosLimits limits(camera);
    // These are the neutral values of AND and OR, so a count of 0 returns 0xFF and 0.
    std::uint8_t all = 0xFF, any = 0;
    for (unsigned i = 0; i < count; ++i) {
        const __m128 g = _mm_add_ps(Rotate(d, Load3(vertices[i])), d.t);
        // The store needs 16-byte alignment and writes four floats, the last of them 0.
        _mm_store_ps(global[i].v.iC, g);
        const std::uint8_t code = limits(g);
        // The whole byte is replaced, so a usedVertex mark from earlier work is gone and culling
        // has to come after this.
        vertexFlags[i] = code;
        all &= code;
        any |= code;
    }
    return {all, any};
}

// For objects that need no clipping: the positions are the same as in TransformAsmAosX86iSSE, but
// no codes are made and no vertex flags are written.
void TransformWOClipAsmAosX86iSSE(const C3DFrame& object, const CCamera& camera, CPolygonPipelineVector* global,
                                  const CT3DVector<float>* vertices, unsigned count)
{
    SetUp(object, camera);
    const CTransformDataAos& d = TransformDataAosKTM;
    for (unsigned i = 0; i < count; ++i)
        _mm_store_ps(global[i].v.iC, _mm_add_ps(Rotate(d, Load3(vertices[i])), d.t));
}

// Turns camera-space vertices into (screen x, screen y, depth, 1/z). With x = 2, z = 4, a focus of
// 100 and a centre of 320, w is 0.25 and screen x is 2 · 0.25 · 100 + 320 = 370. It reads the used
// marks, so culling has to run first.
void PerspectiveProjectAsmAosX86iSSE(const CCamera& camera, const std::uint8_t* vertexFlags,
                                     const CPolygonPipelineVector* global, CT4DVector<float>* projected,
                                     unsigned pairs)
{
    const __m128 focus = _mm_set_ps(0.0f, 0.0f, camera.Focus().iC[1], camera.Focus().iC[0]);
    const __m128 centre = _mm_set_ps(0.0f, camera.Factor1(), camera.Center().iC[1], camera.Center().iC[0]);
    // Subtracted: (0, 0, f2·w, −w) turns the lanes 2 and 3 into depth and w.
    const __m128 tail = _mm_set_ps(-1.0f, camera.Factor2(), 0.0f, 0.0f);
    const __m128 one = _mm_set1_ps(1.0f);
    // A vertex counts when a kept face uses it and it is not in front of the front plane, where
    // 1/z would be unusable.
    auto selected = [](std::uint8_t code) {
        return (code & (CPolygonPipeline::usedVertex | CCamera::front)) == CPolygonPipeline::usedVertex;
    };
    // Vertices go in twos, so with an odd count the arrays need one more entry that can be read
    // and written.
    for (unsigned q = 0; q < pairs; ++q) {
        const unsigned i = 2 * q;
        if (!selected(vertexFlags[i]) && !selected(vertexFlags[i + 1]))
            continue;
        // Both vertices of a pair are projected when either is selected. The other may have z = 0
        // and then receives infinities or NaN, so a projected entry means something only if its
        // own flags select it.
        for (unsigned j = i; j < i + 2; ++j) {
            const __m128 g = _mm_load_ps(global[j].v.iC);
            const __m128 w = _mm_div_ps(one, Splat(g, 2));
            // The zero focus in lanes 2 and 3 wipes out z·w there and leaves Factor1 and 0, ready
            // for the subtraction that follows.
            const __m128 s = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(g, w), focus), centre);
            _mm_store_ps(projected[j].iC, _mm_sub_ps(s, _mm_mul_ps(w, tail)));
        }
    }
}

namespace {

// The shuffles give (y, z, x) and (z, x, y) of each vector, so lane 0 is ay·bz − az·by. For (1, 0,
// 0) and (0, 1, 0) the result is (0, 0, 1).
inline __m128 Cross(__m128 a, __m128 b)
{
    const __m128 a1 = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 0, 2, 1)), b1 = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 0, 2, 1));
    const __m128 a2 = _mm_shuffle_ps(a, a, _MM_SHUFFLE(3, 1, 0, 2)), b2 = _mm_shuffle_ps(b, b, _MM_SHUFFLE(3, 1, 0, 2));
    return _mm_sub_ps(_mm_mul_ps(a1, b2), _mm_mul_ps(a2, b1));
}

// (x + y) + z of a product, in lane 0.
inline __m128 Sum3(__m128 v)
{
    const __m128 y = _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1)), z = _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 2, 2));
    return _mm_add_ss(_mm_add_ss(v, y), z);
}

// Clears lane 3 after a 16-byte load of a three-float normal, where that lane holds whatever
// follows in memory.
const __m128 kXYZ = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));

// One soft face: its camera-space normal, and whether the eye sees it (the
// sign bit of n · P0, so −0 is seen and +0 is not).
template <bool Clipped>
void SoftFace(unsigned f, const std::uint16_t* indexes, std::uint8_t* codes, C3DPlane* planes,
              const CPolygonPipelineVector* global, std::uint8_t* faceFlags)
{
    const std::uint16_t* c = indexes + 3 * f;
    // Written first, so that both early returns below leave the face culled.
    faceFlags[f] = CPolygonPipeline::culledFace;
    const __m128 p0 = _mm_load_ps(global[c[0]].v.iC);
    const __m128 n = _mm_and_ps(
        Cross(_mm_sub_ps(_mm_load_ps(global[c[1]].v.iC), p0), _mm_sub_ps(_mm_load_ps(global[c[2]].v.iC), p0)), kXYZ);
    // The normal is stored before the visibility test because RenormalizeAsmAosX86iSSE also reads
    // normals of culled faces. It is not of unit length, and the store writes sixteen bytes: three
    // components and a zero.
    _mm_storeu_ps(planes[f].iN.iC, n);
    // The eye is the origin of camera space. For corners (0, 0, 5), (0, 1, 5) and (1, 0, 5) the
    // normal is (0, 0, −1) and the product −5, so the face is seen; swapping two corners turns it
    // away.
    if (!(_mm_movemask_ps(Sum3(_mm_mul_ps(n, p0))) & 1))
        return;
    std::uint8_t &a = codes[c[0]], &b = codes[c[1]], &d = codes[c[2]];
    if constexpr (Clipped) {
        // A plane bit common to the three corners means that the whole face lies outside that
        // plane. It stays culled and its vertices are not marked.
        if ((a & b & d) & CCamera::all)
            return;
        a |= CPolygonPipeline::usedVertex;
        b |= CPolygonPipeline::usedVertex;
        d |= CPolygonPipeline::usedVertex;
        // The OR tells later stages which planes the face may cross; HZFaces reads the front and
        // back bits from it.
        faceFlags[f] = a | b | d;
    } else {
        // Without clipping the codes carry nothing, so the bytes are overwritten instead of being
        // ORed, and a seen face gets plain 0.
        a = b = d = CPolygonPipeline::usedVertex;
        faceFlags[f] = 0;
    }
}

} // namespace

// The vertex codes must already be in vertexFlags, as TransformAsmAosX86iSSE leaves them; this
// adds the used marks to them.
void CullPerspectiveSoftFacesAsmAosX86iSSE(const std::uint16_t* indexes, std::uint8_t* vertexFlags,
                                           C3DPlane* planes, const CPolygonPipelineVector* global,
                                           std::uint8_t* faceFlags)
{
    unsigned f = 0;
    // The first face is handled before the end marker is looked for, so the list must hold at
    // least one face. The marker stands where the next face's first index would be.
    do
        SoftFace<true>(f++, indexes, vertexFlags, planes, global, faceFlags);
    while (indexes[3 * f] != CMesh::kEndIndex);
}

void CullWOClipPerspectiveSoftFacesAsmAosX86iSSE(const std::uint16_t* indexes, std::uint8_t* vertexFlags,
                                                 C3DPlane* planes, const CPolygonPipelineVector* global,
                                                 std::uint8_t* faceFlags)
{
    // Here the marker is tested first, so an empty list is allowed and writes nothing.
    for (unsigned f = 0; indexes[3 * f] != CMesh::kEndIndex; ++f)
        SoftFace<false>(f, indexes, vertexFlags, planes, global, faceFlags);
}

// Tests the box's screen rectangle against the depth hierarchy. Every case it cannot decide
// returns 1, which keeps the object; 0 can come only from the buffer test.
std::uint8_t HZBufferCullObjectAsmAosX86iSSE(const CViewport& viewport, const CCamera& camera,
                                             const CHZBuffer& buffer, const CMesh::AsmData*)
{
    // The box comes from ClipObjectAsmAosX86iSSE, which has to run first for the same object.
    if (!(flagPolygonPipelineAsm & kBoxReady))
        return 1;
    const CTransformDataAos& d = TransformDataAosKTM;
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 front = _mm_set1_ps(camera.Front());
    // (x·w, y·w, w) of every corner; minima and maxima over all eight.
    __m128 low = _mm_set1_ps(FLT_MAX), high = _mm_set1_ps(-FLT_MAX);
    // Bit k of the corner number picks the sign of axis k: corner 5, binary 101, is centre + a0 −
    // a1 + a2.
    for (int corner = 0; corner < 8; ++corner) {
        __m128 p = d.boxCenter;
        for (int k = 0; k < 3; ++k)
            p = (corner >> k) & 1 ? _mm_add_ps(p, d.boxAxis[k]) : _mm_sub_ps(p, d.boxAxis[k]);
        const __m128 z = Splat(p, 2);
        // One corner at or before the front plane makes the projected rectangle meaningless, so
        // the object is kept. The negated test also catches a NaN z.
        if (!(_mm_movemask_ps(_mm_cmpgt_ps(z, front)) & 1))
            return 1;
        const __m128 w = _mm_div_ps(one, z);
        const __m128 s = _mm_shuffle_ps(_mm_mul_ps(p, w), w, _MM_SHUFFLE(0, 0, 1, 0));  // (x w, y w, w, w)
        low = _mm_min_ps(low, s);
        high = _mm_max_ps(high, s);
    }
    alignas(16) float lo[4], hi[4];
    _mm_store_ps(lo, low);
    _mm_store_ps(hi, high);
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    // Focus and centre are applied once to the extremes instead of to eight corners. This needs a
    // positive focus, since a negative one would swap minimum and maximum.
    const float left = lo[0] * fx + cx, right = hi[0] * fx + cx, top = lo[1] * fy + cy, bottom = hi[1] * fy + cy;
    if (!(left <= float(viewport.iRight) && right > float(viewport.iLeft) && top <= float(viewport.iBottom) &&
          bottom > float(viewport.iTop)))
        return 1;
    // hi[2] is the largest 1/z and so belongs to the nearest corner: for depths 4 and 8 it is
    // 0.25.
    return ViewportVisibleAsmX86iSSE(buffer, left, top, right, bottom, hi[2]);
}

namespace {

template <bool Clipped>
void HZFaces(const CViewport& viewport, std::uint8_t* faceFlags, const std::uint16_t* indexes,
             const CT4DVector<float>* projected, const CHZBuffer& buffer, unsigned count)
{
    for (unsigned f = 0; f < count; ++f, indexes += 3) {
        // A face that crosses the front or back plane keeps its flags untested, as its corners
        // need not have usable projections.
        if (faceFlags[f] & (CPolygonPipeline::culledFace | CCamera::front | CCamera::back))
            continue;
        const __m128 p = _mm_load_ps(projected[indexes[0]].iC), q = _mm_load_ps(projected[indexes[1]].iC),
                     r = _mm_load_ps(projected[indexes[2]].iC);
        alignas(16) float lo[4], hi[4];
        _mm_store_ps(lo, _mm_min_ps(_mm_min_ps(p, q), r));
        _mm_store_ps(hi, _mm_max_ps(_mm_max_ps(p, q), r));
        // A rectangle outside the viewport is not looked up and the face keeps its flags. In the
        // unclipped version this condition is constantly false, so the rectangle goes to the
        // buffer as it is.
        if (Clipped && !(lo[0] < float(viewport.iRight) && hi[0] >= float(viewport.iLeft) &&
                         lo[1] < float(viewport.iBottom) && hi[1] >= float(viewport.iTop)))
            continue;
        // The whole flag byte is replaced, plane bits included. Vertex flags are left alone, so
        // the corners of a hidden face stay marked as used.
        if (ViewportVisibleAsmX86iSSE(buffer, lo[0], lo[1], hi[0], hi[1], hi[3]) == 0)
            faceFlags[f] = CPolygonPipeline::culledFace;
    }
}

} // namespace

void HZBufferCullFacesAsmAosX86iSSE(const CViewport& viewport, std::uint8_t* faceFlags,
                                    const std::uint16_t* indexes, const CT4DVector<float>* projected,
                                    const CHZBuffer& buffer, unsigned count)
{
    HZFaces<true>(viewport, faceFlags, indexes, projected, buffer, count);
}

void HZBufferCullWOClipFacesAsmAosX86iSSE(const CViewport& viewport, std::uint8_t* faceFlags,
                                          const std::uint16_t* indexes, const CT4DVector<float>* projected,
                                          const CHZBuffer& buffer, unsigned count)
{
    HZFaces<false>(viewport, faceFlags, indexes, projected, buffer, count);
}

// Adds each counted face's unit normal to its three wedge normals, then brings the flagged sums to
// unit length. Sums start from what the slots already hold, so normals and flags should be zero on
// entry.
void RenormalizeAsmAosX86iSSE(const std::uint16_t* wedgeNormalIndexes, const std::uint8_t* faceFlags,
                              unsigned wedgeNormalCount, const std::uint16_t* vertexIndexes,
                              const C3DPlane* facePlanes, CMeshWedgeNormal* wedgeNormals,
                              const std::uint8_t* vertexFlags)
{
    const __m128 one = _mm_set1_ps(1.0f), zero = _mm_setzero_ps();
    // v / |v|, and a zero vector stays zero.
    auto unit = [&](__m128 v) {
        const __m128 sum = Sum3(_mm_mul_ps(v, v));
        const __m128 square = _mm_shuffle_ps(sum, sum, _MM_SHUFFLE(0, 0, 0, 0));
        // For a zero vector 1/√0 is infinite, and 0 times infinity would be NaN; the comparison
        // mask turns the factor into 0. For (3, 0, 4) the factor is 1/5 and the result (0.6, 0,
        // 0.8).
        const __m128 r = _mm_and_ps(_mm_div_ps(one, _mm_sqrt_ps(square)), _mm_cmpgt_ps(square, zero));
        return _mm_mul_ps(v, r);
    };
    unsigned f = 0;
    do {
        const std::uint16_t* corners = vertexIndexes + 3 * f;
        // A culled face still counts if one of its corners is used. Otherwise the normals along
        // the outline would be built from the visible faces alone and shift as the view turns.
        const bool counted = !(faceFlags[f] & CPolygonPipeline::culledFace) ||
                             ((vertexFlags[corners[0]] | vertexFlags[corners[1]] | vertexFlags[corners[2]]) &
                              CPolygonPipeline::usedVertex);
        if (counted) {
            const __m128 u = unit(_mm_and_ps(_mm_loadu_ps(facePlanes[f].iN.iC), kXYZ));
            for (unsigned k = 0; k < 3; ++k) {
                CMeshWedgeNormal& slot = wedgeNormals[wedgeNormalIndexes[3 * f + k]];
                const __m128 sum = _mm_add_ps(_mm_and_ps(_mm_loadu_ps(slot.n.iC), kXYZ), u);
                alignas(16) float s[4];
                _mm_store_ps(s, sum);
                // Three floats are written back, because a 16-byte store would also overwrite what
                // follows n.
                slot.n = CT3DVector<float>(s[0], s[1], s[2]);
                slot.flag = -1;
            }
        }
        ++f;
    } while (wedgeNormalIndexes[3 * f] != CMesh::kEndIndex);
    // Slots no face has touched are skipped if their flag is 0. Normals (1, 0, 0) and (0, 1, 0)
    // add up to (1, 1, 0), which becomes about (0.707, 0.707, 0); opposite ones cancel and stay
    // zero.
    for (unsigned i = 0; i < wedgeNormalCount; ++i)
        if (wedgeNormals[i].flag != 0) {
            alignas(16) float s[4];
            _mm_store_ps(s, unit(_mm_and_ps(_mm_loadu_ps(wedgeNormals[i].n.iC), kXYZ)));
            wedgeNormals[i].n = CT3DVector<float>(s[0], s[1], s[2]);
        }
}

} // namespace Vezaziz
