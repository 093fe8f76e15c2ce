// The game's seven fonts: the table the parameter file fills (per language)
// and the font objects made from it, whose files in "Fonts\" are known to
// the process while the game runs.
#pragma once

#include <string>

#include "platform/host/gdi_types.h"

inline constexpr int kFontCount = 7;

struct SFont {
    int Haut = 18;    // height in pixels at 640 wide
    int Poids = 400;  // weight (500 for entry 0)
    int Genre = 1;    // 1: the height scales with the screen width
    std::string NameFonte;      // face name
    std::string NameFileFonte;  // file name in "Fonts\"
    bool loaded = false;        // the file was registered
};

extern SFont tFont[kFontCount];
// The font objects, null where none was made.
extern HFONT hFont[kFontCount];

// Registers each entry's file and makes its font for the current screen
// width, with the line "LoadFontes() : Loading %s"; an entry whose file
// cannot be registered keeps a null handle.
void LoadFontes();
// Deletes the font objects and clears their slots; the files stay known.
void UnloadFontes();
// Deletes the font objects and forgets the files of the loaded entries:
// the stop handler's step.
void FreeFontes();
