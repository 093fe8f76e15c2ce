/*
 * Reads TGA pictures into surfaces the caller owns and writes surfaces out as 16-bit TGA. Reading
 * follows the file's own order: header and identification field, then colour map, then pixels, and
 * each step leaves the stream where the next one starts, so the steps can't be reordered. Pixel
 * bytes are copied without conversion, so the surface has to be in the format the header reports.
 * CRowTarget decides where each file row lands, for both the plain and the run-length reader. The
 * LoadTGAImage functions check the header first and create the surfaces themselves, while LoadTGA
 * fills surfaces that already exist.
 */
#include "engine/render/tga.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/blit.h"
#include "engine/render/stream_bytes.h"

namespace Vezaziz {

CPixelFormat CTGAHeader::EntryFormat(unsigned bits)
{
    switch (bits) {
    case 8: return CPixelFormat(CPixelFormat::r3g3b2);
    case 15:
    case 16: return CPixelFormat(CPixelFormat::r5g5b5);
    case 24: return CPixelFormat(CPixelFormat::r8g8b8);
    case 32: return CPixelFormat(CPixelFormat::a8r8g8b8);
    default: return CPixelFormat();
    }
}

// Plain division would give 15 bits one byte, though such pixels take two. Sizes below 8 give 0,
// which the readers treat as nothing to copy.
unsigned CTGAHeader::EntryBytes(unsigned bits) { return bits == 15 ? 2u : bits / 8u; }

// Works from the pixel size and the colour map flag alone, without looking at the image type. A
// true-colour picture of 15 or 16 bits that carries an unused map is therefore reported as
// palette16, which LoadTGAImage overrides.
CPixelFormat CTGAHeader::PixelFormat() const
{
    switch (iImagePixelSize) {
    case 8: return CPixelFormat(CPixelFormat::palette8);
    case 15:
    case 16: return CPixelFormat(iColorMapType != 0 ? CPixelFormat::palette16 : CPixelFormat::r5g5b5);
    case 24: return CPixelFormat(CPixelFormat::r8g8b8);
    case 32: return CPixelFormat(CPixelFormat::a8r8g8b8);
    default: return CPixelFormat();
    }
}

namespace {

// Low byte first, whatever the byte order of the machine: 0x34, 0x12 gives 0x1234. Serves the
// header fields as well as 16-bit colour indices.
std::uint16_t Word(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// The size the map takes in the file, 0 when the header declares none: 256 entries of 24 bits take
// 768 bytes.
std::size_t ColorMapBytes(const CTGAHeader& h)
{
    return h.iColorMapType != 0 ? std::size_t(h.iColorMapLength) * CTGAHeader::EntryBytes(h.iColorMapEntrySize) : 0;
}

void Skip(std::istream& in, std::size_t bytes)
{
    if (bytes > 0)
        in.ignore(static_cast<std::streamsize>(bytes));
}

// Where file pixels land: file row r goes to surface row r (top-down) or
// height − 1 − r (bottom-up); rows and columns past the surface are dropped.
class CRowTarget {
public:
    // Keeps a reference to the image, so the surface must outlive the target. It must also have
    // the file's pixel size, since rows are copied as raw bytes.
    CRowTarget(const CTGAHeader& h, const CSurface& image)
        : iImage(image),
          iHeight(h.iImageHeight),
          iTopDown(h.TopDown()),
          iRowBytes(std::size_t(CTGAHeader::EntryBytes(h.iImagePixelSize)) * h.iImageWidth)
    {
        // The shorter of the two rows limits the copy: a file 100 pixels wide at 3 bytes has rows
        // of 300 bytes, and a surface 80 wide takes 240 of them. A surface without memory gets 0,
        // which makes Row return null for every row.
        const std::size_t surfaceRow = std::size_t(image.Width()) * image.PixelFormat().PixelSize();
        iCopyBytes = image.Pointer() == nullptr ? 0 : std::min(iRowBytes, surfaceRow);
    }

    std::size_t RowBytes() const { return iRowBytes; }
    std::size_t CopyBytes() const { return iCopyBytes; }

    // The surface row of a file row, or null when it falls outside.
    std::uint8_t* Row(unsigned fileRow) const
    {
        // In a bottom-up file of height 4, file row 0 goes to y = 3 and file row 3 to y = 0. With
        // a surface only 2 rows high, the first two file rows are dropped.
        const unsigned y = iTopDown ? fileRow : iHeight - 1 - fileRow;
        if (iCopyBytes == 0 || y >= iImage.Height())
            return nullptr;
        return iImage.Row(y);
    }

private:
    const CSurface& iImage;
    unsigned iHeight;
    bool iTopDown;
    std::size_t iRowBytes;
    std::size_t iCopyBytes = 0;
};

// Each row is read in full even when it has no place in the surface, because the next row starts
// right after it. On a short read only the bytes that arrived are copied, and the loop then ends
// on the failed stream.
void LoadRows(std::istream& in, const CTGAHeader& h, const CRowTarget& target)
{
    std::vector<char> row(target.RowBytes());
    for (unsigned r = 0; r < h.iImageHeight && in; ++r) {
        in.read(row.data(), static_cast<std::streamsize>(row.size()));
        std::uint8_t* dst = target.Row(r);
        if (dst != nullptr)
            std::memcpy(dst, row.data(), std::min(target.CopyBytes(), std::size_t(in.gcount())));
    }
}

// Run-length packets straight into the surface rows; packets run across
// row ends, and one that runs past the last pixel stops there. The stream
// buffer is read directly: packets are a few bytes each.
template <std::size_t B>
void LoadRunLength(std::istream& in, const CTGAHeader& h, const CRowTarget& target)
{
    const unsigned width = h.iImageWidth, height = h.iImageHeight;
    // Reading the buffer directly bypasses the stream's state, so a stream that has already failed
    // must be turned away here. A width of 0 would also keep the store loop from ever advancing.
    if (width == 0 || height == 0 || !in)
        return;
    std::streambuf& buffer = *in.rdbuf();
    unsigned fileRow = 0, column = 0;
    std::uint8_t* dst = target.Row(0);
    // Columns of a row that land inside the surface.
    const unsigned inside = unsigned(std::min<std::size_t>(target.CopyBytes() / B, width));
    // Stores count pixels (one repeated, or count in a row) from column on,
    // row by row.
    auto store = [&](const std::uint8_t* pixels, unsigned count, bool repeat) {
        while (count > 0 && fileRow < height) {
            // A packet is split at row ends: with width 5, column 3 and 4 pixels to store, the
            // first chunk fills columns 3 and 4 and the second fills columns 0 and 1 of the next
            // file row.
            const unsigned chunk = std::min(count, width - column);
            if (dst != nullptr && column < inside) {
                const unsigned visible = std::min(chunk, inside - column);
                std::uint8_t* out = dst + std::size_t(column) * B;
                if (repeat)
                    for (unsigned i = 0; i < visible; ++i)
                        std::memcpy(out + std::size_t(i) * B, pixels, B);
                else
                    std::memcpy(out, pixels, std::size_t(visible) * B);
            }
            // Literal pixels are stepped over even when the surface can't show them, so that the
            // next chunk starts at the right source pixel. A repeated pixel stays where it is.
            if (!repeat)
                pixels += std::size_t(chunk) * B;
            count -= chunk;
            column += chunk;
            if (column == width) {
                column = 0;
                ++fileRow;
                dst = fileRow < height ? target.Row(fileRow) : nullptr;
            }
        }
    };
    std::uint8_t packet[128 * B];
    while (fileRow < height) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // The buffer calls don't touch the stream's flags, so they are set by hand;
            // LoadTGAImage relies on them to notice a truncated file.
            in.setstate(std::ios::eofbit | std::ios::failbit);
            return;
        }
        // The low seven bits hold the count less one and the top bit marks a repeat: 0x83 is one
        // pixel repeated 4 times, 0x03 is 4 literal pixels. The largest count, 128, is what the
        // packet array is sized for.
        const unsigned n = (unsigned(c) & 0x7F) + 1;
        const bool repeat = (c & 0x80) != 0;
        const std::streamsize want = std::streamsize(repeat ? B : n * B);
        const std::streamsize got = buffer.sgetn(reinterpret_cast<char*>(packet), want);
        // When the data ends inside a packet, only whole literal pixels are kept: 7 bytes at 3
        // bytes per pixel give 2. A repeat whose pixel is incomplete stores nothing.
        store(packet, repeat ? (got == want ? n : 0) : unsigned(got) / unsigned(B), repeat);
        if (got < want) {
            in.setstate(std::ios::eofbit | std::ios::failbit);
            return;
        }
    }
}

void LoadRunLength(std::istream& in, const CTGAHeader& h, const CRowTarget& target)
{
    switch (CTGAHeader::EntryBytes(h.iImagePixelSize)) {
    case 1: LoadRunLength<1>(in, h, target); break;
    case 2: LoadRunLength<2>(in, h, target); break;
    case 3: LoadRunLength<3>(in, h, target); break;
    case 4: LoadRunLength<4>(in, h, target); break;
    default: break;
    }
}

} // namespace

