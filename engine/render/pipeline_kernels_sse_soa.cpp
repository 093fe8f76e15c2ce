// The SSE structure-of-arrays kernels: every value of the object's
// transform repeated across the four lanes, vertices read four at a time
// from the mesh's coordinate blocks, eight per transform step, codes built
// from comparison masks with one table lookup per eight vertices.
#include <emmintrin.h>

#include <bit>
#include <cfloat>
#include <cstring>

#include "engine/render/hzbuffer_kernels.h"
#include "engine/render/pipeline_kernels.h"

namespace Vezaziz {

namespace {

// Each matrix entry fills a whole vector, so one multiplication serves the same coordinate of four
// vertices. scalar is the source of m and t, and also receives the box in the form
// ClipCameraSpaceBox takes.
struct alignas(16) CTransformDataSos {
    __m128 m[3][3];
    __m128 t[3];
    // Camera-space box by coordinate: (centre, half-axis 0, 1, 2) of x,
    // then of y, then of z.
    __m128 box[3];
    CObjectTransform scalar;
};

// m and t are valid while kTransformReady is set, box while kBoxReady is set. Both bits describe
// the last object set up, so objects have to be finished one after another.
CTransformDataSos TransformDataSosKTM;

void Arrange(CTransformDataSos& d)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            d.m[i][j] = _mm_set1_ps(d.scalar.m[i][j]);
        d.t[i] = _mm_set1_ps(d.scalar.t[i]);
    }
}

// Whichever transform kernel runs first for an object does the work here, and the later ones reuse
// it. A new object or camera goes unnoticed until InitPolygonPipelineAsmX86iSSE has cleared the
// bits.
void SetUp(const C3DFrame& object, const CCamera& camera)
{
    if (flagPolygonPipelineAsm & kTransformReady)
        return;
    SetUpObjectTransform(TransformDataSosKTM.scalar, object, camera);
    Arrange(TransformDataSosKTM);
    flagPolygonPipelineAsm |= kTransformReady;
}

// Row i of m · (x, y, z) + t over four vertices.
inline __m128 Row(const __m128 (&m)[3], __m128 t, __m128 x, __m128 y, __m128 z)
{
    // Columns are added from 0 to 2 and the translation last. Changing this order changes the
    // rounding, and with it results that lie close to a clip plane.
    return _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m[0], x), _mm_mul_ps(m[1], y)), _mm_mul_ps(m[2], z)), t);
}

// Four bits of a comparison, for lanes j = 0..3.
inline unsigned Mask(__m128 m) { return unsigned(_mm_movemask_ps(m)); }

// The side planes are kept as slopes over z, so a vertex is tested against z · slope. That avoids
// a division and also works at z = 0.
struct CSosLimits {
    explicit CSosLimits(const CCamera& camera)
        : front(_mm_set1_ps(camera.Front())),
          back(_mm_set1_ps(camera.Back())),
          left(_mm_set1_ps(camera.DXLeftOverZ())),
          right(_mm_set1_ps(camera.DXRightOverZ())),
          top(_mm_set1_ps(camera.DYTopOverZ())),
          bottom(_mm_set1_ps(camera.DYBottomOverZ()))
    {
    }
    __m128 front, back, left, right, top, bottom;
};

// The six comparison masks of four vertices.
struct CSosMasks {
    // Bit j of each mask belongs to vertex j and is set when that vertex is outside the plane.
    unsigned left, top, right, bottom, front, back;
};

// With a left slope of −1 and z = 10 in each lane, x = (−12, 0, −10, −9) gives the left mask 0001:
// −10 equals the limit and is not below it.
inline CSosMasks Compare(const CSosLimits& k, __m128 x, __m128 y, __m128 z)
{
    return {Mask(_mm_cmplt_ps(x, _mm_mul_ps(z, k.left))),  Mask(_mm_cmplt_ps(y, _mm_mul_ps(z, k.top))),
            Mask(_mm_cmpgt_ps(x, _mm_mul_ps(z, k.right))), Mask(_mm_cmpgt_ps(y, _mm_mul_ps(z, k.bottom))),
            Mask(_mm_cmplt_ps(z, k.front)),                Mask(_mm_cmpgt_ps(z, k.back))};
}

