// Direct3D immediate mode as the engine calls it (the DirectX 6 device
// interfaces): device enumeration with its descriptions, the device that
// draws transformed-and-lit vertices into a surface under render and
// texture-stage states, its viewport and textures. The device behind it is
// OpenGL (gl_device.h) or a recording one (recording_device.h).
#pragma once

#include <cstddef>

#include "platform/host/ddraw.h"

using D3DCOLOR = DWORD;
using D3DVALUE = float;

// Failure codes have the top bit set, which makes them negative as a signed HRESULT; that tells
// them from D3D_OK.
inline constexpr HRESULT D3D_OK = 0;
inline constexpr HRESULT D3DERR_INVALIDVERTEXTYPE = static_cast<HRESULT>(0x8876082Bu);
inline constexpr HRESULT D3DERR_SCENE_IN_SCENE = static_cast<HRESULT>(0x887602ADu);
inline constexpr HRESULT D3DERR_SCENE_NOT_IN_SCENE = static_cast<HRESULT>(0x887602AEu);
inline constexpr HRESULT D3DERR_VIEWPORTHASNODEVICE = static_cast<HRESULT>(0x887602B4u);
inline constexpr HRESULT D3DERR_INVALIDPRIMITIVETYPE = static_cast<HRESULT>(0x8876082Au);
inline constexpr HRESULT D3DERR_TOOMANYVERTICES = static_cast<HRESULT>(0x88760825u);

// What an enumeration callback returns to stop or go on. CANCEL has the same value as D3D_OK, so a
// callback that returns D3D_OK ends the enumeration after its first item.
inline constexpr HRESULT D3DENUMRET_CANCEL = 0;
inline constexpr HRESULT D3DENUMRET_OK = 1;

