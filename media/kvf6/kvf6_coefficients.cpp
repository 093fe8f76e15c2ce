// The coefficient code of transform blocks read through tables: a code
// nibble and the nibble after it (which, for codes 8 and 9, says how many
// values follow) select an entry that says how many nibbles the code takes,
// the zeros before its values and where each value comes from.
#include <cstring>

#include "media/kvf6/kvf6_transform.h"

namespace kvf6 {

namespace {

// Where a value comes from: a table of 256 values looked up by the window
// byte that holds the value's nibbles. The window of a code is shifted so
// that value v of the code finds its byte at bit 4 v, which puts each
// nibble either low or high in the byte.
enum ValueKind : std::uint8_t {
    kNoValue, // a store the code does not make: zero
    kPlusOne,
    kMinusOne,
    kP1High,
    kP2Low,
    kP1Low,
    kP2High,
    kLevelHigh,
    kLevelLow,
    kByteValue, // two nibbles, the first (low) one the high half of the number
    kValueKinds
};

// Eight bytes, so that an entry is found by a scaled index.
struct alignas(8) CodeEntry {
    std::uint8_t bits; // 4 x its nibbles, the code nibble included (at most 6)
    // Zeros before its values; 64 more for the codes the short path leaves
    // to the long one (the end code, and codes of more than two values),
    // which puts their short-path stores past the block.
    std::uint8_t zeros;
    std::uint8_t shift; // of the window, for the first two values
    std::uint8_t count; // values
    std::uint16_t table[2]; // offsets of the first two values' tables in CodeTables::value
};

// Every value of a code, for the long path: the shift of each one's byte in
// the code's window, and its table.
struct CodeValues {
    std::uint8_t shift[5];
    std::uint16_t table[5];
};

constexpr unsigned kLongPath = 64;
// Positions a code may name on the short path: from a position of at most
// 65, zeros of at most 64 + 4, and two stores.
constexpr int kPositions = 65 + 68 + 2;

struct CodeTables {
    CodeEntry code[256]; // by code nibble | next nibble << 4
    CodeValues values[256];
    std::int8_t value[kValueKinds * 256];
    // Natural index of each zig-zag position; past 63 the place of the
    // stores a code does not make.
    std::uint8_t natural[kPositions];
    // The row and column bits of `count` positions from `first`, at
    // 8 first + count.
    std::uint16_t spanMask[kPositions * 8];
    bool consistent = true; // every second value's byte lies a nibble above the first's
};

constexpr CodeTables MakeCodeTables()
{
    CodeTables t{};
    for (unsigned b = 0; b < 256; ++b) {
        const unsigned low = b & 0xF, high = b >> 4;
        t.value[kNoValue * 256 + b] = 0;
        t.value[kPlusOne * 256 + b] = 1;
        t.value[kMinusOne * 256 + b] = -1;
        t.value[kP1High * 256 + b] = static_cast<std::int8_t>(P1(high));
        t.value[kP2Low * 256 + b] = static_cast<std::int8_t>(P2(low));
        t.value[kP1Low * 256 + b] = static_cast<std::int8_t>(P1(low));
        t.value[kP2High * 256 + b] = static_cast<std::int8_t>(P2(high));
        t.value[kLevelHigh * 256 + b] = static_cast<std::int8_t>(L(high));
        t.value[kLevelLow * 256 + b] = static_cast<std::int8_t>(L(low));
        t.value[kByteValue * 256 + b] = static_cast<std::int8_t>(low << 4 | high);
    }
    for (unsigned i = 0; i < 256; ++i) {
        const unsigned code = i & 0xF, a1 = i >> 4;
        const unsigned r = (a1 >> 2) & 3, k = a1 & 3;
        CodeEntry e{};
        CodeValues m{};
        e.table[0] = e.table[1] = kNoValue * 256;
        // Value v from nibble `nibble` of the code (the code nibble is 0),
        // low or high in its byte: on the short path the byte is at bit
        // 4 v of the window shifted by e.shift; on the long path it is found
        // by its own shift.
        auto value = [&t, &e, &m](unsigned nibble, ValueKind kind) {
            const bool high = kind == kP1High || kind == kP2High || kind == kLevelHigh || kind == kByteValue;
            const unsigned byteAt = high ? nibble - 1 : nibble; // nibble of the byte's low half
            if (e.count == 0)
                e.shift = static_cast<std::uint8_t>(4 * byteAt);
            else if (e.count == 1 && 4 * byteAt != e.shift + 4u)
                t.consistent = false;
            if (e.count < 2)
                e.table[e.count] = static_cast<std::uint16_t>(kind * 256);
            m.shift[e.count] = static_cast<std::uint8_t>(4 * byteAt);
            m.table[e.count] = static_cast<std::uint16_t>(kind * 256);
            ++e.count;
        };
        // A constant reads no nibble; its byte is the code's own.
        auto constant = [&value](ValueKind kind) { value(0, kind); };
        unsigned length = 1; // nibbles
        switch (code) {
        case 0: break;
        case 1: e.zeros = 5; break;
        case 14: e.zeros = 1; break;
        case 2: case 3: case 4: case 5: case 6: case 7:
            e.zeros = static_cast<std::uint8_t>(code >> 1);
            constant((code & 1) ? kMinusOne : kPlusOne);
            break;
        case 8:
            length = 3 + (k >= 1) + (k == 3);
            e.zeros = static_cast<std::uint8_t>(r + 1);
            value(2, kP1High);
            value(2, kP2Low);
            if (k >= 1) value(3, kP1Low);
            if (k >= 2) value(3, kP2Low);
            if (k == 3) value(4, kP1Low);
            break;
        case 9:
            length = 3 + k;
            e.zeros = static_cast<std::uint8_t>(r + 1);
            for (unsigned v = 0; v <= k; ++v)
                value(2 + v, kLevelHigh);
            break;
        case 10:
            length = 2;
            value(1, kP1High);
            value(1, kP2Low);
            break;
        case 11: case 12: case 13:
            length = 1 + code - 10;
            for (unsigned v = 1; v <= code - 10; ++v)
                value(v, kLevelHigh);
            break;
        default: // 15
            length = 3;
            value(2, kByteValue);
            break;
        }
        e.bits = static_cast<std::uint8_t>(4 * length);
        if (code == 0 || e.count > 2)
            e.zeros = static_cast<std::uint8_t>(e.zeros + kLongPath);
        t.code[i] = e;
        t.values[i] = m;
    }
    for (int p = 0; p < kPositions; ++p)
        t.natural[p] = p < 64 ? kZigZag[p] : 64;
    for (int first = 0; first < kPositions; ++first)
        for (int count = 0; count < 8; ++count) {
            unsigned bits = 0;
            for (int p = first; p < first + count && p < 64; ++p)
                bits |= (1u << (kZigZag[p] & 7)) | (1u << (8 + (kZigZag[p] >> 3)));
            t.spanMask[8 * first + count] = static_cast<std::uint16_t>(bits);
        }
    return t;
}

constexpr CodeTables kCodeTables = MakeCodeTables();

// The short path's byte of a value: the window shifted by the entry's
// shift puts value 0's byte lowest and value 1's a nibble above it, so that
// the byte of value 1 is also found with a fixed shift. The nibble of a
// high kind sits one above where its byte starts, which is how a code's
// second value can share a nibble with its first (codes 8 and 10).
static_assert(kCodeTables.consistent);

} // namespace

bool TransformDecoder::CodedValues(NibbleReader& nibbles, CodedBlocks& values, unsigned masks[3])
{
    // The window holds the stream from bit `at` on (at least 60 bits of it
    // after a load, since `at` falls on a nibble); a load before every two
    // codes, and after each DC, is enough for codes of six nibbles. What lies
    // past the end reads as zeros, which end every component at once, so
    // running out is seen when the reader is told at the end how far the
    // codes went.
    std::size_t at = 4 * nibbles.Taken();
    auto load = [&nibbles, &at] { return nibbles.Bytes8(at >> 3) >> (at & 4); };
    const CodeTables& t = kCodeTables;

    int component = 0;
    std::int16_t* block = values[0];
    unsigned mask = 0x101;
    std::size_t pos = 1;
    std::uint64_t window = load();
    block[0] = t.value[kByteValue * 256 + (window & 0xFF)];
    window >>= 8;
    at += 8;
    bool malformed = false;
    // The component is complete: the next one starts with its DC. False
    // after the third.
    auto next = [&]() {
        masks[component] = mask;
        if (++component == 3)
            return false;
        block += kValueStride;
        mask = 0x101;
        pos = 1;
        window = load();
        block[0] = t.value[kByteValue * 256 + (window & 0xFF)];
        window >>= 8;
        at += 8;
        return true;
    };
    // One code: false when it ends the block, or is malformed.
    auto code = [&]() __attribute__((always_inline)) {
        const std::uint64_t w = window;
        const std::size_t index = w & 0xFF;
        const CodeEntry& e = t.code[index];
        std::size_t first = pos + e.zeros;
        // Two stores whatever the count: one the code does not make stores
        // zero at a place no later value has been put yet (the code's own
        // next positions, or past 63).
        const std::uint64_t own = w >> e.shift;
        block[t.natural[first]] = t.value[e.table[0] + (own & 0xFF)];
        block[t.natural[first + 1]] = t.value[e.table[1] + ((own >> 4) & 0xFF)];
        mask |= t.spanMask[8 * first + e.count];
        std::size_t after = first + e.count;
        window = w >> e.bits;
        at += e.bits;
        pos = after;
        // The end code after a code is taken with it: most components end
        // that way.
        const bool endNext = (window & 0xF) == 0;
        if (__builtin_expect(after < 64 && !endNext, 1))
            return true;
        if (after < 64) {
            window >>= 4;
            at += 4;
            return next();
        }
        if (e.zeros >= kLongPath) {
            if (e.count == 0)
                return next(); // the end code
            // More than two values, stored here.
            first -= kLongPath;
            after -= kLongPath;
            pos = after;
            if (after > 64) {
                malformed = true;
                return false;
            }
            const CodeValues& m = t.values[index];
            for (int v = 0; v < e.count; ++v)
                block[t.natural[first + v]] = t.value[m.table[v] + ((w >> m.shift[v]) & 0xFF)];
            mask |= t.spanMask[8 * first + e.count];
            return after < 64 || next(); // a value at position 63 ends the component
        }
        if (e.count == 0) {
            pos = 65; // zeros to the end or past it: only the end code may follow
            return true;
        }
        if (after > 64) {
            malformed = true;
            return false;
        }
        return next(); // a value at position 63
    };
    while (code() && code())
        window = load();
    nibbles.TakeUpTo(at / 4);
    return !malformed && !nibbles.bad;
}

bool TransformDecoder::Coefs_JPEG(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const
{
    alignas(16) CodedBlocks values = {};
    const bool ok = CodedValues(nibbles, values, masks);
    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < 64; ++p) {
            const int n = kZigZag[p];
            coefs[c][n] = static_cast<std::int32_t>(static_cast<std::uint32_t>(values[c][n]) *
                                                    static_cast<std::uint32_t>(Multiplier(c, p)));
        }
    return ok;
}

} // namespace kvf6
