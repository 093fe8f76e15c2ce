// A frame of the test decor with its entities, drawn headless through both
// renderers: the software picture against its reviewed golden, bit for
// bit, the OpenGL one within the draw stages' tolerance.
#include <cstdlib>
#include <cstring>

#include "game/shell/frame_loop.h"
#include "game/shell/render_surfaces.h"
#include "game/shell/shadow_map_test.h"
#include "game/world/collision.h"
#include "game/world/map_ombre.h"

#include "tests/game/shell/render_scene.h"

namespace {

using namespace rendertest;

// The fixture has the size Start() gives the window, kWidth by kHeight; with any other size
// DifferingPixels would count every pixel as different.
const char* const kGolden = "shell/frame_160x120.tga";

TEST_F(FrameTest, TheSoftwareFrameIsTheGolden)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    ASSERT_EQ(showType, 0);
    DrawScene();
    const std::string picture = ScreenTga();
    const auto golden = test::FixturePath(kGolden);
    // Setting the variable to anything, even an empty value, takes this branch: the picture
    // replaces the golden and the test is skipped, so such a run checks nothing here.
    if (std::getenv("MERIDANE_UPDATE_GOLDEN")) {
        test::WriteFile(golden, picture);
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::vector<std::uint8_t> expected = test::ReadFile(golden);
    // The whole file is compared, TGA header included, so a change in how SaveTGA writes fails
    // this test even when the pixels are the same.
    EXPECT_EQ(std::string(expected.begin(), expected.end()), picture);
}

// A golden that ReadTga cannot read comes back as an empty Screen, which differs in size from the
// window's picture and so fails both kinds of comparison.
Screen Golden() { return ReadTga(test::ReadFile(test::FixturePath(kGolden))); }

// The blob shadow is the 3-D device's alone: off, both paths draw the same.
TEST_F(FrameTest, TheOpenGLFrameIsTheSoftwareOneWithinTolerance)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    ASSERT_EQ(showType, 1);
    // This needs the device that Start() made, and has to run before anything is drawn for the
    // comparison.
    ASSERT_TRUE(SamplePointwise());
    show_ombre = false;
    DrawScene();
    EXPECT_TRUE(WithinTolerance(ReadScreen(), Golden()));
}

// As the options page switches: to software and back to the device.
TEST_F(FrameTest, SwitchingRendererMidGameKeepsDrawingTheSameScene)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    ASSERT_TRUE(SamplePointwise());
    show_ombre = false;
    DrawScene();
    const Screen device = ReadScreen();

    // In both directions the new form of the panorama is loaded before the old one is freed, and
    // showType changes before the next frame is drawn.
    FreeD3DTextures();
    if (hardPanoramaEnabled) {
        ReloadSMPanorama();
        FreeD3DPanorama();
    }
    showType = 0;
    InitializeFrameSurface();
    DrawScene();
    const Screen software = ReadScreen();
    EXPECT_TRUE(WithinTolerance(software, device));
    EXPECT_EQ(DifferingPixels(software, Golden()), 0u);

    showType = 1;
    if (hardPanoramaEnabled) {
        ReloadD3DPanorama();
        FreeSMPanorama();
    }
    ReloadD3DTextures();
    DrawScene();
    // One renderer drawing one scene twice must agree bit for bit. The point sampling is not set
    // again after the round trip, so the filter states have to survive it too.
    EXPECT_EQ(DifferingPixels(ReadScreen(), device), 0u);
}

// Writes a raw 16-bit value, in whatever format the surface has, to every pixel. It goes row by
// row through Row(), so it does not assume that rows follow each other without a gap.
void Fill(CDirectDrawSurface& s, std::uint16_t value)
{
    s.Lock(CSurface::write, 0);
    for (unsigned y = 0; y < s.Height(); ++y)
        std::fill_n(reinterpret_cast<std::uint16_t*>(s.Row(y)), s.Width(), value);
    s.Unlock();
}

