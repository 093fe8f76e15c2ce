/*
 * Holds the slot list's state in globals and turns pointer, key and click input into a scroll, a
 * question or a request. Opening the list fills the labels and sets a mode; each drawing pass then
 * hit-tests the pointer, and a click acts on what the last pass found. Saving and loading are only
 * asked for here, by setting LoadSave_Requested and letting LastRenderBeforeLoad count the passes
 * drawn since. The confirmed actions take no argument, so NumeroSauvegarde must already name the
 * slot. The picture functions carry pixels between the window, two system-memory surfaces and the
 * TGA files.
 */
#include "game/ui/menu_saves.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/render/blit.h"
#include "engine/render/tga.h"
#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "game/ui/interface3d.h"
#include "game/ui/interface3d_state.h"
#include "game/ui/menu_dialog_box.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_text.h"
#include "platform/directdraw_surface.h"
#include "platform/directdraw_window.h"
#include "platform/host/data_path.h"
#include "platform/keyboard.h"

using Vezaziz::CSurface;

SaveGame SaveGameList[kSaveSlots];
std::uint8_t displayLoadSaveList = 0;
long LoadSave_Mode = kModeNone;
long idx_topList = 0;
long idx_savegame_selected = kNoSelection;
// The selection of the previous hit-test pass, kept so that Select can tell a new line from one
// the pointer was already on.
long current_idx_savegame_selected = kNoSelection;
long NumeroSauvegarde = 0;
// The button state at the last GameLoadSave_CheckAutoRepeat, which runs only while the pointer is
// on a usable arrow line.
long last_mouse_down = 0;
float last_time_down = 0.0f;
Vezaziz::CSystemMemorySurface CurrentScreenShoot;
Vezaziz::CSystemMemorySurface sScreenShoot;
// The slot whose picture sScreenShoot holds, -1 when it holds none that can be reused.
long current_loaded_screenshot = -1;
std::uint8_t bForceDrawShootScreen = 0;

