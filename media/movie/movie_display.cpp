/*
 * Prepares the surfaces a movie is shown on and copies its pictures to them. The setters record in
 * readyflags what has been supplied and in ownflags what the manager provides itself, and
 * OpenWindowed or OpenFullscreen then makes the surfaces the caller did not give. Each picture
 * goes by Blit to the back surface, or straight to the front when there is no back; Flip copies
 * back to front and marks a frame pending, and PresentPending hands the front to the iPresent
 * callback. iLock guards the pixels and the pending mark between these steps.
 */
#include "media/movie/movie_display.h"

#include <cstring>

#include "engine/render/blit.h"
#include "media/movie/movie_codes.h"

using Vezaziz::CPixelFormat;
using Vezaziz::CSurface;
using Vezaziz::CSystemMemorySurface;

namespace {

// Position of the lowest set bit, 5 for 0x07E0, or 32 for an empty mask; Set does not call it for
// an empty one.
int LowZeros(unsigned mask)
{
    int n = 0;
    while (n < 32 && !(mask & (1u << n)))
        ++n;
    return n;
}

// Length of the unbroken run of ones starting at shift: 0x07E0 from bit 5 gives 6.
int OnesAbove(unsigned mask, int shift)
{
    int n = 0;
    while (shift + n < 32 && (mask & (1u << (shift + n))))
        ++n;
    return n;
}

} // namespace

// Derives shifts and bit counts from the masks of a surface format. Masks F800, 07E0 and 001F give
// shifts 11, 5, 0 and bits 5, 6, 5. A paletted format other than 8-bit is refused and leaves the
// object as it was.
bool SurfaceFormat::Set(const CPixelFormat& format)
{
    if (format.Flag() & CPixelFormat::paletted) {
        if (format.BitCount() != 8)
            return false;
        *this = SurfaceFormat();
        Bits = 8;
        Bytes = 1;
        bPalettized = true;
        return true;
    }
    bPalettized = false;
    RedMask = format.RedMask();
    GreenMask = format.GreenMask();
    BlueMask = format.BlueMask();
    // The alpha mask counts only when the format's alpha flag is set; otherwise its bits would be
    // added to Bits.
    AlphaMask = (format.Flag() & CPixelFormat::alpha) ? format.AlphaMask() : 0;
    auto channel = [](unsigned mask, int& shift, int& bits) {
        shift = mask ? LowZeros(mask) : 0;
        bits = mask ? OnesAbove(mask, shift) : 0;
    };
    channel(RedMask, RedShifts, RedBits);
    channel(GreenMask, GreenShifts, GreenBits);
    channel(BlueMask, BlueShifts, BlueBits);
    channel(AlphaMask, AlphaShifts, AlphaBits);
    // Counts channel bits, not storage: a 32-bit pixel with three 8-bit channels and no alpha
    // gives 24 here, which is why GetBPP also looks at the pixel size.
    Bits = RedBits + GreenBits + BlueBits + AlphaBits;
    Bytes = Bits <= 8 ? 1 : Bits <= 16 ? 2 : Bits <= 24 ? 3 : Bits <= 32 ? 4 : Bits / 8 + 1;
    return true;
}

bool SurfaceFormat::Set(int redBits, int greenBits, int blueBits, int redShift, int greenShift, int blueShift)
{
    RedBits = redBits;
    GreenBits = greenBits;
    BlueBits = blueBits;
    RedShifts = redShift;
    GreenShifts = greenShift;
    BlueShifts = blueShift;
    // Cleared before Fill, which builds the alpha mask from these two.
    AlphaBits = AlphaShifts = 0;
    bPalettized = false;
    return Fill();
}

