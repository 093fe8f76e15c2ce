// KVF6 transform blocks: an 8x8 pixel block coded as three 8x8 blocks of
// transform coefficients (Y, U, V), with JPEG example quantisation, a nibble
// run/level code, an integer AAN inverse transform and the codec's own
// colour conversion.
#pragma once

#include <cstdint>

#include "media/kvf6/kvf6_streams.h"

namespace kvf6 {

// The JPEG zig-zag order: natural index of zig-zag position p.
inline constexpr std::uint8_t kZigZag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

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
    // Where the table decoder puts a component's coded values: the 64 of
    // the block in natural order, then the place of the stores a code does
    // not make (they store zero there).
    static constexpr int kValueStride = 72;
    using CodedBlocks = std::int16_t[3][kValueStride];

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
    // The coded values (before dequantisation) of the three components
    // through the code tables, into blocks that are zero; false as above,
    // and the blocks then hold what the codes stored before the fault.
    static bool CodedValues(NibbleReader& nibbles, CodedBlocks& values, unsigned masks[3]);

    std::int32_t Multiplier(int component, int position) const { return iMultiplier[component == 0 ? 0 : 1][position]; }

    // The SSE2 transform of one component from its coded values (natural
    // order) in 16-bit lanes, with the luminance's level offset when
    // `component` is 0, its first pass over rows when the mask leaves the
    // order free and `rowsFirst` asks for it: false when the values are too
    // large for the lanes to hold every step exactly, else the 64 results
    // in natural order, those of IDCT on the dequantised values (plus 2048
    // for luminance).
    bool ComponentInLanes(int component, const std::int16_t values[64], unsigned mask, bool rowsFirst,
                          std::int32_t out[64]) const;

private:
    void BuildLaneTables();

    std::int32_t iMultiplier[2][64] = {};
    // For the SSE2 form, in natural order: the multipliers, and the weights
    // of the bound on every step of the 16-bit transform (each value's
    // largest factor in any step, times its multiplier, rounded up).
    alignas(16) std::int16_t iLaneMultiplier[2][64] = {};
    alignas(16) std::int16_t iLaneWeight[2][64] = {};
    // The SSE2 form's coded values, zero between blocks: each block clears
    // what it wrote, which saves clearing them all.
    alignas(16) CodedBlocks iValues = {};
};

} // namespace kvf6
