/*
 * Checks which Direct3D states the configurer sets for a class of polygons, given its material.
 * BeginClass answers whether the class is drawn now, sorted for later or skipped, and
 * BeginSortedClass sets the states when the sorted polygons are drawn. The recording device keeps
 * the last value of each state, and the rasterizer holds the constant colour and alpha, so the
 * tests read both after each call. Initialize must run first, since it reads the device's
 * capabilities and sets the defaults.
 */
#include "engine/draw/direct3d_configurer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/draw/device_scope.h"

namespace {

using namespace Vezaziz;
using Material = CTMaterial<CUnifiedTexture*>;
using Configurer = CTDirect3DConfigurer<Material>;

// Global because the console handler is a plain function and has no object to write to.
std::vector<std::string> gLines;
void Collect(const char* line)
{
    std::string s = line;
    // Takes off a single line end so that the expected texts can be written without it.
    if (!s.empty() && s.back() == '\n')
        s.pop_back();
    gLines.push_back(s);
}

class Direct3DConfigurerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(iScope.Open(host::DeviceKind::recording, 64, 64));
        iR = std::make_unique<CDirect3DRasterizer>();
        // The two formats differ in what matters to sorted runs: four bits of alpha here, a single
        // bit in the next one.
        iAlphaTexture.DirectDrawSurface().Initialize(8, 8, CPixelFormat(CPixelFormat::a4r4g4b4), CDirectDrawSurface::texture);
        iKeyTexture.DirectDrawSurface().Initialize(8, 8, CPixelFormat(CPixelFormat::a1r5g5b5), CDirectDrawSurface::texture);
        ASSERT_NE(iAlphaTexture.DirectDrawSurface().iTexture, nullptr);
        ASSERT_NE(iKeyTexture.DirectDrawSurface().iTexture, nullptr);
        // Anything printed while the device was opened is dropped, so that the list holds just the
        // lines from Initialize.
        gLines.clear();
        iSaved = ConsoleCallbackFunction(Collect);
        iC.Initialize(0);
        iC.Gouraud(true);
        iC.Zbuffer(true);
    }
    void TearDown() override { ConsoleCallbackFunction(iSaved); }

    // A null texture argument means the key texture, so a test that wants none has to clear
    // iTexture afterwards. The specular colour packs to 0x7F7F3FFF: 0.5 becomes 127 (7F), 0.25
    // becomes 63 (3F) and 1.0 becomes FF, with alpha in the top byte.
    Material Textured(std::uint32_t flag, CUnifiedTexture* texture = nullptr)
    {
        Material m;
        m.iFlag = flag;
        m.iTexture = texture ? texture : &iKeyTexture;
        m.iSpecular = CT4DVector<float>(0.5f, 0.25f, 1.0f, 0.5f);
        return m;
    }
    DWORD RS(D3DRENDERSTATETYPE s) const { return iScope.Recorder().RenderState(s); }
    // Reads stage 0 only; stage 1 is asked for directly where it matters.
    DWORD TS(D3DTEXTURESTAGESTATETYPE s) const { return iScope.Recorder().StageState(0, s); }

    // Declared first so that it is destroyed last: the rasterizer and the textures below have to
    // go while the device still exists.
    drawtest::DeviceScope iScope;
    std::unique_ptr<CDirect3DRasterizer> iR;
    CUnifiedTexture iAlphaTexture, iKeyTexture;
    Configurer iC;
    ConsoleHandler iSaved = nullptr;
};

