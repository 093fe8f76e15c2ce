/*
 * Turns a stream of nibbles into dequantised coefficients, inverse transforms them in integers and
 * packs the results into 16-bit pixels. Init_Qualite_JPEG has to run first, because CoefsByNibble
 * multiplies each coded value by the tables it fills. CoefsByNibble also builds the row and column
 * masks, which IDCT relies on both to skip empty lines and to choose its pass order. Transformed
 * values carry four fractional bits, which Convert drops on the way to Pixel16 or Pixel15.
 */
#include "media/kvf6/kvf6_transform.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kvf6 {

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
    // All eight inputs are copied before any output is written, as the transform works in place.
    // With x1 = 16 and the rest zero, o7, o6, o5 and o4 come to 16, 14, 10 and -3, so the line
    // becomes 16, 14, 10, 3, -3, -10, -14, -16.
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
    // z5 serves both rotations and stays in sixteenths until each subtraction is done; shifting it
    // earlier would change the rounding. For x1 = 16 it is 480, and o10 is (272 - 480) >> 4 = -13.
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

// The index of the top set bit, not a count: 0b1001 gives 3, so the empty lines between still get
// a pass. Zero gives 0, the same as bit 0 alone.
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
    // Sixteen units make one level. For y = 320, u = 0, v = 160: l = 148, a = 16, d = 0, giving
    // red 164, green 140 and blue 148.
    const std::int64_t l = (y >> 4) + 128;
    const std::int64_t a = ColourA(v >> 4);
    const std::int64_t d = ColourB(u >> 4);
    return {Saturate(l + a), Saturate(l - (a >> 1) - d), Saturate(l + (u >> 3))};
}

} // namespace

int QuantisationStep(int base, int quality)
{
    // The lower limit also keeps the division below from meeting zero.
    quality = std::clamp(quality, 1, 100);
    // Quality 50 gives scale 100, the base table unchanged; quality 100 gives scale 0, so every
    // step falls to the floor of 8.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    return std::clamp((base * scale + 50) / 100, 8, 255);
}

void IDCT(std::int32_t block[64], unsigned mask)
{
    // A line holding only its first value comes out of Idct1D as eight copies of it, so with DC
    // alone both passes reduce to this fill.
    if (mask == 0x101) {
        const std::int32_t dc = block[0];
        for (int i = 0; i < 64; ++i)
            block[i] = dc;
        return;
    }
    // The comparison below is of signed bytes, so a mask with bit 7 set counts as negative. Rows
    // 0x03 against columns 0x07 starts with two row passes; rows 0x81 against columns 0x03 also
    // starts with rows, as 0x81 reads as -127. Equal masks start with columns.
    const unsigned rows = (mask >> 8) & 0xFF;
    const unsigned cols = mask & 0xFF;
    // Lines outside the mask are zero and stay zero in the first pass; the
    // order of the passes changes the rounding, so it follows the masks.
    if (static_cast<std::int8_t>(rows) < static_cast<std::int8_t>(cols)) {
        const int last = HighestBit(rows);
        for (int r = 0; r <= last; ++r)
            Idct1D(block + 8 * r, 1);
        // The first pass spreads each line over its full length, so the second must take all
        // eight.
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
    // Full white packs as 31, 62, 31, which is 0xFFDF.
    return static_cast<std::uint16_t>(((c.r >> 3) << 11) | (std::min(c.g >> 2, 62) << 5) | (c.b >> 3));
}

std::uint16_t Pixel15(std::int32_t y, std::int32_t u, std::int32_t v)
{
    const Rgb c = Convert(y, u, v);
    // Bit 15 stays clear; full white is 0x7FDF.
    return static_cast<std::uint16_t>(((c.r >> 3) << 10) | (std::min(c.g >> 3, 30) << 5) | (c.b >> 3));
}

void TransformDecoder::Init_Qualite_JPEG(int quality)
{
    for (int p = 0; p < 64; ++p) {
        const int n = kZigZag[p];
        const std::int64_t lum = QuantisationStep(kBaseLuminance[n], quality);
        const std::int64_t chr = QuantisationStep(kBaseChrominance[n], quality);
        // The scale has 14 fractional bits and 13 are shifted off, so multipliers are doubled. At
        // quality 50 the luminance DC multiplier is 32: a coded 10 becomes 320, or 20 levels once
        // Convert shifts it by four.
        iMultiplier[0][p] = static_cast<std::int32_t>((lum * kAanScale[n]) >> 13);
        iMultiplier[1][p] = static_cast<std::int32_t>((chr * kAanScale[n]) >> 13);
    }
    // Must come last, since it derives the SSE2 tables from iMultiplier.
    BuildLaneTables();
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

// On false the coefficients are partly filled and the failing component's mask is unset, so
// callers must discard both arrays.
bool TransformDecoder::CoefsByNibble(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const
{
    for (int component = 0; component < 3; ++component) {
        std::int32_t* block = coefs[component];
        const std::int32_t* mult = iMultiplier[component == 0 ? 0 : 1];
        std::memset(block, 0, 64 * sizeof(std::int32_t));
        // DC is written without store, so its row and column bits are set here.
        unsigned mask = 0x101;
        int pos = 0;
        bool overrun = false;
        // Stores v at the next position; past 63 the block is malformed.
        auto store = [&](int value) {
            if (pos >= 64) {
                overrun = true;
                return;
            }
            // The multiplier goes by zig-zag position, the block by natural index. A stored zero
            // still marks its row and column, which can affect the pass order.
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
                // The cap keeps pos bounded however many skips follow one another.
                pos = std::min(pos + 5, 65); // past 64 only an end code may follow
                stored = false;
                break;
            case 14:
                pos = std::min(pos + 1, 65);
                stored = false;
                break;
            case 2: case 3: case 4: case 5: case 6: case 7:
                // Code 5 skips two positions and stores -1: from position 1 it writes position 3
                // and leaves pos at 4.
                pos += static_cast<int>(code >> 1);
                store((code & 1) ? -1 : 1);
                break;
            case 8: {
                const unsigned a1 = nibbles.Nibble();
                const unsigned a2 = nibbles.Nibble();
                // k adds to a base of two values. With a1 = 6 the code skips two positions, reads
                // a2 and a3, and stores four values of 1 or 2 in size.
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
                // The high two bits skip one to four positions, the low two ask for one to four
                // values, each from its own nibble in -8 to 8 without zero.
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
            // Tested once per code, after its stores; the first test also covers the DC nibbles.
            if (overrun || nibbles.bad)
                return false;
            // A block filled by a store ends without an end code, whereas one that skips reach or
            // pass 64 in still needs its 0 read, or the next component would start on it.
            if (code == 0 || (stored && pos == 64))
                break;
        }
        masks[component] = mask;
    }
    return true;
}

} // namespace kvf6
