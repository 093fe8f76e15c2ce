// The 3-D menu's module state, shared by its files (life cycle, frame,
// overlay, pages, save page, options). Nothing outside the menu uses it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "game/ui/menu_sprite_bank.h"
#include "media/sprites/spr_types.h"

class PageMenu;
class PageMenu_Element;
struct ST_zone3d;

// ---- Life cycle ----
extern bool is_started;
extern bool start_requested;
extern bool stop_requested;
extern float request_to_start_at;  // game-clock time of a delayed start, -1 none
extern bool mode_PRE_INTERFACE;
extern bool game_loaded;       // a game world existed when the menu started
extern bool game_in_progress;  // the running game can be resumed
extern bool DISABLE_game_in_progress;
// The action of the menu's end: 0 none, 1 save, 2 load, 3 new game.
extern long LoadSave_Requested;
// 0, or counted up from 1 by the drawing once an action must leave the
// menu; the menu stops when it passes 3.
extern long LastRenderBeforeLoad;
inline constexpr std::size_t kSaveFileNameSize = 1024;
extern char SaveGame_FileName[kSaveFileNameSize];
extern Vezaziz::CClock I3d_Clock;

// ---- Frame ----
extern long current_menu;
extern PageMenu* DisabledMenu;
extern long num_zone_to_track;
extern bool slerp_finished;
extern float ITF3D_RetardTracking;
extern float ITF3D_SpeedTracking;
extern int mouseX, mouseY;
extern long I3dMouse_button;  // 0 none, 1 left, 2 right
extern long mouse_down;
extern ST_zone3d* ZoneUnderMouse;
extern long NumZoneUnderMouse;
extern PageMenu_Element* element_under_mouse;
extern PageMenu_Element* last_element_under_mouse;
extern long element_x, element_y, element_larg;
extern bool Credits_en_cours;
extern long Flag4767;
extern SpriteBank bufferSprInterface3D;  // "mouse.spr"
extern ST_zone3d* ZonesInterface3D;

// ---- Sounds ----
extern const std::string SOUND_SELECT;
extern const std::string SOUND_MOVE;
extern const std::string SOUND_CLIC;
extern const std::string SOUND_CLIC_DISABLED;
extern std::string StringVide;  // the text of a missing interface text
// A menu sound at the camera: volume 100, heard from 300 to 4000.
void PlayMenuSound(const std::string& sound);
// The same, stopping it first when it still plays.
void RestartMenuSound(const std::string& sound);

// ---- Overlay texts ----
void Interface3D_DrawAllText(bool pass);
bool DrawElementText(PageMenu_Element* element, ST_zone3d* zoneUnderMouse);
void ChangeTextPosition(PageMenu_Element* element, ST_zone3d* zone, long* x, long* y);
// Given as the zone under the pointer, draws the element's text wherever
// the pointer is (the save page's caption).
ST_zone3d* EveryZone();
