/*
 * Compresses depth images and restores them, in two stream formats built on the same 16-bit depth
 * code. The block format, PackByBlocks and UnpackByBlocks, stores a coarse grid of depths from
 * which every cell is interpolated, then adds records for the cells that this fits badly. The row
 * format, PackZB2 and Unpack, cuts each row into straight runs and raw runs. FindLinear2 and
 * RemoveShortLinear mark the straight runs for both. The cursor helpers advance the caller's
 * pointer without bounds checks, so packers size their buffer first and unpackers test what is
 * left.
 */
#include "game/world/zb2_stream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "platform/host/debug_output.h"

namespace {

constexpr int kCellPixels = kZB2CellSide * kZB2CellSide;
// Bytes after the tag: the u16 cell number and one u16 code per pixel, 130 for a side of 8.
constexpr std::size_t kRawPayload = 2 + 2 * kCellPixels;
// A row record holds the cell number and one code per row, 18 bytes for a side of 8.
constexpr std::size_t kRowPayload = 2 + 2 * kZB2CellSide;

// Top left pixel of a cell in the image.
struct CellOrigin {
    int x;
    int y;
};

CellOrigin Origin(int n, int width, int side)
{
    // Cells are numbered row by row. With width 64 and side 8 there are 8 across, so cell 10
    // starts at x = 16, y = 8.
    const int across = width / side;
    return {side * (n % across), side * (n / across)};
}

// Corners a, b, c, d of cell n in a grid of rows of width / side + 1.
template <class T>
void Corners(const T* grid, int n, int width, int side, T& a, T& b, T& c, T& d)
{
    // The grid has one more point per row than there are cells, and neighbouring cells share
    // corners. Cell 10 of 8 across has its top corners at grid points 11 and 12 and its bottom
    // ones at 20 and 21.
    const int across = width / side;
    const int row = across + 1;
    const int cx = n % across;
    const int cy = n / across;
    a = grid[cy * row + cx];
    b = grid[cy * row + cx + 1];
    c = grid[(cy + 1) * row + cx];
    d = grid[(cy + 1) * row + cx + 1];
}

// A record's payload is read only when it is all there.
bool Left(const std::uint8_t* cursor, const std::uint8_t* end, std::size_t bytes)
{
    // Compares counts instead of forming a pointer past the end. The cursor must not be beyond
    // end, since the difference is cast to unsigned.
    return static_cast<std::size_t>(end - cursor) >= bytes;
}

} // namespace

// Both sides must be whole numbers of cells, or the divisions by side would leave a strip of
// pixels in no cell.
bool ZB2BlockSize(int width, int height)
{
    return width > 0 && height > 0 && width % kZB2CellSide == 0 && height % kZB2CellSide == 0 &&
           width <= kZB2MaxSide && height <= kZB2MaxSide;
}

// The caller must have made room for the byte.
void WriteChar(std::uint8_t*& cursor, std::uint8_t value) { *cursor++ = value; }

void WriteUnsignedShort(std::uint8_t*& cursor, std::uint16_t value)
{
    *cursor++ = static_cast<std::uint8_t>(value);
    *cursor++ = static_cast<std::uint8_t>(value >> 8);
}

void WriteFloat(std::uint8_t*& cursor, float value)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        *cursor++ = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::uint8_t ReadChar(const std::uint8_t*& cursor) { return *cursor++; }

// Low byte first, whatever the host; the caller checks that two bytes are there.
std::uint16_t ReadUnsignedShort(const std::uint8_t*& cursor)
{
    const std::uint16_t v = static_cast<std::uint16_t>(cursor[0] | cursor[1] << 8);
    cursor += 2;
    return v;
}

float ReadFloat(const std::uint8_t*& cursor)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t(cursor[i]) << (8 * i);
    cursor += 4;
    return std::bit_cast<float>(bits);
}

