/*
 * Holds the state common to Direct3D devices that draw into a memory surface, and checks calls
 * before a derived class acts on them. Setters store a value and then run a hook, while
 * DrawPrimitive needs an open scene, expands the vertices into one layout and passes them to Draw.
 * A viewport must be added to a device before it can be made current or given a rectangle, because
 * that rectangle is measured against the device's target. Clears travel the other way, from Clear2
 * through ClearViewport to ClearMemory, which fills by blitting. Reference counts tie target,
 * textures and viewports to the device until it is destroyed.
 */
#include "platform/host/d3d_device_base.h"

#include "platform/host/pixel_channels.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

// The alpha flag follows the mask: 0x8000 sets DDPF_ALPHAPIXELS, while a mask of 0 leaves a plain
// RGB format whose spare bits carry no meaning.
DDPIXELFORMAT Rgb(DWORD bits, DWORD r, DWORD g, DWORD b, DWORD a)
{
    DDPIXELFORMAT f{};
    f.dwSize = sizeof f;
    f.dwFlags = DDPF_RGB | (a != 0 ? DDPF_ALPHAPIXELS : 0);
    f.dwRGBBitCount = bits;
    f.dwRBitMask = r;
    f.dwGBitMask = g;
    f.dwBBitMask = b;
    f.dwRGBAlphaBitMask = a;
    return f;
}

// Bytes of a vertex of the format, 0 for formats the devices do not take
// (anything but pre-transformed vertices with up to two texture sets).
DWORD VertexSize(DWORD format)
{
    // The first test demands exactly the XYZRHW position type. The second admits only the bits in
    // 0x3C4: position, diffuse, specular and the low two bits of the texture count, so a normal or
    // a count of four or more is refused here.
    if ((format & 0x00E) != D3DFVF_XYZRHW || (format & ~0x3C4u) != 0)
        return 0;
    // The count sits in bits 8 to 11. Three sets still pass the mask above, hence the separate
    // limit of two.
    const DWORD textures = (format >> 8) & 0xF;
    if (textures > 2)
        return 0;
    // Position and rhw take 16 bytes, each colour 4 and each texture set 8. XYZRHW with diffuse
    // and one set gives 16 + 4 + 0 + 8 = 28.
    return 16 + ((format & D3DFVF_DIFFUSE) != 0 ? 4 : 0) + ((format & D3DFVF_SPECULAR) != 0 ? 4 : 0) + textures * 8;
}

} // namespace

const std::vector<DDPIXELFORMAT>& CDeviceBase::TextureFormats()
{
    // Built once on the first call and shared by all devices. The order matters to callers that
    // take the first match, since EnumTextureFormats reports the entries in this order.
    static const std::vector<DDPIXELFORMAT> formats = {
        Rgb(16, 0xF800, 0x07E0, 0x001F, 0),
        Rgb(16, 0x7C00, 0x03E0, 0x001F, 0),
        Rgb(16, 0x7C00, 0x03E0, 0x001F, 0x8000),
        Rgb(16, 0x0F00, 0x00F0, 0x000F, 0xF000),
        Rgb(32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000),
        Rgb(32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0),
    };
    return formats;
}

