// DirectDraw as the engine calls it: the DirectDraw object, surfaces,
// palettes and clippers, with the structures, flags and result codes used.
// Surfaces are memory (memory_surface.h); the primary surface shows what is
// flipped or blitted onto it in the window of the cooperative level.
#pragma once

#include "platform/host/com.h"
#include "platform/host/win32_window.h"

// Each handle points to its own incomplete struct, so the compiler refuses an HMONITOR where an
// HDC is wanted. HANDLE is a bare void pointer and gets no such check.
struct HMONITOR__;
using HMONITOR = HMONITOR__*;
struct HDC__;
using HDC = HDC__*;
using HANDLE = void*;

inline constexpr HRESULT DD_OK = 0;
// Failure codes have the top bit set, so they are written unsigned and cast to HRESULT. This one
// and the next three share their values with E_FAIL, E_NOTIMPL, E_INVALIDARG and E_OUTOFMEMORY.
inline constexpr HRESULT DDERR_GENERIC = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT DDERR_UNSUPPORTED = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT DDERR_INVALIDPARAMS = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DDERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
// From here on the upper half 0x8876 marks a DirectDraw code and the lower half is its number:
// DDERR_SURFACELOST ends in 0x01C2, which is 450.
inline constexpr HRESULT DDERR_CANNOTATTACHSURFACE = static_cast<HRESULT>(0x8876000Au);
inline constexpr HRESULT DDERR_INVALIDCAPS = static_cast<HRESULT>(0x88760064u);
inline constexpr HRESULT DDERR_INVALIDMODE = static_cast<HRESULT>(0x88760078u);
inline constexpr HRESULT DDERR_INVALIDOBJECT = static_cast<HRESULT>(0x88760082u);
inline constexpr HRESULT DDERR_INVALIDPIXELFORMAT = static_cast<HRESULT>(0x88760091u);
inline constexpr HRESULT DDERR_INVALIDRECT = static_cast<HRESULT>(0x88760096u);
inline constexpr HRESULT DDERR_NOEXCLUSIVEMODE = static_cast<HRESULT>(0x887600E1u);
inline constexpr HRESULT DDERR_NOTFOUND = static_cast<HRESULT>(0x887600FFu);
inline constexpr HRESULT DDERR_SURFACEALREADYATTACHED = static_cast<HRESULT>(0x8876019Au);
inline constexpr HRESULT DDERR_SURFACEBUSY = static_cast<HRESULT>(0x887601AEu);
inline constexpr HRESULT DDERR_SURFACELOST = static_cast<HRESULT>(0x887601C2u);
inline constexpr HRESULT DDERR_PRIMARYSURFACEALREADYEXISTS = static_cast<HRESULT>(0x88760234u);
inline constexpr HRESULT DDERR_NOHWND = static_cast<HRESULT>(0x88760239u);
inline constexpr HRESULT DDERR_EXCLUSIVEMODEALREADYSET = static_cast<HRESULT>(0x88760245u);
inline constexpr HRESULT DDERR_NOTFLIPPABLE = static_cast<HRESULT>(0x88760246u);
inline constexpr HRESULT DDERR_NOTLOCKED = static_cast<HRESULT>(0x88760248u);
inline constexpr HRESULT DDERR_CANTCREATEDC = static_cast<HRESULT>(0x88760249u);
inline constexpr HRESULT DDERR_WRONGMODE = static_cast<HRESULT>(0x8876024Bu);
inline constexpr HRESULT DDERR_NOTPALETTIZED = static_cast<HRESULT>(0x8876024Du);

// Zero is also DD_OK, so a display mode callback that returns DD_OK stops the enumeration. To go
// on it must return DDENUMRET_OK.
inline constexpr BOOL DDENUMRET_CANCEL = 0;
inline constexpr BOOL DDENUMRET_OK = 1;

// Cooperative levels.
inline constexpr DWORD DDSCL_FULLSCREEN = 0x00000001;
inline constexpr DWORD DDSCL_ALLOWREBOOT = 0x00000002;
inline constexpr DWORD DDSCL_NORMAL = 0x00000008;
inline constexpr DWORD DDSCL_EXCLUSIVE = 0x00000010;

