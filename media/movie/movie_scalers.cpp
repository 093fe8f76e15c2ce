/*
 * Works in independent bands of source rows: each row is unpacked and widened, then the same group
 * function runs down the columns to make the output rows, which are packed and written. The group
 * functions take a step, so one routine serves both directions. Nothing is shared between calls or
 * carried from one band to the next.
 */
#include "media/movie/movie_scalers.h"

#include <array>

namespace {

constexpr int kSourceWidth = 640;
constexpr int kSourceHeight = 480;

// A pixel's three channels, unpacked.
struct Channels {
    std::uint16_t r, g, b;
};

template <bool k565>
inline Channels Unpack(std::uint16_t p)
{
    // The 5-5-5 branch drops the top bit, and Pack leaves it zero.
    if constexpr (k565)
        return {static_cast<std::uint16_t>(p >> 11), static_cast<std::uint16_t>((p >> 5) & 63), static_cast<std::uint16_t>(p & 31)};
    else
        return {static_cast<std::uint16_t>((p >> 10) & 31), static_cast<std::uint16_t>((p >> 5) & 31), static_cast<std::uint16_t>(p & 31)};
}

template <bool k565>
inline std::uint16_t Pack(Channels c)
{
    if constexpr (k565)
        return static_cast<std::uint16_t>(c.r << 11 | c.g << 5 | c.b);
    else
        return static_cast<std::uint16_t>(c.r << 10 | c.g << 5 | c.b);
}

// wa * a + wb * b over the weights' sum (a power of two), per channel.
template <int Shift>
inline Channels Mix(Channels a, int wa, Channels b, int wb)
{
    // The weights must add up to 1 << Shift, or the brightness changes. With weights 5 and 3,
    // channels 31 and 0 give 155 >> 3 = 19.
    return {static_cast<std::uint16_t>((wa * a.r + wb * b.r) >> Shift), static_cast<std::uint16_t>((wa * a.g + wb * b.g) >> Shift),
            static_cast<std::uint16_t>((wa * a.b + wb * b.b) >> Shift)};
}

// One group of 4 inputs to 5 outputs.
inline void Group4To5(const Channels* in, int step, Channels* out, int outStep)
{
    // Output i samples input position i * 3 / 4, so both ends are plain copies and no group reads
    // its neighbour's pixels.
    const Channels a = in[0], b = in[step], c = in[2 * step], d = in[3 * step];
    out[0] = a;
    out[outStep] = Mix<2>(a, 1, b, 3);
    out[2 * outStep] = Mix<2>(b, 2, c, 2);
    out[3 * outStep] = Mix<2>(c, 3, d, 1);
    out[4 * outStep] = d;
}

// One group of 5 inputs to 8 outputs.
inline void Group5To8(const Channels* in, int step, Channels* out, int outStep)
{
    // The weights mirror around c, which is never copied unmixed: outputs 3 and 4 each take seven
    // eighths of it.
    const Channels a = in[0], b = in[step], c = in[2 * step], d = in[3 * step], e = in[4 * step];
    out[0] = a;
    out[outStep] = Mix<3>(a, 5, b, 3);
    out[2 * outStep] = b;
    out[3 * outStep] = Mix<3>(b, 1, c, 7);
    out[4 * outStep] = Mix<3>(c, 7, d, 1);
    out[5 * outStep] = d;
    out[6 * outStep] = Mix<3>(d, 3, e, 5);
    out[7 * outStep] = e;
}

template <bool k565, int In, int Out>
void Scale(const std::uint16_t* source, std::uint16_t* destination, int pitch)
{
    // Dividing first is exact: 640 / 4 * 5 = 800 and 640 / 5 * 8 = 1024.
    constexpr int outWidth = kSourceWidth / In * Out;
    auto group = [](const Channels* in, int step, Channels* out, int outStep) {
        if constexpr (In == 4)
            Group4To5(in, step, out, outStep);
        else
            Group5To8(in, step, out, outStep);
    };
    // These arrays live on the calling thread's stack, about 82 KB for 5 to 8.
    std::array<Channels, kSourceWidth> row;
    std::array<Channels, In * outWidth> band; // In work rows
    std::array<Channels, Out * outWidth> mixed;
    for (int b = 0; b < kSourceHeight / In; ++b) {
        for (int r = 0; r < In; ++r) {
            const std::uint16_t* s = source + static_cast<std::ptrdiff_t>(b * In + r) * kSourceWidth;
            for (int x = 0; x < kSourceWidth; ++x)
                row[x] = Unpack<k565>(s[x]);
            for (int g = 0; g < kSourceWidth / In; ++g)
                group(&row[g * In], 1, &band[r * outWidth + g * Out], 1);
        }
        // A step of outWidth moves down one work row, so each call mixes a single column.
        for (int x = 0; x < outWidth; ++x)
            group(&band[x], outWidth, &mixed[x], outWidth);
        for (int r = 0; r < Out; ++r) {
            // Source and destination must not overlap: a band writes more pixels than it has read,
            // so it would overwrite rows still to come.
            std::uint16_t* d = destination + static_cast<std::ptrdiff_t>(b * Out + r) * pitch;
            for (int x = 0; x < outWidth; ++x)
                d[x] = Pack<k565>(mixed[r * outWidth + x]);
        }
    }
}

} // namespace

void Scale15_800(const std::uint16_t* source, std::uint16_t* destination, int pitch) { Scale<false, 4, 5>(source, destination, pitch); }
void Scale16_800(const std::uint16_t* source, std::uint16_t* destination, int pitch) { Scale<true, 4, 5>(source, destination, pitch); }
void Scale15_1024(const std::uint16_t* source, std::uint16_t* destination, int pitch) { Scale<false, 5, 8>(source, destination, pitch); }
void Scale16_1024(const std::uint16_t* source, std::uint16_t* destination, int pitch) { Scale<true, 5, 8>(source, destination, pitch); }