// Converts to fixed point with 1.0 at 2^31, leaving room up to just below 2.0. Depths of 2.0 or
// more saturate.
std::uint32_t Float32Int32(float depth)
{
    const double v = static_cast<double>(depth) * 2147483648.0;
    // Written as a negation so that NaN also gives 0, like negative depths; converting either to
    // an unsigned integer would be undefined.
    if (!(v >= 0.0))
        return 0;
    if (v >= 4294967296.0)
        return 0xFFFFFFFFu;
    return static_cast<std::uint32_t>(v);
}

// Packs a depth as a small floating-point number: 5 bits for the position of the leading one, 11
// for the bits after it. For 0.75 the integer is 0x60000000, so e = 30, m = 0x400 and the code is
// 0xF400. Lower bits are cut off, so the result is never rounded up.
std::uint16_t Float32Int16(float depth)
{
    const std::uint32_t i = Float32Int32(depth);
    // Zero has no leading one to locate. It shares code 0 with the integer 1.
    if (i == 0)
        return 0;
    const int e = 31 - std::countl_zero(i);
    // The 11 bits after the leading one, left-aligned.
    const std::uint32_t m = e >= 11 ? (i >> (e - 11)) & 0x7FF : (i << (11 - e)) & 0x7FF;
    return static_cast<std::uint16_t>(e << 11 | m);
}

// Puts the leading one back and moves the 11 bits behind it: 0xF400 gives 2^30 + 2^29 =
// 0x60000000. Code 0 gives 1, not 0. The highest code gives 0xFFF00000, so nothing overflows.
std::uint32_t Float16Int32(std::uint16_t code)
{
    const int e = code >> 11;
    const std::uint32_t m = code & 0x7FF;
    return e >= 11 ? (std::uint32_t(1) << e) + (m << (e - 11)) : (std::uint32_t(1) << e) + (m >> (11 - e));
}

float Int16Float32(std::uint16_t code) { return static_cast<float>(Float16Int32(code) * (1.0 / 2147483648.0)); }

// Like Float32Int32 but with the caller's scale: 0.5 with a scale of 65536 gives 32768. A negative
// width or height counts as an empty image.
void ZBFloat2Int(const float* source, std::uint32_t* destination, int width, int height, std::uint32_t scale)
{
    const std::size_t n = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
    for (std::size_t i = 0; i < n; ++i) {
        const double v = static_cast<double>(source[i]) * scale;
        // The same clamping order as in Float32Int32: NaN and negatives first, then saturation,
        // then the cast.
        destination[i] = !(v >= 0.0) ? 0 : v >= 4294967296.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(v);
    }
}

// Counts corners, one more than the cells each way: 64 by 48 with side 8 gives 9 * 7 = 63.
int ReducedZbufferLen(int width, int height, int side) { return (width / side + 1) * (height / side + 1); }

int NumCell(int width, int height, int side) { return (width / side) * (height / side); }

// Samples the image at the cell corners. Beyond the first, each sample is the last pixel of a
// cell, so the outermost one stays inside the image: width 16 and side 8 use x = 0, 7 and 15.
void CreateReducedZbuffer(int width, int height, int side, const float* source, float* grid)
{
    const int across = width / side + 1;
    const int down = height / side + 1;
    for (int j = 0; j < down; ++j) {
        const int y = j == 0 ? 0 : side * j - 1;
        for (int k = 0; k < across; ++k) {
            const int x = k == 0 ? 0 : side * k - 1;
            grid[j * across + k] = source[std::size_t(y) * width + x];
        }
    }
}