// DrawPrimitive counts vertices, not primitives: 6 vertices make 2 triangles as a list but 4 as a
// strip or fan.
enum D3DPRIMITIVETYPE : DWORD {
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

// The position is already transformed: screen x and y, depth, and the reciprocal of w.
inline constexpr DWORD D3DFVF_XYZRHW = 0x004;
inline constexpr DWORD D3DFVF_DIFFUSE = 0x040;
inline constexpr DWORD D3DFVF_SPECULAR = 0x080;
// The number of texture coordinate sets is a count held from bit 8 up, not one flag per set: TEX1
// | TEX2 is 0x300, which means three sets.
inline constexpr DWORD D3DFVF_TEX1 = 0x100;
inline constexpr DWORD D3DFVF_TEX2 = 0x200;
// Must agree with the layout of D3DTLVERTEX2: position, diffuse, specular, then two coordinate
// pairs.
inline constexpr DWORD D3DFVF_TLVERTEX2 = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX2;  // 0x2C4

inline constexpr DWORD D3DDP_WAIT = 0x00000001;
// The caller's word that the vertices need no clipping.
inline constexpr DWORD D3DDP_DONOTCLIP = 0x00000004;
inline constexpr DWORD D3DDP_DONOTUPDATEEXTENTS = 0x00000008;
inline constexpr DWORD D3DDP_DONOTLIGHT = 0x00000010;

// The largest vertex count of one DrawPrimitive.
inline constexpr DWORD D3DMAXNUMVERTICES = 65535;

// The numbers are Direct3D's own and have gaps. The blend states take D3DBLEND values, ZFUNC and
// ALPHAFUNC take D3DCMP values, and CULLMODE takes a D3DCULL value.
enum D3DRENDERSTATETYPE : DWORD {
    D3DRENDERSTATE_TEXTUREPERSPECTIVE = 4,
    D3DRENDERSTATE_ZENABLE = 7,
    D3DRENDERSTATE_FILLMODE = 8,
    D3DRENDERSTATE_SHADEMODE = 9,
    D3DRENDERSTATE_ZWRITEENABLE = 14,
    D3DRENDERSTATE_ALPHATESTENABLE = 15,
    D3DRENDERSTATE_SRCBLEND = 19,
    D3DRENDERSTATE_DESTBLEND = 20,
    D3DRENDERSTATE_CULLMODE = 22,
    D3DRENDERSTATE_ZFUNC = 23,
    D3DRENDERSTATE_ALPHAREF = 24,
    D3DRENDERSTATE_ALPHAFUNC = 25,
    D3DRENDERSTATE_DITHERENABLE = 26,
    D3DRENDERSTATE_ALPHABLENDENABLE = 27,
    D3DRENDERSTATE_FOGENABLE = 28,
    D3DRENDERSTATE_SPECULARENABLE = 29,
    // The constant colour that a texture stage reads through D3DTA_TFACTOR.
    D3DRENDERSTATE_TEXTUREFACTOR = 60,
};
// Leaves room above the highest state listed, 60, so a state number below this bound can index a
// table.
inline constexpr DWORD kRenderStateCount = 256;

// These are set per stage: the OP states take D3DTOP values and the ARG states D3DTA values.
enum D3DTEXTURESTAGESTATETYPE : DWORD {
    D3DTSS_COLOROP = 1,
    D3DTSS_COLORARG1 = 2,
    D3DTSS_COLORARG2 = 3,
    D3DTSS_ALPHAOP = 4,
    D3DTSS_ALPHAARG1 = 5,
    D3DTSS_ALPHAARG2 = 6,
    // Which of the vertex's coordinate sets the stage samples with: 0 for tu and tv, 1 for tu2 and
    // tv2.
    D3DTSS_TEXCOORDINDEX = 11,
    // Sets the U and V addressing together; the two states after it set one direction each.
    D3DTSS_ADDRESS = 12,
    D3DTSS_ADDRESSU = 13,
    D3DTSS_ADDRESSV = 14,
    D3DTSS_MAGFILTER = 16,
    D3DTSS_MINFILTER = 17,
    D3DTSS_MIPFILTER = 18,
};
inline constexpr DWORD kTextureStageStateCount = 32;
inline constexpr DWORD kTextureStageCount = 8;

// As a stage's colour operation this ends the cascade: that stage and the ones after it are not
// applied.
inline constexpr DWORD D3DTOP_DISABLE = 1;
inline constexpr DWORD D3DTOP_SELECTARG1 = 2;
inline constexpr DWORD D3DTOP_SELECTARG2 = 3;
inline constexpr DWORD D3DTOP_MODULATE = 4;
// Multiplies the arguments and doubles the product, so 0.5 by 0.5 gives 0.5 where MODULATE gives
// 0.25.
inline constexpr DWORD D3DTOP_MODULATE2X = 5;
inline constexpr DWORD D3DTOP_MODULATE4X = 6;
inline constexpr DWORD D3DTOP_ADD = 7;

inline constexpr DWORD D3DTA_DIFFUSE = 0;
// The result of the stage before; in stage 0 it is the diffuse colour.
inline constexpr DWORD D3DTA_CURRENT = 1;
inline constexpr DWORD D3DTA_TEXTURE = 2;
inline constexpr DWORD D3DTA_TFACTOR = 3;
inline constexpr DWORD D3DTA_SPECULAR = 4;
// The low four bits choose the source and the bits above modify it. 0x12 is the texture's
// complement: 0x12 & 0x0F gives 2, D3DTA_TEXTURE.
inline constexpr DWORD D3DTA_SELECTMASK = 0x0F;
inline constexpr DWORD D3DTA_COMPLEMENT = 0x10;
inline constexpr DWORD D3DTA_ALPHAREPLICATE = 0x20;

// What a coordinate outside 0 to 1 samples: 1.25 becomes 0.25 when wrapped, 0.75 when mirrored and
// 1 when clamped.
inline constexpr DWORD D3DTADDRESS_WRAP = 1;
inline constexpr DWORD D3DTADDRESS_MIRROR = 2;
inline constexpr DWORD D3DTADDRESS_CLAMP = 3;

// Magnification, minification and mipmap filters have separate numberings, so a value belongs with
// its own state: 1 is point sampling for the first two but no mipmapping for the third.
inline constexpr DWORD D3DTFG_POINT = 1;
inline constexpr DWORD D3DTFG_LINEAR = 2;
inline constexpr DWORD D3DTFN_POINT = 1;
inline constexpr DWORD D3DTFN_LINEAR = 2;
inline constexpr DWORD D3DTFP_NONE = 1;

// The factors by which the new pixel and the one in the target are multiplied before they are
// added. SRCALPHA with INVSRCALPHA is ordinary transparency: alpha 0.25 gives a quarter of the new
// colour and three quarters of the old.
inline constexpr DWORD D3DBLEND_ZERO = 1;
inline constexpr DWORD D3DBLEND_ONE = 2;
inline constexpr DWORD D3DBLEND_SRCCOLOR = 3;
inline constexpr DWORD D3DBLEND_INVSRCCOLOR = 4;
inline constexpr DWORD D3DBLEND_SRCALPHA = 5;
inline constexpr DWORD D3DBLEND_INVSRCALPHA = 6;
inline constexpr DWORD D3DBLEND_DESTALPHA = 7;
inline constexpr DWORD D3DBLEND_INVDESTALPHA = 8;
inline constexpr DWORD D3DBLEND_DESTCOLOR = 9;
inline constexpr DWORD D3DBLEND_INVDESTCOLOR = 10;
inline constexpr DWORD D3DBLEND_SRCALPHASAT = 11;
inline constexpr DWORD D3DBLEND_BOTHSRCALPHA = 12;
inline constexpr DWORD D3DBLEND_BOTHINVSRCALPHA = 13;

// The incoming value stands on the left: as the depth function, LESS passes a pixel whose depth is
// below the stored one.
inline constexpr DWORD D3DCMP_NEVER = 1;
inline constexpr DWORD D3DCMP_LESS = 2;
inline constexpr DWORD D3DCMP_EQUAL = 3;
inline constexpr DWORD D3DCMP_LESSEQUAL = 4;
inline constexpr DWORD D3DCMP_GREATER = 5;
inline constexpr DWORD D3DCMP_NOTEQUAL = 6;
inline constexpr DWORD D3DCMP_GREATEREQUAL = 7;
inline constexpr DWORD D3DCMP_ALWAYS = 8;

// Names the winding that is dropped, not the one that is kept.
inline constexpr DWORD D3DCULL_NONE = 1;
inline constexpr DWORD D3DCULL_CW = 2;
inline constexpr DWORD D3DCULL_CCW = 3;

inline constexpr DWORD D3DZB_FALSE = 0;
inline constexpr DWORD D3DZB_TRUE = 1;
// Depth buffering by w instead of z.
inline constexpr DWORD D3DZB_USEW = 2;

inline constexpr DWORD D3DSHADE_FLAT = 1;
inline constexpr DWORD D3DSHADE_GOURAUD = 2;
inline constexpr DWORD D3DFILL_SOLID = 3;

// Choose which buffers Clear2 fills, and so which of its colour, z and stencil arguments count.
inline constexpr DWORD D3DCLEAR_TARGET = 0x00000001;
inline constexpr DWORD D3DCLEAR_ZBUFFER = 0x00000002;
inline constexpr DWORD D3DCLEAR_STENCIL = 0x00000004;

// Capability bits.
inline constexpr DWORD D3DDD_COLORMODEL = 0x00000001;
// Bits of dwFlags, which tell the reader of a D3DDEVICEDESC which of its members hold valid data.
inline constexpr DWORD D3DDD_DEVCAPS = 0x00000002;
inline constexpr DWORD D3DDD_TRICAPS = 0x00000040;
inline constexpr DWORD D3DDD_DEVICERENDERBITDEPTH = 0x00000080;
inline constexpr DWORD D3DDD_DEVICEZBUFFERBITDEPTH = 0x00000100;
inline constexpr DWORD D3DCOLOR_RGB = 2;

// Bits of dwDevCaps.
inline constexpr DWORD D3DDEVCAPS_FLOATTLVERTEX = 0x00000001;
inline constexpr DWORD D3DDEVCAPS_TLVERTEXSYSTEMMEMORY = 0x00000040;
inline constexpr DWORD D3DDEVCAPS_TEXTURESYSTEMMEMORY = 0x00000100;
inline constexpr DWORD D3DDEVCAPS_TEXTUREVIDEOMEMORY = 0x00000200;
inline constexpr DWORD D3DDEVCAPS_DRAWPRIMTLVERTEX = 0x00000400;
inline constexpr DWORD D3DDEVCAPS_TEXTURENONLOCALVIDMEM = 0x00001000;
inline constexpr DWORD D3DDEVCAPS_HWRASTERIZATION = 0x00080000;

inline constexpr DWORD D3DPRASTERCAPS_ZTEST = 0x00000010;
// The device removes hidden surfaces without needing a z-buffer.
inline constexpr DWORD D3DPRASTERCAPS_ZBUFFERLESSHSR = 0x00008000;
inline constexpr DWORD D3DPRASTERCAPS_TRANSLUCENTSORTINDEPENDENT = 0x00080000;

// Each bit is 1 << (D3DCMP value - 1): LESSEQUAL is 4, so its bit is 0x08. A comparison can thus
// be tested against dwZCmpCaps or dwAlphaCmpCaps by shifting.
inline constexpr DWORD D3DPCMPCAPS_NEVER = 0x01;
inline constexpr DWORD D3DPCMPCAPS_LESS = 0x02;
inline constexpr DWORD D3DPCMPCAPS_EQUAL = 0x04;
inline constexpr DWORD D3DPCMPCAPS_LESSEQUAL = 0x08;
inline constexpr DWORD D3DPCMPCAPS_GREATER = 0x10;
inline constexpr DWORD D3DPCMPCAPS_NOTEQUAL = 0x20;
inline constexpr DWORD D3DPCMPCAPS_GREATEREQUAL = 0x40;
inline constexpr DWORD D3DPCMPCAPS_ALWAYS = 0x80;

// The same rule for D3DBLEND values: SRCALPHA is 5, so its bit is 1 << 4 = 0x0010. Source and
// destination factors have separate masks in D3DPRIMCAPS.
inline constexpr DWORD D3DPBLENDCAPS_ZERO = 0x0001;
inline constexpr DWORD D3DPBLENDCAPS_ONE = 0x0002;
inline constexpr DWORD D3DPBLENDCAPS_SRCCOLOR = 0x0004;
inline constexpr DWORD D3DPBLENDCAPS_INVSRCCOLOR = 0x0008;
inline constexpr DWORD D3DPBLENDCAPS_SRCALPHA = 0x0010;
inline constexpr DWORD D3DPBLENDCAPS_INVSRCALPHA = 0x0020;
inline constexpr DWORD D3DPBLENDCAPS_DESTALPHA = 0x0040;
inline constexpr DWORD D3DPBLENDCAPS_INVDESTALPHA = 0x0080;
inline constexpr DWORD D3DPBLENDCAPS_DESTCOLOR = 0x0100;
inline constexpr DWORD D3DPBLENDCAPS_INVDESTCOLOR = 0x0200;
inline constexpr DWORD D3DPBLENDCAPS_SRCALPHASAT = 0x0400;
inline constexpr DWORD D3DPBLENDCAPS_BOTHSRCALPHA = 0x0800;
inline constexpr DWORD D3DPBLENDCAPS_BOTHINVSRCALPHA = 0x1000;

inline constexpr DWORD D3DPSHADECAPS_COLORGOURAUDRGB = 0x00000008;
inline constexpr DWORD D3DPTEXTURECAPS_PERSPECTIVE = 0x00000001;
inline constexpr DWORD D3DPTEXTURECAPS_ALPHA = 0x00000004;
inline constexpr DWORD D3DPTFILTERCAPS_NEAREST = 0x00000001;
inline constexpr DWORD D3DPTBLENDCAPS_MODULATE = 0x00000008;
inline constexpr DWORD D3DPTADDRESSCAPS_WRAP = 0x00000001;
inline constexpr DWORD D3DPTADDRESSCAPS_MIRROR = 0x00000002;
inline constexpr DWORD D3DPTADDRESSCAPS_CLAMP = 0x00000004;

// Again 1 << (D3DTOP value - 1): ADD is 7, so its bit is 0x40.
inline constexpr DWORD D3DTEXOPCAPS_DISABLE = 0x00000001;
inline constexpr DWORD D3DTEXOPCAPS_SELECTARG1 = 0x00000002;
inline constexpr DWORD D3DTEXOPCAPS_SELECTARG2 = 0x00000004;
inline constexpr DWORD D3DTEXOPCAPS_MODULATE = 0x00000008;
inline constexpr DWORD D3DTEXOPCAPS_MODULATE2X = 0x00000010;
inline constexpr DWORD D3DTEXOPCAPS_MODULATE4X = 0x00000020;
inline constexpr DWORD D3DTEXOPCAPS_ADD = 0x00000040;

// Bit depths as flags, so one field can report several. The deeper format has the smaller bit, so
// comparing these numbers does not compare depths.
inline constexpr DWORD DDBD_16 = 0x00000400;
inline constexpr DWORD DDBD_24 = 0x00000200;
inline constexpr DWORD DDBD_32 = 0x00000100;

// One block of capabilities for one kind of primitive; the device description holds one for lines
// and one for triangles.
struct D3DPRIMCAPS {
    DWORD dwSize;
    DWORD dwMiscCaps;
    DWORD dwRasterCaps;
    DWORD dwZCmpCaps;
    DWORD dwSrcBlendCaps;
    DWORD dwDestBlendCaps;
    DWORD dwAlphaCmpCaps;
    DWORD dwShadeCaps;
    DWORD dwTextureCaps;
    DWORD dwTextureFilterCaps;
    DWORD dwTextureBlendCaps;
    DWORD dwTextureAddressCaps;
    DWORD dwStippleWidth;
    DWORD dwStippleHeight;
};
static_assert(sizeof(D3DPRIMCAPS) == 56);

// The device description, 252 bytes; the blocks nothing reads are reserved.
struct D3DDEVICEDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dcmColorModel;
    DWORD dwDevCaps;
    // Seven reserved members take 28 bytes, so that dpcLineCaps starts at 44 and dpcTriCaps at 44
    // + 56 = 100.
    DWORD dwReserved1[7];  // transform caps, clipping, lighting caps
    D3DPRIMCAPS dpcLineCaps;
    D3DPRIMCAPS dpcTriCaps;
    DWORD dwDeviceRenderBitDepth;
    DWORD dwDeviceZBufferBitDepth;
    DWORD dwMaxBufferSize;
    DWORD dwMaxVertexCount;
    DWORD dwMinTextureWidth;
    DWORD dwMinTextureHeight;
    DWORD dwMaxTextureWidth;
    DWORD dwMaxTextureHeight;
    // Fills bytes 188 to 235, which puts dwStencilCaps at 236 and dwTextureOpCaps at 244.
    DWORD dwReserved2[12];  // stipple sizes, repeat, aspect, anisotropy, guard band, extents
    DWORD dwStencilCaps;
    DWORD dwFVFCaps;
    DWORD dwTextureOpCaps;
    WORD wMaxTextureBlendStages;
    WORD wMaxSimultaneousTextures;
};
static_assert(sizeof(D3DDEVICEDESC) == 252);
// The offsets are checked as well as the size, because two mistakes in the reserved blocks could
// cancel out in the total.
static_assert(offsetof(D3DDEVICEDESC, dpcTriCaps) == 100);
static_assert(offsetof(D3DDEVICEDESC, dwMaxTextureWidth) == 180);
static_assert(offsetof(D3DDEVICEDESC, dwTextureOpCaps) == 244);

