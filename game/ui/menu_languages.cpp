/*
 * Builds the language lists from the parser and keeps the text, voice and display names in step
 * with LanguageIndex, which indexes all three lists. I3dLangue_Init comes first: it reads the
 * lists, brings both indices into range, lets a marker override them and then copies the names.
 * Later changes go through ChangeLanguage, which moves the index, copies the names and calls
 * MiseAJour_Langue to reload the interface texts and fonts. The length of the text list alone sets
 * LanguageTotalNumber, so the other two lists are checked against their own size at each access.
 */
#include "game/ui/menu_languages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/common/archives.h"
#include "game/common/dialogue.h"
#include "game/common/fonts.h"
#include "game/common/log.h"
#include "game/common/parser.h"
#include "game/common/shell_globals.h"
#include "game/entities/objet.h"
#include "game/entities/script_existence.h"
#include "game/ui/interface3d.h"
#include "game/ui/menu_pages.h"
#include "game/ui/menu_settings.h"
#include "platform/host/data_path.h"

std::vector<std::string> AvailableTextLanguages;
std::vector<std::string> AvailableVoicesLanguages;
std::vector<std::string> AvailableNameLanguages;
long LanguageTotalNumber = 0;
char NameLanguage[128] = {};
long LanguageIdxEntree = 0;
long LanguageIdxSortie = 0;

namespace {

constexpr const char* kNoMore = "NoMore";
// No installation has this many languages; a list longer than this is cut.
constexpr int kMaxLanguages = 64;
constexpr long kLanguageName = 416;
constexpr long kNextLanguage = 417;
constexpr long kPreviousLanguage = 418;

// "Language1", "Language2" ... of a section, to "NoMore" or the first
// missing key.
std::vector<std::string> ReadList(CParser& reader, const char* section, const char* logFormat)
{
    std::vector<std::string> list;
    for (int n = 1; n <= kMaxLanguages; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "Language%d", n);
        char value[CParser::kTokenSize];
        const char* read = reader.ReadValue(key, section, value, kNoMore);
        Log(logFormat, read != nullptr ? read : kNoMore);
        // The comparison ignores case, so "nomore" ends the list too, and the end word itself is
        // logged but not stored.
        if (read == nullptr || host::EqualsNoCase(read, kNoMore))
            break;
        list.emplace_back(read);
    }
    return list;
}

void CopyName(char (&to)[128], const std::vector<std::string>& list, long index)
{
    // The index is valid for the text list, but the voice or display list may be shorter. With
    // five texts and three display names, index 4 leaves the target holding its earlier name.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return;
    // A name longer than 127 characters is cut, and the buffer stays null-terminated.
    std::snprintf(to, sizeof to, "%s", list[static_cast<std::size_t>(index)].c_str());
}

void CopyCurrentNames()
{
    CopyName(textLanguage, AvailableTextLanguages, LanguageIndex);
    CopyName(voicesLanguage, AvailableVoicesLanguages, LanguageIndex);
    CopyName(NameLanguage, AvailableNameLanguages, LanguageIndex);
}

void RemoveDataFile(const std::string& name)
{
    if (const std::optional<std::filesystem::path> path = host::ResolveDataPath(name)) {
        // The error_code overload reports a failed removal here instead of throwing, and the
        // result is ignored.
        std::error_code error;
        std::filesystem::remove(*path, error);
    }
}

// Matching is case-sensitive, and an unknown word gets the same weight as "normal": "bold" gives
// 700, "Bold" gives 400.
int Weight(const char* value)
{
    static const std::pair<const char*, int> weights[] = {
        {"light", 300}, {"normal", 400}, {"medium", 500}, {"semibold", 600}, {"bold", 700}};
    for (const auto& [name, weight] : weights)
        if (std::strcmp(value, name) == 0)
            return weight;
    return 400;
}

std::string DisplayName(long index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= AvailableNameLanguages.size())
        return {};
    return AvailableNameLanguages[static_cast<std::size_t>(index)];
}

// A step past either end is ignored, without wrapping round: with three languages and index 2, a
// step of 1 gives 3 and nothing changes.
void ChangeLanguage(long step)
{
    const long changed = LanguageIndex + step;
    if (changed < 0 || changed >= LanguageTotalNumber)
        return;
    LanguageIndex = changed;
    // The names must be current before MiseAJour_Langue runs, because it logs them and reloads the
    // texts of the chosen language.
    CopyCurrentNames();
    MiseAJour_Langue();
    LanguageIdxSortie = LanguageIndex;
}

} // namespace

