/*
 * Keeps a software picture for each window and draws scaled bitmaps into it. GetDC ties a made-up
 * handle to a window; StretchDIBits looks that handle up, reads source pixels through Source and
 * writes them into the window's picture, then hands a copy to the hook if one is set. Handles,
 * pictures and hook share one GdiState, which is read and changed under its mutex. A handle has to
 * come from GetDC and still be unreleased, or nothing is drawn.
 */
#include "platform/host/gdi_blit.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <mutex>

namespace {

struct GdiState {
    std::mutex mutex;
    std::map<HDC, HWND> windowDCs;  // handed out by GetDC, not yet released
    std::uintptr_t nextDC = 0x1000;
    std::map<HWND, host::CWindowPicture> pictures;
    host::GdiPresentHook hook;
};

GdiState& State()
{
    static GdiState state;
    return state;
}


// A channel of mask m widened (or narrowed) to 8 bits, top bits aligned.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::countr_one(mask >> shift);
    const std::uint32_t v = (pixel & mask) >> shift;
    // Five bits move up by three, so 31 becomes 248 with zero low bits; a ten-bit 1023 is cut down
    // to 255.
    return bits >= 8 ? v >> (bits - 8) : v << (8 - bits);
}

// A view of the caller's bitmap. It borrows the bits, and Pixel checks no bounds, so StretchDIBits
// must validate the rectangle before the first read.
struct Source {
    const std::uint8_t* bits;
    int width;
    int height;
    bool topDown;
    int bitCount;
    std::size_t stride;
    std::uint32_t masks[3];
    std::uint32_t table[256];

    std::uint32_t Pixel(int x, int y) const
    {
        // Here y counts from the top of the image. In a bottom-up bitmap of height 10, y 0
        // therefore reads stored row 9.
        const int row = topDown ? y : height - 1 - y;
        const std::uint8_t* p = bits + std::size_t(row) * stride;
        switch (bitCount) {
        case 8: return table[p[x]];
        case 24: return std::uint32_t(p[3 * x]) | std::uint32_t(p[3 * x + 1]) << 8 | std::uint32_t(p[3 * x + 2]) << 16;
        case 16:
        case 32: {
            std::uint32_t v = 0;
            // Copies two or four bytes into the low end of v, which relies on a little-endian host
            // and needs no alignment of p.
            std::memcpy(&v, p + std::size_t(x) * std::size_t(bitCount / 8), std::size_t(bitCount / 8));
            return Channel(v, masks[0]) << 16 | Channel(v, masks[1]) << 8 | Channel(v, masks[2]);
        }
        default: return 0;
        }
    }
};

} // namespace

HDC GetDC(HWND window)
{
    GdiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Small values no allocation returns, so they are never taken for the
    // DCs of surfaces.
    const HDC dc = reinterpret_cast<HDC>(s.nextDC);
    // Handles are multiples of 0x10 and start again at 0x1000 after 0xFFFF0, so they never equal
    // the odd handles of CreateMemoryDC.
    s.nextDC = s.nextDC >= 0xFFFF0 ? 0x1000 : s.nextDC + 0x10;
    s.windowDCs[dc] = window;
    return dc;
}

