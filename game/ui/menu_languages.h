// The languages of the game and the fonts of each. "EngParam.txt" lists,
// per language, a text-language name (the folder of the text files), a
// voice-language name (the folder of the voices and cinematics) and a
// display name written in the installation's language; LanguageIndex
// chooses the current entry, copied into textLanguage, voicesLanguage and
// NameLanguage. An installer's marker "langue_info\<text language>.txt"
// chooses its language once. The options page steps through the list,
// reloading the interface texts and the fonts at once.
#pragma once

#include <string>
#include <vector>

class CParser;

extern std::vector<std::string> AvailableTextLanguages;
extern std::vector<std::string> AvailableVoicesLanguages;
extern std::vector<std::string> AvailableNameLanguages;
extern long LanguageTotalNumber;
extern char NameLanguage[128];
// The language when the 3-D menu opened, and the one chosen in it.
extern long LanguageIdxEntree;
extern long LanguageIdxSortie;

// The lists, the index brought into them, the installer's markers, the
// current names.
void I3dLangue_Init(CParser& reader);
// The text and voice lists, then the display names.
void Interface3D_InitLanguagesList(CParser& reader);
// The display names for the installation's language.
void Interface3D_InitINSTALLLanguagesList(CParser& reader);
// The markers alone: each that exists makes its language current and the
// installation's, is deleted, and the settings file is written.
void I3dLangue_CheckInstallLanguage(CParser& reader);
// The seven font entries of the current language; the number read.
int I3dLangue_ReadFontParams(CParser& reader);
// The current language to the menu's language buttons, the interface
// texts and the fonts.
void MiseAJour_Langue();

void FnAct_LangDown();
void FnAct_LangUp();

long I3dLangue_GetCurrent();
long I3dLangue_GetTotal();
// The display name of the previous / next language; empty at either end.
std::string Langue_GetPrevious();
std::string Langue_GetNext();

// A marker name is refused when it could leave the marker folder.
bool MarkerNameIsPlain(const std::string& name);