// Eight code bytes from the masks of two blocks; a plane's opposite is
// only tested when the plane is not crossed, as for one point.
inline std::uint64_t Codes(const CSosMasks& a, const CSosMasks& b)
{
    // The second block's masks go into bits 4 to 7. Left masks 0010 and 0001 give 0x12, which
    // stands for vertices 1 and 4.
    const unsigned left = a.left | b.left << 4, top = a.top | b.top << 4, front = a.front | b.front << 4;
    // Behind the eye a vertex can be outside both side limits, as they change places for negative
    // z; the first plane wins.
    const unsigned right = (a.right | b.right << 4) & ~left, bottom = (a.bottom | b.bottom << 4) & ~top;
    const unsigned back = (a.back | b.back << 4) & ~front;
    // The table spreads a mask over eight bytes, 1 for a set bit, and the shift moves that 1 to
    // the plane's place. The shifts 0 to 5 must agree with the CCamera code bits. A vertex outside
    // left and bottom gets 1 + 8 = 9.
    return tab_flags4to64[left] | tab_flags4to64[top] << 1 | tab_flags4to64[right] << 2 |
           tab_flags4to64[bottom] << 3 | tab_flags4to64[front] << 4 | tab_flags4to64[back] << 5;
}

// Halves the width three times until the low byte is the AND of all eight. The bytes above it hold
// leftovers, which the cast drops.
inline std::uint8_t FoldAnd(std::uint64_t v)
{
    v &= v >> 32;
    v &= v >> 16;
    v &= v >> 8;
    return std::uint8_t(v);
}

inline std::uint8_t FoldOr(std::uint64_t v)
{
    v |= v >> 32;
    v |= v >> 16;
    v |= v >> 8;
    return std::uint8_t(v);
}

// Tests four vertices at once for the top bit, so usedVertex has to be 0x80. The memcpy allows
// flags at any address.
inline bool AnyUsed(const std::uint8_t* flags)
{
    std::uint32_t four;
    std::memcpy(&four, flags, 4);
    return (four & 0x80808080u) != 0;
}

inline __m128 Load(const CT4DVector<float>& v) { return _mm_load_ps(v.iC); }

} // namespace

// Has to run before the first kernel of each new object or camera. Clearing the word drops both
// the transform and the box, so the next kernels rebuild them.
void InitPolygonPipelineAsmX86iSSE() { flagPolygonPipelineAsm = 0; }

// Moves the box into camera space once per object and then classifies it. The box data has the
// layout of four vertices, centre first and then three half-axes, so a single Row call per
// coordinate handles all of it.
std::uint32_t ClipObjectAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera, const CMesh::AsmData* box)
{
    CTransformDataSos& d = TransformDataSosKTM;
    if (!(flagPolygonPipelineAsm & kBoxReady)) {
        SetUpObjectTransform(d.scalar, object, camera);
        Arrange(d);
        flagPolygonPipelineAsm |= kTransformReady;
        const __m128 x = Load(box->boxAxisAndCenterVectorSoA[0]);
        const __m128 y = Load(box->boxAxisAndCenterVectorSoA[1]);
        const __m128 z = Load(box->boxAxisAndCenterVectorSoA[2]);
        // Only the centre (lane 0) is moved.
        const __m128 lane0 = _mm_castsi128_ps(_mm_set_epi32(0, 0, 0, -1));
        for (int i = 0; i < 3; ++i) {
            // The half-axes are directions, and adding t to them would stretch the box. With t =
            // 10 in this coordinate, no rotation and input lanes (1, 2, 0, 0), the result is (11,
            // 2, 0, 0).
            d.box[i] = Row(d.m[i], _mm_and_ps(d.t[i], lane0), x, y, z);
            alignas(16) float row[4];
            _mm_store_ps(row, d.box[i]);
            // Row i holds one coordinate of all four vectors, so the copy into the scalar arrays
            // is also a transposition.
            d.scalar.boxCenter[i] = row[0];
            for (int k = 0; k < 3; ++k)
                d.scalar.boxAxis[k][i] = row[k + 1];
        }
        // Set last, once the vector and scalar forms are both complete;
        // HZBufferCullObjectAsmSosX86iSSE relies on it.
        flagPolygonPipelineAsm |= kBoxReady;
    }
    return ClipCameraSpaceBox(camera, d.scalar.boxCenter, d.scalar.boxAxis);
}