void LoadTGAHeader(std::istream& in, CTGAHeader& h)
{
    // Zeroed first, so that the fields a short read did not reach become 0. The caller has to test
    // the stream to tell this from a real header.
    std::uint8_t b[kTGAHeaderBytes] = {};
    in.read(reinterpret_cast<char*>(b), kTGAHeaderBytes);
    h.iIdFieldLength = b[0];
    h.iColorMapType = b[1];
    h.iImageType = b[2];
    h.iColorMapOrigin = Word(b + 3);
    h.iColorMapLength = Word(b + 5);
    h.iColorMapEntrySize = b[7];
    h.iImageX = Word(b + 8);
    h.iImageY = Word(b + 10);
    h.iImageWidth = Word(b + 12);
    h.iImageHeight = Word(b + 14);
    h.iImagePixelSize = b[16];
    h.iDescriptor = b[17];
    if (in)
        Skip(in, h.iIdFieldLength);
}

void LoadTGAPalette(std::istream& in, const CTGAHeader& h, const CSurface& palette)
{
    if (!h.ColorMapped()) {
        // An unused map still lies between header and pixels. Without a map ColorMapBytes is 0 and
        // nothing is skipped.
        if (h.iImageType == 2 || h.iImageType == 10)
            Skip(in, ColorMapBytes(h));
        return;
    }
    const std::size_t fileBytes = CTGAHeader::EntryBytes(h.iColorMapEntrySize);
    const std::size_t entryBytes = palette.PixelFormat().PixelSize();
    // Entries are copied as raw bytes, so the palette should have the format PalettePixelFormat
    // reports; the smaller size only keeps the copy inside both entries.
    const std::size_t copy = std::min(fileBytes, entryBytes);
    auto* entries = static_cast<std::uint8_t*>(palette.Pointer());
    if (fileBytes == 0)
        return;
    std::vector<char> map(std::size_t(h.iColorMapLength) * fileBytes);
    in.read(map.data(), static_cast<std::streamsize>(map.size()));
    const std::size_t got = std::size_t(in.gcount()) / fileBytes;
    // Tested only after the read, so that the stream stands at the pixels even when the palette
    // has no memory.
    if (entries == nullptr)
        return;
    for (std::size_t k = 0; k < got; ++k) {
        const std::size_t index = std::size_t(h.iColorMapOrigin) + k;
        if (index >= palette.Width())
            break;
        std::memcpy(entries + index * entryBytes, map.data() + k * fileBytes, copy);
    }
}

