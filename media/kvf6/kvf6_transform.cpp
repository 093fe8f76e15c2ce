#include "media/kvf6/kvf6_transform.h"

#include <algorithm>
#include <array>
#include <cstring>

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
    BuildPositions();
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

bool TransformDecoder::CoefsByNibble(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const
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

// The coefficient code as tables. A code nibble and the nibble after it
// (which, for codes 8 and 9, says how many values follow) select an entry:
// how many nibbles the code takes, the zeros before its values, and where
// each value comes from, as a window shift and a value table. A value is
// then one look-up of the window byte at its shift, whatever its code.
enum ValueKind : std::uint8_t { kPlusOne, kMinusOne, kP1, kP2, kLevel, kByte, kValueKinds };

// Thirty-two bytes, so that an entry is found with a shift and lies in
// one cache line.
struct alignas(32) CodeEntry {
    std::uint8_t bits; // 4 x its nibbles, the code nibble included (at most 6)
    std::uint8_t zeros;
    std::uint8_t count; // values
    std::uint8_t end; // 64 for the end code, else 0
    std::uint8_t shift[5];
    std::uint16_t table[5]; // offset of the value's table in CodeTables::value
    std::int32_t hasValues; // all ones for a code with values
    // Where its first two stores go from the first position of its values:
    // 0 and 1, or past the end for a store it does not use.
    std::uint8_t offset[2];
};

struct CodeTables {
    CodeEntry code[256]; // by code nibble | next nibble << 4
    std::int8_t value[kValueKinds * 256]; // by the window byte at the value's nibble
};

constexpr CodeTables MakeCodeTables()
{
    CodeTables t{};
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned low = b & 0xF, high = b >> 4;
        t.value[kPlusOne * 256 + b] = 1;
        t.value[kMinusOne * 256 + b] = -1;
        t.value[kP1 * 256 + b] = static_cast<std::int8_t>(P1(low));
        t.value[kP2 * 256 + b] = static_cast<std::int8_t>(P2(low));
        t.value[kLevel * 256 + b] = static_cast<std::int8_t>(L(low));
        // The first nibble is the high one of the byte it codes.
        t.value[kByte * 256 + b] = static_cast<std::int8_t>(low << 4 | high);
    }
    for (unsigned i = 0; i < 256; ++i) {
        const unsigned code = i & 0xF, a1 = i >> 4;
        const unsigned r = (a1 >> 2) & 3, k = a1 & 3;
        CodeEntry e{};
        auto value = [&e](unsigned nibble, ValueKind kind) {
            e.shift[e.count] = static_cast<std::uint8_t>(4 * nibble);
            e.table[e.count] = static_cast<std::uint16_t>(kind * 256);
            ++e.count;
        };
        unsigned length = 1; // nibbles
        switch (code) {
        case 0: e.end = 64; break;
        case 1: e.zeros = 5; break;
        case 14: e.zeros = 1; break;
        case 2: case 3: case 4: case 5: case 6: case 7:
            e.zeros = static_cast<std::uint8_t>(code >> 1);
            value(0, (code & 1) ? kMinusOne : kPlusOne);
            break;
        case 8:
            length = 3 + (k >= 1) + (k == 3);
            e.zeros = static_cast<std::uint8_t>(r + 1);
            value(2, kP1);
            value(2, kP2);
            if (k >= 1) value(3, kP1);
            if (k >= 2) value(3, kP2);
            if (k == 3) value(4, kP1);
            break;
        case 9:
            length = 3 + k;
            e.zeros = static_cast<std::uint8_t>(r + 1);
            for (unsigned v = 0; v <= k; ++v)
                value(2 + v, kLevel);
            break;
        case 10:
            length = 2;
            value(1, kP1);
            value(1, kP2);
            break;
        case 11: case 12: case 13:
            length = 1 + code - 10;
            for (unsigned v = 1; v <= code - 10; ++v)
                value(v, kLevel);
            break;
        default: // 15
            length = 3;
            value(1, kByte);
            break;
        }
        e.hasValues = e.count > 0 ? -1 : 0;
        e.offset[0] = e.count > 0 ? 0 : TransformDecoder::kUnused;
        e.offset[1] = e.count > 1 ? 1 : TransformDecoder::kUnused;
        e.bits = static_cast<std::uint8_t>(4 * length);
        t.code[i] = e;
    }
    return t;
}

