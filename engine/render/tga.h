// TGA pictures: types 1 (colour-mapped), 2 (true colour), 9 and 10 (their
// run-length forms) at 8, 15, 16, 24 and 32 bits per pixel, stored from the
// top row down or from the bottom up; written as uncompressed 16-bit
// pictures, top row first.
//
// The readers do not allocate: a caller reads the header, creates a surface
// (and a palette) in the formats it reports, and has the pixels read
// straight into it. They never write outside the surfaces they are given and
// never throw; a short stream leaves the unread part of a surface as it was
// and the stream failed. LoadTGAImage does the whole sequence with every
// size checked against the file first.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "engine/core/pixel_format.h"
#include "engine/render/surface.h"
#include "engine/render/system_memory_surface.h"

namespace Vezaziz {

class CTGAHeader {
public:
    // 8 r3g3b2, 15 and 16 r5g5b5, 24 r8g8b8, 32 a8r8g8b8.
    static CPixelFormat EntryFormat(unsigned bits);
    // Bytes of one file pixel or entry: bits / 8, 15 counting as 2.
    static unsigned EntryBytes(unsigned bits);

    // palette8 for 8 bits; palette16 for 15 and 16 with a colour map, else
    // r5g5b5; r8g8b8 for 24; a8r8g8b8 for 32; otherwise the empty format.
    CPixelFormat PixelFormat() const;
    // The colour map's format by its entry size.
    CPixelFormat PalettePixelFormat() const { return EntryFormat(iColorMapEntrySize); }
    unsigned Width() const { return iImageWidth; }
    unsigned Height() const { return iImageHeight; }
    unsigned PaletteWidth() const { return iColorMapLength; }
    unsigned PaletteHeight() const { return 1; }
    bool TopDown() const { return (iDescriptor & 0x20) != 0; }
    bool ColorMapped() const { return iImageType == 1 || iImageType == 9; }
    bool RunLength() const { return iImageType == 9 || iImageType == 10; }

    std::uint8_t iIdFieldLength = 0;
    std::uint8_t iColorMapType = 0;
    std::uint8_t iImageType = 0;
    std::uint16_t iColorMapOrigin = 0;
    std::uint16_t iColorMapLength = 0;
    std::uint8_t iColorMapEntrySize = 0;
    std::uint16_t iImageX = 0;
    std::uint16_t iImageY = 0;
    std::uint16_t iImageWidth = 0;
    std::uint16_t iImageHeight = 0;
    std::uint8_t iImagePixelSize = 0;
    std::uint8_t iDescriptor = 0;
};

inline constexpr std::size_t kTGAHeaderBytes = 18;

// The 18 header bytes, then the identification field skipped.
void LoadTGAHeader(std::istream& in, CTGAHeader& header);
// The colour map into the palette's row 0, file entry k at index origin + k
// (what does not fit is skipped). For true-colour pictures that carry a
// colour map it is skipped, so that the pixels follow.
void LoadTGAPalette(std::istream& in, const CTGAHeader& header, const CSurface& palette);
void LoadTGAData(std::istream& in, const CTGAHeader& header, const CSurface& image);
// Header and pixels; a colour map, when present, is skipped.
void LoadTGA(std::istream& in, const CSurface& image);
void LoadTGA(std::istream& in, const CSurface& image, const CSurface& palette);
// The surface converted to r5g5b5 as an uncompressed 16-bit picture, top row
// first. The surface must be addressable; sides above 65535 write nothing
// and fail the stream.
void SaveTGA(std::ostream& out, const CSurface& surface);

// Pictures of more pixels are refused (8192 × 8192).
inline constexpr std::uint64_t kMaxTGAPixels = std::uint64_t(1) << 26;

// Reads a whole picture: the image surface in the header's format and, for
// colour-mapped pictures, a palette of at least 256 zeroed entries. False
// with a message on a bad or short file.
bool LoadTGAImage(std::istream& in, CSystemMemorySurface& image, CSystemMemorySurface& palette, std::string& error);
// The same, converted into a new surface of the given format (through the
// palette for colour-mapped pictures).
bool LoadTGAImage(std::istream& in, CSystemMemorySurface& result, const CPixelFormat& format, std::string& error);
// A colour-mapped picture (palette8 or palette16) in its palette's format:
// every pixel its entry, bit for bit, index 0 included; an index past the
// palette gives 0.
void ExpandColorMap(const CSurface& image, const CSurface& palette, CSystemMemorySurface& result);

} // namespace Vezaziz
