// The KVF6 picture decoder: one compressed picture (key or normal) to 15-bit
// (5-5-5) or 16-bit (5-6-5) pixels, rows packed with a pitch of the width.
//
// A decoder is an object; the flat KVF6_ functions drive the process-wide
// one the game uses for its panoramas. Anyone else (the movie decoder
// module) owns a decoder of its own, so its picture size and pixel format
// never change what the panorama decodes give.
//
// Every read is bounded by the data given: a malformed picture stops where
// the fault is found, with an error code; what was decoded before stays in
// the output and nothing outside the buffers is read or written. Copy
// sources outside the picture are moved back inside it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "media/kvf6/kvf6_streams.h"
#include "media/kvf6/kvf6_transform.h"

enum : int {
    KVF6_OK = 0,
    KVF6_ERR_NOT_SET_UP = -1, // no set-up call, or one with a size refused
    KVF6_ERR_HEADER = -2,     // shorter than the header, or offsets outside the data
    KVF6_ERR_TRUNCATED = -3,  // a stream ended before the picture did
    KVF6_ERR_CODE = -4,       // undefined block code, or coefficients past position 63
    KVF6_ERR_NO_PREVIOUS = -5, // a normal picture without a previous picture
    KVF6_ERR_BUFFER = -6,     // output or previous picture smaller than the set-up size
};

inline constexpr std::size_t kKvf6HeaderSize = 24;
inline constexpr int kKvf6MaxSide = 4096;

struct KVF6PictureHeader {
    std::int32_t Quality; // negative: key picture of quality -Quality
    std::uint32_t BitsOffset;
    std::uint32_t WordsOffset;
    std::uint32_t PairsOffset;
    std::uint32_t CoefOffset;
    std::uint32_t EndOffset;
};

// The header of a picture; false when the data are shorter than it.
bool ReadKVF6Header(std::span<const std::uint8_t> data, KVF6PictureHeader& header);

class KVF6Decoder {
public:
    // Prepare for pictures of `rows` rows of `width` pixels (multiples of 8,
    // 8 to 4096). Return rows, or -1 when the size is refused (the decoder
    // is then not set up).
    int Init_All_16(int rows, int width) { return Init(rows, width, true); }
    int Init_All_15(int rows, int width) { return Init(rows, width, false); }

    // Decodes data into output (rows x width pixels). previous (the same
    // size) is read by normal pictures only and may be null for a key one.
    int Decompression(std::span<const std::uint8_t> data, const std::uint16_t* previous, std::uint16_t* output);
    // The same with the buffers' sizes checked.
    int Decode(std::span<const std::uint8_t> data, std::span<const std::uint16_t> previous,
               std::span<std::uint16_t> output);

    bool IsSetUp() const { return iRows > 0; }
    int Rows() const { return iRows; }
    int Width() const { return iWidth; }
    bool Is16() const { return iOut16; }
    std::size_t Pixels() const { return static_cast<std::size_t>(iRows) * static_cast<std::size_t>(iWidth); }

    struct Vector {
        std::int8_t dx;
        std::int8_t dy;
    };
    const std::array<Vector, 4096>& SpiralVectors() const { return iSpiral; }

private:
    int Init(int rows, int width, bool out16);
    void Init_Movie(int rows, int width);
    void Decomp_NoVideo_Key();
    void Decomp_Video_Normale();
    bool StreamsBad() const { return iBits.bad || iWords.bad || iPairs.bad || iNibbles.bad; }

    // Block codes (the part's shape is in the name, its number the argument).
    void Key8x8();
    void Key8x4(int h);
    void Key4x8(int h);
    void Key4x4(int q);
    void Key4x2(int s);
    void Key2x4(int s);
    void Key2x2(int j);
    void Normal8x8();
    void Normal8x4(int h);
    void Normal4x8(int h);
    void Normal4x4(int q);
    void Normal4x2(int s);
    void Normal2x4(int s);
    void Normal2x2(int j);

    // Leaf operations on the part at (px, py) of the current block, w x h.
    void Skip(int px, int py, int w, int h);
    void SpiralCopy(int px, int py, int w, int h);
    void LongCopy(int px, int py, int w, int h, bool key);
    void ShortCopy(int px, int py, int w, int h, bool key);
    void Transform();
    // Copies a w x h rectangle to (dx, dy) of the output from (sx, sy) of
    // src with mapping t; the source is clipped into the picture.
    void Copy(int dx, int dy, int w, int h, const std::uint16_t* src, int sx, int sy, unsigned t);
    int WrapColumn(int k) const { return k < 0 ? k + iWidth : k >= iWidth ? k - iWidth : k; }

    int iRows = 0;
    int iWidth = 0;
    bool iOut16 = false;
    std::array<Vector, 4096> iSpiral{};
    kvf6::TransformDecoder iTransform;

    // Per picture.
    kvf6::BitReader iBits;
    kvf6::WordReader iWords;
    kvf6::SpiralReader iPairs;
    kvf6::NibbleReader iNibbles;
    bool iBadCode = false;
    std::uint16_t* iOut = nullptr;
    const std::uint16_t* iPrev = nullptr;
    int iX = 0;
    int iY = 0;
};

// The process-wide decoder of the flat interface.
KVF6Decoder& KVF6_ProcessDecoder();

// Set-up of the process-wide decoder: first the number of rows, then the
// row length. Returns rows (-1 for a size refused).
int KVF6_Init_All_16(int rows, int width);
int KVF6_Init_All_15(int rows, int width);
// Decodes `size` bytes of picture at data into output (the set-up size);
// previous as above. Returns a KVF6_ code.
int KVF6_Decompression(const void* data, std::size_t size, const void* previous, void* output);
