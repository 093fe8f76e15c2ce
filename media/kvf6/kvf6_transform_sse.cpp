// The SSE2 form of a transform block: the IDCT eight lines at a time in
// 16-bit lanes, specialised on how many lines of the block hold
// coefficients, and the colour conversion on the same lanes.
//
// The portable IDCT wraps at 32 bits; 16-bit lanes give the same values
// whenever no step of the transform leaves them. A bound taken from the
// coded values before the transform says when that holds: every value of
// every step is a sum of the coefficients, each times a factor that depends
// only on its row and column (and on which step), plus what the shifts
// drop. Blocks past the bound (only malformed pictures make them) take the
// portable steps.
#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstring>

#include "media/kvf6/kvf6_transform.h"

namespace kvf6 {

namespace {

using V = __m128i;

inline V Load(const std::int16_t* p) { return _mm_load_si128(reinterpret_cast<const V*>(p)); }

// Sixteen times the largest factor by which input i of the one-dimensional
// transform enters any value of any step (its inputs, sums, the values the
// shifts take, their results and its outputs): 1, 15/8, 3/2, 15/8, 1, 15/8,
// 5/2 and 83/16. A coefficient at row r and column c enters any step of the
// two passes at most w(r) w(c) times.
constexpr int kStepFactor16[8] = {16, 30, 24, 30, 16, 30, 40, 83};
// What the shifts of both passes drop adds at most this much to any step
// (36.5 and a bit).
constexpr int kShiftSlack = 64;
// The luminance carries the level offset of the colour conversion from its
// DC into every value: 128 levels of 16.
constexpr int kLevelOffset = 2048;
constexpr int kBound[3] = {32767 - kShiftSlack - kLevelOffset, 32767 - kShiftSlack, 32767 - kShiftSlack};

// The one-dimensional transform of eight lines at once, x[i] holding value i
// of each. Only the first kIn values can be other than zero; the terms of
// the others drop out. The steps are those of the portable form, with
// 3 x >> 1 as x + (x >> 1) and the sixteenths of the rotation, which need
// more than 16 bits before their shift, summed at 32 bits.
template <int kIn>
inline void Idct1D(V* x)
{
    const V zero = _mm_setzero_si128();
    auto in = [x, zero](int i) { return i < kIn ? x[i] : zero; };
    const V x0 = in(0), x1 = in(1), x2 = in(2), x3 = in(3), x4 = in(4), x5 = in(5), x6 = in(6), x7 = in(7);

    V e0, e1, e2, e3;
    if constexpr (kIn <= 2) {
        e0 = e1 = e2 = e3 = x0;
    } else {
        V t10 = x0, t11 = x0, t13 = x2, t12;
        if constexpr (kIn > 4) {
            t10 = _mm_add_epi16(x0, x4);
            t11 = _mm_sub_epi16(x0, x4);
        }
        if constexpr (kIn > 6) {
            t13 = _mm_add_epi16(x2, x6);
            const V d = _mm_sub_epi16(x2, x6);
            t12 = _mm_sub_epi16(_mm_add_epi16(d, _mm_srai_epi16(d, 1)), t13);
        } else {
            t12 = _mm_srai_epi16(x2, 1); // (3 x2 >> 1) - x2
        }
        e0 = _mm_add_epi16(t10, t13);
        e3 = _mm_sub_epi16(t10, t13);
        e1 = _mm_add_epi16(t11, t12);
        e2 = _mm_sub_epi16(t11, t12);
    }

    V o7, o6, o5, o4;
    if constexpr (kIn == 1) {
        o7 = o6 = o5 = o4 = zero;
    } else {
        V o10, o11, o12;
        if constexpr (kIn <= 3) {
            // z11 = z12 = x1, z10 = z13 = 0: -13 x1 >> 4 is -x1 plus
            // (3 x1 >> 1) >> 3, and 30 x1 >> 4 is 2 x1 plus -x1 >> 3. Only
            // the shifts need exact values; the sums may wrap, as their
            // results fit.
            o7 = x1;
            o11 = _mm_add_epi16(x1, _mm_srai_epi16(x1, 1));
            o10 = _mm_sub_epi16(_mm_srai_epi16(o11, 3), x1);
            o12 = _mm_add_epi16(_mm_add_epi16(x1, x1), _mm_srai_epi16(_mm_sub_epi16(zero, x1), 3));
        } else {
            const V z13 = _mm_add_epi16(x5, x3), z10 = _mm_sub_epi16(x5, x3);
            const V z11 = _mm_add_epi16(x1, x7), z12 = _mm_sub_epi16(x1, x7);
            o7 = _mm_add_epi16(z11, z13);
            const V d = _mm_sub_epi16(z11, z13);
            o11 = _mm_add_epi16(d, _mm_srai_epi16(d, 1));
            // (17 z12 - 30 (z10 + z12)) >> 4 = (-13 z12 - 30 z10) >> 4 and
            // (30 (z10 + z12) - 40 z10) >> 4 = (30 z12 - 10 z10) >> 4.
            const V lo = _mm_unpacklo_epi16(z12, z10), hi = _mm_unpackhi_epi16(z12, z10);
            const V k10 = _mm_set1_epi32(static_cast<int>(0xFFE2FFF3u)); // -13, -30
            const V k12 = _mm_set1_epi32(static_cast<int>(0xFFF6001Eu)); // 30, -10
            o10 = _mm_packs_epi32(_mm_srai_epi32(_mm_madd_epi16(lo, k10), 4), _mm_srai_epi32(_mm_madd_epi16(hi, k10), 4));
            o12 = _mm_packs_epi32(_mm_srai_epi32(_mm_madd_epi16(lo, k12), 4), _mm_srai_epi32(_mm_madd_epi16(hi, k12), 4));
        }
        o6 = _mm_sub_epi16(o12, o7);
        o5 = _mm_sub_epi16(o11, o6);
        o4 = _mm_add_epi16(o10, o5);
    }

    x[0] = _mm_add_epi16(e0, o7);
    x[1] = _mm_add_epi16(e1, o6);
    x[2] = _mm_add_epi16(e2, o5);
    x[3] = _mm_sub_epi16(e3, o4);
    x[4] = _mm_add_epi16(e3, o4);
    x[5] = _mm_sub_epi16(e2, o5);
    x[6] = _mm_sub_epi16(e1, o6);
    x[7] = _mm_sub_epi16(e0, o7);
}

// out[j] = lane j of the vectors v[0..7], for j below kLanes: a transpose
// of 8 x 8 16-bit values. Only v[0..kIn-1] are taken (the others are zero)
// and only their lanes below kLanes; when kIn is 4 or less, lanes kIn and
// up of the results are left undefined (they belong to lines that a later
// step never reads).
template <int kIn, int kLanes>
inline void Transpose(const V* v, V* out)
{
    const V z = _mm_setzero_si128();
    auto at = [v, z](int i) { return i < kIn ? v[i] : z; };
    // a[2i]: lanes 0-3 of vectors 2i and 2i + 1, interleaved; a[2i + 1]: lanes 4-7.
    V a[8];
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
        if (2 * i < kIn) {
            a[2 * i] = _mm_unpacklo_epi16(v[2 * i], at(2 * i + 1));
            if (kLanes > 4)
                a[2 * i + 1] = _mm_unpackhi_epi16(v[2 * i], at(2 * i + 1));
        }
    }
    if constexpr (kIn <= 2) {
        // Lane j of vectors 0 and 1 is 32-bit element j of a[0] or a[1].
#pragma GCC unroll 8
        for (int j = 0; j < kLanes; ++j) {
            const V s = a[j >> 2];
            switch (j & 3) {
            case 0: out[j] = s; break;
            case 1: out[j] = _mm_shuffle_epi32(s, 1); break;
            case 2: out[j] = _mm_shuffle_epi32(s, 2); break;
            default: out[j] = _mm_shuffle_epi32(s, 3); break;
            }
        }
        return;
    }
    // b[4g + q]: lanes 2q and 2q + 1 of vectors 4g to 4g + 3.
    V b[8];
#pragma GCC unroll 2
    for (int g = 0; g < 2; ++g) {
        if (4 * g < kIn) {
            const V p = a[4 * g], q = 4 * g + 2 < kIn ? a[4 * g + 2] : z;
            b[4 * g] = _mm_unpacklo_epi32(p, q);
            if (kLanes > 2)
                b[4 * g + 1] = _mm_unpackhi_epi32(p, q);
            if (kLanes > 4) {
                const V p1 = a[4 * g + 1], q1 = 4 * g + 2 < kIn ? a[4 * g + 3] : z;
                b[4 * g + 2] = _mm_unpacklo_epi32(p1, q1);
                b[4 * g + 3] = _mm_unpackhi_epi32(p1, q1);
            }
        }
    }
#pragma GCC unroll 4
    for (int q = 0; 2 * q < kLanes; ++q) {
        if constexpr (kIn > 4) {
            out[2 * q] = _mm_unpacklo_epi64(b[q], b[4 + q]);
            if (2 * q + 1 < kLanes)
                out[2 * q + 1] = _mm_unpackhi_epi64(b[q], b[4 + q]);
        } else {
            out[2 * q] = b[q];
            if (2 * q + 1 < kLanes)
                out[2 * q + 1] = _mm_unpackhi_epi64(b[q], b[q]);
        }
    }
}

// Eight lines of 16-bit values.
struct Lines {
    V line[8];
};

// A vector by itself, for the kernels' table.
struct Lane {
    V v;
};

// The transform of one component whose first pass (the one IDCT starts
// with) takes kIn1 values of each line and whose second pass takes kIn2,
// into the columns of the result; `sums` gets the bound's sums, four
// partial ones.
template <bool kRowsFirst, int kIn1, int kIn2>
[[gnu::always_inline]] inline void ComponentLanes(const std::int16_t* values, const std::int16_t* multiplier,
                                                  const std::int16_t* weight, const Lane& offset, Lines& result,
                                                  Lane& sums)
{
    // Rows that may hold values: the first pass's inputs when it goes over
    // columns, its lines when it goes over rows.
    constexpr int kRows = kRowsFirst ? kIn2 : kIn1;
    const V zero = _mm_setzero_si128();
    V x[8];
    V bound = zero;
#pragma GCC unroll 8
    for (int r = 0; r < kRows; ++r) {
        const V v = Load(values + 8 * r);
        const V magnitude = _mm_max_epi16(v, _mm_sub_epi16(zero, v));
        bound = _mm_add_epi32(bound, _mm_madd_epi16(magnitude, Load(weight + 8 * r)));
        x[r] = _mm_mullo_epi16(v, Load(multiplier + 8 * r));
    }
    x[0] = _mm_add_epi16(x[0], offset.v);
    V* out = result.line;
    if constexpr (!kRowsFirst) {
        // x[i]: row i, a lane per column.
        Idct1D<kIn1>(x);
        Transpose<8, kIn2>(x, out);
        Idct1D<kIn2>(out);
    } else {
        V c[8];
        Transpose<kIn2, kIn1>(x, c); // c[i]: column i, a lane per row
        Idct1D<kIn1>(c);
        Transpose<8, kIn2>(c, x); // x[i]: row i
        Idct1D<kIn2>(x);
        Transpose<8, 8>(x, out);
    }
    sums.v = bound;
}

using ComponentKernel = void (*)(const std::int16_t*, const std::int16_t*, const std::int16_t*, const Lane&, Lines&,
                                 Lane&);

// Line counts taken up to 1, 2, 4 or 8.
constexpr int kCountClass[9] = {0, 0, 1, 2, 2, 3, 3, 3, 3};
constexpr int ClassCount(int c) { return 1 << c; }

template <bool kRowsFirst, int kIn1, int kIn2>
void ComponentKernelOf(const std::int16_t* values, const std::int16_t* multiplier, const std::int16_t* weight,
                       const Lane& offset, Lines& result, Lane& sums)
{
    ComponentLanes<kRowsFirst, kIn1, kIn2>(values, multiplier, weight, offset, result, sums);
}

template <bool kRowsFirst, int kClass1, int kClass2>
constexpr ComponentKernel Kernel()
{
    return ComponentKernelOf<kRowsFirst, ClassCount(kClass1), ClassCount(kClass2)>;
}

template <bool kRowsFirst, int kClass1>
constexpr std::array<ComponentKernel, 4> KernelRow()
{
    return {Kernel<kRowsFirst, kClass1, 0>(), Kernel<kRowsFirst, kClass1, 1>(), Kernel<kRowsFirst, kClass1, 2>(),
            Kernel<kRowsFirst, kClass1, 3>()};
}

template <bool kRowsFirst>
constexpr std::array<std::array<ComponentKernel, 4>, 4> KernelTable()
{
    return {KernelRow<kRowsFirst, 0>(), KernelRow<kRowsFirst, 1>(), KernelRow<kRowsFirst, 2>(),
            KernelRow<kRowsFirst, 3>()};
}

constexpr std::array<std::array<ComponentKernel, 4>, 4> kKernels[2] = {KernelTable<false>(), KernelTable<true>()};

inline int LineCount(unsigned bits) { return 32 - __builtin_clz(bits); }

// The transform of one component into the columns of out, in the order
// of passes IDCT takes for its mask. With a single row or column of
// coefficients the two orders give the same values (a pass over one line
// only copies it across the other), and such a component takes the one
// that leaves no transpose, its first pass over columns, unless `rowsFirst`
// asks for the other.
inline void ComponentLanes(unsigned mask, bool rowsFirst, const std::int16_t* values, const std::int16_t* multiplier,
                           const std::int16_t* weight, const Lane& offset, Lines& out, Lane& bound)
{
    const unsigned rowBits = (mask >> 8) & 0xFF;
    const unsigned columnBits = mask & 0xFF;
    const int rows = LineCount(rowBits);
    const int columns = LineCount(columnBits);
    const bool free = rows == 1 || columns == 1;
    const bool order = free ? rowsFirst : static_cast<std::int8_t>(rowBits) < static_cast<std::int8_t>(columnBits);
    const int in1 = order ? columns : rows;
    const int in2 = order ? rows : columns;
    kKernels[order][kCountClass[in1]][kCountClass[in2]](values, multiplier, weight, offset, out, bound);
}

// A colour component whose coefficients lie in the first two rows and
// columns: the order of passes is either free or that over columns first.
inline bool Within2x2(unsigned mask) { return (mask & 0xFCFC) == 0; }

// True when each component's bound sums stay within its limit.
inline bool WithinBounds(V b0, V b1, V b2)
{
    // [b0 lanes 0 + 2, b1 lanes 0 + 2, b0 lanes 1 + 3, b1 lanes 1 + 3], then its halves.
    V b01 = _mm_add_epi32(_mm_unpacklo_epi32(b0, b1), _mm_unpackhi_epi32(b0, b1));
    b01 = _mm_add_epi32(b01, _mm_srli_si128(b01, 8));
    V b22 = _mm_add_epi32(b2, _mm_srli_si128(b2, 8));
    b22 = _mm_add_epi32(b22, _mm_srli_si128(b22, 4));
    const V sums = _mm_unpacklo_epi64(b01, b22);
    const V limits = _mm_setr_epi32(kBound[0], kBound[1], kBound[2], 0x7FFFFFFF);
    return _mm_movemask_epi8(_mm_cmpgt_epi32(sums, limits)) == 0;
}

// Two lines of pixels from 16-bit Y (with its level offset), U, V: ColourA
// and ColourB as multiplies by reciprocals, exact for every 16-bit
// argument; the channels saturated to bytes by the packing, and the pixels
// put together bytewise.
template <bool kOut16>
inline void PixelLanes(const V* y, const V* u, const V* v, V* out)
{
    V r[2], g[2], b[2];
#pragma GCC unroll 2
    for (int k = 0; k < 2; ++k) {
        const V l = _mm_srai_epi16(y[k], 4);
        const V sixteenths = _mm_add_epi16(_mm_and_si128(v[k], _mm_set1_epi16(~15)), _mm_set1_epi16(8));
        const V a = _mm_sub_epi16(_mm_srai_epi16(_mm_mulhi_epi16(sixteenths, _mm_set1_epi16(26215)), 2),
                                  _mm_srai_epi16(sixteenths, 15));
        const V u4 = _mm_srai_epi16(u[k], 4);
        const V d = _mm_sub_epi16(_mm_mulhi_epi16(u4, _mm_set1_epi16(21846)), _mm_srai_epi16(u4, 15));
        r[k] = _mm_add_epi16(l, a);
        g[k] = _mm_sub_epi16(_mm_sub_epi16(l, _mm_srai_epi16(a, 1)), d);
        b[k] = _mm_add_epi16(l, _mm_srai_epi16(u[k], 3));
    }
    const V r8 = _mm_packus_epi16(r[0], r[1]);
    const V b8 = _mm_packus_epi16(b[0], b[1]);
    // The green field stops one short of full: 62 of 63, 30 of 31.
    const V g8 = _mm_min_epu8(_mm_packus_epi16(g[0], g[1]), _mm_set1_epi8(static_cast<char>(kOut16 ? 248 : 247)));
    auto bytes = [](V x, int c) { return _mm_and_si128(x, _mm_set1_epi8(static_cast<char>(c))); };
    V high, low;
    if constexpr (kOut16) {
        high = _mm_or_si128(bytes(r8, 0xF8), bytes(_mm_srli_epi16(g8, 5), 0x07));
        low = _mm_or_si128(bytes(_mm_slli_epi16(g8, 3), 0xE0), bytes(_mm_srli_epi16(b8, 3), 0x1F));
    } else {
        high = _mm_or_si128(bytes(_mm_srli_epi16(r8, 1), 0x7C), bytes(_mm_srli_epi16(g8, 6), 0x03));
        low = _mm_or_si128(bytes(_mm_slli_epi16(g8, 2), 0xE0), bytes(_mm_srli_epi16(b8, 3), 0x1F));
    }
    out[0] = _mm_unpacklo_epi8(low, high);
    out[1] = _mm_unpackhi_epi8(low, high);
}

// Clears the first kRows rows of a component's coded values (a code's
// other stores put zeros, or go past the block).
template <int kRows>
inline void ClearValues(std::int16_t* values)
{
    const V zero = _mm_setzero_si128();
#pragma GCC unroll 8
    for (int r = 0; r < kRows; ++r)
        _mm_store_si128(reinterpret_cast<V*>(values + 8 * r), zero);
}

// Pixels from the columns of the three components.
template <bool kOut16>
void WritePixels(const Lines (&yuv)[3], std::uint16_t* dst, int pitch)
{
    V columns[8], pixels[8];
#pragma GCC unroll 4
    for (int j = 0; j < 8; j += 2)
        PixelLanes<kOut16>(yuv[0].line + j, yuv[1].line + j, yuv[2].line + j, columns + j);
    Transpose<8, 8>(columns, pixels);
#pragma GCC unroll 8
    for (int r = 0; r < 8; ++r)
        _mm_storeu_si128(reinterpret_cast<V*>(dst + static_cast<std::ptrdiff_t>(r) * pitch), pixels[r]);
}

} // namespace