bool SurfaceFormat::Fill()
{
    Bits = RedBits + GreenBits + BlueBits + AlphaBits;
    Bytes = Bits == 32 ? 4 : Bits == 24 ? 3 : Bits == 16 ? 2 : Bits == 8 ? 1 : 0;
    // A channel of 6 bits at shift 5 gives 255 >> 2 = 63, moved up to 0x07E0. Widths above 8 are
    // held to 8, as the colour values are bytes.
    auto mask = [](int bits, int shift) { return bits <= 0 ? 0u : (255u >> (8 - (bits > 8 ? 8 : bits))) << shift; };
    RedMask = mask(RedBits, RedShifts);
    GreenMask = mask(GreenBits, GreenShifts);
    BlueMask = mask(BlueBits, BlueShifts);
    AlphaMask = mask(AlphaBits, AlphaShifts);
    return true;
}

// Packs 8-bit colour values by keeping the top bits of each. With 5, 6 and 5 bits, red 255 gives
// F800, green 128 gives 32 << 5 = 0400 and blue 0 adds nothing: FC00. A palettized format has no
// channels to pack and gives 0.
unsigned SurfaceFormat::PixelRGBA(int r, int g, int b, int a) const
{
    if (bPalettized)
        return 0;
    auto part = [](int v, int bits, int shift, unsigned mask) {
        if (bits <= 0)
            return 0u;
        const unsigned value = static_cast<unsigned>(v & 255) >> (bits >= 8 ? 0 : 8 - bits);
        return (value << shift) & mask;
    };
    unsigned pixel = part(r, RedBits, RedShifts, RedMask) + part(g, GreenBits, GreenShifts, GreenMask) +
                     part(b, BlueBits, BlueShifts, BlueMask);
    // Alpha is all or nothing: any nonzero value sets every alpha bit.
    if (AlphaBits && a)
        pixel += AlphaMask;
    return pixel;
}

// Picks the narrowest mode that holds the width, with 1024x768 for everything above 800. The
// height decides only where a width has two modes: 640x360 gets 640x400, 640x480 gets 640x480.
DisplayMode FullscreenMode(int w, int h)
{
    if (w <= 320)
        return h <= 200 ? DisplayMode{320, 200} : DisplayMode{320, 240};
    if (w <= 400)
        return {400, 300};
    if (w <= 512)
        return {512, 384};
    if (w <= 640)
        return h <= 400 ? DisplayMode{640, 400} : DisplayMode{640, 480};
    if (w <= 800)
        return {800, 600};
    return {1024, 768};
}

// Returns to the state before any setter was called, except that the iPresent callback and the
// iFlipped count are kept.
void DirectDrawManager::Clear()
{
    readyflags = ownflags = 0;
    hinstance = nullptr;
    hwnd = nullptr;
    lpfront = lpback = nullptr;
    iOwnFront.reset();
    iOwnBack.reset();
    rcSrc = rcDest = {};
    wmovie = hmovie = bppmovie = 0;
    wdisplay = hdisplay = 0;
    iFormat = CPixelFormat();
    sf = SurfaceFormat();
    iWindowLong = 0;
    std::lock_guard lock(iLock);
    iPending = false;
}

void DirectDrawManager::SetInstance(HINSTANCE h)
{
    hinstance = h;
    readyflags |= kInstance;
}

// Neither the icon nor the cursor is stored; only the ready bit is set.
void DirectDrawManager::SetIcon(void*) { readyflags |= kIcon; }
void DirectDrawManager::SetCursor(void*) { readyflags |= kCursor; }

int DirectDrawManager::SetWindowClass(const char* name)
{
    if (!(readyflags & kInstance))
        return VM_ERR_NOINSTANCE;
    if (!name) {
        // The manager's own class, with its own window procedure.
        ownflags |= kWindowClass | kWindowProc;
        readyflags |= kWindowProc;
    }
    readyflags |= kWindowClass;
    return VM_OK;
}

void DirectDrawManager::SetDestinationSize(int width, int height, int depth)
{
    // SetWindow copies this rectangle to rcDest, so the size has to be set before the window.
    rcSrc = {0, 0, width, height};
    wmovie = width;
    hmovie = height;
    bppmovie = depth;
    readyflags |= kDestinationSize;
}

