// One colour channel of a pixel by its mask: where it starts, how wide it
// is, and the change between it and an 8-bit value.
#pragma once

#include <cstdint>

namespace host {

// Index of the lowest set bit; 0 for an empty mask.
inline int MaskShift(std::uint32_t mask)
{
    int s = 0;
    while (s < 32 && ((mask >> s) & 1) == 0)
        ++s;
    return s < 32 ? s : 0;
}

// Length of the run of set bits from the lowest one.
inline int MaskBits(std::uint32_t mask)
{
    const int s = MaskShift(mask);
    int n = 0;
    while (s + n < 32 && ((mask >> (s + n)) & 1) != 0)
        ++n;
    return n;
}

// The channel as 0 to 255, narrow channels widened by repeating their bits
// (so that packing it again gives the same field); 255 for an empty mask.
inline std::uint32_t ExpandChannel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 255;
    const int bits = MaskBits(mask);
    const std::uint32_t v = (pixel & mask) >> MaskShift(mask);
    if (bits >= 8)
        return v >> (bits - 8);
    std::uint32_t out = 0;
    int filled = 0;
    while (filled < 8) {
        out = (out << bits) | v;
        filled += bits;
    }
    return out >> (filled - 8);
}

// An 8-bit value into the channel: its top bits, or zeros below it for
// wider channels.
inline std::uint32_t PackChannel(std::uint32_t mask, std::uint32_t value8)
{
    if (mask == 0)
        return 0;
    const int bits = MaskBits(mask);
    const std::uint32_t field = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
    return (field << MaskShift(mask)) & mask;
}

// A depth from 0 to 1 as the field of a z mask (rounded), and back.
inline std::uint32_t PackDepth(std::uint32_t mask, double depth)
{
    const int shift = MaskShift(mask);
    const double top = static_cast<double>(mask >> shift);
    const double d = depth < 0.0 ? 0.0 : depth > 1.0 ? 1.0 : depth;
    return (static_cast<std::uint32_t>(d * top + 0.5) << shift) & mask;
}

inline double UnpackDepth(std::uint32_t mask, std::uint32_t pixel)
{
    const int shift = MaskShift(mask);
    const double top = static_cast<double>(mask >> shift);
    return top > 0.0 ? static_cast<double>((pixel & mask) >> shift) / top : 0.0;
}

} // namespace host
