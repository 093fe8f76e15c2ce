#include "media/kvf6/kvf6_transform.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <emmintrin.h>

namespace kvf6 {

const std::uint8_t kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

const std::uint8_t kBaseLuminance[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
};

const std::uint8_t kBaseChrominance[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
};

// round(16384 * s(u) * s(v)), s(0) = 1, s(k) = sqrt(2) cos(k pi / 16).
const std::int32_t kAanScale[64] = {
    16384, 22725, 21407, 19266, 16384, 12873, 8867,  4520,  22725, 31521, 29692, 26722, 22725,
    17855, 12299, 6270,  21407, 29692, 27969, 25172, 21407, 16819, 11585, 5906,  19266, 26722,
    25172, 22654, 19266, 15137, 10426, 5315,  16384, 22725, 21407, 19266, 16384, 12873, 8867,
    4520,  12873, 17855, 16819, 15137, 12873, 10114, 6967,  3552,  8867,  12299, 11585, 10426,
    8867,  6967,  4799,  2446,  4520,  6270,  5906,  5315,  4520,  3552,  2446,  1247,
};

namespace {

// Wrapping 32-bit arithmetic: a malformed picture may overflow, which must
// not be undefined behaviour.
inline std::int32_t Add(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
inline std::int32_t Sub(std::int32_t a, std::int32_t b) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }
inline std::int32_t Mul(std::int32_t a, std::int32_t k) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(k)); }

// The AAN butterfly on eight values `step` apart, sqrt(2) as 3/2 and the
// rotation multipliers as sixteenths.
inline void Idct1D(std::int32_t* x, int step)
{
    const std::int32_t x0 = x[0], x1 = x[step], x2 = x[2 * step], x3 = x[3 * step];
    const std::int32_t x4 = x[4 * step], x5 = x[5 * step], x6 = x[6 * step], x7 = x[7 * step];

    const std::int32_t t10 = Add(x0, x4);
    const std::int32_t t11 = Sub(x0, x4);
    const std::int32_t t13 = Add(x2, x6);
    const std::int32_t t12 = Sub(Mul(Sub(x2, x6), 3) >> 1, t13);
    const std::int32_t e0 = Add(t10, t13), e3 = Sub(t10, t13);
    const std::int32_t e1 = Add(t11, t12), e2 = Sub(t11, t12);

    const std::int32_t z13 = Add(x5, x3), z10 = Sub(x5, x3);
    const std::int32_t z11 = Add(x1, x7), z12 = Sub(x1, x7);
    const std::int32_t o7 = Add(z11, z13);
    const std::int32_t o11 = Mul(Sub(z11, z13), 3) >> 1;
    const std::int32_t z5 = Mul(Add(z10, z12), 30);
    const std::int32_t o10 = Sub(Mul(z12, 17), z5) >> 4;
    const std::int32_t o12 = Sub(z5, Mul(z10, 40)) >> 4;
    const std::int32_t o6 = Sub(o12, o7);
    const std::int32_t o5 = Sub(o11, o6);
    const std::int32_t o4 = Add(o10, o5);

    x[0] = Add(e0, o7);
    x[step] = Add(e1, o6);
    x[2 * step] = Add(e2, o5);
    x[3 * step] = Sub(e3, o4);
    x[4 * step] = Add(e3, o4);
    x[5 * step] = Sub(e2, o5);
    x[6 * step] = Sub(e1, o6);
    x[7 * step] = Sub(e0, o7);
}

inline int HighestBit(unsigned bits)
{
    int highest = 0;
    for (int i = 0; i < 8; ++i)
        if (bits & (1u << i))
            highest = i;
    return highest;
}

inline int Saturate(std::int64_t v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v); }

struct Rgb {
    int r, g, b;
};

inline Rgb Convert(std::int32_t y, std::int32_t u, std::int32_t v)
{
    const std::int64_t l = (y >> 4) + 128;
    const std::int64_t a = ColourA(v >> 4);
    const std::int64_t d = ColourB(u >> 4);
    return {Saturate(l + a), Saturate(l - (a >> 1) - d), Saturate(l + (u >> 3))};
}

} // namespace

