// Reading and writing one pixel of 8, 16, 24 or 32 bits at a byte address,
// little-endian and without alignment: the pixel types of the blit and
// drawing templates (unsigned char, unsigned short, C888Color, uint32_t).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/render/color888.h"

namespace Vezaziz {

template <class T>
struct CPixelAccess;

// Pixels of a native integer type, read and written without alignment.
template <class T>
struct CNativePixelAccess {
    static constexpr std::size_t kBytes = sizeof(T);
    static std::uint32_t Load(const std::uint8_t* p)
    {
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static void Store(std::uint8_t* p, std::uint32_t v)
    {
        const auto w = static_cast<T>(v);
        std::memcpy(p, &w, sizeof w);
    }
};

template <>
struct CPixelAccess<std::uint8_t> : CNativePixelAccess<std::uint8_t> {};
template <>
struct CPixelAccess<std::uint16_t> : CNativePixelAccess<std::uint16_t> {};

template <>
struct CPixelAccess<C888Color> {
    static constexpr std::size_t kBytes = 3;
    static std::uint32_t Load(const std::uint8_t* p)
    {
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
    }
    static void Store(std::uint8_t* p, std::uint32_t v)
    {
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
    }
};

template <>
struct CPixelAccess<std::uint32_t> : CNativePixelAccess<std::uint32_t> {};

// Calls f with a value of the pixel type of a size in bits (8, 16, 24, 32);
// returns false for any other size.
template <class F>
bool WithPixelType(std::uint32_t bitsPerPixel, F&& f)
{
    switch (bitsPerPixel) {
    case 8: f(std::uint8_t()); return true;
    case 16: f(std::uint16_t()); return true;
    case 24: f(C888Color()); return true;
    case 32: f(std::uint32_t()); return true;
    default: return false;
    }
}

} // namespace Vezaziz