void LoadTGAData(std::istream& in, const CTGAHeader& h, const CSurface& image)
{
    const CRowTarget target(h, image);
    switch (h.iImageType) {
    case 1:
    case 2: LoadRows(in, h, target); break;
    case 9:
    case 10: LoadRunLength(in, h, target); break;
    default: break;
    }
}

void LoadTGA(std::istream& in, const CSurface& image)
{
    CTGAHeader h;
    LoadTGAHeader(in, h);
    // Skipped for every image type, colour-mapped ones included: their pixels then arrive as bare
    // indices.
    Skip(in, ColorMapBytes(h));
    LoadTGAData(in, h, image);
}

void LoadTGA(std::istream& in, const CSurface& image, const CSurface& palette)
{
    CTGAHeader h;
    LoadTGAHeader(in, h);
    LoadTGAPalette(in, h, palette);
    LoadTGAData(in, h, image);
}

void SaveTGA(std::ostream& out, const CSurface& surface)
{
    const unsigned width = surface.Width(), height = surface.Height();
    if (width > 0xFFFF || height > 0xFFFF) {
        out.setstate(std::ios::failbit);
        return;
    }
    // Converting into a surface of the file's own format lets the pixels go out in a single write,
    // which counts on the rows lying one after another without padding.
    CSystemMemorySurface pixels(width, height, CPixelFormat(CPixelFormat::r5g5b5));
    // The caller's surface is addressable: the converter only reads it.
    Blit(pixels, const_cast<CSurface&>(surface), nullptr, false, 0);
    // Fields left at 0 mean no identification field, no colour map and an origin of 0. Sizes go
    // out low byte first: a width of 300 becomes 0x2C, 0x01. The 0x20 in the last byte is the bit
    // TopDown tests.
    std::uint8_t h[kTGAHeaderBytes] = {};
    h[2] = 2;
    h[12] = static_cast<std::uint8_t>(width);
    h[13] = static_cast<std::uint8_t>(width >> 8);
    h[14] = static_cast<std::uint8_t>(height);
    h[15] = static_cast<std::uint8_t>(height >> 8);
    h[16] = 16;
    h[17] = 0x20;
    out.write(reinterpret_cast<const char*>(h), kTGAHeaderBytes);
    out.write(static_cast<const char*>(pixels.Pointer()), std::streamsize(std::size_t(width) * height * 2));
}