int ReleaseDC(HWND window, HDC dc)
{
    GdiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.windowDCs.find(dc);
    // The window must be the one the handle was made for. Releasing drops only the handle; the
    // picture stays.
    if (it == s.windowDCs.end() || it->second != window)
        return 0;
    s.windowDCs.erase(it);
    return 1;
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    if (bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS || rop != SRCCOPY)
        return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    Source src{};
    src.bits = static_cast<const std::uint8_t*>(bits);
    src.width = h.biWidth;
    // Widened first, because negating the lowest 32-bit height would overflow.
    const std::int64_t rows = h.biHeight;
    src.height = int(std::min<std::int64_t>(rows < 0 ? -rows : rows, 0x7FFFFFFF));
    src.topDown = h.biHeight < 0;
    src.bitCount = h.biBitCount;
    if (h.biSize < 40 || src.width <= 0 || src.height <= 0 ||
        (src.bitCount != 8 && src.bitCount != 16 && src.bitCount != 24 && src.bitCount != 32))
        return 0;
    // Rows round up to whole 32-bit words: three pixels of 24 bits are 72 bits, which gives 12
    // bytes.
    src.stride = (std::size_t(src.width) * std::size_t(src.bitCount) + 31) / 32 * 4;
    const auto* after = reinterpret_cast<const std::uint8_t*>(info) + h.biSize;
    if (h.biCompression == BI_BITFIELDS && (src.bitCount == 16 || src.bitCount == 32)) {
        std::memcpy(src.masks, after, sizeof src.masks);
    } else if (h.biCompression != BI_RGB) {
        return 0;
    } else if (src.bitCount == 16) {
        src.masks[0] = 0x7C00;
        src.masks[1] = 0x3E0;
        src.masks[2] = 0x1F;
    } else if (src.bitCount == 32) {
        src.masks[0] = 0xFF0000;
        src.masks[1] = 0xFF00;
        src.masks[2] = 0xFF;
    } else if (src.bitCount == 8) {
        // A count of zero means a full table. Indices past a shorter table keep the zero from the
        // initialisation above and draw black.
        const DWORD colours = h.biClrUsed == 0 ? 256 : std::min<DWORD>(h.biClrUsed, 256);
        for (DWORD i = 0; i < colours; ++i) {
            RGBQUAD q;
            std::memcpy(&q, after + 4 * i, 4);
            src.table[i] = std::uint32_t(q.rgbRed) << 16 | std::uint32_t(q.rgbGreen) << 8 | q.rgbBlue;
        }
    }
    // Everything is refused before any drawing, so a bad call leaves the picture as it was. The
    // sums are 64-bit so that they cannot wrap, and the 16384 limit bounds how far a picture can
    // grow.
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0 || xDest < 0 || yDest < 0 ||
        xSrc < 0 || ySrc < 0 || std::int64_t(xSrc) + srcWidth > src.width ||
        std::int64_t(ySrc) + srcHeight > src.height || std::int64_t(xDest) + destWidth > 16384 ||
        std::int64_t(yDest) + destHeight > 16384)
        return 0;

    GdiState& s = State();
    host::CWindowPicture copy;
    host::GdiPresentHook hook;
    HWND window = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        const auto it = s.windowDCs.find(dc);
        if (it == s.windowDCs.end())
            return 0;
        window = it->second;
        // The first draw into a window creates an empty picture here.
        host::CWindowPicture& picture = s.pictures[window];
        // A picture only grows: 100 x 50 drawn into at x 80 with width 40 becomes 120 wide and
        // stays 50 high if the rows fit.
        const int width = std::max(picture.width, xDest + destWidth);
        const int height = std::max(picture.height, yDest + destHeight);
        if (width != picture.width || height != picture.height) {
            host::CWindowPicture grown;
            grown.width = width;
            grown.height = height;
            grown.pixels.assign(std::size_t(width) * std::size_t(height), 0);
            // The row length may have changed, so old rows are moved one at a time; the new area
            // stays zero.
            for (int y = 0; y < picture.height; ++y)
                std::copy_n(picture.pixels.begin() + std::ptrdiff_t(y) * picture.width, picture.width,
                            grown.pixels.begin() + std::ptrdiff_t(y) * width);
            picture = std::move(grown);
        }
        for (int y = 0; y < destHeight; ++y) {
            // Nearest sample, rounded down: two source rows stretched to four are read as 0, 0, 1,
            // 1.
            const int sy = ySrc + int(std::int64_t(y) * srcHeight / destHeight);
            std::uint32_t* out = picture.pixels.data() + std::size_t(yDest + y) * std::size_t(width) + xDest;
            for (int x = 0; x < destWidth; ++x)
                out[x] = src.Pixel(xSrc + int(std::int64_t(x) * srcWidth / destWidth), sy);
        }
        hook = s.hook;
        if (hook)
            copy = picture;
    }
    // Called after the lock is gone and with a copy, because the mutex is not recursive and a hook
    // that calls WindowPicture would otherwise deadlock.
    if (hook)
        hook(window, copy);
    return destHeight;
}

namespace host {

CWindowPicture WindowPicture(HWND window)
{
    GdiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto it = s.pictures.find(window);
    // The caller gets its own copy, which later draws do not change.
    return it == s.pictures.end() ? CWindowPicture() : it->second;
}

void ForgetWindowPicture(HWND window)
{
    GdiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Handles to the window stay valid; the next draw through one starts a new picture.
    s.pictures.erase(window);
}

void SetGdiPresentHook(GdiPresentHook hook)
{
    GdiState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // An empty function turns presenting off. A draw that has already copied the old hook can
    // still call it after this returns.
    s.hook = std::move(hook);
}

} // namespace host
