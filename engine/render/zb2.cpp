/*
 * Reads and writes ZB2 depth images, turning the 36-byte header and the raw float rows into a
 * CZB2Header and the pixels of a surface. The header must be read first, because LoadZB2Data takes
 * the row length and count from it and starts wherever the stream then stands. LoadZB2 fills a
 * surface the caller already has and reports nothing but the stream's state, while LoadZB2Image
 * checks the sizes before it creates the surface.
 */
#include "engine/render/zb2.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/stream_bytes.h"

namespace Vezaziz {

namespace {

std::uint32_t Word32(const std::uint8_t* p)
{
    // Assembled byte by byte, lowest first, so the result does not depend on the machine's byte
    // order or on the alignment of p.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

float Float32(const std::uint8_t* p) { return std::bit_cast<float>(Word32(p)); }

void PutWord32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

void LoadZB2Header(std::istream& in, CZB2Header& h)
{
    std::uint8_t b[kZB2HeaderBytes] = {};
    in.read(reinterpret_cast<char*>(b), kZB2HeaderBytes);
    // A short read leaves h as it was. In LoadZB2 that means a size of 0 by 0, for which
    // LoadZB2Data reads nothing.
    if (!in)
        return;
    for (int i = 0; i < 3; ++i) {
        h.iShootingCamera.iC[i] = Float32(b + 4 * i);
        h.iTarget.iC[i] = Float32(b + 12 + 4 * i);
    }
    h.iFov = Float32(b + 24);
    h.iImageWidth = static_cast<std::int32_t>(Word32(b + 28));
    h.iImageHeight = static_cast<std::int32_t>(Word32(b + 32));
}

void LoadZB2Data(std::istream& in, const CZB2Header& h, const CSurface& surface)
{
    if (h.iImageHeight <= 0 || h.iImageWidth <= 0)
        return;
    const std::uint64_t rowBytes = std::uint64_t(h.iImageWidth) * 4;
    const std::uint64_t surfaceRow =
        surface.Pointer() == nullptr ? 0 : std::uint64_t(surface.Width()) * surface.PixelFormat().PixelSize();
    // A file 100 wide has rows of 400 bytes; a surface row of 256 bytes takes the first 256 and
    // the other 144 are ignored, so the next read starts on a row boundary. A surface without
    // pixels gives 0 rows, and the whole image is skipped.
    const std::uint64_t copy = std::min(rowBytes, surfaceRow);
    const std::int64_t rows = std::min<std::int64_t>(h.iImageHeight, surface.Pointer() ? surface.Height() : 0);
    for (std::int64_t y = 0; y < rows && in; ++y) {
        in.read(reinterpret_cast<char*>(surface.Row(y)), static_cast<std::streamsize>(copy));
        if (in && rowBytes > copy)
            in.ignore(static_cast<std::streamsize>(rowBytes - copy));
    }
    // Rows past the surface are skipped.
    for (std::int64_t y = rows; y < h.iImageHeight && in && !in.eof(); ++y)
        in.ignore(static_cast<std::streamsize>(rowBytes));
}

void LoadZB2(std::istream& in, const CSurface& surface)
{
    CZB2Header h;
    LoadZB2Header(in, h);
    LoadZB2Data(in, h, surface);
}

void SaveZB2(std::ostream& out, const CSurface& surface)
{
    std::uint8_t b[kZB2HeaderBytes] = {};
    PutWord32(b + 28, surface.Width());
    PutWord32(b + 32, surface.Height());
    out.write(reinterpret_cast<const char*>(b), kZB2HeaderBytes);
    if (surface.Pointer() == nullptr)
        return;
    // Row by row, so that any pitch gives the same file.
    const std::size_t rowBytes = std::size_t(surface.PixelFormat().PixelSize()) * surface.Width();
    for (std::uint32_t y = 0; y < surface.Height(); ++y)
        out.write(reinterpret_cast<const char*>(surface.Row(y)), static_cast<std::streamsize>(rowBytes));
}

bool LoadZB2Image(std::istream& in, CSystemMemorySurface& image, CZB2Header& header, std::string& error)
{
    // Measured before the header is read, so the count includes those 36 bytes; they are taken off
    // again in the depth test below.
    const std::optional<std::uint64_t> left = BytesLeft(in);
    header = CZB2Header();
    LoadZB2Header(in, header);
    if (!in || (left && *left < kZB2HeaderBytes)) {
        error = "ZB2 header truncated";
        return false;
    }
    const std::int32_t w = header.iImageWidth, h = header.iImageHeight;
    // Tested before the product and before Initialize: at the limit, 16384 * 16384 * 4 is 1 GiB,
    // which bounds the allocation a header can ask for.
    if (w <= 0 || h <= 0 || w > kMaxZB2Side || h > kMaxZB2Side) {
        error = "ZB2 size " + std::to_string(w) + " x " + std::to_string(h) + " out of range";
        return false;
    }
    if (left && *left - kZB2HeaderBytes < std::uint64_t(w) * std::uint64_t(h) * 4) {
        error = "ZB2 depth data runs past the end of the file";
        return false;
    }
    image.Initialize(unsigned(w), unsigned(h), header.PixelFormat());
    LoadZB2Data(in, header, image);
    // Catches a short file when the stream could not tell its length. By now header and image have
    // been overwritten, so a caller must not use them after false.
    if (!in) {
        error = "ZB2 file truncated";
        return false;
    }
    return true;
}

} // namespace Vezaziz
