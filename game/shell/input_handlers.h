// The game's key and mouse handlers: F4 toggles the pause on release,
// Escape asks for the 3-D menu, keys and clicks go to the menu and the
// inventory screen. Movement keys do not pass here: the player's commands
// are polled each frame.
#pragma once

#include "platform/keyboard.h"
#include "platform/mouse.h"

void KeyUp(const Vezaziz::CKeyboard& keyboard);
// Escape asks for the 3-D menu: not in the inventory, menu, dialogue or
// subject screens, not while the subject medallion moves, and not within
// 0.1 s of the last start of delay_esc.
bool EscapeOpensMenu();
void KeyDown(const Vezaziz::CKeyboard& keyboard);
void MouseButtonDown(const Vezaziz::CMouse& mouse);
void MouseButtonUp(const Vezaziz::CMouse& mouse);
