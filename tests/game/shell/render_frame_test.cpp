// A frame of the test decor with its entities, drawn headless through both
// renderers: the software picture against its reviewed golden, bit for
// bit, the OpenGL one within the draw stages' tolerance.
#include <cstdlib>

#include "tests/game/shell/render_scene.h"

namespace {

using namespace rendertest;

const char* const kGolden = "shell/frame_160x120.tga";

TEST_F(FrameTest, TheSoftwareFrameIsTheGolden)
{
    ASSERT_TRUE(Start(host::DeviceKind::none, 0));
    ASSERT_EQ(showType, 0);
    DrawScene();
    const std::string picture = ScreenTga();
    const auto golden = test::FixturePath(kGolden);
    if (std::getenv("MERIDANE_UPDATE_GOLDEN")) {
        test::WriteFile(golden, picture);
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::vector<std::uint8_t> expected = test::ReadFile(golden);
    EXPECT_EQ(std::string(expected.begin(), expected.end()), picture);
}

Screen Golden() { return ReadTga(test::ReadFile(test::FixturePath(kGolden))); }

// The blob shadow is the 3-D device's alone: off, both paths draw the same.
TEST_F(FrameTest, TheOpenGLFrameIsTheSoftwareOneWithinTolerance)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    ASSERT_EQ(showType, 1);
    show_ombre = false;
    DrawScene();
    EXPECT_TRUE(WithinTolerance(ReadScreen(), Golden()));
}

// As the options page switches: to software and back to the device.
TEST_F(FrameTest, SwitchingRendererMidGameKeepsDrawingTheSameScene)
{
    if (!Start(host::DeviceKind::gl, 1))
        GTEST_SKIP() << "no OpenGL 3.3 core context through EGL";
    show_ombre = false;
    DrawScene();
    const Screen device = ReadScreen();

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
    EXPECT_EQ(DifferingPixels(ReadScreen(), device), 0u);
}

} // namespace
