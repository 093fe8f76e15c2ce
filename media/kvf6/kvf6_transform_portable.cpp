// The portable form of a transform block: the steps one after the other,
// the coefficients, the IDCT of each component and one pixel at a time. The
// SSE2 form is held to it.
#include <cstddef>

#include "media/kvf6/kvf6_transform.h"

namespace kvf6 {

void WriteBlock(std::int32_t (&coefs)[3][64], const unsigned masks[3], std::uint16_t* dst, int pitch, bool out16)
{
    for (int c = 0; c < 3; ++c)
        IDCT(coefs[c], masks[c]);
    for (int r = 0; r < 8; ++r) {
        std::uint16_t* row = dst + static_cast<std::ptrdiff_t>(r) * pitch;
        for (int c = 0; c < 8; ++c) {
            const int i = 8 * r + c;
            row[c] = out16 ? Pixel16(coefs[0][i], coefs[1][i], coefs[2][i])
                           : Pixel15(coefs[0][i], coefs[1][i], coefs[2][i]);
        }
    }
}

bool TransformDecoder::JPEG_8x8_Portable(NibbleReader& nibbles, std::uint16_t* dst, int pitch, bool out16) const
{
    std::int32_t coefs[3][64];
    unsigned masks[3];
    if (!Coefs_JPEG(nibbles, coefs, masks))
        return false;
    WriteBlock(coefs, masks, dst, pitch, out16);
    return true;
}

} // namespace kvf6
