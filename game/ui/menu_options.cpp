/*
 * Carries out the actions of the options pages: an action changes a setting, applies it to the
 * sound or display side, then refreshes the indicators and buttons from the value now in force.
 * Volumes and subtitles meet in interface3D_MiseAJourVolumesAndGFX. Screen size goes through
 * Interface3D_SetNewResolution, which drops to mode 0 while window, surfaces and fonts are rebuilt
 * and then asks for the former mode again. xSize, ySize and showType are the shared state, and
 * savedDisplay receives what was really obtained. Changes of size or mode happen between
 * EndInterfaceJeu and StartInterfaceJeu.
 */
#include "game/ui/menu_options.h"

#include <exception>

#include "engine/core/console.h"
#include "engine/core/pixel_format.h"
#include "game/common/device_choice.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/scenario/interface_services.h"
#include "game/sound/musique.h"
#include "game/sound/sound_game.h"
#include "game/ui/credits.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/interface_dispatcher.h"
#include "game/ui/menu_dialog_box.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_settings.h"
#include "game/world/camera_update.h"
#include "game/world/game_camera.h"
#include "media/kvf6/kvf6.h"
#include "platform/host/win32_window.h"
#include "platform/mouse.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kFarPlane = 65536.0f;
constexpr const char* kSphereMaps = "i_sph%02d.TGA";

// Turns a setting from 0 to 10 into a percentage: 7 gives 700 / 10 = 70, which the second step
// leaves at 70.
long Percent(long setting) { return (setting * 100 / 10) * 100 / 100; }

// An up and a down button of a setting from 0 to 10.
void StepButtons(long value, long up, long down)
{
    // At 10 only the down button is enabled, at 0 only the up button, and in between both are.
    if (value >= 10)
        DisableElement(up);
    else
        EnableElement(up);
    if (value <= 0)
        DisableElement(down);
    else
        EnableElement(down);
}

void Indicator(const char* object, const char* maps, long value) { Interface3D_SetMap(object, maps, value); }

void SetSecondary(long element, long zone, long id)
{
    if (PageMenu_Element* e = PageMenu::FindElementByIdTexte(element))
        e->SetSecondaryText(zone, id);
}

void ChangeVolume(long& volume, long step)
{
    // The volume is a reference to the setting itself, so the refresh below already reads the new
    // value. A step to -1 or 11 changes nothing and skips the refresh.
    const long changed = volume + step;
    if (changed < 0 || changed > 10)
        return;
    volume = changed;
    interface3D_MiseAJourVolumesAndGFX();
}

void CurrentCameraForTheScreen()
{
    if (pCamera_courante == nullptr)
        return;
    // At 800 by 600 the centre is (400, 300) and the viewport's last pixel is (799, 599). The
    // field of view is pi * 0.422222, about 76 degrees.
    pCamera_courante->Center(Vezaziz::CT2DVector<float>(static_cast<float>(xSize) / 2.0f, static_cast<float>(ySize) / 2.0f));
    pCamera_courante->Viewport(Vezaziz::CViewport(0, 0, static_cast<int>(xSize) - 1, static_cast<int>(ySize) - 1));
    pCamera_courante->FieldOfView(kPi * 0.422222f, static_cast<int>(xSize), static_cast<int>(ySize),
                                  static_cast<int>(xSize), static_cast<int>(ySize));
    pCamera_courante->Back(kFarPlane);
}

// Viewports, cameras, depth surface and fonts for the size in xSize, then
// the window reopened at it.
void ReopenAtSize()
{
    // Reads the size from the globals, so xSize and ySize must be set before the call. The caller
    // uses it a second time at 640 by 480 when the first attempt throws.
    UpdateViewport();
    UpdatePanoramaViewport();
    UpdateCamera();
    zbufferSurface.Release();
    UnloadFontes();
    LoadFontes();
    OpenWindow(showType, display_driver);
}

} // namespace

// ---- Volumes and the pages' indicators ----