CDeviceBase::CDeviceBase(CMemorySurface& target) : iTarget(&target)
{
    target.AddRef();
    const bool z = target.AttachedZBuffer() != nullptr;
    iRenderStates[D3DRENDERSTATE_TEXTUREPERSPECTIVE] = TRUE;
    // Depth testing starts enabled only if a z-buffer is attached at this moment; attaching one
    // later does not change the stored state.
    iRenderStates[D3DRENDERSTATE_ZENABLE] = z ? D3DZB_TRUE : D3DZB_FALSE;
    iRenderStates[D3DRENDERSTATE_FILLMODE] = D3DFILL_SOLID;
    iRenderStates[D3DRENDERSTATE_SHADEMODE] = D3DSHADE_GOURAUD;
    iRenderStates[D3DRENDERSTATE_ZWRITEENABLE] = TRUE;
    iRenderStates[D3DRENDERSTATE_SRCBLEND] = D3DBLEND_ONE;
    iRenderStates[D3DRENDERSTATE_DESTBLEND] = D3DBLEND_ZERO;
    iRenderStates[D3DRENDERSTATE_CULLMODE] = D3DCULL_CCW;
    iRenderStates[D3DRENDERSTATE_ZFUNC] = D3DCMP_LESSEQUAL;
    iRenderStates[D3DRENDERSTATE_ALPHAFUNC] = D3DCMP_ALWAYS;
    iRenderStates[D3DRENDERSTATE_TEXTUREFACTOR] = 0xFFFFFFFF;
    // Only stage 0 starts active: it multiplies the texture colour by the current colour and takes
    // alpha from the texture. The later stages are disabled but still get complete arguments, so
    // enabling one needs only its operations set.
    for (DWORD stage = 0; stage < kTextureStageCount; ++stage) {
        auto& s = iStageStates[stage];
        s[D3DTSS_COLOROP] = stage == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
        s[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
        s[D3DTSS_COLORARG2] = D3DTA_CURRENT;
        s[D3DTSS_ALPHAOP] = stage == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
        s[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
        s[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
        // Each stage reads the coordinate set of its own number by default.
        s[D3DTSS_TEXCOORDINDEX] = stage;
        s[D3DTSS_ADDRESS] = D3DTADDRESS_WRAP;
        s[D3DTSS_ADDRESSU] = D3DTADDRESS_WRAP;
        s[D3DTSS_ADDRESSV] = D3DTADDRESS_WRAP;
        s[D3DTSS_MAGFILTER] = D3DTFG_POINT;
        s[D3DTSS_MINFILTER] = D3DTFN_POINT;
        s[D3DTSS_MIPFILTER] = D3DTFP_NONE;
    }
}

CDeviceBase::~CDeviceBase()
{
    // Viewports can outlive the device if callers still hold them, so their back pointer is
    // cleared before the release. Otherwise a viewport destroyed here would call ViewportGone
    // while the list is being walked.
    for (CMemoryTexture*& t : iTextures)
        SafeRelease(t);
    if (iCurrent != nullptr)
        iCurrent->Release();
    for (CViewport3* v : iViewports) {
        v->Device(nullptr);
        v->Release();
    }
    iTarget->Release();
}

HRESULT CDeviceBase::QueryInterface(REFIID, void** object)
{
    if (object != nullptr)
        *object = nullptr;
    return E_NOINTERFACE;
}

// Takes one reference per viewport however often it is added: a repeat on the same device succeeds
// without a second entry. A viewport belonging to another device is refused until that device
// deletes it.
HRESULT CDeviceBase::AddViewport(IDirect3DViewport3* viewport)
{
    auto* v = dynamic_cast<CViewport3*>(viewport);
    if (v == nullptr || (v->Device() != nullptr && v->Device() != this))
        return DDERR_INVALIDPARAMS;
    if (v->Device() == this)
        return D3D_OK;
    v->AddRef();
    v->Device(this);
    iViewports.push_back(v);
    return D3D_OK;
}

HRESULT CDeviceBase::DeleteViewport(IDirect3DViewport3* viewport)
{
    auto* v = dynamic_cast<CViewport3*>(viewport);
    // A null or foreign pointer becomes null in the cast, and null is never stored in the list, so
    // both end as invalid parameters.
    auto it = std::find(iViewports.begin(), iViewports.end(), v);
    if (it == iViewports.end())
        return DDERR_INVALIDPARAMS;
    iViewports.erase(it);
    // A current viewport carries two device references, one for the list and one for being
    // current. Both must go, and the list's one goes last because v is still used below.
    if (iCurrent == v) {
        iCurrent->Release();
        iCurrent = nullptr;
    }
    v->Device(nullptr);
    v->Release();
    return D3D_OK;
}

// Called from the viewport's destructor, so the pointers are dropped without a Release; the
// object's count has already run out.
void CDeviceBase::ViewportGone(CViewport3& viewport)
{
    std::erase(iViewports, &viewport);
    if (iCurrent == &viewport)
        iCurrent = nullptr;
}

HRESULT CDeviceBase::SetCurrentViewport(IDirect3DViewport3* viewport)
{
    auto* v = dynamic_cast<CViewport3*>(viewport);
    if (v == nullptr || v->Device() != this)
        return DDERR_INVALIDPARAMS;
    // The new reference comes before the old one is released, so choosing the viewport that is
    // already current cannot destroy it.
    v->AddRef();
    if (iCurrent != nullptr)
        iCurrent->Release();
    iCurrent = v;
    ViewportChanged(*v);
    return D3D_OK;
}

// The caller owns the returned reference. With no current viewport the output is set to null and
// the result is DDERR_NOTFOUND.
HRESULT CDeviceBase::GetCurrentViewport(IDirect3DViewport3** viewport)
{
    if (viewport == nullptr)
        return DDERR_INVALIDPARAMS;
    *viewport = iCurrent;
    if (iCurrent != nullptr)
        iCurrent->AddRef();
    return iCurrent != nullptr ? D3D_OK : DDERR_NOTFOUND;
}

HRESULT CDeviceBase::EnumTextureFormats(LPD3DENUMPIXELFORMATSCALLBACK callback, LPVOID context)
{
    if (callback == nullptr)
        return DDERR_INVALIDPARAMS;
    // The loop variable is a copy, so a callback that writes to the format cannot alter the shared
    // table.
    for (DDPIXELFORMAT format : TextureFormats())
        if (callback(&format, context) == D3DENUMRET_CANCEL)
            break;
    return D3D_OK;
}

HRESULT CDeviceBase::BeginScene()
{
    if (iInScene)
        return D3DERR_SCENE_IN_SCENE;
    if (iTarget->Lost())
        return DDERR_SURFACELOST;
    // The flag is set before the hook, so InScene already reports true inside SceneBegun.
    iInScene = true;
    SceneBegun();
    return D3D_OK;
}

HRESULT CDeviceBase::EndScene()
{
    if (!iInScene)
        return D3DERR_SCENE_NOT_IN_SCENE;
    // The hook sees the scene as closed. A lost target is not tested here, so a scene can still be
    // ended after the surface is lost.
    iInScene = false;
    SceneEnded();
    return D3D_OK;
}

HRESULT CDeviceBase::DrawPrimitive(D3DPRIMITIVETYPE type, DWORD vertexFormat, LPVOID vertices, DWORD count,
                                   DWORD flags)
{
    if (!iInScene)
        return D3DERR_SCENE_NOT_IN_SCENE;
    // Relies on the primitive types being consecutive numbers from point list to triangle fan.
    if (type < D3DPT_POINTLIST || type > D3DPT_TRIANGLEFAN)
        return D3DERR_INVALIDPRIMITIVETYPE;
    const DWORD size = VertexSize(vertexFormat);
    if (size == 0)
        return D3DERR_INVALIDVERTEXTYPE;
    if (count > D3DMAXNUMVERTICES)
        return D3DERR_TOOMANYVERTICES;
    // A null pointer is accepted with a count of zero; Draw then still runs, with nothing to draw.
    if (vertices == nullptr && count != 0)
        return DDERR_INVALIDPARAMS;
    if (iTarget->Lost())
        return DDERR_SURFACELOST;
    const auto* in = static_cast<const std::uint8_t*>(vertices);
    const D3DTLVERTEX2* out;
    if (vertexFormat == D3DFVF_TLVERTEX2) {
        // This format already has the layout of D3DTLVERTEX2, so the array is copied in one block.
        // The buffer is a member so that its capacity is reused between calls.
        iDecoded.resize(count);
        if (count != 0)
            std::memcpy(iDecoded.data(), in, static_cast<std::size_t>(count) * sizeof(D3DTLVERTEX2));
    } else {
        // Fields missing from the input keep these defaults: rhw 1, opaque white diffuse, zero
        // specular and zero coordinates. White leaves a texture unchanged when it is modulated.
        iDecoded.assign(count, D3DTLVERTEX2{0, 0, 0, 1, 0xFFFFFFFF, 0, 0, 0, 0, 0});
        for (DWORD i = 0; i < count; ++i) {
            // Input vertices are packed with a stride of size, so with 28-byte vertices number 3
            // starts at byte 84. The reads below must follow the order position, diffuse,
            // specular, texture sets, because p advances only past fields that are present.
            const std::uint8_t* p = in + static_cast<std::size_t>(i) * size;
            D3DTLVERTEX2& v = iDecoded[i];
            std::memcpy(&v.sx, p, 16);
            p += 16;
            if ((vertexFormat & D3DFVF_DIFFUSE) != 0) {
                std::memcpy(&v.color, p, 4);
                p += 4;
            }
            if ((vertexFormat & D3DFVF_SPECULAR) != 0) {
                std::memcpy(&v.specular, p, 4);
                p += 4;
            }
            const DWORD textures = (vertexFormat >> 8) & 0xF;
            if (textures >= 1) {
                std::memcpy(&v.tu, p, 8);
                p += 8;
            }
            if (textures >= 2)
                std::memcpy(&v.tu2, p, 8);
        }
    }
    out = iDecoded.data();
    Draw(type, out, count, vertexFormat, flags);
    return D3D_OK;
}

HRESULT CDeviceBase::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    if (value == nullptr || state >= kRenderStateCount)
        return DDERR_INVALIDPARAMS;
    *value = iRenderStates[state];
    return D3D_OK;
}

// Only the state number is checked; the value is stored as given, and the hook runs even when it
// equals the old one.
HRESULT CDeviceBase::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    if (state >= kRenderStateCount)
        return DDERR_INVALIDPARAMS;
    iRenderStates[state] = value;
    RenderStateSet(state, value);
    return D3D_OK;
}

HRESULT CDeviceBase::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD* value)
{
    if (value == nullptr || stage >= kTextureStageCount || state >= kTextureStageStateCount)
        return DDERR_INVALIDPARAMS;
    *value = iStageStates[stage][state];
    return D3D_OK;
}

