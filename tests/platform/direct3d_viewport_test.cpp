/*
 * Checks how Direct3D devices and their depth formats are listed, and how a viewport is set and
 * read back, all on a headless window backend and a recording device. The fixture chooses a
 * DirectDraw driver, which lists the devices; choosing a device then lists its z-buffer formats,
 * and a Direct3D window needs that choice before it opens. These lists and objects are static, so
 * TearDown has to undo them for the next test.
 */
#include <gtest/gtest.h>

#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/direct3d_viewport.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/directx_exception.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/headless_window_backend.h"

namespace Vezaziz {
namespace {

class Direct3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetWindows();
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>());
        host::SelectDeviceKind(host::DeviceKind::recording);
        // The driver list is read once and then kept, so the flag is cleared to make DriverBegin
        // read it again under this test's settings.
        CDirectDraw::cEnumDriverDone = false;
        CDirectDraw::Driver(*CDirectDraw::DriverBegin());
    }
    void TearDown() override
    {
        // The window goes first, while the input devices and DirectDraw objects it works with
        // still exist; the host backend goes last.
        window.reset();
        CDirectDrawWindow::cKeyboard.Release();
        CDirectDrawWindow::cMouse.Release();
        CDirectDrawInitializer::Release();
        CDirectDraw::cEnumDriverDone = false;
        CDirectInput::cEnumDriverDone = false;
        CMSWindowBase::Dispatch().Suspend();
        host::ResetWindows();
        host::ResetDeviceKind();
        host::SetBackend(nullptr);
    }
    std::unique_ptr<CDirectDrawWindow> window;
};

TEST_F(Direct3DTest, DevicesAreListedUpToTheNullDevice)
{
    ASSERT_EQ(std::distance(CDirect3D::DeviceDriverBegin(), CDirect3D::DeviceDriverEnd()), 1);
    const CDirect3DDeviceDriver& d = *CDirect3D::DeviceDriverBegin();
    EXPECT_FALSE(d.HardwareAccelerated());
    EXPECT_EQ(d.hel.dwSize, sizeof(D3DDEVICEDESC));
    EXPECT_NE(d.hel.dwTextureOpCaps & D3DTEXOPCAPS_MODULATE2X, 0u);
    EXPECT_GT(d.hel.dwMaxTextureWidth, 256u);
    EXPECT_EQ(d.description, "Recording device");
    // No device at all: an empty list, for software drawing.
    host::SelectDeviceKind(host::DeviceKind::none);
    // The device list is made when a driver is chosen, so the new device kind shows only after
    // choosing again.
    CDirectDraw::Driver(*CDirectDraw::DriverBegin());
    EXPECT_EQ(CDirect3D::DeviceDriverBegin(), CDirect3D::DeviceDriverEnd());
}

TEST_F(Direct3DTest, ChoosingADeviceListsItsZBufferFormats)
{
    CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());
    ASSERT_EQ(std::distance(CDirect3DDevice::ZBufferFormatBegin(), CDirect3DDevice::ZBufferFormatEnd()), 2);
    EXPECT_EQ(CDirect3DDevice::ZBufferFormatBegin()->DepthMask(), 0xFFFFu);
    // Choosing the same device a second time replaces the format list; appending would give 4
    // entries.
    CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());
    EXPECT_EQ(std::distance(CDirect3DDevice::ZBufferFormatBegin(), CDirect3DDevice::ZBufferFormatEnd()), 2);
}

TEST_F(Direct3DTest, ViewportSetAndReadBack)
{
    CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin());
    window = std::make_unique<CDirectDrawWindow>();
    window->Open(640, 480, CPixelFormat(CPixelFormat::r5g6b5), CMSWindowBase::d3d, CPixelFormat(CPixelFormat::z16), "viewport");
    CDirect3DViewport viewport;
    // CViewport holds inclusive corners, so 0 to 639 becomes a width of 640 in the Direct3D
    // structure.
    viewport.Viewport(CViewport(0, 0, 639, 479));
    EXPECT_EQ(CDirect3DViewport::cD3dviewport.dwWidth, 640u);
    EXPECT_EQ(CDirect3DViewport::cD3dviewport.dvClipX, -1.0f);
    EXPECT_EQ(viewport.Viewport(), CViewport(0, 0, 639, 479));
    // An offset viewport shows that the origin survives the round trip: 10 to 109 is 100 wide and
    // 20 to 219 is 200 high.
    viewport.Viewport(CViewport(10, 20, 109, 219));
    EXPECT_EQ(viewport.Viewport(), CViewport(10, 20, 109, 219));
    // From 600 to 700 reaches past column 639 of the back buffer.
    EXPECT_THROW(viewport.Viewport(CViewport(600, 0, 700, 10)), CDirectDrawException);  // off the target
}

} // namespace
} // namespace Vezaziz
