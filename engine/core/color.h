// Colour packed 0xAARRGGBB in one 32-bit word.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/float_to_int.h"
#include "engine/core/vector.h"

namespace Vezaziz {

class CRGBAColor {
public:
    CRGBAColor() : iColor(0) {}
    CRGBAColor(std::uint32_t color) : iColor(color) {}
    // Each channel above 255 or negative becomes 255.
    CRGBAColor(int r, int g, int b, int a) : iColor(Pack(r, g, b, a)) {}
    // Each channel times 255, truncated toward zero, then clamped as above.
    CRGBAColor(const CT4DVector<float>& v)
        : iColor(Pack(TruncateToInt32(v.iC[0] * 255.0f), TruncateToInt32(v.iC[1] * 255.0f),
                      TruncateToInt32(v.iC[2] * 255.0f), TruncateToInt32(v.iC[3] * 255.0f)))
    {
    }

    // Also the comparison: colours compare as their packed values.
    operator std::uint32_t() const { return iColor; }
    // (r, g, b, a), each byte / 255, rounded to nearest in any rounding
    // mode: the software rasterizer takes vertex colours while its
    // processor rows leave rounding toward zero set.
    operator CT4DVector<float>() const
    {
        return CT4DVector<float>(kByteFloats[Red()], kByteFloats[Green()], kByteFloats[Blue()], kByteFloats[Alpha()]);
    }
    operator CT3DVector<float>() const
    {
        return CT3DVector<float>(kByteFloats[Red()], kByteFloats[Green()], kByteFloats[Blue()]);
    }

    // 0 red, 1 green, 2 blue, anything else alpha.
    std::uint8_t operator[](int i) const
    {
        switch (i) {
        case 0: return Red();
        case 1: return Green();
        case 2: return Blue();
        default: return Alpha();
        }
    }

    std::uint8_t Red() const { return static_cast<std::uint8_t>(iColor >> 16); }
    std::uint8_t Green() const { return static_cast<std::uint8_t>(iColor >> 8); }
    std::uint8_t Blue() const { return static_cast<std::uint8_t>(iColor); }
    std::uint8_t Alpha() const { return static_cast<std::uint8_t>(iColor >> 24); }

    // Red, green and blue scaled by the colour's own alpha, alpha kept.
    std::uint32_t PremultipliedValue() const { return PremultipliedValue(Alpha()); }
    // Red, green and blue scaled by alpha / 255, and alpha stored.
    std::uint32_t PremultipliedValue(std::uint8_t alpha) const
    {
        auto scale = [alpha](std::uint32_t c) { return (c * alpha + 127u) / 255u; };
        return static_cast<std::uint32_t>(alpha) << 24 | scale(Red()) << 16 | scale(Green()) << 8 | scale(Blue());
    }

    std::uint32_t iColor;

private:
    static constexpr std::array<float, 256> kByteFloats = [] {
        std::array<float, 256> bytes{};
        for (int b = 0; b < 256; ++b)
            bytes[b] = static_cast<float>(b) * (1.0f / 255.0f);
        return bytes;
    }();

    static std::uint32_t Clamp(int c)
    {
        const auto u = static_cast<std::uint32_t>(c);
        return u > 255u ? 255u : u;
    }
    static std::uint32_t Pack(int r, int g, int b, int a)
    {
        return Clamp(a) << 24 | Clamp(r) << 16 | Clamp(g) << 8 | Clamp(b);
    }
};

static_assert(sizeof(CRGBAColor) == 4 && std::is_trivially_copyable_v<CRGBAColor>);

} // namespace Vezaziz
