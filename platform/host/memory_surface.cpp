/*
 * Keeps DirectDraw surfaces as byte vectors and runs copies, fills, flips, locks and device
 * contexts on them in software. Create checks a description and builds one surface, or a front
 * buffer with its back buffers. Blt, Flip, Lock and GetDC call BeforeAccess first, so that an
 * observer can bring its rendering back, and a finished write calls Written to raise the
 * generation. Copies onto a primary surface and flips end in Present, which passes a view of the
 * pixels to the window backend. A process-wide set of live surfaces serves device context lookup
 * and marking surfaces as lost or restored.
 */
#include "platform/host/memory_surface.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/host/d3d.h"
#include "platform/host/memory_texture.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/window_backend.h"

namespace host {
namespace {

// Bounds surfaces whose size the caller gives; a primary takes the display's size instead. At 8192
// × 8192 and 4 bytes a pixel the total is 268,435,456 bytes, which still fits a DWORD.
constexpr DWORD kMaxSide = 8192;

// The first character lands in the lowest byte: 'D', 'X', 'T', '1' gives 0x31545844.
constexpr DWORD FourCC(char a, char b, char c, char d)
{
    // Each character goes through BYTE first, because a signed char above 0x7F would otherwise
    // spread its sign bit over the higher bytes.
    return static_cast<DWORD>(static_cast<BYTE>(a)) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 8) |
           (static_cast<DWORD>(static_cast<BYTE>(c)) << 16) | (static_cast<DWORD>(static_cast<BYTE>(d)) << 24);
}

// The set is allocated once and never freed, so a surface destroyed during static destruction can
// still take itself out of it.
std::set<CMemorySurface*>& LiveSurfaces()
{
    static auto* surfaces = new std::set<CMemorySurface*>();
    return *surfaces;
}

// Bytes of one block of a DXT format (4 × 4 pixels), 0 for other codes.
DWORD BlockBytes(DWORD fourCC)
{
    if (fourCC == FourCC('D', 'X', 'T', '1'))
        return 8;
    if (fourCC == FourCC('D', 'X', 'T', '2') || fourCC == FourCC('D', 'X', 'T', '3') ||
        fourCC == FourCC('D', 'X', 'T', '4') || fourCC == FourCC('D', 'X', 'T', '5'))
        return 16;
    return 0;
}

// A pure z format is sized by its z depth and rounded up to a storage size: 16 stays 16, 24
// becomes 32. With DDPF_RGB also set, the RGB bit count decides.
DWORD PixelBits(const DDPIXELFORMAT& format)
{
    if ((format.dwFlags & DDPF_ZBUFFER) != 0 && (format.dwFlags & DDPF_RGB) == 0)
        return format.dwZBufferBitDepth <= 16 ? 16 : 32;
    return format.dwRGBBitCount;
}

RECT Whole(const CMemorySurface& s) { return RECT{0, 0, static_cast<LONG>(s.Width()), static_cast<LONG>(s.Height())}; }

// A rectangle with swapped edges counts as empty too, so Blt has nothing to do for it and Lock
// rejects it.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

} // namespace

// Checks nothing itself: Create has to validate size and format first. The pixels start as zeros,
// and the surface joins the live set as its last step.
CMemorySurface::CMemorySurface(DWORD width, DWORD height, const DDPIXELFORMAT& format, const DDSCAPS2& caps,
                               DWORD stage)
    : iWidth(width), iHeight(height), iFormat(format), iCaps(caps), iTextureStage(stage)
{
    // Serials start at 1, so 0 never belongs to a surface.
    static std::uint64_t serials = 0;
    iSerial = ++serials;
    const DWORD block = (format.dwFlags & DDPF_FOURCC) != 0 ? BlockBytes(format.dwFourCC) : 0;
    if (block != 0) {
        iCompressed = true;
        // Partial blocks at the edges count as whole ones: a 5 × 5 DXT1 surface takes 2 × 2 blocks
        // of 8 bytes, 32 in all. The pitch then holds this total, not the bytes of a row.
        iLinearSize = ((width + 3) / 4) * ((height + 3) / 4) * block;
        iPitch = static_cast<LONG>(iLinearSize);
        iPixels.assign(iLinearSize, 0);
    } else {
        // A z-buffer is kept in 16 or 32 bits and says so: its bit depth
        // becomes the storage size (its mask tells the depth bits).
        const DWORD bits = PixelBits(format);
        iFormat.dwRGBBitCount = bits;
        // Rows are padded to a multiple of 4 bytes: 3 pixels of 16 bits need 6 bytes and get 8.
        // Code that walks rows must therefore step by the pitch, not by width times pixel size.
        const DWORD rowBytes = (width * (bits / 8) + 3) & ~3u;
        iPitch = static_cast<LONG>(rowBytes);
        iPixels.assign(static_cast<std::size_t>(rowBytes) * height, 0);
    }
    LiveSurfaces().insert(this);
}

