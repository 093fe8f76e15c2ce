/*
 * Builds KVF6 pictures from RGB blocks, trying exact copies before falling back to lossy transform
 * blocks. Codes, vector words, spiral indices and coefficient nibbles are gathered in separate
 * lists, which PictureWriter::Finish joins behind a header of offsets. The encoder then runs its
 * own decoder on the result, so iRecon holds the pixels a player gets, while iPrevious keeps the
 * source RGB that the next normal picture is matched against. Pictures must therefore be encoded
 * in the order they will be decoded.
 */
#include "media/kvf6/kvf6_encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace kvf6 {

// Each bit enters at the bottom and pushes earlier ones up, so after 32 bits the first one sits in
// bit 31, where BitReader starts.
void PictureWriter::Bits(unsigned value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        iPending = (iPending << 1) | ((value >> i) & 1);
        if (++iPendingBits == 32) {
            iCodeWords.push_back(iPending);
            iPending = 0;
            iPendingBits = 0;
        }
    }
}

void PictureWriter::Word(unsigned word) { iWords.push_back(static_cast<std::uint16_t>(word)); }

void PictureWriter::SpiralIndex(unsigned index) { iSpiral.push_back(static_cast<std::uint16_t>(index & 0xFFF)); }

void PictureWriter::Nibble(unsigned nibble) { iNibbles.push_back(static_cast<std::uint8_t>(nibble & 0xF)); }

// Unlike Nibble this doesn't mask, so the values must already be 0..15; a larger one would spill
// into its neighbour when Finish packs two to a byte.
void PictureWriter::Nibbles(std::span<const std::uint8_t> nibbles) { iNibbles.insert(iNibbles.end(), nibbles.begin(), nibbles.end()); }