HRESULT CDeviceBase::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
{
    if (stage >= kTextureStageCount || state >= kTextureStageStateCount)
        return DDERR_INVALIDPARAMS;
    iStageStates[stage][state] = value;
    // The old single addressing state sets both directions.
    if (state == D3DTSS_ADDRESS) {
        iStageStates[stage][D3DTSS_ADDRESSU] = value;
        iStageStates[stage][D3DTSS_ADDRESSV] = value;
    }
    // The hook runs once with the state that was set. For D3DTSS_ADDRESS a derived device must
    // therefore treat both directions as changed, since no separate calls follow for U and V.
    StageStateSet(stage, state, value);
    return D3D_OK;
}

HRESULT CDeviceBase::GetTexture(DWORD stage, IDirect3DTexture2** texture)
{
    if (texture == nullptr || stage >= kTextureStageCount)
        return DDERR_INVALIDPARAMS;
    *texture = iTextures[stage];
    // The caller receives its own reference; an empty stage yields null and still succeeds.
    if (*texture != nullptr)
        (*texture)->AddRef();
    return D3D_OK;
}

HRESULT CDeviceBase::SetTexture(DWORD stage, IDirect3DTexture2* texture)
{
    if (stage >= kTextureStageCount)
        return DDERR_INVALIDPARAMS;
    auto* t = dynamic_cast<CMemoryTexture*>(texture);
    // Null is a valid way to empty the stage, whereas a texture of another class makes the cast
    // fail and is refused.
    if (texture != nullptr && t == nullptr)
        return DDERR_INVALIDPARAMS;
    // Referencing first keeps the texture alive when the same one is set again and the stage held
    // its last reference.
    if (t != nullptr)
        t->AddRef();
    SafeRelease(iTextures[stage]);
    iTextures[stage] = t;
    TextureSet(stage, t);
    return D3D_OK;
}

