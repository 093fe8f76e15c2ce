// Script library: entity queries and animation control.
#pragma once

#include <string>

// The name of the character the player steers.
std::string GetPJ();
// Freezes the entity's animation.
bool PauseAnim(const std::string& ent);