namespace {

// List positions are in 640 x 480 coordinates; I3dText_Draw scales them. The y values are line
// centres, and GameLoadSave_IsMouseUnderLineSave repeats the same geometry with its own numbers,
// so both must change together.
constexpr long kListX = 104;
constexpr long kUpperArrowY = 105;
constexpr long kFirstSlotY = 125;
constexpr long kLowerArrowY = 325;
constexpr long kLineHeight = 20;
constexpr long kPendingTextX = 332;
constexpr long kPendingTextY = 297;
constexpr long kListFont = 4;
constexpr double kRepeatDelay = 0.1;
constexpr unsigned kKeyUp = 109;
constexpr unsigned kKeyPageUp = 110;
constexpr unsigned kKeyDown = 114;
constexpr unsigned kKeyPageDown = 115;
constexpr const char* kArrows = "* * *";
// No saved game comes near this; a larger file is not one.

// Text ids of the page.
constexpr long kLoadButton = 202;
constexpr long kSaveButton = 203;
constexpr long kDeleteButton = 207;
constexpr long kNewGameQuestion = 102;
constexpr long kConfirmLine = 704;
constexpr long kEmptySlot = 701;
constexpr long kUsedSlot = 702;
constexpr long kPendingText = 703;

// Text id of the button that opened the mode; 0 means no button, and callers test for it.
long ModeButton(long mode)
{
    switch (mode) {
    case kModeLoad:
        return kLoadButton;
    case kModeSave:
        return kSaveButton;
    case kModeDelete:
        return kDeleteButton;
    default:
        return 0;
    }
}

void SetButtonsClickable(bool clickable)
{
    for (long id : {kLoadButton, kSaveButton, kDeleteButton})
        SetElementClickable(id, clickable);
}

// False once the last slot is visible: with idx_topList at 20 the lines show slots 20 to 29, and
// 20 + 10 is not below 30.
bool LastVisibleHasSuccessor() { return idx_topList + kVisibleSlots < kSaveSlots; }
// The bound is tested first, since at idx_topList 20 the index would be 30, one past the array.
bool NextBelowHasLabel() { return LastVisibleHasSuccessor() && !SaveGameList[idx_topList + kVisibleSlots].name.empty(); }

// A list already shown keeps its mode and labels; the three buttons are disabled either way until
// GameLoadSave_Stop enables them again.
void OpenList(long mode)
{
    SetButtonsClickable(false);
    if (displayLoadSaveList == 0) {
        GameLoadSave_InitDisplayList();
        LoadSave_Mode = mode;
    }
}

// Setting LastRenderBeforeLoad to 1 also stops the list from being drawn and hit-tested, because
// GameLoadSave_DisplayList does both only while it is 0.
void Request(long action)
{
    LoadSave_Requested = action;
    LastRenderBeforeLoad = 1;
}

// The sound starts only when the selection differs from the previous pass, so a pointer resting on
// a line does not restart it every frame.
void Select(long selection)
{
    idx_savegame_selected = selection;
    if (selection != current_idx_savegame_selected)
        RestartMenuSound(SOUND_SELECT);
}

// The text is taken by value because I3dText_Draw needs a modifiable string, which a temporary
// made from kArrows could not bind to.
void DrawListText(std::string text, long y, bool selected)
{
    if (selected)
        I3dText_SelColor(64, 64, 255);
    else
        I3dText_SelColor(0, 0, 0);
    // Needed for every line: I3dText_DrawC resets the justification to 0 after each text.
    I3dText_SetJustification(kTextVCentre);
    I3dText_Draw(text, kListX, y, true);
}

// A whole 188 x 137 surface of the texture format, made when missing.
void EnsureShotSurface(Vezaziz::CSystemMemorySurface& s)
{
    // A surface of the right size is still replaced when the texture format has changed.
    if (s.IsValid() && s.Width() == kShotWidth && s.Height() == kShotHeight &&
        s.PixelFormat() == standardTexturePixelFormat)
        return;
    s.Release();
    s.Initialize(kShotWidth, kShotHeight, standardTexturePixelFormat);
    // The new surface no longer holds the slot's picture; forgetting the slot makes
    // Interface3D_LoadScreenShot read the file again.
    if (&s == &sScreenShoot)
        current_loaded_screenshot = -1;
}

// The picture of NumeroSauvegarde: written beside its final name, then
// renamed over it.
void WriteShot()
{
    const std::optional<std::filesystem::path> target = host::ResolveDataPathForWrite(SlotShotFileName(NumeroSauvegarde));
    if (!target)
        return;
    std::filesystem::path temporary = *target;
    // This extends the file name, as in "ScreenShoot07.tga.tmp", so both files lie in one
    // directory and the rename needs no copy between volumes.
    temporary += ".tmp";
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.is_open())
            return;
        Vezaziz::SaveTGA(out, CurrentScreenShoot);
        // Flushing first lets good() report errors of data that was still buffered.
        out.flush();
        written = out.good();
    }
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, *target, error);
    // After a failure the earlier picture stays in place and only the temporary is removed.
    if (!written || error)
        std::filesystem::remove(temporary, error);
}

// Left, top, right, bottom.
RECT ShotRectangle()
{
    // The base rectangle is exactly 188 x 137, so it is drawn unscaled; the others are the same
    // corners scaled and cut to whole pixels, as in 332 * 800 / 640 = 415 and 287 * 600 / 480 =
    // 358.
    if (xSize == 800)
        return RECT{415, 187, 650, 358};
    if (xSize == 1024)
        return RECT{531, 240, 832, 459};
    return RECT{332, 150, 520, 287};
}

} // namespace

namespace {

std::string SlotFile(const char* kind, long slot, const char* extension)
{
    char number[16];
    // At least two digits, zero padded: slot 7 gives "SaveGame07.sav".
    std::snprintf(number, sizeof number, "%02ld", slot);
    return std::string(Path_Sauve) + kind + number + extension;
}

} // namespace

std::string SlotFileName(long slot) { return SlotFile("SaveGame", slot, ".sav"); }
std::string SlotShotFileName(long slot) { return SlotFile("ScreenShoot", slot, ".tga"); }

// A slot is used when its file opens: one the loader refuses is listed
// too, and choosing it says why it cannot be loaded.
bool SlotIsUsed(const std::string& path) { return host::OpenDataFile(path, "rb") != nullptr; }

// ---- Buttons ----

void FnAct_LoadGame() { OpenList(kModeLoad); }
void FnAct_DeleteGame() { OpenList(kModeDelete); }

void FnAct_SaveGame()
{
    // Without a game in progress the button does nothing, not even a sound.
    if (game_in_progress)
        OpenList(kModeSave);
}