TEST_F(Direct3DConfigurerTest, InitializeReadsTheCapabilities)
{
    // Compares the order as well as the texts, so a capability tested in another place shows up
    // here.
    EXPECT_EQ(gLines, (std::vector<std::string>{"src D3DBLENDCAPS_BOTHSRCALPHA", "src D3DPBLENDCAPS_BOTHINVSRCALPHA",
                                                "src D3DPBLENDCAPS_SRCALPHA", "src D3DPBLENDCAPS_INVSRCALPHA",
                                                "dest D3DPBLENDCAPS_SRCALPHA", "dest D3DPBLENDCAPS_INVSRCALPHA",
                                                "D3DTEXOPCAPS_MODULATE2X"}));
    EXPECT_EQ(iC.Caps(), Configurer::alphaCompare | Configurer::sortAlpha | Configurer::modulate2x);
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHAFUNC), D3DCMP_GREATER);
    // By default a pixel passes the alpha test above 63, about a quarter of 255. Keyed sorted runs
    // replace both the limit and the comparison.
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHAREF), 63u);
    EXPECT_EQ(RS(D3DRENDERSTATE_CULLMODE), D3DCULL_NONE);
    EXPECT_EQ(RS(D3DRENDERSTATE_ZENABLE), D3DZB_TRUE);
    EXPECT_EQ(RS(D3DRENDERSTATE_ZFUNC), D3DCMP_LESSEQUAL);
    EXPECT_EQ(iScope.Recorder().StageState(1, D3DTSS_COLOROP), D3DTOP_DISABLE);
    // The closing scene defaults replace the clamping at once.
    EXPECT_EQ(TS(D3DTSS_ADDRESSU), D3DTADDRESS_WRAP);
    EXPECT_EQ(TS(D3DTSS_ADDRESSV), D3DTADDRESS_WRAP);
    EXPECT_EQ(RS(D3DRENDERSTATE_SRCBLEND), D3DBLEND_ONE);
    EXPECT_TRUE(iC.IsValid());
}

TEST_F(Direct3DConfigurerTest, NoDeviceNoCapabilities)
{
    IDirect3DDevice3* device = CDirect3DDevice::cDevice;
    CDirect3DDevice::cDevice = nullptr;
    Configurer c;
    c.Initialize(0);
    // Put back before anything is checked, since the fixture still needs the device when it is
    // torn down.
    CDirect3DDevice::cDevice = device;
    EXPECT_EQ(c.Caps(), 0u);
}

TEST_F(Direct3DConfigurerTest, ClassesWithoutMaterialGetFalseColours)
{
    // Starts the count of false colours again, which makes the two values below predictable.
    iC.BeginScene();
    EXPECT_EQ(iC.BeginClass(iR.get(), nullptr, nullptr, 0), CPolygonPipeline::skip);
    EXPECT_EQ(iR->iConstantColor, 0x102030u);
    EXPECT_EQ(iC.BeginClass(iR.get(), nullptr, nullptr, 0), CPolygonPipeline::skip);
    // Twice the first colour: each class without a material moves on by 0x102030, so neighbouring
    // classes can be told apart.
    EXPECT_EQ(iR->iConstantColor, 0x204060u);
    EXPECT_EQ(iR->iConstantColorFlag, 1);
    EXPECT_EQ(TS(D3DTSS_COLOROP), D3DTOP_SELECTARG2);
}

TEST_F(Direct3DConfigurerTest, VariableMaterialsAreSortedWithoutStateChanges)
{
    const Material m = Textured(CMaterial::variable | CMaterial::opacity);
    const std::size_t calls = iScope.Recorder().Calls().size();
    EXPECT_EQ(iC.BeginClass(iR.get(), &m, nullptr, 0), CPolygonPipeline::sort);
    // The polygons are only stored at this point. A state set now would be overwritten by later
    // classes before they are drawn.
    EXPECT_EQ(iScope.Recorder().Calls().size(), calls);
    Material untextured = m;
    untextured.iTexture = nullptr;
    // Sorting is decided before the texture is looked at; an untextured class that is not sorted
    // would be skipped.
    EXPECT_EQ(iC.BeginClass(iR.get(), &untextured, nullptr, 0), CPolygonPipeline::sort);
}