// Writes camera-space blocks and clip codes, and returns the AND and OR of the codes. Whole groups
// are processed and spare lanes count in both results, so padding must not alter them; repeating a
// real vertex meets that.
CPipelineCodes TransformAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera, std::uint8_t* vertexFlags,
                                      float* blocks, const CMesh::C3DVectorSOS* vertices, unsigned groupsOfEight)
{
    SetUp(object, camera);
    const CTransformDataSos& d = TransformDataSosKTM;
    const CSosLimits limits(camera);
    // Neutral starting values for the two folds: with no groups the result is 0xFF and 0.
    std::uint64_t all = ~std::uint64_t(0), any = 0;
    for (unsigned g = 0; g < groupsOfEight; ++g) {
        CSosMasks masks[2];
        for (int h = 0; h < 2; ++h) {
            const CMesh::C3DVectorSOS& v = vertices[2 * g + h];
            const __m128 x = Load(v.xSOS), y = Load(v.ySOS), z = Load(v.zSOS);
            const __m128 cx = Row(d.m[0], d.t[0], x, y, z);
            const __m128 cy = Row(d.m[1], d.t[1], x, y, z);
            const __m128 cz = Row(d.m[2], d.t[2], x, y, z);
            // A block is twelve floats, four x, four y and four z. For g = 1 and h = 1 this is
            // block 3, which starts at float 36.
            float* out = blocks + 12 * (2 * g + h);
            _mm_store_ps(out, cx);
            _mm_store_ps(out + 4, cy);
            _mm_store_ps(out + 8, cz);
            masks[h] = Compare(limits, cx, cy, cz);
        }
        const std::uint64_t codes = Codes(masks[0], masks[1]);
        // x86 stores the lowest byte first, so byte j lands on vertex 8g + j. Earlier used marks
        // are overwritten, which is why culling comes later.
        std::memcpy(vertexFlags + 8 * g, &codes, 8);
        all &= codes;
        any |= codes;
    }
    return {FoldAnd(all), FoldOr(any)};
}

namespace {

// The fast projection's constants: the focus folded into the first two
// rows of the object's transform.
struct CFastProjection {
    // Multiplying rows 0 and 1 and their translation by the focus beforehand gives the same screen
    // position with one product less per coordinate and block. Row 2 stays unscaled, since w needs
    // the true z.
    CFastProjection(const CTransformDataSos& d, const CCamera& camera)
        : cx(_mm_set1_ps(camera.Center().iC[0])),
          cy(_mm_set1_ps(camera.Center().iC[1])),
          f1(_mm_set1_ps(camera.Factor1())),
          f2(_mm_set1_ps(camera.Factor2()))
    {
        for (int i = 0; i < 2; ++i) {
            const __m128 focus = _mm_set1_ps(camera.Focus().iC[i]);
            for (int j = 0; j < 3; ++j)
                m[i][j] = _mm_mul_ps(d.m[i][j], focus);
            t[i] = _mm_mul_ps(d.t[i], focus);
        }
    }

    // Screen x, y, depth and w of the four vertices of a block.
    [[gnu::always_inline]] void operator()(const CTransformDataSos& d, const CMesh::C3DVectorSOS& v, __m128& sx,
                                           __m128& sy, __m128& depth, __m128& w) const
    {
        // d must be the transform the object was built from, because row 2 is taken from it here.
        // No front plane is tested: a z of 0 gives an infinite w, so this is meant for objects
        // wholly beyond the front plane.
        const __m128 x = Load(v.xSOS), y = Load(v.ySOS), z = Load(v.zSOS);
        w = _mm_div_ps(_mm_set1_ps(1.0f), Row(d.m[2], d.t[2], x, y, z));
        sx = _mm_add_ps(_mm_mul_ps(Row(m[0], t[0], x, y, z), w), cx);
        sy = _mm_add_ps(_mm_mul_ps(Row(m[1], t[1], x, y, z), w), cy);
        depth = _mm_sub_ps(f1, _mm_mul_ps(f2, w));
    }