CMemorySurface::~CMemorySurface()
{
    // The observer hears of the end first, while the pixels, palette and attached surfaces still
    // exist.
    if (iObserver != nullptr)
        iObserver->SurfaceGone(*this);
    LiveSurfaces().erase(this);
    // A back buffer can outlive the chain if someone else holds a reference, so its pointer to the
    // front is cleared before the chain's reference goes.
    for (CMemorySurface* back : iBackBuffers) {
        back->iFront = nullptr;
        back->Release();
    }
    if (iZBuffer != nullptr)
        iZBuffer->Release();
    if (iPalette != nullptr)
        iPalette->Release();
    if (iClipper != nullptr)
        iClipper->Release();
}

// Once the first check has passed, the result is null on every failure, and nothing is allocated
// until the whole description has been accepted.
HRESULT CMemorySurface::Create(const DDSURFACEDESC2& d, CMemorySurface** surface)
{
    if (surface == nullptr || (d.dwFlags & DDSD_CAPS) == 0)
        return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    const DirectDrawSettings& settings = DirectDrawHostSettings();
    DDSCAPS2 caps = d.ddsCaps;
    const DWORD memory = DDSCAPS_SYSTEMMEMORY | DDSCAPS_VIDEOMEMORY;
    if ((caps.dwCaps & memory) == memory)
        return DDERR_INVALIDCAPS;

    // The size and pixel format of a primary come from the display mode, so a description that
    // sets them is refused.
    if ((caps.dwCaps & DDSCAPS_PRIMARYSURFACE) != 0) {
        if ((d.dwFlags & (DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT)) != 0)
            return DDERR_INVALIDPARAMS;
        const bool chain = (caps.dwCaps & DDSCAPS_FLIP) != 0;
        DWORD backCount = 0;
        // A flip chain needs DDSCAPS_COMPLEX, one to three back buffers, exclusive mode and the
        // host setting that allows chains.
        if (chain) {
            if ((caps.dwCaps & DDSCAPS_COMPLEX) == 0 || (d.dwFlags & DDSD_BACKBUFFERCOUNT) == 0 ||
                d.dwBackBufferCount == 0 || d.dwBackBufferCount > 3)
                return DDERR_INVALIDCAPS;
            if (!Display().exclusive)
                return DDERR_NOEXCLUSIVEMODE;
            if (!settings.flipChains)
                return DDERR_INVALIDCAPS;
            backCount = d.dwBackBufferCount;
        }
        const DDPIXELFORMAT format = DisplayPixelFormat(Display().bitCount);
        caps.dwCaps |= (caps.dwCaps & memory) == 0 ? DDSCAPS_VIDEOMEMORY : 0;
        DDSCAPS2 frontCaps = caps;
        if (chain)
            frontCaps.dwCaps |= DDSCAPS_FRONTBUFFER;
        // Front and back buffers get the same size and format, and so the same pitch. Flip relies
        // on this when it swaps only their pixel vectors.
        auto* front = new CMemorySurface(DisplayWidth(), DisplayHeight(), format, frontCaps, 0);
        for (DWORD i = 0; i < backCount; ++i) {
            DDSCAPS2 backCaps = caps;
            backCaps.dwCaps &= ~(DDSCAPS_PRIMARYSURFACE | DDSCAPS_FRONTBUFFER);
            // Only the first back buffer carries DDSCAPS_BACKBUFFER. With a count of 2, the second
            // has neither the front nor the back flag.
            if (i == 0)
                backCaps.dwCaps |= DDSCAPS_BACKBUFFER;
            auto* back = new CMemorySurface(DisplayWidth(), DisplayHeight(), format, backCaps, 0);
            back->iFront = front;
            front->iBackBuffers.push_back(back);
        }
        *surface = front;
        return DD_OK;
    }

    if ((d.dwFlags & (DDSD_WIDTH | DDSD_HEIGHT)) != (DDSD_WIDTH | DDSD_HEIGHT) || d.dwWidth == 0 ||
        d.dwHeight == 0)
        return DDERR_INVALIDPARAMS;
    if (d.dwWidth > kMaxSide || d.dwHeight > kMaxSide)
        return DDERR_INVALIDPARAMS;
    // Without a pixel format of its own the surface takes the display's.
    DDPIXELFORMAT format = (d.dwFlags & DDSD_PIXELFORMAT) != 0 ? d.ddpfPixelFormat : DisplayPixelFormat(Display().bitCount);
    const bool zBuffer = (caps.dwCaps & DDSCAPS_ZBUFFER) != 0;
    if (zBuffer) {
        if ((format.dwFlags & DDPF_ZBUFFER) == 0 || format.dwZBufferBitDepth == 0 || format.dwZBufferBitDepth > 32)
            return DDERR_INVALIDPIXELFORMAT;
    } else if ((format.dwFlags & DDPF_FOURCC) != 0) {
        if (BlockBytes(format.dwFourCC) == 0)
            return DDERR_INVALIDPIXELFORMAT;
    } else {
        // Whole-byte pixels only: BytesPerPixel divides by 8, and the copy and fill loops step by
        // its result.
        const DWORD bits = format.dwRGBBitCount;
        if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return DDERR_INVALIDPIXELFORMAT;
    }
    // When the caller names no memory, a managed texture goes to system memory and the rest to
    // local video memory. This matters to Lock, which can refuse textures outside system memory.
    if ((caps.dwCaps & memory) == 0)
        caps.dwCaps |= (caps.dwCaps & DDSCAPS_TEXTURE) != 0 && (caps.dwCaps2 & DDSCAPS2_TEXTUREMANAGE) != 0
                           ? DDSCAPS_SYSTEMMEMORY
                           : DDSCAPS_VIDEOMEMORY | DDSCAPS_LOCALVIDMEM;
    *surface = new CMemorySurface(d.dwWidth, d.dwHeight, format, caps,
                                  (d.dwFlags & DDSD_TEXTURESTAGE) != 0 ? d.dwTextureStage : 0);
    return DD_OK;
}