HRESULT CDeviceBase::ClearViewport(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags,
                                   D3DCOLOR color, D3DVALUE z)
{
    ClearMemory(viewport, count, rects, flags, color, z);
    return D3D_OK;
}

void CDeviceBase::ClearMemory(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags,
                              D3DCOLOR color, D3DVALUE z)
{
    const DDPIXELFORMAT& f = iTarget->PixelFormat();
    // The colour arrives as alpha, red, green, blue from the top byte down, and each 8-bit channel
    // is packed into the target's own mask.
    const DWORD pixel = PackChannel(f.dwRBitMask, (color >> 16) & 0xFF) | PackChannel(f.dwGBitMask, (color >> 8) & 0xFF) |
                        PackChannel(f.dwBBitMask, color & 0xFF) | PackChannel(f.dwRGBAlphaBitMask, color >> 24);
    CMemorySurface* zb = ZBuffer();
    DWORD depth = 0;
    if (zb != nullptr) {
        // A z-buffer whose format states no depth mask is treated as 16 bits deep.
        const DWORD mask = zb->PixelFormat().dwZBitMask != 0 ? zb->PixelFormat().dwZBitMask : 0xFFFF;
        depth = PackDepth(mask, z);
    }
    // No rectangle means the viewport.
    const D3DRECT whole{static_cast<LONG>(viewport.dwX), static_cast<LONG>(viewport.dwY),
                        static_cast<LONG>(viewport.dwX + viewport.dwWidth), static_cast<LONG>(viewport.dwY + viewport.dwHeight)};
    const DWORD n = rects != nullptr ? count : 1;
    for (DWORD i = 0; i < n; ++i) {
        const D3DRECT& r = rects != nullptr ? rects[i] : whole;
        // Clipped to the viewport, as the device clips.
        RECT c{std::max<LONG>(r.x1, whole.x1), std::max<LONG>(r.y1, whole.y1), std::min<LONG>(r.x2, whole.x2),
               std::min<LONG>(r.y2, whole.y2)};
        // A viewport of 640 by 480 at the origin cuts the rectangle 600,400,700,500 to
        // 600,400,640,480. One lying wholly outside ends with right at or below left, or bottom at
        // or below top, and is skipped.
        if (c.right <= c.left || c.bottom <= c.top)
            continue;
        DDBLTFX fx{sizeof(DDBLTFX), {pixel}};
        if ((flags & D3DCLEAR_TARGET) != 0)
            iTarget->Blt(&c, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
        // Asking for a depth clear without an attached z-buffer is ignored, not an error.
        if ((flags & D3DCLEAR_ZBUFFER) != 0 && zb != nullptr) {
            fx.dwFillDepth = depth;
            zb->Blt(&c, nullptr, nullptr, DDBLT_DEPTHFILL | DDBLT_WAIT, &fx);
        }
    }
}

CViewport3::~CViewport3()
{
    if (iDevice != nullptr)
        iDevice->ViewportGone(*this);
}

HRESULT CViewport3::SetViewport2(D3DVIEWPORT2* viewport)
{
    if (viewport == nullptr || viewport->dwWidth == 0 || viewport->dwHeight == 0)
        return DDERR_INVALIDPARAMS;
    if (iDevice == nullptr)
        return D3DERR_VIEWPORTHASNODEVICE;
    const CMemorySurface& target = iDevice->Target();
    // The sums are made in 64 bits because 32 would wrap: an offset of 0xFFFFFFFF plus a width of
    // 2 would come out as 1 and seem to fit.
    if (static_cast<std::uint64_t>(viewport->dwX) + viewport->dwWidth > target.Width() ||
        static_cast<std::uint64_t>(viewport->dwY) + viewport->dwHeight > target.Height())
        return DDERR_INVALIDPARAMS;
    iViewport = *viewport;
    iViewport.dwSize = sizeof(D3DVIEWPORT2);
    iSet = true;
    // A viewport that is not current stays silent here; the device hears of it when
    // SetCurrentViewport selects it.
    if (iDevice->CurrentViewport() == this)
        iDevice->ViewportChanged(*this);
    return D3D_OK;
}

HRESULT CViewport3::GetViewport2(D3DVIEWPORT2* viewport)
{
    if (viewport == nullptr)
        return DDERR_INVALIDPARAMS;
    // Succeeds only after SetViewport2 has accepted a rectangle, so the initial values are not
    // handed out.
    if (!iSet)
        return D3DERR_VIEWPORTHASNODEVICE;
    *viewport = iViewport;
    return D3D_OK;
}

// Works on this viewport's own rectangle whether or not it is the current one, and needs no open
// scene. The last argument is ignored.
HRESULT CViewport3::Clear2(DWORD count, D3DRECT* rects, DWORD flags, D3DCOLOR color, D3DVALUE z, DWORD)
{
    if (iDevice == nullptr)
        return D3DERR_VIEWPORTHASNODEVICE;
    if (count != 0 && rects == nullptr)
        return DDERR_INVALIDPARAMS;
    if (iDevice->Target().Lost())
        return DDERR_SURFACELOST;
    return iDevice->ClearViewport(iViewport, count, rects, flags, color, z);
}

} // namespace host