TEST_F(FrameTest, TheFrameThatRebuildsTheBakeIsNotPresented)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    ASSERT_TRUE(refreshWarp) << "set by the panorama's load";
    // The fill is a marker: anything presented over it shows as a difference. It is read back
    // through ReadScreen so that both sides go through the same conversion to 5-5-5.
    Fill(CDirectDrawWindow::Surface(), 0x1234);
    const Screen before = ReadScreen();
    RenderWarp();
    Render3D();
    EXPECT_FALSE(refreshWarp);
    EXPECT_EQ(DifferingPixels(ReadScreen(), before), 0u);
    // With the flag cleared, the same two calls now reach the window. This is why DrawScene runs
    // Frame twice.
    RenderWarp();
    Render3D();
    EXPECT_NE(DifferingPixels(ReadScreen(), before), 0u);
}

// Frames of a still camera put back the panorama the warp drew; faces
// loaded again, as a change of panorama loads them, are drawn afresh.
TEST_F(FrameTest, AStillCameraKeepsTheGoldenFrameUntilThePanoramaIsLoadedAgain)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    DrawScene();
    const Screen golden = Golden();
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_EQ(DifferingPixels(ReadScreen(), golden), 0u) << "frame " << i;
    }
    for (unsigned f = 0; f < 6; ++f) {
        CSurface& face = *panorama[f];
        face.Lock(CSurface::write, 0);
        for (unsigned y = 0; y < face.Height(); ++y)
            std::fill_n(reinterpret_cast<std::uint16_t*>(face.Row(y)), face.Width(), std::uint16_t(0x07E0));
        face.Unlock();
    }
    // New pixels in the faces are not enough; the flag asks for the bake to be made again. The
    // first Frame after it rebuilds without presenting, the second draws the green panorama, and
    // the third must repeat it exactly.
    refreshWarp = true;
    Frame();
    Frame();
    const Screen green = ReadScreen();
    EXPECT_GT(DifferingPixels(green, golden), golden.pixels.size() / 2);
    Frame();
    EXPECT_EQ(DifferingPixels(ReadScreen(), green), 0u);
}

TEST_F(FrameTest, InTheInventoryTheLastFrameShowsUnderTheInterface)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    DrawScene();
    const Screen played = ReadScreen();
    const float light = Perso("p_heros").indice_light;
    InterfaceMoteur.Mode(CInterfaceMoteur::kModeInventaire);
    // The changed light gives a lighting step away: DrawScene leaves the hero at 100, so he is at
    // 50 here, and one step in the sun would make it 58.
    Perso("p_heros").indice_light = light - 50.0f;
    Fill(CDirectDrawWindow::Surface(), 0x1234);
    RenderWarp();
    Render3D();
    EXPECT_EQ(DifferingPixels(ReadScreen(), played), 0u);
    EXPECT_EQ(Perso("p_heros").indice_light, light - 50.0f) << "nobody is lit";
}

// True when the object exists in the list but is neither present nor active. A failed lookup gives
// false before the flags are read.
bool BlobMade()
{
    const CObjet* blob = liste_objet->GetObjetName("x_ombreperso");
    return blob != nullptr && !blob->IsPresent() && !blob->IsActif();
}

TEST_F(FrameTest, TheDeviceDrawsABlobShadowUnderTheHero)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    show_ombre = false;
    DrawScene();
    EXPECT_TRUE(BlobMade()) << "made for the first character drawn, blobs on or off";
    const Screen without = ReadScreen();
    show_ombre = true;
    // Only show_ombre has changed since the first picture, and DrawScene sets the characters'
    // light to 100 again, so any difference comes from the blob.
    DrawScene();
    EXPECT_NE(DifferingPixels(ReadScreen(), without), 0u);
}

// Its size falls to nothing at three mesh heights above the ground; higher
// up it would come out turned inside out.
TEST_F(FrameTest, AHeroHighAboveTheGroundCastsNoBlob)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    C3DFrame high;
    // Up is negative y: the hero's mesh runs from y = -170 at the head to 0 at the feet, so this
    // lifts him 300 units.
    high.Translation(C3DFrame::World(), kHeroAt + V3(0.0f, -300.0f, 0.0f));
    Perso("p_heros").Place(high);
    show_ombre = false;
    DrawScene();
    const Screen without = ReadScreen();
    show_ombre = true;
    DrawScene();
    EXPECT_EQ(DifferingPixels(ReadScreen(), without), 0u);
    // Without this check the two pictures would also match if the hero had simply left the view.
    EXPECT_EQ(Perso("p_heros").GetElements().Tag(), 1u) << "the hero is drawn";
}

