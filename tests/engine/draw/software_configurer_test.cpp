/*
 * Checks how the software configurer turns a material into rasterizer state: render type, constant
 * colour, texture and palette bindings, colour key and transparency weights. The fixture holds
 * real surfaces, a rasterizer and the configurer; a test builds a material, begins a class with it
 * and reads the result back from the rasterizer and from the global raster variables. Ending the
 * class has to release what beginning it locked and bound. Because those globals keep their values
 * between calls, a test can also prove that a call changed nothing.
 */
#include "engine/draw/software_configurer.h"

#include <gtest/gtest.h>

#include "engine/render/system_memory_surface.h"

namespace {

using namespace Vezaziz;
using Material = CTMaterial<CUnifiedTexture*>;
using R = CSoftwareDataRasterizer;

const CPixelFormat k565(CPixelFormat::r5g6b5);

class SoftwareConfigurerTest : public ::testing::Test {
protected:
    // Gouraud is switched on for each test, and tests that need another setting change it
    // themselves. The palette of the 8-bit texture is in 5-6-5, like the target.
    void SetUp() override
    {
        iTexture.SystemMemorySurface().Initialize(16, 16, k565);
        iPaletted.SystemMemorySurface().Initialize(16, 16, CPixelFormat(CPixelFormat::palette8), 256, 35, k565);
        iR.RenderBuffer(&iTarget);
        iR.ZBuffer(&iDepth);
        iC.Gouraud(true);
    }
    // The colours are picked so that each channel can be recognised after conversion. Diffuse
    // packs to FFFF7F00, since 0.5 × 255 = 127.5 is cut to 7F. Specular holds the transparency
    // weights: red, green and blue for drawn classes, the fourth value for sorted ones.
    Material Make(std::uint32_t flag, CUnifiedTexture* texture)
    {
        Material m;
        m.iFlag = flag;
        m.iTexture = texture;
        m.iDiffuse = CT4DVector<float>(1.0f, 0.5f, 0.0f, 1.0f);
        m.iSpecular = CT4DVector<float>(0.25f, 0.5f, 0.75f, 0.5f);
        return m;
    }
    // Whether the texture is locked for writing and bound.
    bool Taken(const CUnifiedTexture& t) const
    {
        return (t.SystemMemorySurface().Flag() & CSurface::write) != 0 && iR.TextureBuffer() == &t.SystemMemorySurface();
    }