namespace {

// Returns an empty string when the header is acceptable. The value in left counts the bytes after
// the 18 header bytes; without it only the header fields are judged.
std::string Check(const CTGAHeader& h, std::optional<std::uint64_t> left)
{
    if (h.iImageType != 1 && h.iImageType != 2 && h.iImageType != 9 && h.iImageType != 10)
        return "unsupported TGA image type " + std::to_string(h.iImageType);
    const unsigned bits = h.iImagePixelSize;
    if (h.ColorMapped()) {
        if (bits != 8 && bits != 15 && bits != 16)
            return "colour-mapped TGA with " + std::to_string(bits) + " bits per pixel";
        if (h.iColorMapType == 0 || h.iColorMapLength == 0)
            return "colour-mapped TGA without a colour map";
        const unsigned e = h.iColorMapEntrySize;
        if (e != 15 && e != 16 && e != 24 && e != 32)
            return "unsupported TGA colour-map entry size " + std::to_string(e);
    } else if (bits != 15 && bits != 16 && bits != 24 && bits != 32) {
        return "unsupported TGA pixel size " + std::to_string(bits);
    }
    if (h.iImageWidth == 0 || h.iImageHeight == 0)
        return "empty TGA image";
    const std::uint64_t pixels = std::uint64_t(h.iImageWidth) * h.iImageHeight;
    if (pixels > kMaxTGAPixels)
        return "TGA image too large";
    if (!left)
        return {};
    const std::uint64_t b = CTGAHeader::EntryBytes(bits);
    // The identification field counts although LoadTGAHeader has already skipped it, because left
    // is measured from before it.
    std::uint64_t need = h.iIdFieldLength;
    if (need > *left)
        return "TGA identification field runs past the end of the file";
    need += ColorMapBytes(h);
    if (need > *left)
        return "TGA colour map runs past the end of the file";
    // Run-length data takes at least one packet byte and one pixel per 128.
    need += h.RunLength() ? (pixels + 127) / 128 * (1 + b) : pixels * b;
    if (need > *left)
        return "TGA pixel data runs past the end of the file";
    return {};
}

} // namespace

