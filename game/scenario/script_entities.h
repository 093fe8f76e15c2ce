// Script library: creation and removal of characters, objects and effects.
// Level code names every entity by its name string; the library resolves it.
#pragma once

#include <string>

// A named effect definition; effet_ecran makes it a full-screen effect.
bool NouvelEffet(const std::string& effet, bool effet_ecran);