// Only a surface with DDSCAPS_TEXTURE has a texture interface. Each query makes a new texture
// object, which holds its own reference on this surface.
HRESULT CMemorySurface::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IDirect3DTexture2 && (iCaps.dwCaps & DDSCAPS_TEXTURE) != 0) {
        *object = MakeTextureInterface(*this);
        return DD_OK;
    }
    return E_NOINTERFACE;
}

// Takes one z-buffer of exactly this surface's size and keeps a reference to it until the
// destructor. The cast also turns away null and foreign surface classes.
HRESULT CMemorySurface::AddAttachedSurface(IDirectDrawSurface4* surface)
{
    auto* z = dynamic_cast<CMemorySurface*>(surface);
    if (z == nullptr)
        return DDERR_INVALIDPARAMS;
    if ((z->Caps() & DDSCAPS_ZBUFFER) == 0 || z->iWidth != iWidth || z->iHeight != iHeight)
        return DDERR_CANNOTATTACHSURFACE;
    if (iZBuffer != nullptr)
        return DDERR_SURFACEALREADYATTACHED;
    z->AddRef();
    iZBuffer = z;
    return DD_OK;
}

// Walks the visible destination pixels and maps each back to a source pixel, using the unclipped
// rectangles so that clipping doesn't change the scale. Stretching 2 pixels to 4 reads source
// columns 0, 0, 1, 1; if the destination starts at -2, the first visible pixel reads column 1.
// Both surfaces must have the same pixel size, which Blt checks beforehand.
void CMemorySurface::CopyRect(CMemorySurface& destination, const RECT& d, CMemorySurface& source, const RECT& s)
{
    const LONG dw = d.right - d.left;
    const LONG dh = d.bottom - d.top;
    const LONG sw = s.right - s.left;
    const LONG sh = s.bottom - s.top;
    // Also keeps the divisions by dh and dw below from dividing by zero.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    const DWORD bytes = destination.BytesPerPixel();
    const LONG sourceWidth = static_cast<LONG>(source.iWidth);
    const LONG sourceHeight = static_cast<LONG>(source.iHeight);
    for (LONG y = std::max<LONG>(d.top, 0); y < std::min<LONG>(d.bottom, static_cast<LONG>(destination.iHeight)); ++y) {
        // The product is formed in 64 bits, since offset times source height can exceed a LONG for
        // large rectangles.
        const LONG sy = s.top + static_cast<LONG>((static_cast<std::int64_t>(y - d.top) * sh) / dh);
        // A row that maps outside the source leaves the destination row as it was.
        if (sy < 0 || sy >= sourceHeight)
            continue;
        std::uint8_t* out = destination.iPixels.data() + static_cast<std::size_t>(y) * destination.iPitch;
        const std::uint8_t* in = source.iPixels.data() + static_cast<std::size_t>(sy) * source.iPitch;
        const LONG x0 = std::max<LONG>(d.left, 0);
        const LONG x1 = std::min<LONG>(d.right, static_cast<LONG>(destination.iWidth));
        // With equal widths and the visible span inside the source, the row moves in one piece.
        // The heights may still differ, because sy is worked out per row.
        if (dw == sw && s.left + (x0 - d.left) >= 0 && s.left + (x1 - d.left) <= sourceWidth) {
            // A span clipped away entirely can have x1 below x0, and the negative length would
            // become a huge size_t. memmove allows for source and destination spans that overlap
            // in one row of the same surface.
            if (x1 > x0)
                std::memmove(out + static_cast<std::size_t>(x0) * bytes,
                             in + static_cast<std::size_t>(s.left + (x0 - d.left)) * bytes,
                             static_cast<std::size_t>(x1 - x0) * bytes);
            continue;
        }
        for (LONG x = x0; x < x1; ++x) {
            const LONG sx = s.left + static_cast<LONG>((static_cast<std::int64_t>(x - d.left) * sw) / dw);
            if (sx >= 0 && sx < sourceWidth)
                std::memcpy(out + static_cast<std::size_t>(x) * bytes, in + static_cast<std::size_t>(sx) * bytes, bytes);
        }
    }
}

