// A surface whose pixels live in ordinary memory: one block, the first level
// on a 64-byte boundary, every further mipmap level right after the one
// above it. The palette form keeps a palette and the pixels in one block,
// the palette first. Pixels are always addressable; locking a level above 0
// shows that level through the surface's own fields.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/surface.h"
#include "engine/render/system_memory_palette.h"

namespace Vezaziz {

class CSystemMemorySurface : public CSurface {
public:
    CSystemMemorySurface() = default;
    CSystemMemorySurface(unsigned width, unsigned height, const CPixelFormat& format, int pitch = 0,
                         int mipmapCount = 1)
    {
        Initialize(width, height, format, pitch, mipmapCount);
    }
    // The palette form.
    CSystemMemorySurface(unsigned width, unsigned height, const CPixelFormat& format, unsigned paletteWidth,
                         unsigned paletteHeight, const CPixelFormat& paletteFormat)
    {
        Initialize(width, height, format, paletteWidth, paletteHeight, paletteFormat);
    }
    // A copy is empty: no storage, empty palette.
    CSystemMemorySurface(const CSystemMemorySurface&) : CSurface() {}
    CSystemMemorySurface(CSystemMemorySurface&& other) noexcept { *this = std::move(other); }
    CSystemMemorySurface& operator=(CSystemMemorySurface&& other) noexcept;
    ~CSystemMemorySurface() override = default;

    // Replace the storage; the palette stays as it was.
    void Initialize(unsigned width, unsigned height, const CPixelFormat& format, int pitch = 0, int mipmapCount = 1);
    // Replace the storage with the palette form.
    void Initialize(unsigned width, unsigned height, const CPixelFormat& format, unsigned paletteWidth,
                    unsigned paletteHeight, const CPixelFormat& paletteFormat);
    // Allocate zeroed storage for the current fields.
    void Initialize();
    void Release();

    CSystemMemoryPalette& Palette() { return iPalette; }
    const CSystemMemoryPalette& Palette() const { return iPalette; }

    void VirtualLock(unsigned level) override;
    void VirtualUnlock() override;

private:
    void FreeStorage();

    std::unique_ptr<std::uint8_t[]> iBasePointer;
    CSystemMemoryPalette iPalette;
    PointerType iTmpPointer = nullptr;
    std::uint32_t iTmpWidth = 0;
    std::uint32_t iTmpHeight = 0;
    // The aligned start of the first level.
    std::uint8_t* iLevel0 = nullptr;
};

} // namespace Vezaziz
