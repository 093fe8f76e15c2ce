// The SSE2 form of a transform block: the IDCT's wrapping 32-bit arithmetic
// four lanes at a time, specialised on how many lines of the block hold
// coefficients, and the colour conversion on 16-bit lanes wherever every
// value of the block is small enough for them to hold it exactly.
#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstring>

#include "media/kvf6/kvf6_transform.h"

namespace kvf6 {

namespace {

using V = __m128i;

inline V Load(const std::int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }

// The multiplies by 3, 17, 30 and 40 as shifts and adds, which wrap alike.
inline V Times3(V x) { return _mm_add_epi32(_mm_slli_epi32(x, 1), x); }
inline V Times17(V x) { return _mm_add_epi32(_mm_slli_epi32(x, 4), x); }
inline V Times30(V x) { return _mm_sub_epi32(_mm_slli_epi32(x, 5), _mm_slli_epi32(x, 1)); }
inline V Times40(V x) { return _mm_add_epi32(_mm_slli_epi32(x, 5), _mm_slli_epi32(x, 3)); }

// The one-dimensional transform of four lines at once, x[i] holding value i
// of each. Only the first kIn values can be other than zero; the terms of
// the others drop out (adding or shifting a zero is exact).
template <int kIn>
inline void Idct1DLanes(V* x)
{
    auto in = [x](int i) { return i < kIn ? x[i] : _mm_setzero_si128(); };
    const V x0 = in(0), x1 = in(1), x2 = in(2), x3 = in(3), x4 = in(4), x5 = in(5), x6 = in(6), x7 = in(7);

    V e0, e1, e2, e3;
    if constexpr (kIn <= 2) {
        e0 = e1 = e2 = e3 = x0;
    } else {
        const V t10 = _mm_add_epi32(x0, x4);
        const V t11 = _mm_sub_epi32(x0, x4);
        const V t13 = _mm_add_epi32(x2, x6);
        const V t12 = _mm_sub_epi32(_mm_srai_epi32(Times3(_mm_sub_epi32(x2, x6)), 1), t13);
        e0 = _mm_add_epi32(t10, t13);
        e3 = _mm_sub_epi32(t10, t13);
        e1 = _mm_add_epi32(t11, t12);
        e2 = _mm_sub_epi32(t11, t12);
    }

    V o7, o6, o5, o4;
    if constexpr (kIn == 1) {
        o7 = o6 = o5 = o4 = _mm_setzero_si128();
    } else if constexpr (kIn == 2) {
        // z10 = z13 = 0 and z11 = z12 = x1.
        o7 = x1;
        const V o11 = _mm_srai_epi32(Times3(x1), 1);
        const V z5 = Times30(x1);
        const V o10 = _mm_srai_epi32(_mm_sub_epi32(Times17(x1), z5), 4);
        const V o12 = _mm_srai_epi32(z5, 4);
        o6 = _mm_sub_epi32(o12, o7);
        o5 = _mm_sub_epi32(o11, o6);
        o4 = _mm_add_epi32(o10, o5);
    } else {
        const V z13 = _mm_add_epi32(x5, x3), z10 = _mm_sub_epi32(x5, x3);
        const V z11 = _mm_add_epi32(x1, x7), z12 = _mm_sub_epi32(x1, x7);
        o7 = _mm_add_epi32(z11, z13);
        const V o11 = _mm_srai_epi32(Times3(_mm_sub_epi32(z11, z13)), 1);
        const V z5 = Times30(_mm_add_epi32(z10, z12));
        const V o10 = _mm_srai_epi32(_mm_sub_epi32(Times17(z12), z5), 4);
        const V o12 = _mm_srai_epi32(_mm_sub_epi32(z5, Times40(z10)), 4);
        o6 = _mm_sub_epi32(o12, o7);
        o5 = _mm_sub_epi32(o11, o6);
        o4 = _mm_add_epi32(o10, o5);
    }

    x[0] = _mm_add_epi32(e0, o7);
    x[1] = _mm_add_epi32(e1, o6);
    x[2] = _mm_add_epi32(e2, o5);
    x[3] = _mm_sub_epi32(e3, o4);
    x[4] = _mm_add_epi32(e3, o4);
    x[5] = _mm_sub_epi32(e2, o5);
    x[6] = _mm_sub_epi32(e1, o6);
    x[7] = _mm_sub_epi32(e0, o7);
}

// A 4 x 4 block of 32-bit values, transposed in place.
inline void Transpose4(V& a, V& b, V& c, V& d)
{
    const V ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
    const V cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
    a = _mm_unpacklo_epi64(ab0, cd0);
    b = _mm_unpackhi_epi64(ab0, cd0);
    c = _mm_unpacklo_epi64(ab1, cd1);
    d = _mm_unpackhi_epi64(ab1, cd1);
}

// An 8 x 8 block of 16-bit values, transposed in place.
inline void Transpose8(V* r)
{
    const V a0 = _mm_unpacklo_epi16(r[0], r[1]), a1 = _mm_unpackhi_epi16(r[0], r[1]);
    const V a2 = _mm_unpacklo_epi16(r[2], r[3]), a3 = _mm_unpackhi_epi16(r[2], r[3]);
    const V a4 = _mm_unpacklo_epi16(r[4], r[5]), a5 = _mm_unpackhi_epi16(r[4], r[5]);
    const V a6 = _mm_unpacklo_epi16(r[6], r[7]), a7 = _mm_unpackhi_epi16(r[6], r[7]);
    const V b0 = _mm_unpacklo_epi32(a0, a2), b1 = _mm_unpackhi_epi32(a0, a2);
    const V b2 = _mm_unpacklo_epi32(a1, a3), b3 = _mm_unpackhi_epi32(a1, a3);
    const V b4 = _mm_unpacklo_epi32(a4, a6), b5 = _mm_unpackhi_epi32(a4, a6);
    const V b6 = _mm_unpacklo_epi32(a5, a7), b7 = _mm_unpackhi_epi32(a5, a7);
    r[0] = _mm_unpacklo_epi64(b0, b4);
    r[1] = _mm_unpackhi_epi64(b0, b4);
    r[2] = _mm_unpacklo_epi64(b1, b5);
    r[3] = _mm_unpackhi_epi64(b1, b5);
    r[4] = _mm_unpacklo_epi64(b2, b6);
    r[5] = _mm_unpackhi_epi64(b2, b6);
    r[6] = _mm_unpacklo_epi64(b3, b7);
    r[7] = _mm_unpackhi_epi64(b3, b7);
}

// The transform of one component whose first pass (the one IDCT starts
// with) covers kLines lines holding values in their first kIn places. The
// block is taken as it lies for a first pass over columns, and transposed
// for one over rows, so that one kernel serves both orders: the result is
// out[j] = line j of the second pass, eight 16-bit values saturated, which
// are the columns of the block after a first pass over columns and its rows
// after one over rows.
// Eight lines of 16-bit values.
struct Lines {
    V line[8];
};

template <int kLines, int kIn, bool kRowsFirst>
void ComponentLanes(const std::int32_t* block, Lines& result)
{
    V* out = result.line;
    constexpr int kHalves = kLines > 4 ? 2 : 1;
    V x[2][8];
#pragma GCC unroll 8
    for (int h = 0; h < kHalves; ++h) {
        if constexpr (!kRowsFirst) {
            // x[h][i]: row i, columns 4h to 4h + 3.
#pragma GCC unroll 8
            for (int i = 0; i < kIn; ++i)
                x[h][i] = Load(block + 8 * i + 4 * h);
        } else {
            // x[h][i]: column i, rows 4h to 4h + 3.
#pragma GCC unroll 8
            for (int g = 0; 4 * g < kIn; ++g) {
                V t[4];
#pragma GCC unroll 8
                for (int k = 0; k < 4; ++k)
                    t[k] = 4 * h + k < kLines ? Load(block + 8 * (4 * h + k) + 4 * g) : _mm_setzero_si128();
                Transpose4(t[0], t[1], t[2], t[3]);
#pragma GCC unroll 8
                for (int k = 0; k < 4; ++k)
                    x[h][4 * g + k] = t[k];
            }
        }
        Idct1DLanes<kIn>(x[h]);
    }
    V y[2][8];
#pragma GCC unroll 8
    for (int g = 0; g < 2; ++g) {
#pragma GCC unroll 8
        for (int h = 0; h < kHalves; ++h) {
            V t[4] = {x[h][4 * g], x[h][4 * g + 1], x[h][4 * g + 2], x[h][4 * g + 3]};
            Transpose4(t[0], t[1], t[2], t[3]);
#pragma GCC unroll 8
            for (int k = 0; k < 4; ++k)
                y[g][4 * h + k] = t[k];
        }
        Idct1DLanes<kLines>(y[g]);
    }
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j)
        out[j] = _mm_packs_epi32(y[0][j], y[1][j]);
}

using ComponentKernel = void (*)(const std::int32_t*, Lines&);

// Line counts taken up to 1, 2, 4 or 8.
constexpr int kCountClass[9] = {0, 0, 1, 2, 2, 3, 3, 3, 3};
constexpr int ClassCount(int c) { return 1 << c; }

template <bool kRowsFirst, int kLinesClass, int kInClass>
constexpr ComponentKernel Kernel()
{
    return ComponentLanes<ClassCount(kLinesClass), ClassCount(kInClass), kRowsFirst>;
}

template <bool kRowsFirst, int kLinesClass>
constexpr std::array<ComponentKernel, 4> KernelRow()
{
    return {Kernel<kRowsFirst, kLinesClass, 0>(), Kernel<kRowsFirst, kLinesClass, 1>(),
            Kernel<kRowsFirst, kLinesClass, 2>(), Kernel<kRowsFirst, kLinesClass, 3>()};
}

template <bool kRowsFirst>
constexpr std::array<std::array<ComponentKernel, 4>, 4> KernelTable()
{
    return {KernelRow<kRowsFirst, 0>(), KernelRow<kRowsFirst, 1>(), KernelRow<kRowsFirst, 2>(),
            KernelRow<kRowsFirst, 3>()};
}

constexpr std::array<std::array<ComponentKernel, 4>, 4> kKernels[2] = {KernelTable<false>(), KernelTable<true>()};

inline int LineCount(unsigned bits) { return 32 - __builtin_clz(bits); }

// How a component's eight lines lie.
enum Layout { kColumns, kRows, kUniform };

// The transform of one component into out; the order of the passes follows
// the mask as IDCT's does, and so does the layout of the result.
inline Layout ComponentLanes(const std::int32_t* block, unsigned mask, Lines& out)
{
    if (mask == 0x101) {
        const V dc = _mm_set1_epi32(block[0]);
        const V line = _mm_packs_epi32(dc, dc);
        for (V& l : out.line)
            l = line;
        return kUniform;
    }
    const unsigned rows = (mask >> 8) & 0xFF;
    const unsigned columns = mask & 0xFF;
    const bool rowsFirst = static_cast<std::int8_t>(rows) < static_cast<std::int8_t>(columns);
    const int lines = LineCount(rowsFirst ? rows : columns);
    const int in = LineCount(rowsFirst ? columns : rows);
    kKernels[rowsFirst][kCountClass[lines]][kCountClass[in]](block, out);
    return rowsFirst ? kRows : kColumns;
}

// Two lines of pixels from 16-bit Y, U, V: ColourA and ColourB as
// multiplies by reciprocals, exact for every 16-bit argument; the channels
// saturated to bytes by the packing, and the pixels put together bytewise.
template <bool kOut16>
inline void PixelLanes(const V* y, const V* u, const V* v, V* out)
{
    V r[2], g[2], b[2];
#pragma GCC unroll 2
    for (int k = 0; k < 2; ++k) {
        const V l = _mm_add_epi16(_mm_srai_epi16(y[k], 4), _mm_set1_epi16(128));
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

// Clears the rows and columns of a block that the mask says may hold values.
inline void ClearCoefficients(std::int32_t* block, unsigned mask)
{
    const int rows = LineCount((mask >> 8) & 0xFF);
    const V zero = _mm_setzero_si128();
    const bool right = (mask & 0xF0) != 0;
    // The first two rows whatever the mask (colour components rarely reach
    // further), and all the others when they may hold values.
    _mm_store_si128(reinterpret_cast<V*>(block), zero);
    _mm_store_si128(reinterpret_cast<V*>(block + 8), zero);
    if (right) {
        _mm_store_si128(reinterpret_cast<V*>(block + 4), zero);
        _mm_store_si128(reinterpret_cast<V*>(block + 12), zero);
    }
    if (rows > 2)
#pragma GCC unroll 6
        for (int r = 2; r < 8; ++r) {
            _mm_store_si128(reinterpret_cast<V*>(block + 8 * r), zero);
            _mm_store_si128(reinterpret_cast<V*>(block + 8 * r + 4), zero);
        }
}

// Pixels from the three components, once they lie alike.
template <bool kOut16>
void WritePixels(Lines (&yuv)[3], const Layout (&layout)[3], std::uint16_t* dst, int pitch)
{
    // All components in one layout: the one that needs the fewest
    // transposes, counting the one of the pixels when it is columns.
    int columns = 0, rows = 0;
    for (Layout l : layout) {
        columns += l == kColumns;
        rows += l == kRows;
    }
    const Layout common = columns >= rows + 2 ? kColumns : kRows;
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        if (layout[c] != kUniform && layout[c] != common)
            Transpose8(yuv[c].line);

    V pixels[8];
#pragma GCC unroll 4
    for (int j = 0; j < 8; j += 2)
        PixelLanes<kOut16>(yuv[0].line + j, yuv[1].line + j, yuv[2].line + j, pixels + j);
    if (common == kColumns)
        Transpose8(pixels);
#pragma GCC unroll 8
    for (int r = 0; r < 8; ++r)
        _mm_storeu_si128(reinterpret_cast<V*>(dst + static_cast<std::ptrdiff_t>(r) * pitch), pixels[r]);
}

} // namespace

bool TransformDecoder::JPEG_8x8_Sse2(NibbleReader& nibbles, std::uint16_t* dst, int pitch, bool out16)
{
    unsigned masks[3];
    if (!CoefsIntoZeros(nibbles, iCoefs, masks)) {
        std::memset(iCoefs, 0, sizeof iCoefs);
        return false;
    }

    Lines yuv[3];
    Layout layout[3];
    V highest = _mm_set1_epi16(-32768), lowest = _mm_set1_epi16(32767);
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c) {
        layout[c] = ComponentLanes(iCoefs[c], masks[c], yuv[c]);
#pragma GCC unroll 8
        for (const V& l : yuv[c].line) {
            highest = _mm_max_epi16(highest, l);
            lowest = _mm_min_epi16(lowest, l);
        }
    }
    // A lane at either limit may have been saturated by the packing.
    const V atLimit = _mm_or_si128(_mm_cmpeq_epi16(highest, _mm_set1_epi16(32767)),
                                   _mm_cmpeq_epi16(lowest, _mm_set1_epi16(-32768)));
    if (_mm_movemask_epi8(atLimit)) {
        // Values too large for 16 bits (only malformed pictures make
        // them): the reference steps.
        WriteBlock(iCoefs, masks, dst, pitch, out16);
        std::memset(iCoefs, 0, sizeof iCoefs);
        return true;
    }
#pragma GCC unroll 3
    for (int c = 0; c < 3; ++c)
        ClearCoefficients(iCoefs[c], masks[c]);
    if (out16)
        WritePixels<true>(yuv, layout, dst, pitch);
    else
        WritePixels<false>(yuv, layout, dst, pitch);
    return true;
}

} // namespace kvf6
