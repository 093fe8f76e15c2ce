// Script library: orientation and facing tests.
#pragma once

#include <string>

// Gives ent1 the world orientation of ent2.
bool OrienteComme(const std::string& ent1, const std::string& ent2);
