// Block partition codes and block copies of KVF6 pictures.
#include <algorithm>
#include <cstring>

#include "media/kvf6/kvf6.h"

namespace {

// Top-left corners (column, row) of the parts of an 8x8 block.
constexpr int k4x2[8][2] = {{0, 0}, {0, 2}, {4, 0}, {4, 2}, {0, 4}, {0, 6}, {4, 4}, {4, 6}};
// In both tables parts 2q and 2q + 1 lie in quarter q, which is how the 4x4 codes number their
// halves.
constexpr int k2x4[8][2] = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {0, 4}, {2, 4}, {4, 4}, {6, 4}};
// Quarters run left to right, then down: q = 2 is at (0, 4).
constexpr int Q4x4X(int q) { return 4 * (q & 1); }
constexpr int Q4x4Y(int q) { return 4 * (q >> 1); }
// j is 4 x quarter + place within the quarter: j = 13 is quarter 3, place 1, at (6, 4).
constexpr int J2x2X(int j) { return 4 * ((j >> 2) & 1) + 2 * (j & 1); }
constexpr int J2x2Y(int j) { return 4 * ((j >> 2) >> 1) + 2 * ((j & 3) >> 1); }
// The first 2x2 part of a split 2x4 part (the second is two further on).
constexpr int Split2x4(int s) { return 4 * (s >> 1) + (s & 1); }

} // namespace

// Sets the picture size and builds the vector table. The rings hold 4 x (63 + 61 + ... + 1) = 4096
// entries, so the table is filled exactly, with each vector from -31 to 32 on both axes once.
// Entry 0 is (1, 0), entry 1 is (0, 0) and entry 4095 is (32, 32).
void KVF6Decoder::Init_Movie(int rows, int width)
{
    iRows = rows;
    iWidth = width;
    // A square spiral walked inward from (32, 32), filled from the last entry
    // down, so the table runs from the centre outward.
    int index = 4095;
    int dx = 32, dy = 32;
    auto put = [&] { iSpiral[index--] = {static_cast<std::int8_t>(dx), static_cast<std::int8_t>(dy)}; };
    for (int n = 63; n >= 1; n -= 2) {
        for (int i = 0; i < n; ++i) { put(); --dx; }
        for (int i = 0; i < n; ++i) { put(); --dy; }
        for (int i = 0; i < n; ++i) { put(); ++dx; }
        for (int i = 0; i < n; ++i) { put(); ++dy; }
        // Each ring ends at the corner where it began; one diagonal step inward starts the next,
        // whose sides are 2 shorter.
        --dx;
        --dy;
    }
}

// Mappings 0 to 3 keep rows as rows: as is, mirrored left to right, upside down, and both.
// Mappings 4 to 7 swap rows and columns: 5 is a quarter turn clockwise, 6 one anticlockwise, 7 a
// flip about the main diagonal and 4 about the other. The destination is not clipped, so it must
// lie inside the picture.
void KVF6Decoder::Copy(int dx, int dy, int w, int h, const std::uint16_t* src, int sx, int sy, unsigned t)
{
    // A turned part reads a turned source: an 8x4 part with t = 5 takes 4 columns by 8 rows.
    const int sw = t < 4 ? w : h;
    const int sh = t < 4 ? h : w;
    const std::ptrdiff_t pitch = iWidth;
    // Rows are addressed linearly (a column past the edge continues on the
    // neighbouring row). A source that leaves the picture is moved back in:
    // its rows first, then, at the first or last row, along the row.
    sy = std::clamp(sy, 0, iRows - sh);
    // Pixels from the source's first to its last, counted along the rows. For 8x8 in a 640x480
    // picture that is 7 x 640 + 8 = 4488, so start is at most 302712, which is row 472, column
    // 632.
    const std::ptrdiff_t extent = (sh - 1) * pitch + sw;
    const std::ptrdiff_t start =
        std::clamp<std::ptrdiff_t>(sy * pitch + sx, 0, static_cast<std::ptrdiff_t>(Pixels()) - extent);

    // Read first: a source in the output may overlap the destination.
    std::uint16_t s[64];
    for (int i = 0; i < sh; ++i)
        std::memcpy(s + i * sw, src + start + i * pitch, static_cast<std::size_t>(sw) * 2);

    std::uint16_t* d = iOut + dy * pitch + dx;
    for (int r = 0; r < h; ++r, d += pitch) {
        switch (t) {
        case 0: std::memcpy(d, s + r * sw, static_cast<std::size_t>(w) * 2); break;
        case 1: for (int c = 0; c < w; ++c) d[c] = s[r * sw + (w - 1 - c)]; break;
        case 2: std::memcpy(d, s + (h - 1 - r) * sw, static_cast<std::size_t>(w) * 2); break;
        case 3: for (int c = 0; c < w; ++c) d[c] = s[(h - 1 - r) * sw + (w - 1 - c)]; break;
        case 4: for (int c = 0; c < w; ++c) d[c] = s[(w - 1 - c) * sw + (h - 1 - r)]; break;
        case 5: for (int c = 0; c < w; ++c) d[c] = s[(w - 1 - c) * sw + r]; break;
        case 6: for (int c = 0; c < w; ++c) d[c] = s[c * sw + (h - 1 - r)]; break;
        default: for (int c = 0; c < w; ++c) d[c] = s[c * sw + r]; break;
        }
    }
}

