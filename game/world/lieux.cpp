/*
 * Reads the places file into a list of decors and answers lookups by decor code. The constructor
 * loads the whole entry into memory and passes it to ParseLieux, which splits it into lines for
 * ReadLine; the place named by the last bracketed line is carried from line to line and copied
 * into each decor entry. Lookups walk the list in file order, so the order matters when a code
 * appears twice.
 */
#include "game/world/lieux.h"

#include <cstring>
#include <memory>
#include <new>

#include "engine/core/console.h"
#include "game/common/archives.h"
#include "game/common/ascii_case.h"
#include "media/bigfile/bf_stream.h"

using Vezaziz::console;

CLieux* pCLieux = nullptr;

namespace {

constexpr std::size_t kMaxLine = 1023;

// Skips spaces only, not tabs, and may return the size of the string, which find and substr both
// accept as a start.
std::size_t SkipSpaces(const std::string& s, std::size_t i)
{
    while (i < s.size() && s[i] == ' ')
        ++i;
    return i;
}

// Under the place "Port", the line " Quai, ab01, bois" gives the name "Quai", the code "AB01" and
// the ground "bois". Spaces are dropped only in front of a field, so "Quai ," keeps its trailing
// space, and further commas stay in the ground type. Decor lines before the first bracket get an
// empty place.
void ReadLine(const std::string& line, std::string& place, std::list<SDecor>& entries)
{
    const std::size_t open = line.find('[');
    if (open != std::string::npos) {
        const std::size_t close = line.find(']', open + 1);
        // Without a closing bracket, the place is the rest of the line.
        place = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        return;
    }
    const std::size_t nameStart = SkipSpaces(line, 0);
    const std::size_t firstComma = line.find(',', nameStart);
    if (firstComma == std::string::npos)
        return;
    const std::size_t codeStart = SkipSpaces(line, firstComma + 1);
    const std::size_t secondComma = line.find(',', codeStart);
    if (secondComma == std::string::npos)
        return;
    const std::size_t groundStart = SkipSpaces(line, secondComma + 1);
    entries.push_back({place, line.substr(nameStart, firstComma - nameStart),
                       AsciiUpper(line.substr(codeStart, secondComma - codeStart)), line.substr(groundStart)});
}

} // namespace

void ParseLieux(const char* text, std::size_t size, std::list<SDecor>& entries)
{
    std::string place;
    std::size_t i = 0;
    while (i < size) {
        std::size_t end = i;
        while (end < size && text[end] != '\r' && text[end] != '\n' && text[end] != '\0')
            ++end;
        // CR LF ends a line at the CR and then yields an empty line at the LF, which is skipped
        // here. What exceeds kMaxLine is dropped, not read as another line, since i moves on from
        // the real end.
        if (end > i)
            ReadLine(std::string(text + i, std::min(end - i, kMaxLine)), place, entries);
        // A zero byte ends the text, even with more bytes after it.
        if (end < size && text[end] == '\0')
            break;
        i = end + 1;
    }
}

CLieux::CLieux(const std::string& fileLieux)
{
    const std::string entry = std::string(Path_Lieux) + fileLieux;
    basic_bfifstream file(&bfDivers, entry.c_str(), std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        console << "Erreur Ouverture Fichier " << entry << " Chemin complet " << entry << std::endl;
        return;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.good() ? static_cast<std::streamoff>(file.tellg()) : 0;
    file.seekg(0, std::ios::beg);
    if (length < 0 || !file.good()) {
        console << "Erreur lecture fichier  " << entry << std::endl;
        return;
    }
    // One byte more than the file, for the terminating zero; an empty file thus still gives a
    // valid text, with no entries.
    std::unique_ptr<char[]> text(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
    if (!text) {
        console << "Erreur allocation memoire buffer fichier lieux, taille demand\xe9" "e: " << length << std::endl;
        return;
    }
    if (!file.read(text.get(), length)) {
        console << "Erreur lecture fichier  " << entry << std::endl;
        return;
    }
    file.close();
    text[static_cast<std::size_t>(length)] = '\0';
    ParseLieux(text.get(), static_cast<std::size_t>(length), lieuxDecor);
}

// The answer is also left in the member p, which the three lookups share and overwrite.
std::pair<std::string, bool> CLieux::GetLieu(const std::string& prefixe)
{
    for (const SDecor& d : lieuxDecor)
        if (d.prefixeDecor == prefixe)
            return p = {d.nomLieu, true};
    return p = {std::string(), false};
}

std::pair<std::string, bool> CLieux::GetNatureSol(const std::string& prefixe)
{
    for (const SDecor& d : lieuxDecor)
        if (d.prefixeDecor == prefixe)
            return p = {d.typeSol, true};
    return p = {std::string(), false};
}

std::pair<std::string, bool> CLieux::GetDecor(const std::string& prefixe)
{
    p = {std::string(), false};
    // No early return here: a later entry with the same code replaces an earlier one, while the
    // two lookups above stop at the first.
    for (const SDecor& d : lieuxDecor)
        if (d.prefixeDecor == prefixe)
            p = {d.nomDecor, true};
    return p;
}