std::vector<std::uint8_t> PictureWriter::Finish(std::int32_t quality) const
{
    std::vector<std::uint32_t> words = iCodeWords;
    // Moves a partial word up to bit 31: the three bits 110 become 0xC0000000. The test also
    // avoids a shift by 32, which is undefined.
    if (iPendingBits)
        words.push_back(iPending << (32 - iPendingBits));
    // Each offset is the one before plus the size of that stream, with odd counts rounded up. One
    // code word, one vector word, one spiral index and three nibbles put the later offsets at 4,
    // 6, 9 and 11 bytes after the header.
    const std::uint32_t bitsOffset = static_cast<std::uint32_t>(kKvf6HeaderSize);
    const std::uint32_t wordsOffset = bitsOffset + 4 * static_cast<std::uint32_t>(words.size());
    const std::uint32_t pairsOffset = wordsOffset + 2 * static_cast<std::uint32_t>(iWords.size());
    const std::uint32_t coefOffset = pairsOffset + 3 * static_cast<std::uint32_t>((iSpiral.size() + 1) / 2);
    const std::uint32_t endOffset = coefOffset + static_cast<std::uint32_t>((iNibbles.size() + 1) / 2);

    std::vector<std::uint8_t> out;
    out.reserve(endOffset);
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    u32(static_cast<std::uint32_t>(quality));
    u32(bitsOffset);
    u32(wordsOffset);
    u32(pairsOffset);
    u32(coefOffset);
    u32(endOffset);
    for (std::uint32_t w : words)
        u32(w);
    for (std::uint16_t w : iWords) {
        out.push_back(static_cast<std::uint8_t>(w));
        out.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    // Two 12-bit indices share three bytes, the first in the low bits: 0x123 and 0x456 give
    // 0x456123, stored as 23 61 45. A last index without a partner gets a zero upper half.
    for (std::size_t i = 0; i < iSpiral.size(); i += 2) {
        const std::uint32_t group = iSpiral[i] | (i + 1 < iSpiral.size() ? static_cast<std::uint32_t>(iSpiral[i + 1]) << 12 : 0);
        out.push_back(static_cast<std::uint8_t>(group));
        out.push_back(static_cast<std::uint8_t>(group >> 8));
        out.push_back(static_cast<std::uint8_t>(group >> 16));
    }
    for (std::size_t i = 0; i < iNibbles.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(iNibbles[i] | (i + 1 < iNibbles.size() ? iNibbles[i + 1] << 4 : 0)));
    return out;
}

namespace {

bool Small(int v) { return v != 0 && v >= -8 && v <= 8; }
// Packs a Small value into four bits: 1..8 become 0..7 and -8..-1 become 8..15, so 3 gives 2 and
// -3 gives 13. Zero has no code, which is why Small excludes it.
unsigned LevelNibble(int v) { return static_cast<unsigned>(v > 0 ? v - 1 : v + 16); }

} // namespace

// Writes the DC value as a byte, then picks a code for each run of zeros and the values after it,
// and closes with 0. DC 5 followed by 0, 0, -1 and zeros gives the nibbles 0, 5, 5, 0: two for DC,
// 2 * 2 + 1 for the two zeros and the -1, and the end code.
void EncodeComponent(const int values[64], std::vector<std::uint8_t>& nibbles)
{
    int q[64];
    for (int p = 0; p < 64; ++p)
        q[p] = std::clamp(values[p], -128, 127);
    auto put = [&nibbles](unsigned n) { nibbles.push_back(static_cast<std::uint8_t>(n & 0xF)); };
    auto putByte = [&](int v) {
        put(static_cast<unsigned>(static_cast<std::uint8_t>(v)) >> 4);
        put(static_cast<unsigned>(static_cast<std::uint8_t>(v)));
    };
    putByte(q[0]);
    // Zeros after the last nonzero value are left to the end code. Since q[last] is nonzero, the
    // search for the next value inside the loop can't run past the array.
    int last = 0;
    for (int p = 1; p < 64; ++p)
        if (q[p])
            last = p;
    int pos = 1;
    while (pos <= last) {
        int p = pos;
        while (!q[p])
            ++p;
        int zeros = p - pos;
        // Code 1 stands for five zeros, so at most four remain for the codes below: a run of 12
        // writes it twice and leaves 2.
        for (; zeros >= 5; zeros -= 5, pos += 5)
            put(1);
        const int v = q[p];
        // A value outside -8..8 takes code 15 and a full byte. That code has no room for a run, so
        // each zero left before it is written as its own 14.
        if (!Small(v)) {
            for (; zeros > 0; --zeros, ++pos)
                put(14);
            put(15);
            putByte(v);
            ++pos;
            continue;
        }
        // With no zeros in front, codes 11 to 13 announce one to three small values in a row.
        if (zeros == 0) {
            int m = 1;
            while (m < 3 && p + m < 64 && Small(q[p + m]))
                ++m;
            put(static_cast<unsigned>(10 + m));
            for (int i = 0; i < m; ++i)
                put(LevelNibble(q[p + i]));
            pos += m;
            continue;
        }
        int m = 1;
        while (m < 4 && p + m < 64 && Small(q[p + m]))
            ++m;
        // A lone 1 or -1 after one to three zeros fits in a single nibble, 2 to 7, with the sign
        // in the lowest bit.
        if (m == 1 && zeros <= 3 && (v == 1 || v == -1)) {
            put(static_cast<unsigned>(2 * zeros + (v < 0)));
            pos += zeros + 1;
            continue;
        }
        put(9);
        // Here zeros and m are both 1..4, so each less one fits in two bits. Three zeros followed
        // by 2 and -1 give the nibbles 9, 9, 1, 15.
        put(static_cast<unsigned>(((zeros - 1) << 2) | (m - 1)));
        for (int i = 0; i < m; ++i)
            put(LevelNibble(q[p + i]));
        pos += zeros + m;
    }
    // A component filled up to position 63 has no end code; writing one would put an extra nibble
    // before the next component.
    if (pos < 64)
        put(0);
}

KVF6Encoder::KVF6Encoder(int rows, int width, bool out16) : iRows(rows), iWidth(width)
{
    // Init returns rows on success, so any other result means the size was refused. iPrevious
    // stays empty, which makes the first EncodeNormal produce a key picture.
    if ((out16 ? iDecoder.Init_All_16(rows, width) : iDecoder.Init_All_15(rows, width)) != rows)
        throw std::invalid_argument("KVF6Encoder: picture size must be multiples of 8");
    iRecon.assign(iDecoder.Pixels(), 0);
}

void KVF6Encoder::Quantise(std::span<const Rgb8> picture, int x, int y, int quality, int out[3][64]) const
{
    // The inverse of the decoder's colour conversion.
    double level[3][64];
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            const Rgb8 p = picture[static_cast<std::size_t>(y + r) * iWidth + x + c];
            // The weights add up to 1, so a grey pixel has l equal to its own level and both
            // colour differences at zero. White gives about 127, 0 and 0.
            const double l = 0.3 * p.r + 0.6 * p.g + 0.1 * p.b;
            level[0][8 * r + c] = l - 128.0;
            level[1][8 * r + c] = (p.b - l) / 2.0;
            level[2][8 * r + c] = (p.r - l) / 1.6;
        }
    struct Basis {
        double v[8][8];
        Basis()
        {
            for (int u = 0; u < 8; ++u)
                for (int k = 0; k < 8; ++k)
                    v[u][k] = (u == 0 ? std::sqrt(0.5) : 1.0) * std::cos((2 * k + 1) * u * 3.14159265358979323846 / 16.0);
        }
    };
    static const Basis kBasis;
    const auto& basis = kBasis.v;
    // The eight coefficients of one vertical frequency at a time: each is
    // summed in the order of the plain double sum, and each term is the
    // same product, (level × vertical basis) × horizontal basis, so the
    // sums are the same to the bit; but the first product is shared by
    // the eight and the sums no longer wait on each other.
    static const auto kPlace = [] {
        std::array<int, 64> place{};
        // Inverts kZigZag: from a row-and-column index to the position in coding order, which is
        // how out is indexed.
        for (int p = 0; p < 64; ++p)
            place[static_cast<std::size_t>(kZigZag[p])] = p;
        return place;
    }();
    for (int component = 0; component < 3; ++component) {
        const std::uint8_t* base = component == 0 ? kBaseLuminance : kBaseChrominance;
        for (int u = 0; u < 8; ++u) {
            double sum[8] = {};
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    const double term = level[component][8 * r + c] * basis[u][r];
                    for (int v = 0; v < 8; ++v)
                        sum[v] += term * basis[v][c];
                }
            for (int v = 0; v < 8; ++v) {
                const int n = 8 * u + v;
                // Together with the square root of 0.5 in the basis, this makes the DC coefficient
                // eight times the mean level: a flat block of 127 gives 1016.
                const double coefficient = sum[v] / 4.0;
                const int step = QuantisationStep(base[n], quality);
                // The limit keeps each result within the signed byte that EncodeComponent can
                // write. For 1016, a step of 8 gives 127, while a step of 4 would give 254 and is
                // cut to 127.
                out[component][kPlace[static_cast<std::size_t>(n)]] =
                    std::clamp(static_cast<int>(std::lround(coefficient / step)), -128, 127);
            }
        }
    }
}

