// The 3-D front-end menu's life cycle, as the game asks for it.
#pragma once

#include <string>

#include "engine/render/surface.h"
#include "platform/keyboard.h"

// A start of the menu is due (asked at once, or its delay has run out).
bool Interface3D_IsStartRequested();
// Starts the menu: it saves the mode and sets it to 8.
void Interface3D_Start();
// Asks for the menu after delay seconds of game time (at once for zero or
// less).
void Interface3D_StartRequest(float delay);
// The running game can no longer be continued from the menu.
void Interface3D_DisableCurrentGame();

// The menu's overlay on the frame, and the keys while it runs.
void Interface3D_DrawInterface(Vezaziz::CSurface& surface);
void Interface3D_KeyDown(const Vezaziz::CKeyboard& keyboard);
// Menu text id: line id % 100 of dialogue id / 100 of the interface texts;
// never null.
std::string* Interface3D_GetText(long id);
// The menu's text drawing on the back surface: a pass between BeginDraw
// and EndDraw, the font by its index in the game's table, a text at (x, y)
// (given for 640 by 480 when scale is set).
bool I3dText_BeginDraw();
void I3dText_EndDraw();
void I3dText_SetFont(long font);
void I3dText_Draw(std::string& text, long x, long y, bool scale);