// Writes the low bytes of the value into each pixel: on a little-endian machine, 0x1234F800 on a
// 16-bit surface stores 0xF800. The rectangle is clipped to the surface, and an empty one writes
// nothing.
HRESULT CMemorySurface::Fill(const RECT& r, DWORD value)
{
    const DWORD bytes = BytesPerPixel();
    const LONG top = std::max<LONG>(r.top, 0);
    const LONG bottom = std::min<LONG>(r.bottom, static_cast<LONG>(iHeight));
    const LONG left = std::max<LONG>(r.left, 0);
    const LONG right = std::min<LONG>(r.right, static_cast<LONG>(iWidth));
    for (LONG y = top; y < bottom; ++y) {
        std::uint8_t* row = iPixels.data() + static_cast<std::size_t>(y) * iPitch;
        for (LONG x = left; x < right; ++x)
            std::memcpy(row + static_cast<std::size_t>(x) * bytes, &value, bytes);
    }
    return DD_OK;
}

HRESULT CMemorySurface::Blt(RECT* destination, IDirectDrawSurface4* source, RECT* sourceRect, DWORD flags,
                            DDBLTFX* effects)
{
    if (iLost)
        return DDERR_SURFACELOST;
    if (iLocked || iCompressed)
        return iLocked ? DDERR_SURFACEBUSY : DDERR_UNSUPPORTED;
    const RECT d = destination != nullptr ? *destination : Whole(*this);
    // A fill is settled before the source is looked at, so the source may be null. If both fill
    // flags are set, the colour is used.
    if ((flags & (DDBLT_COLORFILL | DDBLT_DEPTHFILL)) != 0) {
        if (effects == nullptr)
            return DDERR_INVALIDPARAMS;
        BeforeAccess();
        Fill(d, (flags & DDBLT_COLORFILL) != 0 ? effects->dwFillColor : effects->dwFillDepth);
        Written();
        return DD_OK;
    }
    auto* s = dynamic_cast<CMemorySurface*>(source);
    if (s == nullptr)
        return DDERR_INVALIDPARAMS;
    if (s->iLost)
        return DDERR_SURFACELOST;
    if (s->iLocked || s->iCompressed)
        return s->iLocked ? DDERR_SURFACEBUSY : DDERR_UNSUPPORTED;
    // Only the pixel size has to match: CopyRect moves raw bytes and converts no colours.
    if (s->BytesPerPixel() != BytesPerPixel())
        return DDERR_INVALIDPIXELFORMAT;
    const RECT sr = sourceRect != nullptr ? *sourceRect : Whole(*s);
    if (Empty(d) || Empty(sr))
        return DD_OK;
    // The destination is brought back as well, because the copy may cover only part of it and the
    // rest must be current.
    s->BeforeAccess();
    BeforeAccess();
    CopyRect(*this, d, *s, sr);
    Written();
    // The backend receives the source rectangle at its own size; the destination rectangle is not
    // passed on.
    if ((iCaps.dwCaps & DDSCAPS_PRIMARYSURFACE) != 0)
        Present(*s, sr);
    return DD_OK;
}