// Which modes draw and present a frame.
TEST_F(FrameTest, TheFrameLoopDrawsInPlayPausePickUpAndInventory)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    // The first pass uses up the bake's rebuild, which is not presented; otherwise the play case
    // would wrongly count as not drawn.
    BoucleJeu();
    ASSERT_FALSE(refreshWarp);
    struct Case {
        std::uint8_t mode;
        bool pause;
        bool drawn;
    };
    for (const Case c : {Case{CInterfaceMoteur::kModeJeu, false, true}, Case{0, true, true},
                         Case{CInterfaceMoteur::kModeRamassage, false, true},
                         Case{CInterfaceMoteur::kModeInventaire, false, true},
                         Case{CInterfaceMoteur::kModeDialogue, false, false}}) {
        InterfaceMoteur.Mode(c.mode);
        pauseJeu = c.pause;
        // Filled again for each case, because the scene is still: a frame drawn over an identical
        // earlier one would look as if nothing had been drawn.
        Fill(CDirectDrawWindow::Surface(), 0x1234);
        const Screen filled = ReadScreen();
        BoucleJeu();
        EXPECT_EQ(DifferingPixels(ReadScreen(), filled) != 0, c.drawn) << int(c.mode) << (c.pause ? " paused" : "");
    }
    // Stop() does not reset this global, so a pause left on would carry over into later tests.
    pauseJeu = false;
}

// A point of the ground in the pillar's shadow that the camera sees past
// the pillar.
bool ShadedGround(V3& point)
{
    const CShadowMapTest map;
    // The sun's direction (0.45, 0.8, 0.4) shifts the shadow of a point 260 up by 260 / 0.8 * 0.45
    // = 146 in x and 130 in z. From the pillar at (0, 180) that reaches about (146, 310), inside
    // this range. The first unlit point wins; if there is none, point is left untouched.
    for (float z = 260.0f; z <= 380.0f; z += 10.0f)
        for (float x = 120.0f; x <= 300.0f; x += 10.0f)
            if (!map.Lit(V3(x, 0.0f, z))) {
                point = V3(x, 0.0f, z);
                return true;
            }
    return false;
}

void MoveTo(CPerso& p, const V3& at)
{
    C3DFrame f;
    f.Translation(C3DFrame::World(), at);
    p.Place(f);
}

TEST_F(FrameTest, ACharacterTakesTheMapsLightEightAFrame)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    Frame();
    CPerso& hero = Perso("p_heros");
    // One step below full: 92 + 8 = 100, and the second frame shows that the light stops there.
    hero.indice_light = 92.0f;
    for (const float expected : {100.0f, 100.0f}) {
        Frame();
        EXPECT_TRUE(hero.soleil);
        EXPECT_EQ(hero.indice_light, expected);
    }
    V3 shade;
    ASSERT_TRUE(ShadedGround(shade));
    MoveTo(hero, shade);
    // Frame() prepares the entities last, so the hero is prepared at his new place here, before
    // the frames that are counted.
    PreRender3D();
    ASSERT_EQ(hero.GetElements().Tag(), 1u);
    // soleil changes at once, while the light follows by 8 a frame: 100, 92, 84, 76.
    for (const float expected : {92.0f, 84.0f, 76.0f}) {
        Frame();
        EXPECT_FALSE(hero.soleil);
        EXPECT_EQ(hero.indice_light, expected);
    }
}

TEST_F(FrameTest, ACharacterOfAnotherDecorStaysInTheShade)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    Frame();
    CPerso& hero = Perso("p_heros");
    hero.SetNameDecor("AUT");
    // Set beforehand, so that finding it false proves the frame wrote it. The hero still stands
    // where the map is lit; only the decor's name differs.
    hero.soleil = true;
    Frame();
    EXPECT_FALSE(hero.soleil);
}

