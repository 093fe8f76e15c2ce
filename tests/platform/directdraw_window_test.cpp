/*
 * Opens CDirectDrawWindow on a headless backend and checks its surfaces, flips, activation and
 * input. SetUp resets the host and chooses a driver; a test may then change host settings or
 * choose a Direct3D device, and both must happen before Open, which builds the surfaces from them.
 * The surfaces, keyboard and mouse are static members, so one window's state would reach the next
 * test unless TearDown released it. Keys and mouse moves are injected into the host and reach
 * CKeyboard and CMouse when DXDispatch runs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/direct3d.h"
#include "platform/direct3d_device.h"
#include "platform/direct3d_viewport.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/directx_exception.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/input_queue.h"
#include "platform/host/memory_surface.h"
#include "platform/host/recording_device.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace Vezaziz {
namespace {

const CPixelFormat kRgb565(CPixelFormat::r5g6b5);
const CPixelFormat kZ16(CPixelFormat::z16);

// Written by OnActivation and read by the activation test; SetUp sets the count back to 0 but
// leaves the flag.
int gActivations = 0;
bool gLastActive = false;
void OnActivation(CDirectDrawWindow const& w)
{
    ++gActivations;
    // The qualified name calls the base class's Active, whatever CDirectDrawWindow declares under
    // that name.
    gLastActive = w.CMSWindowBase::Active();
}

class DirectDrawWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetWindows();
        host::ResetInput();
        host::ResetDirectDrawHost();
        host::SetInputDevicesAttached(true, true);
        // The screen is 1280 by 1024, larger than the windows opened here, so a full-screen window
        // can be told from its 640 or 800 pixel wide back buffer.
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 1280, 1024));
        host::SelectDeviceKind(host::DeviceKind::recording);
        CDirectDraw::Driver(*CDirectDraw::DriverBegin());
        gActivations = 0;
        // The handler is static and would stay on for later tests; TearDown replaces it with an
        // empty event.
        CDirectDrawWindow::ActivationEvent(CDirectDrawWindow::Event(CTFunctionEvent<CDirectDrawWindow const&>(OnActivation)));
        // The position is kept between tests, and the clamping test counts its motion from 0, 0.
        CMouse::Position(CT2DVector<int>(0, 0));
    }
    void TearDown() override
    {
        // The window goes before the devices and the DirectDraw object it uses, and the backend
        // goes last.
        window.reset();
        CDirectDrawWindow::cKeyboard.Release();
        CDirectDrawWindow::cMouse.Release();
        CDirectDrawWindow::ActivationEvent(CDirectDrawWindow::Event());
        CDirectDrawInitializer::Release();
        // Each test lists the drivers and devices of its own settings.
        CDirectDraw::cEnumDriverDone = false;
        CDirectInput::cEnumDriverDone = false;
        host::ResetWindows();
        host::ResetDeviceKind();
        CMSWindowBase::Dispatch().Suspend();  // the window task must not outlive the test
        host::SetBackend(nullptr);
    }

    // Has to run before Open; without a chosen device the d3d flag is dropped.
    void ChooseDevice() { CDirect3D::DeviceDriver(*CDirect3D::DeviceDriverBegin()); }

    CDirectDrawWindow& Open(unsigned flags, unsigned w = 640, unsigned h = 480)
    {
        // The new window is built before the assignment destroys an old one, so a test that opens
        // a second window resets this pointer first.
        window = std::make_unique<CDirectDrawWindow>();
        window->Open(w, h, kRgb565, flags, kZ16, "test window");
        return *window;
    }

    static host::HeadlessWindowBackend& Backend() { return *host::HeadlessBackend(); }
    // Reaches the host's own view of a surface. The pointer must be a live memory surface, as the
    // cast's result is used unchecked.
    static host::CMemorySurface& Memory(IDirectDrawSurface4* s) { return *dynamic_cast<host::CMemorySurface*>(s); }

    std::unique_ptr<CDirectDrawWindow> window;
};

TEST_F(DirectDrawWindowTest, WindowedOpensAFramedClientOfTheAskedSizeInsideTheWorkArea)
{
    CDirectDrawWindow& w = Open(CMSWindowBase::none);
    RECT client{};
    GetClientRect(w.Handle(), &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height; the frame
    // comes on top of them.
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_GE(w.WindowRect().left, 0);
    EXPECT_GE(w.WindowRect().top, 0);
    const host::WindowPlacement& placed = Backend().Windows().at(w.Handle());
    EXPECT_FALSE(placed.popup);
    EXPECT_TRUE(placed.visible);
    EXPECT_TRUE(w.Active());
    EXPECT_EQ(Memory(CDirectDrawWindow::cBack).Width(), 640u);
    EXPECT_EQ(CDirectDrawWindow::Surface().PixelFormat(), kRgb565);
    EXPECT_EQ(CDirectDrawWindow::cZ, nullptr);  // no Direct3D asked
    // The keyboard reads scan codes from now on.
    EXPECT_EQ(CKeyboard::Configuration(), static_cast<unsigned>(CKeyboard::directInput));
    // Opening also schedules the task that feeds input; TearDown has to suspend it.
    EXPECT_EQ(CMSWindowBase::Dispatch().IsScheduled(), true);
}

TEST_F(DirectDrawWindowTest, FullScreenIsAPopupAtTheOriginWithATripleBufferedChain)
{
    CDirectDrawWindow& w = Open(CMSWindowBase::fullScreen, 800, 600);
    RECT r{};
    GetWindowRect(w.Handle(), &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 1280);  // the whole screen
    EXPECT_TRUE(Backend().Windows().at(w.Handle()).popup);
    DDSURFACEDESC2 d{};
    d.dwSize = 124;
    CDirectDrawWindow::cPrimary->GetSurfaceDesc(&d);
    // Two back buffers and the primary make the three of the chain.
    EXPECT_EQ(d.dwBackBufferCount, 2u);
    // The surfaces have the size that was asked for, while the window itself covers the 1280 pixel
    // screen.
    EXPECT_EQ(d.dwWidth, 800u);
    EXPECT_EQ(w.Flag() & CMSWindowBase::fullScreenEmulation, 0u);
}

TEST_F(DirectDrawWindowTest, FullScreenWithoutFlipChainsFallsBackToEmulation)
{
    host::DirectDrawHostSettings().flipChains = false;
    CDirectDrawWindow& w = Open(CMSWindowBase::fullScreen);
    // The open still succeeds; the extra flag tells that the full screen is only emulated.
    EXPECT_NE(w.Flag() & CMSWindowBase::fullScreenEmulation, 0u);
    ASSERT_NE(CDirectDrawWindow::cBack, nullptr);
    // There is no chain to take a back buffer from, so it is a plain offscreen surface, and Flip
    // has to present it to the window.
    EXPECT_NE(Memory(CDirectDrawWindow::cBack).Caps() & DDSCAPS_OFFSCREENPLAIN, 0u);
    const int before = Backend().PresentCount();
    w.Flip();
    EXPECT_EQ(Backend().PresentCount(), before + 1);
}

TEST_F(DirectDrawWindowTest, ADriverThatCannotRenderWindowedForcesFullScreen)
{
    host::DirectDrawHostSettings().canRenderWindowed = false;
    // SetUp has already read the list with the old setting, so it must be read and chosen from
    // again.
    CDirectDraw::cEnumDriverDone = false;  // the list is read once per process
    CDirectDraw::Driver(*CDirectDraw::DriverBegin());
    CDirectDrawWindow& w = Open(CMSWindowBase::none);
    EXPECT_NE(w.Flag() & CMSWindowBase::fullScreen, 0u);
}

TEST_F(DirectDrawWindowTest, Direct3DWithoutAChosenDeviceOpensAPlainWindow)
{
    CDirectDrawWindow& w = Open(CMSWindowBase::d3d);
    // The request is not an error: the flag is taken back, and neither a device nor a viewport is
    // made.
    EXPECT_EQ(w.Flag() & CMSWindowBase::d3d, 0u);
    EXPECT_FALSE(CDirect3DDevice::IsValid());
    EXPECT_FALSE(CDirect3DViewport::IsValid());
}

TEST_F(DirectDrawWindowTest, Direct3DWindowHasZBufferDeviceAndViewportAndClearsTheViewportOnly)
{
    ChooseDevice();
    CDirectDrawWindow& w = Open(CMSWindowBase::d3d);
    ASSERT_TRUE(CDirect3DDevice::IsValid());
    ASSERT_NE(CDirectDrawWindow::cZ, nullptr);
    EXPECT_EQ(Memory(CDirectDrawWindow::cBack).AttachedZBuffer(), &Memory(CDirectDrawWindow::cZ));
    EXPECT_EQ(CDirectDrawWindow::ZBufferSurface().Width(), 640u);
    EXPECT_NE(CDirect3DDevice::TextureFormatBegin(), CDirect3DDevice::TextureFormatEnd());
    // The viewport covers the whole client area, with inclusive corners: 639 and 479 for 640 by
    // 480.
    EXPECT_EQ(CDirect3DViewport().Viewport(), CViewport(0, 0, 639, 479));

    host::CRecordingDevice* device = host::CurrentRecordingDevice();
    ASSERT_NE(device, nullptr);
    // Drops whatever was recorded while opening, so that the next call is the only one in the
    // list.
    device->ClearCalls();
    // With 0 as second argument both the colour and the z-buffer are cleared; with 1, further
    // down, only the z-buffer.
    w.Clear(CRGBAColor(0xFF102030u), 0);
    ASSERT_EQ(device->Calls().size(), 1u);
    const host::DeviceCall& clear = device->Calls()[0];
    EXPECT_EQ(clear.kind, host::DeviceCall::clear);
    EXPECT_EQ(clear.flags, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER);
    ASSERT_EQ(clear.rects.size(), 1u);
    // Direct3D rectangles exclude their right and bottom edges, so a viewport ending at 639 gives
    // 640.
    EXPECT_EQ(clear.rects[0].x2, 640);  // not one pixel beyond the viewport
    EXPECT_EQ(clear.rects[0].y2, 480);
    // Depth 1 is the far end, so anything drawn afterwards lies in front of it.
    EXPECT_EQ(clear.z, 1.0f);
    device->ClearCalls();
    w.Clear(CRGBAColor(), 1);
    ASSERT_EQ(device->Calls().size(), 1u);
    EXPECT_EQ(device->Calls()[0].flags, D3DCLEAR_ZBUFFER);
}

TEST_F(DirectDrawWindowTest, InjectedLostSurfacesAreRestoredAndTheFlipSucceeds)
{
    CDirectDrawWindow& w = Open(CMSWindowBase::none);
    host::LoseAllSurfaces();
    EXPECT_EQ(CDirectDrawWindow::cPrimary->IsLost(), DDERR_SURFACELOST);
    const int before = Backend().PresentCount();
    // Flip restores the surfaces itself and still shows a frame: the count rises by exactly one.
    w.Flip();
    EXPECT_EQ(CDirectDrawWindow::cPrimary->IsLost(), DD_OK);
    EXPECT_EQ(CDirectDrawWindow::cBack->IsLost(), DD_OK);
    EXPECT_EQ(Backend().PresentCount(), before + 1);
}

TEST_F(DirectDrawWindowTest, FlipShowsTheBackBufferAndDoesNothingWhileMinimized)
{
    CDirectDrawWindow& w = Open(CMSWindowBase::none);
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    Clear(back, CRGBAColor(255, 0, 0, 255));
    w.Flip();
    ASSERT_EQ(Backend().LastFrame().width, 640);
    std::uint16_t first;
    // The frame is a run of bytes; memcpy reads a 16-bit pixel without relying on alignment.
    std::memcpy(&first, Backend().LastPixels().data(), 2);
    EXPECT_EQ(first, 0xF800);
    const int before = Backend().PresentCount();
    // Once minimized, Flip returns without presenting, so the count must stay as it was.
    host::NotifyMinimized(w.Handle(), true);
    EXPECT_TRUE(w.Minimized());
    w.Flip();
    EXPECT_EQ(Backend().PresentCount(), before);
}

// A windowed frame reaches the window whole: as wide and as high as the
// back buffer, its bottom-right pixel included, with or without Direct3D.
struct WindowedCase {
    unsigned flags;
    unsigned width;
    unsigned height;
};

// Adds the parameter to the fixture, so each case gets its own SetUp and TearDown.
class WindowedFlipTest : public DirectDrawWindowTest, public ::testing::WithParamInterface<WindowedCase> {};

TEST_P(WindowedFlipTest, ShowsTheWholeBackBuffer)
{
    const WindowedCase c = GetParam();
    if ((c.flags & CMSWindowBase::d3d) != 0)
        ChooseDevice();
    CDirectDrawWindow& w = Open(c.flags, c.width, c.height);
    // Open may force full screen or drop the d3d flag. Both are ruled out here, or the case would
    // pass without testing the path it names.
    ASSERT_EQ(w.Flag() & CMSWindowBase::fullScreen, 0u);
    ASSERT_EQ(w.Flag() & CMSWindowBase::d3d, c.flags & CMSWindowBase::d3d);
    CDirectDrawSurface& back = CDirectDrawWindow::Surface();
    Clear(back, CRGBAColor(0, 0, 0, 255));
    const int right = int(c.width) - 1, bottom = int(c.height) - 1;
    // Inclusive corners make this rectangle exactly one pixel, the last one of the buffer.
    Clear(back, CViewport(right, bottom, right, bottom), CRGBAColor(255, 0, 0, 255));
    w.Flip();
    const host::PresentFrame& frame = Backend().LastFrame();
    EXPECT_EQ(Backend().LastPresentWindow(), w.Handle());
    ASSERT_EQ(frame.width, int(c.width));
    ASSERT_EQ(frame.height, int(c.height));
    // Rows are pitchBytes apart and pixels 2 bytes wide. With a pitch of 1280, pixel 639, 479
    // starts at 479 * 1280 + 1278 = 614398.
    const auto pixel = [&](int x, int y) {
        std::uint16_t v;
        std::memcpy(&v, Backend().LastPixels().data() + std::size_t(y) * std::size_t(frame.pitchBytes) + 2 * x, 2);
        return v;
    };
    EXPECT_EQ(pixel(right, bottom), 0xF800);
    // Another pixel of the same bottom row must be black, which shows that the red one was not
    // smeared along the row.
    EXPECT_EQ(pixel(bottom, bottom), 0x0000);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowedFlipTest,
                         ::testing::Values(WindowedCase{CMSWindowBase::none, 640, 480},
                                           WindowedCase{CMSWindowBase::none, 800, 600},
                                           WindowedCase{CMSWindowBase::d3d, 640, 480},
                                           WindowedCase{CMSWindowBase::d3d, 800, 600}),
                         [](const ::testing::TestParamInfo<WindowedCase>& info) {
                             // Builds names such as Direct3D640x480. GoogleTest accepts only
                             // letters, digits and underscores here, and names must differ between
                             // cases.
                             return std::string((info.param.flags & CMSWindowBase::d3d) != 0 ? "Direct3D" : "Plain") +
                                    std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(DirectDrawWindowTest, ActivationIsReportedButNotActedOnWhileBuilding)
{
    CDirectDrawWindow& w = Open(CMSWindowBase::none);
    EXPECT_EQ(gActivations, 0);  // the activation during Open fires nothing
    EXPECT_TRUE(host::KeyboardAcquired());
    // Losing activation fires the event once and gives up both input devices.
    host::NotifyActivation(w.Handle(), false);
    EXPECT_EQ(gActivations, 1);
    EXPECT_FALSE(gLastActive);
    EXPECT_FALSE(host::KeyboardAcquired());
    EXPECT_FALSE(host::MouseAcquired());
    // Coming back waits (boundedly) for the exclusive mode, then restores.
    host::DirectDrawHostSettings().cooperativeLevelResults = {DDERR_EXCLUSIVEMODEALREADYSET,
                                                              DDERR_EXCLUSIVEMODEALREADYSET};
    host::LoseAllSurfaces();
    // The host refuses the cooperative level twice before it gives in, so coming back has to try
    // again before it can restore the surfaces lost above.
    host::NotifyActivation(w.Handle(), true);
    EXPECT_EQ(gActivations, 2);
    EXPECT_TRUE(gLastActive);
    EXPECT_TRUE(host::KeyboardAcquired());
    EXPECT_EQ(CDirectDrawWindow::cBack->IsLost(), DD_OK);
}

TEST_F(DirectDrawWindowTest, DispatchFeedsKeysAndClampedMouse)
{
    Open(CMSWindowBase::none);
    host::InjectKey(0x1D, true);  // left control
    // From 0, 0 the move would end at 5000, -30. The position is held inside the 640 by 480 client
    // at 639, 0, while the velocity keeps the full 5000.
    host::InjectMouseMotion(5000, -30);
    host::InjectMouseButton(0, true);
    CTask task;
    // Runs one input step by hand, with an empty task, instead of waiting for the scheduler.
    DXDispatch(task);
    EXPECT_NE(CKeyboard::Key(29), 0);   // "leftControl"
    EXPECT_NE(CKeyboard::Key(121), 0);  // "control"
    // One scan code sets two keys: 0x1D is 29, the left control, and 121 stands for control in
    // general. The general one is reported as the last key.
    EXPECT_EQ(CKeyboard::LastKey(), 121u);
    EXPECT_EQ(CMouse::Position().iC[0], 639);
    EXPECT_EQ(CMouse::Position().iC[1], 0);
    EXPECT_EQ(CMouse::Velocity().iC[0], 5000);
    EXPECT_TRUE(CMouse::Button(CMouse::left));
    host::InjectKey(0x1D, false);
    DXDispatch(task);
    EXPECT_EQ(CKeyboard::Key(29), 0);
}

// A tap on a touchpad can press and release within one frame: the frame
// still sees the button down once.
TEST_F(DirectDrawWindowTest, AClickShorterThanAFrameIsSeenOnce)
{
    Open(CMSWindowBase::none);
    host::InjectMouseButton(0, true);
    host::InjectMouseButton(0, false);
    CTask task;
    // The first step takes in both events but still shows the button down; the release only shows
    // in the second step.
    DXDispatch(task);
    EXPECT_TRUE(CMouse::Button(CMouse::left));
    DXDispatch(task);
    EXPECT_FALSE(CMouse::Button(CMouse::left));
}

// A key tapped within one frame likewise reads down for that frame, then up.
TEST_F(DirectDrawWindowTest, AKeyShorterThanAFrameIsSeenOnce)
{
    Open(CMSWindowBase::none);
    host::InjectKey(0x39, true);  // space
    host::InjectKey(0x39, false);
    CTask task;
    DXDispatch(task);
    // Scan code 0x39 is 57 in decimal, the index used here.
    EXPECT_NE(CKeyboard::Key(57), 0);
    DXDispatch(task);
    EXPECT_EQ(CKeyboard::Key(57), 0);
}

TEST_F(DirectDrawWindowTest, LostInputIsAcquiredAgainAndReadInTheSameStep)
{
    Open(CMSWindowBase::none);
    host::InjectKey(0x01, true);
    host::LoseInput();
    host::InjectKey(0x01, false);  // lost with the device
    CTask task;
    // The read fails because the device was lost; the same step acquires it again, so keys pressed
    // afterwards arrive as usual.
    DXDispatch(task);
    EXPECT_TRUE(host::KeyboardAcquired());
    host::InjectKey(0x39, true);
    DXDispatch(task);
    EXPECT_NE(CKeyboard::Key(57), 0);
}

TEST_F(DirectDrawWindowTest, NoKeyboardOrMouseIsAClearError)
{
    // Must come before Open, which is where the missing mouse is noticed.
    host::SetInputDevicesAttached(true, false);
    try {
        Open(CMSWindowBase::none);
        FAIL() << "opened without a mouse";
    } catch (const CDirectInputException& e) {
        EXPECT_NE(std::string(e.what()).find("no mouse"), std::string::npos);
    }
}

TEST_F(DirectDrawWindowTest, MouseIsRelativeOnlyWhenExclusive)
{
    Open(CMSWindowBase::none);
    EXPECT_TRUE(Backend().RelativeMouseMode());
    window.reset();  // releases every DirectX object
    // The mouse is static and outlives the window, so relative mode ends only when it is released
    // too.
    CDirectDrawWindow::cMouse.Release();
    EXPECT_FALSE(Backend().RelativeMouseMode());
    host::ResetWindows();
    // Destroying the window released DirectDraw, so a driver has to be chosen again before the
    // next Open.
    CDirectDraw::Driver(*CDirectDraw::DriverBegin());
    Open(CMSWindowBase::nonExclusive);
    EXPECT_FALSE(Backend().RelativeMouseMode());
}

TEST_F(DirectDrawWindowTest, SecondOpenRestylesTheSameWindow)
{
    CDirectDrawWindow& w = Open(CMSWindowBase::none);
    const HWND first = w.Handle();
    // Gives up the DirectX objects but keeps the system window, which the second Open turns into a
    // popup under the same handle.
    w.Release();
    w.Open(640, 480, kRgb565, CMSWindowBase::fullScreen, kZ16, "test window");
    EXPECT_EQ(w.Handle(), first);
    EXPECT_TRUE(Backend().Windows().at(first).popup);
}

TEST_F(DirectDrawWindowTest, ChoosingTheDriverAgainReleasesTheWindowsObjects)
{
    ChooseDevice();
    Open(CMSWindowBase::d3d);
    ASSERT_TRUE(CDirect3DDevice::IsValid());
    // Choosing a driver replaces the DirectDraw object, so everything built on the old one must
    // go, even though the window is still there. Pointers to these surfaces taken earlier are
    // invalid afterwards.
    CDirectDraw::Driver(*CDirectDraw::DriverBegin());
    EXPECT_FALSE(CDirect3DDevice::IsValid());
    EXPECT_FALSE(CDirect3DViewport::IsValid());
    EXPECT_EQ(CDirectDrawWindow::cPrimary, nullptr);
    EXPECT_EQ(CDirectDrawWindow::cBack, nullptr);
    EXPECT_TRUE(CDirectDraw::IsValid());
}

} // namespace
} // namespace Vezaziz