// Works only on the surface that holds the back buffers; both arguments are ignored. The whole
// chain is checked for lost and locked members before anything moves, so a refused flip leaves
// every picture in place.
HRESULT CMemorySurface::Flip(IDirectDrawSurface4*, DWORD)
{
    if (iBackBuffers.empty())
        return DDERR_NOTFLIPPABLE;
    if (iLost || std::any_of(iBackBuffers.begin(), iBackBuffers.end(), [](auto* b) { return b->iLost; }))
        return DDERR_SURFACELOST;
    if (iLocked || std::any_of(iBackBuffers.begin(), iBackBuffers.end(), [](auto* b) { return b->iLocked; }))
        return DDERR_SURFACEBUSY;
    // Observers must deliver their pixels before the swap; afterwards they would land in another
    // surface's picture.
    BeforeAccess();
    for (CMemorySurface* back : iBackBuffers)
        back->BeforeAccess();
    // The front takes the first back buffer's picture, each back buffer the
    // next one's, and the last one the old front.
    std::swap(iPixels, iBackBuffers.front()->iPixels);
    // With pictures F, A, B the swap above gives A, F, B, and this loop then gives A, B, F.
    for (std::size_t i = 1; i < iBackBuffers.size(); ++i)
        std::swap(iBackBuffers[i - 1]->iPixels, iBackBuffers[i]->iPixels);
    for (CMemorySurface* back : iBackBuffers)
        back->Written();
    Written();
    Present(*this, Whole(*this));
    return DD_OK;
}

// Clips the rectangle to the source and picks a window: the clipper's if there is a clipper, else
// the display's, and the main window if that choice is null. Without a window nothing is shown.
void CMemorySurface::Present(CMemorySurface& source, const RECT& sr)
{
    const LONG left = std::max<LONG>(sr.left, 0);
    const LONG top = std::max<LONG>(sr.top, 0);
    const LONG right = std::min<LONG>(sr.right, static_cast<LONG>(source.iWidth));
    const LONG bottom = std::min<LONG>(sr.bottom, static_cast<LONG>(source.iHeight));
    if (right <= left || bottom <= top)
        return;
    HWND window = Display().window;
    if (iClipper != nullptr)
        iClipper->GetHWnd(&window);
    if (window == nullptr)
        window = MainWindow();
    if (window == nullptr)
        return;
    PresentFrame frame;
    // The frame points into the surface's own vector and copies nothing. At a pitch of 1280 and
    // 16-bit pixels, top 2 and left 10 start at byte 2 × 1280 + 10 × 2 = 2580.
    frame.pixels = source.iPixels.data() + static_cast<std::size_t>(top) * source.iPitch +
                   static_cast<std::size_t>(left) * source.BytesPerPixel();
    frame.width = right - left;
    frame.height = bottom - top;
    frame.pitchBytes = source.iPitch;
    frame.bitCount = source.iFormat.dwRGBBitCount;
    frame.redMask = source.iFormat.dwRBitMask;
    frame.greenMask = source.iFormat.dwGBitMask;
    frame.blueMask = source.iFormat.dwBBitMask;
    Backend().Present(window, frame);
}