void FnAct_NewGame()
{
    // Only a running game would be lost, so only then is the question asked; -1 stands where the
    // slot questions pass their slot.
    if (game_in_progress)
        ConfirmationBox.Start(kNewGameQuestion, kConfirmLine, FnAct_NewGame_Confirmed, -1);
    else
        Request(3);
}

void FnAct_NewGame_Confirmed() { Request(3); }

void FnAct_DoSaveGame_Confirmed()
{
    PlayMenuSound(SOUND_CLIC);
    // The picture goes to the slot in NumeroSauvegarde, which GameLoadSave_ClickEvent set before
    // it opened the question.
    Interface3D_SaveScreenShot();
    Request(1);
    GameLoadSave_Stop();
}

void FnAct_DoLoadGame_Confirmed()
{
    Request(2);
    GameLoadSave_Stop();
}

void FnAct_DoDeleteGame_Confirmed()
{
    // The error_code overload keeps a failed removal from throwing, so the second file is still
    // tried.
    std::error_code error;
    for (const std::string& name : {SlotFileName(NumeroSauvegarde), SlotShotFileName(NumeroSauvegarde)})
        if (const std::optional<std::filesystem::path> path = host::ResolveDataPath(name))
            std::filesystem::remove(*path, error);
    // The label keeps its old wording here; it is rebuilt the next time the list opens.
    if (NumeroSauvegarde >= 0 && NumeroSauvegarde < kSaveSlots)
        SaveGameList[NumeroSauvegarde].isValid = 0;
    // Otherwise Interface3D_LoadScreenShot would find the slot number unchanged and go on offering
    // the deleted picture from memory.
    if (current_loaded_screenshot == NumeroSauvegarde)
        current_loaded_screenshot = -1;
    GameLoadSave_Stop();
}

// ---- The list ----

void GameLoadSave_InitDisplayList()
{
    displayLoadSaveList = 1;
    // A count left from an earlier request would keep the list from being drawn.
    LastRenderBeforeLoad = 0;
    for (int i = 0; i < kSaveSlots; ++i) {
        const std::string path = SlotFileName(i);
        // After the loop this holds the path of slot 29; a click on a slot replaces it with the
        // chosen path.
        std::snprintf(SaveGame_FileName, sizeof SaveGame_FileName, "%s", path.c_str());
        SaveGame& slot = SaveGameList[i];
        if (SlotIsUsed(path)) {
            // Both branches give a label that is not empty, with the number at its end: "  3" for
            // a used slot 3, "  (3)" for an empty one.
            slot.name = *Interface3D_GetText(kUsedSlot) + "  " + std::to_string(i);
            slot.isValid = 1;
        } else {
            slot.name = *Interface3D_GetText(kEmptySlot) + "  (" + std::to_string(i) + ")";
            slot.isValid = 0;
        }
    }
}

// Opens the list as the load button does, but leaves the buttons' clickable state alone.
void GameLoad_Init()
{
    if (displayLoadSaveList == 0) {
        GameLoadSave_InitDisplayList();
        LoadSave_Mode = kModeLoad;
    }
}

void GameSave_Init()
{
    if (displayLoadSaveList == 0) {
        GameLoadSave_InitDisplayList();
        LoadSave_Mode = kModeSave;
    }
}

void GameDelete_Init()
{
    if (displayLoadSaveList == 0) {
        GameLoadSave_InitDisplayList();
        LoadSave_Mode = kModeDelete;
    }
}

// Changes visibility only: the mode, labels and scroll position stay, so a hidden list can be
// shown again where it was.
void GameLoadSave_EnableDisplayList(std::uint8_t on) { displayLoadSaveList = on; }
std::uint8_t GameLoadSave_IsDisplayListEnabled() { return displayLoadSaveList; }

bool GameLoadSave_IsMouseUnderLineSave(long line)
{
    long left = 104, right = 184, top = 115 + 20 * line, bottom = 135 + 20 * line;
    if (xSize == 800) {
        left = 130;
        right = 230;
        top = top * 600 / 480;
        bottom = bottom * 600 / 480;
    } else if (xSize == 1024) {
        left = 166;
        right = 294;
        top = top * 768 / 480;
        bottom = bottom * 768 / 480;
    }
    // The bottom edge is excluded, so a pointer on a shared edge belongs to one line only.
    return mouseX > left && mouseX < right && mouseY >= top && mouseY < bottom;
}

