// The 3-D menu's saved games: the load, save and delete buttons open one
// list of thirty slots, drawn as text over the menu with the picture of the
// slot under the pointer. Choosing a slot (after a confirmation when it
// would overwrite, replace or remove something) records a request that the
// menu's end carries out. The slot pictures, 188 x 137 TGA files beside the
// saved games, are captured when the menu opens over a game.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "engine/render/system_memory_surface.h"

inline constexpr int kSaveSlots = 30;
inline constexpr int kVisibleSlots = 10;
inline constexpr unsigned kShotWidth = 188;
inline constexpr unsigned kShotHeight = 137;

// What a slot choice does.
enum : long { kModeNone = 0, kModeSave = 1, kModeLoad = 2, kModeDelete = 4 };
// The selection when it is not a slot.
inline constexpr long kUpperArrow = -1;
inline constexpr long kLowerArrow = -2;
inline constexpr long kNoSelection = -3;

struct SaveGame {
    std::string name;  // the label drawn
    std::uint8_t isValid = 0;
};
extern SaveGame SaveGameList[kSaveSlots];

extern std::uint8_t displayLoadSaveList;
extern long LoadSave_Mode;
extern long idx_topList;  // slot on the first visible line, 0 to 20
extern long idx_savegame_selected;
extern long current_idx_savegame_selected;
extern long NumeroSauvegarde;
extern long last_mouse_down;
extern float last_time_down;
extern Vezaziz::CSystemMemorySurface CurrentScreenShoot;  // the game when the menu opened
extern Vezaziz::CSystemMemorySurface sScreenShoot;        // the slot being shown
extern long current_loaded_screenshot;
extern std::uint8_t bForceDrawShootScreen;

// "Save\SaveGame%02d.sav" and "Save\ScreenShoot%02d.tga".
std::string SlotFileName(long slot);
std::string SlotShotFileName(long slot);
// The file is a saved game the game can load.
bool SlotIsUsed(const std::string& path);

// Buttons of the saved-games page and their confirmed actions.
void FnAct_LoadGame();
void FnAct_SaveGame();
void FnAct_DeleteGame();
void FnAct_NewGame();
void FnAct_DoSaveGame_Confirmed();
void FnAct_DoLoadGame_Confirmed();
void FnAct_DoDeleteGame_Confirmed();
void FnAct_NewGame_Confirmed();

void GameLoadSave_InitDisplayList();
void GameLoadSave_KeyDown();
void GameLoadSave_ClickEvent();
// Both text passes of every frame.
void GameLoadSave_DisplayList();
void GameLoadSave_CheckMouseSelect();
// The pointer lies on visible line n: -1 the upper arrow line, 0 to 9 the
// slots, 10 the lower arrow line.
bool GameLoadSave_IsMouseUnderLineSave(long line);
void GameLoadSave_CheckAutoRepeat();
void GameLoadSave_Stop();
void GameLoadSave_EnableDisplayList(std::uint8_t on);
std::uint8_t GameLoadSave_IsDisplayListEnabled();
void GameLoad_Init();
void GameSave_Init();
void GameDelete_Init();
// Closes the list when a mode is active (page change, Escape).
void GameLoadSave_LeaveMode();

void init_ScreenShootSurfaces();
// The window's picture, scaled, into CurrentScreenShoot.
void Interface3D_DoScreenShot();
bool Interface3D_LoadScreenShot(long slot);
// Writes CurrentScreenShoot as the picture of NumeroSauvegarde, once.
void Interface3D_SaveScreenShot();
void Interface3D_DrawScreenShot(Vezaziz::CSurface& target);
// A slot picture from a stream into sScreenShoot: only 188 x 137 true
// colour pictures are taken.
bool ReadScreenShot(std::istream& in);