void interface3D_MiseAJourVolumes()
{
    if (SoundGame != nullptr)
        SoundGame->SetVolBruitage(static_cast<int>(Percent(ITFVolumeSound)));
    else
        Log("interface3D_MiseAJourVolumes() : SoundGame = NULL !!!");
    if (pCMusique != nullptr) {
        pCMusique->SetVolumeMusique(static_cast<short>(Percent(ITFVolumeMusic)));
        pCMusique->SetVolumeAllMusique(static_cast<short>(Percent(ITFVolumeMusic)));
    }
    CDialogue::volumeVoix = static_cast<std::int16_t>(Percent(ITFVolumeDialogue));
}

void interface3D_MiseAJourVolumesAndGFX()
{
    interface3D_MiseAJourVolumes();
    // The volumes above take effect even when the menu is not running; only the indicators and
    // buttons need its elements.
    if (!Interface3D_IsStarted())
        return;
    // The value picks the texture: a sound volume of 7 shows "i_brui07.TGA".
    Indicator("x_i_brui", "i_brui%02d.TGA", ITFVolumeSound);
    StepButtons(ITFVolumeSound, 403, 404);
    Indicator("x_i_mus", "i_mus%02d.TGA", ITFVolumeMusic);
    StepButtons(ITFVolumeMusic, 409, 410);
    Indicator("x_i_dial", "i_dial%02d.TGA", ITFVolumeDialogue);
    StepButtons(ITFVolumeDialogue, 406, 407);
    Indicator("x_i_sttr", "i_sttr%02d.TGA", bSousTitres);
    if (bSousTitres != 0) {
        DisableElement(414);
        EnableElement(415);
    } else {
        EnableElement(414);
        DisableElement(415);
    }
    // Both subtitle buttons show the same secondary text, and the number serves as zone and as
    // text: 413 with subtitles on, 412 with them off.
    const long shown = bSousTitres != 0 ? 413 : 412;
    SetSecondary(414, shown, shown);
    SetSecondary(415, shown, shown);
}

void UpdateResolutionButtons()
{
    // The tests are thresholds, so a width of 900 counts as 800. A button made unclickable at one
    // end becomes clickable again through EnableElement once the width leaves that end.
    if (xSize >= 1024) {
        Indicator("x_i_aff", "i_aff%02d.TGA", 2);
        EnableElement(606);
        SetElementClickable(605, false);
        SetSecondary(605, 602, 604);
        SetSecondary(606, 602, 603);
    } else if (xSize >= 800) {
        Indicator("x_i_aff", "i_aff%02d.TGA", 1);
        EnableElement(605);
        EnableElement(606);
        SetSecondary(605, 602, 604);
        SetSecondary(606, 602, 602);
    } else {
        Indicator("x_i_aff", "i_aff%02d.TGA", 0);
        SetElementClickable(606, false);
        EnableElement(605);
        SetSecondary(605, 602, 603);
        SetSecondary(606, 602, 602);
    }
}

void UpdateRenderingButtons()
{
    // Follows showType, not the mode asked for, so a refused switch to the 3-D device still shows
    // mode 0. DisableElement leaves the clickable flag alone, hence the separate call.
    if (showType == 0) {
        DisableElement(610);
        SetElementClickable(610, false);
        EnableElement(609);
        Indicator("x_i_acc", "i_acc%02d.TGA", 0);
    } else {
        EnableElement(610);
        DisableElement(609);
        SetElementClickable(609, false);
        Indicator("x_i_acc", "i_acc%02d.TGA", 1);
    }
}

// ---- Quit and navigation ----

void FnAct_Quit() { ConfirmationBox.Start(106, 704, FnAct_Quit_Confirmed, -1); }

void FnAct_Quit_Confirmed()
{
    // Runs when the box opened by FnAct_Quit is confirmed. The flag is set first, so it is already
    // true while the settings are saved and the menu stops.
    bQuitGame = true;
    Interface3D_SaveConfig();
    Interface3D_Stop();
}

void FnAct_BackToGame()
{
    if (current_menu == 101 && game_in_progress)
        Interface3D_Stop();
}