// Fills a cell with two flat triangles that meet on the diagonal from a to d; both are written
// whatever the triangle argument. With a = 0, b = 8, c = 16, d = 24 and side 8, row 3 column 1
// gets 3 * 2 + 1 = 7, and row 1 column 3 gets 3 + 2 * 1 = 5.
void CreateCell(int n, int /*triangle*/, int width, int /*height*/, int side, const float* grid, float* image)
{
    float a, b, c, d;
    Corners(grid, n, width, side, a, b, c, d);
    const CellOrigin o = Origin(n, width, side);
    const float s = static_cast<float>(side);
    float* cell = image + std::size_t(o.y) * width + o.x;
    // Lower triangle.
    const float stepCA = (c - a) / s;
    const float stepDC = (d - c) / s;
    float rowStart = a;
    // Row 0 has no pixel left of the diagonal, so the loop starts at 1 and steps rowStart before
    // using it.
    for (int r = 1; r < side; ++r) {
        rowStart += stepCA;
        float v = rowStart;
        for (int x = 0; x < r; ++x) {
            cell[std::size_t(r) * width + x] = v;
            v += stepDC;
        }
    }
    // Upper triangle with the diagonal.
    const float stepDA = (d - a) / s;
    const float stepBA = (b - a) / s;
    // Each row of this triangle starts on the diagonal, so rowStart moves along it by stepDA and
    // the pixels then move along the direction from a to b.
    rowStart = a;
    for (int r = 0; r < side; ++r) {
        float v = rowStart;
        for (int x = r; x < side; ++x) {
            cell[std::size_t(r) * width + x] = v;
            v += stepBA;
        }
        rowStart += stepDA;
    }
}

// The integer counterpart of CreateCell, run over all cells when unpacking. It writes the same two
// triangles, but with shifts in place of divisions.
void CreateCell2(int width, int height, int side, const std::uint32_t* grid, std::uint32_t* image)
{
    const int cells = NumCell(width, height, side);
    for (int n = 0; n < cells; ++n) {
        std::uint32_t a, b, c, d;
        Corners(grid, n, width, side, a, b, c, d);
        const CellOrigin o = Origin(n, width, side);
        std::uint32_t* cell = image + std::size_t(o.y) * width + o.x;
        // Differences are signed, shifted arithmetically; sums wrap.
        const auto step = [](std::uint32_t to, std::uint32_t from) {
            // The shift by 3 divides by 8 and so matches a cell side of 8; it rounds down, so -9
            // becomes -2. Depths from 0 to 1 decode to 1..2^31, whose differences fit in a signed
            // 32-bit value.
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(to - from) >> 3);
        };
        const std::uint32_t stepCA = step(c, a);
        const std::uint32_t stepDC = step(d, c);
        std::uint32_t rowStart = a;
        for (int r = 1; r < side; ++r) {
            rowStart += stepCA;
            std::uint32_t v = rowStart;
            for (int x = 0; x < r; ++x) {
                cell[std::size_t(r) * width + x] = v;
                v += stepDC;
            }
        }
        const std::uint32_t stepDA = step(d, a);
        const std::uint32_t stepBA = step(b, a);
        rowStart = a;
        for (int r = 0; r < side; ++r) {
            std::uint32_t v = rowStart;
            for (int x = r; x < side; ++x) {
                cell[std::size_t(r) * width + x] = v;
                v += stepBA;
            }
            rowStart += stepDA;
        }
    }
}

// Accepts a triangle when its summed error is below tolerance times its summed depth: with a total
// of 14 and a tolerance of 0.01, the error must stay under 0.14. The comparison is strict, so a
// triangle of zero depths is refused even when it matches exactly.
bool ValidateCell(int n, int triangle, int width, int /*height*/, int side, float tolerance, const float* source,
                  const float* image, const std::uint32_t* /*pixelFlags*/)
{
    const CellOrigin o = Origin(n, width, side);
    double difference = 0.0;
    double total = 0.0;
    for (int r = 0; r < side; ++r) {
        // The same split as in CreateCell: triangle 0 lies left of the diagonal, the other
        // includes it. For side 8 that is 28 and 36 pixels.
        const int first = triangle == 0 ? 0 : r;
        const int last = triangle == 0 ? r : side;
        for (int x = first; x < last; ++x) {
            const std::size_t i = std::size_t(o.y + r) * width + o.x + x;
            difference += std::fabs(static_cast<double>(source[i]) - image[i]);
            total += source[i];
        }
    }
    // Both means are over the same pixels.
    return difference < static_cast<double>(tolerance) * total;
}

