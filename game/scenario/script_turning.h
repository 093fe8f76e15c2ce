// Script library: turning characters towards a target.
#pragma once

#include <string>

// True when the character already faces entite within angleminimum degrees;
// otherwise it turns at once (rotate) or by its turning animation, and the
// answer is false.
bool OrientePersoEntite(std::string perso, std::string entite, int angleminimum, bool rotate);