int QuantisationStep(int base, int quality)
{
    quality = std::clamp(quality, 1, 100);
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::clamp((base * scale + 50) / 100, 8, 255);
}

void IDCT(std::int32_t block[64], unsigned mask)
{
    if (mask == 0x101) {
        const std::int32_t dc = block[0];
        for (int i = 0; i < 64; ++i)
            block[i] = dc;
        return;
    }
    const unsigned rows = (mask >> 8) & 0xFF;
    const unsigned cols = mask & 0xFF;
    // Lines outside the mask are zero and stay zero in the first pass; the
    // order of the passes changes the rounding, so it follows the masks.
    if (static_cast<std::int8_t>(rows) < static_cast<std::int8_t>(cols)) {
        const int last = HighestBit(rows);
        for (int r = 0; r <= last; ++r)
            Idct1D(block + 8 * r, 1);
        for (int c = 0; c < 8; ++c)
            Idct1D(block + c, 8);
    } else {
        const int last = HighestBit(cols);
        for (int c = 0; c <= last; ++c)
            Idct1D(block + c, 8);
        for (int r = 0; r < 8; ++r)
            Idct1D(block + 8 * r, 1);
    }
}

std::uint16_t Pixel16(std::int32_t y, std::int32_t u, std::int32_t v)
{
    const Rgb c = Convert(y, u, v);
    return static_cast<std::uint16_t>(((c.r >> 3) << 11) | (std::min(c.g >> 2, 62) << 5) | (c.b >> 3));
}

std::uint16_t Pixel15(std::int32_t y, std::int32_t u, std::int32_t v)
{
    const Rgb c = Convert(y, u, v);
    return static_cast<std::uint16_t>(((c.r >> 3) << 10) | (std::min(c.g >> 3, 30) << 5) | (c.b >> 3));
}

void TransformDecoder::Init_Qualite_JPEG(int quality)
{
    for (int p = 0; p < 64; ++p) {
        const int n = kZigZag[p];
        const std::int64_t lum = QuantisationStep(kBaseLuminance[n], quality);
        const std::int64_t chr = QuantisationStep(kBaseChrominance[n], quality);
        iMultiplier[0][p] = static_cast<std::int32_t>((lum * kAanScale[n]) >> 13);
        iMultiplier[1][p] = static_cast<std::int32_t>((chr * kAanScale[n]) >> 13);
    }
}

namespace {

// The row and column bits of each zig-zag position.
const auto kPositionMask = [] {
    std::array<std::uint16_t, 64> bits{};
    for (int p = 0; p < 64; ++p)
        bits[p] = static_cast<std::uint16_t>((1u << (kZigZag[p] & 7)) | (1u << (8 + (kZigZag[p] >> 3))));
    return bits;
}();

} // namespace