// Tells whether a cell lies mostly in horizontal runs, by counting pixels whose flag is 0. With
// side 8 and a tolerance of 0.1 the limit is 6.4, so up to 6 such pixels are accepted.
bool FindLinearCell(int n, int width, int /*height*/, int side, std::uint32_t* pixelFlags, float tolerance)
{
    const CellOrigin o = Origin(n, width, side);
    int outside = 0;
    for (int r = 0; r < side; ++r)
        for (int x = 0; x < side; ++x)
            if (pixelFlags[std::size_t(o.y + r) * width + o.x + x] == 0)
                ++outside;
    if (!(static_cast<float>(side * side) * tolerance > static_cast<float>(outside)))
        return false;
    for (int r = 0; r < side; ++r)
        for (int x = 0; x < side; ++x)
            pixelFlags[std::size_t(o.y + r) * width + o.x + x] += 0xFFFF;
    return true;
}

// Writes the start tag, seven floats and the two dimensions, 37 bytes in all. Each dimension goes
// out as its low half and then its high half, which makes a little-endian 32-bit number.
void SaveHeader(std::uint8_t*& cursor, const Vezaziz::CZB2Header& header)
{
    WriteChar(cursor, kZB2Start);
    for (int i = 0; i < 3; ++i)
        WriteFloat(cursor, header.iShootingCamera.iC[i]);
    for (int i = 0; i < 3; ++i)
        WriteFloat(cursor, header.iTarget.iC[i]);
    WriteFloat(cursor, header.iFov);
    for (const std::int32_t v : {header.iImageWidth, header.iImageHeight}) {
        const std::uint32_t u = static_cast<std::uint32_t>(v);
        WriteUnsignedShort(cursor, static_cast<std::uint16_t>(u));
        WriteUnsignedShort(cursor, static_cast<std::uint16_t>(u >> 16));
    }
}

// Writes bare codes with no count; the reader works out their number from the width and height.
void SaveReducedZbuffer(std::uint8_t*& cursor, const float* grid, int width, int height, int side)
{
    const int len = ReducedZbufferLen(width, height, side);
    for (int i = 0; i < len; ++i)
        WriteUnsignedShort(cursor, Float32Int16(grid[i]));
}

void WriteRawCell(std::uint8_t*& cursor, const float* source, int n, int width, int /*height*/, int side)
{
    const CellOrigin o = Origin(n, width, side);
    for (int r = 0; r < side; ++r)
        for (int x = 0; x < side; ++x)
            WriteUnsignedShort(cursor, Float32Int16(source[std::size_t(o.y + r) * width + o.x + x]));
}

// Each record is the tag, the cell number and the pixel codes, row by row. Cells without this flag
// are passed over, and those with no flag at all get no record and keep their interpolated depths.
void SaveRawCells(std::uint8_t*& cursor, const float* source, const std::uint32_t* cellFlags, int width, int height,
                  int side)
{
    const int cells = NumCell(width, height, side);
    for (int n = 0; n < cells; ++n)
        if (cellFlags[n] == kZB2RawCell) {
            WriteChar(cursor, kZB2RawCell);
            WriteUnsignedShort(cursor, static_cast<std::uint16_t>(n));
            WriteRawCell(cursor, source, n, width, height, side);
        }
}

// Reduces each row of the cell to its smallest depth, which the reader then spreads over the whole
// row.
void WriteLinearCell(std::uint8_t*& cursor, const float* source, const std::uint32_t* /*pixelFlags*/, int n, int width,
                     int /*height*/, int side, float /*unused*/)
{
    const CellOrigin o = Origin(n, width, side);
    for (int r = 0; r < side; ++r) {
        // Starting from 1.0 also caps the result: a row lying entirely above 1 is stored as 1.0.
        float smallest = 1.0f;
        for (int x = 0; x < side; ++x)
            smallest = std::min(smallest, source[std::size_t(o.y + r) * width + o.x + x]);
        WriteUnsignedShort(cursor, Float32Int16(smallest));
    }
}

