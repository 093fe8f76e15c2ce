// KVF6 pictures of any bytes, key or normal, at small picture sizes: the
// output and previous buffers have exactly the set-up size, so any read or
// write past them is caught.
#include <cstdint>
#include <span>
#include <vector>

#include "media/kvf6/kvf6.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int width = 8 * (1 + data[0] % 8);
    const int rows = 8 * (1 + data[1] % 8);
    const bool out16 = data[2] & 1;
    const bool withPrevious = data[2] & 2;
    KVF6Decoder decoder;
    if ((out16 ? decoder.Init_All_16(rows, width) : decoder.Init_All_15(rows, width)) != rows)
        return 0;
    std::vector<std::uint16_t> output(decoder.Pixels(), 0x1234);
    std::vector<std::uint16_t> previous(withPrevious ? decoder.Pixels() : 0);
    for (std::size_t i = 0; i < previous.size(); ++i)
        previous[i] = static_cast<std::uint16_t>(i * 31);
    // The picture gets a buffer of its own, exactly its length.
    std::vector<std::uint8_t> picture(data + 3, data + size);
    decoder.Decode(picture, previous, output);
    return 0;
}