TEST_F(FrameTest, WithoutAShadowMapEveryCharacterIsInTheSun)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    Frame();
    mapOmbre = 0;
    CPerso& hero = Perso("p_heros");
    hero.indice_light = 0.0f;
    // Twelve frames give 96, the thirteenth would give 104 and is held at 100, and the fourteenth
    // stays there.
    for (int frame = 1; frame <= 14; ++frame) {
        Frame();
        EXPECT_TRUE(hero.soleil);
        EXPECT_EQ(hero.indice_light, std::min(100.0f, 8.0f * float(frame)));
    }
}

// The map is laid in the frame of the decor's first collision element:
// without one nothing is in its light (and nothing reads a frame that is
// not there).
TEST_F(FrameTest, ADecorWithoutCollisionElementsLightsNobodyByItsMap)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    Frame();
    theCollDecorDatabase[prefixeDecor].elementSetMeshCollision.Clear();
    CPerso& hero = Perso("p_heros");
    hero.soleil = true;
    Frame();
    EXPECT_FALSE(hero.soleil);
    // Asks the map directly as well, at a place that is lit while the collision elements are
    // there.
    EXPECT_FALSE(CShadowMapTest().Lit(kHeroAt));
}

// A 4 x 4 map over a box from (-2, -2) to (2, 2), laid at the world's
// origin: u = x + 2, v = 2 - y.
TEST(ShadowMapTest, TheEdgesOfTheMap)
{
    // No fixture brings up a world here, so the globals CShadowMapTest depends on are set by hand:
    // the decor's prefix, a collision element under that name, the box, the map and its flag.
    std::snprintf(prefixeDecor, sizeof prefixeDecor, "%s", "UNI");
    CCollisionElementSet& elements = theCollDecorDatabase["UNI"].elementSetMeshCollision;
    elements.PushBack(CCollisionElement(nullptr, elements.Frame(), "Col_UNI", C3DRotation(), V3(), C3DScale(1.0f), 0));
    ColAABBox = CAABBox(V3(-2, -2, 0), V3(2, 2, 0));
    mapOmbreSurface.Initialize(4, 4, CPixelFormat(CPixelFormat::r5g6b5));
    for (unsigned y = 0; y < 4; ++y)
        std::fill_n(reinterpret_cast<std::uint16_t*>(mapOmbreSurface.Row(y)), 4, std::uint16_t(0x0101));
    // Every other texel has both bytes non-zero, so (0, 0) is the only dark one.
    reinterpret_cast<std::uint16_t*>(mapOmbreSurface.Row(0))[0] = 0;
    mapOmbre = 1;
    {
        const CShadowMapTest map;
        EXPECT_TRUE(map.Active());
        EXPECT_TRUE(map.Lit(V3(0, 0, 0)));
        // u = v = 3.9 falls in the last texel, (3, 3). The z of 7 lies outside the box and makes
        // no difference.
        EXPECT_TRUE(map.Lit(V3(1.9f, -1.9f, 7)));
        EXPECT_FALSE(map.Lit(V3(-2, 2, 0))) << "u = 0, v = 0 is read: texel (0, 0) is dark";
        EXPECT_FALSE(map.Lit(V3(2, 0, 0))) << "u = width";
        EXPECT_FALSE(map.Lit(V3(0, -2, 0))) << "v = height";
        // u = -0.5 would truncate to 0 and hit a lit texel, so the range has to be checked before
        // the conversion to an integer.
        EXPECT_FALSE(map.Lit(V3(-2.5f, 0, 0)));
    }
    // In little-endian order 0x0100 is stored as 00 01: the texel is not zero, but its first byte
    // is.
    reinterpret_cast<std::uint16_t*>(mapOmbreSurface.Row(0))[0] = 0x0100;
    EXPECT_FALSE(CShadowMapTest().Lit(V3(-2, 2, 0))) << "only the texel's first byte counts";
    mapOmbre = 0;
    EXPECT_FALSE(CShadowMapTest().Active());
    EXPECT_FALSE(CShadowMapTest().Lit(V3(0, 0, 0)));

    // There is no TearDown to do this, so the globals are put back by hand for the tests that
    // follow in the same process.
    mapOmbreSurface.Release();
    theCollDecorDatabase.erase("UNI");
    ColAABBox = CAABBox();
    prefixeDecor[0] = '\0';
}

} // namespace