void SaveLinearCells(std::uint8_t*& cursor, const float* source, const std::uint32_t* pixelFlags,
                     const std::uint32_t* cellFlags, int width, int height, int side)
{
    const int cells = NumCell(width, height, side);
    for (int n = 0; n < cells; ++n)
        if (cellFlags[n] == kZB2RowCell) {
            WriteChar(cursor, kZB2RowCell);
            WriteUnsignedShort(cursor, static_cast<std::uint16_t>(n));
            WriteLinearCell(cursor, source, pixelFlags, n, width, height, side, 0.0f);
        }
}

// UnpackByBlocks reports success only on meeting this tag.
void SaveEndFile(std::uint8_t*& cursor) { WriteChar(cursor, kZB2End); }

// Tests neither the bytes left nor the cell number; UnpackByBlocks does both before calling.
void ReadWriteRawCell(const std::uint8_t*& cursor, std::uint32_t* image, int n, int width, int /*height*/, int side)
{
    const CellOrigin o = Origin(n, width, side);
    for (int r = 0; r < side; ++r) {
        std::uint32_t* row = image + std::size_t(o.y + r) * width + o.x;
        for (int x = 0; x < side; ++x)
            row[x] = Float16Int32(ReadUnsignedShort(cursor));
    }
}

void ReadWriteLinearCell(const std::uint8_t*& cursor, std::uint32_t* image, int n, int width, int /*height*/,
                         int side)
{
    const CellOrigin o = Origin(n, width, side);
    for (int r = 0; r < side; ++r) {
        std::uint32_t* row = image + std::size_t(o.y + r) * width + o.x;
        // The code is read once per row, as the argument is evaluated before fill starts.
        std::fill(row, row + side, Float16Int32(ReadUnsignedShort(cursor)));
    }
}

// Marks the four corner pixels of each cell by overwriting their depths.
void ShowGrid(int width, int height, int side, std::uint32_t* image)
{
    const int cells = NumCell(width, height, side);
    for (int n = 0; n < cells; ++n) {
        const CellOrigin o = Origin(n, width, side);
        for (const int y : {o.y, o.y + side - 1})
            for (const int x : {o.x, o.x + side - 1})
                image[std::size_t(y) * width + x] = 0xFFFFFFFFu;
    }
}

// Paints one triangle of a cell, split along the diagonal as in ValidateCell, so it shows exactly
// the pixels that function judged.
void ShowCell(int n, int triangle, int width, int /*height*/, int side, std::uint32_t* image)
{
    const CellOrigin o = Origin(n, width, side);
    for (int r = 0; r < side; ++r) {
        const int first = triangle == 0 ? 0 : r;
        const int last = triangle == 0 ? r : side;
        for (int x = first; x < last; ++x)
            image[std::size_t(o.y + r) * width + o.x + x] = triangle == 0 ? 0xFF00FF00u : 0xFFFFFF00u;
    }
}

// The source must start at the grid, past the start tag and header that SaveHeader writes, as
// neither is read here. All cells are first interpolated from the grid, then the records overwrite
// single cells. A false result may therefore leave a partly updated image.
bool UnpackByBlocks(const std::uint8_t* source, std::size_t size, std::uint32_t* destination, int width, int height)
{
    if (!ZB2BlockSize(width, height))
        return false;
    const std::uint8_t* cursor = source;
    const std::uint8_t* const end = source + size;
    const int len = ReducedZbufferLen(width, height, kZB2CellSide);
    // Without room for the grid the face keeps the depths it had.
    const std::unique_ptr<std::uint32_t[]> grid(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(len)]);
    if (!grid) {
        OutputDebugStringA("ZB2decomp:malloc ReducedZbuffer: allocation failed !!!\n");
        return false;
    }
    // Checked before the destination is touched, so a stream too short for its grid leaves the
    // image unchanged.
    if (!Left(cursor, end, std::size_t(len) * 2))
        return false;
    for (int i = 0; i < len; ++i)
        grid[static_cast<std::size_t>(i)] = Float16Int32(ReadUnsignedShort(cursor));
    CreateCell2(width, height, kZB2CellSide, grid.get(), destination);

    const int cells = NumCell(width, height, kZB2CellSide);
    while (cursor < end) {
        const std::uint8_t tag = ReadChar(cursor);
        if (tag == kZB2End)
            return true;
        // An unknown byte is skipped alone, and the next one is tried as a tag.
        if (tag != kZB2RawCell && tag != kZB2RowCell)
            continue;
        const std::size_t payload = tag == kZB2RawCell ? kRawPayload : kRowPayload;
        if (!Left(cursor, end, payload))
            return false;
        const int n = ReadUnsignedShort(cursor);
        // A cell number outside the image is not drawn, but the rest of its payload, less the two
        // bytes just read, is stepped over so that the next tag is found.
        if (n >= cells) {
            cursor += payload - 2;
            continue;
        }
        if (tag == kZB2RawCell)
            ReadWriteRawCell(cursor, destination, n, width, height, kZB2CellSide);
        else
            ReadWriteLinearCell(cursor, destination, n, width, height, kZB2CellSide);
    }
    // The data ran out without an end tag; whatever was drawn stays in the destination.
    return false;
}

