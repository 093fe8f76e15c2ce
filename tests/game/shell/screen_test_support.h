// The game window opened headless at a chosen size, its keyboard acquired,
// the text manager and a first font ready, in a scratch data folder: what
// the cinematics and the credits draw on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/archives.h"
#include "game/common/fonts.h"
#include "game/common/shell_globals.h"
#include "media/bigfile/bigfile_writer.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/data_path.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/dinput.h"
#include "platform/host/gdi_font.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/input_queue.h"
#include "platform/host/message_box.h"
#include "platform/host/win32_window.h"
#include "tests/support/fixtures.h"

namespace screentest {

// Gives each test a scratch data folder, a headless window backend and a recording device, then
// puts the shared state back afterwards. SetUp stops short of opening the window: a test calls
// OpenWindow itself, draws, and reads the result through Screen and Pixel. The window, the text
// manager, the dialogue archive and hFont[0] live outside the fixture, so TearDown has to close or
// restore what a test left in them.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        iOldRoot = host::DataRoot();
        host::SetDataRoot(iDir.path());
        host::ClearMessageBoxHistory();
        host::ResetWindows();
        host::ResetInput();
        host::ResetDirectDrawHost();
        host::SetInputDevicesAttached(true, true);
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 1280, 1024));
        host::SelectDeviceKind(host::DeviceKind::recording);
        Vezaziz::CDirectDraw::Driver(*Vezaziz::CDirectDraw::DriverBegin());
        ASSERT_TRUE(tmgr.Initialize(VORNTD_VERSION));
        iOldFont = hFont[0];
        hFont[0] = CreateFontA(18, 0, 0, 0, 500, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 4, 0, "Arial");
    }
    void TearDown() override
    {
        // The font made in SetUp is deleted while hFont[0] still holds it; putting the old handle
        // back first would delete the wrong font.
        DeleteObject(hFont[0]);
        hFont[0] = iOldFont;
        window.Close();
        Vezaziz::CDirectDrawWindow::cKeyboard.Release();
        Vezaziz::CDirectDrawWindow::cMouse.Release();
        Vezaziz::CDirectDrawInitializer::Release();
        // Cleared so that the next test, which installs a backend of its own, does not find the
        // enumeration marked as done.
        Vezaziz::CDirectDraw::cEnumDriverDone = false;
        host::ResetWindows();
        host::ResetDeviceKind();
        Vezaziz::CMSWindowBase::Dispatch().Suspend();
        host::SetBackend(nullptr);
        if (bfDialogues.IsOpen())
            bfDialogues.Close();
        host::SetDataRoot(iOldRoot);
    }

    void OpenWindow(unsigned width = 640, unsigned height = 480)
    {
        // The 16-bit r5g6b5 format matters to Pixel, which reads the surface as 16-bit values.
        window.Open(width, height, Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g6b5), Vezaziz::CMSWindowBase::none,
                    Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::z16), "Meridane");
        if (Vezaziz::CDirectDrawWindow::cKeyboard.IsValid())
            Vezaziz::CDirectDrawWindow::cKeyboard->Acquire();
    }

    // "Dialogue\Francais\" files in the dialogue archive.
    void Dialogues(const std::vector<std::pair<std::string, std::string>>& files)
    {
        using bigfile::WriterEntry;
        std::vector<WriterEntry> entries;
        for (const auto& [name, text] : files)
            entries.push_back(WriterEntry::File(name, text));
        // The archive is written through its full path but opened below by bare name, which works
        // because SetUp made iDir the data root. A pair {"a.txt", "Bonjour"} ends up as
        // Dialogue\Francais\a.txt.
        ASSERT_TRUE(bigfile::WriteArchiveFile(
            iDir / "Dialogue.bf", { WriterEntry::Folder("Dialogue", { WriterEntry::Folder("Francais", entries) }) }));
        // An archive left open by an earlier call is closed before the new one is opened.
        if (bfDialogues.IsOpen())
            bfDialogues.Close();
        ASSERT_EQ(bfDialogues.Initialize(VORNBF_VERSION), 1);
        ASSERT_EQ(bfDialogues.Open("Dialogue.bf"), 1);
    }

    static Vezaziz::CSurface& Screen() { return Vezaziz::CDirectDrawWindow::Surface(); }

    // The 16-bit pixel at (x, y) of the window's surface.
    static std::uint16_t Pixel(int x, int y)
    {
        Vezaziz::CSurface& s = Screen();
        s.Lock(Vezaziz::CSurface::read, 0);
        // The value is copied out before Unlock, as the pointer belongs to the lock. The pitch
        // counts 16-bit pixels here, not bytes: with a pitch of 640, pixel (3, 2) is element 2 *
        // 640 + 3 = 1283.
        const std::uint16_t p =
            static_cast<const std::uint16_t*>(s.Pointer())[static_cast<std::int64_t>(y) * s.Pitch() + x];
        s.Unlock();
        return p;
    }

    // The game log so far.
    std::string LogText() const
    {
        const std::vector<std::uint8_t> bytes = test::ReadFile(iDir / "Meridane.log");
        return std::string(bytes.begin(), bytes.end());
    }

    test::TempDir iDir;
    std::filesystem::path iOldRoot;
    HFONT iOldFont = nullptr;
};

} // namespace screentest
