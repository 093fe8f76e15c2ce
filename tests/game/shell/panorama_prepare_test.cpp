// Which entities show over the panorama (their tags), and the fixed objects
// baked into its faces.
#include <vector>

#include "tests/game/shell/render_scene.h"

namespace {

using namespace rendertest;

constexpr float kPi = 3.14159265358979f;

// The bytes of the twelve faces, picture then depth, face by face.
std::vector<std::uint8_t> Faces()
{
    std::vector<std::uint8_t> bytes;
    for (CPanorama* p : {&panorama, &panoramaZBuffer})
        for (unsigned f = 0; f < 6; ++f) {
            CSurface& s = *(*p)[f];
            s.Lock(CSurface::read, 0);
            for (unsigned y = 0; y < s.Height(); ++y)
                bytes.insert(bytes.end(), s.Row(y), s.Row(y) + s.Width() * s.PixelFormat().PixelSize());
            s.Unlock();
        }
    return bytes;
}

TEST_F(FrameTest, EntitiesBehindThePillarAreNotTagged)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    PreRender3D();
    EXPECT_EQ(Perso("p_heros").GetElements().Tag(), 1u);
    EXPECT_EQ(Perso("p_garde").GetElements().Tag(), 0u);
    const unsigned crate = Objet("x_caisse").GetElements().Tag();
    EXPECT_NE(crate, 0u);
    EXPECT_EQ(crate & (crate - 1), 0u) << "one face only";
    EXPECT_TRUE(panoramaZViewport.Dirty());

    // The guard alone: nothing shows, nothing of the screen is marked.
    Perso("p_heros").SetPresent(false);
    Objet("x_caisse").SetPresent(false);
    PreRender3D();
    EXPECT_EQ(Perso("p_garde").GetElements().Tag(), 0u);
    EXPECT_FALSE(panoramaZViewport.Dirty());
}

TEST_F(FrameTest, AnObjectSeenThroughTheDownFaceOnlyIsTaggedEight)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    // Straight down from the shooting point, at whatever lies under it.
    pCamera_courante->Frame().Rotation(C3DFrame::World(), CQuaternion(V3(1, 0, 0), -kPi / 2.0f));
    const V3 under(pCamera_courante->Frame().Translation(C3DFrame::World())[0], 0.0f,
                   pCamera_courante->Frame().Translation(C3DFrame::World())[2] + 30.0f);
    C3DFrame there;
    there.Translation(C3DFrame::World(), under);
    Objet("x_caisse").Place(there);
    Perso("p_heros").Place(there);
    PreRender3D();
    EXPECT_EQ(Objet("x_caisse").GetElements().Tag(), 8u);
    EXPECT_EQ(Perso("p_heros").GetElements().Tag(), 1u);
    // The up face is out of this view and never tested.
    EXPECT_FALSE(shootingViewport[CPanorama::up].second);
    EXPECT_TRUE(shootingViewport[CPanorama::down].second);
}

TEST_F(FrameTest, TwoBakesInARowLeaveTheFacesOfOne)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    const std::vector<std::uint8_t> loaded = Faces();
    RenderInitWarp();
    const std::vector<std::uint8_t> once = Faces();
    EXPECT_NE(once, loaded) << "the statue is drawn into the faces";
    EXPECT_NE(Objet("x_statue").GetElements().Tag(), 0u);
    RenderInitWarp();
    EXPECT_EQ(Faces(), once);

    // Each bake undoes the one before: without the statue, the faces are
    // the loaded ones again.
    Objet("x_statue").SetPresent(false);
    RenderInitWarp();
    EXPECT_EQ(Faces(), loaded);
}

} // namespace