// Tries the cheapest form for each cell first: no record if both triangles fit, a row record if
// the cell is mostly straight runs, else raw pixels. Dimensions that ZB2BlockSize refuses give an
// empty vector.
std::vector<std::uint8_t> PackByBlocks(const float* source, const Vezaziz::CZB2Header& header, float tolerance,
                                       float linearTolerance)
{
    const int width = header.iImageWidth;
    const int height = header.iImageHeight;
    if (!ZB2BlockSize(width, height))
        return {};
    constexpr int side = kZB2CellSide;
    const std::size_t pixels = std::size_t(width) * height;
    const int cells = NumCell(width, height, side);
    std::vector<float> grid(static_cast<std::size_t>(ReducedZbufferLen(width, height, side)));
    // The grid must exist before the cells, which are rebuilt from it here to measure the error of
    // leaving a cell without a record.
    CreateReducedZbuffer(width, height, side, source, grid.data());
    std::vector<float> image(pixels);
    for (int n = 0; n < cells; ++n)
        CreateCell(n, 0, width, height, side, grid.data(), image.data());
    std::vector<std::uint32_t> pixelFlags(pixels);
    FindLinear2(source, pixelFlags.data(), width, height, tolerance);
    RemoveShortLinear(pixelFlags.data(), width, height);

    std::vector<std::uint32_t> cellFlags(static_cast<std::size_t>(cells), 0);
    for (int n = 0; n < cells; ++n) {
        // Both triangles must fit, since a record always replaces the whole cell.
        if (ValidateCell(n, 0, width, height, side, tolerance, source, image.data(), pixelFlags.data()) &&
            ValidateCell(n, 1, width, height, side, tolerance, source, image.data(), pixelFlags.data()))
            continue;
        cellFlags[n] = FindLinearCell(n, width, height, side, pixelFlags.data(), linearTolerance) ? kZB2RowCell
                                                                                                    : kZB2RawCell;
    }

    // Room for the worst case, every cell raw, because the writers don't check for space. A 64 by
    // 64 image with side 8 needs 162 bytes for the grid and 64 * 131 = 8384 for the cells, besides
    // the header and tags.
    std::vector<std::uint8_t> out(1 + Vezaziz::kZB2HeaderBytes + 2 * grid.size() +
                                  std::size_t(cells) * (1 + kRawPayload) + 1);
    std::uint8_t* cursor = out.data();
    SaveHeader(cursor, header);
    SaveReducedZbuffer(cursor, grid.data(), width, height, side);
    SaveRawCells(cursor, source, cellFlags.data(), width, height, side);
    SaveLinearCells(cursor, source, pixelFlags.data(), cellFlags.data(), width, height, side);
    SaveEndFile(cursor);
    // Cuts the buffer down to the bytes actually written.
    out.resize(static_cast<std::size_t>(cursor - out.data()));
    return out;
}

// Raises depths below farLimit to that value, in place; the others stay as they are.
void RemoveZfar(float* buffer, int width, int height, float farLimit)
{
    const std::size_t n = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
    for (std::size_t i = 0; i < n; ++i)
        if (buffer[i] < farLimit)
            buffer[i] = farLimit;
}

