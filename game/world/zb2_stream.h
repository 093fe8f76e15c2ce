// The compressed depth of a panorama face. Depths are floats in [0, 1]
// (larger is nearer, 0 infinitely far) kept as 16-bit codes holding the 12
// leading bits of depth x 2^31; decoded they are 32-bit integers D (z32).
//
// The block stream: start byte 3, the 36-byte ZB2 header, one code per
// sample of a grid taken every 8 pixels, then records for the 8 x 8 cells
// that the two-triangle interpolation of the grid does not represent well
// enough (5: every pixel, 7: one value per row), and the end byte 2. The
// game only decodes (UnpackByBlocks); the writer routines and the older
// run-length sequence stream (PackZB2, Unpack) are the tool side.
//
// Cursors are byte pointers passed by reference and advanced past what they
// read or write; multi-byte values are little-endian and unaligned. The
// decoders are given the size of their input and never read or write past
// it or past the image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/zb2.h"

// Record tags of the streams.
enum : std::uint8_t {
    kZB2RawRun = 0,       // sequence stream: codes of a run
    kZB2LinearRun = 1,    // sequence stream: a run interpolated between two codes
    kZB2End = 2,
    kZB2Start = 3,
    kZB2RowEnd = 4,       // sequence stream
    kZB2RawCell = 5,      // block stream: 64 codes
    kZB2RowCell = 7,      // block stream: 8 codes, one per row
};

inline constexpr int kZB2CellSide = 8;
// Sides above this are refused: cell numbers are 16-bit.
inline constexpr int kZB2MaxSide = 2048;

// Whether a width and height can be coded as blocks: positive multiples of
// 8, at most kZB2MaxSide.
bool ZB2BlockSize(int width, int height);

void WriteChar(std::uint8_t*& cursor, std::uint8_t value);
void WriteUnsignedShort(std::uint8_t*& cursor, std::uint16_t value);
void WriteFloat(std::uint8_t*& cursor, float value);
std::uint8_t ReadChar(const std::uint8_t*& cursor);
std::uint16_t ReadUnsignedShort(const std::uint8_t*& cursor);
float ReadFloat(const std::uint8_t*& cursor);

// depth x 2^31 truncated; negative and NaN depths give 0, values past the
// 32-bit range 0xFFFFFFFF.
std::uint32_t Float32Int32(float depth);
// The code of a depth: exponent of the leading bit << 11 | the 11 bits
// after it. A depth below 2^-31 gives code 0 (decoded as 2^-31).
std::uint16_t Float32Int16(float depth);
std::uint32_t Float16Int32(std::uint16_t code);
float Int16Float32(std::uint16_t code);
// destination = scale x source, truncated.
void ZBFloat2Int(const float* source, std::uint32_t* destination, int width, int height, std::uint32_t scale);

// Decodes a block stream from its first grid code (the start byte and the
// header are the container's) into width x height depths D. False when the
// size is refused, the grid is short or the stream ends before its end
// byte; what was decoded stays. Records of cells outside the image are
// skipped. When the grid cannot be allocated, the debugger is told and the
// destination is left untouched.
bool UnpackByBlocks(const std::uint8_t* source, std::size_t size, std::uint32_t* destination, int width,
                    int height);

// Writer routines (S is the cell side, always 8; n a cell number).
int ReducedZbufferLen(int width, int height, int side);
int NumCell(int width, int height, int side);
void CreateReducedZbuffer(int width, int height, int side, const float* source, float* grid);
void CreateCell(int n, int triangle, int width, int height, int side, const float* grid, float* image);
// The decoder's fill of every cell from a grid of integer depths.
void CreateCell2(int width, int height, int side, const std::uint32_t* grid, std::uint32_t* image);
// Triangle 0 is the lower one, any other the upper one with the diagonal.
bool ValidateCell(int n, int triangle, int width, int height, int side, float tolerance, const float* source,
                  const float* image, const std::uint32_t* pixelFlags);
bool FindLinearCell(int n, int width, int height, int side, std::uint32_t* pixelFlags, float tolerance);
void SaveHeader(std::uint8_t*& cursor, const Vezaziz::CZB2Header& header);
void SaveReducedZbuffer(std::uint8_t*& cursor, const float* grid, int width, int height, int side);
void WriteRawCell(std::uint8_t*& cursor, const float* source, int n, int width, int height, int side);
void SaveRawCells(std::uint8_t*& cursor, const float* source, const std::uint32_t* cellFlags, int width, int height,
                  int side);
void WriteLinearCell(std::uint8_t*& cursor, const float* source, const std::uint32_t* pixelFlags, int n, int width,
                     int height, int side, float unused);
void SaveLinearCells(std::uint8_t*& cursor, const float* source, const std::uint32_t* pixelFlags,
                     const std::uint32_t* cellFlags, int width, int height, int side);
void SaveEndFile(std::uint8_t*& cursor);
void ReadWriteRawCell(const std::uint8_t*& cursor, std::uint32_t* image, int n, int width, int height, int side);
void ReadWriteLinearCell(const std::uint8_t*& cursor, std::uint32_t* image, int n, int width, int height, int side);
// Debug pictures.
void ShowGrid(int width, int height, int side, std::uint32_t* image);
void ShowCell(int n, int triangle, int width, int height, int side, std::uint32_t* image);

// The whole block stream of a depth image, start byte and header included.
// A cell gets no record when both triangles of the interpolation pass
// ValidateCell with `tolerance`, a row record when FindLinearCell passes
// with `linearTolerance` over the sequence flags of FindLinear2, else a
// raw record; tolerances of 0 give raw records everywhere, so that the
// image decodes exactly to its codes. Empty when the size is refused.
std::vector<std::uint8_t> PackByBlocks(const float* source, const Vezaziz::CZB2Header& header, float tolerance,
                                       float linearTolerance);

// Sequence stream.
struct SZB2Statistics {
    std::uint32_t interpolatedBytes = 0;
    std::uint32_t interpolatedRuns = 0;
    std::uint32_t rawBytes = 0;
    std::uint32_t rawHeaderBytes = 0;
    std::uint32_t controlBytes = 0;
};

// Every value below the far limit becomes the far limit.
void RemoveZfar(float* buffer, int width, int height, float farLimit);
void FindLinear2(const float* source, std::uint32_t* flags, int width, int height, float tolerance);
// Runs of 1 to 3 equal non-zero flags are cleared.
void RemoveShortLinear(std::uint32_t* flags, int width, int height);
// The end of the run of zero flags from column b of a row.
int FindEndRawSequence(const std::uint32_t* rowFlags, int b, int width);
// The end of the run of flags equal to the one at column b.
int FindEndInterpolatedSequence(const std::uint32_t* rowFlags, int b, int width);
// Appends the stream to destination; the number of bytes written.
std::size_t PackZB2_STEPB(const float* source, const std::uint32_t* flags, std::vector<std::uint8_t>& destination,
                          int width, int height, SZB2Statistics* statistics);
// The stream of a depth image into destination (replaced); its size. Empty
// for a width or height below 1.
std::size_t PackZB2(const float* source, std::vector<std::uint8_t>& destination, int width, int height,
                    float tolerance, SZB2Statistics* statistics);
// Nothing is decoded unless the first byte is 3; pixels no run reaches keep
// their value. False when the stream ends before its end byte or a run
// would pass its row (the rest of such a run is dropped).
bool Unpack(const std::uint8_t* source, std::size_t size, float* destination, int width, int height);
