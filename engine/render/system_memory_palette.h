// A palette kept in ordinary memory: a surface of width × height entries in
// its own pixel format (a 256-colour palette is 256 × 1), its entries being
// its pixels. The entries either belong to the palette or lie in a block
// that someone else owns (the palette form of a system-memory surface).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/surface.h"

namespace Vezaziz {

class CSystemMemoryPalette : public CSurface {
public:
    CSystemMemoryPalette() = default;
    // Entries of its own, zeroed.
    CSystemMemoryPalette(unsigned width, unsigned height, const CPixelFormat& format)
    {
        Initialize(width, height, format);
    }
    // Entries at data, not owned.
    CSystemMemoryPalette(unsigned width, unsigned height, const CPixelFormat& format, PointerType data)
    {
        Initialize(width, height, format, data);
    }
    // A copy is empty.
    CSystemMemoryPalette(const CSystemMemoryPalette&) : CSurface() {}
    CSystemMemoryPalette(CSystemMemoryPalette&& other) noexcept { *this = std::move(other); }
    CSystemMemoryPalette& operator=(CSystemMemoryPalette&& other) noexcept;
    ~CSystemMemoryPalette() override = default;

    void Initialize(unsigned width, unsigned height, const CPixelFormat& format);
    void Initialize(unsigned width, unsigned height, const CPixelFormat& format, PointerType data);
    void Release();

    // The entries are always addressable.
    void VirtualLock(unsigned) override {}
    void VirtualUnlock() override {}

private:
    std::unique_ptr<std::uint8_t[]> iOwned;
};

} // namespace Vezaziz