bool LoadTGAImage(std::istream& in, CSystemMemorySurface& image, CSystemMemorySurface& palette, std::string& error)
{
    CTGAHeader h;
    // Must be taken before the header is read, as the header size is subtracted from it
    // afterwards.
    std::optional<std::uint64_t> left = BytesLeft(in);
    if (left && *left < kTGAHeaderBytes) {
        error = "TGA header truncated";
        return false;
    }
    LoadTGAHeader(in, h);
    if (!in) {
        error = "TGA header truncated";
        return false;
    }
    if (left)
        *left -= kTGAHeaderBytes;
    // Comes before any surface is created, so a refused header leaves image and palette as they
    // were. On success this also clears an old message.
    error = Check(h, left);
    if (!error.empty())
        return false;
    // A true-colour picture may carry a colour map it does not use: its
    // 15- and 16-bit pixels are still r5g5b5.
    const bool trueColour16 = !h.ColorMapped() && (h.iImagePixelSize == 15 || h.iImagePixelSize == 16);
    image.Initialize(h.Width(), h.Height(), trueColour16 ? CPixelFormat(CPixelFormat::r5g5b5) : h.PixelFormat());
    if (h.ColorMapped()) {
        // Room for every index the map can fill, and at least 256: origin 10 with 300 entries
        // gives 310.
        const unsigned entries = std::max(256u, unsigned(h.iColorMapOrigin) + h.iColorMapLength);
        palette.Initialize(std::min(entries, 65536u), 1, h.PalettePixelFormat());
    } else {
        palette.Release();
    }
    LoadTGAPalette(in, h, palette);
    LoadTGAData(in, h, image);
    // By now both surfaces have been replaced, so after this failure they may hold part of the
    // picture.
    if (!in) {
        error = "TGA file truncated";
        return false;
    }
    return true;
}

bool LoadTGAImage(std::istream& in, CSystemMemorySurface& result, const CPixelFormat& format, std::string& error)
{
    CSystemMemorySurface image, palette;
    if (!LoadTGAImage(in, image, palette, error))
        return false;
    result.Initialize(image.Width(), image.Height(), format);
    // The first overload releases the palette for true-colour pictures, so a valid one means that
    // the pixels are indices.
    if (palette.IsValid() && image.PixelFormat().BitCount() == 16) {
        // The blits expand 8-bit indices only.
        CSystemMemorySurface colours;
        ExpandColorMap(image, palette, colours);
        Blit(result, colours);
    } else if (palette.IsValid()) {
        Blit(result, image, palette);
    } else {
        Blit(result, image);
    }
    return true;
}

// The result is created anew before the pixels are read, so it must be a different surface from
// image and palette. When the image has no memory or its pixels are not 1 or 2 bytes, the result
// keeps its new size but no pixels are written.
void ExpandColorMap(const CSurface& image, const CSurface& palette, CSystemMemorySurface& result)
{
    const CPixelFormat& format = palette.PixelFormat();
    const std::size_t entryBytes = format.PixelSize();
    const unsigned indexBytes = image.PixelFormat().BitCount() / 8;
    result.Initialize(image.Width(), image.Height(), format);
    const auto* entries = static_cast<const std::uint8_t*>(palette.Pointer());
    if (image.Pointer() == nullptr || result.Pointer() == nullptr || (indexBytes != 1 && indexBytes != 2))
        return;
    // Without palette memory the count is 0, so every index falls outside and every pixel becomes
    // 0.
    const std::size_t count = entries == nullptr ? 0 : palette.Width();
    for (unsigned y = 0; y < image.Height(); ++y) {
        const std::uint8_t* in = image.Row(y);
        std::uint8_t* out = result.Row(y);
        for (unsigned x = 0; x < image.Width(); ++x, out += entryBytes) {
            const std::size_t index = indexBytes == 1 ? in[x] : Word(in + 2 * std::size_t(x));
            if (index < count)
                std::memcpy(out, entries + index * entryBytes, entryBytes);
            else
                std::memset(out, 0, entryBytes);
        }
    }
}

} // namespace Vezaziz
