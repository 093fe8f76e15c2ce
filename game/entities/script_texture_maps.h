// Script library: swapping the texture maps of single entities.
#pragma once

#include <string>

// The entity is drawn with the texture nomnewmap wherever its type has
// nomoldmap.
bool ChangeMap(const std::string& ent, const std::string& nomoldmap, const std::string& nomnewmap);
bool RestoreMap(const std::string& ent);