// Surface description flags.
inline constexpr DWORD DDSD_CAPS = 0x00000001;
// Each of these bits marks a field of DDSURFACEDESC2 as filled in. A request giving capabilities,
// height and width carries 1 + 2 + 4 = 7.
inline constexpr DWORD DDSD_HEIGHT = 0x00000002;
inline constexpr DWORD DDSD_WIDTH = 0x00000004;
// Pitch and linear size share one union, so this bit and DDSD_LINEARSIZE tell which reading holds.
inline constexpr DWORD DDSD_PITCH = 0x00000008;
inline constexpr DWORD DDSD_BACKBUFFERCOUNT = 0x00000020;
inline constexpr DWORD DDSD_LPSURFACE = 0x00000800;
inline constexpr DWORD DDSD_PIXELFORMAT = 0x00001000;
inline constexpr DWORD DDSD_MIPMAPCOUNT = 0x00020000;
inline constexpr DWORD DDSD_REFRESHRATE = 0x00040000;
inline constexpr DWORD DDSD_LINEARSIZE = 0x00080000;
inline constexpr DWORD DDSD_TEXTURESTAGE = 0x00100000;

// Surface capabilities, first word.
inline constexpr DWORD DDSCAPS_BACKBUFFER = 0x00000004;
inline constexpr DWORD DDSCAPS_COMPLEX = 0x00000008;
inline constexpr DWORD DDSCAPS_FLIP = 0x00000010;
inline constexpr DWORD DDSCAPS_FRONTBUFFER = 0x00000020;
inline constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x00000040;
inline constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x00000200;
inline constexpr DWORD DDSCAPS_SYSTEMMEMORY = 0x00000800;
inline constexpr DWORD DDSCAPS_TEXTURE = 0x00001000;
// Needed on a render target: CDirect3D3::CreateDevice answers DDERR_INVALIDCAPS for a surface
// without it.
inline constexpr DWORD DDSCAPS_3DDEVICE = 0x00002000;
inline constexpr DWORD DDSCAPS_VIDEOMEMORY = 0x00004000;
inline constexpr DWORD DDSCAPS_ZBUFFER = 0x00020000;
inline constexpr DWORD DDSCAPS_MIPMAP = 0x00400000;
inline constexpr DWORD DDSCAPS_ALLOCONLOAD = 0x04000000;
inline constexpr DWORD DDSCAPS_LOCALVIDMEM = 0x10000000;
inline constexpr DWORD DDSCAPS_NONLOCALVIDMEM = 0x20000000;

// Second word.
inline constexpr DWORD DDSCAPS2_HINTDYNAMIC = 0x00000004;
// These values overlap the first word's: 0x8 is DDSCAPS_COMPLEX in dwCaps but this hint in
// dwCaps2, so a bit put in the wrong word silently means something else.
inline constexpr DWORD DDSCAPS2_HINTSTATIC = 0x00000008;
inline constexpr DWORD DDSCAPS2_TEXTUREMANAGE = 0x00000010;
inline constexpr DWORD DDSCAPS2_OPAQUE = 0x00000080;

// Driver capabilities, second word.
inline constexpr DWORD DDCAPS2_CANRENDERWINDOWED = 0x00080000;
// First word.
inline constexpr DWORD DDCAPS_3D = 0x00000001;
inline constexpr DWORD DDCAPS_BLT = 0x00000040;
inline constexpr DWORD DDCAPS_BLTSTRETCH = 0x00000200;
inline constexpr DWORD DDCAPS_BLTCOLORFILL = 0x04000000;
inline constexpr DWORD DDCAPS_BLTDEPTHFILL = 0x02000000;

// Pixel format flags.
inline constexpr DWORD DDPF_ALPHAPIXELS = 0x00000001;
inline constexpr DWORD DDPF_ALPHA = 0x00000002;
inline constexpr DWORD DDPF_FOURCC = 0x00000004;
inline constexpr DWORD DDPF_PALETTEINDEXED4 = 0x00000008;
inline constexpr DWORD DDPF_PALETTEINDEXEDTO8 = 0x00000010;
inline constexpr DWORD DDPF_PALETTEINDEXED8 = 0x00000020;
inline constexpr DWORD DDPF_RGB = 0x00000040;
// With this flag the unions of DDPIXELFORMAT are read by their depth names, as ZFormat in
// direct3d_object.cpp fills them.
inline constexpr DWORD DDPF_ZBUFFER = 0x00000400;
inline constexpr DWORD DDPF_PALETTEINDEXED1 = 0x00000800;
inline constexpr DWORD DDPF_PALETTEINDEXED2 = 0x00001000;
inline constexpr DWORD DDPF_ZPIXELS = 0x00002000;
inline constexpr DWORD DDPF_STENCILBUFFER = 0x00004000;
inline constexpr DWORD DDPF_LUMINANCE = 0x00020000;
inline constexpr DWORD DDPF_BUMPLUMINANCE = 0x00040000;
inline constexpr DWORD DDPF_BUMPDUDV = 0x00080000;

