/*
 * Allocates one zeroed block per surface and, on a lock, points the inherited fields at one mipmap
 * level inside it. iLevel0 keeps the start of the first level while iPointer, size and pitch
 * change. VirtualUnlock puts back what VirtualLock saved, so the two must be paired and not
 * nested. New storage goes through FreeStorage first, which lets go of a palette lying in the old
 * block.
 */
#include "engine/render/system_memory_surface.h"

#include <cstdint>
#include <utility>

namespace Vezaziz {

CSystemMemorySurface& CSystemMemorySurface::operator=(CSystemMemorySurface&& other) noexcept
{
    if (this != &other) {
        iBasePointer = std::move(other.iBasePointer);
        iPalette = std::move(other.iPalette);
        iTmpPointer = other.iTmpPointer;
        iTmpWidth = other.iTmpWidth;
        iTmpHeight = other.iTmpHeight;
        // The block keeps its address when its owner changes, so iLevel0 and palette entries
        // inside it stay valid.
        iLevel0 = other.iLevel0;
        other.iLevel0 = nullptr;
        TakeFields(other);
    }
    return *this;
}

// A palette whose entries lay in the old block goes with it; one that owns
// its entries, or points elsewhere, stays.
void CSystemMemorySurface::FreeStorage()
{
    if (iBasePointer && (iPalette.Flag() & ownData) == 0) {
        const auto* entries = static_cast<const std::uint8_t*>(iPalette.Pointer());
        if (entries >= iBasePointer.get() && entries <= iLevel0)
            iPalette.Release();
    }
    iBasePointer.reset();
    iLevel0 = nullptr;
}

void CSystemMemorySurface::Initialize(unsigned width, unsigned height, const CPixelFormat& format, int pitch,
                                      int mipmapCount)
{
    FreeStorage();
    CSurface::Initialize(width, height, format, pitch, ownData, mipmapCount < 1 ? 1u : unsigned(mipmapCount));
    Initialize();
}

void CSystemMemorySurface::Initialize()
{
    const std::size_t b = iPixelFormat.PixelSize();
    const std::size_t magnitude = iPitch < 0 ? std::size_t(-std::int64_t(iPitch)) : std::size_t(iPitch);
    const std::size_t s = magnitude * b * iHeight;
    std::size_t total = 0;
    for (std::size_t level = 0, size = s; level < iMipmapCount; ++level, size /= 4)
        total += size;
    // Three levels of 8 × 8 pixels at 2 bytes need 128 + 32 + 8 = 168 bytes; the 63 extra cover
    // the largest alignment skip.
    iBasePointer = std::make_unique<std::uint8_t[]>(total + 63);
    const auto base = reinterpret_cast<std::uintptr_t>(iBasePointer.get());
    // A base 16 bytes past a boundary skips 48; the outer remainder turns 64 into 0 for an aligned
    // one.
    iLevel0 = iBasePointer.get() + ((64 - base % 64) % 64);
    iPointer = iLevel0;
    // Row 0 is then the last in memory, so stepping by the negative pitch stays inside the block.
    if (iPitch < 0 && iHeight > 0)
        iPointer = iLevel0 + magnitude * b * (iHeight - 1);
}

void CSystemMemorySurface::Initialize(unsigned width, unsigned height, const CPixelFormat& format,
                                      unsigned paletteWidth, unsigned paletteHeight,
                                      const CPixelFormat& paletteFormat)
{
    FreeStorage();
    CSurface::Initialize(width, height, format, 0, ownData, 1);
    const std::size_t paletteBytes = std::size_t(paletteWidth) * paletteFormat.PixelSize() * paletteHeight;
    const std::size_t pixelBytes = std::size_t(format.PixelSize()) * std::size_t(iPitch) * height;
    iBasePointer = std::make_unique<std::uint8_t[]>(paletteBytes + pixelBytes);
    iLevel0 = iBasePointer.get() + paletteBytes;
    iPointer = iLevel0;
    iPalette.Initialize(paletteWidth, paletteHeight, paletteFormat, iBasePointer.get());
}

void CSystemMemorySurface::Release()
{
    iPalette.Release();
    iBasePointer.reset();
    iLevel0 = nullptr;
    CSurface::Release();
}

void CSystemMemorySurface::VirtualLock(unsigned level)
{
    iTmpPointer = iPointer;
    iTmpWidth = iWidth;
    iTmpHeight = iHeight;
    if (iMipmapCount <= 1 || iLevel0 == nullptr)
        return;
    if (level >= iMipmapCount)
        level = iMipmapCount - 1;
    // Shifting a 32-bit value by 32 or more is undefined.
    if (level > 31)
        level = 31;
    // Sizes must shrink as they do in Initialize: level 2 of 8 × 8 pixels at 2 bytes starts at 128
    // + 32 = 160.
    std::size_t offset = 0;
    for (std::size_t l = 0, size = std::size_t(iHeight) * iPixelFormat.PixelSize() * iWidth; l < level;
         ++l, size /= 4)
        offset += size;
    iPointer = iLevel0 + offset;
    iWidth >>= level;
    iHeight >>= level;
    iPitch = static_cast<std::int32_t>(iWidth);
}

// The pitch comes back too: a mipmapped surface's pitch is its width.
void CSystemMemorySurface::VirtualUnlock()
{
    iPointer = iTmpPointer;
    iWidth = iTmpWidth;
    iHeight = iTmpHeight;
    // A one-level surface's pitch may differ from its width, and the lock left it alone.
    if (iMipmapCount > 1 && iLevel0 != nullptr)
        iPitch = static_cast<std::int32_t>(iWidth);
}

} // namespace Vezaziz
