// The configurer of the Direct3D draw stage: for every material class it
// answers skip, draw or sort, and puts the device and the Direct3D
// rasterizer into the state that draws the class: the stage-0 texture and
// its colour and alpha operations, blending, the alpha test, z use and z
// writes, and the rasterizer's constant colour or alpha. It also sets the
// device's initial state from its capabilities and the defaults of every
// scene. No device result is looked at.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/console.h"
#include "engine/core/material.h"
#include "engine/core/pixel_format.h"
#include "engine/draw/direct3d_rasterizer.h"
#include "engine/render/polygon_pipeline.h"
#include "engine/render/texture.h"
#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/host/d3d.h"

namespace Vezaziz {

// Turns materials into device state in two passes. During the walk over the classes BeginClass
// either sets the state and answers draw, or answers skip or sort; the sorted pass then calls
// BeginSortedClass for the faces kept back. Render and stage states go straight to the shared
// CDirect3DDevice::cDevice, while constant colours go to the rasterizer, which writes them into
// the vertices as they arrive. State set for one class stays in force until another call replaces
// it. Initialize comes first, then BeginScene for each scene.
class CDirect3DConfigurerEnum {
public:
    enum : std::uint32_t { zbuffer = 0, wbuffer = 1 };
};

template <class Material>
class CTDirect3DConfigurer : private CDirect3DConfigurerEnum {
public:
    using MaterialType = Material;
    // Bits of caps, collected by Initialize; ColorRule reads modulate2x to pick its texture
    // operation.
    enum : std::uint32_t { alphaCompare = 1, sortAlpha = 2, modulate2x = 4 };

    bool IsGouraud() const { return gouraud != 0; }
    void Gouraud(bool on) { gouraud = on; }
    bool HasZbuffer() const { return zbuffer != 0; }
    void Zbuffer(bool on) { zbuffer = on; }
    bool IsValid() const { return valid != 0; }
    std::uint32_t Caps() const { return caps; }

    // Once, after the device exists: the capabilities and the initial state.
    void Initialize(char);
    void BeginScene();
    void EndScene() {}

    unsigned BeginClass(CDirect3DRasterizer* r, const Material* material, const Material* material2, unsigned info);
    // A batch is drawn with whatever state the device has at the flush, so it must go out before
    // the next class changes that state.
    void EndClass(CDirect3DRasterizer* r, const Material*, const Material*) { r->Flush(); }
    void BeginSortedClass(CDirect3DRasterizer* r, const Material* material, const Material* material2, unsigned info);
    void EndSortedClass(CDirect3DRasterizer* r, const Material*, const Material*) { r->Flush(); }