int DirectDrawManager::SetWindow(HWND window)
{
    if (!(readyflags & kDestinationSize))
        return VM_ERR_NODESTSIZE;
    if (!(readyflags & kInstance))
        return VM_ERR_NOINSTANCE;
    if (window) {
        hwnd = window;
        // A window from the caller stays the caller's, and its class counts as ready since the
        // window already exists.
        ownflags &= ~kWindow;
        ownflags &= ~kWindowClass;
        readyflags |= kWindowClass;
    } else {
        if (!(readyflags & kWindowClass))
            return VM_ERR_WINDOWCLASS;
        // The player's own window: on this system its client area is the
        // front surface the manager makes when it opens.
        ownflags |= kWindow;
    }
    rcDest = rcSrc;
    wdisplay = rcDest.Width();
    hdisplay = rcDest.Height();
    readyflags |= kWindow;
    return VM_OK;
}

int DirectDrawManager::SetWindowLongA(int index, std::intptr_t value)
{
    if (!(readyflags & kWindow))
        return VM_ERR_NOWINDOW;
    if (index != -21) // the user-data slot; the classes have no extra bytes
        return VM_ERR_WINDOWLONGINDEX;
    iWindowLong = value;
    return VM_OK;
}

// The pointer is not kept. Only whether the caller supplied one is noted in ownflags; the step
// counts as done either way.
int DirectDrawManager::SetDirectDraw(void* directDraw)
{
    if (directDraw)
        ownflags &= ~kDirectDraw;
    else
        ownflags |= kDirectDraw;
    readyflags |= kDirectDraw;
    return VM_OK;
}

int DirectDrawManager::SetDirectDraw2(void* directDraw2)
{
    if (!(readyflags & kDirectDraw))
        return VM_ERR_NODISPLAY;
    if (directDraw2)
        ownflags &= ~kDirectDraw2;
    else
        ownflags |= kDirectDraw2;
    readyflags |= kDirectDraw2;
    return VM_OK;
}

// The surfaces are borrowed: the manager keeps plain pointers and never frees them, so they must
// outlive its use of them until Close or Clear. Without a front the call changes nothing, even if
// a back is given.
int DirectDrawManager::SetDirectDrawFrontBack(CSurface* front, CSurface* back)
{
    if (!front)
        return VM_OK;
    lpfront = front;
    readyflags |= kFront;
    if (back) {
        lpback = back;
        readyflags |= kBack;
    }
    return VM_OK;
}

// State 0 takes the ready bit away, so a later open without a caller's front claims the level for
// the manager.
void DirectDrawManager::SetDirectDrawCooperativeLevelState(int state)
{
    ownflags &= ~kCooperativeLevel;
    if (state)
        readyflags |= kCooperativeLevel;
    else
        readyflags &= ~kCooperativeLevel;
}

// With a null format the one of the front surface is adopted; with no front either, nothing
// changes and the format stays unready.
int DirectDrawManager::SetPixelFormat(const CPixelFormat* format)
{
    if (format) {
        iFormat = *format;
    } else if (lpfront) {
        iFormat = lpfront->PixelFormat();
    } else {
        return VM_OK;
    }
    sf.Set(iFormat);
    readyflags |= kPixelFormat;
    return VM_OK;
}

// Makes a picture surface in the current format, as CopyInto refuses any picture whose format
// differs from the target. A size of zero or less is turned down before the casts to unsigned and
// leaves out untouched.
int DirectDrawManager::GetSurface(int width, int height, std::unique_ptr<CSystemMemorySurface>& out)
{
    if (width <= 0 || height <= 0)
        return VM_ERR_DISPLAY;
    const CPixelFormat format = (readyflags & kPixelFormat) ? iFormat : CPixelFormat(CPixelFormat::r5g6b5);
    out = std::make_unique<CSystemMemorySurface>(static_cast<unsigned>(width), static_cast<unsigned>(height), format);
    return out->Pointer() || out->IsValid() ? VM_OK : VM_ERR_DISPLAY;
}

