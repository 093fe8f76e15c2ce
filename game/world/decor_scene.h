// What decor loading and decor scene building share.
#pragma once

#include <string>

// False, with a console line naming the caller, for a code of more than 15
// characters.
bool DecorCodeFits(const std::string& code, const char* caller);
// Whether the code is one of liste_decor's.
bool DecorActif(const std::string& decor);
// "Mesh_col\" + prefix + code + ".db".
std::string SceneDatabaseName(const std::string& code, const char* prefix);
