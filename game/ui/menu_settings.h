// The user's settings and their file "Meridane.INI": screen size, rendering
// mode, three volumes, text language, subtitles and install language.
//
//   [CONFIG]
//   xSize = 640
//   ...                  one "%s = %d" line each, line feeds only
//
// The file is read once at start-up, before the command line, and written
// when the 3-D menu closes, on quit and when an installation marker chooses
// the language. Values are brought into range as they are read. The size
// and rendering mode written are those of the file or of the options page,
// never the command line's or a software display forced at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The option volumes, 0 to 10 (the managers get ten times as much).
extern long ITFVolumeMusic;
extern long ITFVolumeSound;
extern long ITFVolumeDialogue;
extern long LanguageIndex;         // current text language
extern long InstallLanguageIndex;  // language of the installation
extern std::uint8_t bSousTitres;   // subtitles shown

// The screen size and rendering mode as the file (or the options page)
// has them.
struct SDisplaySettings {
    unsigned xSize = 640;
    unsigned ySize = 480;
    int hardware = 0;
};
extern SDisplaySettings savedDisplay;

inline constexpr const char* kConfigFileName = "Meridane.INI";

// The file into the settings; a missing file is logged
// ("Interface3D_LoadConfig() : file %s not found") and changes nothing.
void Interface3D_LoadConfig();
// The text of a settings file into the settings (and xSize, ySize,
// showType), each value brought into range.
void Interface3D_ReadConfigText(const char* text, std::size_t length);
// The settings' file text.
std::string Interface3D_ConfigText();
// Writes the file through a temporary file renamed over it; an unwritable
// file is left as it was, without a message.
void Interface3D_SaveConfig();
// One "%s = %d" line.
void fWriteVariable(std::FILE* file, const char* name, long value);

// The standard screen size nearest below the width: 640 x 480, 800 x 600
// or 1024 x 768.
SDisplaySettings StandardDisplay(long width, int hardware);
long ClampVolume(long volume);
