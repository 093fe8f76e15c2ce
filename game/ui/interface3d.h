// The 3-D front-end menu: a panorama of its own ("wint01") seen from a
// menu camera, one 3-D object per menu element round it, click zones on
// the panorama sphere, texts and a pointer drawn over the picture. Between
// Interface3D_Start and Interface3D_Stop the menu owns the screen: the game
// clock is paused, the game's entity and light lists are put aside for the
// menu's own, and on stop the lists come back and the action chosen in the
// menu is carried out (save, load, new game, quit, or a save and reload
// after a language change).
//
// The shell asks for the menu at start-up and on Escape, calls
// Interface3D_Render every frame while the mode has bit 8, forwards keys and
// mouse buttons, and stops and clears the menu at shutdown; the scenario
// starts it when a start is due.
#pragma once

#include <string>

#include "platform/keyboard.h"
#include "platform/mouse.h"

class CDialogue;
namespace Vezaziz {
class CSurface;
}

// ---- Life cycle ----
// Asks for the menu after delay seconds of game time, or at once for zero
// or less (switching the mode to the menu at once when the running game
// may not be resumed).
void Interface3D_StartRequest(float delay);
// A start of the menu is due (asked at once, or its delay has run out).
bool Interface3D_IsStartRequested();
// The running game can no longer be continued from the menu.
void Interface3D_DisableCurrentGame();
void Interface3D_Start();
void Interface3D_StopRequest();
bool Interface3D_IsStopRequested();
void Interface3D_Stop();
bool Interface3D_IsStarted();
// Shutdown: the zones, sprites, menu scene, pages and texts go.
void Interface3D_ClearOnce();
// Tears the game world down: decor, effects, places, music, dialogue,
// objects, characters, triggers and character sheets.
void destroy_game_datas();
void DataLists_SaveGameList();
void DataLists_RestoreGameLists();
void DataLists_SetI3dLists();
// The last music started on channel 1 and ambiance on channel 2.
void Interface3D_SetLastPlayedMusic(short music);
void Interface3D_SetLastPlayedAmbiance(short music);
void Interface3D_SetNbMusic(short n);
short Interface3D_GetNbMusic();
short GetPlayingMusique();

// ---- Frame, camera and input ----
// Once a frame while the mode has bit 8.
void Interface3D_Render();
void Interface3D_Continue();
// The overlay: credits, slot screenshot, texts with their frames, pointer.
void Interface3D_DrawInterface(Vezaziz::CSurface& surface);
void SetCurrentMenu(long page);
long GetCurrentMenu();
void Interface3D_Track(std::string name);
void Interface3D_TrackDirect(std::string name);
void Interface3D_Escape();
void Interface3D_KeyDown(const Vezaziz::CKeyboard& keyboard);
void Interface3D_MouseButtonDownEvent(const Vezaziz::CMouse& mouse);
void Interface3D_MouseButtonUpEvent(const Vezaziz::CMouse& mouse);
long I3dMouseButton();
void I3dMouseSetButton(long button);
void I3dMouseGetPos(long* x, long* y);
// The empty page in place of the current one while the confirmation box
// is open, and back.
void DisableMenus();
void EnableMenus();
void ForceDrawShootScreen(bool force);

// ---- Texts ----
// Menu text n: line n % 100 of dialogue n / 100 at 1.1.1.2 of
// "Interfac.txt"; an empty text (reported once) when missing.
std::string* Interface3D_GetText(long id);
// The texts were reloaded (a new language): looked up afresh.
void Interface3D_ForgetTexts();
extern CDialogue* pTxtInterface3D;

// ---- Build ----
// Every page and element, the pointer and frame sprites, the click zones
// and the menu light.
void Interface3D_InitOnce();
