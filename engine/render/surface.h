// The base of every two-dimensional pixel array: frame and depth buffers,
// textures, images read from files, palettes. It carries the size, the row
// pitch in pixels, the pixel format, the first pixel and a flag word whose
// top four bits record how the surface is locked. Derived classes decide
// where the pixels live and make them addressable in VirtualLock.
#pragma once

#include <cstdint>

#include "engine/core/pixel_format.h"
#include "engine/core/viewport.h"

namespace Vezaziz {

class CSurface {
public:
    using PointerType = void*;

    enum LockType : std::uint32_t {
        none = 0,
        read = 0x10000000,
        write = 0x20000000,
        ownData = 0x40000000,  // the surface owns its pixel memory
        debug = 0x80000000,
        locked = 0xB0000000,   // read | write | debug
        user = 0x0FFFFFFF,     // the owner's creation flags
    };

    CSurface() = default;
    // A copy is an empty surface: nothing of the source is taken.
    CSurface(const CSurface&) {}
    CSurface& operator=(const CSurface&) = delete;
    virtual ~CSurface() = 0;

    virtual void VirtualLock(unsigned level) = 0;
    virtual void VirtualUnlock() = 0;

    // Empty again: no pointer, pitch 0, flags 0; size, levels and format stay.
    void Release()
    {
        iPointer = nullptr;
        iPitch = 0;
        iFlag = 0;
    }

    // Neither checks the current state: callers that may meet a locked
    // surface test Flag() against locked first.
    void Lock(std::uint32_t lockType, unsigned level)
    {
        iFlag |= lockType & locked;
        VirtualLock(level);
    }
    void Unlock()
    {
        iFlag &= ~locked;
        VirtualUnlock();
    }

    bool IsValid() const { return iPitch != 0; }
    PointerType Pointer() const { return iPointer; }
    std::uint32_t Flag() const { return iFlag; }
    std::uint32_t Width() const { return iWidth; }
    std::uint32_t Height() const { return iHeight; }
    std::uint32_t MipmapCount() const { return iMipmapCount; }
    std::int32_t Pitch() const { return iPitch; }
    const CPixelFormat& PixelFormat() const { return iPixelFormat; }
    // The whole surface, inclusive edges.
    CViewport Viewport() const
    {
        return CViewport(0, 0, static_cast<int>(iWidth) - 1, static_cast<int>(iHeight) - 1);
    }

    // Byte address of row y.
    std::uint8_t* Row(std::int64_t y) const
    {
        return static_cast<std::uint8_t*>(iPointer) + y * iPitch * static_cast<std::int64_t>(iPixelFormat.PixelSize());
    }
    // Distance between rows in bytes.
    std::int64_t BytePitch() const
    {
        return static_cast<std::int64_t>(iPitch) * static_cast<std::int64_t>(iPixelFormat.PixelSize());
    }

protected:
    CSurface(unsigned width, unsigned height, const CPixelFormat& format, int pitch, unsigned flags,
             unsigned mipmapCount)
    {
        Initialize(width, height, format, pitch, flags, mipmapCount);
    }

    // Mipmapped surfaces have contiguous rows: their pitch is the width
    // whatever was asked; a one-level surface takes pitch 0 as the width.
    void Initialize(unsigned width, unsigned height, const CPixelFormat& format, int pitch, unsigned flags,
                    unsigned mipmapCount)
    {
        iFlag = flags;
        iWidth = width;
        iHeight = height;
        iPixelFormat = format;
        iMipmapCount = mipmapCount;
        iPitch = (mipmapCount > 1 || pitch == 0) ? static_cast<std::int32_t>(width) : pitch;
        iPointer = nullptr;
    }

    // Takes other's fields and leaves other empty (for the owners' moves).
    void TakeFields(CSurface& other)
    {
        iFlag = other.iFlag;
        iMipmapCount = other.iMipmapCount;
        iWidth = other.iWidth;
        iHeight = other.iHeight;
        iPitch = other.iPitch;
        iPointer = other.iPointer;
        iPixelFormat = other.iPixelFormat;
        other.Release();
    }

    std::uint32_t iFlag = 0;
    std::uint32_t iMipmapCount = 0;
    std::uint32_t iWidth = 0;
    std::uint32_t iHeight = 0;
    std::int32_t iPitch = 0;
    PointerType iPointer = nullptr;
    CPixelFormat iPixelFormat;
};

inline CSurface::~CSurface() = default;

// The part of a rectangle that lies on the surface; not IsValid when none
// does (or the surface has no pixels).
inline CViewport ClipToSurface(const CSurface& surface, const CViewport& v)
{
    const CViewport s = surface.Viewport();
    if (surface.Pointer() == nullptr || !s.IsValid())
        return CViewport(0, 0, -1, -1);
    return CViewport(v.iLeft > s.iLeft ? v.iLeft : s.iLeft, v.iTop > s.iTop ? v.iTop : s.iTop,
                     v.iRight < s.iRight ? v.iRight : s.iRight, v.iBottom < s.iBottom ? v.iBottom : s.iBottom);
}

} // namespace Vezaziz
