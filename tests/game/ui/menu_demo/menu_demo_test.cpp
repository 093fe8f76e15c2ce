// The 3-D menu on the demo data: hover and click, the camera's turn to a
// page, the confirmation box and its keys, the save page's list, keys and
// files, the options, every element of every page under the pointer.
#include "tests/game/ui/menu_demo/menu_demo_support.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/blit.h"

#include "engine/render/geometry_screen.h"
#include "engine/render/tga.h"
#include "game/ui/menu_text.h"
#include "game/ui/menu_zones.h"
#include "game/world/game_camera.h"

namespace menutest {
namespace {

using Vezaziz::C3DFrame;
using Vezaziz::CT3DVector;

std::map<std::string, std::string> Swaps(const char* object)
{
    CObjet* o = IsObjet(object);
    return o != nullptr ? o->nom_map : std::map<std::string, std::string>{{"<no object>", ""}};
}

// Where an element's zone lies on the screen; false when it is not in view.
bool ScreenPoint(const PageMenu_Element& e, Point& p)
{
    ST_zone3d* zone = UzeZ3d_GetZoneNumber(ZonesInterface3D, e.NumZoneClic);
    if (zone == nullptr)
        return false;
    CT3DVector<float> sum(0, 0, 0);
    long n = 0;
    for (ST_pts* c = zone->points; c != nullptr; c = c->next_point, ++n)
        sum += CT3DVector<float>(c->x, c->y, c->z);
    if (n == 0)
        return false;
    const auto [at, visible] = Vezaziz::Project(*pCamera_courante, C3DFrame::World(),
                                                sum * (1.0f / static_cast<float>(n)) +
                                                    pCamera_courante->Frame().Translation(C3DFrame::World()));
    p = Point{static_cast<int>(at.iC[0]), static_cast<int>(at.iC[1])};
    return visible && p.x >= 0 && p.y >= 0 && p.x < static_cast<int>(xSize) && p.y < static_cast<int>(ySize);
}

PageMenu* Page(long number)
{
    for (PageMenu* p = PageMenu::MenuList; p != nullptr; p = p->next)
        if (p->IdTextePageName == number)
            return p;
    return nullptr;
}

void GoTo(long page)
{
    SetCurrentMenu(page);
}

// The part of the screen round the main page's second button and its text,
// as SaveTGA writes it.
std::string HoverCrop()
{
    Vezaziz::CDirectDrawSurface& back = Vezaziz::CDirectDrawWindow::Surface();
    Vezaziz::CSystemMemorySurface crop(320, 80, back.PixelFormat());
    back.Lock(Vezaziz::CSurface::read, 0);
    Vezaziz::Blit2(crop, Vezaziz::CViewport(0, 0, 319, 79), back, Vezaziz::CViewport(200, 90, 519, 169), nullptr);
    back.Unlock();
    std::ostringstream out;
    Vezaziz::SaveTGA(out, crop);
    return out.str();
}

std::vector<std::uint8_t> FileBytes(const fs::path& path) { return test::ReadFile(path); }

using MenuTest = MenuOnDemoData;

TEST_F(MenuTest, HoveringTheSaveButtonShowsItsMapAndSounds)
{
    Move(kSaveButton);
    Frame();
    ASSERT_NE(element_under_mouse, nullptr);
    EXPECT_EQ(element_under_mouse->IdTexte, 103);
    EXPECT_EQ(Swaps("x_i_sauv"), (std::map<std::string, std::string>{{"i_sauv00.TGA", "i_sauv01.TGA"}}));
    ASSERT_NE(SoundGame, nullptr);
    EXPECT_TRUE(SoundGame->IsPlayingSound(SOUND_SELECT));
    // Leaving it for empty space gives the base map back.
    Move({10, 470});
    Frame();
    EXPECT_EQ(element_under_mouse, nullptr);
    EXPECT_EQ(Swaps("x_i_sauv"), (std::map<std::string, std::string>{{"i_sauv00.TGA", "i_sauv00.TGA"}}));
    EXPECT_TRUE(ErrorBoxes().empty());
}

// The picture is the headless software frame; look at the golden before
// renewing it (MERIDANE_UPDATE_GOLDEN=1).
TEST_F(MenuTest, TheHoveredButtonAndItsTextAreTheGolden)
{
    Move(kSaveButton);
    Frames(3);
    const std::string picture = HoverCrop();
    const auto golden = test::FixturePath("menu/hover_103_320x80.tga");
    if (std::getenv("MERIDANE_UPDATE_GOLDEN")) {
        test::WriteFile(golden, picture);
        GTEST_SKIP() << "wrote " << golden;
    }
    const std::vector<std::uint8_t> expected = test::ReadFile(golden);
    EXPECT_EQ(std::string(expected.begin(), expected.end()), picture);
}

// A player who tries 800 x 600 and goes back to 640 x 480 sees the menu's
// texts as before.
TEST_F(MenuTest, TheHoveredTextIsDrawnAsBeforeAfterA800By600ScreenAndBack)
{
    Move(kSaveButton);
    Frames(3);
    const std::string before = HoverCrop();
    GoTo(601);
    ASSERT_TRUE(Settle());
    FnAct_ResolutionUp();
    ASSERT_EQ(xSize, 800u);
    Frames(3);
    FnAct_ResolutionDown();
    ASSERT_EQ(xSize, 640u);
    GoTo(101);
    ASSERT_TRUE(Settle());
    Move({10, 470});
    Frames(2);
    Move(kSaveButton);
    Frames(3);
    EXPECT_TRUE(HoverCrop() == before) << "the hovered button's text changed";
}

TEST_F(MenuTest, AClickOnTheSaveButtonTurnsTheCameraToThePage)
{
    Click(kSaveButton);
    EXPECT_EQ(GetCurrentMenu(), 201);
    EXPECT_FALSE(slerp_finished);
    ASSERT_TRUE(Settle());
    // The camera looks at the page's zone: its centre is in the middle.
    ST_zone3d* zone = UzeZ3d_GetZoneNumber(ZonesInterface3D, 902);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(UzeZ3d_GetClickedZone(zone, 320, 240), zone);
    // A click during the turn is dropped; back on the main page, slowly.
    GoTo(101);
    Click(kSaveButton);
    EXPECT_EQ(GetCurrentMenu(), 101);
}

TEST_F(MenuTest, EscapeAnswersTheConfirmationBoxWithNo)
{
    Click(kQuitButton);
    ASSERT_TRUE(ConfirmationBox.IsStarted());
    EXPECT_EQ(PageMenu::CurrentPage, DisabledMenu);
    Key("escape");
    Frame();
    EXPECT_FALSE(ConfirmationBox.IsStarted());
    EXPECT_FALSE(bQuitGame);
    EXPECT_TRUE(Interface3D_IsStarted());
    EXPECT_EQ(GetCurrentMenu(), 101);
    EXPECT_EQ(PageMenu::CurrentPage->IdTextePageName, 101);
}

TEST_F(MenuTest, ReturnAnswersYesAndTheQuitStopsTheMenu)
{
    Click(kQuitButton);
    ASSERT_TRUE(ConfirmationBox.IsStarted());
    Key("enter");
    Frame();
    EXPECT_TRUE(bQuitGame);
    EXPECT_FALSE(Interface3D_IsStarted());
    EXPECT_TRUE(fs::exists(Dir()->path() / kConfigFileName));
    bQuitGame = false;
}

TEST_F(MenuTest, TheSavePageListsTheSlotsAndDeletesOne)
{
    const std::vector<std::uint8_t> whole = FileBytes(test::FixturePath("fuzz/saved_game/world.sav"));
    test::WriteFile(Dir()->path() / "Save" / "SaveGame03.sav", std::string(whole.begin(), whole.end()));
    test::WriteFile(Dir()->path() / "Save" / "ScreenShoot03.tga", std::string("picture"));
    test::WriteFile(Dir()->path() / "Save" / "SaveGame04.sav", std::string("\x00\x00\x80\x3F", 4));
    // The right version with its blocks cut short.
    test::WriteFile(Dir()->path() / "Save" / "SaveGame05.sav", std::string(whole.begin(), whole.begin() + 600));
    GoTo(201);
    ASSERT_TRUE(Settle());
    FnAct_LoadGame();
    ASSERT_EQ(displayLoadSaveList, 1);
    EXPECT_EQ(LoadSave_Mode, kModeLoad);
    EXPECT_EQ(SaveGameList[3].name, *Interface3D_GetText(702) + "  3");
    EXPECT_EQ(SaveGameList[3].isValid, 1);
    // A file of another version, or one cut short, is listed: loading it
    // says it cannot be loaded.
    EXPECT_EQ(SaveGameList[4].isValid, 1);
    EXPECT_EQ(SaveGameList[5].isValid, 1);
    EXPECT_EQ(SaveGameList[6].isValid, 0);
    EXPECT_EQ(SaveGameList[0].name, *Interface3D_GetText(701) + "  (0)");

    // Page keys.
    idx_topList = 15;
    Key("pageDown");
    EXPECT_EQ(idx_topList, 20);
    Key("pageDown");
    EXPECT_EQ(idx_topList, 20);
    idx_topList = 5;
    Key("pageUp");
    EXPECT_EQ(idx_topList, 0);
    Key("up");
    EXPECT_EQ(idx_topList, 0);
    Key("down");
    EXPECT_EQ(idx_topList, 1);
    idx_topList = 0;

    // Escape leaves the list and stays on the page.
    Key("escape");
    EXPECT_EQ(displayLoadSaveList, 0);
    EXPECT_EQ(GetCurrentMenu(), 201);

    // Delete slot 3: the pointer on its line, a click, yes.
    FnAct_DeleteGame();
    ASSERT_EQ(LoadSave_Mode, kModeDelete);
    // The pointer is read at the end of a frame, the list drawn before.
    Move({140, 115 + 20 * 3 + 10});
    Frames(2);
    EXPECT_EQ(idx_savegame_selected, 3);
    Click({140, 115 + 20 * 3 + 10});
    ASSERT_TRUE(ConfirmationBox.IsStarted());
    Key("enter");
    Frame();
    EXPECT_FALSE(fs::exists(Dir()->path() / "Save" / "SaveGame03.sav"));
    EXPECT_FALSE(fs::exists(Dir()->path() / "Save" / "ScreenShoot03.tga"));
    EXPECT_EQ(displayLoadSaveList, 0);
    FnAct_LoadGame();
    EXPECT_EQ(SaveGameList[3].name, *Interface3D_GetText(701) + "  (3)");
    GameLoadSave_Stop();
    // Without a game in progress the save button does nothing.
    FnAct_SaveGame();
    EXPECT_EQ(displayLoadSaveList, 0);
}

// At each screen width and in every language the list's labels, a used
// slot's and an empty one's with two-digit numbers, take the pointer from
// their first letter to their last.
TEST_F(MenuTest, EverySlotLabelTakesThePointerOverAllItsLetters)
{
    const std::vector<std::uint8_t> whole = FileBytes(test::FixturePath("fuzz/saved_game/world.sav"));
    test::WriteFile(Dir()->path() / "Save" / "SaveGame28.sav", std::string(whole.begin(), whole.end()));
    ASSERT_GT(LanguageTotalNumber, 0);
    for (const unsigned width : {640u, 800u, 1024u}) {
        while (xSize < width)
            FnAct_ResolutionUp();
        ASSERT_EQ(xSize, width);
        GoTo(201);
        ASSERT_TRUE(Settle());
        const float scale = static_cast<float>(width) / 640.0f;
        for (long language = 0; language < LanguageTotalNumber; ++language) {
            SCOPED_TRACE(std::to_string(width) + " " + textLanguage);
            FnAct_LoadGame();
            ASSERT_EQ(displayLoadSaveList, 1);
            idx_topList = kSaveSlots - kVisibleSlots;
            for (long k = 0; k < kVisibleSlots; ++k) {
                const long slot = idx_topList + k;
                const std::string& label = SaveGameList[slot].name;
                // Where the list writes it: centred in its rectangle, which
                // is its measure scaled to the screen and a margin.
                ST_Rectangle r;
                ASSERT_TRUE(I3dText_BeginDraw());
                I3dText_SetFont(4);
                I3dText_SetJustification(kTextVCentre);
                I3dText_GetRectangle(label.c_str(), 104, 125 + 20 * k, r, true);
                I3dText_EndDraw();
                const int letters = static_cast<int>(static_cast<float>(r.larg - 10) / scale);
                const int left = r.x + (r.larg - letters) / 2;
                const int y = static_cast<int>((125.0f + 20.0f * static_cast<float>(k)) * scale);
                for (const int x : {left + 1, left + letters - 2}) {
                    Move({x, y});
                    Frames(2);
                    EXPECT_EQ(idx_savegame_selected, slot) << label << " at x " << x;
                }
            }
            Key("escape");
            idx_topList = 0;
            FnAct_LangUp();
        }
        while (I3dLangue_GetCurrent() > 0)
            FnAct_LangDown();
    }
    while (xSize > 640)
        FnAct_ResolutionDown();
    fs::remove(Dir()->path() / "Save" / "SaveGame28.sav");
}

TEST_F(MenuTest, AScreenshotIsASmall16BitPictureTopRowFirst)
{
    Frames(2);
    Interface3D_DoScreenShot();
    ASSERT_TRUE(CurrentScreenShoot.IsValid());
    NumeroSauvegarde = 7;
    Interface3D_SaveScreenShot();
    EXPECT_FALSE(CurrentScreenShoot.IsValid());
    const std::vector<std::uint8_t> tga = FileBytes(Dir()->path() / "Save" / "ScreenShoot07.tga");
    ASSERT_EQ(tga.size(), 51530u);
    EXPECT_EQ(tga[2], 2);
    EXPECT_EQ(tga[12] | tga[13] << 8, 188);
    EXPECT_EQ(tga[14] | tga[15] << 8, 137);
    EXPECT_EQ(tga[16], 16);
    EXPECT_EQ(tga[17], 0x20);
    EXPECT_TRUE(Interface3D_LoadScreenShot(7));
    EXPECT_EQ(current_loaded_screenshot, 7);
    EXPECT_FALSE(Interface3D_LoadScreenShot(8));
    EXPECT_EQ(current_loaded_screenshot, 7);
}

TEST_F(MenuTest, TheSoundPageStepsTheVolumesWithinTheirRange)
{
    GoTo(401);
    ASSERT_TRUE(Settle());
    ITFVolumeMusic = 10;
    FnAct_MusicVolumeUp();
    EXPECT_EQ(ITFVolumeMusic, 10);
    FnAct_MusicVolumeDown();
    EXPECT_EQ(ITFVolumeMusic, 9);
    EXPECT_EQ(pCMusique->GetVolumeMusique(), 90);
    EXPECT_EQ(Swaps("x_i_mus"), (std::map<std::string, std::string>{{"i_mus00.TGA", "i_mus09.TGA"}}));
    EXPECT_FALSE(PageMenu::FindElementByIdTexte(409)->IsDisabled);
    for (int i = 0; i < 12; ++i)
        FnAct_MusicVolumeDown();
    EXPECT_EQ(ITFVolumeMusic, 0);
    EXPECT_TRUE(PageMenu::FindElementByIdTexte(410)->IsDisabled);
    ITFVolumeMusic = 10;
    FnAct_SubtitlesOff();
    EXPECT_EQ(bSousTitres, 0);
    EXPECT_EQ(PageMenu::FindElementByIdTexte(414)->SecondaryText_Id, 412);
    FnAct_SubtitlesOn();
    EXPECT_EQ(PageMenu::FindElementByIdTexte(415)->SecondaryText_Id, 413);
    interface3D_MiseAJourVolumesAndGFX();
}

TEST_F(MenuTest, TheLanguageButtonsReloadTheTexts)
{
    ASSERT_EQ(LanguageTotalNumber, 2);
    FnAct_LangUp();
    EXPECT_STREQ(textLanguage, "English");
    EXPECT_EQ(*Interface3D_GetText(102), "New game");
    EXPECT_TRUE(PageMenu::FindElementByIdTexte(417)->IsDisabled);
    FnAct_LangDown();
    EXPECT_STREQ(textLanguage, "Francais");
    EXPECT_EQ(*Interface3D_GetText(102), "Nouvelle partie");
    EXPECT_TRUE(PageMenu::FindElementByIdTexte(418)->IsDisabled);
}

TEST_F(MenuTest, A800By600ScreenReopensTheWindowAndIsKept)
{
    GoTo(601);
    ASSERT_TRUE(Settle());
    FnAct_ResolutionUp();
    EXPECT_EQ(xSize, 800u);
    EXPECT_EQ(Vezaziz::CDirectDrawWindow::Surface().Width(), 800u);
    EXPECT_EQ(Vezaziz::CDirectDrawWindow::Surface().Height(), 600u);
    EXPECT_EQ(PageMenu::FindElementByIdTexte(605)->SecondaryText_Id, 604);
    Frames(3);
    Interface3D_SaveConfig();
    const std::vector<std::uint8_t> ini = FileBytes(Dir()->path() / kConfigFileName);
    EXPECT_EQ(std::string(ini.begin(), ini.begin() + 36), "[CONFIG]\nxSize = 800\nySize = 600\nHar");
    FnAct_ResolutionDown();
    EXPECT_EQ(xSize, 640u);
    EXPECT_FALSE(PageMenu::FindElementByIdTexte(606)->IsClickable());
    // Without a 3-D device the switch to it is refused and shown so.
    FnAct_HardAccelerationOn();
    EXPECT_EQ(showType, 0);
    EXPECT_TRUE(PageMenu::FindElementByIdTexte(610)->IsDisabled);
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(MenuTest, EveryElementOfEveryPageAnswersThePointer)
{
    for (long number : {101L, 201L, 401L, 501L, 601L}) {
        SCOPED_TRACE(number);
        GoTo(number);
        ASSERT_TRUE(Settle());
        for (PageMenu_Element* e = Page(number)->elements; e != nullptr; e = e->next) {
            SCOPED_TRACE(e->IdTexte);
            Point p;
            if (!ScreenPoint(*e, p)) {
                // The back-to-game button hides without a game.
                EXPECT_EQ(e->IdTexte, 109);
                continue;
            }
            Move(p);
            Frames(2);
            ASSERT_NE(element_under_mouse, nullptr);
            EXPECT_EQ(element_under_mouse->IdTexte, e->IdTexte);
        }
        Credits_en_cours = false;
    }
    EXPECT_TRUE(ErrorBoxes().empty()) << ErrorBoxes().front();
    const std::string log = LogText();
    for (const char* marker : {"MessageError", "not found", "NOT FOUND", "Impossible", "Generating", "n'existe pas"})
        EXPECT_EQ(log.find(marker), std::string::npos) << marker;
}

} // namespace
} // namespace menutest
