// The device forms of the textures and the panorama faces: brought back
// with their pictures after the window was in the background, and rebuilt
// in the colour-keyed format where a keyed material shows them.
#include "game/scenario/script_zup.h"
#include "game/shell/render_surfaces.h"
#include "tests/game/shell/render_scene.h"

namespace {

using namespace rendertest;

std::vector<std::uint8_t> Pixels(CSurface& s)
{
    std::vector<std::uint8_t> bytes;
    s.Lock(CSurface::read, 0);
    for (unsigned y = 0; y < s.Height(); ++y)
        bytes.insert(bytes.end(), s.Row(y), s.Row(y) + s.Width() * s.PixelFormat().PixelSize());
    s.Unlock();
    return bytes;
}

void Scribble(CSurface& s)
{
    s.Lock(CSurface::write, 0);
    for (unsigned y = 0; y < s.Height(); ++y)
        std::fill_n(s.Row(y), s.Width() * s.PixelFormat().PixelSize(), std::uint8_t(0x5A));
    s.Unlock();
}

Screen Golden() { return ReadTga(test::ReadFile(test::FixturePath("shell/frame_160x120.tga"))); }

CUnifiedTexture& TextureOf(CType& type, const char* name) { return type.GetTextureDatabase().Find(name)->second; }

TEST_F(FrameTest, LostDeviceSurfacesComeBackWithTheirPictures)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    ASSERT_TRUE(hardPanoramaEnabled);
    DrawScene();
    CUnifiedTexture& hero = TextureOf(*Perso("p_heros").GetType(), "tex_heros");
    const std::vector<std::uint8_t> texture = Pixels(hero.DirectDrawSurface());
    const std::vector<std::uint8_t> face = Pixels(panoramaSurfaces[CPanorama::front].DirectDrawSurface());

    // What a restored surface holds is anything.
    Scribble(hero.DirectDrawSurface());
    for (CUnifiedSurface& f : panoramaSurfaces)
        Scribble(f.DirectDrawSurface());
    // As the window's activation does it: DirectDraw restores every
    // surface, then the activation event comes.
    host::LoseAllSurfaces();
    window.Restore();
    ASSERT_TRUE(window.Active());
    RestoreD3DSurfaces(window);
    EXPECT_TRUE(refreshWarp);
    EXPECT_EQ(Pixels(hero.DirectDrawSurface()), texture);
    DrawScene();
    EXPECT_EQ(Pixels(panoramaSurfaces[CPanorama::front].DirectDrawSurface()), face);
}

TEST_F(FrameTest, ReactivationOnTheSoftwarePathDoesNothing)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    refreshWarp = false;
    RestoreD3DSurfaces(window);
    EXPECT_FALSE(refreshWarp);
}

// A texture shown by an opaque material of its type and by a colour-keyed
// material of another type is keyed.
TEST_F(FrameTest, ATextureAnyKeyedMaterialShowsIsRebuiltKeyed)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    CUnifiedTexture& hero = TextureOf(*Perso("p_heros").GetType(), "tex_heros");
    CTypeMaterial& guard = Perso("p_garde").GetType()->GetMaterialDatabase().Find("m_tex_garde")->second;
    guard.iTexture = &hero;
    guard.iFlag |= CMaterial::opacity;
    FreeD3DTextures();
    EXPECT_EQ(hero.DirectDrawSurface().iSurface, nullptr);
    ReloadD3DTextures();
    EXPECT_EQ(hero.DirectDrawSurface().PixelFormat(), opacityTexturePixelFormat);
    EXPECT_EQ(TextureOf(*Objet("x_caisse").GetType(), "tex_caisse").DirectDrawSurface().PixelFormat(),
              standardTexturePixelFormat);
}

// Level code switches the display to the device: from the software path the
// scene is drawn the same through it; on the device nothing changes.
TEST_F(FrameTest, LevelCodeSwitchesTheDisplayToTheDevice)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    show_ombre = false;
    DrawScene();
    const Screen device = ReadScreen();
    set_render3D_HARD();
    EXPECT_EQ(showType, 1);
    DrawScene();
    EXPECT_EQ(DifferingPixels(ReadScreen(), device), 0u);

    // As the options page goes to software.
    FreeD3DTextures();
    ReloadSMPanorama();
    FreeD3DPanorama();
    showType = 0;
    InitializeFrameSurface();
    DrawScene();
    ASSERT_EQ(DifferingPixels(ReadScreen(), Golden()), 0u);

    set_render3D_HARD();
    EXPECT_EQ(showType, 1);
    EXPECT_EQ(frameSurface.iSurface, nullptr) << "the software frame is let go";
    EXPECT_EQ(static_cast<const CSurface*>(panorama[CPanorama::front]),
              static_cast<const CSurface*>(&panoramaSurfaces[CPanorama::front].DirectDrawSurface()));
    EXPECT_NE(TextureOf(*Perso("p_heros").GetType(), "tex_heros").DirectDrawSurface().iSurface, nullptr);
    DrawScene();
    EXPECT_EQ(DifferingPixels(ReadScreen(), device), 0u);
}

// Without a 3-D device the software display stays, and keeps drawing.
TEST_F(FrameTest, WithoutADeviceTheDisplayStaysSoftware)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    ASSERT_FALSE(D3DPresent);
    set_render3D_HARD();
    EXPECT_EQ(showType, 0);
    DrawScene();
    EXPECT_EQ(DifferingPixels(ReadScreen(), Golden()), 0u);
}

} // namespace
