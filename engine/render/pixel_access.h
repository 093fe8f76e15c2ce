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

template <>
struct CPixelAccess<std::uint8_t> {
    static constexpr std::size_t kBytes = 1;
    static std::uint32_t Load(const std::uint8_t* p) { return *p; }
    static void Store(std::uint8_t* p, std::uint32_t v) { *p = static_cast<std::uint8_t>(v); }
};

template <>
struct CPixelAccess<std::uint16_t> {
    static constexpr std::size_t kBytes = 2;
    static std::uint32_t Load(const std::uint8_t* p)
    {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    static void Store(std::uint8_t* p, std::uint32_t v)
    {
        const auto w = static_cast<std::uint16_t>(v);
        std::memcpy(p, &w, 2);
    }
};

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
struct CPixelAccess<std::uint32_t> {
    static constexpr std::size_t kBytes = 4;
    static std::uint32_t Load(const std::uint8_t* p)
    {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    static void Store(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
};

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