constexpr CodeTables kCodeTables = MakeCodeTables();

} // namespace

void TransformDecoder::BuildPositions()
{
    for (int t = 0; t < 2; ++t)
        for (int p = 0; p < kPositions; ++p) {
            // Past 63: where the unused stores of a code go (past its
            // first position, which after zeros may itself be past 63);
            // they store zero at index 63, before any value of the code
            // does, and set no bits.
            const unsigned n = p < 64 ? kZigZag[p] : 63;
            iPositions[t][p] = {p < 64 ? iMultiplier[t][p] : 0, static_cast<std::uint16_t>(n),
                                static_cast<std::uint16_t>(p < 64 ? (1u << (n & 7)) | (1u << (8 + (n >> 3))) : 0)};
        }
}

bool TransformDecoder::CoefsIntoZeros(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const
{
    // The window of nibbles is kept here: `bits` holds `held` bits of the
    // stream (and maybe some of the next byte above them), `byte` is the
    // first byte not in it, so the nibbles taken are 2 byte - held / 4. A
    // refill before every two codes tops it up to at least 56 bits without a
    // branch; what lies past the end reads as zeros, which end every
    // component at once, so running out is seen when the reader is told at
    // the end how far the codes went.
    const std::size_t start = nibbles.Taken();
    std::size_t byte = start >> 1;
    std::uint64_t bits = 0;
    unsigned held = 0;
    auto refill = [&] {
        bits |= nibbles.Bytes8(byte) << held;
        byte += (63 - held) >> 3;
        held |= 56;
    };
    refill();
    if (start & 1) {
        bits >>= 4;
        held -= 4;
    }
    auto finish = [&](bool ok) {
        nibbles.TakeUpTo(2 * byte - held / 4);
        return ok && !nibbles.bad;
    };

    for (int component = 0; component < 3; ++component) {
        std::int32_t* block = coefs[component];
        const Position* positions = iPositions[component == 0 ? 0 : 1];
        unsigned mask = 0x101;

        refill();
        block[0] = Mul(kCodeTables.value[kByte * 256 + (bits & 0xFF)], positions[0].multiplier);
        bits >>= 8;
        held -= 8;
        int pos = 1;
        // One code: false when it ends the component; a malformed one ends
        // the decoding.
        bool malformed = false;
        auto code = [&]() __attribute__((always_inline)) {
            const CodeEntry& e = kCodeTables.code[bits & 0xFF];
            const int values = e.count;
            const int first = pos + e.zeros;
            const int after = first + values;
            if ((after & e.hasValues) > 64) {
                held -= e.bits; // the code's nibbles are taken, to the end of the stream or past it
                malformed = true;
                return false;
            }
            // Two stores whatever the count, the second first; the unused
            // ones go to the place past the end.
            const Position& p1 = positions[first + e.offset[1]];
            block[p1.natural] = Mul(kCodeTables.value[e.table[1] + ((bits >> e.shift[1]) & 0xFF)], p1.multiplier);
            const Position& p0 = positions[first + e.offset[0]];
            block[p0.natural] = Mul(kCodeTables.value[e.table[0] + ((bits >> e.shift[0]) & 0xFF)], p0.multiplier);
            mask |= p0.mask | p1.mask;
            if (values > 2) {
                for (int v = 2; v < values; ++v) {
                    const Position& at = positions[first + v];
                    block[at.natural] =
                        Mul(kCodeTables.value[e.table[v] + ((bits >> e.shift[v]) & 0xFF)], at.multiplier);
                    mask |= at.mask;
                }
            }
            bits >>= e.bits;
            held -= e.bits;
            // Past 64 (after zeros only) only an end code may follow.
            pos = std::min(after, 65);
            // The end code, or a value at position 63.
            return ((pos & e.hasValues) | e.end) != 64;
        };
        // A refill leaves room for two codes of six nibbles (and the DC
        // before the first).
        while (code() && code())
            refill();
        if (malformed)
            return finish(false);
        masks[component] = mask;
    }
    return finish(true);
}

bool TransformDecoder::Coefs_JPEG(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const
{
    std::memset(coefs, 0, 3 * 64 * sizeof(std::int32_t));
    return CoefsIntoZeros(nibbles, coefs, masks);
}

} // namespace kvf6
