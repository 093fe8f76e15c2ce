// Single movie pictures through the decoder module's classic entry, which
// takes a picture's extent from the picture's own header. The player's
// picture buffers hold the movie header's largest picture; here that buffer
// is exactly the bytes given, so any read past what the module may trust is
// caught.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "media/movie/kvf_format.h"
#include "media/movie/kvf_plugin.h"
#include "platform/host/module.h"

namespace {

struct Decoder {
    host::Module module{"VM6_512x16.DLL"};
    KVFPI_InitProc init = module.Symbol<KVFPI_InitProc>("KVFPI_Init");
    KVFPI_DecodeFrameProc decode = module.Symbol<KVFPI_DecodeFrameProc>("KVFPI_DecodeFrame");
};

const Decoder& Module()
{
    static const Decoder decoder;
    if (!decoder.init || !decoder.decode)
        std::abort();  // the module is built beside the fuzz programs
    return decoder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Decoder& d = Module();
    const int depth = (data[0] & 1) ? 16 : 15;
    const bool withPrevious = data[0] & 2;
    const int rows = 8 * (1 + data[1] % 4);
    KVF_HEADER header;
    std::memcpy(header.identificateur, "KVF6", 4);
    header.nb_bits_pxl = static_cast<std::int8_t>(depth);
    header.largeur = 512;
    header.hauteur = static_cast<std::int16_t>(rows);
    header.ImgLenMax = static_cast<std::int32_t>(size - 2);
    if (!d.init(depth, rows, 512, &header))
        std::abort();
    std::vector<std::uint8_t> picture(data + 2, data + size);
    std::vector<std::uint16_t> output(static_cast<std::size_t>(rows) * 512, 0x1234);
    std::vector<std::uint16_t> previous(static_cast<std::size_t>(rows) * 512, 0x4321);
    d.decode(picture.empty() ? nullptr : picture.data(), withPrevious ? previous.data() : nullptr, output.data());
    return 0;
}