// Needs SetDirectDraw and SetWindow first. It makes no back surface, so unless the caller gave
// one, pictures are copied directly to the front.
int DirectDrawManager::OpenWindowed()
{
    if (!(readyflags & kDirectDraw))
        return VM_ERR_NODISPLAY;
    if (!(readyflags & kWindow))
        return VM_ERR_NOWINDOW;
    readyflags |= kDirectDraw2;
    if (!lpfront) {
        if (!(readyflags & kCooperativeLevel)) {
            ownflags |= kCooperativeLevel;
            readyflags |= kCooperativeLevel;
        }
        // The format must be settled before the front is made with it.
        if (!(readyflags & kPixelFormat)) {
            const CPixelFormat standard(CPixelFormat::r5g6b5);
            SetPixelFormat(&standard);
        }
        iOwnFront = std::make_unique<CSystemMemorySurface>(static_cast<unsigned>(wmovie), static_cast<unsigned>(hmovie), iFormat);
        lpfront = iOwnFront.get();
        ownflags |= kFront;
        readyflags |= kFront;
    }
    FillRGB(lpfront, 0, 0, 0);
    // Reads the format back from the front, so a caller's surface overrides a format set earlier
    // and GetSurface then makes pictures that fit.
    SetPixelFormat(nullptr);
    return VM_OK;
}

int DirectDrawManager::OpenFullscreen()
{
    if (!(readyflags & kDirectDraw))
        return VM_ERR_NODISPLAY;
    if (!(readyflags & kWindow))
        return VM_ERR_NOWINDOW;
    readyflags |= kDirectDraw2;
    ownflags |= kFullscreen;
    if (!lpfront && !(readyflags & kCooperativeLevel)) {
        ownflags |= kCooperativeLevel;
        readyflags |= kCooperativeLevel;
    }
    const DisplayMode mode = FullscreenMode(wmovie, hmovie);
    // A format set earlier is kept here; only without one does the caller's front or the 16-bit
    // default decide.
    if (!(readyflags & kPixelFormat)) {
        iFormat = lpfront ? lpfront->PixelFormat() : CPixelFormat(CPixelFormat::r5g6b5);
        sf.Set(iFormat);
        readyflags |= kPixelFormat;
    }
    if (!lpfront) {
        iOwnFront = std::make_unique<CSystemMemorySurface>(mode.width, mode.height, iFormat);
        lpfront = iOwnFront.get();
        ownflags |= kFront;
        readyflags |= kFront;
    }
    if (!lpback) {
        // The back takes the size of the front, not of the mode, because the front may be the
        // caller's.
        iOwnBack = std::make_unique<CSystemMemorySurface>(lpfront->Width(), lpfront->Height(), iFormat);
        lpback = iOwnBack.get();
    }
    // The target is now the whole back surface while rcSrc keeps the movie size; Blit centres the
    // picture from the difference.
    rcDest = {0, 0, static_cast<int>(lpback->Width()), static_cast<int>(lpback->Height())};
    wdisplay = rcDest.Width();
    hdisplay = rcDest.Height();
    return VM_OK;
}

// Clears the ready bits as well, so the setters have to be called again before another open.
int DirectDrawManager::Close()
{
    {
        std::lock_guard lock(iLock);
        iPending = false;
    }
    lpfront = lpback = nullptr;
    iOwnFront.reset(); // only what the manager made itself
    iOwnBack.reset();
    readyflags = ownflags = 0;
    return VM_OK;
}

// Copies without scaling or converting. It takes iLock itself, so the Blit methods call it without
// holding the lock.
int DirectDrawManager::CopyInto(CSurface& target, CSurface& picture, int x, int y)
{
    if (picture.PixelFormat() != target.PixelFormat())
        return VM_ERR_DISPLAY;
    const int w = static_cast<int>(picture.Width()), h = static_cast<int>(picture.Height());
    std::lock_guard lock(iLock);
    // Viewport corners are inclusive: a picture 640 wide placed at 0 covers 0 to 639.
    Vezaziz::Blit(target, Vezaziz::CViewport(x, y, x + w - 1, y + h - 1), picture, Vezaziz::CViewport(0, 0, w - 1, h - 1));
    return VM_OK;
}