// Marks the pixels where a row continues in a straight line. For 0.50, 0.51, 0.52, 0.60, 0.68,
// 0.76 and a tolerance of 0.1, pixel 1 continues the first slope, pixel 2 breaks it and gets 0,
// and pixels 3 and 4 form a second run in the other colour. The first and last pixels of a row
// keep flag 0.
void FindLinear2(const float* source, std::uint32_t* flags, int width, int height, float tolerance)
{
    for (int y = 0; y < height; ++y) {
        const float* v = source + std::size_t(y) * width;
        std::uint32_t* f = flags + std::size_t(y) * width;
        std::fill(f, f + width, 0u);
        if (width < 3)
            continue;
        std::uint32_t colour = 0xFF0000;
        float deltaRef = v[1] - v[0];
        bool previousInRun = false;
        for (int j = 1; j < width - 1; ++j) {
            const float diff = v[j + 1] - v[j];
            // The slope is compared with that of the run's beginning, not with the previous step,
            // so a slow bend can't drift on unnoticed. Dividing by the depth makes the test looser
            // for small depths.
            if (std::fabs(diff - deltaRef) < 0.02f * tolerance / v[j]) {
                f[j] = colour;
                previousInRun = true;
            } else {
                f[j] = 0;
                deltaRef = diff;
                // Neighbouring runs get different colours.
                if (previousInRun)
                    colour = colour == 0xFF0000 ? 0xFF : 0xFF0000;
                previousInRun = false;
            }
        }
    }
}

// Clears runs of up to three pixels. In the row format a straight run costs 7 bytes, while three
// raw codes cost 6.
void RemoveShortLinear(std::uint32_t* flags, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        std::uint32_t* f = flags + std::size_t(y) * width;
        for (int b = 0; b < width;) {
            int j = b + 1;
            while (j < width && f[j] == f[b])
                ++j;
            if (f[b] != 0 && j - b <= 3)
                std::fill(f + b, f + j, 0u);
            b = j;
        }
    }
}

// Stops at the first marked pixel or at width - 1. With b below width - 1 on a 0 flag, the result
// is greater than b, so the packing loop advances.
int FindEndRawSequence(const std::uint32_t* rowFlags, int b, int width)
{
    int j = b;
    while (j < width - 1 && rowFlags[j] == 0)
        ++j;
    return j;
}

// Ends where the colour changes, so two runs of different colours are never joined.
int FindEndInterpolatedSequence(const std::uint32_t* rowFlags, int b, int width)
{
    int j = b;
    while (j < width - 1 && rowFlags[j] == rowFlags[b])
        ++j;
    return j;
}