    __m128 m[2][3], t[2];
    __m128 cx, cy, f1, f2;
};

} // namespace

// Goes from mesh coordinates straight to screen blocks of sixteen floats: four x, four y, four
// depths, four w. Camera-space positions are not kept, so kernels that need them cannot follow
// this one.
void TransformAndProjectWOClipWOSaveAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera,
                                                  float* projectedBlocks, const CMesh::C3DVectorSOS* vertices,
                                                  unsigned groupsOfEight)
{
    SetUp(object, camera);
    const CTransformDataSos& d = TransformDataSosKTM;
    const CFastProjection project(d, camera);
    for (unsigned b = 0; b < 2 * groupsOfEight; ++b) {
        __m128 sx, sy, depth, w;
        project(d, vertices[b], sx, sy, depth, w);
        float* out = projectedBlocks + 16 * b;
        _mm_store_ps(out, sx);
        _mm_store_ps(out + 4, sy);
        _mm_store_ps(out + 8, depth);
        _mm_store_ps(out + 12, w);
    }
}

// Projects just the groups in which a kept face uses a vertex, so face culling has to run before
// it. Entries of skipped groups keep their old contents.
void TransformAndProjectUsedWOClipWOSaveAsmSosX86iSSE(const C3DFrame& object, const CCamera& camera,
                                                      const std::uint8_t* vertexFlags, CT4DVector<float>* projected,
                                                      const CMesh::C3DVectorSOS* vertices, unsigned groupsOfFour)
{
    SetUp(object, camera);
    const CTransformDataSos& d = TransformDataSosKTM;
    const CFastProjection project(d, camera);
    for (unsigned g = 0; g < groupsOfFour; ++g) {
        if (!AnyUsed(vertexFlags + 4 * g))
            continue;
        __m128 sx, sy, depth, w;
        project(d, vertices[g], sx, sy, depth, w);
        // Before this each register holds one coordinate of four vertices; afterwards each holds
        // one vertex as (x, y, depth, w), ready to be stored as an entry.
        _MM_TRANSPOSE4_PS(sx, sy, depth, w);
        CT4DVector<float>* out = projected + 4 * g;
        _mm_store_ps(out[0].iC, sx);
        _mm_store_ps(out[1].iC, sy);
        _mm_store_ps(out[2].iC, depth);
        _mm_store_ps(out[3].iC, w);
    }
}

// Projects camera-space blocks that TransformAsmSosX86iSSE has stored. Input groups take twelve
// floats and output groups sixteen, so the two buffers must not overlap: writing group 0 would
// destroy the start of group 1's input.
void PerspectiveProjectAsmSosX86iSSE(const CCamera& camera, const float* blocks, const std::uint8_t* vertexFlags,
                                     float* projectedBlocks, unsigned groupsOfFour)
{
    const __m128 fx = _mm_set1_ps(camera.Focus().iC[0]), fy = _mm_set1_ps(camera.Focus().iC[1]);
    const __m128 cx = _mm_set1_ps(camera.Center().iC[0]), cy = _mm_set1_ps(camera.Center().iC[1]);
    const __m128 f1 = _mm_set1_ps(camera.Factor1()), f2 = _mm_set1_ps(camera.Factor2());
    const __m128 one = _mm_set1_ps(1.0f);
    for (unsigned g = 0; g < groupsOfFour; ++g) {
        if (!AnyUsed(vertexFlags + 4 * g))
            continue;
        const float* in = blocks + 12 * g;
        // One division serves four vertices: z = (1, 2, 4, 8) gives w = (1, 0.5, 0.25, 0.125).
        // Lanes that are unused or before the front plane are computed too, and their values must
        // not be relied on.
        const __m128 w = _mm_div_ps(one, _mm_load_ps(in + 8));
        float* out = projectedBlocks + 16 * g;
        _mm_store_ps(out, _mm_add_ps(_mm_mul_ps(_mm_mul_ps(_mm_load_ps(in), fx), w), cx));
        _mm_store_ps(out + 4, _mm_add_ps(_mm_mul_ps(_mm_mul_ps(_mm_load_ps(in + 4), fy), w), cy));
        _mm_store_ps(out + 8, _mm_sub_ps(f1, _mm_mul_ps(f2, w)));
        _mm_store_ps(out + 12, w);
    }
}

