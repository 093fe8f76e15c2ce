// Compressed panorama depth of any bytes: the block stream and the older
// sequence stream, decoded into images of exactly their size, so that any
// read or write past the input or the image is caught.
#include <cstdint>
#include <vector>

#include "game/world/zb2_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int width = 8 * (1 + (data[0] & 7));
    const int height = 8 * (1 + (data[0] >> 3 & 7));
    // The block stream as the container hands it over, from its grid on.
    const std::vector<std::uint8_t> stream(data + 1, data + size);
    std::vector<std::uint32_t> image(std::size_t(width) * height);
    UnpackByBlocks(stream.data(), stream.size(), image.data(), width, height);
    std::vector<float> sequence(std::size_t(width) * height);
    Unpack(stream.data(), stream.size(), sequence.data(), width, height);
    return 0;
}