// Appends one stream to the destination and returns only the bytes it added. The statistics are
// added to, not reset, so one structure can total several images; with a null pointer they go to a
// local.
std::size_t PackZB2_STEPB(const float* source, const std::uint32_t* flags, std::vector<std::uint8_t>& destination,
                          int width, int height, SZB2Statistics* statistics)
{
    SZB2Statistics local;
    SZB2Statistics& stats = statistics != nullptr ? *statistics : local;
    const std::size_t start = destination.size();
    auto byte = [&destination](std::uint8_t v) { destination.push_back(v); };
    auto word = [&destination](std::uint16_t v) {
        destination.push_back(static_cast<std::uint8_t>(v));
        destination.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    byte(kZB2Start);
    ++stats.controlBytes;
    for (int y = 0; y < height; ++y) {
        const float* v = source + std::size_t(y) * width;
        const std::uint32_t* f = flags + std::size_t(y) * width;
        // The runs of a row cover pixels 0 to width - 2. Both searches return an index past b,
        // which keeps this loop moving.
        for (int b = 0; b < width - 1;) {
            if (f[b] != 0) {
                const int j = FindEndInterpolatedSequence(f, b, width);
                byte(kZB2LinearRun);
                word(static_cast<std::uint16_t>(j - b));
                word(Float32Int16(v[b]));
                // The end value is the depth of the pixel just after the run, so Unpack can divide
                // the difference by the run's length.
                word(Float32Int16(v[j]));
                stats.interpolatedBytes += 7;
                ++stats.interpolatedRuns;
                b = j;
            } else {
                const int j = FindEndRawSequence(f, b, width);
                byte(kZB2RawRun);
                word(static_cast<std::uint16_t>(j - b));
                for (int k = b; k < j; ++k)
                    word(Float32Int16(v[k]));
                // Includes the 3 bytes of tag and count, which rawHeaderBytes also counts: a run
                // of 5 pixels adds 13 here and 3 there.
                stats.rawBytes += 3 + 2 * static_cast<std::uint32_t>(j - b);
                stats.rawHeaderBytes += 3;
                b = j;
            }
        }
        byte(kZB2RowEnd);
        ++stats.controlBytes;
    }
    byte(kZB2End);
    ++stats.controlBytes;
    return destination.size() - start;
}

// Replaces the destination's contents, unlike PackZB2_STEPB. An empty image gives 0 bytes.
std::size_t PackZB2(const float* source, std::vector<std::uint8_t>& destination, int width, int height,
                    float tolerance, SZB2Statistics* statistics)
{
    destination.clear();
    if (width < 1 || height < 1)
        return 0;
    std::vector<std::uint32_t> flags(std::size_t(width) * height);
    FindLinear2(source, flags.data(), width, height, tolerance);
    RemoveShortLinear(flags.data(), width, height);
    return PackZB2_STEPB(source, flags.data(), destination, width, height, statistics);
}

// Rebuilds rows from runs. Pixels for which the stream holds no value keep what the destination
// had, so the caller should fill it beforehand if that matters.
bool Unpack(const std::uint8_t* source, std::size_t size, float* destination, int width, int height)
{
    const std::uint8_t* cursor = source;
    const std::uint8_t* const end = source + size;
    // The size is tested first, since ReadChar would otherwise read from an empty buffer.
    if (size == 0 || ReadChar(cursor) != kZB2Start || width < 1 || height < 1)
        return false;
    int y = 0;
    int x = 0;
    // Turns false when a row holds too many values. Decoding still goes on, and the end tag then
    // returns false.
    bool whole = true;
    // Writes one value of the current row, dropping what passes its end.
    auto put = [&](float value) {
        if (x < width)
            destination[std::size_t(y) * width + x] = value;
        else
            whole = false;
        ++x;
    };
    while (cursor < end) {
        const std::uint8_t tag = ReadChar(cursor);
        if (tag == kZB2End)
            return whole;
        if (tag == kZB2RowEnd) {
            x = 0;
            ++y;
            continue;
        }
        // After the last row's end tag y equals height, which is fine until another run arrives;
        // writing that one would pass the end of the image.
        if ((tag == kZB2RawRun || tag == kZB2LinearRun) && y >= height)
            return false;
        if (tag == kZB2RawRun) {
            if (!Left(cursor, end, 2))
                return false;
            const int n = ReadUnsignedShort(cursor);
            // The whole run must be there before its first pixel is written.
            if (!Left(cursor, end, std::size_t(n) * 2))
                return false;
            for (int k = 0; k < n; ++k)
                put(Int16Float32(ReadUnsignedShort(cursor)));
        } else if (tag == kZB2LinearRun) {
            if (!Left(cursor, end, 6))
                return false;
            const int n = ReadUnsignedShort(cursor);
            const float first = Int16Float32(ReadUnsignedShort(cursor));
            const float last = Int16Float32(ReadUnsignedShort(cursor));
            // An empty run would divide by zero below.
            if (n == 0)
                continue;
            // The last value belongs to the pixel after the run, so it isn't written: 4 pixels
            // from 0.5 to 0.6 step by 0.025 and give 0.5, 0.525, 0.55 and 0.575.
            const float step = (last - first) / static_cast<float>(n);
            float value = first;
            for (int k = 0; k < n; ++k) {
                put(value);
                value += step;
            }
        }
    }
    // A stream without its end tag fails, even if all its rows were decoded.
    return false;
}
