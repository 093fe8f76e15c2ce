// KVF6 transform blocks: an 8x8 pixel block coded as three 8x8 blocks of
// transform coefficients (Y, U, V), with JPEG example quantisation, a nibble
// run/level code, an integer AAN inverse transform and the codec's own
// colour conversion.
#pragma once

#include <cstdint>

#include "media/kvf6/kvf6_streams.h"

namespace kvf6 {

// The JPEG zig-zag order: natural index of zig-zag position p.
extern const std::uint8_t kZigZag[64];
// ITU-T T.81 Tables K.1 and K.2, natural order.
extern const std::uint8_t kBaseLuminance[64];
extern const std::uint8_t kBaseChrominance[64];
// AAN scale factors F(n) = round(16384 * s(u) * s(v)).
extern const std::int32_t kAanScale[64];

// The three nibble-derived values of the coefficient code.
constexpr int P1(unsigned n) { return (n >> 2) == 0 ? 1 : (n >> 2) == 1 ? 2 : (n >> 2) == 2 ? -2 : -1; }
constexpr int P2(unsigned n) { return (n & 3) == 0 ? 1 : (n & 3) == 1 ? 2 : (n & 3) == 2 ? -2 : -1; }
constexpr int L(unsigned n) { return n < 8 ? static_cast<int>(n) + 1 : static_cast<int>(n) - 16; }

// Colour-difference terms, division truncating toward zero; defined for
// every argument (a malformed picture can give any).
constexpr std::int64_t ColourA(std::int64_t v) { return (16 * v + 8) / 10; }
constexpr std::int64_t ColourB(std::int64_t u) { return u / 3; }

// The quantisation step of a base entry at a quality (1 to 100 after clamping).
int QuantisationStep(int base, int quality);

// Inverse transform of one component, in place: values in natural order,
// mask bit c for a coefficient in column c, bit 8 + r for row r.
void IDCT(std::int32_t block[64], unsigned mask);

// One pixel from the transformed Y, U, V values.
std::uint16_t Pixel16(std::int32_t y, std::int32_t u, std::int32_t v);
std::uint16_t Pixel15(std::int32_t y, std::int32_t u, std::int32_t v);

// The transform of the three components of a block in place, then its 8
// rows of 8 pixels at dst, rows `pitch` pixels apart: one step after the
// other, one pixel at a time.
void WriteBlock(std::int32_t (&coefs)[3][64], const unsigned masks[3], std::uint16_t* dst, int pitch, bool out16);

class TransformDecoder {
public:
    // Dequantisation multipliers by zig-zag position for the picture's
    // quality; quality 0 and below is taken as 1, above 100 as 100.
    void Init_Qualite_JPEG(int quality);
    // Reads one transform block and writes its 8 rows of 8 pixels at dst,
    // rows `pitch` pixels apart. False when the stream ran out or a code
    // would store past position 63 (nothing is written then).
    bool JPEG_8x8(NibbleReader& nibbles, std::uint16_t* dst, int pitch, bool out16)
    {
        return JPEG_8x8_Sse2(nibbles, dst, pitch, out16);
    }
    // The two forms of it: the steps one by one (coefficients, IDCT of each
    // component, one pixel at a time), and SSE2 lanes.
    bool JPEG_8x8_Portable(NibbleReader& nibbles, std::uint16_t* dst, int pitch, bool out16) const;
    bool JPEG_8x8_Sse2(NibbleReader& nibbles, std::uint16_t* dst, int pitch, bool out16);
    // The coefficients of the three components in natural order, with their
    // masks (false as above), read through the code tables.
    bool Coefs_JPEG(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const;
    // The same read one nibble at a time, code by code: the reference of
    // the tables.
    bool CoefsByNibble(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const;
    // Coefs_JPEG into blocks that are already zero.
    bool CoefsIntoZeros(NibbleReader& nibbles, std::int32_t coefs[3][64], unsigned masks[3]) const;

    std::int32_t Multiplier(int component, int position) const { return iMultiplier[component == 0 ? 0 : 1][position]; }

    // The offset from a code's first position of the stores it does not
    // make (the table decoder stores two values per code whatever its
    // count), and the count of positions with those places: a first
    // position may be 70 (65 and 5 zeros).
    static constexpr int kUnused = 72;
    static constexpr int kPositions = 70 + kUnused + 1;

private:
    void BuildPositions();

    std::int32_t iMultiplier[2][64] = {};
    // For the table decoder: each zig-zag position's multiplier, natural
    // index and row and column bits; past 63, the places of the stores a
    // code does not make.
    struct Position {
        std::int32_t multiplier;
        std::uint16_t natural;
        std::uint16_t mask;
    };
    Position iPositions[2][kPositions] = {};
    // The SSE2 form's coefficient blocks, zero between blocks: each block
    // clears what it wrote, which saves clearing them all.
    alignas(16) std::int32_t iCoefs[3][64] = {};
};

} // namespace kvf6
