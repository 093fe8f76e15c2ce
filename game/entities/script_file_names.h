// Names that the script library turns into file names (movies, texture
// maps, effects) come from level code and from saved games: they must name
// a file of their folder and nothing else.
#pragma once

#include <string_view>

// Not empty; no path separator or drive colon, no "..", no control
// character. Code page 1252 letters and extensions are fine.
inline bool IsNomFichierSur(std::string_view nom)
{
    if (nom.empty() || nom.find("..") != std::string_view::npos)
        return false;
    for (const char c : nom) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x20 || octet == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}