bool TransformDecoder::Coefs_JPEG(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const
{
    for (int component = 0; component < 3; ++component) {
        std::int32_t* block = coefs[component];
        const std::int32_t* mult = iMultiplier[component == 0 ? 0 : 1];
        std::memset(block, 0, 64 * sizeof(std::int32_t));
        unsigned mask = 0x101;
        int pos = 0;
        bool overrun = false;
        // Stores v at the next position; past 63 the block is malformed.
        auto store = [&](int value) {
            if (pos >= 64) {
                overrun = true;
                return;
            }
            block[kZigZag[pos]] = Mul(value, mult[pos]);
            mask |= kPositionMask[pos];
            ++pos;
        };

        const unsigned h = nibbles.Nibble();
        const unsigned l = nibbles.Nibble();
        block[0] = Mul(static_cast<std::int8_t>((h << 4) | l), mult[0]);
        pos = 1;

        for (;;) {
            const unsigned code = nibbles.Nibble();
            bool stored = true;
            switch (code) {
            case 0:
                break;
            case 1:
                pos = std::min(pos + 5, 65); // past 64 only an end code may follow
                stored = false;
                break;
            case 14:
                pos = std::min(pos + 1, 65);
                stored = false;
                break;
            case 2: case 3: case 4: case 5: case 6: case 7:
                pos += static_cast<int>(code >> 1);
                store((code & 1) ? -1 : 1);
                break;
            case 8: {
                const unsigned a1 = nibbles.Nibble();
                const unsigned a2 = nibbles.Nibble();
                const unsigned k = a1 & 3;
                const unsigned a3 = k >= 1 ? nibbles.Nibble() : 0;
                const unsigned a4 = k == 3 ? nibbles.Nibble() : 0;
                pos += static_cast<int>((a1 >> 2) & 3) + 1;
                store(P1(a2));
                store(P2(a2));
                if (k >= 1)
                    store(P1(a3));
                if (k >= 2)
                    store(P2(a3));
                if (k == 3)
                    store(P1(a4));
                break;
            }
            case 9: {
                const unsigned a1 = nibbles.Nibble();
                pos += static_cast<int>((a1 >> 2) & 3) + 1;
                for (unsigned i = 0; i <= (a1 & 3); ++i)
                    store(L(nibbles.Nibble()));
                break;
            }
            case 10: {
                const unsigned a1 = nibbles.Nibble();
                store(P1(a1));
                store(P2(a1));
                break;
            }
            case 11: case 12: case 13:
                for (unsigned i = 0; i < code - 10; ++i)
                    store(L(nibbles.Nibble()));
                break;
            case 15: {
                const unsigned hi = nibbles.Nibble();
                const unsigned lo = nibbles.Nibble();
                store(static_cast<std::int8_t>((hi << 4) | lo));
                break;
            }
            }
            if (overrun || nibbles.bad)
                return false;
            if (code == 0 || (stored && pos == 64))
                break;
        }
        masks[component] = mask;
    }
    return true;
}

namespace {

// The SSE2 forms: the same wrapping 32-bit arithmetic four lanes at a time
// (the multiplies by 3, 17, 30 and 40 as shifts and adds, which wrap alike),
// and the colour conversion on 16-bit lanes wherever every value of the
// block is small enough for them to hold it exactly.

// An 8x8 block as eight lines of two halves: lines are rows (halves columns
// 0-3 and 4-7) or, transposed, columns (halves rows 0-3 and 4-7).
struct Lines {
    __m128i half[2][8];
};

inline __m128i Times3(__m128i x) { return _mm_add_epi32(_mm_slli_epi32(x, 1), x); }
inline __m128i Times17(__m128i x) { return _mm_add_epi32(_mm_slli_epi32(x, 4), x); }
inline __m128i Times30(__m128i x) { return _mm_sub_epi32(_mm_slli_epi32(x, 5), _mm_slli_epi32(x, 1)); }
inline __m128i Times40(__m128i x) { return _mm_add_epi32(_mm_slli_epi32(x, 5), _mm_slli_epi32(x, 3)); }

// Idct1D across the eight lines, four transforms at once.
inline void Idct1DLanes(__m128i* x)
{
    const __m128i t10 = _mm_add_epi32(x[0], x[4]);
    const __m128i t11 = _mm_sub_epi32(x[0], x[4]);
    const __m128i t13 = _mm_add_epi32(x[2], x[6]);
    const __m128i t12 = _mm_sub_epi32(_mm_srai_epi32(Times3(_mm_sub_epi32(x[2], x[6])), 1), t13);
    const __m128i e0 = _mm_add_epi32(t10, t13), e3 = _mm_sub_epi32(t10, t13);
    const __m128i e1 = _mm_add_epi32(t11, t12), e2 = _mm_sub_epi32(t11, t12);

    const __m128i z13 = _mm_add_epi32(x[5], x[3]), z10 = _mm_sub_epi32(x[5], x[3]);
    const __m128i z11 = _mm_add_epi32(x[1], x[7]), z12 = _mm_sub_epi32(x[1], x[7]);
    const __m128i o7 = _mm_add_epi32(z11, z13);
    const __m128i o11 = _mm_srai_epi32(Times3(_mm_sub_epi32(z11, z13)), 1);
    const __m128i z5 = Times30(_mm_add_epi32(z10, z12));
    const __m128i o10 = _mm_srai_epi32(_mm_sub_epi32(Times17(z12), z5), 4);
    const __m128i o12 = _mm_srai_epi32(_mm_sub_epi32(z5, Times40(z10)), 4);
    const __m128i o6 = _mm_sub_epi32(o12, o7);
    const __m128i o5 = _mm_sub_epi32(o11, o6);
    const __m128i o4 = _mm_add_epi32(o10, o5);

    x[0] = _mm_add_epi32(e0, o7);
    x[1] = _mm_add_epi32(e1, o6);
    x[2] = _mm_add_epi32(e2, o5);
    x[3] = _mm_sub_epi32(e3, o4);
    x[4] = _mm_add_epi32(e3, o4);
    x[5] = _mm_sub_epi32(e2, o5);
    x[6] = _mm_sub_epi32(e1, o6);
    x[7] = _mm_sub_epi32(e0, o7);
}

// Quadrant (h, k) of the input, transposed, is quadrant (k, h) of the output.
inline void Transposed(const Lines& in, Lines& out)
{
    for (int h = 0; h < 2; ++h)
        for (int k = 0; k < 2; ++k) {
            const __m128i* a = in.half[h] + 4 * k;
            const __m128i ab0 = _mm_unpacklo_epi32(a[0], a[1]), ab1 = _mm_unpackhi_epi32(a[0], a[1]);
            const __m128i cd0 = _mm_unpacklo_epi32(a[2], a[3]), cd1 = _mm_unpackhi_epi32(a[2], a[3]);
            __m128i* b = out.half[k] + 4 * h;
            b[0] = _mm_unpacklo_epi64(ab0, cd0);
            b[1] = _mm_unpackhi_epi64(ab0, cd0);
            b[2] = _mm_unpacklo_epi64(ab1, cd1);
            b[3] = _mm_unpackhi_epi64(ab1, cd1);
        }
}

// The transform of one component into rows, as IDCT does it: the first
// pass over the lines the mask holds (a half of only zero lines stays
// zero), the second over all.
inline void IdctLanes(const std::int32_t block[64], unsigned mask, Lines& rows)
{
    if (mask == 0x101) {
        const __m128i dc = _mm_set1_epi32(block[0]);
        for (int i = 0; i < 8; ++i)
            rows.half[0][i] = rows.half[1][i] = dc;
        return;
    }
    for (int i = 0; i < 8; ++i) {
        rows.half[0][i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 8 * i));
        rows.half[1][i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 8 * i + 4));
    }
    const unsigned rowBits = (mask >> 8) & 0xFF;
    const unsigned columnBits = mask & 0xFF;
    Lines columns;
    if (static_cast<std::int8_t>(rowBits) < static_cast<std::int8_t>(columnBits)) {
        Transposed(rows, columns);
        Idct1DLanes(columns.half[0]);
        if (rowBits & 0xF0)
            Idct1DLanes(columns.half[1]);
        Transposed(columns, rows);
        Idct1DLanes(rows.half[0]);
        Idct1DLanes(rows.half[1]);
    } else {
        Idct1DLanes(rows.half[0]);
        if (columnBits & 0xF0)
            Idct1DLanes(rows.half[1]);
        Transposed(rows, columns);
        Idct1DLanes(columns.half[0]);
        Idct1DLanes(columns.half[1]);
        Transposed(columns, rows);
    }
}