    // Running false colour, restarted by BeginScene so that the same sequence of classes gets the
    // same colours in every scene.
    std::uint32_t color = 0;
    std::uint32_t caps = 0;
    std::uint32_t mode = 0;
    std::uint8_t gouraud = 0;
    std::uint8_t zbuffer = 0;
    // The value BeginClass passes to ZENABLE when zbuffer is on. It is 0, which means no depth
    // test, until Initialize sets it.
    std::int32_t zbufferType = 0;
    CDirect3DDevice device;
    std::uint8_t valid = 0;
    std::uint8_t showLightMaps = 0;

private:
    // The device pointer is read anew on each call; without a device the call does nothing.
    static void Render(D3DRENDERSTATETYPE state, DWORD value)
    {
        if (IDirect3DDevice3* d = CDirect3DDevice::cDevice)
            d->SetRenderState(state, value);
    }
    static void Stage(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value)
    {
        if (IDirect3DDevice3* d = CDirect3DDevice::cDevice)
            d->SetTextureStageState(stage, state, value);
    }
    static void Texture(IDirect3DTexture2* texture)
    {
        if (IDirect3DDevice3* d = CDirect3DDevice::cDevice)
            d->SetTexture(0, texture);
    }
    // The material must have a texture: iTexture is dereferenced unchecked, so callers test it for
    // null first.
    static IDirect3DTexture2* DeviceTexture(const Material& m) { return m.iTexture->DirectDrawSurface().iTexture; }
    // More than one contiguous alpha bit: a 1555 texture does not count.
    static bool HasRealAlpha(const Material& m)
    {
        // An alpha mask of 0xF000 has four bits and counts; 0x8000 has one and does not, so such a
        // texture is blended by the material's alpha instead.
        return MaskBitCount(m.iTexture->DirectDrawSurface().PixelFormat().AlphaMask()) >= 2;
    }
    // Stage 0 combines the texture (argument 1) and the diffuse colour
    // (argument 2), both operations selecting the diffuse one.
    static void StageZeroSelectsDiffuse()
    {
        // The blocks below change only the two operations and rely on these arguments: SELECTARG1
        // then means the texture, SELECTARG2 the vertex colour, and MODULATE their product.
        Stage(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        Stage(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        Stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        Stage(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        Stage(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        Stage(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    }
    // The material's specular colour, packed, as the rasterizer's constant
    // colour and alpha.
    static void SpecularAsConstant(CDirect3DRasterizer* r, const Material& m) { r->ConstantColor(CRGBAColor(m.Specular())); }

    void FalseColorBlock(CDirect3DRasterizer* r);
    void TextureAlphaBlock(CDirect3DRasterizer* r);
    void MaterialAlphaBlock(CDirect3DRasterizer* r, const Material& m);
    void UntexturedSortedBlock(CDirect3DRasterizer* r, const Material& m);
    // Additive and subtractive classes: the colour from the texture, or the
    // texture times the material's specular colour when it is variable.
    void ColorRule(CDirect3DRasterizer* r, const Material& m);
};

// Without a device or a driver it returns early with caps at 0, before any state is set and before
// BeginScene is reached.
template <class Material>
void CTDirect3DConfigurer<Material>::Initialize(char)
{
    caps = 0;
    const CDirect3DDeviceDriver* driver = CDirect3D::DeviceDriver();
    if (CDirect3DDevice::cDevice == nullptr || driver == nullptr)
        return;
    // A hardware description with no flags set means there is no hardware device, so the
    // emulation's capabilities are read instead.
    const D3DDEVICEDESC& d = driver->hal.dwFlags != 0 ? driver->hal : driver->hel;
    const D3DPRIMCAPS& tri = d.dpcTriCaps;
    struct Named {
        DWORD caps;
        DWORD bit;
        const char* name;
    };
    const Named names[] = {
        {tri.dwSrcBlendCaps, D3DPBLENDCAPS_BOTHSRCALPHA, "src D3DBLENDCAPS_BOTHSRCALPHA"},
        {tri.dwSrcBlendCaps, D3DPBLENDCAPS_BOTHINVSRCALPHA, "src D3DPBLENDCAPS_BOTHINVSRCALPHA"},
        {tri.dwSrcBlendCaps, D3DPBLENDCAPS_SRCALPHA, "src D3DPBLENDCAPS_SRCALPHA"},
        {tri.dwSrcBlendCaps, D3DPBLENDCAPS_INVSRCALPHA, "src D3DPBLENDCAPS_INVSRCALPHA"},
        {tri.dwDestBlendCaps, D3DPBLENDCAPS_SRCALPHA, "dest D3DPBLENDCAPS_SRCALPHA"},
        {tri.dwDestBlendCaps, D3DPBLENDCAPS_INVSRCALPHA, "dest D3DPBLENDCAPS_INVSRCALPHA"},
        {tri.dwRasterCaps, D3DPRASTERCAPS_TRANSLUCENTSORTINDEPENDENT, "D3DPRASTERCAPS_TRANSLUCENTSORTINDEPENDENT"},
    };
    // These capabilities are only reported on the console; no bit of caps depends on them.
    for (const Named& n : names)
        if ((n.caps & n.bit) != 0)
            console << n.name << std::endl;
    // The width limit is strict: a device whose widest texture is exactly 256 does not get the
    // doubled operation, even if it reports it.
    if ((d.dwTextureOpCaps & D3DTEXOPCAPS_MODULATE2X) != 0 && d.dwMaxTextureWidth > 256) {
        caps |= modulate2x;
        console << "D3DTEXOPCAPS_MODULATE2X" << std::endl;
    }
    if ((tri.dwAlphaCmpCaps & (D3DPCMPCAPS_NEVER | D3DPCMPCAPS_LESS)) != 0) {
        Render(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATER);
        Render(D3DRENDERSTATE_ALPHAREF, 63);
        caps |= alphaCompare;
    }
    caps |= sortAlpha;
    Render(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    zbufferType = D3DZB_TRUE;
    Render(D3DRENDERSTATE_ZENABLE, D3DZB_TRUE);
    Render(D3DRENDERSTATE_TEXTUREPERSPECTIVE, TRUE);
    StageZeroSelectsDiffuse();
    Stage(0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
    Stage(0, D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP);
    Render(D3DRENDERSTATE_ZFUNC, D3DCMP_LESSEQUAL);
    Stage(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    // Ends in the same defaults that every scene starts from, with blending off and wrapped
    // addressing.
    BeginScene();
}

template <class Material>
void CTDirect3DConfigurer<Material>::BeginScene()
{
    Stage(0, D3DTSS_ADDRESSU, D3DTADDRESS_WRAP);
    Stage(0, D3DTSS_ADDRESSV, D3DTADDRESS_WRAP);
    Render(D3DRENDERSTATE_ALPHABLENDENABLE, FALSE);
    StageZeroSelectsDiffuse();
    Render(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE);
    Render(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE);
    color = 0;
    valid = 1;
}

template <class Material>
void CTDirect3DConfigurer<Material>::FalseColorBlock(CDirect3DRasterizer* r)
{
    // Successive calls in a scene give 0x102030, 0x204060, 0x306090 and so on. The sum is one
    // integer, so channels carry into each other: the sixth is 0x60C120, where blue has overflowed
    // into green.
    color += 0x102030u;
    r->ConstantColor(CRGBAColor(color));
    // The std::uint8_t overload is the switch, the CRGBAColor overload above stores the value.
    // With the switch on, the rasterizer overwrites every vertex colour with that value.
    r->ConstantColor(std::uint8_t{1});
    Stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    Render(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
}

template <class Material>
void CTDirect3DConfigurer<Material>::TextureAlphaBlock(CDirect3DRasterizer* r)
{
    // Both constants are switched off because colour and alpha come from the texture here; an
    // earlier class may have left either one on.
    r->ConstantAlpha(0);
    r->ConstantColor(std::uint8_t{0});
    Render(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
    Stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    Stage(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    Render(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
    // This factor also fixes the destination to one minus source alpha and overrides DESTBLEND,
    // which is why none is set here. A texel alpha of 0.25 gives a quarter texel and three
    // quarters of the frame.
    Render(D3DRENDERSTATE_SRCBLEND, D3DBLEND_BOTHSRCALPHA);
    // A translucent face leaves no depth behind, so it cannot hide what is drawn after it. Writes
    // stay off until BeginClass next answers draw.
    Render(D3DRENDERSTATE_ZWRITEENABLE, FALSE);
}

template <class Material>
void CTDirect3DConfigurer<Material>::MaterialAlphaBlock(CDirect3DRasterizer* r, const Material& m)
{
    // The alpha switch replaces only the top byte of each vertex colour and works only while the
    // colour switch is off. With a specular alpha of 0x80, vertex colour 0xFF336699 becomes
    // 0x80336699.
    r->ConstantAlpha(1);
    r->ConstantColor(std::uint8_t{0});
    SpecularAsConstant(r, m);
    Stage(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    // Alpha is taken from the vertex colour, which now carries the material's alpha; the texture's
    // own alpha plays no part in the blend.
    Stage(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    Render(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
    Render(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    Render(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    if (m.iFlag & CMaterial::opacity) {
        Render(D3DRENDERSTATE_ALPHATESTENABLE, TRUE);
        Render(D3DRENDERSTATE_ALPHAREF, 1);
        Render(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    } else {
        Render(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
    }
}

// A translucent run without a texture: the vertex colours with the
// material's alpha, blended; nothing of an earlier class (its false colour,
// its texture and alpha operation, its blend factors) stays in force.
template <class Material>
void CTDirect3DConfigurer<Material>::UntexturedSortedBlock(CDirect3DRasterizer* r, const Material& m)
{
    // Unbinds the texture of the previous class; both operations below then select the vertex
    // colour, so nothing is sampled.
    Texture(nullptr);
    r->ConstantColor(std::uint8_t{0});
    r->ConstantAlpha(1);
    SpecularAsConstant(r, m);
    Stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    Stage(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    Render(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
    Render(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    Render(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    Render(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
}

template <class Material>
void CTDirect3DConfigurer<Material>::ColorRule(CDirect3DRasterizer* r, const Material& m)
{
    if (m.iFlag & CMaterial::variable) {
        SpecularAsConstant(r, m);
        // The specular constant replaces the vertex colours altogether, so lighting stored in them
        // does not show in such a class.
        r->ConstantColor(std::uint8_t{1});
        // The doubled form makes half intensity the neutral value: texture 0.6 times specular 0.5
        // is 0.3, doubled back to 0.6. Plain MODULATE leaves it at 0.3.
        Stage(0, D3DTSS_COLOROP, (caps & modulate2x) ? D3DTOP_MODULATE2X : D3DTOP_MODULATE);
    } else {
        r->ConstantColor(std::uint8_t{0});
        Stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    }
}

// The pipeline calls this when the material pair changes in the farthest-first pass, after
// EndSortedClass has flushed. The tests run in a fixed order: the texture must be known to exist
// before its pixel format is asked for alpha.
template <class Material>
void CTDirect3DConfigurer<Material>::BeginSortedClass(CDirect3DRasterizer* r, const Material* material,
                                                       const Material*, unsigned)
{
    if (material == nullptr) {
        FalseColorBlock(r);
        return;
    }
    if (material->iTexture == nullptr) {
        UntexturedSortedBlock(r, *material);
        return;
    }
    Texture(DeviceTexture(*material));
    if (HasRealAlpha(*material))
        TextureAlphaBlock(r);
    else
        MaterialAlphaBlock(r, *material);
}

// The answer steers the pipeline: draw sends the faces now and is followed by EndClass, sort keeps
// them for BeginSortedClass, and skip passes over them.
template <class Material>
unsigned CTDirect3DConfigurer<Material>::BeginClass(CDirect3DRasterizer* r, const Material* material,
                                                     const Material*, unsigned)
{
    if (material == nullptr) {
        FalseColorBlock(r);
        return CPolygonPipeline::skip;
    }
    const std::uint32_t f = material->iFlag;
    // Blending by alpha depends on drawing order, so these classes wait for the sorted pass and no
    // state is touched. Adding alone, or subtracting alone, gives the same result in any order, so
    // such classes are drawn at once even when variable.
    if ((f & CMaterial::variable) && !(f & (CMaterial::additive | CMaterial::substractive)))
        return CPolygonPipeline::sort;
    r->ConstantAlpha(0);
    if (material->iTexture == nullptr) {
        Stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        Render(D3DRENDERSTATE_ALPHABLENDENABLE, FALSE);
        return CPolygonPipeline::skip;
    }
    Texture(DeviceTexture(*material));
    if (f & (CMaterial::additive | CMaterial::substractive)) {
        const bool additive = (f & CMaterial::additive) != 0;
        // Additive is frame plus source; subtractive is frame times one minus source. A frame
        // value of 0.8 and a source of 0.25 give 1.05, clamped to 1, or 0.6. When both flags are
        // set, additive wins.
        Render(D3DRENDERSTATE_SRCBLEND, additive ? D3DBLEND_ONE : D3DBLEND_ZERO);
        Render(D3DRENDERSTATE_DESTBLEND, additive ? D3DBLEND_ONE : D3DBLEND_INVSRCCOLOR);
        Render(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
        ColorRule(r, *material);
        Render(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
        // Depth is still tested against opaque faces, but not written, so overlapping faces of
        // these classes all contribute.
        Render(D3DRENDERSTATE_ZWRITEENABLE, FALSE);
        Render(D3DRENDERSTATE_ZENABLE, zbuffer ? static_cast<DWORD>(zbufferType) : 0);
        valid = 1;
        return CPolygonPipeline::draw;
    }
    // Writes are set explicitly in both branches, because an additive, subtractive or translucent
    // class before this one may have turned them off.
    if (zbuffer) {
        Render(D3DRENDERSTATE_ZWRITEENABLE, TRUE);
        Render(D3DRENDERSTATE_ZENABLE, static_cast<DWORD>(zbufferType));
    } else {
        Render(D3DRENDERSTATE_ZWRITEENABLE, 0);
        Render(D3DRENDERSTATE_ZENABLE, 0);
    }
    r->ConstantColor(std::uint8_t{0});
    r->ConstantAlpha(0);
    // Without gouraud the texture is shown as it is and the vertex colours are ignored.
    Stage(0, D3DTSS_COLOROP, gouraud ? D3DTOP_MODULATE : D3DTOP_SELECTARG1);
    if (f & CMaterial::opacity) {
        // ONE and ZERO write the source unchanged, so the cut-out effect comes entirely from the
        // alpha test.
        Render(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ONE);
        Render(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ZERO);
        Render(D3DRENDERSTATE_ALPHABLENDENABLE, TRUE);
        // The test looks at the alpha stage 0 puts out, so it must be the texture's. Reference 1
        // with GREATEREQUAL drops just the texels whose alpha is 0.
        Stage(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        Render(D3DRENDERSTATE_ALPHATESTENABLE, TRUE);
        Render(D3DRENDERSTATE_ALPHAREF, 1);
        Render(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    } else {
        Render(D3DRENDERSTATE_ALPHABLENDENABLE, FALSE);
        Render(D3DRENDERSTATE_ALPHATESTENABLE, FALSE);
    }
    valid = 1;
    return CPolygonPipeline::draw;
}

extern CTDirect3DConfigurer<CTMaterial<CUnifiedTexture*>> sceneDirect3DConfigurer;

} // namespace Vezaziz