// Adds only coefficients, the three components one after another. The caller writes the block
// code, which differs between key and normal pictures.
void KVF6Encoder::TransformBlock(PictureWriter& writer, std::span<const Rgb8> picture, int x, int y, int quality)
{
    int q[3][64];
    Quantise(picture, x, y, quality, q);
    std::vector<std::uint8_t> nibbles;
    for (auto& component : q)
        EncodeComponent(component, nibbles);
    writer.Nibbles(nibbles);
    ++iStats.transforms;
}

bool KVF6Encoder::SameBlock(std::span<const Rgb8> a, int ax, int ay, std::span<const Rgb8> b, int bx, int by, int w,
                            int h, unsigned t) const
{
    // memcmp below compares raw bytes, so a pixel must have no padding.
    static_assert(sizeof(Rgb8) == 3);
    // Unturned, the most asked (every candidate of the spiral search), row
    // against row.
    if (t == 0) {
        for (int r = 0; r < h; ++r)
            if (std::memcmp(&a[static_cast<std::size_t>(ay + r) * iWidth + ax],
                            &b[static_cast<std::size_t>(by + r) * iWidth + bx], sizeof(Rgb8) * static_cast<std::size_t>(w)) != 0)
                return false;
        return true;
    }
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            int i, j;
            // Finds the pixel (i, j) of b that must equal pixel (r, c) of a. Case 1 mirrors left
            // to right, so with w = 8 column 0 is compared with column 7. Cases from 4 on swap
            // rows and columns and thus need a square block.
            switch (t) {
            case 0: i = r; j = c; break;
            case 1: i = r; j = w - 1 - c; break;
            case 2: i = h - 1 - r; j = c; break;
            case 3: i = h - 1 - r; j = w - 1 - c; break;
            case 4: i = w - 1 - c; j = h - 1 - r; break;
            case 5: i = w - 1 - c; j = r; break;
            case 6: i = c; j = h - 1 - r; break;
            default: i = c; j = r; break;
            }
            if (!(a[static_cast<std::size_t>(ay + r) * iWidth + ax + c] == b[static_cast<std::size_t>(by + i) * iWidth + bx + j]))
                return false;
        }
    return true;
}

