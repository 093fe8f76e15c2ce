// The in-game interface tests' frame: a scratch data folder that sees the
// demo data's archives and pictures, the display of the chosen size on the
// software path, the virtual clock, and a recorder that fails the test on
// an error box it did not expect (a missing picture or text among them).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/host/time_source.h"
#include "tests/game/ui/interface_world.h"
#include "tests/support/fixtures.h"
#include "tests/support/message_recorder.h"

namespace uitest {

class InterfaceTest : public ::testing::Test {
protected:
    void Open(unsigned width = 640, unsigned height = 480)
    {
        namespace fs = std::filesystem;
        const fs::path bin = test::ProgramPath("meridane").parent_path();
        // Hard links where the folders share a file system, else copies: the
        // data folder takes no link that leads out of it.
        for (const char* folder : {"BigFile", "BankSpr"}) {
            fs::create_directory(iData / folder);
            for (const fs::directory_entry& file : fs::directory_iterator(bin / folder)) {
                const fs::path to = iData / folder / file.path().filename();
                if (fs::exists(to))
                    continue;
                std::error_code error;
                fs::create_hard_link(file.path(), to, error);
                if (error)
                    fs::copy_file(file.path(), to);
            }
        }
        if (iOldRoot.empty())
            iOldRoot = host::DataRoot();
        host::SetDataRoot(iData.path());
        iDisplay = std::make_unique<DemoDisplay>(width, height);
        InterfaceMoteur.KeyboardDefaultInit();
        iMessages.ClearLines();
    }
    void TearDown() override
    {
        iDisplay.reset();
        // The command table as the program starts it: a dialogue or a
        // subject list a test left open has every command turned off, and
        // a command it held is let go.
        InterfaceMoteur.KeyboardDefaultInit();
        if (!iOldRoot.empty())
            host::SetDataRoot(iOldRoot);
        iOldRoot.clear();
    }

    void At(double seconds) { iClock.SetSeconds(seconds); }
    static CSurface& Screen() { return CDirectDrawWindow::Surface(); }

    test::MessageRecorder iMessages;
    host::VirtualTimeSource iClock;
    host::ScopedTimeSource iClockInstalled{iClock};
    test::TempDir iData;
    std::filesystem::path iOldRoot;
    std::unique_ptr<DemoDisplay> iDisplay;
};

} // namespace uitest
