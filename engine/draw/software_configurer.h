// The configurer of the software draw stage: for every material class it
// answers skip, draw or sort and turns the material into the software
// rasterizer's state: the texture and palette (locked for the class), the
// colour key, the constant colour, the blend weights and the render type.
// Its only state is two switches that the callers set between draws.
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/material.h"
#include "engine/core/pixel_format.h"
#include "engine/render/polygon_pipeline.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/texture.h"

namespace Vezaziz {

template <class Material>
class CTSoftwareConfigurer {
public:
    using MaterialType = Material;
    using R = CSoftwareDataRasterizer;

    void Gouraud(bool on) { gouraud = on; }
    bool IsGouraud() const { return gouraud; }
    void Zbuffer(bool on) { zbuffer = on; }
    bool HasZbuffer() const { return zbuffer; }

    void Initialize() {}
    void BeginScene() {}
    void EndScene() {}

    unsigned BeginClass(CSoftwareRasterizer* r, const Material* material, const Material*, unsigned)
    {
        if (material == nullptr)
            return CPolygonPipeline::skip;
        const std::uint32_t f = material->iFlag;
        if ((f & CMaterial::variable) && !(f & (CMaterial::additive | CMaterial::substractive)))
            return CPolygonPipeline::sort;
        r->ConstantColor(CRGBAColor(material->Diffuse()));
        if (material->iTexture == nullptr)
            return CPolygonPipeline::skip;
        std::uint32_t type = TakeTexture(r, *material);
        if (zbuffer)
            type |= R::zbuffer;
        if (f & CMaterial::variable) {
            r->GlobalAlpha(material->Specular());
            type |= R::varTransparency;
        }
        if (f & CMaterial::additive)
            type |= R::addTransparency;
        else if (f & CMaterial::substractive)
            type |= R::destSubSrcTransparency;
        else if (gouraud)
            type |= R::gouraudmono;
        r->RenderType(type);
        return CPolygonPipeline::draw;
    }
    void EndClass(CSoftwareRasterizer* r, const Material* material, const Material*) { Release(r, material); }

    void BeginSortedClass(CSoftwareRasterizer* r, const Material* material, const Material*, unsigned)
    {
        if (material == nullptr)
            return;
        if (material->iTexture == nullptr) {
            // Untextured translucent faces are drawn flat in their own
            // colour, not in whatever constant colour came last.
            r->ConstantColor(CRGBAColor(material->Diffuse()));
            r->RenderType(zbuffer ? R::flat | R::zbuffer : R::flat);
            return;
        }
        std::uint32_t type = TakeTexture(r, *material) | R::varTransparency | R::gouraudmono;
        const float w = ChannelStep(material->Specular().iC[3]);
        r->GlobalAlpha(CT4DVector<float>(w, w, w, w));
        if (zbuffer)
            type |= R::zbuffer;
        r->RenderType(type);
    }
    void EndSortedClass(CSoftwareRasterizer* r, const Material* material, const Material*) { Release(r, material); }

    bool gouraud = false;
    bool zbuffer = false;

private:
    // A weight as an 8-bit channel holds it: in steps of 1/255.
    static float ChannelStep(float weight)
    {
        return CT4DVector<float>(CRGBAColor(CT4DVector<float>(0.0f, 0.0f, 0.0f, weight))).iC[3];
    }
    static bool Paletted(const CSurface& s) { return (s.PixelFormat().Flag() & CPixelFormat::paletted) != 0; }

    // Locks the texture (and its palette) for the rasterizer; the colour
    // key of an opacity material is set after, in the texture's format.
    static std::uint32_t TakeTexture(CSoftwareRasterizer* r, const Material& m)
    {
        CSystemMemorySurface& s = m.iTexture->SystemMemorySurface();
        s.Lock(CSurface::write, 0);
        r->TextureBuffer(&s);
        std::uint32_t type = R::perspective | R::texture;
        const bool paletted = Paletted(s);
        if (paletted) {
            s.Palette().Lock(CSurface::write, 0);
            r->PaletteBuffer(&s.Palette());
            type |= R::palette;
        }
        if (m.iFlag & CMaterial::opacity) {
            if (paletted)
                r->ChromaKey(static_cast<unsigned char>(255));
            else
                r->ChromaKey(CRGBAColor(0xFFFFFFFFu));
            type |= R::opacity;
        }
        return type;
    }
    static void Release(CSoftwareRasterizer* r, const Material* m)
    {
        if (m == nullptr || m->iTexture == nullptr)
            return;
        CSystemMemorySurface& s = m->iTexture->SystemMemorySurface();
        s.Unlock();
        r->TextureBuffer(nullptr);
        if (Paletted(s)) {
            s.Palette().Unlock();
            r->PaletteBuffer(nullptr);
        }
    }
};

// The software draw stage's rasterizer and configurer.
extern CSoftwareRasterizer sceneSoftwareRasterizer;
extern CTSoftwareConfigurer<CTMaterial<CUnifiedTexture*>> sceneSoftwareConfigurer;

} // namespace Vezaziz