// The size, the rectangle on the target in pixels, then the clip volume and depth range as floats:
// eleven members of 4 bytes make 44.
struct D3DVIEWPORT2 {
    DWORD dwSize;
    DWORD dwX;
    DWORD dwY;
    DWORD dwWidth;
    DWORD dwHeight;
    D3DVALUE dvClipX;
    D3DVALUE dvClipY;
    D3DVALUE dvClipWidth;
    D3DVALUE dvClipHeight;
    D3DVALUE dvMinZ;
    D3DVALUE dvMaxZ;
};
static_assert(sizeof(D3DVIEWPORT2) == 44);

struct D3DRECT {
    LONG x1;
    LONG y1;
    LONG x2;
    LONG y2;
};

// The vertex of format 0x2C4.
struct D3DTLVERTEX2 {
    D3DVALUE sx;
    D3DVALUE sy;
    D3DVALUE sz;
    // 1/w, which perspective-correct texturing needs once the position has been divided by w.
    D3DVALUE rhw;
    D3DCOLOR color;
    // In transformed vertices the alpha byte of this colour carries the fog factor.
    D3DCOLOR specular;
    D3DVALUE tu;
    D3DVALUE tv;
    // The second coordinate set, which a stage selects with D3DTSS_TEXCOORDINDEX 1.
    D3DVALUE tu2;
    D3DVALUE tv2;
};
static_assert(sizeof(D3DTLVERTEX2) == 40);