int DirectDrawManager::Blit(CSurface* picture, unsigned)
{
    if (!picture)
        return VM_ERR_NULLOUTPUT;
    if (lpback) {
        // Both rectangles start at 0, so their right and bottom edges serve as sizes. A 640x360
        // movie on a 640x400 back lands at x 0, y (400 - 360) / 2 = 20.
        const int x = rcDest.left + (rcDest.right - rcSrc.right) / 2;
        const int y = rcDest.top + (rcDest.bottom - rcSrc.bottom) / 2;
        return CopyInto(*lpback, *picture, x, y);
    }
    if (!lpfront)
        return VM_ERR_DISPLAY;
    return CopyInto(*lpfront, *picture, rcDest.left, rcDest.top);
}

int DirectDrawManager::Blit(CSurface* picture, int x, int y, unsigned)
{
    if (!picture)
        return VM_ERR_NULLOUTPUT;
    // On a back surface x and y count from its own corner; on the front they are added to the
    // corner of rcDest.
    if (lpback)
        return CopyInto(*lpback, *picture, x, y);
    if (!lpfront)
        return VM_ERR_DISPLAY;
    return CopyInto(*lpfront, *picture, rcDest.left + x, rcDest.top + y);
}

int DirectDrawManager::BlitAndWait(CSurface* picture, unsigned)
{
    if (!picture)
        return VM_ERR_NULLOUTPUT;
    CSurface* target = lpback ? lpback : lpfront;
    if (!target)
        return VM_ERR_DISPLAY;
    // Placed at the corner of rcDest, without the centring that Blit does.
    return CopyInto(*target, *picture, rcDest.left, rcDest.top);
}

// Without a back surface the picture is already in the front, so only the pending mark and the
// count change. Nothing is presented yet.
int DirectDrawManager::Flip()
{
    std::lock_guard lock(iLock);
    if (lpback && lpfront)
        Vezaziz::Blit(*lpfront, *lpback);
    iPending = true;
    ++iFlipped;
    return VM_OK;
}

bool DirectDrawManager::PresentPending()
{
    std::lock_guard lock(iLock);
    if (!iPending)
        return false;
    // One mark stands for any number of flips, so two flips before this call lead to a single
    // presentation of the newest front.
    iPending = false;
    // The callback runs with iLock held, so a copy or flip on another thread waits until it
    // returns and cannot change the pixels meanwhile.
    if (iPresent && lpfront)
        iPresent(*lpfront);
    return true;
}

int DirectDrawManager::FillRGB(CSurface* surface, int r, int g, int b)
{
    if (!surface)
        return VM_ERR_NULLOUTPUT;
    SurfaceFormat format;
    // The colour is packed for the surface given, which may differ from the display format in sf.
    format.Set(surface->PixelFormat());
    const unsigned pixel = format.PixelRGBA(r, g, b, 0);
    std::lock_guard lock(iLock);
    // A surface that arrives locked is left locked; only a lock taken here is released.
    const bool lockHere = (surface->Flag() & CSurface::locked) == 0;
    if (lockHere)
        surface->Lock(CSurface::write, 0);
    const unsigned bytes = surface->PixelFormat().PixelSize();
    for (unsigned y = 0; y < surface->Height(); ++y) {
        std::uint8_t* row = surface->Row(y);
        for (unsigned x = 0; x < surface->Width(); ++x)
            std::memcpy(row + x * bytes, &pixel, bytes);
    }
    if (lockHere)
        surface->Unlock();
    return VM_OK;
}

// Returns 15, 16 or 24 only when the front stores such pixels in 2, 2 or 3 bytes, and 0 for
// anything else or without a front.
int DirectDrawManager::GetBPP() const
{
    if (!lpfront)
        return 0;
    // A 32-bit display (even with 24 bits of colour) is not one of them.
    const int bytes = static_cast<int>(lpfront->PixelFormat().PixelSize());
    const int bits = sf.Bits;
    return (bits == 15 || bits == 16) && bytes == 2 ? bits : bits == 24 && bytes == 3 ? 24 : 0;
}
