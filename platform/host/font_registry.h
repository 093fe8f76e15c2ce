// Fonts known to this process: the files added with AddFontResourceA (data
// names such as "Fonts\Title.ttf", resolved inside the data folder), then
// the DejaVu faces of the system standing in for any face the data do not
// ship. Registration lasts for the process only: nothing is copied into a
// system font folder and no system setting is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/win32_types.h"

// The number of faces added, 0 when the file is missing or not a font.
int AddFontResourceA(LPCSTR name);
// FALSE when the file was not added.
BOOL RemoveFontResourceA(LPCSTR name);

namespace host {

// The same for a file named by a path (the tools' own fonts).
int RegisterFontFile(const std::filesystem::path& path);
bool UnregisterFontFile(const std::filesystem::path& path);

struct FontChoice {
    std::filesystem::path path;
    long index = 0;
    bool bold = false;    // the face itself is bold
    bool italic = false;  // the face itself is italic or oblique
};

// The registered face of that family closest to the style, else the DejaVu
// face standing in for it; nullopt when there is neither.
std::optional<FontChoice> FindFont(std::string_view family, int weight, bool italic);

// Where the stand-in faces are looked for.
std::filesystem::path FallbackFontFolder();

} // namespace host