// Backwards: an entry (64 bytes a group) never lies before its block (48
// bytes a group), so no block is overwritten before it is read.
void Sos2Aos3D24DCheeseAsmX86iSSE(float* global, const std::uint8_t* vertexFlags, unsigned groupsOfFour)
{
    // Group 2 reads floats 24 to 35 and writes 32 to 47. That overlaps its own block, so the three
    // loads must come before the stores, but it does not reach group 1's block at 12 to 23.
    for (unsigned g = groupsOfFour; g-- > 0;) {
        // A skipped group gets no entries; its place may still hold parts of old blocks.
        if (!AnyUsed(vertexFlags + 4 * g))
            continue;
        const float* in = global + 12 * g;
        // The fourth component is set to 0, as the array-of-structures transform leaves it.
        __m128 x = _mm_load_ps(in), y = _mm_load_ps(in + 4), z = _mm_load_ps(in + 8), w = _mm_setzero_ps();
        _MM_TRANSPOSE4_PS(x, y, z, w);
        float* out = global + 16 * g;
        _mm_store_ps(out, x);
        _mm_store_ps(out + 4, y);
        _mm_store_ps(out + 8, z);
        _mm_store_ps(out + 12, w);
    }
}

void Sos2Aos4D24DCheeseAsmX86iSSE(float* projected, const std::uint8_t* vertexFlags, unsigned groupsOfFour)
{
    // Blocks and entries are both sixteen floats here, so each group is transposed in its own
    // place and the order of groups does not matter. A second run would turn used groups back into
    // blocks.
    for (unsigned g = groupsOfFour; g-- > 0;) {
        if (!AnyUsed(vertexFlags + 4 * g))
            continue;
        float* p = projected + 16 * g;
        __m128 x = _mm_load_ps(p), y = _mm_load_ps(p + 4), z = _mm_load_ps(p + 8), w = _mm_load_ps(p + 12);
        _MM_TRANSPOSE4_PS(x, y, z, w);
        _mm_store_ps(p, x);
        _mm_store_ps(p + 4, y);
        _mm_store_ps(p + 8, z);
        _mm_store_ps(p + 12, w);
    }
}

namespace {

// The four faces of a block the eye sees: n · eye > d.
inline unsigned FrontFaces(const CMesh::C3DPlaneSOS& p, __m128 ex, __m128 ey, __m128 ez)
{
    // The eye must be given in the same space as the planes. The comparison is strict, so a face
    // whose plane passes through the eye is not seen.
    const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(Load(p.zSOS), ez), _mm_mul_ps(Load(p.ySOS), ey)),
                                  _mm_mul_ps(Load(p.xSOS), ex));
    return Mask(_mm_cmpgt_ps(dot, Load(p.distSOS)));
}

// Masks off the padding lanes of the last block. With 10 faces, block 1 gives 1111, block 2 gives
// 0011 and block 3 gives 0.
inline unsigned LaneLimit(unsigned block, unsigned faceCount)
{
    const unsigned first = 4 * block;
    return faceCount >= first + 4 ? 0xFu : faceCount > first ? (1u << (faceCount - first)) - 1 : 0u;
}

} // namespace

