// Small helpers of the surface, blit and drawing tests: read and write one
// pixel of any whole-byte format.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "engine/render/system_memory_surface.h"

namespace rendertest {

inline std::uint32_t Get(const Vezaziz::CSurface& s, int x, int y)
{
    const std::size_t b = s.PixelFormat().PixelSize();
    const std::uint8_t* p = s.Row(y) + b * std::size_t(x);
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < b; ++i)
        v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}

inline void Set(const Vezaziz::CSurface& s, int x, int y, std::uint32_t v)
{
    const std::size_t b = s.PixelFormat().PixelSize();
    std::uint8_t* p = s.Row(y) + b * std::size_t(x);
    for (std::size_t i = 0; i < b; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline void SetFloat(const Vezaziz::CSurface& s, int x, int y, float f)
{
    std::memcpy(s.Row(y) + 4 * std::size_t(x), &f, 4);
}

// A one-row surface holding the given pixels.
inline Vezaziz::CSystemMemorySurface Row(std::uint32_t format, std::initializer_list<std::uint32_t> pixels)
{
    Vezaziz::CSystemMemorySurface s(unsigned(pixels.size()), 1, Vezaziz::CPixelFormat(format));
    int x = 0;
    for (std::uint32_t p : pixels)
        Set(s, x++, 0, p);
    return s;
}

} // namespace rendertest