// Returns the first spiral index whose displaced block in the previous source picture matches
// exactly, or -1. Indices stay below 1024 and so fit the 12 bits of the stream.
int KVF6Encoder::FindSpiral(std::span<const Rgb8> picture, int px, int py, int w, int h) const
{
    const auto& spiral = iDecoder.SpiralVectors();
    for (int index = 0; index < 1024; ++index) {
        const int sx = px + spiral[index].dx, sy = py + spiral[index].dy;
        // The displaced block must lie wholly inside the picture, since SameBlock checks no
        // bounds.
        if (sx < 0 || sy < 0 || sx + w > iWidth || sy + h > iRows)
            continue;
        if (SameBlock(picture, px, py, iPrevious, sx, sy, w, h, 0))
            return index;
    }
    return -1;
}

std::vector<std::uint8_t> KVF6Encoder::Finish(const PictureWriter& writer, std::int32_t quality, bool key)
{
    std::vector<std::uint8_t> data = writer.Finish(quality);
    // The decoder reads the previous pixels while it writes iRecon, so they are copied to a
    // separate buffer first.
    iPrevRecon = iRecon;
    const int result = iDecoder.Decode(data, key ? std::span<const std::uint16_t>() : std::span<const std::uint16_t>(iPrevRecon), iRecon);
    if (result != KVF6_OK)
        throw std::logic_error("KVF6Encoder: the decoder refused an encoded picture");
    return data;
}

std::vector<std::uint8_t> KVF6Encoder::EncodeKey(std::span<const Rgb8> picture, int quality)
{
    if (picture.size() < iDecoder.Pixels())
        throw std::invalid_argument("KVF6Encoder: picture smaller than the encoder's size");
    iStats = {};
    // The lower limit of 1 matters for the sign: -quality has to be negative, as the decoder takes
    // 0 for a normal picture.
    quality = std::clamp(quality, 1, 100);
    PictureWriter writer;
    for (int y = 0; y < iRows; y += 8)
        for (int x = 0; x < iWidth; x += 8) {
            // A block equal to its left or upper neighbour (in any of the
            // eight mappings) is copied from the picture decoded so far.
            bool copied = false;
            // The match is made on source pixels, but the decoder copies decoded ones, so the
            // block takes over whatever loss its neighbour had. The left and upper blocks come
            // earlier in the scan and are already decoded by then.
            for (unsigned t = 0; t < 8 && !copied; ++t) {
                if (x >= 8 && SameBlock(picture, x, y, picture, x - 8, y, 8, 8, t)) {
                    writer.Bits(0b111, 3);
                    writer.Bits(t >> 1, 2);
                    // The mapping number is split: its upper two bits go to the code stream and
                    // its lowest to bit 15 here, so 5 is sent as 10 and 1. Below that come the
                    // columns to the left plus 128, then the rows upward in the low seven bits: 8
                    // left is 136 and 0, 8 up is 128 and 8.
                    writer.Word((t & 1) << 15 | 136u << 7 | 0u);
                    copied = true;
                } else if (y >= 8 && SameBlock(picture, x, y, picture, x, y - 8, 8, 8, t)) {
                    writer.Bits(0b111, 3);
                    writer.Bits(t >> 1, 2);
                    writer.Word((t & 1) << 15 | 128u << 7 | 8u);
                    copied = true;
                }
            }
            if (copied) {
                ++iStats.copies;
                continue;
            }
            // In a key picture 110 announces a transform block; in a normal picture the same bits
            // mean an unchanged block.
            writer.Bits(0b110, 3);
            TransformBlock(writer, picture, x, y, quality);
        }
    std::vector<std::uint8_t> data = Finish(writer, -quality, true);
    // Set only after Finish succeeds, so a throw leaves the earlier source picture in place.
    iPrevious.assign(picture.begin(), picture.begin() + static_cast<std::ptrdiff_t>(iDecoder.Pixels()));
    return data;
}

