// 16-bit pixels of the display the module was set up for: channel
// positions and widths from the library's display description.
#pragma once

#include <cstdint>

#include "media/sprites/spr_types.h"

namespace sprmod {

struct Format16 {
    int shift[3];  // red, green, blue
    int bits[3];
    std::uint32_t max[3];

    static Format16 From(const SPR_VIDEO& v)
    {
        Format16 f{};
        const int offsets[3] = {v.voffr, v.voffv, v.voffb};
        const int missing[3] = {v.vnbr, v.vnbv, v.vnbb};
        for (int c = 0; c < 3; ++c) {
            f.shift[c] = offsets[c];
            f.bits[c] = 8 - missing[c];
            f.max[c] = (1u << f.bits[c]) - 1;
        }
        return f;
    }

    std::uint32_t Channel(std::uint16_t p, int c) const { return (p >> shift[c]) & max[c]; }
    std::uint16_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b) const
    {
        return static_cast<std::uint16_t>((r << shift[0]) | (g << shift[1]) | (b << shift[2]));
    }
    // A 5-bit value (0 to 31) as channel c.
    std::uint32_t From5(std::uint32_t v, int c) const
    {
        return bits[c] >= 5 ? (v << (bits[c] - 5)) | (v >> (10 - bits[c])) : v >> (5 - bits[c]);
    }
};

// v x (31 - alpha) / 31 for channels of up to 8 bits.
struct Attenuation {
    std::uint8_t table[32][256];
    constexpr Attenuation() : table{}
    {
        for (int a = 0; a < 32; ++a)
            for (int v = 0; v < 256; ++v)
                table[a][v] = static_cast<std::uint8_t>(v * (31 - a) / 31);
    }
};
inline constexpr Attenuation kAttenuation{};

// Premultiplied: colour + background x (31 - alpha) / 31, per channel.
inline std::uint16_t BlendPremultiplied(const Format16& f, std::uint16_t dst, std::uint16_t src, int alpha)
{
    const std::uint8_t* attenuate = kAttenuation.table[alpha];
    std::uint32_t out[3];
    for (int c = 0; c < 3; ++c) {
        const std::uint32_t v = f.Channel(src, c) + attenuate[f.Channel(dst, c)];
        out[c] = v > f.max[c] ? f.max[c] : v;
    }
    return f.Pack(out[0], out[1], out[2]);
}

// dst + (src - dst) x level / 31, per channel.
inline std::uint16_t Mix(const Format16& f, std::uint16_t dst, std::uint16_t src, int level)
{
    std::uint32_t out[3];
    for (int c = 0; c < 3; ++c) {
        const int d = static_cast<int>(f.Channel(dst, c));
        const int s = static_cast<int>(f.Channel(src, c));
        out[c] = static_cast<std::uint32_t>(d + (s - d) * level / 31);
    }
    return f.Pack(out[0], out[1], out[2]);
}

// The channel-wise mean, rounded down.
inline std::uint16_t Half(const Format16& f, std::uint16_t a, std::uint16_t b)
{
    std::uint32_t out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = (f.Channel(a, c) + f.Channel(b, c)) >> 1;
    return f.Pack(out[0], out[1], out[2]);
}

// Each channel scaled by k / 31 (k per channel, 0 to 31).
inline std::uint16_t Scale(const Format16& f, std::uint16_t p, const int k[3])
{
    std::uint32_t out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = f.Channel(p, c) * static_cast<std::uint32_t>(k[c]) / 31;
    return f.Pack(out[0], out[1], out[2]);
}

} // namespace sprmod