void KVF6Decoder::Skip(int px, int py, int w, int h)
{
    const std::ptrdiff_t pitch = iWidth;
    const std::ptrdiff_t offset = (iY + py) * pitch + iX + px;
    for (int r = 0; r < h; ++r)
        std::memcpy(iOut + offset + r * pitch, iPrev + offset + r * pitch, static_cast<std::size_t>(w) * 2);
}

// The vector is measured from the part's own position, while the long and short copies measure
// from the block's corner.
void KVF6Decoder::SpiralCopy(int px, int py, int w, int h)
{
    const Vector v = iSpiral[iPairs.Index()];
    Copy(iX + px, iY + py, w, h, iPrev, iX + px + v.dx, iY + py + v.dy, 0);
}

void KVF6Decoder::LongCopy(int px, int py, int w, int h, bool key)
{
    // A key picture has no previous picture to choose, so the word's top bit serves as the lowest
    // mapping bit instead.
    unsigned t = key ? iBits.Bits(2) << 1 : iBits.Bits(3);
    const unsigned word = iWords.Word();
    const int vy = static_cast<int>(word & 0x7F);
    const int hx = static_cast<int>((word >> 7) & 0xFF);
    bool current = true;
    if (key)
        t |= word >> 15;
    else
        current = (word >> 15) != 0;
    // Measured from the block's corner, whatever the part.
    const int sx = WrapColumn(iX + 128 - hx);
    // Rows reach from 63 above to 64 below in the previous picture. In the current one they reach
    // from 127 above to the block's own row, or 4 rows lower for parts smaller than the block.
    const int sy = !current ? iY + 64 - vy : (w == 8 && h == 8) ? iY - vy : iY + 4 - vy;
    Copy(iX + px, iY + py, w, h, current ? iOut : iPrev, sx, sy, t);
}

void KVF6Decoder::ShortCopy(int px, int py, int w, int h, bool key)
{
    const unsigned word = iWords.Word();
    const int i = static_cast<int>(word & 0xFFF);
    const unsigned t = (word >> 12) & 7;
    const bool current = key || (word >> 15) != 0;
    // The 12 bits split as 7 + 5 for the current picture and 6 + 6 for the previous one. For i =
    // 197 that gives (-6, 5) in the current picture and (26, 28) in the previous one.
    const int dx = current ? 63 - (i & 127) : 31 - (i & 63);
    const int dy = current ? 6 - (i >> 7) : 31 - (i >> 6);
    Copy(iX + px, iY + py, w, h, current ? iOut : iPrev, iX + dx, iY + dy, t);
}

void KVF6Decoder::Transform()
{
    if (!iTransform.JPEG_8x8(iNibbles, iOut + static_cast<std::ptrdiff_t>(iY) * iWidth + iX, iWidth, iOut16))
        iBadCode = !iNibbles.bad; // a stream that ran out is reported as such
}

// Key pictures.

void KVF6Decoder::Key8x8()
{
    switch (iBits.Bits(2)) {
    case 0: Key8x4(0); Key8x4(1); break;
    case 1: Key4x8(0); Key4x8(1); break;
    case 2: for (int q = 0; q < 4; ++q) Key4x4(q); break;
    default:
        if (iBits.Bit())
            LongCopy(0, 0, 8, 8, true);
        else
            Transform();
        break;
    }
}

void KVF6Decoder::Key8x4(int h)
{
    if (iBits.Bit()) {
        LongCopy(0, 4 * h, 8, 4, true);
    } else {
        // The quarters side by side in this half: 2 and 3 for h = 1.
        Key4x4(2 * h);
        Key4x4(2 * h + 1);
    }
}

void KVF6Decoder::Key4x8(int h)
{
    if (iBits.Bit()) {
        LongCopy(4 * h, 0, 4, 8, true);
    } else {
        // The quarters one above the other: 1 and 3 for h = 1.
        Key4x4(h);
        Key4x4(h + 2);
    }
}

void KVF6Decoder::Key4x4(int q)
{
    switch (iBits.Bits(2)) {
    case 0: LongCopy(Q4x4X(q), Q4x4Y(q), 4, 4, true); break;
    case 1: Key4x2(2 * q); Key4x2(2 * q + 1); break;
    case 2: Key2x4(2 * q); Key2x4(2 * q + 1); break;
    default: for (int k = 0; k < 4; ++k) Key2x2(4 * q + k); break;
    }
}