HRESULT CMemorySurface::GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface4** surface)
{
    if (caps == nullptr || surface == nullptr)
        return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    // The members of a flip chain belong to it: they come without a
    // reference of their own.
    if ((caps->dwCaps & DDSCAPS_BACKBUFFER) != 0 && !iBackBuffers.empty()) {
        *surface = iBackBuffers.front();
        return DD_OK;
    }
    // Unlike a back buffer, the z-buffer comes with a new reference that the caller has to
    // release.
    if ((caps->dwCaps & DDSCAPS_ZBUFFER) != 0 && iZBuffer != nullptr) {
        iZBuffer->AddRef();
        *surface = iZBuffer;
        return DD_OK;
    }
    return DDERR_NOTFOUND;
}

// The handle is the surface's own address, which SurfaceOfDC turns back into the surface. Until
// ReleaseDC, Lock and a second GetDC are refused.
HRESULT CMemorySurface::GetDC(HDC* dc)
{
    if (dc == nullptr)
        return DDERR_INVALIDPARAMS;
    if (iLost)
        return DDERR_SURFACELOST;
    if (iLocked || iInDC || iCompressed || (iFormat.dwFlags & DDPF_ZBUFFER) != 0)
        return DDERR_CANTCREATEDC;
    BeforeAccess();
    iInDC = true;
    *dc = reinterpret_cast<HDC>(this);
    return DD_OK;
}

// Accepts only the handle this surface gave out, and counts as a write whether or not anything was
// drawn.
HRESULT CMemorySurface::ReleaseDC(HDC dc)
{
    if (!iInDC || dc != reinterpret_cast<HDC>(this))
        return DDERR_INVALIDPARAMS;
    iInDC = false;
    Written();
    return DD_OK;
}

HRESULT CMemorySurface::GetSurfaceDesc(DDSURFACEDESC2* d)
{
    if (d == nullptr)
        return DDERR_INVALIDPARAMS;
    // The caller's dwSize survives the clearing; the other fields start from zero, and dwFlags
    // names the ones filled in.
    const DWORD size = d->dwSize;
    std::memset(d, 0, sizeof *d);
    d->dwSize = size;
    d->dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT | DDSD_TEXTURESTAGE;
    d->dwWidth = iWidth;
    d->dwHeight = iHeight;
    if (iCompressed) {
        d->dwFlags |= DDSD_LINEARSIZE;
        d->dwLinearSize = iLinearSize;
    } else {
        d->dwFlags |= DDSD_PITCH;
        d->lPitch = iPitch;
    }
    if ((iCaps.dwCaps & DDSCAPS_MIPMAP) != 0) {
        d->dwFlags |= DDSD_MIPMAPCOUNT;
        d->dwMipMapCount = 1;
    }
    if (!iBackBuffers.empty()) {
        d->dwFlags |= DDSD_BACKBUFFERCOUNT;
        d->dwBackBufferCount = static_cast<DWORD>(iBackBuffers.size());
    }
    d->ddpfPixelFormat = iFormat;
    // The stored format may carry whatever dwSize the creator passed, so the reported one is set
    // here.
    d->ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
    d->ddsCaps = iCaps;
    d->dwTextureStage = iTextureStage;
    return DD_OK;
}

// The description is filled only after all checks have passed. One lock is allowed at a time, and
// Blt and Flip refuse a locked surface, so the pointer handed out stays on the same picture until
// Unlock.
HRESULT CMemorySurface::Lock(RECT* rect, DDSURFACEDESC2* d, DWORD flags, HANDLE)
{
    if (d == nullptr)
        return DDERR_INVALIDPARAMS;
    if (iLost)
        return DDERR_SURFACELOST;
    if (iLocked || iInDC)
        return DDERR_SURFACEBUSY;
    if (!DirectDrawHostSettings().texturesLockable && (iCaps.dwCaps & DDSCAPS_TEXTURE) != 0 &&
        (iCaps.dwCaps & DDSCAPS_SYSTEMMEMORY) == 0)
        return DDERR_UNSUPPORTED;
    std::size_t offset = 0;
    if (rect != nullptr) {
        // The rectangle is not clipped: it must lie wholly inside the surface and have an area. A
        // compressed surface can be locked only as a whole.
        if (iCompressed || rect->left < 0 || rect->top < 0 || rect->right > static_cast<LONG>(iWidth) ||
            rect->bottom > static_cast<LONG>(iHeight) || Empty(*rect))
            return DDERR_INVALIDRECT;
        offset = static_cast<std::size_t>(rect->top) * iPitch + static_cast<std::size_t>(rect->left) * BytesPerPixel();
    }
    BeforeAccess();
    GetSurfaceDesc(d);
    d->dwFlags |= DDSD_LPSURFACE;
    d->lpSurface = iPixels.data() + offset;
    iLocked = true;
    iLockedReadOnly = (flags & DDLOCK_READONLY) != 0;
    return DD_OK;
}