inline constexpr DWORD DDLOCK_WAIT = 0x00000001;
inline constexpr DWORD DDLOCK_READONLY = 0x00000010;
inline constexpr DWORD DDLOCK_WRITEONLY = 0x00000020;

inline constexpr DWORD DDFLIP_WAIT = 0x00000001;

// A request to Blt, not a capability: the driver reports colour fill as DDCAPS_BLTCOLORFILL, which
// is a different bit.
inline constexpr DWORD DDBLT_COLORFILL = 0x00000400;
inline constexpr DWORD DDBLT_WAIT = 0x01000000;
inline constexpr DWORD DDBLT_DEPTHFILL = 0x02000000;

inline constexpr DWORD DDPCAPS_4BIT = 0x00000001;
inline constexpr DWORD DDPCAPS_8BIT = 0x00000004;
inline constexpr DWORD DDPCAPS_ALLOW256 = 0x00000040;
inline constexpr DWORD DDPCAPS_1BIT = 0x00000100;
inline constexpr DWORD DDPCAPS_2BIT = 0x00000200;

inline constexpr DWORD DDEDM_REFRESHRATES = 0x00000001;
inline constexpr DWORD DDEDM_STANDARDVGAMODES = 0x00000002;

inline constexpr DWORD DDENUM_ATTACHEDSECONDARYDEVICES = 0x00000001;
inline constexpr DWORD DDENUM_DETACHEDSECONDARYDEVICES = 0x00000002;
inline constexpr DWORD DDENUM_NONDISPLAYDEVICES = 0x00000004;

// An inclusive range of raw pixel values; a single key colour has both ends equal.
struct DDCOLORKEY {
    DWORD dwColorSpaceLowValue;
    DWORD dwColorSpaceHighValue;
};

struct DDSCAPS2 {
    DWORD dwCaps;
    DWORD dwCaps2;
    DWORD dwCaps3;
    DWORD dwCaps4;
};

// dwFlags decides which name of each union is valid, so it must be read first. For DDPF_RGB the
// second union is the red mask; for a depth format the same word is the stencil depth.
struct DDPIXELFORMAT {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwFourCC;
    union {
        DWORD dwRGBBitCount;
        DWORD dwZBufferBitDepth;
        DWORD dwLuminanceBitCount;
    };
    union {
        DWORD dwRBitMask;
        DWORD dwStencilBitDepth;
        DWORD dwLuminanceBitMask;
    };
    union {
        DWORD dwGBitMask;
        DWORD dwZBitMask;
    };
    union {
        DWORD dwBBitMask;
        DWORD dwStencilBitMask;
    };
    union {
        DWORD dwRGBAlphaBitMask;
        DWORD dwRGBZBitMask;
    };
};
// Three plain words and five unions of one word each: 8 * 4 = 32 bytes.
static_assert(sizeof(DDPIXELFORMAT) == 32);

// The layout of the original, but for the surface pointer's width.
struct DDSURFACEDESC2 {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwHeight;
    DWORD dwWidth;
    union {
        // Bytes from one row to the next, which may exceed width times pixel size because of
        // padding. Step through rows with this, not with dwWidth.
        LONG lPitch;
        DWORD dwLinearSize;
    };
    DWORD dwBackBufferCount;
    union {
        DWORD dwMipMapCount;
        DWORD dwRefreshRate;
    };
    DWORD dwAlphaBitDepth;
    DWORD dwReserved;
    // With 8-byte pointers this field is aligned to offset 40 and the structure grows from 124 to
    // 136 bytes, so dwSize must come from sizeof and not from a fixed number.
    LPVOID lpSurface;
    DDCOLORKEY ddckCKDestOverlay;
    DDCOLORKEY ddckCKDestBlt;
    DDCOLORKEY ddckCKSrcOverlay;
    DDCOLORKEY ddckCKSrcBlt;
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS2 ddsCaps;
    DWORD dwTextureStage;
};

// The driver capabilities block: 380 bytes; only the first words are read.
struct DDCAPS {
    DWORD dwSize;
    DWORD dwCaps;
    DWORD dwCaps2;
    DWORD dwReserved[92];
};
// Three named words and 92 reserved ones: 95 * 4 = 380. A field named later must be taken out of
// dwReserved.
static_assert(sizeof(DDCAPS) == 380);