void KVF6Decoder::Key4x2(int s)
{
    if (iBits.Bit()) {
        Key2x2(2 * s);
        Key2x2(2 * s + 1);
    } else {
        ShortCopy(k4x2[s][0], k4x2[s][1], 4, 2, true);
    }
}

void KVF6Decoder::Key2x4(int s)
{
    if (iBits.Bit()) {
        // A 2x4 part's two squares are 2 apart in j: s = 3 gives 5 and 7, at (6, 0) and (6, 2).
        Key2x2(Split2x4(s));
        Key2x2(Split2x4(s) + 2);
    } else {
        ShortCopy(k2x4[s][0], k2x4[s][1], 2, 4, true);
    }
}

// The smallest part has no code of its own in a key picture: it is always a short copy.
void KVF6Decoder::Key2x2(int j) { ShortCopy(J2x2X(j), J2x2Y(j), 2, 2, true); }

// Normal pictures.

void KVF6Decoder::Normal8x8()
{
    switch (iBits.Bits(2)) {
    case 0: SpiralCopy(0, 0, 8, 8); break;
    case 1:
        // The bit's sense is the reverse of the key picture's, where a set bit means the long
        // copy.
        if (iBits.Bit())
            Transform();
        else
            LongCopy(0, 0, 8, 8, false);
        break;
    case 2:
        if (iBits.Bit()) {
            Normal4x8(0);
            Normal4x8(1);
        } else {
            Normal8x4(0);
            Normal8x4(1);
        }
        break;
    default:
        if (!iBits.Bit())
            Skip(0, 0, 8, 8);
        else if (!iBits.Bit())
            for (int q = 0; q < 4; ++q)
                Normal4x4(q);
        else
            iBadCode = true; // 1111 is not defined
        break;
    }
}

void KVF6Decoder::Normal8x4(int h)
{
    switch (iBits.Bits(2)) {
    case 0: SpiralCopy(0, 4 * h, 8, 4); break;
    case 1: LongCopy(0, 4 * h, 8, 4, false); break;
    case 2: Normal4x4(2 * h); Normal4x4(2 * h + 1); break;
    default: Skip(0, 4 * h, 8, 4); break;
    }
}

void KVF6Decoder::Normal4x8(int h)
{
    switch (iBits.Bits(2)) {
    case 0: SpiralCopy(4 * h, 0, 4, 8); break;
    case 1: LongCopy(4 * h, 0, 4, 8, false); break;
    case 2: Normal4x4(h); Normal4x4(h + 2); break;
    default: Skip(4 * h, 0, 4, 8); break;
    }
}

void KVF6Decoder::Normal4x4(int q)
{
    const int px = Q4x4X(q), py = Q4x4Y(q);
    switch (iBits.Bits(2)) {
    case 0: SpiralCopy(px, py, 4, 4); break;
    case 1: LongCopy(px, py, 4, 4, false); break;
    case 2:
        if (iBits.Bit()) {
            Normal4x2(2 * q);
            Normal4x2(2 * q + 1);
        } else {
            Skip(px, py, 4, 4);
        }
        break;
    default:
        if (iBits.Bit()) {
            for (int k = 0; k < 4; ++k)
                Normal2x2(4 * q + k);
        } else {
            Normal2x4(2 * q);
            Normal2x4(2 * q + 1);
        }
        break;
    }
}

void KVF6Decoder::Normal4x2(int s)
{
    const int px = k4x2[s][0], py = k4x2[s][1];
    // Each condition reads one more bit, so the order of the tests is the code itself: 0 spiral,
    // 10 short copy, 110 skip, 111 split.
    if (!iBits.Bit())
        SpiralCopy(px, py, 4, 2);
    else if (!iBits.Bit())
        ShortCopy(px, py, 4, 2, false);
    else if (!iBits.Bit())
        Skip(px, py, 4, 2);
    else {
        Normal2x2(2 * s);
        Normal2x2(2 * s + 1);
    }
}

void KVF6Decoder::Normal2x4(int s)
{
    const int px = k2x4[s][0], py = k2x4[s][1];
    if (!iBits.Bit())
        SpiralCopy(px, py, 2, 4);
    else if (!iBits.Bit())
        ShortCopy(px, py, 2, 4, false);
    else if (!iBits.Bit())
        Skip(px, py, 2, 4);
    else {
        Normal2x2(Split2x4(s));
        Normal2x2(Split2x4(s) + 2);
    }
}

// Nothing smaller exists to split into, so the code ends after two bits: 0, 10 or 11.
void KVF6Decoder::Normal2x2(int j)
{
    const int px = J2x2X(j), py = J2x2Y(j);
    if (!iBits.Bit())
        SpiralCopy(px, py, 2, 2);
    else if (!iBits.Bit())
        ShortCopy(px, py, 2, 2, false);
    else
        Skip(px, py, 2, 2);
}
