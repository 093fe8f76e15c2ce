/*
 * Binds a palette to its entries, either a zeroed block of its own or memory that the caller
 * supplies, dropping whatever it held before.
 */
#include "engine/render/system_memory_palette.h"

#include <utility>

namespace Vezaziz {

CSystemMemoryPalette& CSystemMemoryPalette::operator=(CSystemMemoryPalette&& other) noexcept
{
    if (this != &other) {
        iOwned = std::move(other.iOwned);
        TakeFields(other);
    }
    return *this;
}

void CSystemMemoryPalette::Initialize(unsigned width, unsigned height, const CPixelFormat& format)
{
    Release();
    CSurface::Initialize(width, height, format, 0, ownData, 1);
    const std::size_t bytes = std::size_t(format.PixelSize()) * std::size_t(width) * height;
    iOwned = std::make_unique<std::uint8_t[]>(bytes);
    iPointer = iOwned.get();
}

void CSystemMemoryPalette::Initialize(unsigned width, unsigned height, const CPixelFormat& format, PointerType data)
{
    Release();
    // With ownData clear and iOwned empty, releasing or destroying the palette leaves data alone,
    // so the block must outlive the palette's use of it.
    CSurface::Initialize(width, height, format, 0, 0, 1);
    iPointer = data;
}

void CSystemMemoryPalette::Release()
{
    iOwned.reset();
    CSurface::Release();
}

} // namespace Vezaziz