// Whether every value fits 16 bits, where the 16-bit colour conversion is
// exact.
inline bool FitsInt16(const Lines& l)
{
    const __m128i bias = _mm_set1_epi32(0x8000);
    __m128i out = _mm_setzero_si128();
    for (int h = 0; h < 2; ++h)
        for (int i = 0; i < 8; ++i)
            out = _mm_or_si128(out, _mm_srli_epi32(_mm_add_epi32(l.half[h][i], bias), 16));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(out, _mm_setzero_si128())) == 0xFFFF;
}

inline __m128i Clamp255(__m128i x)
{
    return _mm_max_epi16(_mm_min_epi16(x, _mm_set1_epi16(255)), _mm_setzero_si128());
}

// Eight pixels of one row from 16-bit Y, U, V: ColourA and ColourB as
// multiplies by reciprocals, exact for every 16-bit argument.
template <bool kOut16>
inline __m128i PixelLanes(__m128i y, __m128i u, __m128i v)
{
    const __m128i l = _mm_add_epi16(_mm_srai_epi16(y, 4), _mm_set1_epi16(128));
    const __m128i sixteenths = _mm_add_epi16(_mm_slli_epi16(_mm_srai_epi16(v, 4), 4), _mm_set1_epi16(8));
    const __m128i a = _mm_sub_epi16(_mm_srai_epi16(_mm_mulhi_epi16(sixteenths, _mm_set1_epi16(26215)), 2),
                                    _mm_srai_epi16(sixteenths, 15));
    const __m128i u4 = _mm_srai_epi16(u, 4);
    const __m128i d = _mm_sub_epi16(_mm_mulhi_epi16(u4, _mm_set1_epi16(21846)), _mm_srai_epi16(u4, 15));
    const __m128i r = Clamp255(_mm_add_epi16(l, a));
    const __m128i g = Clamp255(_mm_sub_epi16(_mm_sub_epi16(l, _mm_srai_epi16(a, 1)), d));
    const __m128i b = Clamp255(_mm_add_epi16(l, _mm_srai_epi16(u, 3)));
    if constexpr (kOut16)
        return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_srli_epi16(r, 3), 11),
                                         _mm_slli_epi16(_mm_min_epi16(_mm_srli_epi16(g, 2), _mm_set1_epi16(62)), 5)),
                            _mm_srli_epi16(b, 3));
    else
        return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_srli_epi16(r, 3), 10),
                                         _mm_slli_epi16(_mm_min_epi16(_mm_srli_epi16(g, 3), _mm_set1_epi16(30)), 5)),
                            _mm_srli_epi16(b, 3));
}

