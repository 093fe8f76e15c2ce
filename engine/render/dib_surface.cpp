/*
 * Keeps pixels in the row layout GDI expects and paints surfaces into a window at their own size.
 * Initialize chooses a pitch that is a whole number of pixels and also a valid DIB row, then fills
 * the header and masks that the CDIBSurface form of Blit copies later. The general Blit builds its
 * header on each call and repacks the rows when their pitch is not a DIB's. Both forms take a read
 * lock before they look at the pixel pointer and give it up after the GDI call has used the
 * pixels.
 */
#include "engine/render/dib_surface.h"

#include <cstring>
#include <vector>

#include "engine/render/surface_lock.h"

namespace Vezaziz {

namespace {

// A DIB's row stride in bytes.
std::size_t DibStride(std::int64_t width, unsigned bitCount) { return std::size_t((width * bitCount + 31) / 32 * 4); }

BITMAPINFOHEADER Header(std::int32_t width, std::int32_t height, unsigned bitCount, DWORD compression)
{
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    // A negative height marks the DIB as top-down, so the first row in memory is the top row on
    // screen.
    h.biHeight = -height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitCount);
    h.biCompression = compression;
    h.biXPelsPerMeter = 1;
    h.biYPelsPerMeter = 1;
    return h;
}

// Header, then room for a full colour table or the masks.
struct CFullInfo {
    BITMAPINFOHEADER header;
    // Must follow the header directly: GDI looks for the table or the masks right behind the
    // biSize bytes, and Info() passes this struct off as a BITMAPINFO.
    std::uint32_t colours[256];

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

void Show(HWND window, const CFullInfo& info, const void* bits, int width, int height)
{
    const HDC dc = GetDC(window);
    StretchDIBits(dc, 0, 0, width, height, 0, 0, width, height, bits, info.Info(), DIB_RGB_COLORS, SRCCOPY);
    ReleaseDC(window, dc);
}

} // namespace

void CDIBSurface::Initialize(unsigned width, unsigned height, const CPixelFormat& format)
{
    // Comes before the format check, so an unsupported format leaves an empty surface and not the
    // previous picture.
    Release();
    const unsigned bits = format.BitCount();
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return;
    // The pitch in pixels whose bytes are a DIB row: a whole number of
    // 4-byte words.
    unsigned pitch = width;
    // For example, 5 pixels of 24 bits take 15 bytes but a DIB row takes 16; the first pitch that
    // agrees is 8, with 24 bytes on both sides. At 32 bits the width itself always fits.
    while (DibStride(pitch, bits) != std::size_t(pitch) * (bits / 8))
        ++pitch;
    CSurface::Initialize(width, height, format, int(pitch), ownData, 1);
    iPixels = std::make_unique<std::uint8_t[]>(std::size_t(pitch) * (bits / 8) * height);
    iPointer = iPixels.get();
    const bool masks = bits == 16 || bits == 32;
    // The header's width is the pitch, so the row size GDI derives from it equals the allocated
    // one. Blit passes the visible width separately, which keeps the padding columns off the
    // screen.
    iInfo.bmiHeader = Header(std::int32_t(pitch), std::int32_t(height), bits, masks ? BI_BITFIELDS : BI_RGB);
    iInfo.bmiColors[0] = format.RedMask();
    iInfo.bmiColors[1] = format.GreenMask();
    iInfo.bmiColors[2] = format.BlueMask();
    if (bits == 8)
        iPalette.Initialize(256, 1, CPixelFormat(CPixelFormat::x8r8g8b8));
}

void CDIBSurface::Release()
{
    iPalette.Release();
    iPixels.reset();
    iInfo = CDIBSurfaceBITMAPINFO{};
    CSurface::Release();
}

void Blit(HWND window, CSurface& surface)
{
    CSurfaceLockScope lock(surface, CSurface::read);
    const unsigned bitCount = surface.PixelFormat().BitCount() / 8 * 8;
    const int width = int(surface.Width()), height = int(surface.Height());
    if (surface.Pointer() != nullptr && width > 0 && height > 0 && bitCount >= 8 && bitCount <= 32) {
        CFullInfo info{};
        info.header = Header(width, height, bitCount, BI_RGB);
        // The header announces no colour table; 8-bit pixels show as grey.
        for (std::uint32_t i = 0; i < 256; ++i)
            info.colours[i] = i << 16 | i << 8 | i;
        const std::size_t stride = DibStride(width, bitCount);
        // The comparison is signed, so a negative pitch never matches and such a surface is copied
        // row by row.
        if (surface.BytePitch() == std::int64_t(stride)) {
            Show(window, info, surface.Pointer(), width, height);
        } else {
            // Rows of another pitch (or bottom-up) are packed as a DIB's first.
            std::vector<std::uint8_t> packed(stride * std::size_t(height));
            // Only the real pixels are copied; the padding up to the stride keeps the vector's
            // zeros.
            const std::size_t rowBytes = std::size_t(width) * (bitCount / 8);
            for (int y = 0; y < height; ++y)
                std::memcpy(packed.data() + stride * std::size_t(y), surface.Row(y), rowBytes);
            Show(window, info, packed.data(), width, height);
        }
    }
    lock.Unlock();
}

void Blit(HWND window, CDIBSurface& surface)
{
    CSurfaceLockScope lock(surface, CSurface::read);
    if (surface.Pointer() != nullptr) {
        CFullInfo info{};
        info.header = surface.Info().bmiHeader;
        // An 8-bit header is followed by the palette as its colour table, the other depths by the
        // three masks.
        if (info.header.biBitCount == 8)
            std::memcpy(info.colours, surface.Palette().Pointer(), 256 * 4);
        else
            std::memcpy(info.colours, surface.Info().bmiColors, sizeof surface.Info().bmiColors);
        Show(window, info, surface.Pointer(), int(surface.Width()), int(surface.Height()));
    }
    lock.Unlock();
}

} // namespace Vezaziz
