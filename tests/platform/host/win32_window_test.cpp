/*
 * Drives the Win32 window calls over a headless backend with a 1024 by 768 screen and checks both
 * directions: what the calls tell the backend, and which messages the backend's notifications
 * cause. Messages that reach the window procedure are recorded in gSeen, while queued ones are
 * fetched by the tests themselves. The fixture resets the windows, installs the backend and
 * registers the class "test" before each test, since windows, classes and backend are shared by
 * the process.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/headless_window_backend.h"
#include "platform/host/win32_window.h"
#include "platform/host/window_backend.h"

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
};
// Global because the window procedure is a plain function and has no fixture to write to.
std::vector<Seen> gSeen;

// Records first, then acts, so gSeen keeps the order of arrival. DefWindowProcA does the rest of a
// close: Procedure itself has no case for WM_SYSCOMMAND or WM_CLOSE. The 3 comes back as the
// wParam of WM_QUIT.
LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    gSeen.push_back({message, wParam});
    if (message == WM_DESTROY)
        PostQuitMessage(3);
    return DefWindowProcA(window, message, wParam, lParam);
}

class Win32WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetWindows();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 1024, 768));
        // Cleared after the reset, so that nothing an earlier test or the reset itself recorded is
        // left.
        gSeen.clear();
        WNDCLASSA c{};
        c.lpfnWndProc = Procedure;
        // Room for the offsets 0 and 4 that the extra memory test uses; offset 8 is the first one
        // outside.
        c.cbWndExtra = 8;
        c.lpszClassName = "test";
        ASSERT_NE(RegisterClassA(&c), 0);
    }
    void TearDown() override { host::ResetWindows(); }

    // Searches everything since the last clear, wherever it stands in the order.
    bool Saw(UINT message) const
    {
        for (const Seen& s : gSeen)
            if (s.message == message)
                return true;
        return false;
    }
};

TEST_F(Win32WindowTest, ClassesAreFoundByNameAndRegisteredOnce)
{
    WNDCLASSA found{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "test", &found));
    EXPECT_EQ(found.lpfnWndProc, &Procedure);
    EXPECT_STREQ(found.lpszClassName, "test");
    WNDCLASSA again{};
    again.lpfnWndProc = Procedure;
    again.lpszClassName = "test";
    // The name alone decides: this registration fails although its cbWndExtra is 0 and not 8.
    EXPECT_EQ(RegisterClassA(&again), 0);
    EXPECT_FALSE(GetClassInfoA(nullptr, "other", &found));
    EXPECT_EQ(CreateWindowExA(0, "other", "x", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(Win32WindowTest, ExtraMemoryHoldsPointerSizedValuesAtEachOffset)
{
    HWND w = CreateWindowExA(0, "test", "t", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    const LONG_PTR big = static_cast<LONG_PTR>(0x123456789ABCLL);
    // The value needs more than 32 bits, so it fills all 8 bytes if laid out flat, and the write
    // at offset 4 would then overwrite its upper half. Both must read back whole, so each offset
    // has to keep its own pointer-sized value.
    SetWindowLongPtrA(w, 0, big);
    SetWindowLongPtrA(w, 4, -7);
    EXPECT_EQ(GetWindowLongPtrA(w, 0), big);
    EXPECT_EQ(GetWindowLongPtrA(w, 4), -7);
    EXPECT_EQ(GetWindowLongPtrA(w, 8), 0);  // beyond the class's 8 bytes
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(w, GWL_STYLE)), WS_OVERLAPPEDWINDOW);
}

TEST_F(Win32WindowTest, ShowingActivatesAndPlacingMovesTheBackendWindow)
{
    HWND w = CreateWindowExA(0, "test", "t", WS_OVERLAPPEDWINDOW, 10, 20, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(w, SW_SHOWNORMAL);
    EXPECT_TRUE(host::ApplicationActive());
    ASSERT_TRUE(Saw(WM_ACTIVATEAPP));
    // Size and position are those of the client area, with no frame taken off even for
    // WS_OVERLAPPEDWINDOW: 640 by 480 comes back as the client rectangle, and client point 0,0
    // lands on screen point 5,6.
    SetWindowPos(w, nullptr, 5, 6, 640, 480, SWP_NOZORDER);
    RECT client{};
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    POINT p{0, 0};
    ClientToScreen(w, &p);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    const host::WindowPlacement& placed = host::HeadlessBackend()->Windows().at(w);
    EXPECT_EQ(placed.width, 640);
    EXPECT_TRUE(placed.visible);
    EXPECT_FALSE(placed.popup);
    // The style change must reach the backend by itself, with no SetWindowPos after it.
    SetWindowLongA(w, GWL_STYLE, static_cast<LONG>(WS_POPUP));
    EXPECT_TRUE(host::HeadlessBackend()->Windows().at(w).popup);
}

TEST_F(Win32WindowTest, CloseRequestDestroysTheWindowAndQuitsThroughTheQueue)
{
    HWND w = CreateWindowExA(0, "test", "t", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    host::NotifyCloseRequest(w);
    MSG m{};
    // PM_NOREMOVE leaves the message queued, so GetMessageA finds the same one next.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, WM_SYSCOMMAND);
    // One dispatch runs the whole chain: WM_SYSCOMMAND leads to WM_CLOSE, that to WM_DESTROY, and
    // Procedure then posts the quit.
    DispatchMessageA(&m);
    EXPECT_TRUE(Saw(WM_CLOSE));
    EXPECT_TRUE(Saw(WM_DESTROY));
    EXPECT_FALSE(IsWindow(w));
    // GetMessageA returns FALSE for WM_QUIT, which is what ends an ordinary message loop.
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    // Headless, an empty queue does not block.
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), -1);
}

TEST_F(Win32WindowTest, BackendNotificationsBecomeMessages)
{
    HWND w = CreateWindowExA(0, "test", "t", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(w, SW_SHOWNORMAL);
    // Drops the messages of creating and showing the window, so the counts below start from zero.
    gSeen.clear();
    host::NotifyActivation(w, true);  // already active: nothing
    EXPECT_TRUE(gSeen.empty());
    // Activation, minimizing and moving go straight to the procedure: gSeen grows although no
    // message loop has run yet.
    host::NotifyActivation(w, false);
    ASSERT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(gSeen[0].message, WM_ACTIVATEAPP);
    EXPECT_EQ(gSeen[0].wParam, 0u);
    host::NotifyMinimized(w, true);
    EXPECT_TRUE(IsIconic(w));
    EXPECT_EQ(gSeen.back().wParam, SIZE_MINIMIZED);
    host::NotifyMoved(w, 40, 50);
    EXPECT_EQ(gSeen.back().message, WM_MOVE);
    // Exposure goes through the queue instead, and a second one before the first is fetched adds
    // nothing.
    host::NotifyExposed(w);
    host::NotifyExposed(w);  // one paint is enough
    int paints = 0;
    MSG m{};
    // Nothing is dispatched here, so the loop ends only because removing WM_PAINT also uses up the
    // pending paint.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        paints += m.message == WM_PAINT;
    EXPECT_EQ(paints, 1);
}

TEST_F(Win32WindowTest, WorkAreaAndScreenComeFromTheBackend)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right, 1024);
    // ShowCursor returns a counter, and the cursor shows while it is 0 or more: from 0 it falls to
    // -1 and hides, then returns to 0 and shows.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(host::HeadlessBackend()->CursorShown());
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(host::HeadlessBackend()->CursorShown());
}

} // namespace