// Turns a held button into repeated clicks. A press at 5.0 is only stamped; the first call after
// 5.1 sets I3dMouse_button and stamps again, so the next repeat needs another 0.1.
void GameLoadSave_CheckAutoRepeat()
{
    const double now = I3d_Clock.Time();
    if (mouse_down != 0 && last_mouse_down == 0)
        last_time_down = static_cast<float>(now);
    else if (mouse_down == 0)
        last_time_down = 0.0f;
    else if (last_time_down > kRepeatDelay && now > last_time_down + kRepeatDelay) {
        I3dMouse_button = 1;
        last_time_down = static_cast<float>(now);
    }
    last_mouse_down = mouse_down;
}

void GameLoadSave_CheckMouseSelect()
{
    // Starting from no selection makes a pointer outside the list, or on an arrow with nowhere to
    // scroll, select nothing.
    idx_savegame_selected = kNoSelection;
    if (GameLoadSave_IsMouseUnderLineSave(-1) && idx_topList > 0) {
        GameLoadSave_CheckAutoRepeat();
        Select(kUpperArrow);
    }
    if (GameLoadSave_IsMouseUnderLineSave(kVisibleSlots) && LastVisibleHasSuccessor()) {
        GameLoadSave_CheckAutoRepeat();
        Select(kLowerArrow);
    }
    for (long k = 0; k < kVisibleSlots; ++k) {
        const long slot = idx_topList + k;
        if (GameLoadSave_IsMouseUnderLineSave(k) && slot < kSaveSlots && !SaveGameList[slot].name.empty())
            Select(slot);
    }
    // Updated last, because Select compares against the previous pass while the tests run.
    current_idx_savegame_selected = idx_savegame_selected;
}

void GameLoadSave_DisplayList()
{
    // List lines must not record dark frames: ten of them would use up the few entries that
    // Rect_to_draw has.
    I3dText_EnableDrawCadre(false);
    if (displayLoadSaveList != 0 && LastRenderBeforeLoad == 0) {
        I3dText_SetFont(kListFont);
        // The hit test comes before the drawing, so the highlight follows the pointer in the same
        // pass.
        GameLoadSave_CheckMouseSelect();
        if (idx_topList > 0)
            DrawListText(kArrows, kUpperArrowY, idx_savegame_selected == kUpperArrow);
        if (LastVisibleHasSuccessor())
            DrawListText(kArrows, kLowerArrowY, idx_savegame_selected == kLowerArrow);
        long y = kFirstSlotY;
        for (long slot = idx_topList; slot < idx_topList + kVisibleSlots && slot < kSaveSlots; ++slot) {
            if (SaveGameList[slot].name.empty())
                continue;
            DrawListText(SaveGameList[slot].name, y, slot == idx_savegame_selected);
            y += kLineHeight;
        }
    }
    // Colour and frame drawing are shared by all menu text, so both are put back for what is drawn
    // next.
    I3dText_SelColor(255, 255, 255);
    I3dText_EnableDrawCadre(true);
    if (LastRenderBeforeLoad != 0) {
        // A save, request 1, shows no waiting text.
        if (LoadSave_Requested == 2 || LoadSave_Requested == 3)
            I3dText_Draw(*Interface3D_GetText(kPendingText), kPendingTextX, kPendingTextY, true);
        ++LastRenderBeforeLoad;
    }
    // The mode's caption goes with the list. While a confirmation box hides
    // the list, its question already names the mode, and its three texts
    // need the three dark frames a pass has.
    if (const long id = ModeButton(LoadSave_Mode); id != 0 && displayLoadSaveList != 0) {
        // The button is clickable only while its text is drawn and must end disabled, as OpenList
        // left it. Once GameLoadSave_Stop has cleared the mode, this part no longer runs and
        // cannot disable it again.
        if (PageMenu_Element* button = PageMenu::FindElementByIdTexte(id)) {
            button->SetClickable(true);
            DrawElementText(button, EveryZone());
            button->SetClickable(false);
        }
    }
}