void TransformDecoder::BuildLaneTables()
{
    for (int t = 0; t < 2; ++t)
        for (int p = 0; p < 64; ++p) {
            const int n = kZigZag[p];
            const std::int64_t multiplier = iMultiplier[t][p]; // at most (255 * 31521) >> 13 = 981
            const std::int64_t factor = kStepFactor16[n >> 3] * kStepFactor16[n & 7]; // 256 w(r) w(c)
            iLaneMultiplier[t][n] = static_cast<std::int16_t>(multiplier);
            // At most 83 * 83 * 981 / 256, and a coded value is at most 128:
            // a pair of them fits the 32-bit sums.
            iLaneWeight[t][n] = static_cast<std::int16_t>((factor * multiplier + 255) / 256);
        }
}

bool TransformDecoder::ComponentInLanes(int component, const std::int16_t values[64], unsigned mask, bool rowsFirst,
                                        std::int32_t out[64]) const
{
    alignas(16) std::int16_t copy[64];
    std::memcpy(copy, values, sizeof copy);
    const int t = component == 0 ? 0 : 1;
    const Lane offset{component == 0 ? _mm_cvtsi32_si128(kLevelOffset) : _mm_setzero_si128()};
    Lines lines;
    Lane bound;
    if (component > 0 && Within2x2(mask) && !rowsFirst)
        ComponentLanes<false, 2, 2>(copy, iLaneMultiplier[t], iLaneWeight[t], offset, lines, bound);
    else
        ComponentLanes(mask, rowsFirst, copy, iLaneMultiplier[t], iLaneWeight[t], offset, lines, bound);
    const V zero = _mm_setzero_si128();
    if (!WithinBounds(component == 0 ? bound.v : zero, component == 1 ? bound.v : zero, component == 2 ? bound.v : zero))
        return false;
    alignas(16) std::int16_t result[64];
    for (int i = 0; i < 8; ++i)
        _mm_store_si128(reinterpret_cast<V*>(result + 8 * i), lines.line[i]);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            out[8 * r + c] = result[8 * c + r];
    return true;
}