void FnAct_BackMain_OM()
{
    Active("x_i_quit");
    // The literal is split because a hex escape takes every hex digit that follows: joined up, the
    // "d" would become part of the character code.
    Active("x_i_cr\xe9" "d");
}

void FnAct_AudioControls()
{
    Desactive("x_i_quit");
    Desactive("x_i_cr\xe9" "d");
}

void FnAct_VideoControls() { FnAct_AudioControls(); }

void FnAct_BackOption_CM()
{
    if (Credits_en_cours)
        StopCredits();
    Credits_en_cours = false;
}

// ---- Volumes and subtitles ----

void FnAct_MusicVolumeUp() { ChangeVolume(ITFVolumeMusic, 1); }
void FnAct_MusicVolumeDown() { ChangeVolume(ITFVolumeMusic, -1); }
void FnAct_SoundsVolumeUp() { ChangeVolume(ITFVolumeSound, 1); }
void FnAct_SoundsVolumeDown() { ChangeVolume(ITFVolumeSound, -1); }
void FnAct_DialogueVolumeUp() { ChangeVolume(ITFVolumeDialogue, 1); }
void FnAct_DialogueVolumeDown() { ChangeVolume(ITFVolumeDialogue, -1); }

void FnAct_SubtitlesOn()
{
    bSousTitres = 1;
    interface3D_MiseAJourVolumesAndGFX();
}

void FnAct_SubtitlesOff()
{
    bSousTitres = 0;
    interface3D_MiseAJourVolumesAndGFX();
}

// ---- Screen size ----

void FnAct_ResolutionUp()
{
    // Only the exact widths 640 and 800 step up; at any other width just the buttons are
    // refreshed.
    if (xSize == 640) {
        Interface3D_SetNewResolution(800, 600);
    } else if (xSize == 800) {
        Interface3D_SetNewResolution(1024, 768);
        Interface3D_SetMap("x_i_sph13", kSphereMaps, 0);
    }
    // Read after the change, so the buttons show the size in force even if the new one failed and
    // 640 by 480 was used instead.
    UpdateResolutionButtons();
}

void FnAct_ResolutionDown()
{
    if (xSize == 1024) {
        Interface3D_SetNewResolution(800, 600);
    } else if (xSize == 800) {
        Interface3D_SetNewResolution(640, 480);
        Interface3D_SetMap("x_i_sph06", kSphereMaps, 0);
    }
    UpdateResolutionButtons();
}

