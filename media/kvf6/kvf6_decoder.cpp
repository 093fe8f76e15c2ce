/*
 * Decodes one KVF6 picture into 16-bit pixels. A size has to be accepted by Init first; each
 * picture then has its header read and checked, four stream readers started at the header's
 * offsets, and its 8x8 blocks decoded row by row. The sign of the first header field chooses
 * between the key path and the normal path, which needs the previous picture. Errors inside blocks
 * are collected in flags and turned into a result code at the end.
 */
#include <cstring>

#include "media/kvf6/kvf6.h"

namespace {

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace

bool ReadKVF6Header(std::span<const std::uint8_t> data, KVF6PictureHeader& header)
{
    // Only the length is checked here; Decompression checks the offsets against the data.
    if (data.size() < kKvf6HeaderSize)
        return false;
    const std::uint8_t* p = data.data();
    header.Quality = static_cast<std::int32_t>(ReadU32(p));
    header.BitsOffset = ReadU32(p + 4);
    header.WordsOffset = ReadU32(p + 8);
    header.PairsOffset = ReadU32(p + 12);
    header.CoefOffset = ReadU32(p + 16);
    header.EndOffset = ReadU32(p + 20);
    return true;
}

int KVF6Decoder::Init(int rows, int width, bool out16)
{
    // Both sides must be multiples of 8 because the block loops step by 8: 240 passes, 241 is
    // refused. A refusal also clears the size of an earlier setup.
    if (rows < 8 || width < 8 || rows > kKvf6MaxSide || width > kKvf6MaxSide || rows % 8 || width % 8) {
        iRows = iWidth = 0;
        return -1;
    }
    iOut16 = out16;
    Init_Movie(rows, width);
    return rows;
}

int KVF6Decoder::Decode(std::span<const std::uint8_t> data, std::span<const std::uint16_t> previous,
                        std::span<std::uint16_t> output)
{
    if (!IsSetUp())
        return KVF6_ERR_NOT_SET_UP;
    if (output.size() < Pixels() || (!previous.empty() && previous.size() < Pixels()))
        return KVF6_ERR_BUFFER;
    return Decompression(data, previous.empty() ? nullptr : previous.data(), output.data());
}

int KVF6Decoder::Decompression(std::span<const std::uint8_t> data, const std::uint16_t* previous,
                               std::uint16_t* output)
{
    if (!IsSetUp())
        return KVF6_ERR_NOT_SET_UP;
    KVF6PictureHeader header;
    if (!ReadKVF6Header(data, header))
        return KVF6_ERR_HEADER;
    const std::size_t size = data.size();
    // An offset equal to the size is allowed and means an empty stream, which turns bad only when
    // something is read from it.
    if (header.BitsOffset > size || header.WordsOffset > size || header.PairsOffset > size ||
        header.CoefOffset > header.EndOffset || header.EndOffset > size)
        return KVF6_ERR_HEADER;
    const bool key = header.Quality < 0;
    if (!key && !previous)
        return KVF6_ERR_NO_PREVIOUS;

    const std::uint8_t* base = data.data();
    const std::uint8_t* end = base + size;
    iBits.Start(base + header.BitsOffset, end);
    iWords.Start(base + header.WordsOffset, end);
    iPairs.Start(base + header.PairsOffset, end);
    iNibbles.Start(base + header.CoefOffset, base + header.EndOffset);
    iBadCode = false;
    iOut = output;
    iPrev = previous;

    // Quality 0 (or the most negative value) has no scale; take the nearest one.
    const std::int64_t quality = key ? -static_cast<std::int64_t>(header.Quality) : header.Quality;
    // The 64-bit value lets the most negative field be negated without overflow: it becomes
    // 2147483648 and is then limited to 100.
    iTransform.Init_Qualite_JPEG(quality > 100 ? 100 : quality < 1 ? 1 : static_cast<int>(quality));

    if (key)
        Decomp_NoVideo_Key();
    else
        Decomp_Video_Normale();
    if (iBadCode)
        return KVF6_ERR_CODE;
    if (StreamsBad())
        return KVF6_ERR_TRUNCATED;
    return KVF6_OK;
}

void KVF6Decoder::Decomp_NoVideo_Key()
{
    for (iY = 0; iY < iRows; iY += 8)
        for (iX = 0; iX < iWidth; iX += 8) {
            Key8x8();
            // Readers past their end return zeros, so a block can finish before the flags are
            // looked at.
            if (iBadCode || StreamsBad())
                return;
        }
}

void KVF6Decoder::Decomp_Video_Normale()
{
    for (iY = 0; iY < iRows; iY += 8)
        for (iX = 0; iX < iWidth; iX += 8) {
            Normal8x8();
            if (iBadCode || StreamsBad())
                return;
        }
}

KVF6Decoder& KVF6_ProcessDecoder()
{
    static KVF6Decoder decoder;
    return decoder;
}

int KVF6_Init_All_16(int rows, int width) { return KVF6_ProcessDecoder().Init_All_16(rows, width); }

int KVF6_Init_All_15(int rows, int width) { return KVF6_ProcessDecoder().Init_All_15(rows, width); }

// The buffers carry no sizes, so the caller must provide at least Pixels() 16-bit values in
// output, and in previous when it isn't null. Null is accepted there for key pictures only.
int KVF6_Decompression(const void* data, std::size_t size, const void* previous, void* output)
{
    if (!data || !output)
        return KVF6_ERR_BUFFER;
    return KVF6_ProcessDecoder().Decompression(std::span(static_cast<const std::uint8_t*>(data), size),
                                               static_cast<const std::uint16_t*>(previous),
                                               static_cast<std::uint16_t*>(output));
}