// Moves the window of visible lines, never the selection, which the next hit test works out. A
// recognised key clicks even when the list is already at its end; other keys return without a
// sound.
void GameLoadSave_KeyDown()
{
    switch (Vezaziz::CKeyboard::LastKey()) {
    case kKeyPageUp:
        if (idx_topList > 0)
            idx_topList = std::max(0L, idx_topList - kVisibleSlots);
        break;
    case kKeyPageDown:
        if (LastVisibleHasSuccessor()) {
            idx_topList += kVisibleSlots;
            // Keeps the last page full: from 13 the step gives 23, which is brought back to 20.
            if (idx_topList + kVisibleSlots >= kSaveSlots)
                idx_topList = kSaveSlots - kVisibleSlots;
        }
        break;
    case kKeyUp:
        if (idx_topList > 0)
            --idx_topList;
        break;
    case kKeyDown:
        if (NextBelowHasLabel())
            ++idx_topList;
        break;
    default:
        return;
    }
    PlayMenuSound(SOUND_CLIC);
}

// Uses the selection from the last drawing pass rather than the pointer's position, so arrow and
// slot clicks agree with what was highlighted.
void GameLoadSave_ClickEvent()
{
    if (displayLoadSaveList == 0)
        return;
    if (idx_savegame_selected == kUpperArrow) {
        if (idx_topList > 0) {
            --idx_topList;
            PlayMenuSound(SOUND_CLIC);
        }
        return;
    }
    if (idx_savegame_selected == kLowerArrow) {
        if (NextBelowHasLabel()) {
            ++idx_topList;
            PlayMenuSound(SOUND_CLIC);
        }
        return;
    }
    // Rejects kNoSelection and any number outside the list before it is used as an index.
    if (idx_savegame_selected < 0 || idx_savegame_selected >= kSaveSlots)
        return;
    const long slot = idx_savegame_selected;
    // Set before any question opens, because the confirmed actions read the slot from here.
    NumeroSauvegarde = slot;
    std::snprintf(SaveGame_FileName, sizeof SaveGame_FileName, "%s", SlotFileName(slot).c_str());
    // The press is used up, so it is no longer set when a confirmation box opens.
    I3dMouse_button = 0;
    const bool used = SaveGameList[slot].isValid != 0;
    switch (LoadSave_Mode) {
    case kModeSave:
        // Tested again here because GameSave_Init can open this mode without a game.
        if (!game_in_progress) {
            PlayMenuSound(SOUND_CLIC_DISABLED);
        } else if (used) {
            ConfirmationBox.Start(kSaveButton, kConfirmLine, FnAct_DoSaveGame_Confirmed, slot);
        } else {
            PlayMenuSound(SOUND_CLIC);
            // An empty slot has nothing to overwrite, so it takes the steps of
            // FnAct_DoSaveGame_Confirmed at once.
            Interface3D_SaveScreenShot();
            Request(1);
            GameLoadSave_Stop();
        }
        break;
    case kModeLoad:
        if (!used) {
            PlayMenuSound(SOUND_CLIC_DISABLED);
            break;
        }
        PlayMenuSound(SOUND_CLIC);
        // Loading replaces a running game, so only then is it confirmed.
        if (game_in_progress) {
            ConfirmationBox.Start(kLoadButton, kConfirmLine, FnAct_DoLoadGame_Confirmed, slot);
        } else {
            Request(2);
            GameLoadSave_Stop();
        }
        break;
    case kModeDelete:
        if (used)
            ConfirmationBox.Start(kDeleteButton, kConfirmLine, FnAct_DoDeleteGame_Confirmed, slot);
        else
            PlayMenuSound(SOUND_CLIC_DISABLED);
        break;
    default:
        break;
    }
}

// Closes the list without touching LoadSave_Requested or LastRenderBeforeLoad, so a request made
// just before it survives.
void GameLoadSave_Stop()
{
    // The button is looked up while the mode is still set; clearing LoadSave_Mode first would
    // leave its map unrestored.
    if (const long id = ModeButton(LoadSave_Mode); id != 0) {
        PageMenu_Element* button = PageMenu::FindElementByIdTexte(id);
        // The button under the pointer keeps its present map.
        if (button != nullptr && button != element_under_mouse)
            Interface3D_SetMap(button->GetObj3D_name().c_str(), button->GeneriqueMapName.c_str(), 0);
    }
    displayLoadSaveList = 0;
    idx_savegame_selected = kNoSelection;
    LoadSave_Mode = kModeNone;
    SetButtonsClickable(true);
}

void GameLoadSave_LeaveMode()
{
    if (LoadSave_Mode == kModeLoad || LoadSave_Mode == kModeSave || LoadSave_Mode == kModeDelete)
        GameLoadSave_Stop();
}