template <bool kOut16>
void WriteLanes(const Lines (&yuv)[3], std::uint16_t* dst, int pitch)
{
    for (int r = 0; r < 8; ++r) {
        const __m128i y = _mm_packs_epi32(yuv[0].half[0][r], yuv[0].half[1][r]);
        const __m128i u = _mm_packs_epi32(yuv[1].half[0][r], yuv[1].half[1][r]);
        const __m128i v = _mm_packs_epi32(yuv[2].half[0][r], yuv[2].half[1][r]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + static_cast<std::ptrdiff_t>(r) * pitch),
                         PixelLanes<kOut16>(y, u, v));
    }
}

// Values too large for 16 bits (only malformed pictures make them).
void WriteWide(const Lines (&yuv)[3], std::uint16_t* dst, int pitch, bool out16)
{
    alignas(16) std::int32_t values[3][64];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 8; ++r)
            for (int h = 0; h < 2; ++h)
                _mm_store_si128(reinterpret_cast<__m128i*>(values[c] + 8 * r + 4 * h), yuv[c].half[h][r]);
    for (int r = 0; r < 8; ++r) {
        std::uint16_t* row = dst + static_cast<std::ptrdiff_t>(r) * pitch;
        for (int c = 0; c < 8; ++c) {
            const int i = 8 * r + c;
            row[c] = out16 ? Pixel16(values[0][i], values[1][i], values[2][i])
                           : Pixel15(values[0][i], values[1][i], values[2][i]);
        }
    }
}

} // namespace

bool TransformDecoder::JPEG_8x8(NibbleReader& nibbles, std::uint16_t* dst, int pitch, bool out16)
{
    std::int32_t coefs[3][64];
    unsigned masks[3];
    if (!Coefs_JPEG(nibbles, coefs, masks))
        return false;
    Lines yuv[3];
    for (int c = 0; c < 3; ++c)
        IdctLanes(coefs[c], masks[c], yuv[c]);
    if (!FitsInt16(yuv[0]) || !FitsInt16(yuv[1]) || !FitsInt16(yuv[2]))
        WriteWide(yuv, dst, pitch, out16);
    else if (out16)
        WriteLanes<true>(yuv, dst, pitch);
    else
        WriteLanes<false>(yuv, dst, pitch);
    return true;
}

} // namespace kvf6
