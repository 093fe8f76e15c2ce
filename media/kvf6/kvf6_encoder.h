// Test writer of KVF6 pictures: makes fixtures for the decoder, the movie
// writer and the tools. The game never encodes.
//
// PictureWriter lays out the four streams code by code (for pictures built
// by hand); KVF6Encoder turns RGB pictures into key pictures (transform
// blocks, and copies of identical blocks to the left or above, mirrored or
// turned) and normal pictures (skips, spiral copies of moved blocks, 4x4
// splits of those, and transform blocks for the rest).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "media/kvf6/kvf6.h"

namespace kvf6 {

class PictureWriter {
public:
    // Code bits, most significant first.
    void Bits(unsigned value, int count);
    void Word(unsigned word);
    void SpiralIndex(unsigned index);
    void Nibble(unsigned nibble);
    void Nibbles(std::span<const std::uint8_t> nibbles);
    // The picture with `quality` as its first field (negative: key picture).
    std::vector<std::uint8_t> Finish(std::int32_t quality) const;

private:
    std::vector<std::uint32_t> iCodeWords;
    std::uint32_t iPending = 0;
    int iPendingBits = 0;
    std::vector<std::uint16_t> iWords;
    std::vector<std::uint16_t> iSpiral;
    std::vector<std::uint8_t> iNibbles;
};

// The coefficient nibbles of one component, values by zig-zag position
// (DC -128..127, the others clamped to -128..127).
void EncodeComponent(const int values[64], std::vector<std::uint8_t>& nibbles);

struct Rgb8 {
    std::uint8_t r, g, b;
    bool operator==(const Rgb8&) const = default;
};

class KVF6Encoder {
public:
    KVF6Encoder(int rows, int width, bool out16);

    std::vector<std::uint8_t> EncodeKey(std::span<const Rgb8> picture, int quality);
    // Against the picture of the last call, which the decoder will pass as
    // the previous one.
    std::vector<std::uint8_t> EncodeNormal(std::span<const Rgb8> picture, int quality);

    // The decoded pixels of the last picture.
    const std::vector<std::uint16_t>& Reconstruction() const { return iRecon; }

    struct Stats {
        int transforms = 0, copies = 0, skips = 0, spirals = 0, splits = 0;
    };
    const Stats& LastStats() const { return iStats; }

    // The quantised coefficients (by zig-zag position) of a transform block.
    void Quantise(std::span<const Rgb8> picture, int x, int y, int quality, int out[3][64]) const;

private:
    void TransformBlock(PictureWriter& writer, std::span<const Rgb8> picture, int x, int y, int quality);
    bool SameBlock(std::span<const Rgb8> a, int ax, int ay, std::span<const Rgb8> b, int bx, int by, int w, int h,
                   unsigned t) const;
    int FindSpiral(std::span<const Rgb8> picture, int px, int py, int w, int h) const;
    std::vector<std::uint8_t> Finish(const PictureWriter& writer, std::int32_t quality, bool key);

    int iRows;
    int iWidth;
    KVF6Decoder iDecoder;
    std::vector<Rgb8> iPrevious;
    std::vector<std::uint16_t> iRecon;
    std::vector<std::uint16_t> iPrevRecon;
    Stats iStats;
};

} // namespace kvf6
