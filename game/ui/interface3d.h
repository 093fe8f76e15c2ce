// The 3-D front-end menu's life cycle, as the game asks for it.
#pragma once

// A start of the menu is due (asked at once, or its delay has run out).
bool Interface3D_IsStartRequested();
// Starts the menu: it saves the mode and sets it to 8.
void Interface3D_Start();
// Asks for the menu after delay seconds of game time (at once for zero or
// less).
void Interface3D_StartRequest(float delay);
// The running game can no longer be continued from the menu.
void Interface3D_DisableCurrentGame();
