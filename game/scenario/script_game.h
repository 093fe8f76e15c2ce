// Game-wide script functions: the hero's death and game over, the talking
// test, money in the bag, new gems.
#pragma once

#include <string>

class CInterfaceMoteur;

// The range function of the whole story: once GameOver is set and no
// dialogue plays, the death cinematic and the end of the game follow 3
// seconds of game time later. Always true.
bool fonctionPlages_M1E1S1_M4E5S10(CInterfaceMoteur* Interf);
// Two present, active characters close enough and the second in front of
// the first.
bool Parler(const std::string& ent1, const std::string& ent2);
// The first object of the character's bag whose name begins with the five
// characters of type, or empty.
std::string PossedeTypeObjet(const std::string& perso, const std::string& type);
// How many of them.
int NombrePossedeTypeObjet(const std::string& perso, const std::string& type);
// A new gem "x_ppr" + the next gem number of the game; its name.
std::string GenerePierrePrecieuse();