TEST_F(Direct3DConfigurerTest, DrawnClassLooks)
{
    struct Case {
        std::uint32_t flag;
        bool gouraud;
        DWORD colorOp, blend, src, dest, alphaTest, zWrite;
        std::uint8_t constantColor;
    };
    // Opacity blends with one and zero, so a pixel that passes the alpha test replaces what is
    // there and may write depth. Additive and subtractive classes hide nothing and leave depth
    // alone. Subtracting scales the target by one minus the source: 0.8 under a source of 0.25
    // becomes 0.6. With both flags additive wins, and additive with variable is drawn at once
    // instead of sorted.
    const Case cases[] = {
        {0, true, D3DTOP_MODULATE, FALSE, D3DBLEND_ONE, D3DBLEND_ONE, FALSE, TRUE, 0},
        {0, false, D3DTOP_SELECTARG1, FALSE, D3DBLEND_ONE, D3DBLEND_ONE, FALSE, TRUE, 0},
        {CMaterial::opacity, true, D3DTOP_MODULATE, TRUE, D3DBLEND_ONE, D3DBLEND_ZERO, TRUE, TRUE, 0},
        {CMaterial::additive, true, D3DTOP_SELECTARG1, TRUE, D3DBLEND_ONE, D3DBLEND_ONE, FALSE, FALSE, 0},
        {CMaterial::substractive, true, D3DTOP_SELECTARG1, TRUE, D3DBLEND_ZERO, D3DBLEND_INVSRCCOLOR, FALSE, FALSE, 0},
        {CMaterial::additive | CMaterial::substractive, true, D3DTOP_SELECTARG1, TRUE, D3DBLEND_ONE, D3DBLEND_ONE,
         FALSE, FALSE, 0},
        {CMaterial::additive | CMaterial::variable, true, D3DTOP_MODULATE2X, TRUE, D3DBLEND_ONE, D3DBLEND_ONE, FALSE,
         FALSE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Goes back to the scene defaults, so that no case passes on states left by the one
        // before.
        iC.BeginScene();
        // Matters to plain and opacity classes, where the shading colour is multiplied in; without
        // it the plain case selects one argument alone.
        iC.Gouraud(c.gouraud);
        const Material m = Textured(c.flag);
        EXPECT_EQ(iC.BeginClass(iR.get(), &m, nullptr, 0), CPolygonPipeline::draw);
        EXPECT_NE(iScope.Recorder().Texture(0), nullptr);
        EXPECT_EQ(TS(D3DTSS_COLOROP), c.colorOp);
        EXPECT_EQ(RS(D3DRENDERSTATE_ALPHABLENDENABLE), c.blend);
        EXPECT_EQ(RS(D3DRENDERSTATE_SRCBLEND), c.src);
        EXPECT_EQ(RS(D3DRENDERSTATE_DESTBLEND), c.dest);
        EXPECT_EQ(RS(D3DRENDERSTATE_ALPHATESTENABLE), c.alphaTest);
        EXPECT_EQ(RS(D3DRENDERSTATE_ZWRITEENABLE), c.zWrite);
        EXPECT_EQ(RS(D3DRENDERSTATE_ZENABLE), D3DZB_TRUE);
        EXPECT_EQ(iR->iConstantColorFlag, c.constantColor);
        EXPECT_EQ(iR->iConstantAlphaFlag, 0);
        // The constant colour goes with MODULATE2X: a component of 0.5 doubled gives about 1.0 and
        // leaves the texture as it is.
        if (c.constantColor) {
            EXPECT_EQ(iR->iConstantColor, 0x7F7F3FFFu);  // the specular colour
        }
    }
    // Without the z-buffer switch plain classes neither test nor write.
    iC.Zbuffer(false);
    const Material plain = Textured(0);
    // No new scene is begun in between, so the switch has to take effect with the next class.
    iC.BeginClass(iR.get(), &plain, nullptr, 0);
    EXPECT_EQ(RS(D3DRENDERSTATE_ZENABLE), 0u);
    EXPECT_EQ(RS(D3DRENDERSTATE_ZWRITEENABLE), 0u);
}

TEST_F(Direct3DConfigurerTest, UntexturedClassesAreSkipped)
{
    Material m;
    m.iFlag = CMaterial::additive;
    iC.BeginClass(iR.get(), nullptr, nullptr, 0);  // leaves a false colour on
    // The additive flag alone does not set up blending: the missing texture decides first, and
    // blending stays off as checked below.
    EXPECT_EQ(iC.BeginClass(iR.get(), &m, nullptr, 0), CPolygonPipeline::skip);
    EXPECT_EQ(TS(D3DTSS_COLOROP), D3DTOP_SELECTARG2);
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHABLENDENABLE), FALSE);
}