struct DDBLTFX {
    DWORD dwSize;
    union {
        // A raw pixel in the destination's format, not an RGB triple: pure red is 0xF800 in r5g6b5
        // but 0x7C00 in x1r5g5b5.
        DWORD dwFillColor;
        DWORD dwFillDepth;
    };
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

class IDirectDrawPalette : public IUnknown {
public:
    virtual HRESULT GetEntries(DWORD flags, DWORD start, DWORD count, PALETTEENTRY* entries) = 0;
    virtual HRESULT SetEntries(DWORD flags, DWORD start, DWORD count, const PALETTEENTRY* entries) = 0;
};

class IDirectDrawClipper : public IUnknown {
public:
    virtual HRESULT SetHWnd(DWORD flags, HWND window) = 0;
    virtual HRESULT GetHWnd(HWND* window) = 0;
};

// Pixels are reached through Lock and Unlock or GetDC and ReleaseDC, each pair closed before the
// surface is blitted or flipped. After DDERR_SURFACELOST the surface needs Restore before further
// use.
class IDirectDrawSurface4 : public IUnknown {
public:
    virtual HRESULT AddAttachedSurface(IDirectDrawSurface4* surface) = 0;
    // A null rectangle stands for the whole surface. A fill takes no source and reads its value
    // from effects.
    virtual HRESULT Blt(RECT* destination, IDirectDrawSurface4* source, RECT* sourceRect, DWORD flags,
                        DDBLTFX* effects) = 0;
    // A null target takes the next buffer of the chain.
    virtual HRESULT Flip(IDirectDrawSurface4* target, DWORD flags) = 0;
    // Finds an attached surface by its capabilities, such as the back buffer of a flip chain. The
    // caller owns the returned reference and must release it.
    virtual HRESULT GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface4** surface) = 0;
    virtual HRESULT GetDC(HDC* dc) = 0;
    virtual HRESULT GetSurfaceDesc(DDSURFACEDESC2* description) = 0;
    virtual HRESULT IsLost() = 0;
    // Fills the description with the address in lpSurface and the pitch. The address holds only
    // until Unlock, so it must not be kept across frames.
    virtual HRESULT Lock(RECT* rect, DDSURFACEDESC2* description, DWORD flags, HANDLE event) = 0;
    virtual HRESULT ReleaseDC(HDC dc) = 0;
    // Brings back the surface's memory but not its picture; the caller has to draw or load the
    // contents again.
    virtual HRESULT Restore() = 0;
    virtual HRESULT SetClipper(IDirectDrawClipper* clipper) = 0;
    virtual HRESULT SetPalette(IDirectDrawPalette* palette) = 0;
    virtual HRESULT Unlock(RECT* rect) = 0;
};

using LPDDENUMMODESCALLBACK2 = HRESULT (*)(DDSURFACEDESC2* description, LPVOID context);

class IDirectDraw4 : public IUnknown {
public:
    virtual HRESULT CreateClipper(DWORD flags, IDirectDrawClipper** clipper, IUnknown* outer) = 0;
    virtual HRESULT CreatePalette(DWORD flags, PALETTEENTRY* entries, IDirectDrawPalette** palette,
                                  IUnknown* outer) = 0;
    // The capabilities, size and format come in through the description, with dwFlags naming the
    // fields that count.
    virtual HRESULT CreateSurface(DDSURFACEDESC2* description, IDirectDrawSurface4** surface, IUnknown* outer) = 0;
    virtual HRESULT EnumDisplayModes(DWORD flags, DDSURFACEDESC2* filter, LPVOID context,
                                     LPDDENUMMODESCALLBACK2 callback) = 0;
    virtual HRESULT GetCaps(DDCAPS* driver, DDCAPS* emulation) = 0;
    virtual HRESULT RestoreAllSurfaces() = 0;
    // To be called before surfaces are created. The level also decides whether DisplayWidth and
    // DisplayHeight follow the display mode or the desktop.
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
    virtual HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate,
                                   DWORD flags) = 0;
    // Answers the results queued in DirectDrawSettings first, then DD_OK.
    virtual HRESULT TestCooperativeLevel() = 0;
};

// The first interface DirectDrawCreate gives: only a way to the fourth.
class IDirectDraw : public IUnknown {
};

// Passed to QueryInterface on the object from DirectDrawCreate to reach IDirectDraw4.
extern const GUID IID_IDirectDraw4;

using LPDDENUMCALLBACKA = BOOL (*)(GUID* guid, LPSTR description, LPSTR name, LPVOID context);
using LPDDENUMCALLBACKEXA = BOOL (*)(GUID* guid, LPSTR description, LPSTR name, LPVOID context, HMONITOR monitor);

// A null guid picks the active display driver.
HRESULT DirectDrawCreate(GUID* guid, IDirectDraw** directDraw, IUnknown* outer);
HRESULT DirectDrawEnumerateA(LPDDENUMCALLBACKA callback, LPVOID context);
HRESULT DirectDrawEnumerateExA(LPDDENUMCALLBACKEXA callback, LPVOID context, DWORD flags);
