// APC header and stream decoding over arbitrary bytes, whole and in pieces
// from fresh buffers, as the game's readers feed it.
#include <cstdint>
#include <vector>

#include "media/adpcm/adpcm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = Adpcm_Init(ADPCM_VERSION) == ADPCM_OK;
    if (!ready || size > 1 << 20)
        return 0;
    const int length = static_cast<int>(size);
    if (size >= 32) {
        int pcmSize, frequency, stereo;
        Adpcm_GetPcmSize(data, &pcmSize, &frequency, &stereo);
    }
    AdpcmDecodeStream stream;
    if (Adpcm_InitDecodeStream(data, length, &stream) != ADPCM_OK)
        return 0;
    std::vector<short> pcm(2 * 4096);
    // Whole, bounded by the data whatever the header claims.
    short* at = pcm.data();
    int missing = 0;
    Adpcm_DecodeStream(&at, &stream, 4096, &missing);

    // In pieces of odd sizes from copies of the remaining bytes.
    Adpcm_InitDecodeStream(data, length, &stream);
    std::size_t offset = 32;
    for (int piece = 1; piece < 200 && offset < size; piece += 2) {
        std::vector<unsigned char> fresh(data + offset, data + size);
        Adpcm_SetDecodeInput(&stream, fresh.data(), static_cast<int>(fresh.size()));
        at = pcm.data();
        Adpcm_DecodeStream(&at, &stream, piece, &missing);
        offset += static_cast<std::size_t>(stream.cAdpcmBuf - fresh.data());
    }
    Adpcm_Decode(data, length, pcm.data(), static_cast<int>(pcm.size()));
    return 0;
}