// Culls from stored planes, so it needs no camera-space positions, only the vertices' clip codes.
// Used marks are added to those codes for the projection kernels to read.
void CullPerspectiveHardFacesAsmSosX86iSSE(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                           std::uint8_t* vertexFlags, const CMesh::C3DPlaneSOS* planes,
                                           const CT3DVector<float>& eye, unsigned faceCount)
{
    const __m128 ex = _mm_set1_ps(eye.iC[0]), ey = _mm_set1_ps(eye.iC[1]), ez = _mm_set1_ps(eye.iC[2]);
    unsigned b = 0;
    do {
        // All four flags are written even in a partly filled block, so faceFlags needs room for a
        // multiple of four. Faces dropped below simply keep this value.
        std::memset(faceFlags + 4 * b, CPolygonPipeline::culledFace, 4);
        // Each pass takes the lowest set bit and then clears it: a mask of 1010 visits lane 1,
        // then lane 3. The lane limit keeps padding faces from reading past the index list.
        for (unsigned kept = FrontFaces(planes[b], ex, ey, ez) & LaneLimit(b, faceCount); kept != 0;
             kept &= kept - 1) {
            const unsigned f = 4 * b + unsigned(std::countr_zero(kept));
            std::uint8_t &p = vertexFlags[indexes[3 * f]], &q = vertexFlags[indexes[3 * f + 1]],
                         &r = vertexFlags[indexes[3 * f + 2]];
            // A shared plane bit puts the whole face outside that plane. Used marks set by earlier
            // faces do not disturb the test, since CCamera::all masks them out.
            if ((p & q & r) & CCamera::all)
                continue;
            p |= CPolygonPipeline::usedVertex;
            q |= CPolygonPipeline::usedVertex;
            r |= CPolygonPipeline::usedVertex;
            faceFlags[f] = p | q | r;
        }
        // The end is found in the plane array: the first x of the block after the last holds the
        // marker, compared as bits and not as a number. The test comes after the work, so there
        // must be at least one block.
        ++b;
    } while (std::bit_cast<std::uint32_t>(planes[b].xSOS.iC[0]) != CMesh::kEndMarker);
}

// The version for objects that cross no plane. Clip codes are neither read nor kept, and the block
// count is passed in, so no end marker is needed and zero groups do nothing.
void CullWOClipPerspectiveHardFacesAsmSosX86iSSE(std::uint8_t* faceFlags, const std::uint16_t* indexes,
                                                 std::uint8_t* vertexFlags, const CMesh::C3DPlaneSOS* planes,
                                                 const CT3DVector<float>& eye, unsigned groupsOfFour,
                                                 unsigned faceCount)
{
    const __m128 ex = _mm_set1_ps(eye.iC[0]), ey = _mm_set1_ps(eye.iC[1]), ez = _mm_set1_ps(eye.iC[2]);
    // Plain assignment discards what the flag byte held before; the clipping version has to OR
    // instead.
    auto markUsed = [vertexFlags](const std::uint16_t* f) {
        vertexFlags[f[0]] = vertexFlags[f[1]] = vertexFlags[f[2]] = CPolygonPipeline::usedVertex;
    };
    const unsigned whole = faceCount / 4;
    for (unsigned b = 0; b < groupsOfFour; ++b) {
        // Blocks below whole are full, so the lane limit is worked out just for the tail.
        const unsigned kept = FrontFaces(planes[b], ex, ey, ez) & (b < whole ? 0xFu : LaneLimit(b, faceCount));
        // A kept lane's byte 1 becomes 0x40 and then 0 with the culled
        // value every other lane keeps.
        const std::uint32_t codes = std::uint32_t(tab_flags4to64[kept] << 6) ^ 0x40404040u;
        std::memcpy(faceFlags + 4 * b, &codes, 4);
        const std::uint16_t* group = indexes + 12 * b;
        // With all four faces kept, a plain loop marks the twelve indexes without searching for
        // bits.
        if (kept == 0xF) {
            for (unsigned k = 0; k < 4; ++k)
                markUsed(group + 3 * k);
            continue;
        }
        for (unsigned k = kept; k != 0; k &= k - 1)
            markUsed(group + 3 * unsigned(std::countr_zero(k)));
    }
}