// Rebuilds everything that depends on the screen size. The order matters: the pointer is converted
// while the old size is still known, the interface is ended before its surfaces go, and the camera
// is set once the new window exists.
void Interface3D_SetNewResolution(int width, int height)
{
    Log("Interface3D_SetNewResolution(%d->%d)", static_cast<int>(xSize), width);
    if (static_cast<int>(xSize) == width && static_cast<int>(ySize) == height)
        return;
    Vezaziz::CT2DVector<int> pointer = Vezaziz::CMouse::Position();
    // The pointer keeps its relative place by way of a 640 by 480 grid. From 800 to 1024 wide, x =
    // 400 becomes 320 and then 512. This step divides by the old size, so it must come before
    // xSize and ySize change.
    pointer.iC[0] = pointer.iC[0] * 640 / static_cast<int>(xSize);
    pointer.iC[1] = pointer.iC[1] * 480 / static_cast<int>(ySize);
    xSize = static_cast<unsigned>(width);
    ySize = static_cast<unsigned>(height);
    pointer.iC[0] = pointer.iC[0] * width / 640;
    pointer.iC[1] = pointer.iC[1] * height / 480;
    Vezaziz::CMouse::Position(pointer);

    const int mode = showType;
    // When this call really switches, it ends by starting the interface again, which is why
    // EndInterfaceJeu must follow it and not precede it.
    Interface3D_SetModeRendu3D(0);
    EndInterfaceJeu();
    frameSurface.Release();
    try {
        ReopenAtSize();
        Log("Interface3D_SetNewResolution(): window.OpenWindow() DONE");
    } catch (const std::exception& exception) {
        Vezaziz::console << "Exception caught : Interface3D_SetNewResolution() : " << exception.what() << std::endl;
        xSize = 640;
        ySize = 480;
        ReopenAtSize();
    }
    // Saved after the attempt, so a fallback to 640 by 480 is what gets recorded.
    savedDisplay.xSize = xSize;
    savedDisplay.ySize = ySize;

    if (standardTexturePixelFormat == Vezaziz::CPixelFormat(Vezaziz::CPixelFormat::r5g5b5))
        KVF6_Init_All_15(static_cast<int>(xPanoramaSize), static_cast<int>(yPanoramaSize));
    else
        KVF6_Init_All_16(static_cast<int>(xPanoramaSize), static_cast<int>(yPanoramaSize));
    // Replaces the depth surface released in ReopenAtSize and the frame surface released before
    // the window was reopened.
    InitializeZbufferSurface();
    InitializeFrameSurface();
    refreshWarp = true;
    ShowCursor(FALSE);
    StartInterfaceJeu();
    CurrentCameraForTheScreen();
    Log("Interface3D_SetNewResolution(): DONE");

    // The game's lists are in place only between this call and DataLists_SetI3dLists, so that the
    // object can be looked up and its automaton reloaded. Leaving in between would keep the menu
    // running on the game's lists.
    DataLists_RestoreGameLists();
    if (CObjet* ombre = IsObjet("x_ombreperso")) {
        ombre->DeLoad_Automate();
        ombre->Load_Automate();
    }
    DataLists_SetI3dLists();
    // Returns to the mode noted before the rebuild; with mode 0 no switch takes place.
    Interface3D_SetModeRendu3D(mode);
}

// ---- Rendering mode ----

void FnAct_HardAccelerationOff()
{
    Interface3D_SetMap("x_i_sph05", kSphereMaps, 0);
    Interface3D_SetMap("x_i_sph12", kSphereMaps, 0);
    Interface3D_SetModeRendu3D(0);
    savedDisplay.hardware = showType;
    UpdateRenderingButtons();
}

void FnAct_HardAccelerationOn()
{
    Interface3D_SetMap("x_i_sph05", kSphereMaps, 0);
    Interface3D_SetMap("x_i_sph12", kSphereMaps, 0);
    Interface3D_SetModeRendu3D(1);
    // Stores the mode obtained: without a 3-D device showType stays 0, and so does the saved
    // value.
    savedDisplay.hardware = showType;
    UpdateRenderingButtons();
}

// Switches only when the mode differs from showType; otherwise just the camera's far plane is set
// again. In both directions showType is changed before StartInterfaceJeu, so the interface
// restarts in the new mode.
int Interface3D_SetModeRendu3D(int mode)
{
    Log("Interface3D_SetModeRendu3D(%d)", mode);
    if (mode == 0 && showType == 1) {
        EndInterfaceJeu();
        InterfaceServices().FreeD3DTextures();
        InitializeFrameSurface();
        if (hardPanoramaEnabled) {
            // The panorama for the new mode is loaded before the old one is freed, here and in the
            // other direction.
            InterfaceServices().ReloadSMPanorama();
            InterfaceServices().FreeD3DPanorama();
        }
        showType = 0;
        StartInterfaceJeu();
    } else if (mode == 1 && showType == 0) {
        if (D3DPresent) {
            EndInterfaceJeu();
            frameSurface.Release();
            showType = 1;
            if (hardPanoramaEnabled) {
                InterfaceServices().ReloadD3DPanorama();
                InterfaceServices().FreeSMPanorama();
            }
            InterfaceServices().ReloadD3DTextures();
            StartInterfaceJeu();
        } else {
            Log("Interface3D_SetModeRendu3D() :D3D not allowed");
        }
    }
    if (pCamera_courante != nullptr)
        pCamera_courante->Back(kFarPlane);
    return showType;
}
