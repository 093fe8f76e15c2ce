/*
 * Makes font objects from the font table and gives them back. LoadFontes registers a file before
 * creating the font, because the face name can be matched only once the file is known. The
 * functions share tFont, whose loaded flag tells FreeFontes which files to forget, and hFont,
 * where null marks an empty slot.
 */
#include "game/common/fonts.h"

#include <string>

#include "game/common/archives.h"
#include "game/common/log.h"
#include "game/common/shell_globals.h"
#include "platform/host/font_registry.h"
#include "platform/host/gdi_font.h"

namespace {

constexpr DWORD kQuality = 6;
constexpr DWORD kPitchAndFamily = 2;

std::string FontFile(const SFont& font) { return std::string(Path_Fonts) + font.NameFileFonte; }

} // namespace

void LoadFontes()
{
    for (int i = 0; i < kFontCount; ++i) {
        SFont& entry = tFont[i];
        if (AddFontResourceA(FontFile(entry).c_str()) == 0)
            continue;
        entry.loaded = true;
        VTDFont& font = tmgr.Font();
        // Multiplying before dividing keeps the fraction until the end: 18 at width 1024 gives
        // 18432 / 640 = 28, where 1024 / 640 first would give 1.
        font.Height() = entry.Genre == 1 ? entry.Haut * static_cast<int>(xSize) / 640 : entry.Haut;
        font.Width() = 0;
        font.Escapement() = 0;
        font.Orientation() = 0;
        font.Weight() = entry.Poids;
        font.Italic() = 0;
        font.Underline() = 0;
        font.StrikeOut() = 0;
        font.CharSet() = 0;
        font.OutputPrecision() = 0;
        font.ClipperPrecision() = 0;
        font.Quality() = kQuality;
        font.PitchAndFamily() = kPitchAndFamily;
        font.Face() = entry.NameFonte;
        Log("LoadFontes() : Loading %s", entry.NameFonte.c_str());
        hFont[i] = font.Create();
    }
}

void UnloadFontes()
{
    for (HFONT& handle : hFont) {
        if (handle != nullptr)
            DeleteObject(handle);
        // Cleared so that a later UnloadFontes or FreeFontes does not delete the same object
        // twice.
        handle = nullptr;
    }
}

void FreeFontes()
{
    for (int i = 0; i < kFontCount; ++i) {
        if (hFont[i] != nullptr)
            DeleteObject(hFont[i]);
        hFont[i] = nullptr;
        if (tFont[i].loaded)
            RemoveFontResourceA(FontFile(tFont[i]).c_str());
    }
}