// ---- Pictures ----

void init_ScreenShootSurfaces()
{
    EnsureShotSurface(CurrentScreenShoot);
    EnsureShotSurface(sScreenShoot);
}

void Interface3D_DoScreenShot()
{
    init_ScreenShootSurfaces();
    Vezaziz::CDirectDrawSurface& screen = Vezaziz::CDirectDrawWindow::Surface();
    Vezaziz::CDirectDrawSurface shot(kShotWidth, kShotHeight, standardTexturePixelFormat, 0);
    if (shot.iSurface == nullptr || screen.iSurface == nullptr)
        return;
    // DirectDraw refuses a blit on a locked surface, so the lock is dropped for the copy and taken
    // again for the caller.
    const bool wasLocked = (screen.Flag() & CSurface::locked) != 0;
    if (wasLocked)
        screen.Unlock();
    // With no rectangles given, the whole window is shrunk into the 188 x 137 surface, then copied
    // to system memory because shot ends with this function.
    if (SUCCEEDED(shot->Blt(nullptr, screen.iSurface, nullptr, DDBLT_WAIT, nullptr)))
        Vezaziz::Blit(CurrentScreenShoot, shot);
    if (wasLocked)
        screen.Lock(CSurface::locked, 0);
}

void Interface3D_SaveScreenShot()
{
    if (!CurrentScreenShoot.IsValid())
        return;
    WriteShot();
    // Released even when the write failed, so nothing more is written until
    // Interface3D_DoScreenShot captures again.
    CurrentScreenShoot.Release();
}

bool ReadScreenShot(std::istream& in)
{
    Vezaziz::CTGAHeader header;
    Vezaziz::LoadTGAHeader(in, header);
    // Types 2 and 10 are the plain and run-length encoded true-colour forms of TGA.
    if (!in || header.Width() != kShotWidth || header.Height() != kShotHeight || header.ColorMapped() ||
        (header.iImageType != 2 && header.iImageType != 10) || header.PixelFormat() == Vezaziz::CPixelFormat())
        return false;
    // Decoded into a surface of the file's own format first: a truncated file leaves sScreenShoot
    // as it was, and the later blit converts to the texture format.
    Vezaziz::CSystemMemorySurface picture(header.Width(), header.Height(), header.PixelFormat());
    Vezaziz::LoadTGAData(in, header, picture);
    if (!in)
        return false;
    init_ScreenShootSurfaces();
    Vezaziz::Blit(sScreenShoot, picture);
    return true;
}

bool Interface3D_LoadScreenShot(long slot)
{
    // The slot number alone is not enough, since the surface may have been released.
    if (slot == current_loaded_screenshot && sScreenShoot.IsValid())
        return true;
    const std::optional<std::filesystem::path> path = host::ResolveDataPath(SlotShotFileName(slot));
    if (!path)
        return false;
    std::ifstream in(*path, std::ios::binary);
    if (!in.is_open() || !ReadScreenShot(in))
        return false;
    // Set only after a complete read, and after ReadScreenShot, which may reset it to -1 when it
    // makes the surface anew.
    current_loaded_screenshot = slot;
    return true;
}

void Interface3D_DrawScreenShot(CSurface& target)
{
    if (!sScreenShoot.IsValid()) {
        Log2("Interface3D_DrawScreenShot: sScreenShoot.IsValid()==false");
        return;
    }
    // Stretching needs a DirectDraw surface, so any other kind of target is left undrawn.
    auto* screen = dynamic_cast<Vezaziz::CDirectDrawSurface*>(&target);
    Vezaziz::CDirectDrawSurface shot(kShotWidth, kShotHeight, standardTexturePixelFormat, 0);
    if (screen == nullptr || screen->iSurface == nullptr || shot.iSurface == nullptr)
        return;
    const bool wasLocked = (target.Flag() & CSurface::locked) != 0;
    if (wasLocked)
        target.Unlock();
    // The system-memory picture passes through a DirectDraw surface so that Blt can stretch it to
    // the rectangle.
    Vezaziz::Blit(shot, sScreenShoot);
    RECT rect = ShotRectangle();
    screen->iSurface->Blt(&rect, shot.iSurface, nullptr, DDBLT_WAIT, nullptr);
    if (wasLocked)
        target.Lock(CSurface::locked, 0);
}
