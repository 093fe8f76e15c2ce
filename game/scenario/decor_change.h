// The change of decor: the current decor's scene built with the characters
// and objects it holds, its neighbours' entities placed, and the player
// taken through a door.
#pragma once

#include <string>

// Makes the decor current (true at once when the game state already holds
// that code). False when its scene database cannot be opened, after the
// previous decor was loaded again. A code of more than 15 characters is
// refused with a console line.
bool Load_decor(const std::string& newPrefixeDecor);

// The player character through a door trigger of that name ("t_" + this
// decor's code + the destination's + two characters). Names of fewer than
// 10 characters are refused with a console line.
bool ChangeDecor(const std::string& NamePorte);

bool Load_decor_voisin(const std::string& newPrefixeDecor);

// Builds the current decor's scene; false only when its database cannot be
// opened.
bool Load_Mesh_Decor();