// Projects the eight box corners as two vectors of four and tests their rectangle against the
// depth hierarchy. It returns 1 whenever it cannot decide, also when ClipObjectAsmSosX86iSSE has
// not yet stored a box for this object.
std::uint8_t HZBufferCullObjectAsmSosX86iSSE(const CViewport& viewport, const CCamera& camera,
                                             const CHZBuffer& buffer, const CMesh::AsmData*)
{
    if (!(flagPolygonPipelineAsm & kBoxReady))
        return 1;
    const CTransformDataSos& d = TransformDataSosKTM;
    // Corner k = centre ± a0 ± a1 ± a2 by the bits of k; corners 0–3 take
    // −a2, corners 4–7 +a2.
    const __m128 s0 = _mm_set_ps(1.0f, -1.0f, 1.0f, -1.0f), s1 = _mm_set_ps(1.0f, 1.0f, -1.0f, -1.0f);
    __m128 low[3], high[3];
    for (int i = 0; i < 3; ++i) {
        alignas(16) float row[4];
        _mm_store_ps(row, d.box[i]);
        const __m128 base = _mm_add_ps(_mm_add_ps(_mm_set1_ps(row[0]), _mm_mul_ps(_mm_set1_ps(row[1]), s0)),
                                       _mm_mul_ps(_mm_set1_ps(row[2]), s1));
        low[i] = _mm_sub_ps(base, _mm_set1_ps(row[3]));
        high[i] = _mm_add_ps(base, _mm_set1_ps(row[3]));
    }
    const __m128 front = _mm_set1_ps(camera.Front());
    // All eight corners must lie beyond the front plane before dividing by z. A NaN depth fails
    // the comparison, so the object is kept.
    if ((Mask(_mm_cmpgt_ps(low[2], front)) & Mask(_mm_cmpgt_ps(high[2], front))) != 0xF)
        return 1;
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 wl = _mm_div_ps(one, low[2]), wh = _mm_div_ps(one, high[2]);
    const __m128 xl = _mm_mul_ps(low[0], wl), xh = _mm_mul_ps(high[0], wh);
    const __m128 yl = _mm_mul_ps(low[1], wl), yh = _mm_mul_ps(high[1], wh);
    // Folds four lanes into one, first across the halves and then across neighbours. The minimum
    // of (3, 1, 4, 2) becomes (3, 1, 3, 1) and then 1.
    auto reduce = [](__m128 v, auto op) {
        v = op(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 0, 3, 2)));
        v = op(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 3, 0, 1)));
        return _mm_cvtss_f32(v);
    };
    auto min = [](__m128 a, __m128 b) { return _mm_min_ps(a, b); };
    auto max = [](__m128 a, __m128 b) { return _mm_max_ps(a, b); };
    const float minX = reduce(_mm_min_ps(xl, xh), min), maxX = reduce(_mm_max_ps(xl, xh), max);
    const float minY = reduce(_mm_min_ps(yl, yh), min), maxY = reduce(_mm_max_ps(yl, yh), max);
    // The largest w belongs to the nearest corner, so the buffer test uses the box's closest
    // depth.
    const float maxW = reduce(_mm_max_ps(wl, wh), max);
    const float fx = camera.Focus().iC[0], fy = camera.Focus().iC[1];
    const float cx = camera.Center().iC[0], cy = camera.Center().iC[1];
    // Scaling after the reduction keeps the order of the extremes for a positive focus. With minX
    // = −0.5, a focus of 200 and a centre of 320, left is 220.
    const float left = minX * fx + cx, right = maxX * fx + cx, top = minY * fy + cy, bottom = maxY * fy + cy;
    // A rectangle beside the viewport is reported as visible without a lookup, and so is one with
    // a NaN edge, since the condition is negated as a whole.
    if (!(left <= float(viewport.iRight) && right > float(viewport.iLeft) && top <= float(viewport.iBottom) &&
          bottom > float(viewport.iTop)))
        return 1;
    return ViewportVisibleAsmX86iSSE(buffer, left, top, right, bottom, maxW);
}

} // namespace Vezaziz