    CSystemMemorySurface iTarget{32, 32, k565};
    CSystemMemorySurface iDepth{32, 32, CPixelFormat(CPixelFormat::z32)};
    CUnifiedTexture iTexture, iPaletted;
    // Declared after the surfaces it is pointed at, so it is destroyed before them.
    CSoftwareRasterizer iR;
    CTSoftwareConfigurer<Material> iC;
};

TEST_F(SoftwareConfigurerTest, DrawnClassRenderTypes)
{
    constexpr std::uint32_t tex = R::perspective | R::texture;
    struct Case {
        std::uint32_t flag;
        bool gouraud;
        bool zbuffer;
        std::uint32_t type;
    };
    // Additive wins when both blend flags are set, and those blended types carry no gouraudmono
    // even with Gouraud on. The depth type is added only when the z-buffer is switched on.
    const Case cases[] = {
        {0, true, false, tex | R::gouraudmono},
        {0, false, false, tex},
        {0, true, true, tex | R::zi32b32 | R::gouraudmono},
        {CMaterial::opacity, true, false, tex | R::opacity | R::gouraudmono},
        {CMaterial::additive, true, false, tex | R::addTransparency},
        {CMaterial::substractive, true, false, tex | R::destSubSrcTransparency},
        {CMaterial::additive | CMaterial::substractive, true, false, tex | R::addTransparency},
        {CMaterial::variable | CMaterial::additive, true, false, tex | R::varTransparency | R::addTransparency},
        {CMaterial::variable | CMaterial::substractive, false, false,
         tex | R::varTransparency | R::destSubSrcTransparency},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        iC.Gouraud(c.gouraud);
        iC.Zbuffer(c.zbuffer);
        const Material m = Make(c.flag, &iTexture);
        EXPECT_EQ(iC.BeginClass(&iR, &m, nullptr, 7), CPolygonPipeline::draw);
        EXPECT_TRUE(Taken(iTexture));
        EXPECT_EQ(rasterizerFlag2, c.type);
        EXPECT_EQ(iR.ConstantColor().iColor, 0xFFFF7F00u);
        // The weights come from the specular colour in 32nds and are checked only where the render
        // type uses them.
        if (c.flag & CMaterial::variable) {
            EXPECT_EQ(rasterizerGlobalAlphaR, 8);  // 0.25 × 32
            EXPECT_EQ(rasterizerGlobalAlphaG, 16);
            EXPECT_EQ(rasterizerGlobalAlphaB, 24);
        }
        // Unlocking and unbinding here lets the next case lock the same texture again.
        iC.EndClass(&iR, &m, nullptr);
        EXPECT_EQ(iTexture.SystemMemorySurface().Flag() & CSurface::locked, 0u);
        EXPECT_EQ(iR.TextureBuffer(), nullptr);
    }
}

TEST_F(SoftwareConfigurerTest, ClassesThatAreNotDrawn)
{
    // A marker colour that no material here produces, so an untouched constant colour can be told
    // from one set to the diffuse.
    iR.ConstantColor(CRGBAColor(0x11223344u));
    EXPECT_EQ(iC.BeginClass(&iR, nullptr, nullptr, 0), CPolygonPipeline::skip);
    EXPECT_EQ(iR.ConstantColor().iColor, 0x11223344u);
    iC.EndClass(&iR, nullptr, nullptr);
    const Material sorted = Make(CMaterial::variable, &iTexture);
    // A class put off for sorting leaves colour and texture alone; BeginSortedClass sets them up
    // when its faces are drawn.
    EXPECT_EQ(iC.BeginClass(&iR, &sorted, nullptr, 0), CPolygonPipeline::sort);
    EXPECT_EQ(iR.ConstantColor().iColor, 0x11223344u);
    EXPECT_EQ(iR.TextureBuffer(), nullptr);
    // An untextured class sets its colour and is skipped.
    const Material plain = Make(0, nullptr);
    EXPECT_EQ(iC.BeginClass(&iR, &plain, nullptr, 0), CPolygonPipeline::skip);
    EXPECT_EQ(iR.ConstantColor().iColor, 0xFFFF7F00u);
    iC.EndClass(&iR, &plain, nullptr);
}

TEST_F(SoftwareConfigurerTest, DiffuseChannelsPackTruncatedAndSaturated)
{
    Material m = Make(0, nullptr);
    // Scaled by 255, red is -1 and comes out as FF, green is -0.5 and is cut to 0, blue is 510 and
    // saturates to FF, and alpha is 254.7 and is cut to FE.
    m.iDiffuse = CT4DVector<float>(-1.0f / 255.0f, -0.5f / 255.0f, 2.0f, 0.999f);
    iC.BeginClass(&iR, &m, nullptr, 0);
    EXPECT_EQ(iR.ConstantColor().iColor, 0xFEFF00FFu);
}

TEST_F(SoftwareConfigurerTest, PalettedTexturesAndColourKeys)
{
    const Material keyed = Make(CMaterial::opacity, &iPaletted);
    iC.Gouraud(false);
    EXPECT_EQ(iC.BeginClass(&iR, &keyed, nullptr, 0), CPolygonPipeline::draw);
    EXPECT_EQ(rasterizerFlag2, R::perspective | R::texture | R::palette | R::opacity);
    EXPECT_EQ(iR.PaletteBuffer(), &iPaletted.SystemMemorySurface().Palette());
    // The key for an 8-bit texture is compared with texels before the palette lookup, so it is an
    // index, 255, and not a colour.
    EXPECT_EQ(rasterizerChromaKeyColor, 255u);
    iC.EndClass(&iR, &keyed, nullptr);
    EXPECT_EQ(iR.PaletteBuffer(), nullptr);
    EXPECT_EQ(iPaletted.SystemMemorySurface().Palette().Flag() & CSurface::locked, 0u);
    // A 16-bit texture is keyed by white in its own format.
    const Material white = Make(CMaterial::opacity, &iTexture);
    iC.BeginClass(&iR, &white, nullptr, 0);
    EXPECT_EQ(iR.ChromaKey().iColor, 0xFFFFFFFFu);
    EXPECT_EQ(rasterizerChromaKeyColor, 0xFFFFu);
    iC.EndClass(&iR, &white, nullptr);
}

TEST_F(SoftwareConfigurerTest, SortedRuns)
{
    iC.Gouraud(false);
    iC.Zbuffer(true);
    // Additive is set on purpose: the expected type below lacks addTransparency, so a sorted run
    // blends by weight whatever that flag says. It also has gouraudmono although Gouraud is off.
    const Material m = Make(CMaterial::variable | CMaterial::additive | CMaterial::opacity, &iTexture);
    iC.BeginSortedClass(&iR, &m, nullptr, 0);
    EXPECT_TRUE(Taken(iTexture));
    EXPECT_EQ(rasterizerFlag2, R::perspective | R::texture | R::opacity | R::varTransparency | R::gouraudmono |
                                   R::zi32b32);
    // One weight for the three channels, 0.5 as a channel: 127/255.
    EXPECT_EQ(rasterizerGlobalAlphaR, 15);
    // 127 × 32 / 255 is 15.9, cut to 15. Taking 0.5 × 32 directly would give 16, and the specular
    // red, green and blue would give 8, 16 and 24.
    EXPECT_EQ(rasterizerGlobalAlphaG, 15);
    EXPECT_EQ(rasterizerGlobalAlphaB, 15);
    iC.EndSortedClass(&iR, &m, nullptr);
    EXPECT_EQ(iR.TextureBuffer(), nullptr);
    // Untextured sorted faces: flat, in their own colour.
    iR.ConstantColor(CRGBAColor(0x11223344u));
    const Material flat = Make(CMaterial::variable, nullptr);
    iC.BeginSortedClass(&iR, &flat, nullptr, 0);
    EXPECT_EQ(rasterizerFlag2, R::flat | R::zi32b32);
    EXPECT_EQ(iR.ConstantColor().iColor, 0xFFFF7F00u);
    // Null: nothing changes.
    iC.BeginSortedClass(&iR, nullptr, nullptr, 0);
    // Still the type left by the flat run above, since the null material returned without writing
    // it.
    EXPECT_EQ(rasterizerFlag2, R::flat | R::zi32b32);
    iC.EndSortedClass(&iR, nullptr, nullptr);
}

} // namespace