HRESULT CMemorySurface::Unlock(RECT*)
{
    if (!iLocked)
        return DDERR_NOTLOCKED;
    iLocked = false;
    // A read-only lock leaves the generation alone, so code that compares generations sees no
    // change.
    if (!iLockedReadOnly)
        Written();
    return DD_OK;
}

// Clears the lost mark on this surface and its back buffers; the pixels stay as they were.
HRESULT CMemorySurface::Restore()
{
    iLost = false;
    for (CMemorySurface* back : iBackBuffers)
        back->iLost = false;
    return DD_OK;
}

HRESULT CMemorySurface::SetClipper(IDirectDrawClipper* clipper)
{
    // The new clipper is referenced before the old one is released, so setting the same clipper
    // again cannot destroy it. Null just removes the current one.
    if (clipper != nullptr)
        clipper->AddRef();
    if (iClipper != nullptr)
        iClipper->Release();
    iClipper = clipper;
    return DD_OK;
}

// Null detaches the palette on any format; a real palette needs a palette-indexed format and must
// be a CMemoryPalette.
HRESULT CMemorySurface::SetPalette(IDirectDrawPalette* palette)
{
    auto* p = dynamic_cast<CMemoryPalette*>(palette);
    if (palette != nullptr && p == nullptr)
        return DDERR_INVALIDPARAMS;
    if (p != nullptr && (iFormat.dwFlags & (DDPF_PALETTEINDEXED1 | DDPF_PALETTEINDEXED2 | DDPF_PALETTEINDEXED4 |
                                            DDPF_PALETTEINDEXED8)) == 0)
        return DDERR_NOTPALETTIZED;
    if (p != nullptr)
        p->AddRef();
    if (iPalette != nullptr)
        iPalette->Release();
    iPalette = p;
    return DD_OK;
}

HRESULT CMemoryPalette::GetEntries(DWORD, DWORD start, DWORD count, PALETTEENTRY* entries)
{
    // The count is compared with what remains after start, because start + count could wrap
    // around. With 256 entries and start 250, a count of 6 passes and 7 fails.
    if (entries == nullptr || start > iEntries.size() || count > iEntries.size() - start)
        return DDERR_INVALIDPARAMS;
    std::copy_n(iEntries.begin() + start, count, entries);
    return DD_OK;
}

HRESULT CMemoryPalette::SetEntries(DWORD, DWORD start, DWORD count, const PALETTEENTRY* entries)
{
    if (entries == nullptr || start > iEntries.size() || count > iEntries.size() - start)
        return DDERR_INVALIDPARAMS;
    std::copy_n(entries, count, iEntries.begin() + start);
    return DD_OK;
}

// Compares the handle with the addresses of live surfaces instead of casting it back, so a stale
// or foreign handle gives null and is never dereferenced.
CMemorySurface* SurfaceOfDC(HDC dc)
{
    for (CMemorySurface* s : LiveSurfaces())
        if (reinterpret_cast<HDC>(s) == dc && s->InDC())
            return s;
    return nullptr;
}

// Only sets the lost mark: pixels and references stay, but Blt, Flip, Lock and GetDC fail until
// the surface is restored.
void LoseAllSurfaces()
{
    for (CMemorySurface* s : LiveSurfaces())
        s->Lose();
}

void RestoreAllMemorySurfaces()
{
    for (CMemorySurface* s : LiveSurfaces())
        s->Restore();
}

} // namespace host