using LPD3DENUMDEVICESCALLBACK = HRESULT (*)(GUID* guid, LPSTR description, LPSTR name, D3DDEVICEDESC* hardware,
                                             D3DDEVICEDESC* software, LPVOID context);
using LPD3DENUMPIXELFORMATSCALLBACK = HRESULT (*)(DDPIXELFORMAT* format, LPVOID context);

class IDirect3DTexture2 : public IUnknown {
public:
    // Copies the source texture's pixels into this one (same size and format).
    virtual HRESULT Load(IDirect3DTexture2* source) = 0;
};

// In Direct3D a viewport belongs to a device before it takes its settings: AddViewport comes
// first, then SetViewport2 and SetCurrentViewport.
class IDirect3DViewport3 : public IUnknown {
public:
    virtual HRESULT SetViewport2(D3DVIEWPORT2* viewport) = 0;
    virtual HRESULT GetViewport2(D3DVIEWPORT2* viewport) = 0;
    // Count is the number of rectangles in rects; flags is a mix of the D3DCLEAR bits.
    virtual HRESULT Clear2(DWORD count, D3DRECT* rects, DWORD flags, D3DCOLOR color, D3DVALUE z, DWORD stencil) = 0;
};

// Drawing belongs between BeginScene and EndScene, which do not nest; the two SCENE errors above
// stand for breaking that order. Render and stage states persist from one draw to the next until
// set again.
class IDirect3DDevice3 : public IUnknown {
public:
    virtual HRESULT AddViewport(IDirect3DViewport3* viewport) = 0;
    virtual HRESULT DeleteViewport(IDirect3DViewport3* viewport) = 0;
    virtual HRESULT SetCurrentViewport(IDirect3DViewport3* viewport) = 0;
    virtual HRESULT GetCurrentViewport(IDirect3DViewport3** viewport) = 0;
    virtual HRESULT EnumTextureFormats(LPD3DENUMPIXELFORMATSCALLBACK callback, LPVOID context) = 0;
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    // The vertex format fixes the distance between vertices: in format 0x2C4, count vertices take
    // count * 40 bytes.
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, DWORD vertexFormat, LPVOID vertices, DWORD count,
                                  DWORD flags) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) = 0;
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
    virtual HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD* value) = 0;
    virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value) = 0;
    virtual HRESULT GetTexture(DWORD stage, IDirect3DTexture2** texture) = 0;
    virtual HRESULT SetTexture(DWORD stage, IDirect3DTexture2* texture) = 0;
};

// The starting point: EnumDevices supplies the GUID that CreateDevice and EnumZBufferFormats take.
class IDirect3D3 : public IUnknown {
public:
    virtual HRESULT EnumDevices(LPD3DENUMDEVICESCALLBACK callback, LPVOID context) = 0;
    virtual HRESULT CreateDevice(REFCLSID device, IDirectDrawSurface4* target, IDirect3DDevice3** result,
                                 IUnknown* outer) = 0;
    virtual HRESULT CreateViewport(IDirect3DViewport3** viewport, IUnknown* outer) = 0;
    virtual HRESULT EnumZBufferFormats(REFCLSID device, LPD3DENUMPIXELFORMATSCALLBACK callback, LPVOID context) = 0;
};

// Passed to QueryInterface, which is how DirectDraw's objects hand out their Direct3D interfaces.
extern const GUID IID_IDirect3D3;
extern const GUID IID_IDirect3DTexture2;
// The device GUIDs the enumeration gives: the OpenGL device, the recording
// device, and the null device that ends the list.
extern const GUID IID_IDirect3DHALDevice;
extern const GUID IID_IDirect3DRecordingDevice;
extern const GUID IID_IDirect3DNullDevice;