bool MarkerNameIsPlain(const std::string& name)
{
    // Separators, the drive colon and ".." are refused, so the name stays a single path component:
    // "English" passes, "..\English" does not. An empty name is refused as well.
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

void Interface3D_InitINSTALLLanguagesList(CParser& reader)
{
    AvailableNameLanguages.clear();
    char section[64];
    // Sections count from 1 while the index counts from 0: InstallLanguageIndex 0 reads
    // "NameLangage_1". The list therefore has to be read again whenever InstallLanguageIndex
    // changes.
    std::snprintf(section, sizeof section, "NameLangage_%ld", InstallLanguageIndex + 1);
    AvailableNameLanguages = ReadList(reader, section, "Interface3D_InitLanguagesList() :ReadValue3=%s");
}

void Interface3D_InitLanguagesList(CParser& reader)
{
    AvailableTextLanguages = ReadList(reader, "TextLanguage", "Interface3D_InitLanguagesList() :ReadValue=%s");
    LanguageTotalNumber = static_cast<long>(AvailableTextLanguages.size());
    Log("LanguageTotalNumber=%ld", LanguageTotalNumber);
    AvailableVoicesLanguages = ReadList(reader, "VoicesLanguage", "Interface3D_InitLanguagesList() :ReadValue2=%s");
    Interface3D_InitINSTALLLanguagesList(reader);
}

void I3dLangue_CheckInstallLanguage(CParser& reader)
{
    for (long i = 0; i < LanguageTotalNumber; ++i) {
        // This reference stays valid through the loop body, since the call that rereads the
        // display names leaves AvailableTextLanguages alone.
        const std::string& name = AvailableTextLanguages[static_cast<std::size_t>(i)];
        if (!MarkerNameIsPlain(name))
            continue;
        const std::string marker = "langue_info\\" + name + ".txt";
        // Only the marker's existence counts; its content is not read. The loop goes on after a
        // match, so with several markers the last one in list order decides.
        if (!host::OpenDataFile(marker, "rb"))
            continue;
        Log("Install was done in <%s> language", name.c_str());
        RemoveDataFile(marker);
        LanguageIndex = InstallLanguageIndex = i;
        Interface3D_SaveConfig();
        Interface3D_InitINSTALLLanguagesList(reader);
    }
}

void I3dLangue_Init(CParser& reader)
{
    // The range is known only once the text list is read, so this first pass may use an
    // InstallLanguageIndex that is out of range. The check below resets it and reads the display
    // names again.
    Interface3D_InitLanguagesList(reader);
    if (LanguageIndex < 0 || LanguageIndex >= LanguageTotalNumber)
        LanguageIndex = 0;
    if (InstallLanguageIndex < 0 || InstallLanguageIndex >= LanguageTotalNumber) {
        InstallLanguageIndex = 0;
        Interface3D_InitINSTALLLanguagesList(reader);
    }
    I3dLangue_CheckInstallLanguage(reader);
    // Comes last because a marker may just have moved LanguageIndex.
    CopyCurrentNames();
}

// The result counts the entries tried, including those whose section is missing, because the loop
// header advances it even on continue; it is therefore kFontCount.
int I3dLangue_ReadFontParams(CParser& reader)
{
    int read = 0;
    for (int entry = 1; entry <= kFontCount; ++entry, ++read) {
        char section[64];
        // With LanguageIndex 1, entry 3 reads section "Fonte2_3" into tFont[2].
        std::snprintf(section, sizeof section, "Fonte%ld_%d", LanguageIndex + 1, entry);
        // A language without an entry keeps the fonts it has.
        if (!reader.ReachSection(section))
            continue;
        SFont& font = tFont[entry - 1];
        // Each key is optional: a null result leaves that field of the font as it was.
        char value[CParser::kTokenSize];
        if (reader.ReadValue("Size", section, value) != nullptr)
            font.Haut = static_cast<int>(std::strtol(value, nullptr, 10));
        if (reader.ReadValue("Poids", section, value) != nullptr)
            font.Poids = Weight(value);
        if (reader.ReadValue("Genre", section, value) != nullptr)
            font.Genre = std::strcmp(value, "scale") == 0 ? 1 : 0;
        if (reader.ReadValue("NameFonte", section, value) != nullptr)
            font.NameFonte = value;
        if (reader.ReadValue("NameFile", section, value) != nullptr)
            font.NameFileFonte = value;
    }
    return read;
}

void MiseAJour_Langue()
{
    // A single language leaves nothing to choose: the name and both arrows are deactivated, and
    // the function returns without reloading texts or fonts.
    if (LanguageTotalNumber == 1) {
        if (PageMenu::FindElementByIdTexte(kPreviousLanguage) == nullptr) {
            Log("MiseAJour_Langue(): !element ");
            return;
        }
        for (long id : {kLanguageName, kPreviousLanguage, kNextLanguage}) {
            PageMenu_Element* e = PageMenu::FindElementByIdTexte(id);
            if (CObjet* objet = e != nullptr ? IsObjet(e->GetObj3D_name()) : nullptr)
                objet->SetActif(false);
        }
        SetElementClickable(kPreviousLanguage, false);
        SetElementClickable(kNextLanguage, false);
        return;
    }
    // An arrow is disabled at its end of the list: with three languages, index 0 disables the
    // previous one and index 2 the next one.
    if (LanguageIndex > 0)
        EnableElement(kPreviousLanguage);
    else
        DisableElement(kPreviousLanguage);
    if (LanguageIndex + 1 == LanguageTotalNumber)
        DisableElement(kNextLanguage);
    else
        EnableElement(kNextLanguage);
    Log("MiseAJour_Langue() : LanguageIndex=%ld, textLanguage=%s voicesLanguage=%s", LanguageIndex, textLanguage,
        voicesLanguage);
    FreeDialogue(&pTxtInterface3D);
    InitialiseDialogue("Interfac.txt", &pTxtInterface3D);
    Interface3D_ForgetTexts();
    {
        // The new parameters must be in tFont before the fonts are unloaded and loaded again
        // below. The block ends the parser's life before that reload.
        CParser parser((std::string(Path_Scripts) + "EngParam.txt").c_str(), true);
        I3dLangue_ReadFontParams(parser);
    }
    UnloadFontes();
    LoadFontes();
}

void FnAct_LangDown() { ChangeLanguage(-1); }
void FnAct_LangUp() { ChangeLanguage(1); }

long I3dLangue_GetCurrent() { return LanguageIndex; }
long I3dLangue_GetTotal() { return LanguageTotalNumber; }
std::string Langue_GetPrevious() { return DisplayName(LanguageIndex - 1); }
std::string Langue_GetNext() { return DisplayName(LanguageIndex + 1); }
