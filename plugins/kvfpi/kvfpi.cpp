// The movie-frame decoder module: KVF6 pictures of one width (the module's
// name says which) to 15- or 16-bit pixels. It owns its decoder, so the
// sizes it is started with never touch the process-wide KVF6 decoder that
// the game's panoramas use.
#include <cstdint>
#include <span>

#include "media/kvf6/kvf6.h"
#include "media/movie/kvf_format.h"

#ifndef KVFPI_WIDTH
#error "KVFPI_WIDTH names the movie width this module decodes"
#endif

#define KVFPI_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

KVF6Decoder gDecoder;
bool gReady = false;
// The movie's largest picture, as the header the module was started with
// says (0 when it did not say): the player's picture buffers hold that much,
// so no picture may claim more.
std::size_t gLargest = 0;

// A picture whose header does not say where it ends cannot be bounded; its
// end offset is the only length the three-argument entry has.
std::size_t ClaimedSize(const void* data)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    return static_cast<std::size_t>(p[20]) | static_cast<std::size_t>(p[21]) << 8 |
           static_cast<std::size_t>(p[22]) << 16 | static_cast<std::size_t>(p[23]) << 24;
}

} // namespace

// Non-zero when the module can decode pictures of that size to that depth.
KVFPI_EXPORT int KVFPI_Init(int depth, int height, int width, const KVF_HEADER* header)
{
    gReady = false;
    gLargest = header && header->ImgLenMax > 0 ? static_cast<std::size_t>(header->ImgLenMax) : 0;
    if (width != KVFPI_WIDTH || (header && header->largeur != width))
        return 0;
    int result = -1;
    if (depth == 16)
        result = gDecoder.Init_All_16(height, width);
    else if (depth == 15)
        result = gDecoder.Init_All_15(height, width);
    gReady = result == height;
    return gReady ? 1 : 0;
}

// The player's entry: size bytes of picture, pictures of the started size.
KVFPI_EXPORT int KVFPI_DecodeFrameBounded(const void* data, int size, const void* previous, void* output)
{
    if (!gReady || !data || !output || size < 0)
        return KVF6_ERR_NOT_SET_UP;
    return gDecoder.Decompression(std::span(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)),
                                  static_cast<const std::uint16_t*>(previous), static_cast<std::uint16_t*>(output));
}

// The classic entry: the picture's extent is taken from its own header,
// within the movie's largest picture when the movie header gave it.
KVFPI_EXPORT int KVFPI_DecodeFrame(const void* data, void* previous, void* output)
{
    if (!data || (gLargest != 0 && gLargest < kKvf6HeaderSize))
        return KVF6_ERR_HEADER;
    const std::size_t size = ClaimedSize(data);
    if (size < kKvf6HeaderSize || (gLargest != 0 && size > gLargest))
        return KVF6_ERR_HEADER;
    return KVFPI_DecodeFrameBounded(data, static_cast<int>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size), previous, output);
}

KVFPI_EXPORT void KVFPI_Cleanup() { gReady = false; }