std::vector<std::uint8_t> KVF6Encoder::EncodeNormal(std::span<const Rgb8> picture, int quality)
{
    if (iPrevious.empty())
        return EncodeKey(picture, quality);
    if (picture.size() < iDecoder.Pixels())
        throw std::invalid_argument("KVF6Encoder: picture smaller than the encoder's size");
    iStats = {};
    quality = std::clamp(quality, 1, 100);
    PictureWriter writer;
    for (int y = 0; y < iRows; y += 8)
        for (int x = 0; x < iWidth; x += 8) {
            // The choices run from the shortest code to the longest: unchanged, moved as a whole,
            // four quarters, transform.
            if (SameBlock(picture, x, y, iPrevious, x, y, 8, 8, 0)) {
                writer.Bits(0b110, 3);
                ++iStats.skips;
                continue;
            }
            if (const int index = FindSpiral(picture, x, y, 8, 8); index >= 0) {
                writer.Bits(0b00, 2);
                writer.SpiralIndex(static_cast<unsigned>(index));
                ++iStats.spirals;
                continue;
            }
            // Four quarters that each stayed or moved.
            int quarter[4];
            bool split = true;
            for (int q = 0; q < 4 && split; ++q) {
                const int px = x + 4 * (q & 1), py = y + 4 * (q >> 1);
                // -2 marks a quarter that stayed, 0 or more is a spiral index, and -1 means
                // neither was found. The first -1 ends the loop and leaves later entries unset, so
                // quarter is read only when split is still true.
                quarter[q] = SameBlock(picture, px, py, iPrevious, px, py, 4, 4, 0) ? -2 : FindSpiral(picture, px, py, 4, 4);
                split = quarter[q] != -1;
            }
            if (split) {
                writer.Bits(0b1110, 4);
                for (int q : quarter) {
                    if (q == -2) {
                        // A quarter that stayed is coded 100, not the 110 of a whole block, while
                        // a moved one uses 00 at both sizes. The skip and spiral counts therefore
                        // mix blocks and quarters.
                        writer.Bits(0b100, 3);
                        ++iStats.skips;
                    } else {
                        writer.Bits(0b00, 2);
                        writer.SpiralIndex(static_cast<unsigned>(q));
                        ++iStats.spirals;
                    }
                }
                ++iStats.splits;
                continue;
            }
            writer.Bits(0b011, 3);
            TransformBlock(writer, picture, x, y, quality);
        }
    // The positive quality marks a normal picture, so the decoder is also given the previous
    // reconstruction.
    std::vector<std::uint8_t> data = Finish(writer, quality, false);
    iPrevious.assign(picture.begin(), picture.begin() + static_cast<std::ptrdiff_t>(iDecoder.Pixels()));
    return data;
}

} // namespace kvf6