bool TransformDecoder::JPEG_8x8_Sse2(NibbleReader& nibbles, std::uint16_t* dst, int pitch, bool out16)
{
    unsigned masks[3];
    if (!CodedValues(nibbles, iValues, masks)) {
        std::memset(iValues, 0, sizeof iValues);
        return false;
    }

    // Every component in columns, the pixels transposed once at the end:
    // the luminance's first pass is over columns more often than not, and
    // the colour components' coefficients rarely leave the first two rows
    // and columns, where that order holds.
    Lines yuv[3];
    Lane bound[3];
    const Lane offset[3] = {{_mm_cvtsi32_si128(kLevelOffset)}, {_mm_setzero_si128()}, {_mm_setzero_si128()}};
    ComponentLanes(masks[0], false, iValues[0], iLaneMultiplier[0], iLaneWeight[0], offset[0], yuv[0], bound[0]);
#pragma GCC unroll 2
    for (int c = 1; c < 3; ++c) {
        if (Within2x2(masks[c]))
            ComponentLanes<false, 2, 2>(iValues[c], iLaneMultiplier[1], iLaneWeight[1], offset[c], yuv[c], bound[c]);
        else
            ComponentLanes(masks[c], false, iValues[c], iLaneMultiplier[1], iLaneWeight[1], offset[c], yuv[c], bound[c]);
    }
    if (!WithinBounds(bound[0].v, bound[1].v, bound[2].v)) {
        // Values too large for 16 bits (only malformed pictures make
        // them): the portable steps.
        std::int32_t coefs[3][64];
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < 64; ++p) {
                const int n = kZigZag[p];
                coefs[c][n] = static_cast<std::int32_t>(static_cast<std::uint32_t>(iValues[c][n]) *
                                                        static_cast<std::uint32_t>(Multiplier(c, p)));
            }
        WriteBlock(coefs, masks, dst, pitch, out16);
        std::memset(iValues, 0, sizeof iValues);
        return true;
    }
    ClearValues<8>(iValues[0]);
#pragma GCC unroll 2
    for (int c = 1; c < 3; ++c) {
        if (Within2x2(masks[c]))
            ClearValues<2>(iValues[c]);
        else
            ClearValues<8>(iValues[c]);
    }
    if (out16)
        WritePixels<true>(yuv, dst, pitch);
    else
        WritePixels<false>(yuv, dst, pitch);
    return true;
}

} // namespace kvf6
