// The 3-D menu run in the test program on the demo data: the game brought
// up as start-up brings it up, headless, on a virtual clock, in a scratch
// folder that links the demo data's files, and the menu started once for
// the whole program. Frames, the pointer, clicks and keys are driven here.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/pixel_format.h"
#include "game/common/archives.h"
#include "game/common/device_choice.h"
#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/parser.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/shell/startup.h"
#include "game/sound/musique.h"
#include "game/sound/sound_game.h"
#include "game/state/interface_moteur.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/menu_dialog_box.h"
#include "game/ui/menu_languages.h"
#include "game/ui/menu_options.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_saves.h"
#include "game/ui/menu_settings.h"
#include "media/kvf6/kvf6.h"
#include "platform/directdraw.h"
#include "platform/directdraw_window.h"
#include "platform/host/backend.h"
#include "platform/host/data_path.h"
#include "platform/host/ddraw_host.h"
#include "platform/host/device_backend.h"
#include "platform/host/headless_window_backend.h"
#include "platform/host/input_queue.h"
#include "platform/host/message_box.h"
#include "platform/host/time_source.h"
#include "platform/host/win32_window.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "tests/support/fixtures.h"

namespace menutest {

namespace fs = std::filesystem;

// Where the main page's elements stand on the 640 x 480 screen.
struct Point {
    int x, y;
};
inline constexpr Point kSaveButton{458, 133};  // 103, "Charger, sauvegarder"
inline constexpr Point kQuitButton{458, 418};  // 106

// The scratch folder: every file of the demo data linked in, and a copy of
// its settings file.
inline fs::path DemoCopy(const fs::path& to)
{
    const fs::path bin = test::ProgramPath("meridane").parent_path();
    for (const char* folder : {"BigFile", "DivHD", "Fonts", "BankSpr"}) {
        if (!fs::exists(bin / folder))
            continue;
        fs::create_directories(to / folder);
        for (const fs::directory_entry& e : fs::directory_iterator(bin / folder)) {
            std::error_code error;
            fs::create_hard_link(e.path(), to / folder / e.path().filename(), error);
            if (error)
                fs::copy_file(e.path(), to / folder / e.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
    fs::copy_file(bin / "Meridane.INI", to / "Meridane.INI");
    fs::create_directories(to / "Save");
    return to;
}

class MenuOnDemoData : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        Folder() = std::make_unique<test::TempDir>();
        DemoCopy(Folder()->path());
        host::SetDataRoot(Folder()->path());
        host::SetTimeSource(&Clock());
        Clock().SetSeconds(100.0);
        host::ClearMessageBoxHistory();
        host::ResetWindows();
        host::ResetInput();
        host::ResetDirectDrawHost();
        host::SetBackend(std::make_unique<host::HeadlessWindowBackend>(true, 1280, 1024));
        host::SelectDeviceKind(host::DeviceKind::none);
        fullScreen = false;

        LogClear();
        Interface3D_LoadConfig();
        OpenBigFile(bfDivers, "Divers.bf");
        {
            CParser parser("Scripts\\EngParam.txt", true);
            I3dLangue_Init(parser);
            I3dLangue_ReadFontParams(parser);
        }
        OpenBigFiles();
        Enum3DDevices();
        sceneViewport.Right(static_cast<int>(xSize) - 1);
        sceneViewport.Bottom(static_cast<int>(ySize) - 1);
        panoramaZViewport.Initialize(xSize, ySize);
        Inits_unique();
        if (standardTexturePixelFormat == Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g5b5))
            KVF6_Init_All_15(static_cast<int>(xPanoramaSize), static_cast<int>(yPanoramaSize));
        else
            KVF6_Init_All_16(static_cast<int>(xPanoramaSize), static_cast<int>(yPanoramaSize));
        InterfaceMoteur.Mode(CInterfaceMoteur::kModeJeu);
        Interface3D_StartRequest(-1.0f);
        Interface3D_Start();
    }

    static void TearDownTestSuite()
    {
        if (Interface3D_IsStarted())
            Interface3D_Stop();
        Interface3D_ClearOnce();
        // The fonts were registered from this suite's folder, which goes
        // below: left registered, the next suite's fonts would be looked
        // for in files that no longer exist, and its texts drawn in the
        // fallback face.
        FreeFontes();
        delete pCMusique;
        pCMusique = nullptr;
        delete SoundGame;
        SoundGame = nullptr;
        if (globalSound)
            Sdmgr.Close();
        window.Close();
        Vezaziz::CDirectDrawWindow::cKeyboard.Release();
        Vezaziz::CDirectDrawWindow::cMouse.Release();
        Vezaziz::CDirectDrawInitializer::Release();
        Vezaziz::CDirectDraw::cEnumDriverDone = false;
        host::ResetWindows();
        host::ResetDeviceKind();
        Vezaziz::CMSWindowBase::Dispatch().Suspend();
        host::SetBackend(nullptr);
        host::SetTimeSource(nullptr);
        host::SetDataRoot(host::ProgramFolder());
        Folder().reset();
    }

protected:
    // Every test starts on the main page, the camera at rest, the pointer
    // away from every element.
    void SetUp() override
    {
        if (!Interface3D_IsStarted())
            Interface3D_Start();
        ASSERT_TRUE(Interface3D_IsStarted());
        Move({10, 470});
        Frames(2);
        current_menu = 0;
        SetCurrentMenu(101);
        Frames(2);
        host::ClearMessageBoxHistory();
    }

    static test::TempDir* Dir() { return Folder().get(); }

    // One frame of the frame loop in menu mode, 1/60 s later.
    static void Frame()
    {
        Clock().Advance(1.0 / 60.0);
        Interface3D_Render();
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Frames until the camera has turned to its page (at most 20 s).
    static bool Settle()
    {
        for (int i = 0; i < 1200 && !slerp_finished; ++i)
            Frame();
        Frame();
        return slerp_finished;
    }

    static void Move(Point p) { Vezaziz::CMouse::Position(Vezaziz::CT2DVector<int>(p.x, p.y)); }
    static void Click(Point p)
    {
        Move(p);
        Frame();
        Vezaziz::CMouse::ButtonState(Vezaziz::CMouse::left);
        Interface3D_MouseButtonDownEvent(Vezaziz::CMouse());
        Vezaziz::CMouse::ButtonState(0);
        Interface3D_MouseButtonUpEvent(Vezaziz::CMouse());
        Frame();
    }
    static void Key(const char* name)
    {
        const unsigned code = Vezaziz::CKeyboard::KeyCode(name);
        Vezaziz::CKeyboard::LastKey(Vezaziz::CKeyboard::cScancode[code]);
        Interface3D_KeyDown(Vezaziz::CKeyboard());
    }

    // The game log so far.
    static std::string LogText()
    {
        const std::vector<std::uint8_t> bytes = test::ReadFile(Dir()->path() / "Meridane.log");
        return std::string(bytes.begin(), bytes.end());
    }
    static std::vector<std::string> ErrorBoxes()
    {
        std::vector<std::string> texts;
        for (const host::MessageBoxRecord& r : host::MessageBoxHistory())
            texts.push_back(r.text);
        return texts;
    }

private:
    static std::unique_ptr<test::TempDir>& Folder()
    {
        static std::unique_ptr<test::TempDir> folder;
        return folder;
    }
    static host::VirtualTimeSource& Clock()
    {
        static host::VirtualTimeSource clock;
        return clock;
    }
};

} // namespace menutest