TEST_F(Direct3DConfigurerTest, SortedRunLooks)
{
    // A real alpha channel blends by it and stops z writes.
    const Material alpha = Textured(CMaterial::variable, &iAlphaTexture);
    iC.BeginSortedClass(iR.get(), &alpha, nullptr, 0);
    EXPECT_EQ(TS(D3DTSS_COLOROP), D3DTOP_SELECTARG1);
    EXPECT_EQ(TS(D3DTSS_ALPHAOP), D3DTOP_SELECTARG1);
    // This one value sets both factors, source alpha and its inverse, and overrides the
    // destination factor, which is why that is not checked here.
    EXPECT_EQ(RS(D3DRENDERSTATE_SRCBLEND), D3DBLEND_BOTHSRCALPHA);
    EXPECT_EQ(RS(D3DRENDERSTATE_ZWRITEENABLE), FALSE);
    // The texture supplies the alpha, so a constant one would hide it.
    EXPECT_EQ(iR->iConstantAlphaFlag, 0);
    // One alpha bit is no alpha channel: the material's alpha, keyed.
    const Material key = Textured(CMaterial::variable | CMaterial::opacity, &iKeyTexture);
    // Follows the alpha run without a new scene, so each state that run changed has to be set
    // again.
    iC.BeginSortedClass(iR.get(), &key, nullptr, 0);
    EXPECT_EQ(TS(D3DTSS_COLOROP), D3DTOP_MODULATE);
    EXPECT_EQ(TS(D3DTSS_ALPHAOP), D3DTOP_SELECTARG2);
    EXPECT_EQ(RS(D3DRENDERSTATE_SRCBLEND), D3DBLEND_SRCALPHA);
    EXPECT_EQ(RS(D3DRENDERSTATE_DESTBLEND), D3DBLEND_INVSRCALPHA);
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHATESTENABLE), TRUE);
    // At least 1 drops just the pixels with alpha zero, which is all that a single alpha bit can
    // tell.
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHAREF), 1u);
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHAFUNC), D3DCMP_GREATEREQUAL);
    EXPECT_EQ(iR->iConstantAlphaFlag, 1);
    // Half of 255 is cut to 127, or 0x7F, and placed in the alpha byte with the colour bytes left
    // empty.
    EXPECT_EQ(iR->iConstantAlpha, 0x7F000000u);
}

// An untextured run after a false-coloured class and a texture-alpha run:
// nothing of theirs stays in force.
TEST_F(Direct3DConfigurerTest, UntexturedSortedRunsStartClean)
{
    iC.BeginClass(iR.get(), nullptr, nullptr, 0);
    const Material alpha = Textured(CMaterial::variable, &iAlphaTexture);
    iC.BeginSortedClass(iR.get(), &alpha, nullptr, 0);
    // Switches the false colour on once more, as the sorted run in between may have cleared it;
    // now both leftovers are there to be removed.
    iC.BeginClass(iR.get(), nullptr, nullptr, 0);
    Material plain = Textured(CMaterial::variable);
    plain.iTexture = nullptr;
    iC.BeginSortedClass(iR.get(), &plain, nullptr, 0);
    EXPECT_EQ(iR->iConstantColorFlag, 0);
    EXPECT_EQ(iR->iConstantAlphaFlag, 1);
    EXPECT_EQ(iR->iConstantAlpha, 0x7F000000u);
    EXPECT_EQ(iScope.Recorder().Texture(0), nullptr);
    EXPECT_EQ(TS(D3DTSS_COLOROP), D3DTOP_SELECTARG2);
    EXPECT_EQ(TS(D3DTSS_ALPHAOP), D3DTOP_SELECTARG2);
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHABLENDENABLE), TRUE);
    EXPECT_EQ(RS(D3DRENDERSTATE_SRCBLEND), D3DBLEND_SRCALPHA);
    EXPECT_EQ(RS(D3DRENDERSTATE_DESTBLEND), D3DBLEND_INVSRCALPHA);
    // With no texture there is no key to test against, and the material has no opacity flag.
    EXPECT_EQ(RS(D3DRENDERSTATE_ALPHATESTENABLE), FALSE);
}

TEST_F(Direct3DConfigurerTest, EndCallsSendTheBatch)
{
    // A scene and a polygon have to be open before vertices can be added.
    iR->BeginScene(0);
    iR->Begin(0);
    for (int k = 0; k < 3; ++k)
        iR->Vertex(CT4DVector<float>());
    iC.EndClass(iR.get(), nullptr, nullptr);
    // Ending a class must empty the batch, or its vertices would be drawn later with the states of
    // the next class.
    EXPECT_EQ(iR->VertexCount(), 0u);
    EXPECT_EQ(iScope.Recorder().Calls().back().kind, host::DeviceCall::draw);
    iC.EndSortedClass(iR.get(), nullptr, nullptr);  // empty: no call
    EXPECT_EQ(iScope.Recorder().Calls().back().kind, host::DeviceCall::draw);
}

} // namespace
